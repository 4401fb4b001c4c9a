// kilutool progress: how many answers of each start cell the player's saved boards have found.
#pragma once

#include "files/Folders.h"

#include <string>
#include <vector>

namespace kilu {

struct ProgressReportText {
    std::string text;                   // the lines for standard output
    std::vector<std::string> problems;  // one per file that could not be read
};

// For every rectangle a line "3x20: k of N found", then one per start cell "  start 1: k of N
// found", counted from the saved boards in folders.data and the answer archives found in
// folders.shared, as the game finds them. A shape file that does not exist holds no boards. A start
// whose shape file or answers cannot be read (or whose shape file is refused for its size, more
// than MaxShapeRecords records) shows "?" for k (its rectangle's line too), and the
// file is named in a problem.
ProgressReportText ProgressReport(const GameFolders& folders);

}  // namespace kilu
