// Loading and saving settings files: the start-up file, a file with a
// 1,000,000-character field, and reading at growing sizes to show that the
// time grows in step with the file.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <string>

#include "model/calculator.h"
#include "settings/settings_format.h"
#include "settings/system_file_store.h"

namespace tallimo {
namespace {

constexpr std::size_t kLargeField = 1'000'000;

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
    calculator.StartUp();
    if (fieldLength > 0) {
        calculator.assign(Field::TextWorkStat, longText(fieldLength));
    }
}

// What Open Settings does with the bytes of a file: read them, then apply
// them to the calculator, which recalculates, while Updating is held.
void load(std::string_view bytes) {
    const ReadResult read = ReadSettings(bytes);
    Calculator calculator;
    const Calculator::UpdatingHold hold = calculator.holdUpdating();
    ApplySettings(calculator, read.record);
    benchmark::DoNotOptimize(calculator.text(Field::TextAT).data());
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

// The same through the file system: an atomic save (temporary file, flush,
// rename) and a whole-file read, in a folder of their own.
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

void BM_LoadFromDisk(benchmark::State& state) {
    OnDisk disk(static_cast<std::size_t>(state.range(0)));
    disk.files.writeFile(disk.path, WriteSettings(disk.calculator));
    for (auto _ : state) {
        load(disk.files.readFile(disk.path, kSettingsFileLimit).bytes);
    }
}

// Reading alone, over field lengths from 4,096 to 1,048,576 characters.
void BM_ReadBySize(benchmark::State& state) {
    SettingsRecord record;
    record.texts[indexOf(Field::TextWorkStat)] = longText(static_cast<std::size_t>(state.range(0)));
    const std::string bytes = EncodeSettings(record);
    for (auto _ : state) {
        const ReadResult read = ReadSettings(bytes);
        benchmark::DoNotOptimize(read.record.texts[indexOf(Field::TextWorkStat)].data());
    }
    state.SetComplexityN(static_cast<std::int64_t>(bytes.size()));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

// Argument: the length of the long field; 0 is the start-up file.
BENCHMARK(BM_Save)->Arg(0)->Arg(kLargeField)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Load)->Arg(0)->Arg(kLargeField)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveToDisk)->Arg(0)->Arg(kLargeField)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadFromDisk)->Arg(0)->Arg(kLargeField)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadBySize)
    ->RangeMultiplier(4)
    ->Range(1 << 12, 1 << 20)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace tallimo

BENCHMARK_MAIN();
