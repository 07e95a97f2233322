#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QThread>

#include <charconv>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// The program's heap starts on a block that the kernel can back with one
// huge page: aligned to 2 MiB, advised for huge pages, and untouched when the
// advice is given. The probe starts its heap as the program does and shows
// its memory as the kernel sees it (/proc/self/smaps).
namespace tallimo::test {
namespace {

constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;

struct Area {
    std::uintptr_t start = 0;
    std::uintptr_t end = 0;
    std::string name;
    long rssKiB = -1;
    bool hugePagesAdvised = false; // "hg" among the VmFlags
};

std::uintptr_t hexNumber(std::string_view text) {
    std::uintptr_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    return error == std::errc{} && end == text.data() + text.size() ? value : 0;
}

// One area per "start-end perms offset device inode [name]" line, with the
// lines about it that follow.
std::vector<Area> parseSmaps(std::string_view text) {
    std::vector<Area> areas;
    while (!text.empty()) {
        const std::size_t lineEnd = text.find('\n');
        const std::string_view line = text.substr(0, lineEnd);
        text.remove_prefix(lineEnd == std::string_view::npos ? text.size() : lineEnd + 1);
        if (line.starts_with("Rss:") && !areas.empty()) {
            std::string_view number = line.substr(4);
            number.remove_prefix(number.find_first_not_of(' '));
            std::from_chars(number.data(), number.data() + number.size(), areas.back().rssKiB);
        } else if (line.starts_with("VmFlags:") && !areas.empty()) {
            areas.back().hugePagesAdvised = (std::string(line) + ' ').find(" hg ") != std::string::npos;
        } else if (const std::size_t dash = line.find('-'); dash != std::string_view::npos && dash <= 16 &&
                                                            line.find(':') > line.find(' ')) {
            const std::size_t space = line.find(' ');
            Area& area = areas.emplace_back();
            area.start = hexNumber(line.substr(0, dash));
            area.end = hexNumber(line.substr(dash + 1, space - dash - 1));
            area.name = std::string(line.substr(line.find_last_of(' ') + 1));
        }
    }
    return areas;
}

std::vector<Area> advisedAreas(const std::vector<Area>& areas) {
    std::vector<Area> advised;
    for (const Area& area : areas) {
        if (area.hugePagesAdvised) {
            advised.push_back(area);
        }
    }
    return advised;
}

// The probe's output: parts "started", "last", "filled" and "freed", each a
// line "== <title>" and what follows it (smaps, or an address in hex).
std::map<std::string, std::string> outputParts(std::string_view out) {
    std::map<std::string, std::string> parts;
    std::string* part = nullptr;
    while (!out.empty()) {
        const std::size_t lineEnd = out.find('\n');
        const std::string_view line = out.substr(0, lineEnd);
        out.remove_prefix(lineEnd == std::string_view::npos ? out.size() : lineEnd + 1);
        if (line.starts_with("== ")) {
            part = &parts[std::string(line.substr(3))];
        } else if (part != nullptr) {
            part->append(line).append("\n");
        }
    }
    return parts;
}

struct ProbeRun {
    std::vector<Area> started;
    std::vector<Area> filled;
    std::vector<Area> freed;
    std::uintptr_t last = 0;
};

ProbeRun runProbe(const QStringList& arguments) {
    QProcess probe;
    probe.start(QStringLiteral(TALLIMO_HEAP_PROBE), arguments);
    EXPECT_TRUE(probe.waitForFinished(30000));
    EXPECT_EQ(probe.exitCode(), 0);
    const std::string out = probe.readAllStandardOutput().toStdString();
    const std::map<std::string, std::string> parts = outputParts(out);
    for (const char* title : {"started", "last", "filled", "freed"}) {
        if (!parts.contains(title)) {
            ADD_FAILURE() << "the probe's output has no part " << title << ":\n" << out.substr(0, 2000);
            return {};
        }
    }
    std::string_view last = parts.at("last");
    last.remove_suffix(last.ends_with('\n') ? 1 : 0);
    return {.started = parseSmaps(parts.at("started")),
            .filled = parseSmaps(parts.at("filled")),
            .freed = parseSmaps(parts.at("freed")),
            .last = hexNumber(last)};
}

bool skipped(std::string& why) {
#ifdef TALLIMO_SANITIZE
    why = "the sanitizers bring their own malloc";
    return true;
#else
    if (!std::filesystem::exists("/sys/kernel/mm/transparent_hugepage")) {
        why = "this kernel has no transparent huge pages";
        return true;
    }
    return false;
#endif
}

TEST(HeapStart, AdvisesAnAlignedBlockThatNothingHasTouched) {
    if (std::string why; skipped(why)) {
        GTEST_SKIP() << why;
    }
    const ProbeRun run = runProbe({});
    const std::vector<Area> advised = advisedAreas(run.started);
    ASSERT_EQ(advised.size(), 1u) << "one block, advised for huge pages";
    const Area& block = advised.front();
    EXPECT_EQ(block.start % kHugePage, 0u) << std::hex << block.start;
    EXPECT_EQ(block.end - block.start, kHugePage);
    EXPECT_EQ(block.name, "[heap]");
    // A page touched before the advice keeps the block on small pages.
    EXPECT_EQ(block.rssKiB, 0) << "malloc wrote into the block before it was advised";
    // malloc's own records lie in the heap's page just below the block.
    bool heapBelow = false;
    for (const Area& area : run.started) {
        heapBelow = heapBelow || (area.end == block.start && area.name == "[heap]");
    }
    EXPECT_TRUE(heapBelow) << "the heap does not go on below the block";
    // The allocations that follow fill the block.
    EXPECT_GE(run.last, block.start);
    EXPECT_LT(run.last, block.end);
    // Neither the heap's growth nor the trim after everything is freed cuts
    // the block.
    for (const std::vector<Area>* later : {&run.filled, &run.freed}) {
        const std::vector<Area> stillAdvised = advisedAreas(*later);
        ASSERT_EQ(stillAdvised.size(), 1u);
        EXPECT_EQ(stillAdvised.front().start, block.start);
        EXPECT_EQ(stillAdvised.front().end, block.end);
    }
}

TEST(HeapStart, LeavesAHeapThatIsAlreadyThereAlone) {
    if (std::string why; skipped(why)) {
        GTEST_SKIP() << why;
    }
    const ProbeRun run = runProbe({QStringLiteral("--allocate-first")});
    EXPECT_TRUE(advisedAreas(run.started).empty());
    EXPECT_TRUE(advisedAreas(run.filled).empty());
}

// The program itself does it first: its heap has the block while its window
// is up.
TEST(HeapStart, IsTheProgramsFirstStep) {
    if (std::string why; skipped(why)) {
        GTEST_SKIP() << why;
    }
    QProcess program;
    program.start(QStringLiteral(TALLIMO_PROGRAM), {});
    ASSERT_TRUE(program.waitForStarted());
    const QString smapsPath = QStringLiteral("/proc/%1/smaps").arg(program.processId());
    std::vector<Area> areas;
    for (int tries = 0; tries < 300; ++tries) {
        QFile smaps(smapsPath);
        if (smaps.open(QIODevice::ReadOnly)) {
            const QByteArray text = smaps.readAll();
            if (text.contains("tallimo-window.so")) {
                areas = parseSmaps(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
                break;
            }
        }
        QThread::msleep(20);
    }
    program.kill();
    program.waitForFinished();
    ASSERT_FALSE(areas.empty()) << "the window module was not loaded";
    const std::vector<Area> advised = advisedAreas(areas);
    ASSERT_EQ(advised.size(), 1u);
    EXPECT_EQ(advised.front().start % kHugePage, 0u);
    EXPECT_EQ(advised.front().end - advised.front().start, kHugePage);
    EXPECT_EQ(advised.front().name, "[heap]");
}

} // namespace
} // namespace tallimo::test
