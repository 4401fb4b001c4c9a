// Reading and writing the records of the answer archives.
#include "files/AnswerFile.h"

#include "files/RecordFile.h"

#include <array>
#include <cstring>
#include <span>

namespace kilu {
namespace {

constexpr int NumberBytes = 3;  // the 16-bit number and one byte no reader looks at

// The largest record AnswerLayoutFor gives, the 3 x 20 rectangle's.
constexpr int MaxAnswerRecordSize = 82;

// `bytes` must hold at least NumberBytes + boardBytes bytes, and boardBytes must fit the record's
// 80-byte board; nothing is checked here. The number is little-endian: bytes 0x2C 0x01 give
// 0x012C, which is 300.
AnswerRecord DecodeAnswerRecord(std::span<const std::uint8_t> bytes, const AnswerLayout& layout)
{
    AnswerRecord record;
    record.number = static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8));
    std::memcpy(record.board.data(), bytes.data() + NumberBytes, static_cast<std::size_t>(layout.boardBytes));
    return record;
}

}  // namespace

// In each case recordSize is boardBytes plus NumberBytes, such as 79 + 3 = 82. The readers and the
// encoder take a recordSize of 0 as the sign of an unknown rectangle. A larger layout would also
// need a larger MaxAnswerRecordSize and AnswerRecord::board.
AnswerLayout AnswerLayoutFor(int rectKind)
{
    switch (rectKind) {
    case 3:
        return {82, 79};
    case 4:
        return {78, 75};
    case 5:
        return {74, 71};
    case 6:
        return {72, 69};
    default:
        return {0, 0};
    }
}

std::vector<std::uint8_t> EncodeAnswerRecord(int rectKind, std::uint16_t number, const std::uint8_t* board)
{
    const AnswerLayout layout = AnswerLayoutFor(rectKind);
    if (layout.recordSize == 0)
        return {};
    // Filling with zeros is what sets the third byte, which nothing below writes. `board` must
    // point to at least boardBytes readable bytes.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(layout.recordSize), 0);
    bytes[0] = static_cast<std::uint8_t>(number & 0xFF);
    bytes[1] = static_cast<std::uint8_t>(number >> 8);
    std::memcpy(bytes.data() + NumberBytes, board, static_cast<std::size_t>(layout.boardBytes));
    return bytes;
}

std::optional<AnswerRecord> ReadAnswerRecord(const std::filesystem::path& file, int rectKind, long long p)
{
    const AnswerLayout layout = AnswerLayoutFor(rectKind);
    // The upper limit keeps the span below inside the fixed buffer, whatever size the layout table
    // gives.
    if (layout.recordSize == 0 || layout.recordSize > MaxAnswerRecordSize || p < 0)
        return std::nullopt;
    RecordFile records = RecordFile::openForReading(file);
    // On the stack: the all-answers browser reads a record for every step of its scroll bar.
    std::array<std::uint8_t, MaxAnswerRecordSize> buffer{};
    const std::span<std::uint8_t> bytes(buffer.data(), static_cast<std::size_t>(layout.recordSize));
    if (!records.isOpen() || records.readRecord(p, bytes) != RecordFile::ReadResult::Whole)
        return std::nullopt;
    return DecodeAnswerRecord(bytes, layout);
}

AnswerRange ReadAnswerRange(const std::filesystem::path& file, int rectKind, long long first, long long last)
{
    // `whole` starts out false, so each early return below reports an incomplete range without
    // setting it.
    AnswerRange range;
    const AnswerLayout layout = AnswerLayoutFor(rectKind);
    if (layout.recordSize == 0 || layout.recordSize > MaxAnswerRecordSize || first < 0)
        return range;
    RecordFile records = RecordFile::openForReading(file);
    if (!records.isOpen())
        return range;
    std::array<std::uint8_t, MaxAnswerRecordSize> buffer{};
    const std::span<std::uint8_t> bytes(buffer.data(), static_cast<std::size_t>(layout.recordSize));
    for (long long p = first; p <= last; ++p) {
        // Records already read are kept. For first 10 and last 14 in a file that ends after record
        // 12, the caller gets three records and `whole` false.
        if (records.readRecord(p, bytes) != RecordFile::ReadResult::Whole)
            return range;
        range.records.push_back(DecodeAnswerRecord(bytes, layout));
    }
    // Reached only when no read fell short; a close that reports failure still makes the range
    // incomplete. With `last` below `first` nothing is read and this result alone decides.
    range.whole = records.close();
    return range;
}

}  // namespace kilu
