// The main window: board picture, piece palette, tool bar and menus, and the game phases.
#pragma once

#include "draw/TMakeMovePice.h"
#include "model/GameState.h"
#include "game/RandomSource.h"
#include "files/LocalDateTime.h"

#include <QImage>
#include <QMainWindow>
#include <QString>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QFrame;
class QLabel;
class QPushButton;
class QToolButton;

namespace kilu {

class Picture;
class Prompter;
class TShowPat;
class TShowAll;
class HelpWindow;

// Which of the three palette looks a cell shows.
enum class PaletteLook { Free, Selected, Placed };

class TMainForm : public QMainWindow {
    Q_OBJECT
  public:
    // `randomSeed` fixes the remarks (tests); without it the generator is seeded from the clock.
    // `programDir` is where the settings file lives; empty means the current directory.
    explicit TMainForm(Prompter& prompter, std::optional<std::uint32_t> randomSeed = std::nullopt,
                       const QString& programDir = QString(), QWidget* parent = nullptr);
    // The game as the player gets it: message boxes over this window, the clock's seed, the
    // current directory.
    explicit TMainForm(QWidget* parent = nullptr);
    ~TMainForm() override;

    GameState& state() { return m_state; }
    const GameState& state() const { return m_state; }
    Prompter& prompter() { return *m_prompter; }
    const std::filesystem::path& settingsPath() const { return m_settingsPath; }

    // The one-line message panel; an empty text clears it.
    void SetPanelText(const QString& text);
    QString PanelText() const;

    // Repaints every cell of the rectangle on MainImg from the Board.
    void PaintMainBoard();
    // The empty board of the current rectangle, with an empty chooser.
    void IntVect();
    // Every piece free, nothing selected, every palette cell in its free look.
    void ResetPalette();
    // The empty chooser panel over any icons and mark.
    void ClearChooser();

    // Palette looks of piece k in PaletteIcons, and copying one onto its palette cell.
    static PixelRect GetUpRect(int k);
    static PixelRect GetDownRect(int k);
    static PixelRect GetNotRect(int k);
    void DrawPaletteCell(int k, PaletteLook look);

    PixelRect ChooserRect{};
    PixelRect HighlightRect{};
    bool ShapeBrowserOpen = false;
    bool AnswerBrowserOpen = false;

    // Controls, named as the game's texts refer to them.
    Picture* MainImg = nullptr;
    QFrame* PanelPice = nullptr;
    Picture* ImgPice = nullptr;
    QFrame* PanelSub = nullptr;
    QLabel* MsgPanel = nullptr;
    QToolButton* BtnHebi = nullptr;
    QToolButton* BtnAbort = nullptr;
    QToolButton* BtnHelp = nullptr;
    QToolButton* BtnAuto = nullptr;
    QToolButton* BtnUty = nullptr;
    QToolButton* BtnSave = nullptr;
    QToolButton* BtnLoad = nullptr;
    QToolButton* BtnNew = nullptr;
    QToolButton* BtnBack = nullptr;
    QToolButton* BtnQuit = nullptr;
    QToolButton* BtnEturan = nullptr;
    QPushButton* MirrBtn = nullptr;

    QAction* mnuSave = nullptr;
    QAction* mnuQuit = nullptr;
    QAction* mnuEturan = nullptr;
    QAction* mnuNew = nullptr;
    QAction* mnuRect = nullptr;
    QAction* mnuUser = nullptr;
    QAction* mnuMokuji = nullptr;
    QAction* mnuAbort = nullptr;

  public slots:
    void MainImgMouseDown(Qt::MouseButton button, QPoint position);
    void MainImgMouseMove(QPoint position);
    void ImgPiceMouseDown(Qt::MouseButton button, QPoint position);
    void ImgPiceMouseUp(Qt::MouseButton button, QPoint position);

