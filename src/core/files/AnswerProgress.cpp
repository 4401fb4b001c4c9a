// Reading a start cell's stored boards and answers, and stepping among the answers not yet found.
#include "files/AnswerProgress.h"

#include "files/AnswerFile.h"
#include "files/FoundBoards.h"
#include "files/RecordFile.h"
#include "files/ShapeFile.h"
#include "model/RectConfig.h"

#include <system_error>

namespace kilu {
namespace {

// Adds every whole record of the file to `boards`; false when the file is there but cannot be read
// through.
bool ReadStoredBoards(const std::filesystem::path& file, FoundBoards& boards)
{
    // With an error code, status() reports trouble through its result instead of throwing, so a
    // path that cannot be examined goes on to the open below.
    std::error_code error;
    // Nothing saved yet is the normal case; anything else that cannot be opened is a fault to tell.
    if (std::filesystem::status(file, error).type() == std::filesystem::file_type::not_found)
        return true;
    RecordFile records = RecordFile::openForReading(file);
    if (!records.isOpen())
        return false;
    const long long count = records.recordCount(ShapeRecordSize);
    if (count < 0)
        return false;
    std::array<std::uint8_t, ShapeRecordSize> bytes{};
    for (long long n = 0; n < count; ++n) {
        const RecordFile::ReadResult read = records.readRecord(n, bytes);
        if (read == RecordFile::ReadResult::Error)
            return false;
        // The file shrank meanwhile: the records that are gone were never there.
        if (read == RecordFile::ReadResult::Absent)
            break;
        // Boards go in as they are read, so a failure further on leaves a partly filled set. The
        // caller must look at the result before using it.
        boards.add(DecodeShapeRecord(bytes.data()));
    }
    return records.close();
}

}  // namespace

bool AnswerProgress::isFound(long long record) const
{
    const long long i = record - first;
    // The flags count from the start cell's first archive record, so the range is tested before
    // the index is used. A record outside it gives false, the same as one not yet found, which is
    // why the stepping functions keep their own bounds.
    return i >= 0 && i < answerCount() && found[static_cast<std::size_t>(i)];
}

std::string_view ShapeFileNameOf(const StartCell& start)
{
    return start.ShapeFileName.empty() ? ShapeFile320 : start.ShapeFileName;
}

AnswerProgress ReadAnswerProgress(const StartCell& start, const std::filesystem::path& shapeFile,
                                  const std::filesystem::path& archive)
{
    AnswerProgress progress;
    progress.first = start.AnswerFirst;
    if (!HasOwnAnswers(start))
        return progress;
    // Both ends belong to the range: records 5 to 9 need five flags.
    progress.found.assign(static_cast<std::size_t>(start.AnswerLast - start.AnswerFirst + 1), false);

    FoundBoards boards(start);
    progress.shapeFileUnreadable = !ReadStoredBoards(shapeFile, boards);
    const AnswerRange answers = ReadAnswerRange(archive, start.rectKind, start.AnswerFirst, start.AnswerLast);
    progress.archiveUnreadable = !answers.whole;
    // The archive is read before this return so that both unreadable flags are set even when the
    // shape file fails. No answer is then matched against a partly filled set.
    if (progress.shapeFileUnreadable)
        return progress;
    // Entry i is archive record first + i, because the range is read in order. If the archive
    // breaks off early, the answers read so far are still matched and the remaining flags stay
    // false.
    for (std::size_t i = 0; i < answers.records.size() && i < progress.found.size(); ++i) {
        if (boards.finds(answers.records[i].board.data())) {
            progress.found[i] = true;
            ++progress.foundCount;
        }
    }
    return progress;
}

// Moves over `steps` unfound answers, backwards when negative, and stops at the last one it met if
// the range ends first. With records 10 to 15, of which 12 and 13 are found, 2 steps from 11 pass
// 14 and reach 15; 5 steps also end at 15. Zero steps, or no unfound answer that way, return
// `from`.
long long StepUnfound(const AnswerProgress& progress, long long from, int steps)
{
    const long long last = progress.first + progress.answerCount() - 1;
    const long long direction = steps < 0 ? -1 : 1;
    // Widened before the sign is changed, since negating the smallest int would overflow.
    long long left = steps < 0 ? -static_cast<long long>(steps) : steps;
    long long reached = from;
    for (long long p = from + direction; left > 0 && p >= progress.first && p <= last; p += direction) {
        if (!progress.isFound(p)) {
            reached = p;
            --left;
        }
    }
    return reached;
}

long long UnfoundToward(const AnswerProgress& progress, long long from, long long position)
{
    // Without answers this is first - 1, so no position lies in the range and `from` comes back.
    const long long last = progress.first + progress.answerCount() - 1;
    if (position == from || position < progress.first || position > last)
        return from;
    const long long direction = position > from ? 1 : -1;
    // The search starts at `position` itself and first goes on in the direction of the move, away
    // from `from`.
    for (long long p = position; p >= progress.first && p <= last; p += direction)
        if (!progress.isFound(p))
            return p;
    // Nothing was free beyond, so it turns back and stops short of `from`. With records 10 to 15,
    // `from` 11, `position` 13 and 13 to 15 found, the first loop runs off the end and this one
    // returns 12. Were 12 found as well, the result would be 11.
    for (long long p = position - direction; p != from && p >= progress.first && p <= last; p -= direction)
        if (!progress.isFound(p))
            return p;
    return from;
}

}  // namespace kilu
