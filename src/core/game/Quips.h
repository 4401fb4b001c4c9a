// The teasing remarks shown after a piece is placed, and the one shown when the board is done.
#pragma once

#include <array>
#include <string_view>

namespace kilu {

// The translation context the remarks are marked under.
inline constexpr std::string_view QuipContext = "Quips";

inline constexpr int QuipCount = 107;
inline constexpr int FinishQuipCount = 5;

const std::array<std::string_view, QuipCount>& QuipTable();
const std::array<std::string_view, FinishQuipCount>& FinishQuipTable();

}  // namespace kilu
