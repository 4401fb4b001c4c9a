// The folder of the saved boards: made on the first save the player asks for, and blamed when a
// save fails because of it.
#pragma once

#include "game/GameView.h"

#include <filesystem>

namespace kilu {

class SaveFolder {
  public:
    explicit SaveFolder(std::filesystem::path folder) : m_folder(std::move(folder)) {}

    // Makes the folder and any missing parents, before a board is written.
    void prepare();
    // After a save that failed: tells the view when the folder could not be made or written.
    void reportFailure(GameView& view) const;

  private:
    std::filesystem::path m_folder;
    bool m_made = true;
};

}  // namespace kilu
