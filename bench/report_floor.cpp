// The floor of tallimo --report --json: a plain QtCore program that prints a
// JSON object of the report's size and shape (a title, 20 texts, a flag and
// 16 numbers) built the obvious way. report_bench times the program against
// it.
#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

#include <cstdio>

int main(int argc, char* argv[]) {
    const QCoreApplication app(argc, argv);
    const QLocale locale;
    QJsonObject texts;
    QJsonObject numbers;
    for (int i = 0; i < 20; ++i) {
        texts.insert(QStringLiteral("text-%1").arg(i), locale.toString(1000.0 * (i + 1), 'f', 2));
    }
    for (int i = 0; i < 16; ++i) {
        numbers.insert(QStringLiteral("number-%1").arg(i), 40.0 * (i + 1) / 3);
    }
    QJsonObject report;
    report.insert(QStringLiteral("title"), QStringLiteral("Start-up floor"));
    report.insert(QStringLiteral("texts"), texts);
    report.insert(QStringLiteral("flag"), false);
    report.insert(QStringLiteral("numbers"), numbers);
    const QByteArray json = QJsonDocument(report).toJson(QJsonDocument::Indented);
    std::fwrite(json.constData(), 1, static_cast<std::size_t>(json.size()), stdout);
    return 0;
}
