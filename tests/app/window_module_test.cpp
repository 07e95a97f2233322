#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "program_run.h"
#include "support/temp_folder.h"

// The program file loads its core module (QtCore alone), which loads the
// window module only when a window is asked for; both come from one place
// relative to the program's own file. Without a module the program says so
// in one line and ends with status 1.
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
    EXPECT_TRUE(run.err.contains(QLatin1String("tallimo-core.so"))) << "the core module was not loaded";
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

// Where a copy of the program finds its modules: only at their own place
// relative to the program's file, never in the current folder, along the
// library search path or beside the program.
enum class Layout {
    ProgramAlone,        // a copy of the program file and nothing else
    CoreInPlace,         // and of the core module at its place
    ModulesInPlace,      // and of both modules at their place
    CoreElsewhere,       // copies of the core module everywhere but at its place
    WindowElsewhere,     // the core in place, copies of the window module everywhere else
    DamagedCore,         // an empty file at the core module's place
    DamagedWindow,       // the core in place, an empty file at the window module's place
    LinkToProgram,       // a link to the built program, from another folder
};

enum class Refusal {
    None,
    Core,   // "tallimo: cannot load the program's core (...)"
    Window, // "tallimo: cannot load the window (...)"
};

struct PlaceCase {
    const char* name;
    Layout layout;
    QStringList arguments;
    int exitStatus;
    Refusal refusal;
};

class ModulePlace : public testing::TestWithParam<PlaceCase> {
protected:
    // The modules' folder, relative to the program's.
    static fs::path moduleFolder() {
        return fs::relative(fs::path(TALLIMO_WINDOW_MODULE).parent_path(), fs::path(TALLIMO_PROGRAM).parent_path());
    }

    // The folder is resolved as the kernel names the program's file.
    fs::path root() const { return fs::canonical(folder.root()); }
    fs::path program() const { return root() / "bin" / "tallimo"; }
    fs::path placeOf(const char* module) const {
        return (program().parent_path() / moduleFolder() / fs::path(module).filename()).lexically_normal();
    }

    void copyModule(const char* module, const fs::path& path) const {
        fs::create_directories(path.parent_path());
        fs::copy_file(module, path);
    }
    // A copy in the current folder, in LD_LIBRARY_PATH and beside the program.
    void copyModuleElsewhere(const char* module, const fs::path& elsewhere, ProgramOptions& options) const {
        copyModule(module, elsewhere / fs::path(module).filename());
        copyModule(module, program().parent_path() / fs::path(module).filename());
        options.workingFolder = QString::fromStdString(elsewhere.string());
        options.environment = {{QStringLiteral("LD_LIBRARY_PATH"), QString::fromStdString(elsewhere.string())}};
    }
    void damage(const char* module) const {
        fs::create_directories(placeOf(module).parent_path());
        folder.write(fs::relative(placeOf(module), root()).string(), "");
    }

    TempFolder folder;
};

TEST_P(ModulePlace, IsTheOnlyPlaceLookedAt) {
    const PlaceCase& c = GetParam();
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
    case Layout::CoreInPlace:
        copyModule(TALLIMO_CORE_MODULE, placeOf(TALLIMO_CORE_MODULE));
        break;
    case Layout::ModulesInPlace:
        copyModule(TALLIMO_CORE_MODULE, placeOf(TALLIMO_CORE_MODULE));
        copyModule(TALLIMO_WINDOW_MODULE, placeOf(TALLIMO_WINDOW_MODULE));
        break;
    case Layout::CoreElsewhere:
        copyModuleElsewhere(TALLIMO_CORE_MODULE, elsewhere, options);
        copyModule(TALLIMO_WINDOW_MODULE, placeOf(TALLIMO_WINDOW_MODULE));
        break;
    case Layout::WindowElsewhere:
        copyModule(TALLIMO_CORE_MODULE, placeOf(TALLIMO_CORE_MODULE));
        copyModuleElsewhere(TALLIMO_WINDOW_MODULE, elsewhere, options);
        break;
    case Layout::DamagedCore:
        damage(TALLIMO_CORE_MODULE);
        copyModule(TALLIMO_WINDOW_MODULE, placeOf(TALLIMO_WINDOW_MODULE));
        break;
    case Layout::DamagedWindow:
        copyModule(TALLIMO_CORE_MODULE, placeOf(TALLIMO_CORE_MODULE));
        damage(TALLIMO_WINDOW_MODULE);
        break;
    }

    const ProgramRun run = runProgram(c.arguments, options);
    EXPECT_TRUE(run.normalExit);
    EXPECT_EQ(run.exitStatus, c.exitStatus) << run.err.toStdString();
    for (const Refusal refusal : {Refusal::Core, Refusal::Window}) {
        const bool core = refusal == Refusal::Core;
        const QString start = core ? QStringLiteral("tallimo: cannot load the program's core (")
                                   : QStringLiteral("tallimo: cannot load the window (");
        if (c.refusal != refusal) {
            EXPECT_FALSE(run.err.contains(start)) << run.err.toStdString();
            continue;
        }
        EXPECT_TRUE(run.outBytes.isEmpty()) << run.out.toStdString();
        const QString line =
            start + QString::fromStdString(placeOf(core ? TALLIMO_CORE_MODULE : TALLIMO_WINDOW_MODULE).string()) +
            QLatin1Char(':');
        EXPECT_TRUE(run.err.startsWith(line)) << run.err.toStdString();
        EXPECT_TRUE(run.err.endsWith(QLatin1String(")\n"))) << run.err.toStdString();
        EXPECT_EQ(run.err.count(QLatin1Char('\n')), 1) << run.err.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ModulePlace,
    testing::Values(
        // Without its core the program can answer nothing, not even --version.
        PlaceCase{"VersionWithoutCore", Layout::ProgramAlone, {"--version"}, 1, Refusal::Core},
        PlaceCase{"WindowWithoutCore", Layout::ProgramAlone, {"settings.tlm"}, 1, Refusal::Core},
        PlaceCase{"CoreElsewhere", Layout::CoreElsewhere, {"--version"}, 1, Refusal::Core},
        PlaceCase{"DamagedCore", Layout::DamagedCore, {"--report"}, 1, Refusal::Core},
        PlaceCase{"WindowWithoutModule", Layout::CoreInPlace, {"settings.tlm"}, 1, Refusal::Window},
        PlaceCase{"UsageErrorWithoutModule", Layout::CoreInPlace, kAskForWindow, 1, Refusal::Window},
        // What the terminal answers needs no window module.
        PlaceCase{"ReportWithoutModule", Layout::CoreInPlace, {"--report", "--json"}, 0, Refusal::None},
        PlaceCase{"VersionWithoutModule", Layout::CoreInPlace, {"--version"}, 0, Refusal::None},
        PlaceCase{"ModulesInPlace", Layout::ModulesInPlace, kAskForWindow, kUsageError, Refusal::None},
        PlaceCase{"WindowElsewhere", Layout::WindowElsewhere, kAskForWindow, 1, Refusal::Window},
        PlaceCase{"DamagedWindow", Layout::DamagedWindow, kAskForWindow, 1, Refusal::Window},
        PlaceCase{"LinkToProgram", Layout::LinkToProgram, kAskForWindow, kUsageError, Refusal::None}),
    [](const testing::TestParamInfo<PlaceCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace tallimo::test
