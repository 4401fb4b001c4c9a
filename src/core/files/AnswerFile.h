// Answer archive records: every answer of a rectangle, grouped by the X start cell.
#pragma once

#include "model/GameState.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace kilu {

struct AnswerLayout {
    int recordSize;  // 82, 78, 74, 72
    int boardBytes;  // 79, 75, 71, 69
};

// Layout for the rectangle of height rectKind (3..6); {0, 0} otherwise.
AnswerLayout AnswerLayoutFor(int rectKind);

struct AnswerRecord {
    std::uint16_t number = 0;              // shown to the player
    std::array<std::uint8_t, 80> board{};  // the first boardBytes from the file, the rest 0
};

// Encodes a record: number (little-endian), a 0 byte, the first boardBytes of the board. Empty for
// an unknown rectangle.
std::vector<std::uint8_t> EncodeAnswerRecord(int rectKind, std::uint16_t number, const std::uint8_t* board);

// Reads record p (opened for reading only); nullopt when the file cannot be opened, the rectangle is
// unknown, or record p is not wholly in the file (p < 0 included).
std::optional<AnswerRecord> ReadAnswerRecord(const std::filesystem::path& file, int rectKind, long long p);

// Records first .. last read through one opening of the file (for reading only), in order, as many
// as could be read from `first` on. `whole` is false when the file cannot be opened, the rectangle
// is unknown, or some record of the range is not wholly in the file or cannot be read.
struct AnswerRange {
    std::vector<AnswerRecord> records;
    bool whole = false;
};
AnswerRange ReadAnswerRange(const std::filesystem::path& file, int rectKind, long long first, long long last);

}  // namespace kilu
