// The four rectangles' constants and the operations that prepare a game on one of them.
#pragma once

#include "model/GameState.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace kilu {

struct RectConfig {
    std::int16_t RectKind;
    std::int16_t BoardWidth, BoardHeight, BoardStride;
    PixelRect BoardRect;
    std::string_view AnswerFileName;
    std::string_view ShapeBrowserCaption, AnswerBrowserCaption;
    std::int16_t IChooserWidth;
    std::int16_t BrowserClientWidth, BrowserClientHeight, BrowserButtonTop;
};

// Covers the cells of every rectangle; filled white before a new rectangle is drawn.
inline constexpr PixelRect ClearRect{30, 30, 529, 180};

inline constexpr std::string_view ShapeFile320 = "VIDER320.ANS";

// The configuration of the rectangle of height `rectKind`, or nullptr unless it is 3..6.
const RectConfig* FindRectConfig(int rectKind);

// Where the orientation icons of palette piece `piece` (0..10) lie on the icon sheet for the
// rectangle: one or two rows of 40 pixels, I as wide as the rectangle lets it be.
PixelRect ChooserSourceFor(const RectConfig& config, int piece);

// The 175-byte board with every inside cell empty and walls elsewhere.
std::array<std::uint8_t, BoardSize> BoardTemplate(const RectConfig& config);

// Loads the configuration of state.RectKind; leaves the state untouched for any other kind.
void SetUpRectangle(GameState& state);

// Every piece free, empty placement record, search flags cleared. Board letters stay.
void ResetPieces(GameState& state);

}  // namespace kilu
