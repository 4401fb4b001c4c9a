// The main window: board picture, piece palette, tool bar and menus. It turns the player's presses,
// keys and commands into calls of the game and draws the scene the game reports.
#pragma once

#include "files/Language.h"
#include "files/LocalDateTime.h"
#include "game/Game.h"
#include "game/GameView.h"
#include "pictures/ScenePictures.h"
#include "platform/ScaledPicture.h"

#include <QImage>
#include <QMainWindow>
#include <QRect>
#include <QSize>
#include <QString>

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class QAbstractButton;
class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;

namespace kilu {

enum class ButtonGlyph;
class BesideWindows;
class BoardCursor;
class HintMark;
class Picture;
class Prompter;
class TShowPat;
class TShowAll;
class HelpWindow;

class TMainForm : public QMainWindow, private GameView {
    Q_OBJECT
  public:
    // `randomSeed` fixes the remarks (tests); without it the generator is seeded from the clock.
    // `folders` says where the settings, the saved boards and the read-only data are.
    TMainForm(Prompter& prompter, std::optional<std::uint32_t> randomSeed, const GameFolders& folders,
              QWidget* parent = nullptr);
    // A game that keeps everything in `oneFolder`, as `kilu --dir` does (tests).
    TMainForm(Prompter& prompter, std::optional<std::uint32_t> randomSeed, const std::filesystem::path& oneFolder,
              QWidget* parent = nullptr);
    // The same for a folder Qt names, whose name is UTF-8 (tests).
    TMainForm(Prompter& prompter, std::optional<std::uint32_t> randomSeed, const QString& oneFolder,
              QWidget* parent = nullptr);
    // The game as the player gets it: message boxes over this window and questions beside it, the
    // clock's seed.
    explicit TMainForm(const GameFolders& folders, QWidget* parent = nullptr);
    ~TMainForm() override;

    // The game behind the window, for tests that read the record and the scene.
    Game& game() { return m_game; }
    const Game& game() const { return m_game; }
    const std::filesystem::path& settingsPath() const { return m_settingsPath; }
    // The clock stamped on saved boards: the machine's local time unless a test fixes it.
    void setClock(std::function<LocalDateTime()> clock) { m_game.setClock(std::move(clock)); }

    // The zoom in percent the player chose (one of ZoomLevels; kept in the settings file), and the
    // one the window shows: the same, but 300 only where the screen has room for it.
    int zoom() const { return m_zoom; }
    int shownZoom() const { return m_shownZoom; }
    // Lays the window out and draws every picture again for `percent`; the game goes on as it was.
    void setZoom(int percent);
    // Closes the window as the file menu's quit does, for a logout: any dialog, message box or
    // menu open over it is refused first (innermost first, each once its caller has seen it go),
    // and nothing asks a question.
    void closeForLogout();

  protected:
    // A new language: every text of the window is set again (TMainFormTexts.cpp).
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Keyboard play (TMainFormKeys.cpp).
    void keyPressEvent(QKeyEvent* event) override;

  private slots:
    void MainImgMouseDown(Qt::MouseButton button, QPoint position);
    void MainImgDoubleClick(Qt::MouseButton button, QPoint position);
    void MainImgMouseMove(QPoint position);
    void MainImgMouseUp(Qt::MouseButton button, QPoint position);
    void ImgPiceMouseDown(Qt::MouseButton button, QPoint position);
    void ImgPiceDoubleClick(Qt::MouseButton button, QPoint position);
    void ImgPiceMouseUp(Qt::MouseButton button, QPoint position);

    // The file menu's quit, which closes the window without the quit button's question. Every
    // other command is the game's first (runCommand); commandTable() has them all.
    void mnuQuitClick();

  private:
    // What the game reports (TMainFormView.cpp): the scene drawn by what differs from the last.
    void sceneChanged(const Scene& scene) override;
    void browsersClosed() override;
    void shapeStored() override;
    bool ask(Question question) override;
    void beep() override;
    void showNow() override;
    void folderUnusable(std::string_view folder, FolderProblem problem) override;
    void fileInUse(std::string_view file) override;
    void fileNotOurs(std::string_view file) override;
    void fileTooLarge(std::string_view file) override;

