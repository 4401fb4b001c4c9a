// Not a test: saves the settings over and over, as a second game closing beside the first would.
// Usage: settings_saver <file> <count> <writer>; it starts once a line arrives on stdin and prints
// how many saves failed.
#include "files/SettingsFile.h"
#include "support/SettingsOfSave.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: settings_saver <file> <count> <writer>\n");
        return 2;
    }
    const std::filesystem::path file = argv[1];
    const int count = std::atoi(argv[2]);
    const int writer = std::atoi(argv[3]);

    // Both writers wait for the word, so that their saves overlap.
    std::string go;
    std::getline(std::cin, go);
    int failed = 0;
    for (int i = 0; i < count; ++i)
        if (!kilu::SaveSettings(file, kilutest::SettingsOfSave(writer, i)))
            ++failed;
    std::printf("%d\n", failed);
    return failed == 0 ? 0 : 1;
}
