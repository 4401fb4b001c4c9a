// The answer archives written at build time: every answer of a rectangle, grouped by start cell.
#include "tools/AnswerArchive.h"

#include "files/AnswerFile.h"
#include "model/BoardOps.h"
#include "model/RectConfig.h"
#include "model/StartCells.h"
#include "tools/CompletionCollector.h"

#include <set>

namespace kilu {
namespace {

// One message goes on each line, so failures from several starts can be told together. The newline
// is written only before a later message, which leaves the text empty when nothing failed.
void AddError(AnswerArchive& archive, const std::string& line)
{
    if (!archive.error.empty())
        archive.error += '\n';
    archive.error += line;
}

}  // namespace

AnswerArchive BuildAnswerArchive(int rectKind)
{
    return BuildAnswerArchive(rectKind, StartCellsOf(rectKind));
}

AnswerArchive BuildAnswerArchive(int rectKind, std::span<const StartCell> starts)
{
    AnswerArchive archive;
    archive.rectKind = rectKind;
    // Besides reporting the error, this early return is what lets the name below dereference
    // FindRectConfig without a test of its own.
    if (!FindRectConfig(rectKind)) {
        archive.error = "no rectangle of height " + std::to_string(rectKind);
        return archive;
    }
    // Runs on across all starts, since record numbers continue from one start to the next.
    long long recordCount = 0;
    for (const StartCell& start : starts) {
        GameState state;
        state.RectKind = static_cast<std::int16_t>(rectKind);
        SetUpRectangle(state);
        PlaceStartX(state, start.position);  // X's cells come from the rectangle's own table

        const long long firstRecord = recordCount;
        const bool symmetric = start.CanFlipLeftRight || start.CanFlipTopBottom;
        std::set<std::array<std::uint8_t, BoardSize>> kept;
        long long found = 0;
        EnumerateCompletions(state, [&](const GameState& done) {
            if (symmetric) {
                // The mirror keeps X in place, so both boards of a pair come out of this start;
                // the archive holds the one the search reaches first.
                const auto mirror =
                    MirroredBoard(done.Board, done.BoardWidth, done.BoardHeight,
                                  start.CanFlipLeftRight ? BoardMirror::LeftRight : BoardMirror::TopBottom);
                // Only boards that were written go into the set. A dropped board needs no entry,
                // because its partner is already there.
                if (kept.count(mirror))
                    return;
                kept.insert(done.Board);
            }
            ++found;
            ++recordCount;
            const auto record =
                EncodeAnswerRecord(rectKind, static_cast<std::uint16_t>(recordCount), done.Board.data());
            archive.bytes.insert(archive.bytes.end(), record.begin(), record.end());
        });

        // The range is inclusive: first 10 and last 14 give 14 - 10 + 1 = 5 answers.
        const long long expected = HasOwnAnswers(start) ? start.AnswerLast - start.AnswerFirst + 1 : 0;
        archive.starts.push_back({start.position, expected, found});
        const std::string name = std::to_string(rectKind) + "x" + std::to_string(FindRectConfig(rectKind)->BoardWidth) +
                                 " start " + std::to_string(start.position);
        // The position is compared only when the count fits and is not zero. Both sides count from
        // 0 and the message adds 1: 7 records before this start against an AnswerFirst of 9 reads
        // as record 8 against record 10. A wrong count in one start also shifts every later one.
        if (found != expected)
            AddError(archive, name + ": " + std::to_string(found) + " answers, the start table expects " +
                                  std::to_string(expected));
        else if (expected > 0 && firstRecord != start.AnswerFirst)
            AddError(archive, name + ": answers begin at record " + std::to_string(firstRecord + 1) +
                                  ", the start table says " + std::to_string(start.AnswerFirst + 1));
    }
    // The bytes are returned even when counts disagree, so a caller has to look at the error
    // before using them.
    return archive;
}

}  // namespace kilu
