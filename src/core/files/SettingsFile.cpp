// Reading and writing ZUVAD16.INI: section Point for the window corners, User/Name for the creator,
// View/Zoom for the main window's zoom.
#include "files/SettingsFile.h"

#include "files/ProfileFile.h"
#include "files/RegularFile.h"
#include "files/UserName.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <iterator>
#include <limits>
#include <optional>
#include <system_error>

#if defined(__unix__) || defined(__APPLE__)
#include <unistd.h>
#endif

namespace kilu {
namespace {

constexpr std::string_view PointSection = "Point";
constexpr std::string_view UserSection = "User";
constexpr std::string_view NameKey = "Name";
// A section of its own, which readers that know only Point and User pass over.
constexpr std::string_view ViewSection = "View";
constexpr std::string_view ZoomKey = "Zoom";
// Far beyond any settings file; a larger one is not read, and not written over either.
constexpr std::size_t SettingsFileLimit = 16 * 1024 * 1024;

// A row holds either a corner every window has or, for a window that may not have been placed
// yet, one that may be missing.
struct PositionKeys {
    std::string_view left;
    std::string_view top;
    ScreenPoint DialogPositions::*field;
    std::optional<ScreenPoint> DialogPositions::*placed;
};

// In the order they are written.
constexpr PositionKeys PositionTable[] = {
    {"Left", "Top", &DialogPositions::mainWindow, nullptr},
    {"RectDlgLeft", "RectDlgTop", &DialogPositions::rectDlg, nullptr},
    {"ShowAllLeft", "ShowAllTop", nullptr, &DialogPositions::showAll},
    {"ShowPatLeft", "ShowPatTop", nullptr, &DialogPositions::showPat},
    {"UserDlgLeft", "UserDlgTop", &DialogPositions::userDlg, nullptr},
    {"AbotDlgLeft", "AbotDlgTop", &DialogPositions::aboutDlg, nullptr},
};

// The corner a placed window had before there was a way to say it had none.
constexpr ScreenPoint PlacedDefault{0, 0};

// Positions are held in 16 bits; a value that would wrap is as unusable as one that is not a number.
std::int16_t ReadCoordinate(const ProfileFile& profile, std::string_view key, std::int16_t fallback)
{
    const int value = profile.readInt(PointSection, key, fallback);
    if (value < std::numeric_limits<std::int16_t>::min() || value > std::numeric_limits<std::int16_t>::max())
        return fallback;
    return static_cast<std::int16_t>(value);
}

// Only a regular file is read, and it is opened before it is looked at: a device or pipe in the
// file's place could never end, and one put there after a look would make the open wait.
std::optional<std::string> ReadBytes(const std::filesystem::path& file)
{
    return ReadRegularFile(file, SettingsFileLimit);
}

// Writes the whole text to a new file and forces it to the disk, so that the rename which follows
// never leaves a short file behind.
bool WriteNewFile(const std::filesystem::path& file, const std::string& bytes)
{
    // A named pipe left under the temporary's name must not make the save wait for a reader.
    const int fd = OpenRegularFile(file, O_WRONLY | O_CREAT | O_TRUNC);
    std::FILE* out = fd < 0 ? nullptr : ::fdopen(fd, "wb");
    if (out == nullptr) {
        if (fd >= 0)
            ::close(fd);
        return false;
    }
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    ok = std::fflush(out) == 0 && ok;
#if defined(__unix__) || defined(__APPLE__)
    ok = ok && ::fsync(::fileno(out)) == 0;
#endif
    ok = std::fclose(out) == 0 && ok;
    return ok;
}

}  // namespace

std::filesystem::path SettingsPath(const std::filesystem::path& programDir)
{
    return programDir / SettingsFileName;
}

Settings LoadSettings(const std::filesystem::path& file)
{
    const ProfileFile profile = ProfileFile::parse(ReadBytes(file).value_or(std::string()));
    Settings settings;
    const DialogPositions defaults;
    for (const PositionKeys& row : PositionTable) {
        if (row.placed != nullptr) {
            // Every version writes a browser's two keys together, and this one only once the player
            // has placed it: a file with neither has never had it placed. A file with either keeps
            // the meaning it always had, a missing or bad value standing for 0.
            if (!profile.value(PointSection, row.left) && !profile.value(PointSection, row.top))
                continue;
            settings.positions.*row.placed = ScreenPoint{ReadCoordinate(profile, row.left, PlacedDefault.x),
                                                         ReadCoordinate(profile, row.top, PlacedDefault.y)};
            continue;
        }
        const ScreenPoint fallback = defaults.*row.field;
        ScreenPoint& point = settings.positions.*row.field;
        point.x = ReadCoordinate(profile, row.left, fallback.x);
        point.y = ReadCoordinate(profile, row.top, fallback.y);
    }
    settings.userName = MakeUserName(profile.readString(UserSection, NameKey, DefaultUserName()));
    const int zoom = profile.readInt(ViewSection, ZoomKey, settings.zoom);
    for (const int level : ZoomLevels)
        if (zoom == level)
            settings.zoom = zoom;
    return settings;
}

bool SaveSettings(const std::filesystem::path& file, const Settings& settings)
{
    std::error_code error;
    // Replace what a link points to, not the link itself.
    std::filesystem::path target = file;
    if (std::filesystem::is_symlink(file, error)) {
        const std::filesystem::path resolved = std::filesystem::canonical(file, error);
        if (!error)
            target = resolved;
    }

    std::string old;
    const std::filesystem::file_status status = std::filesystem::status(target, error);
    const bool exists = std::filesystem::exists(status);
    if (exists) {
        // Sections of others that cannot be read would be lost by writing over them; and a
        // directory or device in the file's place is not ours to replace.
        std::optional<std::string> bytes = ReadBytes(target);
        if (!bytes)
            return false;
        old = std::move(*bytes);
        // The rename below would replace even a read-only file; a read-only file is meant to stay.
        const int probe = OpenRegularFile(target, O_RDWR);
        if (probe < 0)
            return false;
        ::close(probe);
    }

    ProfileFile profile = ProfileFile::parse(old);
    for (const PositionKeys& row : PositionTable) {
        const std::optional<ScreenPoint> point =
            row.placed != nullptr ? settings.positions.*row.placed : settings.positions.*row.field;
        // A browser never placed stays without keys, so that it still opens beside the main window.
        if (!point)
            continue;
        profile.setInt(PointSection, row.left, point->x);
        profile.setInt(PointSection, row.top, point->y);
    }
    profile.setString(UserSection, NameKey, std::string_view(settings.userName.data(), UserNameBytes));
    if (settings.zoom != Settings{}.zoom || profile.value(ViewSection, ZoomKey))
        profile.setInt(ViewSection, ZoomKey, settings.zoom);

    std::filesystem::path temporary = target;
    temporary += ".tmp";
    if (!WriteNewFile(temporary, profile.serialize())) {
        std::filesystem::remove(temporary, error);
        return false;
    }
    if (exists) {
        std::error_code ignored;  // the default mode of a new file will do
        std::filesystem::permissions(temporary, status.permissions(), ignored);
    }
    std::filesystem::rename(temporary, target, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

}  // namespace kilu
