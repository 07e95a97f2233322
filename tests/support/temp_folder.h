#pragma once

#include <stdlib.h> // mkdtemp

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace tallimo {

// A fresh folder for one test in the system's temporary folder ($TMPDIR),
// removed with everything in it afterwards, names that are not UTF-8
// included.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tallimo-test-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make a temporary folder from " + pattern);
        }
        root_ = pattern;
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }

    const std::filesystem::path& root() const { return root_; }
    std::filesystem::path path(std::string_view name) const { return root_ / name; }
    std::u16string path16(std::string_view name) const { return path(name).u16string(); }

    // False when the file could not be written.
    bool write(std::string_view name, std::string_view bytes) const {
        std::ofstream out(path(name), std::ios::binary);
        out << bytes;
        return static_cast<bool>(out.flush());
    }

    std::string read(std::string_view name) const {
        std::ifstream in(path(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // The names in the folder, to see that nothing was left behind.
    int entryCount() const {
        return static_cast<int>(std::distance(std::filesystem::directory_iterator(root_),
                                              std::filesystem::directory_iterator()));
    }

private:
    std::filesystem::path root_;
};

} // namespace tallimo
