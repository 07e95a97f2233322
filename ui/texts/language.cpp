#include "ui/texts/language.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace tallimo {
namespace {

// Where the build puts the program's translations: tallimo_de.qm...
constexpr char kFolder[] = ":/i18n/";
constexpr char kFileStart[] = "tallimo_";

QString fileOf(const QString& language) {
    return QLatin1String(kFolder) + QLatin1String(kFileStart) + language + QLatin1String(".qm");
}

// The names a language is looked for under: "de_AT" and then "de".
QStringList namesOf(QString language) {
    language.replace(QLatin1Char('-'), QLatin1Char('_'));
    QStringList names{language};
    if (const qsizetype end = language.indexOf(QLatin1Char('_')); end > 0) {
        names << language.left(end);
    }
    return names;
}

template <typename... Where>
void installFrom(Where... where) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(where...)) {
        QCoreApplication::installTranslator(translator);
    } else {
        delete translator;
    }
}

} // namespace

QString Language::chosen(const QStringList& uiLanguages) {
    for (qsizetype i = 0; i < uiLanguages.size(); ++i) {
        for (const QString& name : namesOf(uiLanguages[i])) {
            if (name == QLatin1String("en")) {
                return {};
            }
            // "C" first is the user's choice of no language; after another
            // entry it is Qt's stand-in for a language it does not know
            // ("xx" in LANGUAGE=xx:fr), and the search goes on.
            if (name == QLatin1String("C") || name == QLatin1String("POSIX")) {
                if (i == 0) {
                    return {};
                }
                continue;
            }
            if (QFile::exists(fileOf(name))) {
                return name;
            }
        }
    }
    return {};
}

void Language::install() {
    const QString language = chosen(QLocale::system().uiLanguages());
    if (language.isEmpty()) {
        return;
    }
    installFrom(fileOf(language));
    installFrom(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

} // namespace tallimo
