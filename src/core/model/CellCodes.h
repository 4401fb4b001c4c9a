// Byte codes of board cells and pieces shared by every part of the game.
#pragma once

#include <array>
#include <cstdint>

namespace kilu {

inline constexpr std::uint8_t EmptyCell = 0x5C;  // backslash; the only code that counts as empty
inline constexpr std::uint8_t WallCell = 'B';
inline constexpr std::uint8_t NoPiece = 99;  // "none" for a piece, an orientation or a slot

inline constexpr std::uint8_t PieceFree = 'F';
inline constexpr std::uint8_t PieceUsed = 'U';

inline constexpr int PieceCount = 12;
inline constexpr int PaletteCount = 11;  // N .. I; X never sits in the palette
inline constexpr int OrientSlots = 8;
inline constexpr int BoardSize = 175;

// Palette order; the letter of piece k is also its cell code on the board.
inline constexpr char PieceLetters[] = "NYVLUWFZTPIX";

enum PieceIndex : std::uint8_t {
    PieceN = 0,
    PieceY,
    PieceV,
    PieceL,
    PieceU,
    PieceW,
    PieceF,
    PieceZ,
    PieceT,
    PieceP,
    PieceI,
    PieceX
};

// The piece of every byte, NoPiece but for the twelve letters: readers of stored boards ask it for
// every cell of every record.
inline constexpr std::array<std::uint8_t, 256> PiecesOfLetters = [] {
    std::array<std::uint8_t, 256> pieces{};
    pieces.fill(NoPiece);
    for (int k = 0; k < PieceCount; ++k)
        pieces[static_cast<std::uint8_t>(PieceLetters[k])] = static_cast<std::uint8_t>(k);
    return pieces;
}();

// The piece whose letter is `code`, or NoPiece for empty, wall and any other byte.
constexpr std::uint8_t PieceOfLetter(std::uint8_t code)
{
    return PiecesOfLetters[code];
}

}  // namespace kilu
