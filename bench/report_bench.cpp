// tallimo --report --json on the start-up figures, timed as a script sees
// it: a whole process from spawn to exit, with no display in its
// environment. --version is the same process start without the report, and
// report_floor a plain QtCore program that prints a JSON object of the same
// shape. cpu_ms is each process's own time on a processor.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace {

// The environment of a terminal without a desktop.
std::vector<std::string> environmentWithoutDisplay() {
    std::vector<std::string> kept;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string variable = *entry;
        bool display = false;
        for (const char* name : {"DISPLAY=", "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM="}) {
            display = display || variable.starts_with(name);
        }
        if (!display) {
            kept.push_back(variable);
        }
    }
    return kept;
}

// Runs the program to its end with standard output into /dev/null; false
// when it could not start or did not end with status 0.
bool runProgram(const char* program, std::vector<std::string> arguments,
                const std::vector<std::string>& environment) {
    arguments.insert(arguments.begin(), program);
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    std::vector<std::string> variables = environment;
    std::vector<char*> envp;
    for (std::string& variable : variables) {
        envp.push_back(variable.data());
    }
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int started = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0) {
        return false;
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) {
        return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

double milliseconds(const timeval& time) {
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_usec) / 1e3;
}

// The time on a processor of every program run so far, once it has ended.
double childrenCpuMs() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime);
}

void runEach(benchmark::State& state, const std::vector<std::string>& arguments,
             const char* program = TALLIMO_PROGRAM) {
    const std::vector<std::string> environment = environmentWithoutDisplay();
    const double cpuBefore = childrenCpuMs();
    for (auto _ : state) {
        if (!runProgram(program, arguments, environment)) {
            state.SkipWithError("the program failed");
            return;
        }
    }
    state.counters["cpu_ms"] = benchmark::Counter(childrenCpuMs() - cpuBefore, benchmark::Counter::kAvgIterations);
}

void BM_ReportJson(benchmark::State& state) { runEach(state, {"--report", "--json"}); }
BENCHMARK(BM_ReportJson)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReportText(benchmark::State& state) { runEach(state, {"--report"}); }
BENCHMARK(BM_ReportText)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReportJsonWithEdits(benchmark::State& state) {
    runEach(state, {"--report", "--json", "--set", "pay-week=1500", "--set", "save-month=100", "--set",
                    "off-tax=1"});
}
BENCHMARK(BM_ReportJsonWithEdits)->Unit(benchmark::kMillisecond)->UseRealTime();

// A QtCore program that prints a JSON object of the report's shape.
void BM_JsonFloor(benchmark::State& state) { runEach(state, {}, TALLIMO_REPORT_FLOOR); }
BENCHMARK(BM_JsonFloor)->Unit(benchmark::kMillisecond)->UseRealTime();

// The process start alone: what any command line of the program costs.
void BM_Version(benchmark::State& state) { runEach(state, {"--version"}); }
BENCHMARK(BM_Version)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
