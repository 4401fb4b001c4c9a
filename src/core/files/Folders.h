// Where the game keeps the player's files and finds its own read-only data, by the desktop's rules
// (XDG base directories) or in one folder the player names.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kilu {

// The folder name under the XDG folders.
inline constexpr std::string_view AppFolderName = "kilu";

struct GameFolders {
    std::filesystem::path config;  // ZUVAD16.INI
    std::filesystem::path data;    // the saved boards VIDER*.ANS
    // Read-only data (answer archives, help file), in the order they are looked up.
    std::vector<std::filesystem::path> shared;
};

// An environment variable's value; nullopt when it is not set.
using EnvironmentLookup = std::function<std::optional<std::string>(const char* name)>;
std::optional<std::string> SystemEnvironment(const char* name);

// The folders for a game whose executable lies in `programDir`. Without `oneFolder`: settings in
// $XDG_CONFIG_HOME/kilu (~/.config/kilu), saved boards in $XDG_DATA_HOME/kilu (~/.local/share/kilu);
// read-only data in programDir/../share/kilu, then <each XDG data folder>/kilu, then programDir.
// With `oneFolder`, settings and saved boards live there and it is looked in first for the rest.
// XDG variables that are empty or not absolute paths count as unset; without HOME the home folder
// is the password database's.
GameFolders ResolveFolders(const EnvironmentLookup& environment, const std::filesystem::path& programDir,
                           const std::optional<std::filesystem::path>& oneFolder);

// The first of `folders` holding `name` as a regular file; empty when none does.
std::filesystem::path FindSharedFile(const std::vector<std::filesystem::path>& folders, std::string_view name);

// The folder `kilu --dir` names, in the command line's own bytes: the value of the last
// `--dir <folder>` or `--dir=<folder>` before any `--`, made absolute from the current folder (an
// empty value names that folder) with "." and ".." taken out as written; nullopt without the option.
std::optional<std::filesystem::path> OneFolderArgument(int argc, const char* const* argv);

// The folder of the running program as the file system names it (the target of /proc/self/exe);
// `fallback` where that link cannot be read.
std::filesystem::path ProgramFolder(const std::filesystem::path& fallback);

// Makes `folder` and any missing parents; true when it is a folder afterwards.
bool MakeFolder(const std::filesystem::path& folder);

// Whether the program may create files in `folder`.
bool FolderWritable(const std::filesystem::path& folder);

// Whether the system refuses `path` for its length (longer than PATH_MAX, or a name in it longer
// than NAME_MAX): such a folder may exist all the same, but nothing can reach it by that name.
bool PathTooLong(const std::filesystem::path& path);

// Whether the program may open what `folder` holds by name (search permission, as the effective
// user); false for a folder that is not there too.
bool FolderSearchable(const std::filesystem::path& folder);

}  // namespace kilu
