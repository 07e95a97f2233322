#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "program_run.h"
#include "support/temp_folder.h"

// The program file links QtCore and loads the window module (Qt Gui and
// Widgets) only when a window is asked for. The module is looked for beside
// the program and then where the build installs it; without it the program
// says so in one line and ends with status 1.
namespace tallimo::test {
namespace {

namespace fs = std::filesystem;

// A second file is a usage error found only once the module has started Qt
// Gui and taken Qt's own options, one of which a file's name might be: its
// status 2 shows that the module was loaded. (An option that Qt does not
// take either is refused before the module.)
const QStringList kAskForWindow{QStringLiteral("a.tlm"), QStringLiteral("b.tlm")};
constexpr int kUsageError = 2;

// What a run loads, as the dynamic loader reports it (LD_DEBUG=files names
// every library it opens, the ones opened at run time too).
TEST(ProgramLoads, NoQtGuiForAReport) {
    const ProgramRun run = runProgram({QStringLiteral("--report"), QStringLiteral("--json")},
                                      {.screen = Screen::None,
                                       .environment = {{QStringLiteral("LD_DEBUG"), QStringLiteral("files")}}});
    EXPECT_TRUE(run.normalExit);
    EXPECT_EQ(run.exitStatus, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QLatin1String("file=libQt6Core.so.6"))) << "the loader said nothing";
    for (const char* library : {"libQt6Gui.so", "libQt6Widgets.so", "tallimo-window.so", "libxcb", "libwayland"}) {
        EXPECT_FALSE(run.err.contains(QLatin1String(library))) << library;
    }
}

// The window starts without Qt Print Support: the print module brings it
// when the user first prints.
TEST(ProgramLoads, NoPrintSupportForAWindow) {
    const ProgramRun run =
        runProgram(kAskForWindow, {.environment = {{QStringLiteral("LD_DEBUG"), QStringLiteral("files")}}});
    EXPECT_TRUE(run.normalExit);
    EXPECT_EQ(run.exitStatus, kUsageError) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QLatin1String("libQt6Widgets.so"))) << "the window module was not loaded";
    for (const char* library : {"libQt6PrintSupport.so", "tallimo-print.so"}) {
        EXPECT_FALSE(run.err.contains(QLatin1String(library))) << library;
    }
}

// Where a copy of the program in a folder of its own finds the window
// module: at its place relative to the program's file, never in the
// current folder, along the library search path or beside the program.
enum class Layout {
    ProgramAlone,    // a copy of the program file and nothing else
    ModuleInPlace,   // and of the window module at its place
    ModuleElsewhere, // copies of the window module everywhere but at its place
    DamagedModule,   // an empty file at the window module's place
    LinkToProgram,   // a symbolic link to the built program, from another folder
};

struct PlaceCase {
    const char* name;
    Layout layout;
    QStringList arguments;
    int exitStatus;
    bool refused; // "tallimo: cannot load the window (...)"
};

class ModulePlace : public testing::TestWithParam<PlaceCase> {
protected:
    // The module's folder, relative to the program's.
    static fs::path moduleFolder() {
        return fs::relative(fs::path(TALLIMO_WINDOW_MODULE).parent_path(), fs::path(TALLIMO_PROGRAM).parent_path());
    }
    static fs::path moduleName() { return fs::path(TALLIMO_WINDOW_MODULE).filename(); }

    // The folder is resolved as the kernel names the program's file.
    fs::path root() const { return fs::canonical(folder.root()); }
    fs::path program() const { return root() / "bin" / "tallimo"; }
    fs::path place() const { return (program().parent_path() / moduleFolder() / moduleName()).lexically_normal(); }

    void copyModule(const fs::path& path) const {
        fs::create_directories(path.parent_path());
        fs::copy_file(TALLIMO_WINDOW_MODULE, path);
    }

    TempFolder folder;
};

TEST_P(ModulePlace, IsBesideTheProgramOrWhereItIsInstalled) {
    const PlaceCase& c = GetParam();
    if (c.refused && fs::exists(TALLIMO_INSTALLED_WINDOW_MODULE)) {
        GTEST_SKIP() << "a window module is installed at " << TALLIMO_INSTALLED_WINDOW_MODULE;
    }
    fs::create_directories(program().parent_path());
    const fs::path elsewhere = root() / "elsewhere";
    fs::create_directories(elsewhere);
    ProgramOptions options{.program = QString::fromStdString(program().string())};
    if (c.layout == Layout::LinkToProgram) {
        fs::create_symlink(TALLIMO_PROGRAM, program());
        options.workingFolder = QString::fromStdString(elsewhere.string());
    } else {
        fs::copy_file(TALLIMO_PROGRAM, program());
    }
    switch (c.layout) {
    case Layout::ProgramAlone:
    case Layout::LinkToProgram:
        break;
    case Layout::ModuleInPlace:
        copyModule(place());
        break;
    case Layout::ModuleElsewhere:
        // In the current folder, in LD_LIBRARY_PATH and beside the program.
        copyModule(elsewhere / moduleName());
        copyModule(program().parent_path() / moduleName());
        options.workingFolder = QString::fromStdString(elsewhere.string());
        options.environment = {{QStringLiteral("LD_LIBRARY_PATH"), QString::fromStdString(elsewhere.string())}};
        break;
    case Layout::DamagedModule:
        fs::create_directories(place().parent_path());
        folder.write(fs::relative(place(), root()).string(), "");
        break;
    }

    const ProgramRun run = runProgram(c.arguments, options);
    EXPECT_TRUE(run.normalExit);
    EXPECT_EQ(run.exitStatus, c.exitStatus) << run.err.toStdString();
    const QString refusal = QStringLiteral("tallimo: cannot load the window (");
    if (!c.refused) {
        EXPECT_FALSE(run.err.contains(refusal)) << run.err.toStdString();
        return;
    }
    EXPECT_TRUE(run.outBytes.isEmpty()) << run.out.toStdString();
    EXPECT_TRUE(run.err.startsWith(refusal)) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QString::fromStdString(place().parent_path().string()))) << run.err.toStdString();
    EXPECT_TRUE(run.err.endsWith(QLatin1String(")\n"))) << run.err.toStdString();
    EXPECT_EQ(run.err.count(QLatin1Char('\n')), 1) << run.err.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Table, ModulePlace,
    testing::Values(
        PlaceCase{"WindowWithoutModule", Layout::ProgramAlone, {"settings.tlm"}, 1, true},
        PlaceCase{"UsageErrorWithoutModule", Layout::ProgramAlone, kAskForWindow, 1, true},
        // What the terminal answers needs no window module.
        PlaceCase{"ReportWithoutModule", Layout::ProgramAlone, {"--report", "--json"}, 0, false},
        PlaceCase{"VersionWithoutModule", Layout::ProgramAlone, {"--version"}, 0, false},
        PlaceCase{"ModuleInPlace", Layout::ModuleInPlace, kAskForWindow, kUsageError, false},
        PlaceCase{"ModuleElsewhere", Layout::ModuleElsewhere, kAskForWindow, 1, true},
        PlaceCase{"DamagedModule", Layout::DamagedModule, kAskForWindow, 1, true},
        PlaceCase{"LinkToProgram", Layout::LinkToProgram, kAskForWindow, kUsageError, false}),
    [](const testing::TestParamInfo<PlaceCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace tallimo::test
