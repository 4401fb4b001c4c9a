// A completed-shape file brought from elsewhere (another computer, the web edition) merged into a
// start cell's own shape file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

namespace kilu {

enum class ShapeImportResult {
    // The records not stored yet were appended (possibly none).
    Merged,
    // Some whole record is none the game writes, or the file is shorter than a record and no start
    // of one: another kind of file.
    NotShapeFile,
    // The records are whole and the game's, but the bytes after them are no start of a record.
    DamagedTail,
    // The file's name or a record's key is of a start cell whose boards another file keeps.
    OtherStart,
    // The start cell's own file could not be read or written, or its own tail is no start of a
    // record (ShapeFile.h: not a shape file, so nothing is written into it).
    Failed,
};

struct ShapeImport {
    ShapeImportResult result = ShapeImportResult::Failed;
    // Records appended, and records left out since their board (or the mirror the same-shape rule
    // allows) was stored already or came earlier in the file.
    long long added = 0;
    long long alreadyStored = 0;
};

// Merges `bytes`, the contents of a shape file that came under the name `name`, into `target`, the
// shape file of one start cell (3x20: of all its start cells), whose name says which. Every record
// is checked before anything is written: on any outcome but Merged and Failed the target is left
// as it was (a write that failed keeps the records written before it). A tail a write cut short
// (IsShapeRecordStart) is left out, as the game's own reads leave it out. The records go in
// unchanged, byte for byte, after the target's last whole record, under the file's lock, as
// AppendShape writes them.
ShapeImport ImportShapeFile(const std::filesystem::path& target, std::string_view name,
                            std::span<const std::uint8_t> bytes);

}  // namespace kilu
