#pragma once

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

namespace tallimo::test {

// The languages the program ships, English ("") first.
inline const QString kLanguages[] = {QString(), QStringLiteral("de"), QStringLiteral("fr")};

// Shows the program's words in a language for as long as it lives, as the
// program does once it has chosen the language; English needs nothing.
class ProgramLanguage {
public:
    explicit ProgramLanguage(const QString& language) {
        if (language.isEmpty()) {
            loaded_ = true;
            return;
        }
        loaded_ = translator_.load(QStringLiteral(":/i18n/tallimo_") + language + QStringLiteral(".qm"));
        QCoreApplication::installTranslator(&translator_);
    }
    ~ProgramLanguage() { QCoreApplication::removeTranslator(&translator_); }
    ProgramLanguage(const ProgramLanguage&) = delete;
    ProgramLanguage& operator=(const ProgramLanguage&) = delete;

    bool loaded() const { return loaded_; }

private:
    QTranslator translator_;
    bool loaded_ = false;
};

// A test's name for a language.
inline std::string languageName(const QString& language) {
    return language.isEmpty() ? std::string("English") : language.toStdString();
}

} // namespace tallimo::test
