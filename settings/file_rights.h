#pragma once

struct stat;

namespace tallimo {

// Gives the new file `to` everything that decides who may use the old file
// `from`: its owner, group and mode, its ACL and its other extended
// attributes, and no attribute that the old file lacks (a folder's default
// ACL, say). False when any of it cannot be given exactly: the new file
// must then not take the old one's place, as it would widen or narrow who
// may use it. old is the old file's status.
bool CopyRights(int from, int to, const struct stat& old);

} // namespace tallimo
