// Reading, comparing and appending completed-shape records.
#include "files/ShapeFile.h"

#include "files/RecordFile.h"
#include "files/UserName.h"
#include "model/BoardOps.h"
#include "model/CellCodes.h"
#include "model/StartCells.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

namespace kilu {
namespace {

constexpr std::size_t CreatorOffset = 0;
constexpr std::size_t KeyOffset = 21;
constexpr std::size_t DateOffset = 26;
constexpr std::size_t BoardOffset = 43;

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

// The scan of CheckSameShapeDetailed over a file already open; the caller closes it.
SameShapeResult ScanForShape(const RecordFile& records, const GameState& state)
{
    bool stored = false;
    const ShapeFileRead read = ForEachShapeRecord(records, [&](const std::uint8_t* bytes) {
        stored = SameShape(DecodeShapeRecord(bytes), state);
        return !stored;
    });
    switch (read) {
    case ShapeFileRead::Error:
        return SameShapeResult::ReadError;
    case ShapeFileRead::TooLarge:
        return SameShapeResult::TooLarge;
    case ShapeFileRead::Whole:
    case ShapeFileRead::Stopped:
        break;
    }
    return stored ? SameShapeResult::Stored : SameShapeResult::NotStored;
}

enum class Tail { Ours, Foreign, Unreadable };

// Whether the bytes after the file's last whole record may be cut: only what an append cut short
// left is. A file that cannot be read has a tail that cannot be told apart.
Tail TailOf(const RecordFile& records)
{
    const std::optional<std::vector<std::uint8_t>> tail = records.readTail(ShapeRecordSize);
    if (!tail)
        return Tail::Unreadable;
    return IsShapeRecordStart(*tail) ? Tail::Ours : Tail::Foreign;
}

// After the last whole record: a short tail left by an interrupted write is overwritten.
bool AppendRecord(RecordFile& records, const std::array<std::uint8_t, ShapeRecordSize>& bytes)
{
    const long long count = records.recordCount(ShapeRecordSize);
    return count >= 0 && records.writeRecord(count, bytes);
}

bool TooLarge(const RecordFile& records)
{
    return records.recordCount(ShapeRecordSize) > MaxShapeRecords;
}

}  // namespace

bool IsShapeRecordStart(std::span<const std::uint8_t> bytes)
{
    if (bytes.size() >= static_cast<std::size_t>(ShapeRecordSize))
        return false;
    constexpr std::string_view DateForm = "dddd/dd/dd dd:dd";
    const auto digit = [](std::uint8_t b) { return b >= '0' && b <= '9'; };
    int height = 0, width = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const std::uint8_t b = bytes[i];
        bool fits = false;
        if (i < KeyOffset - 1) {
            fits = b >= 0x20 && b != 0x7F;
        } else if (i == KeyOffset - 1 || i == KeyOffset + 4 || i == BoardOffset - 1) {
            fits = b == 0;
        } else if (i < KeyOffset + 4) {
            fits = digit(b);
            // The key is whole: it must name a start cell, whose rectangle says where the cells are.
            if (fits && i == KeyOffset + 3) {
                const StartCell* start = FindStartCell(bytes[KeyOffset + 1] - '0', b - '0');
                fits = start != nullptr && bytes[KeyOffset] == '0';
                height = bytes[KeyOffset + 1] - '0';
                width = height > 0 ? 60 / height : 0;
            }
        } else if (i < BoardOffset - 1) {
            const char form = DateForm[i - DateOffset];
            fits = form == 'd' ? digit(b) : b == static_cast<std::uint8_t>(form);
        } else {
            const int at = static_cast<int>(i - BoardOffset);
            const int c = at / (height + 1), r = at % (height + 1);
            fits = c >= width || r >= height || PieceOfLetter(b) != NoPiece;
        }
        if (!fits)
            return false;
    }
    return true;
}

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

ShapeFileRead ForEachShapeRecord(const RecordFile& records, const std::function<bool(const std::uint8_t*)>& visit)
{
    const long long count = records.recordCount(ShapeRecordSize);
    if (count < 0)
        return ShapeFileRead::Error;
    if (count > MaxShapeRecords)
        return ShapeFileRead::TooLarge;
    // Bounded by the count taken now: a file that grows while it is read cannot keep the pass going.
    RecordBlocks blocks = records.blocks(ShapeRecordSize, count);
    static constexpr std::array<std::uint8_t, ShapeRecordSize> ZeroRecord{};
    for (;;) {
        switch (blocks.next()) {
        case RecordBlocks::Step::Records: {
            const std::span<const std::uint8_t> read = blocks.records();
            for (std::size_t at = 0; at < read.size(); at += ShapeRecordSize)
                if (!visit(read.data() + at))
                    return ShapeFileRead::Stopped;
            break;
        }
        case RecordBlocks::Step::Zeros:
            if (!visit(ZeroRecord.data()))
                return ShapeFileRead::Stopped;
            break;
        case RecordBlocks::Step::End:
            // A file that shrank under us: the records that are gone were never there.
            return ShapeFileRead::Whole;
        case RecordBlocks::Step::Error:
            return ShapeFileRead::Error;
        }
    }
}

