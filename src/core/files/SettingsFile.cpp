// Reading and writing ZUVAD16.INI: section Point for the window corners, User/Name for the creator,
// View/Zoom for the main window's zoom, Language/Name for the language.
#include "files/SettingsFile.h"

#include "files/FolderLock.h"
#include "files/ProfileFile.h"
#include "files/RegularFile.h"
#include "files/UserName.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace kilu {
namespace {

constexpr std::string_view PointSection = "Point";
constexpr std::string_view UserSection = "User";
constexpr std::string_view NameKey = "Name";
// A section of its own, which readers that know only Point and User pass over.
constexpr std::string_view ViewSection = "View";
constexpr std::string_view ZoomKey = "Zoom";
// Another of its own, keyed like User.
constexpr std::string_view LanguageSection = "Language";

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

bool IsCoordinate(std::optional<int> value)
{
    return value && *value >= std::numeric_limits<std::int16_t>::min() &&
           *value <= std::numeric_limits<std::int16_t>::max();
}

bool IsZoomLevel(std::optional<int> value)
{
    return value && std::find(std::begin(ZoomLevels), std::end(ZoomLevels), *value) != std::end(ZoomLevels);
}

// Whether the file either lacks the key or holds a value of it this version reads as one (`reads`
// given the key's number). A value it does not know, a later version's or mistyped, is the
// player's: it stays as written until the player changes that setting.
template <typename Reads>
bool Understood(const ProfileFile& profile, std::string_view section, std::string_view key, Reads reads)
{
    return !profile.value(section, key) || reads(profile.intValue(section, key));
}

// Only a regular file is read, and it is opened before it is looked at: a device or pipe in the
// file's place could never end, and one put there after a look would make the open wait.
std::optional<std::string> ReadBytes(const std::filesystem::path& file)
{
    return ReadRegularFile(file, SettingsFileMaxBytes);
}

// A save writes the new text to the file's name, this and six letters or digits of mkstemp's, beside
// it. Versions before took the file's name and ".tmp" alone, a name two games saving at once share.
constexpr std::string_view TemporaryInfix = ".tmp-";
constexpr std::string_view TemporaryMark = "XXXXXX";
constexpr std::string_view OlderTemporarySuffix = ".tmp";
// Such an older game holds no lock; it writes and renames its temporary in well under this time.
constexpr auto OlderTemporaryAge = std::chrono::minutes(1);

bool IsLetterOrDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

enum class Temporary { None, Ours, Older };

// Whether `name` is that of a temporary of the file `fileName`, and whose.
Temporary TemporaryOf(std::string_view name, std::string_view fileName)
{
    if (name.substr(0, fileName.size()) != fileName)
        return Temporary::None;
    name.remove_prefix(fileName.size());
    if (name == OlderTemporarySuffix)
        return Temporary::Older;
    if (name.size() != TemporaryInfix.size() + TemporaryMark.size() ||
        name.substr(0, TemporaryInfix.size()) != TemporaryInfix)
        return Temporary::None;
    for (const char c : name.substr(TemporaryInfix.size()))
        if (!IsLetterOrDigit(c))
            return Temporary::None;
    return Temporary::Ours;
}

// Removes the temporaries of `file` that saves cut short (killed before the rename, say) left in
// its folder. Called under the folder's lock, which every save holds while its temporary exists, so
// each of ours found is such a leftover; an older version's is left alone while it may be a save in
// progress. Only regular files go: a folder or link of such a name is not a temporary.
void RemoveStaleTemporaries(const std::filesystem::path& folder, const std::filesystem::path& file)
{
    const std::string fileName = file.filename().string();
    const auto now = std::filesystem::file_time_type::clock::now();
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const Temporary kind = TemporaryOf(entry->path().filename().string(), fileName);
        std::error_code ignored;
        if (kind == Temporary::None || entry->symlink_status(ignored).type() != std::filesystem::file_type::regular)
            continue;
        if (kind == Temporary::Older) {
            const auto written = std::filesystem::last_write_time(entry->path(), ignored);
            if (ignored || now - written < OlderTemporaryAge)
                continue;
        }
        std::filesystem::remove(entry->path(), ignored);
    }
}

// The mode a file made now is given: 0666 less the umask, as a settings file made without a
// temporary would have. The umask is read from /proc, since umask() could only tell it by setting
// it for every thread meanwhile; where it cannot be read, mkstemp's owner-only mode stays.
mode_t NewFileMode()
{
    const std::optional<std::string> status = ReadRegularFile("/proc/self/status", 64 * 1024);
    if (!status)
        return 0600;
    const std::string_view text = *status;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (!line.starts_with("Umask:"))
            continue;
        const std::string digits(line.substr(6));
        char* stop = nullptr;
        const unsigned long mask = std::strtoul(digits.c_str(), &stop, 8);
        if (stop != digits.c_str())
            return static_cast<mode_t>(0666 & ~mask);
    }
    return 0600;
}

