// The one record of the game in progress, owned by the main window and passed by reference.
#pragma once

#include "model/CellCodes.h"
#include "model/Stamped.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace kilu {

// A text held in place, so the whole record stays fixed-size; longer text is cut at Capacity - 1.
template <std::size_t Capacity> struct FixedText {
    std::array<char, Capacity> bytes{};

    void assign(std::string_view text)
    {
        const std::size_t n = text.size() < Capacity - 1 ? text.size() : Capacity - 1;
        std::memcpy(bytes.data(), text.data(), n);
        bytes[n] = '\0';
    }
    std::string_view view() const { return std::string_view(bytes.data()); }
    std::string str() const { return std::string(view()); }
    bool operator==(std::string_view text) const { return view() == text; }
    bool operator==(const FixedText&) const = default;
};

// Captions and file names: at most 255 bytes.
using ShortText = FixedText<256>;

// The main window's game phase; decides what a click means.
enum class Phase : std::uint8_t { StartCell = 0, PickPiece = 1, PickOrient = 2, OrientChosen = 3, Moving = 4 };

// A chooser source rectangle on the orientation icon sheet, right and bottom exclusive.
struct PixelRect {
    std::int16_t left = 0, top = 0, right = 0, bottom = 0;
    bool contains(int x, int y) const { return left <= x && x < right && top <= y && y < bottom; }
    bool operator==(const PixelRect&) const = default;
};

// A pixel rectangle from computed edges; pictures are far smaller than 16 bits.
constexpr PixelRect MakePixelRect(int left, int top, int right, int bottom)
{
    return {static_cast<std::int16_t>(left), static_cast<std::int16_t>(top), static_cast<std::int16_t>(right),
            static_cast<std::int16_t>(bottom)};
}

struct ScreenPoint {
    std::int16_t x = 0, y = 0;
    bool operator==(const ScreenPoint&) const = default;
};

// Remembered top-left corners of the windows, in settings-file order. A browser the player has
// never placed (closed with its own button) has no corner and opens beside the main window.
struct DialogPositions {
    ScreenPoint mainWindow{10, 10};
    ScreenPoint rectDlg{175, 120};
    std::optional<ScreenPoint> showAll;
    std::optional<ScreenPoint> showPat;
    ScreenPoint userDlg{155, 140};
    ScreenPoint aboutDlg{150, 110};
    bool operator==(const DialogPositions&) const = default;
};

using Orientation = std::array<std::uint8_t, 4>;
using OrientTable = std::array<std::array<Orientation, OrientSlots>, PieceCount>;

struct GameState {
    std::int16_t BoardWidth = 0, BoardHeight = 0, BoardStride = 0;
    std::array<std::uint8_t, BoardSize> Board{};
    std::array<std::uint8_t, BoardSize> ScratchBoard{};
    std::array<std::uint8_t, PieceCount> PieceState{};
    std::array<std::uint8_t, PieceCount> PlacementOrder{};
    std::array<std::uint8_t, PaletteCount> SearchCandidates{};
    std::uint8_t SelectedPiece = 0, SelectedOrientation = 0;
    std::uint8_t PlacedCount = 0;
    std::uint8_t LastCandidate = 0;
    Phase PlayPhase = Phase::StartCell;
    std::int16_t RectKind = 0;
    bool SavedByAnalysis = false, SearchStop = false;
    bool CanFlipLeftRight = false, CanFlipTopBottom = false;
    PixelRect BoardRect{};
    std::int16_t BrowserClientWidth = 0, BrowserClientHeight = 0, BrowserButtonTop = 0;
    // Set whole for each rectangle; the search keeps what it builds from them by their stamps.
    Stamped<std::array<std::uint8_t, PieceCount>> OrientMax;
    std::array<std::uint8_t, PieceCount> ChooserRows{};
    Stamped<OrientTable> Orient;
    std::int16_t IChooserWidth = 0;
    std::array<PixelRect, PaletteCount> ChooserSource{};
    ShortText ShapeBrowserCaption, AnswerBrowserCaption;
    std::array<char, 5> AnswerKey{};
    ShortText ShapeFileName, AnswerFileName;
    std::int32_t AnswerFirst = 0, AnswerLast = 0;
    ShortText AnswerRangeText;

    // Fields the windows share through the record.
    std::uint8_t ChooserPiece = NoPiece;
    std::array<char, 21> UserName{};  // 20 bytes of code page 932, space padded, NUL
    // The analysis' creator name in the language in use, as UserName; all NUL until the game sets
    // one, when a save takes the Japanese one.
    std::array<char, 21> ComputerName{};
    // Where the settings, shape and answer files live; room for any path the system allows, so
    // a deep directory is never cut into another one.
    FixedText<4096> ProgramDir;
    DialogPositions Positions;

    std::string_view answerKeyText() const { return std::string_view(AnswerKey.data(), 4); }
    std::string_view userNameBytes() const { return std::string_view(UserName.data(), 20); }
    std::uint8_t cell(int column, int row) const { return Board[column * BoardStride + row]; }
    bool operator==(const GameState&) const = default;
};

}  // namespace kilu
