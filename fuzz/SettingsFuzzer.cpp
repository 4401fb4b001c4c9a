// Fuzz target: the settings file ZUVAD16.INI as the game reads it at the start and saves over it at
// quit, with one choice of the player's between, and read again after that. What a save writes is
// a file the reader takes, of the same values; what it does not write stays byte for byte.
#include "FuzzCheck.h"
#include "FuzzScratch.h"
#include "files/ProfileFile.h"
#include "files/SettingsFile.h"
#include "files/UserName.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace {

using kilu::FuzzCheck;
using kilu::Settings;

// The most a save adds to a file: every key of the game's, its sections and its line ends.
constexpr std::size_t MostAdded = 1024;
constexpr std::size_t SecondSaveBytes = 1024 * 1024;

std::string ReadWhole(const std::filesystem::path& file)
{
    // In one read: byte by byte, a file of megabytes would take seconds under the sanitizers.
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    std::string bytes(static_cast<std::size_t>(std::max<std::streamoff>(in.tellg(), 0)), '\0');
    in.seekg(0);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

// What the player did before quitting, picked by the input's last byte: nothing, moved the main
// window, zoomed, switched the language, chose a name.
Settings Chosen(Settings settings, std::string_view input)
{
    switch (input.empty() ? 0 : static_cast<unsigned char>(input.back()) % 5) {
    case 1:
        settings.positions.mainWindow = kilu::ScreenPoint{-7, 1234};
        break;
    case 2:
        settings.zoom = settings.zoom == 150 ? 300 : 150;
        break;
    case 3:
        settings.language =
            settings.language == kilu::Language::English ? kilu::Language::Japanese : kilu::Language::English;
        break;
    case 4:
        settings.userName = kilu::MakeUserName("Fuzz");
        break;
    default:
        break;
    }
    return settings;
}

bool SameValues(const Settings& a, const Settings& b)
{
    return a.positions == b.positions && a.userName == b.userName && a.zoom == b.zoom && a.language == b.language;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const kilu::FuzzScratch scratch;
    const std::filesystem::path file = scratch.write(kilu::SettingsFileName, data, size);
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const kilu::SettingsReading reading = kilu::ReadSettings(file);
    FuzzCheck(reading.unreadable == (size > kilu::SettingsFileMaxBytes), "a file up to the limit is read");
    if (reading.unreadable)
        return 0;
    const Settings& read = reading.settings;
    FuzzCheck(read.userName[20] == '\0', "the creator name is 20 bytes and a NUL");

    const Settings now = Chosen(read, input);
    const kilu::SettingsSave outcome = kilu::SaveSettingsFile(file, now, read);
    const std::string after = ReadWhole(file);
    // Judged again here only where a check needs it: for a long input it costs as much as the save.
    const auto isProfile = [&] { return kilu::ProfileFile::parse(input).isProfile(); };
    if (outcome != kilu::SettingsSave::Saved) {
        FuzzCheck(after == input, "a save not made leaves the file as it was");
        FuzzCheck(outcome == kilu::SettingsSave::NotSettings ? !isProfile()
                                                             : size + MostAdded > kilu::SettingsFileMaxBytes,
                  "a save is refused only over a file that is no profile, or one it would take past the limit");
        return 0;
    }
    const bool unchanged = after == input;
    FuzzCheck(unchanged || size > SecondSaveBytes || isProfile(), "a file that is no profile is not written over");
    FuzzCheck(after.size() <= kilu::SettingsFileMaxBytes, "no save writes a file past the reader's limit");
    const kilu::SettingsReading back = kilu::ReadSettings(file);
    FuzzCheck(!back.unreadable, "a file a save wrote is read");
    FuzzCheck(SameValues(back.settings, now), "a file a save wrote reads back to the values saved");

    // A save of every value, as the tools and the tests make it, over what the first left; not for
    // long inputs, whose every load and save takes long under the sanitizers, while the one above
    // is the one a player's file meets.
    if (size > SecondSaveBytes || !(unchanged ? isProfile() : true))
        return 0;
    const bool saved = kilu::SaveSettings(file, back.settings);
    FuzzCheck(saved || after.size() + MostAdded > kilu::SettingsFileMaxBytes, "settings save a second time");
    const kilu::SettingsReading again = kilu::ReadSettings(file);
    FuzzCheck(!again.unreadable && SameValues(again.settings, back.settings),
              "a second save reads back to the same values");
    return 0;
}
