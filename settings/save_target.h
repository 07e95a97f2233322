#pragma once

#include <string>

namespace tallimo {

// The file a save writes to.
struct SaveTarget {
    std::string path;            // holds no link; its last name may not exist yet
    bool lastNameIsLink = false; // the last name was reached through a link
    std::string refusedLink;     // the link that was not followed, on EACCES
};

// Follows the links in path one name at a time, as the system would. A link
// is followed only when it belongs to the user who saves or to the
// administrator, in any folder and whatever fs.protected_symlinks says, and
// so for every link on the way, since a planted link to a folder leads a
// save astray as well. Gives 0, or the errno the system would give (EACCES
// for a link of another user, with its path in refusedLink).
int FindSaveTarget(const std::string& path, SaveTarget& target);

} // namespace tallimo
