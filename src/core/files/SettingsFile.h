// The settings file ZUVAD16.INI: window positions, the creator name, the zoom and the language, kept
// between runs.
#pragma once

#include "files/Language.h"
#include "model/GameState.h"

#include <array>
#include <cstddef>
#include <filesystem>
#include <string>

namespace kilu {

inline constexpr const char* SettingsFileName = "ZUVAD16.INI";

// Far beyond any settings file: a larger one is not read, nor written over, and no save writes one.
inline constexpr std::size_t SettingsFileMaxBytes = 16 * 1024 * 1024;

// The zooms the main window offers, in percent.
inline constexpr int ZoomLevels[] = {100, 150, 200, 300};

struct Settings {
    DialogPositions positions;
    std::array<char, 21> userName{};  // 20 bytes code page 932 + NUL
    // The main window's zoom in percent, one of ZoomLevels.
    int zoom = 100;
    // The language the player chose; Japanese unless the file names another.
    Language language = Language::Japanese;
};

// ProgramDir / ZUVAD16.INI.
std::filesystem::path SettingsPath(const std::filesystem::path& programDir);

// Reads the file; every missing or bad value takes its default. A browser with neither of its two
// keys has no corner (never placed). Never fails, and never waits: anything but a regular file
// (a named pipe, a device), or one past 16 MiB, counts as no file.
Settings LoadSettings(const std::filesystem::path& file);

// What one read of the settings file found: the settings as LoadSettings gives them, and whether a
// file was there that could not be read (a read that failed, a directory or device in its place, a
// file past the limit). Such a file is the player's still and is never to be written over.
struct SettingsReading {
    Settings settings;
    bool unreadable = false;
};
SettingsReading ReadSettings(const std::filesystem::path& file);

// Writes section Point in order, User/Name, View/Zoom and Language/Name, keeping everything else the
// file holds, in code page 932; each line keeps the end it had (CR, LF or CRLF) and added lines end
// as most of the file's do, CRLF in a new file. A browser without a corner gets no keys. View/Zoom is
// written when the zoom is not 100 or the file has the key already, and Language/Name ("ja" or
// "en") when the language is not Japanese or the file has the key already, so a file of a game
// never zoomed nor switched keeps the two sections it always had. False when the file cannot be written or is not a
// settings file (the file is then left as it was), when the new file would be past SettingsFileMaxBytes, which the
// next start would not read (the old file then stays), or when the new file is in place but its folder could not be
// forced to the disk. Saves take turns: each holds an exclusive lock on the file's folder (FolderLock) from the read of
// the old file to the rename of the new one (waiting LockWaitLimit at most: a lock another program keeps longer fails
// the save, the file untouched), which is written beside it under a name of its own (ZUVAD16.INI.tmp- and six letters
// or digits) and forced to the disk first, so a reader always finds one save's whole file. Temporaries of saves cut
// short are removed by the next save, and an older version's ZUVAD16.INI.tmp once it is a minute old.
bool SaveSettings(const std::filesystem::path& file, const Settings& settings);

// What became of a save. NotSettings: the file holds lines that are no section, key, comment or
// blank (ProfileFile::isProfile), so it is another kind of file and was left as it was; a save that
// changes nothing in it is Saved, since nothing is lost.
enum class SettingsSave { Saved, Failed, NotSettings };

// The save of a game that started with `read` (LoadSettings) while other games may have saved
// meanwhile: as above, but it writes only what is this game's to write, laid over the file as the
// save finds it under the lock. A key gets this game's value when the game changed it (the value
// differs from `read`: the player chose it, or the window moved), or when the file still means what
// the game read and is a value this version reads (so a missing key is added and a value in another
// form, 0x20 or a name past 20 bytes, is written in the game's); a value it does not read (Zoom=abc, a
// later version's language) stays as written until the game changes that setting, and a key another
// game changed keeps that game's value. Two creator
// names that are both a language's default (IsDefaultUserName) are the same value, and a default
// name the file holds stays as it is while the game's is a default too. View/Zoom and Language/Name
// are written when changed, or when the file has the key, still means what was read and is a value
// this version reads. When no
// line would change, the file is not written at all and stays byte for byte.
bool SaveSettings(const std::filesystem::path& file, const Settings& settings, const Settings& read);
// As above, telling a file that is not a settings file from one that could not be written.
SettingsSave SaveSettingsFile(const std::filesystem::path& file, const Settings& settings, const Settings& read);

}  // namespace kilu
