#pragma once

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace tallimo {

// A fresh folder for one test, removed with everything in it afterwards.
class TempFolder {
public:
    std::filesystem::path root() const { return dir_.path().toStdString(); }
    std::filesystem::path path(std::string_view name) const { return root() / name; }
    std::u16string path16(std::string_view name) const { return path(name).u16string(); }

    void write(std::string_view name, std::string_view bytes) const {
        std::ofstream(path(name), std::ios::binary) << bytes;
    }

    std::string read(std::string_view name) const {
        std::ifstream in(path(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // The names in the folder, to see that nothing was left behind.
    int entryCount() const {
        return static_cast<int>(std::distance(std::filesystem::directory_iterator(root()),
                                              std::filesystem::directory_iterator()));
    }

    // Qt's removal skips names that are not UTF-8; they go first.
    ~TempFolder() {
        std::error_code ignored;
        std::vector<std::filesystem::path> entries;
        for (std::filesystem::directory_iterator it(root(), ignored), end; it != end; it.increment(ignored)) {
            entries.push_back(it->path());
        }
        for (const std::filesystem::path& entry : entries) {
            std::filesystem::remove_all(entry, ignored);
        }
    }

private:
    QTemporaryDir dir_;
};

} // namespace tallimo
