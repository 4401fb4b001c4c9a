// Merging a shape file from elsewhere into a start cell's own: what the records must be, and the
// same-shape rule between two files' records.
#include "files/ShapeImport.h"

#include "files/AnswerProgress.h"
#include "files/RecordFile.h"
#include "files/ShapeFile.h"
#include "model/RectConfig.h"
#include "model/StartCells.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace kilu {
namespace {

constexpr std::size_t KeyOffset = 21;

// The start cell a record's key names (the key is known to be whole: IsShapeRecordStart).
const StartCell* StartOfRecord(const std::uint8_t* record)
{
    return FindStartCell(record[KeyOffset + 1] - '0', record[KeyOffset + 3] - '0');
}

// Whether a whole record is one the game writes: its first bytes the start of one, and its last
// byte a wall byte, which may be anything.
bool IsShapeRecord(const std::uint8_t* record)
{
    return IsShapeRecordStart(std::span<const std::uint8_t>(record, ShapeRecordSize - 1));
}

// The name of some start cell's shape file that `name` is, letters of either case; empty if none.
std::string_view StartFileNamed(std::string_view name)
{
    std::string upper(name);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    for (int kind = 3; kind <= 6; ++kind)
        for (const StartCell& start : StartCellsOf(kind))
            if (ShapeFileNameOf(start) == upper)
                return ShapeFileNameOf(start);
    return {};
}

// The board of a record as a game on its rectangle holds it, for the same-shape test.
GameState StateOfRecord(const std::uint8_t* record)
{
    GameState state;
    state.RectKind = static_cast<std::int16_t>(StartOfRecord(record)->rectKind);
    SetUpRectangle(state);
    const ShapeRecord decoded = DecodeShapeRecord(record);
    std::copy(decoded.board.begin(), decoded.board.end(), state.Board.begin());
    return state;
}

// The target's whole records, read under the lock `file` holds; nullopt when they cannot be read
// through or its tail is no start of a record.
std::optional<std::vector<ShapeRecord>> StoredRecords(const RecordFile& file)
{
    std::vector<ShapeRecord> records;
    const ShapeFileRead read = ForEachShapeRecord(file, [&](const std::uint8_t* bytes) {
        records.push_back(DecodeShapeRecord(bytes));
        return true;
    });
    if (read != ShapeFileRead::Whole)
        return std::nullopt;
    const std::optional<std::vector<std::uint8_t>> tail = file.readTail(ShapeRecordSize);
    if (!tail || !IsShapeRecordStart(*tail))
        return std::nullopt;
    return records;
}

}  // namespace

ShapeImport ImportShapeFile(const std::filesystem::path& target, std::string_view name,
                            std::span<const std::uint8_t> bytes)
{
    const std::string targetName = target.filename().string();
    const std::string_view named = StartFileNamed(name);
    if (!named.empty() && named != targetName)
        return {ShapeImportResult::OtherStart};

    const std::size_t whole = bytes.size() / ShapeRecordSize;
    for (std::size_t n = 0; n < whole; ++n)
        if (!IsShapeRecord(bytes.data() + n * ShapeRecordSize))
            return {ShapeImportResult::NotShapeFile};
    if (!IsShapeRecordStart(bytes.subspan(whole * ShapeRecordSize)))
        return {whole > 0 ? ShapeImportResult::DamagedTail : ShapeImportResult::NotShapeFile};
    for (std::size_t n = 0; n < whole; ++n)
        if (ShapeFileNameOf(*StartOfRecord(bytes.data() + n * ShapeRecordSize)) != targetName)
            return {ShapeImportResult::OtherStart};

    RecordFile file = RecordFile::openForUpdate(target);
    if (!file.isOpen())
        return {};
    std::optional<std::vector<ShapeRecord>> stored = StoredRecords(file);
    if (!stored) {
        file.close();
        return {};
    }
    ShapeImport import{ShapeImportResult::Merged};
    long long next = file.recordCount(ShapeRecordSize);
    bool written = next >= 0;
    for (std::size_t n = 0; n < whole && written; ++n) {
        const std::uint8_t* record = bytes.data() + n * ShapeRecordSize;
        const GameState state = StateOfRecord(record);
        if (std::any_of(stored->begin(), stored->end(), [&](const ShapeRecord& s) { return SameShape(s, state); })) {
            ++import.alreadyStored;
            continue;
        }
        written = file.writeRecord(next++, std::span<const std::uint8_t>(record, ShapeRecordSize));
        stored->push_back(DecodeShapeRecord(record));
        ++import.added;
    }
    if (!file.close() || !written)
        return {};
    return import;
}

}  // namespace kilu
