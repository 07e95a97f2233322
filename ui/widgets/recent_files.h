#pragma once

#include <QString>

#include <string>
#include <vector>

namespace tallimo {

// The settings files opened or saved last, newest first, at most eight: the
// one thing the program keeps between runs, in Qt's settings in the user's
// configuration folder. The list is read anew each time, so a window shows
// what another run has added. A run whose settings cannot be read or written
// goes on without the list.
class RecentFiles {
public:
    static constexpr std::size_t kMostFiles = 8;

    // The file the list is kept in: tallimo/tallimo.conf in the user's
    // configuration folder ($XDG_CONFIG_HOME, by default ~/.config).
    static QString settingsFile();

    // Paths keep the bytes of names that are not UTF-8 (see LocalPath).
    static std::vector<std::u16string> files();
    // Puts path first, once, named from the root folder.
    static void add(const std::u16string& path);
    static void remove(const std::u16string& path);
    static void clear();

private:
    static void store(const std::vector<std::u16string>& files);
};

} // namespace tallimo
