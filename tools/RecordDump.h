// Record files shown as text: completed-shape files and answer archives.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kilu {

enum class DumpKind { Unknown, ShapeFile, AnswerFile };

struct DumpTarget {
    DumpKind kind = DumpKind::Unknown;
    int rectKind = 0;  // answer archives only: the rectangle named by the file
};

// What the file name says the file is: "*.ANS" is a completed-shape file, "BKILU320.DAT" ..
// "BKILU610.DAT" an answer archive; case does not matter and any directory part is skipped.
DumpTarget ClassifyDumpFile(std::string_view path);

// Turns code page 932 bytes into UTF-8.
using TextDecoder = std::function<std::string(std::string_view)>;

struct DumpOutput {
    std::string text;                   // UTF-8
    std::vector<std::string> problems;  // "record N: ..." for each record that could not be shown
};

// One record of a completed-shape file (ShapeRecordSize bytes at `record`), numbered `number`, as
// DumpShapeRecords shows it: its lines added to out.text, or its problem to out.problems.
void DumpShapeRecord(long long number, const std::uint8_t* record, const TextDecoder& decode, DumpOutput& out);

// One record of the answer archive of `rectKind` (AnswerLayoutFor(rectKind).recordSize bytes at
// `record`), numbered `number` in problems, as DumpAnswerRecords shows it.
void DumpAnswerRecord(long long number, const std::uint8_t* record, int rectKind, DumpOutput& out);

// One line per record: number from 1, TAB, creator (trailing spaces removed), TAB, key, TAB,
// date; then the board from the key's rectangle and an empty line. A short tail is ignored.
DumpOutput DumpShapeRecords(std::span<const std::uint8_t> bytes, const TextDecoder& decode);

// Per record: the stored answer number, the board, an empty line. A short tail is ignored.
DumpOutput DumpAnswerRecords(std::span<const std::uint8_t> bytes, int rectKind);

}  // namespace kilu