    void BtnNewClick();
    void mnuNewClick() { BtnNewClick(); }
    void BtnHebiClick();
    void mnuRectClick() { BtnHebiClick(); }
    void MirrBtnClick();
    void BtnQuitClick();
    void mnuQuitClick();
    void BtnBackClick();
    void BtnAutoClick();
    void BtnSaveClick();
    void mnuSaveClick() { BtnSaveClick(); }
    void BtnLoadClick();
    void mnuEturanClick() { BtnLoadClick(); }
    void BtnEturanClick();
    void BtnUtyClick();
    void mnuUserClick() { BtnUtyClick(); }
    void BtnAbortClick();
    void mnuAbortClick() { BtnAbortClick(); }
    void BtnHelpClick();
    void mnuMokujiClick() { BtnHelpClick(); }

  public:
    void NewSet();
    // Tries to put the piece in hand with its anchor on Board index `anchor`.
    bool PlaceSelected(int anchor);
    void UndoLastPiece();
    // Takes SelectedPiece off the board and out of the placement record.
    void RemoveSelected();
    void ShowPieceFree();

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The work of the commands that the dialogs and browsers carry out. Each is called only after
    // its command's phase guard has passed (and the message panel has been emptied where the
    // command does that); the bodies here do nothing until those windows are connected.
    virtual void RunAnalysis();
    virtual void SaveCompletedBoard();
    virtual void ToggleShapeBrowser();
    virtual void ToggleAnswerBrowser();
    virtual void EditUserName();
    virtual void ChoiceRect();
    virtual void ShowAboutBox();
    virtual void ShowHelpContents();
    virtual void CloseShapeBrowser();
    virtual void CloseAnswerBrowser();
    virtual void QuitHelp();

  private:
    void BuildControls();
    void BuildMenus();
    void Build(const QString& programDir, std::optional<std::uint32_t> randomSeed);
    void FormCreate(const QString& programDir, std::optional<std::uint32_t> randomSeed);
    // Writes the settings file as the window closes.
    void FormCloseQuery();

    void ShowChooser(int k);
    void ChooserClick(int x, int y);
    void DropSelection();
    void PickUp(int x, int y);
    void PlaceAtCell(int anchor);
    void ShowRemark();
    void ShowMirrorButton();
    // The board cell under (x, y), or -1 outside BoardRect.
    int CellAt(int x, int y) const;
    bool HasPieceInHand() const;
    void RefreshMainImg(const PixelRect& area);

    std::unique_ptr<Prompter> m_ownPrompter;
    Prompter* m_prompter;
    GameState m_state;
    RandomSource m_random;
    TMakeMovePice m_sprite;
    QImage m_startPictures;  // ImgClrBmp
    QImage m_chooserPanel;   // ImgVect
    QImage m_orientIcons;    // PenVect
    QImage m_paletteIcons;   // ImgPIcon
    std::filesystem::path m_settingsPath;
    QPoint m_lastPointer;
    // The modeless browsers and the help viewer, created on first use.
    TShowPat* m_showPat = nullptr;
    TShowAll* m_showAll = nullptr;
    HelpWindow* m_help = nullptr;
    // Buttons held over the palette, and the one whose press the palette is acting on.
    Qt::MouseButtons m_paletteButtons;
    Qt::MouseButton m_palettePress = Qt::NoButton;

    // The analysis and the save command: the clock stamped on saved boards, the machine's local
    // time unless a test fixes it.
  public:
    void setClock(std::function<LocalDateTime()> clock) { m_clock = std::move(clock); }

  private:
    std::function<LocalDateTime()> m_clock = SystemNow;

    // The rectangle dialog and the help viewer.
  public:
    // The rectangle dialog's OK: a new game on `rectKind` (3..6; any other value keeps the
    // current rectangle), without asking.
    void ApplyRectangle(int rectKind);

  private:
    // Redad16.eve beside the program, else in ProgramDir; empty when neither has it.
    QString HelpFilePath() const;
};

}  // namespace kilu
