// The floor of the program's start-up: a plain Qt window with as many widgets
// of the same kinds as the main window (a menu bar, 4 group boxes, 20 line
// edits and 20 labels at fixed places), built the obvious way. startup_bench
// times the program against it.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Start-up floor"));
    QMenu* file = window.menuBar()->addMenu(QStringLiteral("File"));
    file->addAction(QStringLiteral("Open"));
    file->addAction(QStringLiteral("Save"));
    file->addSeparator();
    file->addAction(QStringLiteral("Exit"), &window, &QWidget::close);
    window.menuBar()->addAction(QStringLiteral("About"));

    auto* client = new QWidget(&window);
    window.setCentralWidget(client);
    constexpr int kGroupWidth = 230;
    constexpr int kGroupHeight = 200;
    constexpr int kRowsPerGroup = 5;
    int field = 0;
    for (int group = 0; group < 4; ++group) {
        auto* box = new QGroupBox(QStringLiteral("Group %1").arg(group + 1), client);
        box->setGeometry(8 + (group % 2) * (kGroupWidth + 8), 8 + (group / 2) * (kGroupHeight + 8),
                         kGroupWidth, kGroupHeight);
        for (int row = 0; row < kRowsPerGroup; ++row, ++field) {
            auto* label = new QLabel(QStringLiteral("Field %1").arg(field + 1), box);
            label->setGeometry(8, 24 + row * 34, 100, 24);
            auto* edit = new QLineEdit(QString::number(100 * (field + 1)), box);
            edit->setGeometry(112, 24 + row * 34, 106, 24);
        }
    }
    client->setFixedSize(2 * kGroupWidth + 24, 2 * kGroupHeight + 24);
    window.adjustSize();
    if (const QScreen* screen = window.screen()) {
        QRect frame = window.frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window.move(frame.topLeft());
    }
    window.show();
    return QApplication::exec();
}
