#include "settings/file_rights.h"

#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <string>
#include <vector>

namespace tallimo {
namespace {

// Asks twice, first for the size: for a list of names or for one value,
// which another program may change in between (ERANGE: ask again).
template <typename Call>
std::optional<std::string> askSized(Call call) {
    for (;;) {
        const ssize_t size = call(nullptr, 0);
        if (size < 0) {
            return std::nullopt;
        }
        std::string bytes(static_cast<std::size_t>(size), '\0');
        const ssize_t got = call(bytes.data(), bytes.size());
        if (got >= 0) {
            bytes.resize(static_cast<std::size_t>(got));
            return bytes;
        }
        if (errno != ERANGE) {
            return std::nullopt;
        }
    }
}

// The names of a file's extended attributes; none where the file system
// keeps none.
std::optional<std::vector<std::string>> attributeNames(int fd) {
    const std::optional<std::string> list =
        askSized([fd](char* buffer, std::size_t size) { return ::flistxattr(fd, buffer, size); });
    if (!list) {
        return errno == ENOTSUP ? std::optional(std::vector<std::string>()) : std::nullopt;
    }
    std::vector<std::string> names;
    for (std::size_t begin = 0; begin < list->size();) {
        const std::size_t end = list->find('\0', begin);
        names.push_back(list->substr(begin, end - begin));
        begin = end == std::string::npos ? list->size() : end + 1;
    }
    return names;
}

std::optional<std::string> attribute(int fd, const std::string& name) {
    return askSized([fd, &name](char* buffer, std::size_t size) {
        return ::fgetxattr(fd, name.c_str(), buffer, size);
    });
}

bool contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The ACL is one of the attributes (system.posix_acl_access); the group
// bits of the mode then stand for its mask, so the mode is set after it.
bool copyAttributes(int from, int to) {
    const std::optional<std::vector<std::string>> oldNames = attributeNames(from);
    const std::optional<std::vector<std::string>> newNames = attributeNames(to);
    if (!oldNames || !newNames) {
        return false;
    }
    for (const std::string& name : *newNames) {
        if (!contains(*oldNames, name) && ::fremovexattr(to, name.c_str()) != 0) {
            return false;
        }
    }
    for (const std::string& name : *oldNames) {
        const std::optional<std::string> value = attribute(from, name);
        if (!value) {
            return false;
        }
        // A value the new file has already (a security label) is not set
        // again, which the system might refuse.
        if (contains(*newNames, name) && attribute(to, name) == value) {
            continue;
        }
        if (::fsetxattr(to, name.c_str(), value->data(), value->size(), 0) != 0) {
            return false;
        }
    }
    return true;
}

} // namespace

bool CopyRights(int from, int to, const struct stat& old) {
    struct stat made {};
    if (::fstat(to, &made) != 0) {
        return false;
    }
    if ((made.st_uid != old.st_uid || made.st_gid != old.st_gid) && ::fchown(to, old.st_uid, old.st_gid) != 0) {
        return false;
    }
    // After the change of owner, which may clear the set-id bits.
    if (!copyAttributes(from, to) || ::fchmod(to, old.st_mode & 07777) != 0 || ::fstat(to, &made) != 0) {
        return false;
    }
    // The system drops a set-id bit that the user may not give.
    return made.st_mode == old.st_mode && made.st_uid == old.st_uid && made.st_gid == old.st_gid;
}

} // namespace tallimo
