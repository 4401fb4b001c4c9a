// Fuzz target: the settings file ZUVAD16.INI as the game loads it at the start and saves over it at
// the end, and loaded again after that.
#include "FuzzCheck.h"
#include "FuzzScratch.h"
#include "files/SettingsFile.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using kilu::FuzzCheck;
    static const kilu::FuzzScratch scratch;
    const std::filesystem::path file = scratch.write(kilu::SettingsFileName, data, size);
    const kilu::Settings loaded = kilu::LoadSettings(file);
    FuzzCheck(loaded.userName[20] == '\0', "the creator name is 20 bytes and a NUL");
    FuzzCheck(kilu::SaveSettings(file, loaded), "settings save over a file they were loaded from");
    const kilu::Settings again = kilu::LoadSettings(file);
    FuzzCheck(again.positions == loaded.positions, "saved positions load back the same");
    FuzzCheck(kilu::SaveSettings(file, again), "settings save a second time");
    FuzzCheck(kilu::LoadSettings(file).userName == again.userName, "a saved creator name loads back the same");
    return 0;
}
