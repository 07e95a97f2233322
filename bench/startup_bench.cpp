// Start-up of whole programs: the time from a program's start until the X
// server maps its first window, its time on the processor until then, and
// its memory a moment later. It runs the programs on a private Xvfb, one
// after the other in rounds (A B A B ...), so that the ratios come from one
// run on a machine whose load changes, and prints each program's medians
// and its ratios to the first program's.
//
//   startup_bench [--runs N] [--warmup N] [--idle SECONDS] [-- PROGRAM... [--- PROGRAM...]]
//
// Without programs it times the start-up floor (a plain Qt window with the
// main window's widgets) against tallimo, both from this build.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// A label names the program in the table; the command is the argument list given to execvp, so its
// first word is looked up on PATH.
struct Program {
    std::string label;
    std::vector<std::string> command;
};

// The defaults are 15 measured rounds, 2 warm-up rounds whose results are dropped, one second of
// idling before memory is read, and 30 seconds to wait for a window; parse refuses fewer than one
// run or a timeout below one second.
struct Options {
    int runs = 15;
    int warmup = 2;
    double idleSeconds = 1.0;
    int timeoutSeconds = 30;
    std::vector<Program> programs;
};

// One measured start: milliseconds to the map, on-processor milliseconds by
// then, resident memory in KiB after the idle pause.
struct Sample {
    // All three stay zero unless filled: cpuMs is also zero when the process clock cannot be read,
    // and rssKiB when VmRSS is absent.
    double mapMs = 0;
    double cpuMs = 0;
    double rssKiB = 0;
};

// Formats in fixed notation with the given decimals, for example 12.345 with 1 decimal gives
// "12.3" and with 2 gives "12.35".
std::string fixed(double value, int decimals = 1) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    return std::string(buffer, result.ptr);
}

// Pads with spaces on the left by default, so numbers line up on the right, or on the right when
// left is true; a text already at or over the width comes back whole, which can push later columns
// along.
std::string padded(const std::string& text, std::size_t width, bool left = false) {
    if (text.size() >= width) {
        return text;
    }
    const std::string fill(width - text.size(), ' ');
    return left ? text + fill : fill + text;
}

