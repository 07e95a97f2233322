#include <gtest/gtest.h>

#include <QFile>
#include <QMimeDatabase>
#include <QTemporaryDir>

// The settings file type as the desktop learns it from the installed
// shared-mime-info XML (the build points XDG_DATA_DIRS at a folder holding
// only that file): a file manager then offers the program for such files.
namespace {

const QString kType = QStringLiteral("application/x-tallimo-settings");

struct FileCase {
    const char* name;
    const char* fileName;
    QByteArray content;
    bool isSettings;
};

// The first lines of every settings file.
const QByteArray kSettingsStart = QByteArrayLiteral("TLM.settings\r\nVersion:001003\r\n 1 \r\n 55 \r\n");

class SettingsFileType : public testing::TestWithParam<FileCase> {};

TEST_P(SettingsFileType, IsKnownByNameAndByContent) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QString::fromLatin1(GetParam().fileName));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(GetParam().content);
    file.close();

    const QMimeType type = QMimeDatabase().mimeTypeForFile(path);
    EXPECT_EQ(type.name() == kType, GetParam().isSettings) << type.name().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Table, SettingsFileType,
    testing::Values(FileCase{"ByExtension", "pay.tlm", kSettingsStart, true},
                    // A damaged or empty file still belongs to the program, which explains
                    // what is wrong with it.
                    FileCase{"EmptyWithExtension", "pay.tlm", {}, true},
                    FileCase{"ByFirstLineWithoutExtension", "pay", kSettingsStart, true},
                    FileCase{"OtherTextWithoutExtension", "notes", "TLM notes\r\n", false},
                    FileCase{"FirstLineLaterInTheFile", "notes", " TLM.settings\r\n", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SettingsFileTypeDescription, NamesTheProgramAndIsText) {
    const QMimeType type = QMimeDatabase().mimeTypeForName(kType);
    ASSERT_TRUE(type.isValid());
    EXPECT_EQ(type.comment(), "Tallimo settings");
    EXPECT_EQ(type.globPatterns(), QStringList{"*.tlm"});
    EXPECT_EQ(type.preferredSuffix(), "tlm");
    // A text editor can still open one.
    EXPECT_TRUE(type.inherits(QStringLiteral("text/plain")));
}

} // namespace
