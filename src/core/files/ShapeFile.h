// The completed-shape file: 123-byte records of saved boards, and the same-shape test.
#pragma once

#include "files/Language.h"
#include "files/LocalDateTime.h"
#include "model/BoardOps.h"
#include "model/GameState.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kilu {

inline constexpr int ShapeRecordSize = 123;
inline constexpr int ShapeBoardBytes = 80;
// The most records a shape file is read with, about 490 MB. Play stores each board of a start cell
// once, a few thousand at most; a file of more records is none the game wrote, and reading it
// through would hold the window for many seconds, so it is refused unread.
inline constexpr long long MaxShapeRecords = 4'000'000;

class RecordFile;

// The analysis' creator name in code page 932, 20 bytes: "Ｃｏｍ　ちゃん" and six spaces in Japanese,
// "Com-chan" and twelve spaces in English.
std::string_view ComputerName(Language language);

struct ShapeRecord {
    std::array<char, 21> creator{};  // 20 bytes of text and NUL
    std::array<char, 5> answerKey{};
    std::array<char, 17> date{};
    std::array<std::uint8_t, ShapeBoardBytes> board{};
};

// Bytes <-> record, exactly the 123-byte layout.
std::array<std::uint8_t, ShapeRecordSize> EncodeShapeRecord(const ShapeRecord& record);
ShapeRecord DecodeShapeRecord(const std::uint8_t* bytes);

// Text of a fixed field up to its first NUL (or its whole width).
std::string FieldText(const char* field, std::size_t width);

// The shape file of the game: ProgramDir / ShapeFileName.
std::filesystem::path ShapeFilePath(const GameState& state);

// Number of whole records; nullopt when the file cannot be opened for reading. Taken from the
// file's size, so a count above MaxShapeRecords is told without reading anything.
std::optional<long long> CountShapeRecords(const std::filesystem::path& file);

// Record n of the file; nullopt when the file cannot be opened or the record read.
std::optional<ShapeRecord> ReadShapeRecord(const std::filesystem::path& file, long long n);

// The mirror that counts as the same shape for a record of `key` (the stored record's own key): the
// one its start cell allows (X on the middle row or column), None for a key of no start cell.
BoardMirror SameShapeMirror(const std::array<char, 5>& key);

// Whether the stored board equals the current board cell for cell (the W x H cells only), or its
// mirror where the stored record's own key calls for one: top-bottom for 3x20 and 5x12 odd starts,
// left-right for 4x15 start 6. False when the state holds no rectangle.
bool SameShape(const ShapeRecord& stored, const GameState& state);

// How a pass over a shape file's records ended.
enum class ShapeFileRead { Whole, Stopped, TooLarge, Error };

// Hands the whole records of an open shape file in order to `visit` (the record's 123 bytes), read
// in large blocks, until it returns false (Stopped). A hole of a sparse file, records of nothing
// but zero bytes, is not read: one zero record stands for the whole run, since what one of them
// shows every one does. TooLarge, nothing read, for more than MaxShapeRecords records; Error for
// an input/output error. Records appended meanwhile are not read, and the records of a file that
// shrank end where it does.
ShapeFileRead ForEachShapeRecord(const RecordFile& records, const std::function<bool(const std::uint8_t*)>& visit);

// Outcome of scanning the file for the current board.
enum class SameShapeResult { NotStored, Stored, ReadError, TooLarge };

// Scans the shape file (opened for reading only) for the current board or, for the stored key's
// symmetric start cells, its mirror. A file that cannot be opened is NotStored; ReadError is an
// input/output error on a file that did open, for the caller to report; TooLarge a file of more
// than MaxShapeRecords records, refused unread.
SameShapeResult CheckSameShapeDetailed(const GameState& state);
inline bool CheckSameShape(const GameState& state)
{
    return CheckSameShapeDetailed(state) == SameShapeResult::Stored;
}

// The record AppendShape would write: UserName (or, when SavedByAnalysis, the state's ComputerName,
// the Japanese one while it has none), AnswerKey,
// the date, the first 80 bytes of Board. A UserName shorter than 20 bytes is padded.
ShapeRecord MakeShapeRecord(const GameState& state, const LocalDateTime& when);

// Whether `bytes` (fewer than a record's) can be the start of a record as AppendShape writes one:
// 20 bytes of text without control bytes, NUL; four digits naming a start cell, NUL; the date as
// YYYY/MM/DD hh:mm, NUL; then the letters of pieces in the key's rectangle cells (wall bytes are
// anything). A write cut short leaves such a tail; a text or any other file in the name's place
// fails at the latest at the NUL after the creator.
bool IsShapeRecordStart(std::span<const std::uint8_t> bytes);

// Appends the current board after the file's last whole record (a short tail is overwritten when it
// is the start of a record, IsShapeRecordStart; any other tail means the file is not a shape file
// and nothing is written, nor into a file of more than MaxShapeRecords records), creating the file
// if needed, in one write. True when the whole record reached the file and
// the file closed without error; the caller decides what to tell the player.
bool AppendShape(const GameState& state, const LocalDateTime& when);

// What became of a request to store the current board.
// Busy: another program held the file's lock through LockWaitLimit, and nothing was written.
// NotOurs: the file's tail is no start of a record, so the file is another kind of file and was
// left as it was.
// TooLarge: the file holds more than MaxShapeRecords records; it was neither read nor written.
enum class SaveOutcome { Saved, AlreadyStored, Declined, Failed, Busy, NotOurs, TooLarge };

// Stores the current board unless it, or for the stored key's symmetric start cells its mirror,
// is in the shape file already. Order: the same-shape scan first (a file that cannot be opened
// counts as nothing stored; a read error on a file that did open is Failed and nothing is
// written), then `confirm` when given (false -> Declined, nothing written), then the append with
// the record stamped `now()` (taken only once the file is open and the board not in it). Failed
// when the record did not wholly reach the file. NotOurs, before the question and again under the
// lock, when the file's tail is no start of a record; TooLarge, as early, for a file of more than
// MaxShapeRecords records. The scan is made again together with the append
// under the file's lock (the one AppendShape takes; the question is asked without it): of two
// games saving one board at once, one stores it and the other gets AlreadyStored, also when both
// players had answered Yes.
SaveOutcome SaveIfNew(const GameState& state, const std::function<LocalDateTime()>& now,
                      const std::function<bool()>& confirm = {});

}  // namespace kilu