// Accepts the text only when from_chars consumes all of it, so "15x", " 15" and "" give nullopt; a
// negative number is still returned and left to the caller to refuse.
template <typename Number>
std::optional<Number> parseNumber(std::string_view text) {
    Number value{};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// A file that cannot be opened, such as the status of a process that has ended, reads as an empty
// string.
std::string readFile(const fs::path& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The whole process's time on a processor, threads that have already ended
// included: a program that does part of its start on a thread of its own
// is charged for it. (Summing the schedstat of the threads still alive, as
// some tools do, would leave that part out.)
double cpuMsOf(pid_t pid) {
    // Returns 0 when the process has no clock any more or it cannot be read.
    clockid_t clock{};
    timespec now{};
    if (clock_getcpuclockid(pid, &clock) != 0 || clock_gettime(clock, &now) != 0) {
        return 0;
    }
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Takes the first run of digits after "VmRSS:" in /proc/PID/status, which the kernel gives in kB;
// a missing line yields 0.
double rssKiBOf(pid_t pid) {
    const std::string status = readFile("/proc/" + std::to_string(pid) + "/status");
    const std::size_t at = status.find("VmRSS:");
    if (at == std::string::npos) {
        return 0;
    }
    std::size_t begin = status.find_first_of("0123456789", at);
    std::size_t end = status.find_first_not_of("0123456789", begin);
    const auto kib = parseNumber<double>(std::string_view(status).substr(begin, end - begin));
    return kib.value_or(0);
}

// Ends a program that is still running: politely, then for good.
void endProgram(pid_t pid) {
    // Waits up to five seconds for SIGTERM to work, checking every 10 ms without blocking; a
    // waitpid that succeeds also reaps the child, and only then is SIGKILL sent with a blocking
    // wait.
    kill(pid, SIGTERM);
    const auto deadline = Clock::now() + std::chrono::seconds(5);
    while (Clock::now() < deadline) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

// A private X server, removed with this object.
class PrivateXServer {
public:
    // Xvfb picks a free display and writes its number and a newline to the descriptor named by
    // -displayfd; each read is allowed 10 seconds, and if the pipe, the fork or the exec fails,
    // name_ stays empty.
    PrivateXServer() {
        int pipeFds[2];
        if (pipe(pipeFds) != 0) {
            return;
        }
        pid_ = fork();
        if (pid_ == 0) {
            close(pipeFds[0]);
            const std::string fd = std::to_string(pipeFds[1]);
            // -noreset: otherwise the server starts afresh whenever its last
            // client leaves, which would slow the next program's connection.
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten",
                   "tcp", "-noreset", static_cast<char*>(nullptr));
            _exit(127);
        }
        // Closing the parent's copy of the write end lets read return end-of-file when Xvfb exits
        // without writing, instead of waiting out the poll.
        close(pipeFds[1]);
        std::string number;
        pollfd wait{pipeFds[0], POLLIN, 0};
        char c = 0;
        while (poll(&wait, 1, 10000) > 0 && read(pipeFds[0], &c, 1) == 1 && c != '\n') {
            number += c;
        }
        close(pipeFds[0]);
        if (!number.empty()) {
            // For example the digits "99" become the display name ":99".
            name_ = ":" + number;
        }
    }
    // Only a successful fork leaves a positive pid, so a server that never started is not
    // signalled.
    ~PrivateXServer() {
        if (pid_ > 0) {
            endProgram(pid_);
        }
    }
    PrivateXServer(const PrivateXServer&) = delete;
    PrivateXServer& operator=(const PrivateXServer&) = delete;

    // Empty when the server never reported a display; main then treats the start as failed.
    const std::string& name() const { return name_; }

private:
    pid_t pid_ = -1;
    std::string name_;
};

// Times one start per call to run against an open display; the options are held by reference and
// must outlive the timer.
class StartupTimer {
public:
    StartupTimer(Display* display, const Options& options, const fs::path& home)
        : display_(display), options_(options), home_(home),
          pidAtom_(XInternAtom(display, "_NET_WM_PID", False)) {
        // SubstructureNotify on the root window delivers a MapNotify for each top-level window
        // mapped, and XSync makes the selection take effect before the first program is forked.
        XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
        XSync(display_, False);
    }

    std::optional<Sample> run(const Program& program) {
        // Events left from the last program are thrown away, so only events after this fork are
        // checked against the new pid.
        while (XPending(display_) > 0) { // leftovers of the previous program
            XEvent stale;
            XNextEvent(display_, &stale);
        }
        // The clock starts before fork, so map times include the fork and the exec.
        const auto start = Clock::now();
        const pid_t pid = fork();
        if (pid < 0) {
            return std::nullopt;
        }
        if (pid == 0) {
            execute(program);
        }
        std::optional<Sample> sample = waitForMap(pid, start);
        if (sample) {
            // The idle pause lets the program settle before VmRSS is read, while it is still
            // running; it is ended in every case afterwards.
            std::this_thread::sleep_for(std::chrono::duration<double>(options_.idleSeconds));
            sample->rssKiB = rssKiBOf(pid);
        }
        endProgram(pid);
        return sample;
    }

private:
    // Runs in the child: home, XDG folders and runtime folder all point into the temporary folder
    // that every run shares, xcb is forced and the Wayland and D-Bus session variables are
    // removed, so the program talks only to the private X server named in the inherited DISPLAY.
    [[noreturn]] void execute(const Program& program) const {
        setenv("HOME", home_.c_str(), 1);
        setenv("XDG_CONFIG_HOME", (home_ / ".config").c_str(), 1);
        setenv("XDG_CACHE_HOME", (home_ / ".cache").c_str(), 1);
        setenv("XDG_DATA_HOME", (home_ / ".local/share").c_str(), 1);
        setenv("XDG_RUNTIME_DIR", (home_ / "runtime").c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        unsetenv("WAYLAND_DISPLAY");
        unsetenv("DBUS_SESSION_BUS_ADDRESS");
        std::vector<char*> argv;
        for (const std::string& word : program.command) {
            // execvp takes non-const pointers; the strings belong to the options and live until
            // the exec replaces the process.
            argv.push_back(const_cast<char*>(word.c_str()));
        }
        argv.push_back(nullptr);
        // The program reads nothing and its output is not wanted.
        if (const int null = open("/dev/null", O_RDWR); null >= 0) {
            dup2(null, STDIN_FILENO);
            dup2(null, STDOUT_FILENO);
        }
        // execvp returns only on failure; the child then exits with 127, which waitForMap sees as
        // an end without a window and counts as a failed run.
        execvp(argv[0], argv.data());
        std::cerr << "startup_bench: cannot run " << program.command.front() << '\n';
        _exit(127);
    }

    // Reads one 32-bit CARDINAL from _NET_WM_PID; Xlib hands back format-32 data as longs, hence
    // the unsigned long read, and a window without the property counts as not the program's.
    bool belongsTo(Window window, pid_t pid) const {
        Atom type = None;
        int format = 0;
        unsigned long count = 0;
        unsigned long left = 0;
        unsigned char* data = nullptr;
        const int status = XGetWindowProperty(display_, window, pidAtom_, 0, 1, False, XA_CARDINAL, &type,
                                              &format, &count, &left, &data);
        bool ours = false;
        if (status == Success && data != nullptr && format == 32 && count == 1) {
            ours = static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data)) == pid;
        }
        if (data != nullptr) {
            XFree(data);
        }
        return ours;
    }

    // Waits for the MapNotify of a top-level window of the program.
    std::optional<Sample> waitForMap(pid_t pid, Clock::time_point start) {
        const auto deadline = start + std::chrono::seconds(options_.timeoutSeconds);
        pollfd connection{ConnectionNumber(display_), POLLIN, 0};
        while (Clock::now() < deadline) {
            while (XPending(display_) > 0) {
                XEvent event;
                XNextEvent(display_, &event);
                // The first map of any window whose _NET_WM_PID matches ends the wait; the elapsed
                // time and the processor time are both taken at the moment the event is read.
                if (event.type == MapNotify && belongsTo(event.xmap.window, pid)) {
                    Sample sample;
                    sample.mapMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
                    sample.cpuMs = cpuMsOf(pid);
                    return sample;
                }
            }
            // A program that exits before mapping a window is reaped here and counted as a
            // failure.
            if (waitpid(pid, nullptr, WNOHANG) == pid) {
                return std::nullopt; // ended without a window
            }
            // Waits at most 50 ms for data on the X connection, so exits and the deadline are
            // still checked when no events come.
            poll(&connection, 1, 50);
        }
        return std::nullopt;
    }

    Display* display_;
    const Options& options_;
    fs::path home_;
    Atom pidAtom_;
};

// Sorts a copy; an odd count gives the middle value, an even count the mean of the two middle
// values, so {3, 1, 2, 10} gives 2.5; an empty list gives 0.
double median(std::vector<double> values) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// For example 150 against 100 gives "1.50x"; a zero base, as when the first program has no
// samples, gives "-".
std::string ratio(double value, double base) { return base > 0 ? fixed(value / base, 2) + "x" : "-"; }

// Options come first and end at "--"; then each program is an optional @LABEL word and a command,
// with programs separated by "---", so "-- @a ./x --- ./y z" gives a running ./x and y running ./y
// z.
std::optional<Options> parse(int argc, char* argv[], const Options& defaults) {
    Options options = defaults;
    options.programs.clear();
    int i = 1;
    // Consumes the next argument as the target's own type, so --idle takes a fraction and the
    // others whole numbers; a missing, malformed or negative value makes the option unknown.
    auto number = [&](auto& target) {
        if (i + 1 >= argc) {
            return false;
        }
        using T = std::remove_reference_t<decltype(target)>;
        const auto value = parseNumber<T>(argv[++i]);
        if (!value || *value < 0) {
            return false;
        }
        target = *value;
        return true;
    };
    for (; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--") {
            ++i;
            break;
        }
        // Short-circuiting calls number only for a matching name, so an unknown option and a bad
        // value both end in the usage text.
        const bool known = (arg == "--runs" && number(options.runs)) ||
                           (arg == "--warmup" && number(options.warmup)) ||
                           (arg == "--idle" && number(options.idleSeconds)) ||
                           (arg == "--timeout" && number(options.timeoutSeconds));
        if (!known) {
            return std::nullopt;
        }
    }
    Program current;
    // The loop runs once more at i == argc to store the last program when it has words.
    for (; i < argc || (i == argc && !current.command.empty()); ++i) {
        if (i == argc || std::string_view(argv[i]) == "---") {
            if (current.command.empty()) {
                return std::nullopt;
            }
            // For example a command of /usr/bin/foo gets the label foo.
            if (current.label.empty()) {
                current.label = fs::path(current.command.front()).filename().string();
            }
            options.programs.push_back(std::move(current));
            current = Program();
            continue;
        }
        const std::string_view arg = argv[i];
        // Only the first word of a program can be a label, and a bare "@" stays a command word.
        if (current.command.empty() && current.label.empty() && arg.size() > 1 && arg.front() == '@') {
            current.label = std::string(arg.substr(1));
        } else {
            current.command.emplace_back(arg);
        }
    }
    // No programs, including "--" with nothing after it, falls back to the floor and tallimo.
    if (options.programs.empty()) {
        options.programs = defaults.programs;
    }
    if (options.runs < 1 || options.timeoutSeconds < 1) {
        return std::nullopt;
    }
    return options;
}

} // namespace

