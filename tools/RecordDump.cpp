// Text views of the completed-shape and answer record files for the command-line tool.
#include "tools/RecordDump.h"

#include "files/AnswerFile.h"
#include "files/ShapeFile.h"
#include "model/RectConfig.h"
#include "model/StartCells.h"
#include "tools/BoardText.h"

#include <cstdio>

namespace kilu {
namespace {

// ASCII only and independent of the locale; other bytes pass through unchanged.
char Upper(char ch)
{
    return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch;
}

std::string UpperText(std::string_view text)
{
    std::string out(text);
    for (char& ch : out)
        ch = Upper(ch);
    return out;
}

// Bytes shown in a message: printable ASCII as is, the rest as \xHH.
std::string Escaped(std::string_view bytes)
{
    std::string out;
    for (char ch : bytes) {
        const auto byte = static_cast<unsigned char>(ch);
        // The backslash is escaped too, as \x5C, so a backslash in the output always begins an
        // escaped byte.
        if (byte >= 0x20 && byte < 0x7F && ch != '\\') {
            out += ch;
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", byte);
            out += hex;
        }
    }
    return out;
}

// Control bytes would break the one-line, TAB-separated header; code page 932 never uses them
// as the second byte of a character, so replacing them cannot split one.
std::string WithoutControls(std::string bytes)
{
    for (char& ch : bytes) {
        const auto byte = static_cast<unsigned char>(ch);
        if (byte < 0x20 || byte == 0x7F)
            ch = '?';
    }
    return bytes;
}

std::string Problem(long long number, const std::string& what)
{
    return "record " + std::to_string(number) + ": " + what;
}

std::string CellProblem(const std::uint8_t* cells, int index, int height)
{
    char hex[8];
    std::snprintf(hex, sizeof hex, "0x%02X", cells[index]);
    // Columns are stored one after another with stride height + 1. With height 3, index 9 is
    // column 9 / 4 = 2, row 9 % 4 = 1, both counted from 0.
    return "cell (column " + std::to_string(index / (height + 1)) + ", row " + std::to_string(index % (height + 1)) +
           ") holds " + hex + ", not a piece letter";
}

// The start cell named by a stored key, or nullptr for a key the game never writes.
const StartCell* StartOfKey(std::string_view key)
{
    if (key.size() != 4)
        return nullptr;
    for (char ch : key)
        if (ch < '0' || ch > '9')
            return nullptr;
    // Two digits of height, then two of position: "0312" is height 3, position 12. The digit check
    // above keeps both numbers in 0 to 99.
    const int height = (key[0] - '0') * 10 + (key[1] - '0');
    const int position = (key[2] - '0') * 10 + (key[3] - '0');
    const StartCell* start = FindStartCell(height, position);
    // The numbers alone are not enough: the key must also equal the one listed for that start
    // cell.
    return start && start->AnswerKey == key ? start : nullptr;
}

}  // namespace

DumpTarget ClassifyDumpFile(std::string_view path)
{
    // Both separators count, so a path written with backslashes is cut to its file name as well.
    const std::size_t slash = path.find_last_of("/\\");
    const std::string name = UpperText(slash == std::string_view::npos ? path : path.substr(slash + 1));
    // The length test leaves out a file named just ".ANS".
    if (name.size() > 4 && name.ends_with(".ANS"))
        return {DumpKind::ShapeFile, 0};
    // `name` is already in upper case, so the table's file names match only if they are in upper
    // case too.
    for (int kind = 3; kind <= 6; ++kind)
        if (name == FindRectConfig(kind)->AnswerFileName)
            return {DumpKind::AnswerFile, kind};
    return {};
}

void DumpShapeRecord(long long number, const std::uint8_t* bytes, const TextDecoder& decode, DumpOutput& out)
{
    const ShapeRecord record = DecodeShapeRecord(bytes);
    const std::string key = FieldText(record.answerKey.data(), record.answerKey.size());
    const StartCell* start = StartOfKey(key);
    // The key decides the rectangle, so without a known start the board's size is unknown and
    // nothing of it can be shown.
    if (!start) {
        out.problems.push_back(Problem(number, "unknown key \"" + Escaped(key) + "\""));
        return;
    }
    const int height = start->rectKind;
    const int width = FindRectConfig(height)->BoardWidth;
    // Checked before the first append to out.text, so a record gives either its full text or one
    // problem, never a header without a board.
    const int bad = FirstNonLetterCell(record.board.data(), width, height);
    if (bad >= 0) {
        out.problems.push_back(Problem(number, CellProblem(record.board.data(), bad, height)));
        return;
    }
    // Control bytes are replaced before decoding, while the text is still in the file's encoding.
    // Trailing spaces go afterwards: in UTF-8 a 0x20 byte is always a space, so pop_back cannot
    // cut a longer character.
    std::string creator = decode(WithoutControls(FieldText(record.creator.data(), record.creator.size())));
    while (!creator.empty() && creator.back() == ' ')
        creator.pop_back();
    const std::string date = decode(WithoutControls(FieldText(record.date.data(), record.date.size())));
    // The key goes out undecoded and unescaped because StartOfKey has shown it to be four digits.
    out.text += std::to_string(number) + '\t' + creator + '\t' + key + '\t' + date + '\n';
    out.text += BoardRowsText(record.board.data(), width, height);
    out.text += '\n';
}

DumpOutput DumpShapeRecords(std::span<const std::uint8_t> bytes, const TextDecoder& decode)
{
    DumpOutput out;
    // Integer division drops a partial record at the end, so the loop never reads past `bytes`.
    const std::size_t count = bytes.size() / ShapeRecordSize;
    for (std::size_t n = 0; n < count; ++n)
        DumpShapeRecord(static_cast<long long>(n) + 1, bytes.data() + n * ShapeRecordSize, decode, out);
    return out;
}

void DumpAnswerRecord(long long number, const std::uint8_t* record, int rectKind, DumpOutput& out)
{
    const RectConfig* config = FindRectConfig(rectKind);
    // An unknown rectangle leaves `out` untouched: no text and no problem line.
    if (!config)
        return;
    // The board follows three leading bytes; the first two hold the answer number and the third is
    // not looked at here.
    const std::uint8_t* cells = record + 3;
    const int bad = FirstNonLetterCell(cells, config->BoardWidth, config->BoardHeight);
    if (bad >= 0) {
        out.problems.push_back(Problem(number, CellProblem(cells, bad, config->BoardHeight)));
        return;
    }
    // Low byte first: the bytes 0x2C 0x01 give 0x012C, printed as 300. This is the number stored
    // in the file, while `number` counts positions and appears only in problems.
    const unsigned stored = record[0] | (static_cast<unsigned>(record[1]) << 8);
    out.text += std::to_string(stored) + '\n';
    out.text += BoardRowsText(cells, config->BoardWidth, config->BoardHeight);
    out.text += '\n';
}

DumpOutput DumpAnswerRecords(std::span<const std::uint8_t> bytes, int rectKind)
{
    DumpOutput out;
    const AnswerLayout layout = AnswerLayoutFor(rectKind);
    // A record size of 0 would divide by zero below, and a negative one would turn into a huge
    // size_t.
    if (!FindRectConfig(rectKind) || layout.recordSize <= 0)
        return out;
    const std::size_t size = static_cast<std::size_t>(layout.recordSize);
    const std::size_t count = bytes.size() / size;
    for (std::size_t p = 0; p < count; ++p)
        DumpAnswerRecord(static_cast<long long>(p) + 1, bytes.data() + p * size, rectKind, out);
    return out;
}

}  // namespace kilu
