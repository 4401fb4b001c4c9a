// The settings that save i of writer w stores, for the tests of two games saving at once.
#pragma once

#include "files/SettingsFile.h"
#include "files/UserName.h"

#include <cstdint>
#include <string>

namespace kilutest {

// Every value tells the writer and the save, so a read of the file shows whose whole result it is.
// Writer 0 stands for the file as it was before either writer began.
inline kilu::Settings SettingsOfSave(int writer, int save)
{
    const auto at = [](int x, int y) {
        return kilu::ScreenPoint{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
    };
    kilu::Settings settings;
    settings.positions.mainWindow = at(save, writer);
    settings.positions.rectDlg = at(-save, writer + 10);
    settings.positions.showAll = at(save + 1, -writer);
    settings.positions.showPat = at(writer, save - 1);
    settings.positions.userDlg = at(2 * save, 3 * writer);
    settings.positions.aboutDlg = at(100 * writer, -2 * save);
    std::string name = "W";
    name.append(std::to_string(writer)).append("-").append(std::to_string(save));
    settings.userName = kilu::MakeUserName(name);
    settings.zoom = kilu::ZoomLevels[(save + writer) % 4];
    return settings;
}

}  // namespace kilutest
