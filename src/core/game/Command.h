// The commands of the tool bar, the menus and the mirror button, as the game knows them.
#pragma once

#include <cstdint>
#include <filesystem>

namespace kilu {

enum class Command : std::uint8_t {
    ChooseRectangle,
    ClearBoard,
    Mirror,
    TakeBack,
    // Undo takes back as TakeBack does; Redo puts the pieces taken back down again, the last one taken
    // back first, until another move changes the board.
    Undo,
    Redo,
    Save,
    BrowseShapes,
    BrowseAnswers,
    Analyse,
    Hint,
    CreatorName,
    About,
    Help,
    // The help at its list of keys.
    Keys,
    Quit,  // with the question and without
};
constexpr int CommandCount = static_cast<int>(Command::Quit) + 1;

// What the window does once a command has done the game's part.
enum class WindowStep : std::uint8_t {
    Nothing,
    // The rectangle dialog; its OK calls Game::applyRectangle and its closing, by either button,
    // Game::rectangleDialogClosed.
    OpenRectangleDialog,
    // The creator-name dialog; its OK calls Game::setUserName.
    OpenCreatorNameDialog,
    OpenAboutBox,
    OpenHelp,
    // The help at its topic of the keys.
    OpenHelpKeys,
    // The shape browser over `records` saved boards.
    OpenShapeBrowser,
    CloseShapeBrowser,
    // The answer browser over `archive`; `hasAnswers` says whether the start cell owns records in it.
    OpenAnswerBrowser,
    CloseAnswerBrowser,
    CloseWindow,
};

// The two modeless browsers the commands open and close.
enum class Browser : std::uint8_t { Shapes, Answers };

struct CommandStep {
    WindowStep step = WindowStep::Nothing;
    long long records = 0;
    bool hasAnswers = false;
    std::filesystem::path archive{};
};

}  // namespace kilu
