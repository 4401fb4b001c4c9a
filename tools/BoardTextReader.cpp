// The line rules of board text, applied byte by byte.
#include "tools/BoardTextReader.h"

#include "model/CellCodes.h"
#include "tools/BoardText.h"

#include <cstdio>

namespace kilu {
namespace {

// The widest row and the most rows of the four rectangles (3 x 20 and 6 x 10).
constexpr std::size_t MaxRowCells = 20;
constexpr std::size_t MaxRows = 6;

constexpr const char* Expected = "expected 3 rows of 20, 4 of 15, 5 of 12 or 6 of 10";

bool IsTrailingSpace(char ch)
{
    return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\v' || ch == '\f';
}

// The cast keeps bytes from 0x80 up in the range 128 to 255 where plain char is signed, so
// PieceOfLetter is never handed a negative value turned into something else.
bool IsBoardChar(char ch)
{
    return ch == '.' || PieceOfLetter(static_cast<std::uint8_t>(ch)) != NoPiece;
}

std::string Shown(char ch)
{
    // Unsigned for the same reason: a negative char would pass neither test as intended and would
    // print as more than two hex digits. The space itself, 0x20, is shown as hex because it would
    // be hard to see between quotes.
    const auto byte = static_cast<unsigned char>(ch);
    if (byte > 0x20 && byte < 0x7F)
        return std::string("'") + ch + "'";
    char hex[8];
    std::snprintf(hex, sizeof hex, "0x%02X", byte);
    return hex;
}

}  // namespace

bool BoardTextReader::feed(std::string_view bytes)
{
    for (std::size_t k = 0; k < bytes.size() && !refused(); ++k)
        take(bytes[k]);
    return !refused();
}

void BoardTextReader::take(char ch)
{
    if (ch == '\n') {
        endLine();
        return;
    }
    ++m_column;
    if (IsTrailingSpace(ch)) {
        // White space counts only at the end of a line, which is not known yet.
        if (m_spaceColumn == 0) {
            // Only the first white space of a run is kept. In "X X" column 2 is noted here, and
            // the second X then refuses the text naming column 2, not 3.
            m_spaceColumn = m_column;
            m_space = ch;
        }
        return;
    }
    const bool afterSpace = m_spaceColumn != 0;
    if (afterSpace || !IsBoardChar(ch)) {
        const char stray = afterSpace ? m_space : ch;
        m_problem = "line " + std::to_string(m_lineNumber) + ", column " +
                    std::to_string(afterSpace ? m_spaceColumn : m_column) + ": stray character " + Shown(stray) +
                    " (expected '.' or one of " + PieceLetters + ")";
        return;
    }
    // Tested on a line's first board character only, so blank lines after the sixth row still
    // pass.
    if (m_line.empty() && m_rows.size() == MaxRows) {
        m_problem = "line " + std::to_string(m_lineNumber) + ": a board has no more than " + std::to_string(MaxRows) +
                    " rows; " + Expected;
        return;
    }
    // Trailing white space has returned earlier, so 20 cells followed by spaces are accepted and a
    // 21st cell is refused.
    if (m_line.size() == MaxRowCells) {
        m_problem = "line " + std::to_string(m_lineNumber) + ": a board row has no more than " +
                    std::to_string(MaxRowCells) + " cells; " + Expected;
        return;
    }
    m_line += ch;
}

void BoardTextReader::endLine()
{
    // A blank line adds no row but still counts in m_lineNumber, so messages give the line as an
    // editor shows it.
    if (!m_line.empty())
        m_rows.push_back(m_line);
    m_line.clear();
    ++m_lineNumber;
    m_column = 0;
    m_spaceColumn = 0;
}

std::string BoardTextReader::finish(GameState& state)
{
    if (refused())
        return m_problem;
    // Stores a last line that has no '\n'. After a final '\n' m_line is empty and this adds no
    // row.
    endLine();
    return ReadBoardRows(m_rows, state);
}

}  // namespace kilu
