// The settings file ZUVAD16.INI: window positions and the creator name, kept between runs.
#pragma once

#include "model/GameState.h"

#include <array>
#include <filesystem>
#include <string>

namespace kilu {

inline constexpr const char* SettingsFileName = "ZUVAD16.INI";

struct Settings {
    DialogPositions positions;
    std::array<char, 21> userName{};  // 20 bytes code page 932 + NUL
};

// ProgramDir / ZUVAD16.INI.
std::filesystem::path SettingsPath(const std::filesystem::path& programDir);

// Reads the file; every missing or bad value takes its default. A browser with neither of its two
// keys has no corner (never placed). Never fails.
Settings LoadSettings(const std::filesystem::path& file);

// Writes section Point in order and User/Name, keeping everything else the file holds, in code
// page 932 with CRLF; a browser without a corner gets no keys. False when the file cannot be
// written (the file is then left as it was).
bool SaveSettings(const std::filesystem::path& file, const Settings& settings);

}  // namespace kilu
