#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>
#include <set>

#include "translation_files.h"
#include "ui/texts/language.h"

// Failure messages show a file's path as its text.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace tallimo::test {
namespace {

// Every .ts file the program ships.
QStringList tsFiles() {
    const QDir folder(QStringLiteral(TALLIMO_TS_FOLDER));
    QStringList files;
    for (const QString& name : folder.entryList({QStringLiteral("tallimo_*.ts")}, QDir::Files)) {
        files << folder.filePath(name);
    }
    return files;
}

std::set<MessageKey> keysOf(const Messages& messages) {
    std::set<MessageKey> keys;
    for (const auto& [key, translation] : messages) {
        keys.insert(key);
    }
    return keys;
}

std::string shown(const MessageKey& key) {
    const auto& [context, source, comment] = key;
    const QString disambiguation = comment.isEmpty() ? QString() : QStringLiteral(" (") + comment + QLatin1Char(')');
    return (context + QStringLiteral(": \"") + source + QStringLiteral("\"") + disambiguation).toStdString();
}

// The marks that arg() fills, the access-key marks, the CR LF pairs of a
// caption and the line break that ends a message of a text: a translation
// must keep them all. (It may break a line of its own where a caption needs
// the room, which the window's fit tests measure.)
QStringList marksOf(const QString& text) {
    static const QRegularExpression marks(QStringLiteral("%[0-9]|\\r|&"));
    QStringList found;
    for (const QRegularExpressionMatch& match : marks.globalMatch(text)) {
        found << match.captured();
    }
    found.sort();
    if (text.endsWith(QLatin1Char('\n'))) {
        found << QStringLiteral("line break at the end");
    }
    return found;
}

class TranslationFile : public ::testing::TestWithParam<QString> {
protected:
    void SetUp() override {
        std::string error;
        messages_ = readTsFile(GetParam(), error);
        ASSERT_EQ(error, "");
        ASSERT_FALSE(messages_.empty()) << GetParam().toStdString() << " holds no text";
    }

    Messages messages_;
};

TEST_P(TranslationFile, EveryTextHasAFinishedTranslation) {
    for (const auto& [key, translation] : messages_) {
        EXPECT_TRUE(translation.finished) << shown(key);
        EXPECT_FALSE(translation.text.trimmed().isEmpty()) << shown(key);
    }
}

TEST_P(TranslationFile, TranslationsKeepTheirPlaceholdersAndLineBreaks) {
    for (const auto& [key, translation] : messages_) {
        EXPECT_EQ(marksOf(translation.text), marksOf(std::get<1>(key)))
            << shown(key) << " -> \"" << translation.text.toStdString() << '"';
    }
}

// lupdate reads the sources as the build's lupdate target does; the file
// must hold exactly the texts it finds, so that no new text goes out
// untranslated and no text is kept that the program no longer shows.
TEST_P(TranslationFile, HoldsEveryTextOfTheSourcesAndNoOther) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString fresh = folder.filePath(QStringLiteral("fresh.ts"));
    const QDir source(QStringLiteral(TALLIMO_SOURCE_DIR));
    // Every folder below ui/ and app/, as the build's lupdate target reads
    // them; headers first, so that lupdate knows the classes their sources
    // define.
    QStringList arguments;
    for (const char* pattern : {"*.h", "*.cpp"}) {
        for (const char* layer : {"ui", "app"}) {
            QDirIterator files(source.filePath(QLatin1String(layer)), {QLatin1String(pattern)}, QDir::Files,
                               QDirIterator::Subdirectories);
            QStringList found;
            while (files.hasNext()) {
                found << files.next();
            }
            found.sort();
            arguments << found;
        }
    }
    // With no source, lupdate would find no text and every translation would
    // look stale: say so instead.
    ASSERT_GE(arguments.size(), 20) << "no sources found below ui/ and app/ of " << source.path().toStdString();
    arguments << QStringLiteral("-I") << source.path() << QStringLiteral("-silent") << QStringLiteral("-ts")
              << fresh;
    QProcess lupdate;
    lupdate.start(QStringLiteral(TALLIMO_LUPDATE), arguments);
    ASSERT_TRUE(lupdate.waitForFinished(60000));
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();
    std::string error;
    const Messages found = readTsFile(fresh, error);
    ASSERT_EQ(error, "");
    const auto wanted = keysOf(found);
    const auto held = keysOf(messages_);
    for (const auto& key : wanted) {
        EXPECT_TRUE(held.count(key)) << "not in the file: " << shown(key);
    }
    for (const auto& key : held) {
        EXPECT_TRUE(wanted.count(key)) << "no longer in the sources: " << shown(key);
    }
}

INSTANTIATE_TEST_SUITE_P(Files, TranslationFile, ::testing::ValuesIn(tsFiles()),
                         [](const auto& info) { return QFileInfo(info.param).baseName().toStdString(); });

// The language shown for the languages a user reads, best first.
TEST(ChosenLanguage, IsTheFirstWithATranslationUnlessEnglishComesFirst) {
    const struct {
        QStringList read;
        QString shown;
    } cases[] = {
        {{QStringLiteral("de-DE")}, QStringLiteral("de")},
        {{QStringLiteral("fr")}, QStringLiteral("fr")},
        {{QStringLiteral("fr_CA")}, QStringLiteral("fr")},
        {{QStringLiteral("es-ES"), QStringLiteral("fr-FR")}, QStringLiteral("fr")},
        {{QStringLiteral("en-US"), QStringLiteral("de-DE")}, QString()},
        {{QStringLiteral("C")}, QString()},
        {{QStringLiteral("pt-BR")}, QString()},
        // LANGUAGE=xx:fr and zz_ZZ:de, as Qt gives them: each language it
        // does not know is followed by a "C".
        {{QStringLiteral("xx"), QStringLiteral("C"), QStringLiteral("fr"), QStringLiteral("fr-Latn-FR")},
         QStringLiteral("fr")},
        {{QStringLiteral("zz-ZZ"), QStringLiteral("C"), QStringLiteral("de"), QStringLiteral("de-DE")},
         QStringLiteral("de")},
        {{QStringLiteral("C"), QStringLiteral("de")}, QString()},
        {{QStringLiteral("xx"), QStringLiteral("C"), QStringLiteral("en"), QStringLiteral("de")}, QString()},
        {{}, QString()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Language::chosen(c.read), c.shown) << c.read.join(QLatin1Char(',')).toStdString();
    }
}

} // namespace
} // namespace tallimo::test