BoardMirror SameShapeMirror(const std::array<char, 5>& key)
{
    const StartCell* start = FindStartCell(key[1] - '0', key[3] - '0');
    if (!start)
        return BoardMirror::None;
    return start->CanFlipLeftRight   ? BoardMirror::LeftRight
           : start->CanFlipTopBottom ? BoardMirror::TopBottom
                                     : BoardMirror::None;
}

bool SameShape(const ShapeRecord& stored, const GameState& state)
{
    if (!HasRectangle(state))
        return false;
    if (Matches(stored, state, BoardMirror::None))
        return true;
    const BoardMirror mirror = SameShapeMirror(stored.answerKey);
    return mirror != BoardMirror::None && Matches(stored, state, mirror);
}

SameShapeResult CheckSameShapeDetailed(const GameState& state)
{
    RecordFile records = RecordFile::openForReading(ShapeFilePath(state));
    if (!records.isOpen())
        return SameShapeResult::NotStored;
    const SameShapeResult result = ScanForShape(records, state);
    if (!records.close())
        return SameShapeResult::ReadError;
    return result;
}

std::string_view ComputerName(Language language)
{
    return language == Language::English ? "Com-chan            "
                                         : "\x82\x62\x82\x8f\x82\x8d\x81\x40\x82\xbf\x82\xe1\x82\xf1      ";
}

ShapeRecord MakeShapeRecord(const GameState& state, const LocalDateTime& when)
{
    ShapeRecord record;
    if (state.SavedByAnalysis) {
        const std::string_view name = state.ComputerName[0] != '\0'
                                          ? std::string_view(state.ComputerName.data(), UserNameBytes)
                                          : ComputerName(Language::Japanese);
        std::memcpy(record.creator.data(), name.data(), UserNameBytes);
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
    const std::filesystem::path file = ShapeFilePath(state);
    // The tail is read before it is cut; a file that may be written but not read has none to cut.
    RecordFile records = RecordFile::openForUpdate(file);
    if (!records.isOpen() && !records.busy())
        records = RecordFile::openForWriting(file);
    if (!records.isOpen() || TooLarge(records) || TailOf(records) != Tail::Ours)
        return false;
    const bool written = AppendRecord(records, bytes);
    const bool closed = records.close();
    return written && closed;
}

SaveOutcome SaveIfNew(const GameState& state, const std::function<LocalDateTime()>& now,
                      const std::function<bool()>& confirm)
{
    // The player is asked only about a board not stored yet, and a file that can be read but not
    // written still tells that the board is in it. The lock is not held meanwhile: another game saving
    // into the file would wait for as long as the player takes to answer.
    switch (CheckSameShapeDetailed(state)) {
    case SameShapeResult::Stored:
        return SaveOutcome::AlreadyStored;
    case SameShapeResult::ReadError:
        // The file could not be read through, so a duplicate cannot be ruled out: store nothing
        // rather than risk one.
        return SaveOutcome::Failed;
    case SameShapeResult::TooLarge:
        return SaveOutcome::TooLarge;
    case SameShapeResult::NotStored:
        break;
    }
    // A file of another kind in the name's place is not asked about: nothing will be written into it.
    const std::filesystem::path file = ShapeFilePath(state);
    if (RecordFile looked = RecordFile::openForReading(file); looked.isOpen() && TailOf(looked) == Tail::Foreign)
        return SaveOutcome::NotOurs;
    if (confirm && !confirm())
        return SaveOutcome::Declined;

    // The check that counts and the append under one lock, so that of two games saving the board at
    // once (or one saving it while the other's player was asked) the second finds the first's record.
    RecordFile records = RecordFile::openForUpdate(file);
    const bool readable = records.isOpen();
    // A file that may be written but not read is scanned as none, as one that cannot be opened is.
    // A lock that stayed another's is not waited for twice.
    if (!readable && !records.busy())
        records = RecordFile::openForWriting(file);
    if (!records.isOpen())
        return records.busy() ? SaveOutcome::Busy : SaveOutcome::Failed;
    switch (readable ? ScanForShape(records, state) : SameShapeResult::NotStored) {
    case SameShapeResult::Stored:
        records.close();
        return SaveOutcome::AlreadyStored;
    case SameShapeResult::ReadError:
        records.close();
        return SaveOutcome::Failed;
    case SameShapeResult::TooLarge:
        records.close();
        return SaveOutcome::TooLarge;
    case SameShapeResult::NotStored:
        break;
    }
    // A file that may be written but not read was not scanned: its size is still looked at.
    if (!readable && TooLarge(records)) {
        records.close();
        return SaveOutcome::TooLarge;
    }
    // Made again under the lock: the file may have been put in place while the player was asked.
    switch (TailOf(records)) {
    case Tail::Ours:
        break;
    case Tail::Foreign:
        records.close();
        return SaveOutcome::NotOurs;
    case Tail::Unreadable:
        records.close();
        return SaveOutcome::Failed;
    }
    // The player asked for the save; a record that did not reach the file must not pass for a stored one.
    const bool written = AppendRecord(records, EncodeShapeRecord(MakeShapeRecord(state, now())));
    const bool closed = records.close();
    return written && closed ? SaveOutcome::Saved : SaveOutcome::Failed;
}

}  // namespace kilu
