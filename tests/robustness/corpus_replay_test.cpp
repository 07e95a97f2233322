#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "edit_sequence.h"
#include "number_text_property.h"
#include "settings_file_property.h"

namespace tallimo {
namespace {

namespace fs = std::filesystem;

using Property = std::function<std::optional<std::string>(std::span<const std::uint8_t>)>;

struct Corpus {
    const char* name; // the folder under the fuzzers' corpus
    Property property;
};

void PrintTo(const Corpus& corpus, std::ostream* out) { *out << corpus.name; }

class CorpusReplay : public ::testing::TestWithParam<Corpus> {};

// Every file of a fuzzer's corpus, the faults it once found included, keeps
// the fuzzer's property in every test run. Each file is handed over in a
// buffer of exactly its size, so that a read past its end is caught.
TEST_P(CorpusReplay, EveryFileKeepsTheProperty) {
    int files = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(TALLIMO_FUZZ_CORPUS) / GetParam().name)) {
        const auto size = static_cast<std::size_t>(entry.file_size());
        const auto bytes = std::make_unique<std::uint8_t[]>(size);
        std::ifstream(entry.path(), std::ios::binary).read(reinterpret_cast<char*>(bytes.get()),
                                                           static_cast<std::streamsize>(size));
        ++files;
        if (const std::optional<std::string> broken = GetParam().property({bytes.get(), size})) {
            ADD_FAILURE() << entry.path().filename() << ": " << *broken;
        }
    }
    EXPECT_GE(files, 5) << "the corpus was not found";
}

INSTANTIATE_TEST_SUITE_P(
    Fuzzers, CorpusReplay,
    ::testing::Values(Corpus{"settings_file",
                             [](std::span<const std::uint8_t> bytes) {
                                 return CheckSettingsFile({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
                             }},
                      Corpus{"number_text", CheckNumberTexts}, Corpus{"edit_sequence", RunEditSequence}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tallimo
