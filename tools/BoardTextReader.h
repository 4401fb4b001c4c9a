// Board text read a piece at a time, so that a board can come from a stream of any length.
#pragma once

#include "model/GameState.h"

#include <string>
#include <string_view>
#include <vector>

namespace kilu {

// Reads the text of ReadBoardText in pieces of any size, keeping no more than one board: a line
// longer than a board's row, or a row more than a board has, is refused as soon as it is seen.
class BoardTextReader {
  public:
    // Takes the next bytes of the text. False once the text is refused (problem() says why); what
    // comes after a refusal is not looked at.
    bool feed(std::string_view bytes);
    // The end of the text: checks the board and sets `state` up for it as ReadBoardText does.
    // Returns an empty string on success, otherwise the one line saying what is wrong.
    std::string finish(GameState& state);

    bool refused() const { return !m_problem.empty(); }
    const std::string& problem() const { return m_problem; }

  private:
    void take(char ch);
    void endLine();

    std::vector<std::string> m_rows;  // the board's rows so far, no more than a board has
    std::string m_line;               // the board characters of the line being read
    long long m_lineNumber = 1;
    long long m_column = 0;       // characters of the line so far
    long long m_spaceColumn = 0;  // the first of the white space after m_line, 0 while none
    char m_space = ' ';
    std::string m_problem;
};

}  // namespace kilu
