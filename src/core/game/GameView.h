// What the rules of play report to the window that shows the game: the scene, and what is not a
// picture: questions, the beep, the browsers, a folder that cannot be used, the clock.
#pragma once

#include "game/Scene.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace kilu {

// Why the folder of the saved boards could not take a board.
enum class FolderProblem : std::uint8_t { CannotCreate, PathTooLong, CannotWrite };

// The Yes/No questions of the game; RuleTexts.h has their texts.
enum class Question : std::uint8_t { ClearBoard, Quit, SaveBoard, SaveCompletion, GoOn };

// The window side of the game. Calls come in the order things happen; before a question, a beep or
// showNow the scene has been reported as it stands.
class GameView {
  public:
    virtual ~GameView() = default;

    // What the player sees is no longer the scene of the last report; the first report comes at
    // start-up. A window draws what differs from the scene it drew last.
    virtual void sceneChanged(const Scene& scene) = 0;

    // Both browsers close if they are open (Game::run opened them).
    virtual void browsersClosed() = 0;
    // A board was added to the start cell's shape file, by the save command or the analysis; what
    // shows the player's finds counts again.
    virtual void shapeStored() = 0;

    // A modal Yes/No question; true for Yes.
    virtual bool ask(Question question) = 0;
    // Every question of the game is put through here, with the game stopped where it asks (the
    // analysis' search at a completion). A view that asks as ask() does gives the answer at once
    // (the default); one that cannot hold the game until the player answers gives none, leaving
    // the question open, and hands the answer to Game::answer when the player has given it.
    virtual std::optional<bool> askOrLeaveOpen(Question question) { return ask(question); }
    virtual void beep() = 0;
    // A board could not be saved because of its folder (path in the file system's bytes).
    virtual void folderUnusable(std::string_view folder, FolderProblem problem) = 0;
    // A board could not be saved because another program held the file's lock through the wait
    // (path in the file system's bytes).
    virtual void fileInUse(std::string_view file) = 0;
    // A board was not saved because the file in the shape file's place is another kind of file,
    // left as it was (path in the file system's bytes).
    virtual void fileNotOurs(std::string_view file) = 0;
    // The shape file holds more records than any the game writes (MaxShapeRecords) and was refused
    // unread: a board was not saved, or the saved boards are not shown (path in the file system's
    // bytes).
    virtual void fileTooLarge(std::string_view file) = 0;
    // The search is about to hold the event loop: the scene just reported must reach the screen now.
    virtual void showNow() = 0;
};

}  // namespace kilu
