#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "program_run.h"
#include "support/temp_folder.h"

// The program starts with QtCore alone and loads its window module only when
// a window is asked for, from one place relative to its own file; without
// the module it says so in one line and ends with status 1.
namespace tallimo::test {
namespace {

namespace fs = std::filesystem;

// A usage error is found only once the module has started Qt Gui and taken
// Qt's own options: its status 2 shows that the module was loaded.
const QStringList kAskForWindow{QStringLiteral("--no-such-option")};
constexpr int kUsageError = 2;

// What a run loads, as the dynamic loader reports it (LD_DEBUG=files names
// every library it opens, the ones opened with dlopen too).
struct LoadCase {
    const char* name;
    QStringList arguments;
    Screen screen;
    int exitStatus;
    bool windowLoaded;
};

class ProgramLoads : public testing::TestWithParam<LoadCase> {};

TEST_P(ProgramLoads, TheWindowLibrariesOnlyForAWindow) {
    const LoadCase& c = GetParam();
    const ProgramRun run =
        runProgram(c.arguments, {.screen = c.screen, .environment = {{QStringLiteral("LD_DEBUG"), QStringLiteral("files")}}});
    EXPECT_TRUE(run.normalExit);
    EXPECT_EQ(run.exitStatus, c.exitStatus) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QLatin1String("file=libQt6Core.so.6"))) << "the loader said nothing";
    for (const char* library : {"libQt6Gui.so", "libQt6Widgets.so", "tallimo-window.so"}) {
        EXPECT_EQ(run.err.contains(QLatin1String(library)), c.windowLoaded) << library;
    }
    if (!c.windowLoaded) {
        // Nor anything of a window system.
        for (const char* library : {"libxcb", "libX11", "libwayland", "/platforms/"}) {
            EXPECT_FALSE(run.err.contains(QLatin1String(library))) << library;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ProgramLoads,
    testing::Values(LoadCase{"Version", {"--version"}, Screen::None, 0, false},
                    LoadCase{"Help", {"--help"}, Screen::None, 0, false},
                    LoadCase{"Report", {"--report"}, Screen::None, 0, false},
                    LoadCase{"JsonReportWithAnEdit", {"--report", "--set", "pay-week=1500", "--json"}, Screen::None,
                             0, false},
                    LoadCase{"ReportUsageError", {"--report", "--set", "pay-wek=1"}, Screen::None, kUsageError, false},
                    // The same check sees a window's libraries when there are some.
                    LoadCase{"Window", kAskForWindow, Screen::Offscreen, kUsageError, true}),
    [](const testing::TestParamInfo<LoadCase>& info) { return std::string(info.param.name); });

// Where a copy of the program finds its module: only at the module's own
// place relative to the program's file, never in the current folder, along
// the library search path or beside the program.
enum class Layout {
    ProgramAlone,     // a copy of the program and nothing else
    ModuleInPlace,    // a copy of the program and of the module at its place
    ModuleElsewhere,  // copies of the module everywhere but at its place
    DamagedModule,    // an empty file at the module's place
    LinkToProgram,    // a link to the built program, from another folder
};

struct PlaceCase {
    const char* name;
    Layout layout;
    QStringList arguments;
    int exitStatus;
    bool refused; // the one line saying that the window cannot be loaded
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
    fs::path modulePlace() const { return (program().parent_path() / moduleFolder() / moduleName()).lexically_normal(); }

    void copyModuleTo(const fs::path& path) const {
        fs::create_directories(path.parent_path());
        fs::copy_file(TALLIMO_WINDOW_MODULE, path);
    }

    TempFolder folder;
};

TEST_P(ModulePlace, IsTheOnlyPlaceLookedAt) {
    const PlaceCase& c = GetParam();
    fs::create_directories(program().parent_path());
    const fs::path elsewhere = root() / "elsewhere";
    fs::create_directories(elsewhere);
    ProgramOptions options{.program = QString::fromStdString(program().string())};
    switch (c.layout) {
    case Layout::ProgramAlone:
        fs::copy_file(TALLIMO_PROGRAM, program());
        break;
    case Layout::ModuleInPlace:
        fs::copy_file(TALLIMO_PROGRAM, program());
        copyModuleTo(modulePlace());
        break;
    case Layout::ModuleElsewhere:
        fs::copy_file(TALLIMO_PROGRAM, program());
        copyModuleTo(elsewhere / moduleName());
        copyModuleTo(program().parent_path() / moduleName());
        options.workingFolder = QString::fromStdString(elsewhere.string());
        options.environment = {{QStringLiteral("LD_LIBRARY_PATH"), QString::fromStdString(elsewhere.string())}};
        break;
    case Layout::DamagedModule:
        fs::copy_file(TALLIMO_PROGRAM, program());
        fs::create_directories(modulePlace().parent_path());
        folder.write(fs::relative(modulePlace(), root()).string(), "");
        break;
    case Layout::LinkToProgram:
        fs::create_symlink(TALLIMO_PROGRAM, program());
        options.workingFolder = QString::fromStdString(elsewhere.string());
        break;
    }

    const ProgramRun run = runProgram(c.arguments, options);
    EXPECT_TRUE(run.normalExit);
    EXPECT_EQ(run.exitStatus, c.exitStatus) << run.err.toStdString();
    if (c.refused) {
        EXPECT_TRUE(run.outBytes.isEmpty()) << run.out.toStdString();
        const QString line = QStringLiteral("tallimo: cannot load the window (") +
                             QString::fromStdString(modulePlace().string()) + QLatin1Char(':');
        EXPECT_TRUE(run.err.startsWith(line)) << run.err.toStdString();
        EXPECT_TRUE(run.err.endsWith(QLatin1String(")\n"))) << run.err.toStdString();
        EXPECT_EQ(run.err.count(QLatin1Char('\n')), 1) << run.err.toStdString();
    } else {
        EXPECT_FALSE(run.err.contains(QLatin1String("cannot load the window"))) << run.err.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ModulePlace,
    testing::Values(
        PlaceCase{"WindowWithoutModule", Layout::ProgramAlone, {"settings.tlm"}, 1, true},
        PlaceCase{"UsageErrorWithoutModule", Layout::ProgramAlone, kAskForWindow, 1, true},
        // What the terminal answers needs no module.
        PlaceCase{"ReportWithoutModule", Layout::ProgramAlone, {"--report", "--json"}, 0, false},
        PlaceCase{"VersionWithoutModule", Layout::ProgramAlone, {"--version"}, 0, false},
        PlaceCase{"ModuleInPlace", Layout::ModuleInPlace, kAskForWindow, kUsageError, false},
        PlaceCase{"ModuleElsewhere", Layout::ModuleElsewhere, kAskForWindow, 1, true},
        PlaceCase{"DamagedModule", Layout::DamagedModule, kAskForWindow, 1, true},
        PlaceCase{"LinkToProgram", Layout::LinkToProgram, kAskForWindow, kUsageError, false}),
    [](const testing::TestParamInfo<PlaceCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace tallimo::test
