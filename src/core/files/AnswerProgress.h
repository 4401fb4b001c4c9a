// Which answers of a start cell the player has found: the archive's answers against the stored boards.
#pragma once

#include "model/StartCells.h"

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace kilu {

// The answers of one start cell's range in the archive, each found or not by a stored board of the
// start under the same-shape rule (FoundBoards).
struct AnswerProgress {
    std::int32_t first = 0;   // the archive record of found[0]
    std::vector<bool> found;  // one per answer of the start's range, in archive order
    int foundCount = 0;
    // The shape file is there but could not be read through: nothing counts as found.
    bool shapeFileUnreadable = false;
    // The shape file holds more than MaxShapeRecords records and was refused unread;
    // shapeFileUnreadable is set too.
    bool shapeFileTooLarge = false;
    // Some answer of the range could not be read (no archive, a short one): it counts as not found.
    bool archiveUnreadable = false;

    int answerCount() const { return static_cast<int>(found.size()); }
    // False outside the range.
    bool isFound(long long record) const;
    bool allFound() const { return !shapeFileUnreadable && !archiveUnreadable && foundCount == answerCount(); }
};

// The completed-shape file name of a start cell: its own, or the one file of 3x20.
std::string_view ShapeFileNameOf(const StartCell& start);

// Reads the start's records of `shapeFile` (a file that does not exist holds none) and its range of
// answers from `archive`. A start without answers of its own has none to find.
AnswerProgress ReadAnswerProgress(const StartCell& start, const std::filesystem::path& shapeFile,
                                  const std::filesystem::path& archive);

// The answer `steps` answers not yet found away from record `from` (back for negative steps), or
// the last one that way when there are fewer; `from` itself when there is none that way.
long long StepUnfound(const AnswerProgress& progress, long long from, int steps);

// Where a move of the scroll bar from `from` to `position` lands among the answers not yet found:
// `position` when it is one, else the first one beyond it in the move's direction, else the last
// one between `from` and it; `from` when there is none that way.
long long UnfoundToward(const AnswerProgress& progress, long long from, long long position);

}  // namespace kilu
