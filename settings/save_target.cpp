#include "settings/save_target.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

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
    std::error_code error;
    if (path.front() != '/' && (walked = std::filesystem::current_path(error)) == "/") {
        walked.clear();
    }
    if (error) {
        return error.value();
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
            const std::string text = std::filesystem::read_symlink(here, error);
            if (error) {
                return error.value();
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
