// Loading and saving settings files: the start-up file, a file with a field
// at the longest text a box takes, and reading at growing sizes to show that the
// time grows in step with the file. Then the window with the largest file
// that loads: the load until the window shows it, and one key typed into the
// longest box until every control shows the result.
// Run by hand: build/bench/settings_bench (headless unless QT_QPA_PLATFORM
// says otherwise).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <memory>
#include <string>

#include "model/calculator.h"
#include "headless_benchmarks.h"
#include "settings/settings_format.h"
#include "settings/system_file_store.h"
#include "ui/main_window/main_window.h"

namespace tallimo {
namespace {

// A longer text makes the file damaged, which a load refuses at once.
constexpr std::size_t kLargeField = kFieldTextLimit;

// A statistics-like text of the given length, with line breaks and a few
// characters beyond ASCII.
std::u16string longText(std::size_t length) {
    constexpr std::u16string_view kLine = u"Working HOURS per week: 0035.00 \u20AC \u00E9\r\n";
    std::u16string text;
    text.reserve(length + kLine.size());
    while (text.size() < length) {
        text += kLine;
    }
    text.resize(length);
    return text;
}

void fillCalculator(Calculator& calculator, std::size_t fieldLength) {
    calculator.startUp();
    if (fieldLength > 0) {
        calculator.assign(Field::Statistics, longText(fieldLength));
    }
}

// What Open Settings does with the bytes of a file: read them, then apply
// them to the calculator, which recalculates, while Updating is held.
void load(std::string_view bytes) {
    const ReadResult read = ReadSettings(bytes);
    Calculator calculator;
    const Calculator::UpdatingHold hold = calculator.holdUpdating();
    ApplySettings(calculator, read.record);
    benchmark::DoNotOptimize(calculator.text(Field::AfterTax).data());
}

void BM_Save(benchmark::State& state) {
    Calculator calculator;
    fillCalculator(calculator, static_cast<std::size_t>(state.range(0)));
    std::size_t size = 0;
    for (auto _ : state) {
        const std::string bytes = WriteSettings(calculator);
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}

void BM_Load(benchmark::State& state) {
    Calculator calculator;
    fillCalculator(calculator, static_cast<std::size_t>(state.range(0)));
    const std::string bytes = WriteSettings(calculator);
    for (auto _ : state) {
        load(bytes);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

// The same through the file system: an atomic save (a new file without a
// name, flushed, then renamed over the old one), a save in place and a
// whole-file read, in a folder of their own.
struct OnDisk {
    explicit OnDisk(std::size_t fieldLength) { fillCalculator(calculator, fieldLength); }

    Calculator calculator;
    QTemporaryDir folder;
    std::u16string path = (folder.path() + "/pay.tlm").toStdU16String();
    SystemFileStore files;
};

void BM_SaveToDisk(benchmark::State& state) {
    OnDisk disk(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        if (!disk.files.writeFile(disk.path, WriteSettings(disk.calculator)).written) {
            state.SkipWithError("save failed");
            break;
        }
    }
}

// A file with a second name is written in place, after a flushed backup.
void BM_SaveInPlace(benchmark::State& state) {
    OnDisk disk(static_cast<std::size_t>(state.range(0)));
    disk.files.writeFile(disk.path, WriteSettings(disk.calculator));
    const QString other = disk.folder.filePath(QStringLiteral("other.tlm"));
    if (::link(QString::fromStdU16String(disk.path).toLocal8Bit().constData(), other.toLocal8Bit().constData()) != 0) {
        state.SkipWithError("no second name");
        return;
    }
    for (auto _ : state) {
        if (!disk.files.writeFile(disk.path, WriteSettings(disk.calculator)).written) {
            state.SkipWithError("save failed");
            break;
        }
    }
}

void BM_LoadFromDisk(benchmark::State& state) {
    OnDisk disk(static_cast<std::size_t>(state.range(0)));
    disk.files.writeFile(disk.path, WriteSettings(disk.calculator));
    for (auto _ : state) {
        load(disk.files.readFile(disk.path, kSettingsFileLimit).bytes);
    }
}

// Reading alone, over field lengths from 4,096 characters to the longest text.
void BM_ReadBySize(benchmark::State& state) {
    SettingsRecord record;
    record.texts[indexOf(Field::Statistics)] = longText(static_cast<std::size_t>(state.range(0)));
    const std::string bytes = EncodeSettings(record);
    for (auto _ : state) {
        const ReadResult read = ReadSettings(bytes);
        benchmark::DoNotOptimize(read.record.texts[indexOf(Field::Statistics)].data());
    }
    state.SetComplexityN(static_cast<std::int64_t>(bytes.size()));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

// Argument: the length of the long field; 0 is the start-up file.
BENCHMARK(BM_Save)->Arg(0)->Arg(kLargeField)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Load)->Arg(0)->Arg(kLargeField)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveToDisk)->Arg(0)->Arg(kLargeField)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveInPlace)->Arg(0)->Arg(kLargeField)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadFromDisk)->Arg(0)->Arg(kLargeField)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadBySize)
    ->RangeMultiplier(4)
    ->Range(1 << 12, 1 << 16)
    ->Arg(kFieldTextLimit)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);

