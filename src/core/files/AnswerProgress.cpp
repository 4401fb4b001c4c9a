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

// Matches a start's stored boards against its answers in the archive, and moves among the answers
// left over. ReadAnswerProgress gathers the stored boards into one set, then asks that set about
// each archive answer and keeps a flag per answer. The two stepping functions work on those flags
// alone and read no file. Callers speak in archive record numbers; a flag's index is that number
// less `first`.
enum class StoredBoards { Read, Unreadable, TooLarge };

// Adds every whole record of the file to `boards`, unless the file is there but cannot be read
// through or is refused for its size.
StoredBoards ReadStoredBoards(const std::filesystem::path& file, FoundBoards& boards)
{
    std::error_code error;
    // Nothing saved yet is the normal case; anything else that cannot be opened is a fault to tell.
    if (std::filesystem::status(file, error).type() == std::filesystem::file_type::not_found)
        return StoredBoards::Read;
    RecordFile records = RecordFile::openForReading(file);
    if (!records.isOpen())
        return StoredBoards::Unreadable;
    const ShapeFileRead read = ForEachShapeRecord(records, [&boards](const std::uint8_t* bytes) {
        boards.add(DecodeShapeRecord(bytes));
        return true;
    });
    // Closed before either result is returned; a failed close turns even a whole read into
    // Unreadable.
    const bool closed = records.close();
    if (read == ShapeFileRead::TooLarge)
        return StoredBoards::TooLarge;
    return read == ShapeFileRead::Whole && closed ? StoredBoards::Read : StoredBoards::Unreadable;
}

}  // namespace

bool AnswerProgress::isFound(long long record) const
{
    const long long i = record - first;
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
    // With no flags, answerCount() and foundCount are both 0, so allFound() is true for such a
    // start.
    if (!HasOwnAnswers(start))
        return progress;
    // AnswerLast belongs to the range, hence the 1: records 10 to 14 need five flags.
    progress.found.assign(static_cast<std::size_t>(start.AnswerLast - start.AnswerFirst + 1), false);

    FoundBoards boards(start);
    const StoredBoards stored = ReadStoredBoards(shapeFile, boards);
    progress.shapeFileUnreadable = stored != StoredBoards::Read;
    progress.shapeFileTooLarge = stored == StoredBoards::TooLarge;
    // Read even when the shape file failed, so that the result reports a fault in either file.
    const AnswerRange answers = ReadAnswerRange(archive, start.rectKind, start.AnswerFirst, start.AnswerLast);
    progress.archiveUnreadable = !answers.whole;
    // Some boards may have been added before the reading failed; the set is not asked, and every
    // flag stays false.
    if (progress.shapeFileUnreadable)
        return progress;
    // A short archive gives fewer records; the answers that were read still count, and the rest
    // stay not found.
    for (std::size_t i = 0; i < answers.records.size() && i < progress.found.size(); ++i) {
        if (boards.finds(answers.records[i].board.data())) {
            progress.found[i] = true;
            ++progress.foundCount;
        }
    }
    return progress;
}

long long StepUnfound(const AnswerProgress& progress, long long from, int steps)
{
    const long long last = progress.first + progress.answerCount() - 1;
    const long long direction = steps < 0 ? -1 : 1;
    // Widened before the sign is turned, as the lowest int has no positive int counterpart.
    long long left = steps < 0 ? -static_cast<long long>(steps) : steps;
    long long reached = from;
    // With records 10 to 13 and only 12 found, two steps from 10 reach 11, pass over 12 and end at
    // 13.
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
    const long long last = progress.first + progress.answerCount() - 1;
    if (position == from || position < progress.first || position > last)
        return from;
    const long long direction = position > from ? 1 : -1;
    for (long long p = position; p >= progress.first && p <= last; p += direction)
        if (!progress.isFound(p))
            return p;
    // Nothing at or beyond `position` was free, so the search turns back towards `from`. With
    // records 10 to 13, 12 and 13 found, a move from 10 to 12 lands on 11.
    for (long long p = position - direction; p != from && p >= progress.first && p <= last; p -= direction)
        if (!progress.isFound(p))
            return p;
    return from;
}

}  // namespace kilu
