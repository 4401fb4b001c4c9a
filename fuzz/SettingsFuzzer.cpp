// Fuzz target: the settings file ZUVAD16.INI as the game loads it at the start and saves over it at
// the end, and loaded again after that.
#include "FuzzCheck.h"
#include "FuzzScratch.h"
#include "files/ProfileFile.h"
#include "files/SettingsFile.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using kilu::FuzzCheck;
    static const kilu::FuzzScratch scratch;
    const std::filesystem::path file = scratch.write(kilu::SettingsFileName, data, size);
    const kilu::Settings loaded = kilu::LoadSettings(file);
    FuzzCheck(loaded.userName[20] == '\0', "the creator name is 20 bytes and a NUL");
    // Only a profile text is written over; any other file is left as it was.
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    if (!kilu::ProfileFile::parse(input).isProfile()) {
        kilu::SaveSettings(file, loaded);
        std::ifstream in(file, std::ios::binary);
        const std::string after((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        FuzzCheck(after == input, "a file that is no profile is not written over");
        return 0;
    }
    FuzzCheck(kilu::SaveSettings(file, loaded), "settings save over a file they were loaded from");
    const kilu::Settings again = kilu::LoadSettings(file);
    FuzzCheck(again.positions == loaded.positions, "saved positions load back the same");
    FuzzCheck(kilu::SaveSettings(file, again), "settings save a second time");
    FuzzCheck(kilu::LoadSettings(file).userName == again.userName, "a saved creator name loads back the same");
    return 0;
}