// Writes the whole text to a new temporary beside `file`, of a name no other save holds, with
// `mode`, and forces it to the disk, so that the rename which follows never leaves a short file
// behind. The temporary's path, or nothing when it could not be written whole (and is gone).
std::optional<std::filesystem::path> WriteTemporary(const std::filesystem::path& file, const std::string& bytes,
                                                    mode_t mode)
{
    std::string name = file.native();
    name.append(TemporaryInfix).append(TemporaryMark);
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    // The mode is the old file's, or a new file's; where it cannot be given, mkstemp's will do.
    static_cast<void>(::fchmod(fd, mode));
    bool ok = true;
    for (std::size_t done = 0; ok && done < bytes.size();) {
        const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        ok = written > 0;
        done += ok ? static_cast<std::size_t>(written) : 0;
    }
    ok = ok && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (!ok) {
        ::unlink(name.c_str());
        return std::nullopt;
    }
    return std::filesystem::path(std::move(name));
}

}  // namespace

std::filesystem::path SettingsPath(const std::filesystem::path& programDir)
{
    return programDir / SettingsFileName;
}

namespace {

// What a game starting on the text would read.
Settings SettingsOf(const ProfileFile& profile)
{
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
    settings.userName = MakeUserName(profile.readString(UserSection, NameKey, DefaultUserName(Language::Japanese)));
    if (const std::optional<int> zoom = profile.intValue(ViewSection, ZoomKey); IsZoomLevel(zoom))
        settings.zoom = *zoom;
    // A code this version does not know, written by a later one say, leaves the game in Japanese.
    settings.language = LanguageFromCode(profile.readString(LanguageSection, NameKey, "")).value_or(settings.language);
    return settings;
}

std::string_view NameBytes(const std::array<char, 21>& name)
{
    return std::string_view(name.data(), UserNameBytes);
}

// Two creator names mean the same when they are equal, or both a default and so neither chosen.
bool SameName(const std::array<char, 21>& a, const std::array<char, 21>& b)
{
    return a == b || (IsDefaultUserName(NameBytes(a)) && IsDefaultUserName(NameBytes(b)));
}

// Whether a save writes this game's value of a key, given what it read at start (`read`, or
// nothing known for a save of every value), what it holds `now` and what the file holds `there` as
// the save finds it: a value the game changed, yes; one it did not, only where nobody else changed
// it either, which puts a value written in another form (0x20, a name past 20 bytes, a missing
// key) in the game's own form and leaves another game's change alone.
template <typename T, typename Same = std::equal_to<T>>
bool Ours(const T* read, const T& now, const T& there, Same same = {})
{
    return read == nullptr || !same(*read, now) || same(there, *read);
}

SettingsSave SaveProfile(const std::filesystem::path& file, const Settings& settings, const Settings* read)
{
    std::error_code error;
    // Replace what a link points to, not the link itself.
    std::filesystem::path target = file;
    if (std::filesystem::is_symlink(file, error)) {
        const std::filesystem::path resolved = std::filesystem::canonical(file, error);
        if (!error)
            target = resolved;
    }

    // Two games closing at the same moment take turns from the read of the old file, whose lines of
    // others are kept, to the rename of the new one; and what one left of a save cut short is
    // removed by the next.
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
    const FolderLock lock(folder);
    // Another program that keeps the lock may be writing the file: nothing is changed under it.
    if (lock.busy())
        return SettingsSave::Failed;
    if (lock.locked())
        RemoveStaleTemporaries(folder, target);

    std::string old;
    const std::filesystem::file_status status = std::filesystem::status(target, error);
    const bool exists = std::filesystem::exists(status);
    if (exists) {
        // Sections of others that cannot be read would be lost by writing over them; and a
        // directory or device in the file's place is not ours to replace.
        std::optional<std::string> bytes = ReadBytes(target);
        if (!bytes)
            return SettingsSave::Failed;
        old = std::move(*bytes);
        // The rename below would replace even a read-only file; a read-only file is meant to stay.
        const int probe = OpenRegularFile(target, O_RDWR);
        if (probe < 0)
            return SettingsSave::Failed;
        ::close(probe);
    }

    ProfileFile profile = ProfileFile::parse(std::move(old));
    // Judged as found: a value set below may replace the very line that shows the file is no profile.
    const bool ofOurKind = profile.isProfile();
    // What the file holds now, which another game may have saved since this one started.
    const Settings there = SettingsOf(profile);
    bool changed = false;
    for (const PositionKeys& row : PositionTable) {
        std::optional<ScreenPoint> point;
        bool ours = false;
        if (row.placed != nullptr) {
            // A browser never placed stays without keys, so that it still opens beside the main window.
            point = settings.positions.*row.placed;
            ours = point && Ours(read ? &(read->positions.*row.placed) : nullptr, settings.positions.*row.placed,
                                 there.positions.*row.placed);
        } else {
            point = settings.positions.*row.field;
            ours = Ours(read ? &(read->positions.*row.field) : nullptr, settings.positions.*row.field,
                        there.positions.*row.field);
        }
        if (!ours)
            continue;
        // A corner the game did not move keeps a value of a key this version cannot read as written.
        const bool moved = read == nullptr || (row.placed != nullptr ? read->positions.*row.placed != point
                                                                     : read->positions.*row.field != *point);
        if (moved || Understood(profile, PointSection, row.left, IsCoordinate))
            changed |= profile.setInt(PointSection, row.left, point->x);
        if (moved || Understood(profile, PointSection, row.top, IsCoordinate))
            changed |= profile.setInt(PointSection, row.top, point->y);
    }
    // A default name in the file stays the one it is where the game's is a default too: the two
    // mean the same, the name of whatever language is in use.
    const bool defaultStays = read != nullptr && profile.value(UserSection, NameKey) &&
                              IsDefaultUserName(NameBytes(there.userName)) &&
                              IsDefaultUserName(NameBytes(settings.userName));
    if (!defaultStays && Ours(read ? &read->userName : nullptr, settings.userName, there.userName, SameName))
        changed |= profile.setString(UserSection, NameKey, NameBytes(settings.userName));
    // The zoom and the language get keys only once they are other than the first ones. A key the
    // game reads another way (a later version's level or language, say) stays as written while the
    // player keeps the setting.
    const bool zoomKey = profile.value(ViewSection, ZoomKey).has_value();
    const bool zoomKnown = Understood(profile, ViewSection, ZoomKey, IsZoomLevel);
    if (read ? settings.zoom != read->zoom || (zoomKey && zoomKnown && there.zoom == read->zoom)
             : settings.zoom != Settings{}.zoom || zoomKey)
        changed |= profile.setInt(ViewSection, ZoomKey, settings.zoom);
    const std::optional<std::string> languageCode = profile.value(LanguageSection, NameKey);
    const bool languageKnown =
        !languageCode || LanguageFromCode(profile.readString(LanguageSection, NameKey, "")).has_value();
    if (read
            ? settings.language != read->language || (languageCode && languageKnown && there.language == read->language)
            : settings.language != Settings{}.language || languageCode)
        changed |= profile.setString(LanguageSection, NameKey, LanguageCode(settings.language));
    // Nothing to change: the file stays as it is, byte for byte.
    if (exists && !changed)
        return SettingsSave::Saved;
    // Rewriting a file of another kind (a shell start-up file the name was linked to, a text in
    // another encoding) would destroy it: only a profile text is ours to rewrite.
    if (exists && !ofOurKind)
        return SettingsSave::NotSettings;
    // A file that the next start would not read is not written: the player is told the save failed,
    // and the old file, which that start still reads, stays.
    if (profile.serialize().size() > SettingsFileMaxBytes)
        return SettingsSave::Failed;

    const std::optional<std::filesystem::path> temporary =
        WriteTemporary(target, profile.serialize(), exists ? static_cast<mode_t>(status.permissions()) : NewFileMode());
    if (!temporary)
        return SettingsSave::Failed;
    std::filesystem::rename(*temporary, target, error);
    if (error) {
        std::filesystem::remove(*temporary, error);
        return SettingsSave::Failed;
    }
    // The rename is the save: only once the folder is on the disk does it outlast a power cut.
    return lock.sync() ? SettingsSave::Saved : SettingsSave::Failed;
}

}  // namespace

Settings LoadSettings(const std::filesystem::path& file)
{
    return SettingsOf(ProfileFile::parse(ReadBytes(file).value_or(std::string())));
}

SettingsReading ReadSettings(const std::filesystem::path& file)
{
    std::optional<std::string> bytes = ReadBytes(file);
    std::error_code error;
    // A link to nothing is no file; a file whose look fails too is there all the same.
    const bool there =
        !bytes && (std::filesystem::exists(file, error) || (error && error != std::errc::no_such_file_or_directory));
    return {SettingsOf(ProfileFile::parse(std::move(bytes).value_or(std::string()))), there};
}

bool SaveSettings(const std::filesystem::path& file, const Settings& settings)
{
    return SaveProfile(file, settings, nullptr) == SettingsSave::Saved;
}

bool SaveSettings(const std::filesystem::path& file, const Settings& settings, const Settings& read)
{
    return SaveSettingsFile(file, settings, read) == SettingsSave::Saved;
}

SettingsSave SaveSettingsFile(const std::filesystem::path& file, const Settings& settings, const Settings& read)
{
    return SaveProfile(file, settings, &read);
}

}  // namespace kilu