    // Draws on MainImg and ImgPice what `to` shows and `from` did not, in the fixed order of the
    // pictures' layers: the board area, the start picture, the cells, the chooser and its mark,
    // the carried piece; then the palette cells.
    void drawPictures(const Scene& from, const Scene& to);
    // The frame, the hint's disc, the mirror button, the message panel and the commands, as `to`
    // has them; `all` sets each whatever the scene before showed.
    void showControls(const Scene& from, const Scene& to, bool all);
    // The game's part of a command, then the window's.
    void runCommand(Command command);

    // One command as the player reaches it; commandTable() holds them all (TMainFormCommands.cpp).
    // The texts are TMainForm's, translated as shown; a null name or text is a part it lacks.
    struct CommandEntry {
        // The command whose guard enables it.
        Command command;
        // The button that shows it (a tool button, or the mirror button) and the menu item, whose
        // name its action takes.
        const char* button = nullptr;
        const char* menuItem = nullptr;
        // A tool button's glyph, its hint (the tool tip before the key, and the button's accessible
        // name) and its accessible description. The hint item's hint is its tool tip.
        std::optional<ButtonGlyph> glyph = std::nullopt;
        const char* hint = nullptr;
        const char* description = nullptr;
        // The menu item's caption; the action's text is the hint where it has none.
        const char* caption = nullptr;
        // The key as QKeyCombination::toCombined(), 0 for none, and a second one that gives the
        // command too; held, a key repeats the command or not.
        int key = 0;
        int secondKey = 0;
        bool repeats = false;
        // What the window does in place of runCommand(command), where it does something else.
        void (TMainForm::*slot)() = nullptr;
    };
    static std::span<const CommandEntry> commandTable();
    // One action for each entry, shown by its button and its menu item (buildMenus places them).
    void buildCommands();
    // Each command's action, and so its button and menu item, enabled where the command acts.
    void enableCommands(const Scene& scene);
    // The actions' captions and tool tips in the language in use.
    void retranslateCommands();
    // The tool buttons' glyphs drawn for `scale` device pixels per design pixel.
    void redrawGlyphs(double scale);
    // The action of the entry whose menu item is `menuItem`.
    QAction* commandItem(const char* menuItem) const;
    // Whether a button shows `action`: then its tool tip is the button's, not the menu item's.
    bool shownByButton(const QAction* action) const;

    void buildControls();
    void buildMenus();
    // Every text the window shows, in the language of the translator installed now: caption, menus,
    // tool tips, the mirror button, the message panel and the accessible names and descriptions
    // (TMainFormTexts.cpp); the language items' tick, and an open help in the new language's file.
    void retranslate();
    // The menus' titles and items in the language in use.
    void retranslateMenus();
    // The 言語 submenu of 表示 (TMainFormLanguage.cpp): 日本語 and English, one of them ticked.
    void addLanguageItems(QMenu* view);
    // The player's choice from the submenu: every window speaks `language` at once, and the
    // settings file keeps it.
    void chooseLanguage(Language language);
    // Ticks the item of the language in use.
    void updateLanguageItems();
    // The board cursor the keys move, and the hint's mark (TMainFormKeys.cpp).
    void bindKeys();
    // The keys of keyboard play, as the presses they stand for; false for any other key.
    bool playKey(int key, bool autoRepeat);

    // Zoom and device pixel ratio (TMainFormScale.cpp).
    void addZoomItems(QMenu* view);
    // Notes the design places of the controls, before any zoom.
    void noteDesignPlaces();
    // Lays out and draws again when the zoom to show or the screen's pixel ratio changed.
    void applyScale();
    void layOutControls(double zoom);
    // Every picture drawn anew at the current scale: as shipped, then the scene over it.
    void redrawPictures(double scale);
    void stepZoom(int step);
    bool zoomFits(int percent) const;
    void updateZoomItems();
    void FormCreate(const GameFolders& folders);
    // Writes the settings file as the window closes.
    void FormCloseQuery();

    // The one-line message panel; an empty text clears it.
    void SetPanelText(const QString& text);
    // What the pointer at (x, y) on the board picture addresses in the scene shown.
    BoardPress pressAt(QPoint position) const;
    // Where the chooser shows the icons of the scene's piece; empty without one.
    PixelRect chooserRect(const Scene& scene) const;

