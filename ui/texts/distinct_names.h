#pragma once

#include <QString>

#include <vector>

namespace tallimo {

// Names of files shown side by side, such as the columns of a comparison.
class DistinctNames {
public:
    // Files of the same name are told apart by as few of their last folders
    // as it takes: "work/Offer A.tlm" beside "home/Offer A.tlm". paths are
    // the files' paths with "/" between folders, in the order of names.
    static std::vector<QString> of(const std::vector<QString>& names, const std::vector<QString>& paths);
};

} // namespace tallimo
