// Reading, comparing and appending completed-shape records.
#include "files/ShapeFile.h"

#include "files/RecordFile.h"
#include "files/UserName.h"
#include "model/BoardOps.h"
#include "model/StartCells.h"

#include <algorithm>
#include <cstring>

namespace kilu {
namespace {

constexpr std::size_t CreatorOffset = 0;
constexpr std::size_t KeyOffset = 21;
constexpr std::size_t DateOffset = 26;
constexpr std::size_t BoardOffset = 43;

// The mirror that counts as the same shape for a stored key: the one its start cell allows (X on
// the middle row or column), none for a key of no start cell.
BoardMirror MirrorForKey(const std::array<char, 5>& key)
{
    const StartCell* start = FindStartCell(key[1] - '0', key[3] - '0');
    if (!start)
        return BoardMirror::None;
    return start->CanFlipLeftRight   ? BoardMirror::LeftRight
           : start->CanFlipTopBottom ? BoardMirror::TopBottom
                                     : BoardMirror::None;
}

bool HasRectangle(const GameState& state)
{
    const int w = state.BoardWidth, h = state.BoardHeight;
    return w > 0 && h > 0 && state.BoardStride == h + 1 && (w - 1) * (h + 1) + h - 1 < ShapeBoardBytes;
}

bool Matches(const ShapeRecord& stored, const GameState& state, BoardMirror mirror)
{
    const int w = state.BoardWidth, h = state.BoardHeight;
    for (int r = 0; r < h; ++r)
        for (int c = 0; c < w; ++c)
            if (stored.board[static_cast<std::size_t>(MirrorSourceIndex(mirror, c, r, w, h))] != state.cell(c, r))
                return false;
    return true;
}

}  // namespace

std::array<std::uint8_t, ShapeRecordSize> EncodeShapeRecord(const ShapeRecord& record)
{
    std::array<std::uint8_t, ShapeRecordSize> bytes{};
    std::memcpy(bytes.data() + CreatorOffset, record.creator.data(), record.creator.size());
    std::memcpy(bytes.data() + KeyOffset, record.answerKey.data(), record.answerKey.size());
    std::memcpy(bytes.data() + DateOffset, record.date.data(), record.date.size());
    std::memcpy(bytes.data() + BoardOffset, record.board.data(), record.board.size());
    return bytes;
}

ShapeRecord DecodeShapeRecord(const std::uint8_t* bytes)
{
    ShapeRecord record;
    std::memcpy(record.creator.data(), bytes + CreatorOffset, record.creator.size());
    std::memcpy(record.answerKey.data(), bytes + KeyOffset, record.answerKey.size());
    std::memcpy(record.date.data(), bytes + DateOffset, record.date.size());
    std::memcpy(record.board.data(), bytes + BoardOffset, record.board.size());
    return record;
}

std::string FieldText(const char* field, std::size_t width)
{
    return std::string(field, std::find(field, field + width, '\0'));
}

std::filesystem::path ShapeFilePath(const GameState& state)
{
    const std::filesystem::path name(state.ShapeFileName.str());
    const std::filesystem::path dir(state.ProgramDir.str());
    return dir.empty() ? name : dir / name;
}

std::optional<long long> CountShapeRecords(const std::filesystem::path& file)
{
    RecordFile records = RecordFile::openForReading(file);
    const long long count = records.isOpen() ? records.recordCount(ShapeRecordSize) : -1;
    if (count < 0)
        return std::nullopt;
    return count;
}

std::optional<ShapeRecord> ReadShapeRecord(const std::filesystem::path& file, long long n)
{
    RecordFile records = RecordFile::openForReading(file);
    std::array<std::uint8_t, ShapeRecordSize> bytes{};
    if (!records.isOpen() || records.readRecord(n, bytes) != RecordFile::ReadResult::Whole)
        return std::nullopt;
    return DecodeShapeRecord(bytes.data());
}

bool SameShape(const ShapeRecord& stored, const GameState& state)
{
    if (!HasRectangle(state))
        return false;
    if (Matches(stored, state, BoardMirror::None))
        return true;
    const BoardMirror mirror = MirrorForKey(stored.answerKey);
    return mirror != BoardMirror::None && Matches(stored, state, mirror);
}

SameShapeResult CheckSameShapeDetailed(const GameState& state)
{
    RecordFile records = RecordFile::openForReading(ShapeFilePath(state));
    if (!records.isOpen())
        return SameShapeResult::NotStored;
    const long long count = records.recordCount(ShapeRecordSize);
    if (count < 0)
        return SameShapeResult::ReadError;
    bool stored = false;
    std::array<std::uint8_t, ShapeRecordSize> bytes{};
    for (long long n = 0; n < count && !stored; ++n) {
        const RecordFile::ReadResult read = records.readRecord(n, bytes);
        if (read == RecordFile::ReadResult::Error)
            return SameShapeResult::ReadError;
        // The file shrank under us: the records that are gone were never there.
        if (read == RecordFile::ReadResult::Absent)
            break;
        stored = SameShape(DecodeShapeRecord(bytes.data()), state);
    }
    if (!records.close())
        return SameShapeResult::ReadError;
    return stored ? SameShapeResult::Stored : SameShapeResult::NotStored;
}

ShapeRecord MakeShapeRecord(const GameState& state, const LocalDateTime& when)
{
    ShapeRecord record;
    if (state.SavedByAnalysis) {
        std::memcpy(record.creator.data(), ComputerName.data(), ComputerName.size());
    } else {
        // The name is 20 bytes by construction; one that is not (never set, say) is padded here so a
        // record always carries 20 bytes of text.
        record.creator = MakeUserName(FieldText(state.UserName.data(), UserNameBytes));
    }
    record.creator[20] = '\0';
    std::memcpy(record.answerKey.data(), state.AnswerKey.data(), 4);
    record.answerKey[4] = '\0';
    const std::string date = FormatSavedDate(when);
    std::memcpy(record.date.data(), date.data(), std::min<std::size_t>(date.size(), 16));
    record.date[16] = '\0';
    std::memcpy(record.board.data(), state.Board.data(), record.board.size());
    return record;
}

bool AppendShape(const GameState& state, const LocalDateTime& when)
{
    const std::array<std::uint8_t, ShapeRecordSize> bytes = EncodeShapeRecord(MakeShapeRecord(state, when));
    RecordFile records = RecordFile::openForWriting(ShapeFilePath(state));
    if (!records.isOpen())
        return false;
    // After the last whole record: a short tail left by an interrupted write is overwritten.
    const long long count = records.recordCount(ShapeRecordSize);
    const bool written = count >= 0 && records.writeRecord(count, bytes);
    const bool closed = records.close();
    return written && closed;
}

SaveOutcome SaveIfNew(const GameState& state, const std::function<LocalDateTime()>& now,
                      const std::function<bool()>& confirm)
{
    switch (CheckSameShapeDetailed(state)) {
    case SameShapeResult::Stored:
        return SaveOutcome::AlreadyStored;
    case SameShapeResult::ReadError:
        // The file could not be read through, so a duplicate cannot be ruled out: store nothing
        // rather than risk one.
        return SaveOutcome::Failed;
    case SameShapeResult::NotStored:
        break;
    }
    if (confirm && !confirm())
        return SaveOutcome::Declined;
    // The player asked for the save; a record that did not reach the file must not pass for a stored one.
    return AppendShape(state, now()) ? SaveOutcome::Saved : SaveOutcome::Failed;
}

}  // namespace kilu
