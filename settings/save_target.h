#pragma once

#include <string>

namespace tallimo {

// The file a save writes to.
struct SaveTarget {
    std::string path;            // holds no link; its last name may not exist yet
    bool lastNameIsLink = false; // the last name was reached through a link
};

// Follows the links in path one name at a time, as the system would. A link
// in a folder that is sticky and writable by all (as /tmp) is followed only
// when it belongs to the folder's owner or to the user who saves: the rule
// that fs.protected_symlinks switches on, kept here whatever the setting
// says, and for every link on the way, since a planted link to a folder
// leads a save astray as well. Gives 0, or the errno the system would give
// (EACCES for a link the rule refuses).
int FindSaveTarget(const std::string& path, SaveTarget& target);

} // namespace tallimo