int main(int argc, char* argv[]) {
    Options defaults;
    defaults.programs = {{"floor", {TALLIMO_STARTUP_FLOOR}}, {"tallimo", {TALLIMO_PROGRAM}}};
    const std::optional<Options> options = parse(argc, argv, defaults);
    if (!options) {
        std::cerr << "usage: startup_bench [--runs N] [--warmup N] [--idle SECONDS] [--timeout SECONDS]\n"
                     "                     [-- [@LABEL] PROGRAM [ARGS...] [--- [@LABEL] PROGRAM...]...]\n"
                     "The first program is the base of the ratios; without programs: the start-up\n"
                     "floor, then tallimo.\n";
        return 2;
    }

    // mkdtemp replaces the X's in place, so pattern then holds the folder's name.
    char pattern[] = "/tmp/startup_bench.XXXXXX";
    if (mkdtemp(pattern) == nullptr) {
        std::cerr << "startup_bench: no temporary folder\n";
        return 1;
    }
    const fs::path home = pattern;
    fs::create_directories(home / "runtime");
    // Permissions are set to owner-only because the XDG runtime folder must be reachable by its
    // owner alone.
    fs::permissions(home / "runtime", fs::perms::owner_all);

    int status = 0;
    {
        // The block ends the X server before the temporary folder is removed.
        PrivateXServer server;
        Display* display = server.name().empty() ? nullptr : XOpenDisplay(server.name().c_str());
        if (display == nullptr) {
            std::cerr << "startup_bench: cannot start Xvfb (apt-get install xvfb)\n";
            status = 1;
        } else {
            // Set in this process so every forked program inherits the private display.
            setenv("DISPLAY", server.name().c_str(), 1);
            StartupTimer timer(display, *options, home);
            const std::size_t count = options->programs.size();
            std::vector<std::vector<Sample>> samples(count);
            std::vector<int> failures(count, 0);
            // Each round runs every program once in order, so load changes touch all of them
            // alike; warm-up rounds are dropped whether they succeed or fail.
            for (int round = 0; round < options->warmup + options->runs; ++round) {
                for (std::size_t p = 0; p < count; ++p) {
                    const std::optional<Sample> sample = timer.run(options->programs[p]);
                    if (round < options->warmup) {
                        continue;
                    }
                    if (sample) {
                        samples[p].push_back(*sample);
                    } else {
                        ++failures[p];
                    }
                }
            }
            XCloseDisplay(display);

            std::cout << padded("program", 12, true) << padded("runs", 6) << padded("failed", 8)
                      << padded("map_ms", 10) << padded("cpu_ms", 10) << padded("rss_MiB", 10)
                      << padded("map", 9) << padded("cpu", 9) << padded("rss", 9) << '\n';
            // Program 0's medians are the base of every ratio, its own included.
            double baseMap = 0;
            double baseCpu = 0;
            double baseRss = 0;
            for (std::size_t p = 0; p < count; ++p) {
                std::vector<double> map;
                std::vector<double> cpu;
                std::vector<double> rss;
                for (const Sample& s : samples[p]) {
                    map.push_back(s.mapMs);
                    cpu.push_back(s.cpuMs);
                    // KiB become MiB here, so the rss column and its difference are in MiB.
                    rss.push_back(s.rssKiB / 1024);
                }
                const double m = median(map);
                const double c = median(cpu);
                const double r = median(rss);
                if (p == 0) {
                    baseMap = m;
                    baseCpu = c;
                    baseRss = r;
                }
                // For example a base of 40.0 and 52.5 give "+12.5"; the first program always shows
                // "+0.0".
                const std::string rssDelta = (r >= baseRss ? "+" : "") + fixed(r - baseRss);
                std::cout << padded(options->programs[p].label, 12, true)
                          << padded(std::to_string(samples[p].size()), 6)
                          << padded(std::to_string(failures[p]), 8) << padded(fixed(m), 10)
                          << padded(fixed(c), 10) << padded(fixed(r), 10) << padded(ratio(m, baseMap), 9)
                          << padded(ratio(c, baseCpu), 9) << padded(rssDelta, 9) << '\n';
                // Any failed run makes the exit status 1, but every row is still printed.
                if (failures[p] > 0) {
                    status = 1;
                }
            }
            std::cout << "medians of " << options->runs << " runs each, interleaved; map and cpu as ratios to "
                      << options->programs.front().label << ", rss as MiB more than it\n";
        }
    }
    // Removal errors are ignored, so a folder that cannot be removed does not change the exit
    // status.
    std::error_code ignored;
    fs::remove_all(home, ignored);
    return status;
}
