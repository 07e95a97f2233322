#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include <vector>

#include "saved_situation.h"
#include "support/temp_folder.h"
#include "ui/widgets/recent_files.h"

// File > Open Recent across runs of the real program: each run opens a file
// named on its command line, and the next run's list holds it.
namespace tallimo::test {
namespace {

// Runs the program offscreen on file until the list holds it first, then
// ends it as a desktop's logout would.
void openInARun(const TempFolder& folder, const char* file) {
    QProcess program;
    program.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
    program.setWorkingDirectory(QString::fromStdU16String(folder.root().u16string()));
    program.start(QStringLiteral(TALLIMO_PROGRAM), {QStringLiteral("-platform"), QStringLiteral("offscreen"),
                                                    QLatin1String(file)});
    ASSERT_TRUE(program.waitForStarted());
    const std::u16string path = folder.path16(file);
    const bool listed = QTest::qWaitFor(
        [&] {
            const std::vector<std::u16string> files = RecentFiles::files();
            return !files.empty() && files.front() == path;
        },
        20000);
    program.terminate();
    program.waitForFinished();
    EXPECT_TRUE(listed) << file << " not listed: " << program.readAllStandardError().toStdString();
}

TEST(RecentFilesAcrossRuns, EachRunFindsTheFilesOfTheRunsBefore) {
    // The test process reads the list that the programs it starts keep.
    const QByteArray before = qgetenv("XDG_CONFIG_HOME");
    const QTemporaryDir configuration;
    qputenv("XDG_CONFIG_HOME", configuration.path().toLocal8Bit());
    const TempFolder folder;
    ASSERT_NO_FATAL_FAILURE(saveSituation(folder, "now.tlm", {}));
    ASSERT_NO_FATAL_FAILURE(saveSituation(folder, "offer.tlm", {QStringLiteral("pay-week=1500")}));

    ASSERT_NO_FATAL_FAILURE(openInARun(folder, "now.tlm"));
    ASSERT_NO_FATAL_FAILURE(openInARun(folder, "offer.tlm"));
    ASSERT_NO_FATAL_FAILURE(openInARun(folder, "now.tlm"));
    EXPECT_EQ(RecentFiles::files(), (std::vector<std::u16string>{folder.path16("now.tlm"), folder.path16("offer.tlm")}));
    qputenv("XDG_CONFIG_HOME", before);
}

} // namespace
} // namespace tallimo::test
