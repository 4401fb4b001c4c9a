// The XDG base directories and the search for read-only data.
#include "files/Folders.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace kilu {
namespace {

// An absolute path from the variable, or nullopt for unset, empty or relative values.
std::optional<std::filesystem::path> AbsoluteFrom(const EnvironmentLookup& environment, const char* name)
{
    const std::optional<std::string> value = environment(name);
    if (!value || value->empty() || (*value)[0] != '/')
        return std::nullopt;
    return std::filesystem::path(*value);
}

// Falls through in order: an absolute HOME, the password entry of the real user id, then the root,
// so the callers' default paths have something to start from.
std::filesystem::path HomeFolder(const EnvironmentLookup& environment)
{
    if (const auto home = AbsoluteFrom(environment, "HOME"))
        return *home;
    // getpwuid hands out static storage that a later call may overwrite, so the path is copied out
    // at once.
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir)
        return std::filesystem::path(entry->pw_dir);
    return std::filesystem::path("/");
}

}  // namespace

std::optional<std::string> SystemEnvironment(const char* name)
{
    const char* value = std::getenv(name);
    if (!value)
        return std::nullopt;
    // Copied, since a later change to the environment may invalidate getenv's pointer. A variable
    // set to nothing comes back as an empty string, not as nullopt.
    return std::string(value);
}

GameFolders ResolveFolders(const EnvironmentLookup& environment, const std::filesystem::path& programDir,
                           const std::optional<std::filesystem::path>& oneFolder)
{
    const std::filesystem::path home = HomeFolder(environment);
    // Worked out even when oneFolder is given: the settings and boards then go elsewhere, but this
    // folder is still searched for shared data.
    const std::filesystem::path dataHome =
        AbsoluteFrom(environment, "XDG_DATA_HOME").value_or(home / ".local" / "share") / AppFolderName;

    GameFolders folders;
    if (oneFolder) {
        folders.config = folders.data = *oneFolder;
        // Pushed before the others because FindSharedFile takes the first match.
        folders.shared.push_back(*oneFolder);
    } else {
        folders.config = AbsoluteFrom(environment, "XDG_CONFIG_HOME").value_or(home / ".config") / AppFolderName;
        folders.data = dataHome;
    }
    // The installed tree first, so a game installed under any prefix finds its own data.
    folders.shared.push_back((programDir / ".." / "share" / AppFolderName).lexically_normal());
    folders.shared.push_back(dataHome);
    std::string dataDirs = environment("XDG_DATA_DIRS").value_or("");
    if (dataDirs.empty())
        dataDirs = "/usr/local/share/:/usr/share/";
    std::size_t start = 0;
    while (start <= dataDirs.size()) {
        // Without a further colon, find gives npos and min turns it into the size, so the last
        // entry is still read and start then passes the end. "/a::b:/c" yields /a/kilu and
        // /c/kilu; the empty entry and the relative "b" are skipped.
        const std::size_t end = std::min(dataDirs.find(':', start), dataDirs.size());
        const std::string entry = dataDirs.substr(start, end - start);
        if (!entry.empty() && entry[0] == '/')
            folders.shared.push_back(std::filesystem::path(entry) / AppFolderName);
        start = end + 1;
    }
    folders.shared.push_back(programDir);
    return folders;
}

std::optional<std::filesystem::path> OneFolderArgument(int argc, const char* const* argv)
{
    constexpr std::string_view option = "--dir";
    std::optional<std::string> value;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument(argv[i]);
        if (argument == "--")
            break;
        // The next argument is taken whatever it looks like, so in "--dir --" the "--" is the
        // folder's name. A "--dir" at the very end has no value and leaves an earlier one
        // standing.
        if (argument == option && i + 1 < argc)
            value = argv[++i];
        else if (argument.starts_with(option) && argument.size() > option.size() && argument[option.size()] == '=')
            value = std::string(argument.substr(option.size() + 1));
    }
    if (!value)
        return std::nullopt;
    // The folder is named as the file system names it; a round trip through text would turn bytes
    // that are not UTF-8 (a Shift-JIS name) into others.
    std::error_code error;
    std::filesystem::path folder = std::filesystem::current_path(error);
    // Without a current folder, an absolute value still works and a relative one stays relative.
    if (error)
        folder.clear();
    // Joining an absolute value replaces the current folder. From /home/u, "x/../games/" becomes
    // /home/u/games/, and the step below drops the final slash; the root keeps its own.
    folder = (folder / *value).lexically_normal();
    if (!folder.has_filename() && folder != folder.root_path())
        folder = folder.parent_path();
    return folder;
}

std::filesystem::path ProgramFolder(const std::filesystem::path& fallback)
{
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || !program.is_absolute())
        return fallback;
    return program.parent_path();
}

std::filesystem::path FindSharedFile(const std::vector<std::filesystem::path>& folders, std::string_view name)
{
    for (const std::filesystem::path& folder : folders) {
        // With an error code, a folder that cannot be examined counts as a miss instead of
        // throwing, and the search goes on.
        std::error_code error;
        const std::filesystem::path file = folder / name;
        if (std::filesystem::is_regular_file(file, error))
            return file;
    }
    return {};
}

bool MakeFolder(const std::filesystem::path& folder)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // This check alone decides, whatever create_directories reported: a folder already there is a
    // success, a plain file in its place is not.
    return std::filesystem::is_directory(folder, error);
}

bool FolderWritable(const std::filesystem::path& folder)
{
    // Making an entry in a folder takes both write and search permission.
    return access(folder.c_str(), W_OK | X_OK) == 0;
}

bool PathTooLong(const std::filesystem::path& path)
{
    struct stat status {};
    // errno means something only after stat has failed, so the order of the two tests matters.
    // Other failures, such as a missing folder, give false.
    return ::stat(path.c_str(), &status) != 0 && errno == ENAMETOOLONG;
}

bool FolderSearchable(const std::filesystem::path& folder)
{
    // The effective user's rights, which are what opening a file there is judged by.
    return faccessat(AT_FDCWD, folder.c_str(), X_OK, AT_EACCESS) == 0;
}

}  // namespace kilu
