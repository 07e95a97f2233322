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
namespace RecentFiles {

inline constexpr std::size_t kMostFiles = 8;

// The file the list is kept in: tallimo/tallimo.conf in the user's
// configuration folder ($XDG_CONFIG_HOME, by default ~/.config).
QString settingsFile();

// Paths keep the bytes of names that are not UTF-8 (see LocalPath).
std::vector<std::u16string> files();
// Puts path first, once, named from the root folder.
void add(const std::u16string& path);
void remove(const std::u16string& path);
void clear();

} // namespace RecentFiles

} // namespace tallimo