    // The dialogs, the help viewer and the browsers (TMainFormDialogs.cpp, TMainFormBrowsers.cpp).
    void ChoiceRect();
    void editUserName();
    void showAboutBox();
    // The help at its topic `anchor` (HelpContentsAnchor, HelpKeysAnchor), in the language in use.
    void showHelp(const char* anchor);
    void quitHelp();
    // The help file of the language in use from the read-only data folders (Redad16_en.eve for
    // English, Redad16.eve where that is missing and for Japanese); empty when none has it.
    std::filesystem::path helpFilePath() const;
    void openShapeBrowser(long long records);
    void openAnswerBrowser(const std::filesystem::path& archive, bool hasAnswers);
    void closeShapeBrowser();
    void closeAnswerBrowser();

    // Accessible names and descriptions of the controls (TMainFormAccessible.cpp). The pictures'
    // descriptions say what the scene shows.
    void describeControls();
    // The names and descriptions that do not follow the game.
    void nameControls();
    // What board cell (column, row) shows, as "列 3 行 2: V" (columns and rows counted from 1).
    QString boardCellDescription(int column, int row) const;
    // The cell the board's description speaks of: the one under the pointer or the keyboard's;
    // (-1, -1) for none.
    void setDescribedCell(int column, int row);
    void describeBoard();
    void describePalette();
    void describeMessage();
    void describeMirror();

    // Each command's action and the button that shows it (null for a menu item alone), in the
    // order of commandTable().
    struct CommandParts {
        QAction* action = nullptr;
        QAbstractButton* button = nullptr;
    };
    std::vector<CommandParts> m_commands;

    std::unique_ptr<Prompter> m_ownPrompter;
    Prompter* m_prompter;
    Game m_game;
    // What the pictures and controls show: the scene drawn last.
    Scene m_scene;
    bool m_controlsShown = false;
    // The board and palette pictures put together from their sheets, the chooser's title set in
    // the Mincho font.
    ScenePictures m_pictures;
    // The chooser's title the pictures were drawn with; they are drawn again for another.
    QString m_chooserTitle;
    // The zoom chosen and shown, and the device pixel ratio the pictures are drawn for.
    int m_zoom = 100;
    int m_shownZoom = 100;
    qreal m_shownRatio = 1.0;
    // Each control's place and sizes at zoom 100.
    struct DesignPlace {
        QWidget* widget = nullptr;
        QRect rect;
        bool fixedSize = false;
        int fontPixels = 0;
        int lineWidth = 0;
        int indent = -1;
        QSize iconSize;
    };
    std::vector<DesignPlace> m_designPlaces;
    QAction* m_zoomIn = nullptr;
    QAction* m_zoomOut = nullptr;
    std::array<QAction*, 4> m_zoomLevels{};
    // The menus, whose titles follow the language.
    QMenu* m_fileMenu = nullptr;
    QMenu* m_viewMenu = nullptr;
    QMenu* m_optionsMenu = nullptr;
    QMenu* m_helpMenu = nullptr;
    QMenu* m_languageMenu = nullptr;
    QAction* m_japanese = nullptr;
    QAction* m_english = nullptr;
    // The language the settings file keeps: the one read from it, until the player chooses another
    // from the menu. `kilu --lang` speaks another for one run and leaves this as it was.
    Language m_savedLanguage = Language::Japanese;
    std::filesystem::path m_settingsPath;
    // The settings as the file held them at start: at exit only what differs from them, or what
    // nobody changed meanwhile, is written, so another game's changes made meanwhile stay.
    Settings m_settingsRead;
    // The settings file was there but could not be read at start: it is left as it is.
    bool m_settingsUnreadable = false;
    // The modeless browsers and the help viewer, created on first use.
    TShowPat* m_showPat = nullptr;
    TShowAll* m_showAll = nullptr;
    HelpWindow* m_help = nullptr;
    // The topic the help was last opened at, which a new language opens again.
    const char* m_helpTopic = nullptr;
    // Where they open, and their following the window's size (made with the controls).
    std::unique_ptr<BesideWindows> m_beside;
    // The board cell the keys act on, framed once an arrow key has shown it.
    BoardCursor* m_cursor = nullptr;
    // The hint's cell, marked until the player's next move.
    HintMark* m_hintMark = nullptr;
    int m_describedColumn = -1;
    int m_describedRow = -1;

    // Controls, named as the game's texts refer to them; tests find them by these object names.
    Picture* MainImg = nullptr;
    QFrame* PanelPice = nullptr;
    Picture* ImgPice = nullptr;
    QFrame* PanelSub = nullptr;
    QLabel* MsgPanel = nullptr;
    // The tool buttons BtnHebi … BtnEturan are the commands' (m_commands).
    QPushButton* MirrBtn = nullptr;
};

}  // namespace kilu