// The largest file that loads: every field at the longest text a box takes.
// The inputs are digits, so that every figure is worked out from a number of
// 200,000 digits; the other fields hold the character with the longest code.
SettingsRecord largestRecord() {
    SettingsRecord record;
    for (const Field field : kAllFields) {
        record.texts[indexOf(field)] = std::u16string(kFieldTextLimit, u'\u00FF');
    }
    for (const Field field :
         {Field::HoursPerDay, Field::DaysPerWeek, Field::WeeksPerYear, Field::HolidaysPerYear,
          Field::PayPerHour, Field::PayPerWeek, Field::SavingPerMonth, Field::TaxRate}) {
        record.texts[indexOf(field)] = std::u16string(kFieldTextLimit, u'9');
    }
    return record;
}

// A shown window and the largest file beside the start-up file.
struct WindowWithLargestFile {
    WindowWithLargestFile() {
        std::ofstream(largest.toStdString(), std::ios::binary) << EncodeSettings(largestRecord());
        Calculator startUp;
        startUp.startUp();
        std::ofstream(small.toStdString(), std::ios::binary) << WriteSettings(startUp);
        window->show();
        shown = QTest::qWaitForWindowExposed(window.get());
    }

    QTemporaryDir folder;
    QString largest = folder.filePath(QStringLiteral("largest.tlm"));
    QString small = folder.filePath(QStringLiteral("small.tlm"));
    std::unique_ptr<MainWindow> window =
        std::make_unique<MainWindow>(nullptr, RegionalSymbols{u".", u","});
    bool shown = false;
};

void BM_WindowLoadsTheLargestFile(benchmark::State& state) {
    WindowWithLargestFile fixture;
    if (!fixture.shown) {
        state.SkipWithError("the window was not shown");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        fixture.window->openSettingsFile(fixture.small);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        fixture.window->openSettingsFile(fixture.largest);
        QCoreApplication::processEvents(); // until the window has painted it
    }
    state.counters["file_bytes"] = static_cast<double>(EncodeSettings(largestRecord()).size());
}

// One key in the tax box, which holds 200,000 characters: a deletion and a
// digit in turn, each recalculated and shown in every control.
void BM_EditInTheLongestBox(benchmark::State& state) {
    WindowWithLargestFile fixture;
    if (!fixture.shown) {
        state.SkipWithError("the window was not shown");
        return;
    }
    fixture.window->openSettingsFile(fixture.largest);
    QLineEdit* box = fixture.window->widgets().box(Field::TaxRate);
    box->setFocus(Qt::OtherFocusReason);
    box->end(false);
    QCoreApplication::processEvents();
    bool remove = true;
    for (auto _ : state) {
        QTest::keyClick(box, remove ? Qt::Key_Backspace : Qt::Key_9);
        QCoreApplication::processEvents();
        remove = !remove;
    }
    state.counters["box_length"] = static_cast<double>(box->text().size());
}

BENCHMARK(BM_WindowLoadsTheLargestFile)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_EditInTheLongestBox)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
} // namespace tallimo

int main(int argc, char** argv) { return tallimo::RunWindowBenchmarks(argc, argv); }
