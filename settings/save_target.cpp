#include "settings/save_target.h"

#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

namespace tallimo {
namespace {

// The system gives up after as many links.
constexpr int kMostLinks = 40;

// Whoever may write to the folder that holds a link, or did once, may have
// planted it: only the user's own links and the system's are trusted.
bool mayFollow(const struct stat& link) { return link.st_uid == ::geteuid() || link.st_uid == 0; }

// Takes the first name off rest ("a" of "a/b/c", leaving "/b/c").
std::string takeFirstName(std::string& rest) {
    const std::size_t begin = rest.find_first_not_of('/');
    if (begin == std::string::npos) {
        rest.clear();
        return {};
    }
    const std::size_t end = rest.find('/', begin);
    std::string name = rest.substr(begin, end - begin);
    rest.erase(0, end == std::string::npos ? rest.size() : end);
    return name;
}

std::string parentOf(const std::string& folder) { return folder.substr(0, folder.rfind('/')); }

int currentFolder(std::string& folder) {
    const std::unique_ptr<char, decltype(&::free)> cwd(::getcwd(nullptr, 0), &::free);
    if (!cwd) {
        return errno;
    }
    folder = cwd.get();
    if (folder == "/") {
        folder.clear();
    }
    return 0;
}

int linkText(const std::string& link, std::string& text) {
    text.assign(PATH_MAX, '\0');
    const ssize_t length = ::readlink(link.c_str(), text.data(), text.size());
    if (length < 0) {
        return errno;
    }
    if (static_cast<std::size_t>(length) == text.size()) {
        return ENAMETOOLONG;
    }
    text.resize(static_cast<std::size_t>(length));
    return 0;
}

} // namespace

int FindSaveTarget(const std::string& path, SaveTarget& target) {
    target = SaveTarget{};
    if (path.empty()) {
        return ENOENT;
    }
    if (path.back() == '/') {
        return EISDIR;
    }
    // The folders walked so far, without a link; the empty text is "/".
    std::string walked;
    if (path.front() != '/') {
        if (const int error = currentFolder(walked)) {
            return error;
        }
    }
    std::string rest = path;
    int links = 0;
    for (std::string name = takeFirstName(rest); !name.empty(); name = takeFirstName(rest)) {
        const bool last = rest.find_first_not_of('/') == std::string::npos;
        if (name == ".") {
            continue;
        }
        if (name == "..") {
            walked = parentOf(walked);
            continue;
        }
        const std::string here = walked + "/" + name;
        struct stat entry {};
        if (::lstat(here.c_str(), &entry) != 0) {
            if (errno == ENOENT && last) {
                walked = here; // a new file
                break;
            }
            return errno;
        }
        if (S_ISLNK(entry.st_mode)) {
            if (++links > kMostLinks) {
                return ELOOP;
            }
            if (!mayFollow(entry)) {
                target.refusedLink = here;
                return EACCES;
            }
            std::string text;
            if (const int error = linkText(here, text)) {
                return error;
            }
            if (text.starts_with('/')) {
                walked.clear();
            }
            rest = text + "/" + rest;
            target.lastNameIsLink = target.lastNameIsLink || last;
            continue;
        }
        if (!last && !S_ISDIR(entry.st_mode)) {
            return ENOTDIR;
        }
        walked = here;
    }
    target.path = walked.empty() ? "/" : walked;
    return 0;
}

} // namespace tallimo
