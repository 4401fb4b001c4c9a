// What the game reports, drawn on the board picture, the chooser, the palette and the panels.
#include "mainwindow/TMainForm.h"

#include "draw/BoardPainter.h"
#include "draw/BoardSheets.h"
#include "game/RuleTexts.h"
#include "mainwindow/BoardCursor.h"
#include "mainwindow/HintMark.h"
#include "mainwindow/MainFormLayout.h"
#include "model/RectConfig.h"
#include "platform/Canvas.h"
#include "platform/Picture.h"
#include "platform/Prompter.h"
#include "platform/TranslatedText.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>

namespace kilu {

void TMainForm::SetPanelText(const QString& text)
{
    if (MsgPanel->text() != text)
        MsgPanel->setText(text);
    describeMessage();
}

void TMainForm::message(const GameText& text)
{
    m_message = text;
    SetPanelText(Translated(text));
}

bool TMainForm::ask(Question question)
{
    const PromptIcon icon = question == Question::SaveBoard ? PromptIcon::Question : PromptIcon::Information;
    return m_prompter->ask(TranslatedSource(texts::Context, texts::QuestionText(question)), icon);
}

void TMainForm::beep()
{
    m_prompter->beep();
}

void TMainForm::folderUnusable(std::string_view folder, FolderProblem problem)
{
    const QString path = QFile::decodeName(QByteArray(folder.data(), static_cast<qsizetype>(folder.size())));
    m_prompter->tell(problem == FolderProblem::CannotCreate ? tr("保存フォルダ %1 を作れませんでした。").arg(path)
                                                            : tr("保存フォルダ %1 に書き込めませんでした。").arg(path));
}

// The search holds the event loop until its next question opens, so a scheduled repaint would come
// too late.
void TMainForm::showNow()
{
    MsgPanel->repaint();
    MainImg->repaint();
}

void TMainForm::paintMainBoard()
{
    PaintBoard(MainImg->picture(), m_game.state());
    m_shown.boardPainted = true;
    refreshMainImg(m_game.state().BoardRect);
}

// A carried piece is lifted off while the board under it changes, then drawn again.
void TMainForm::boardChanged()
{
    const bool carried = m_sprite.isShown();
    if (carried)
        m_sprite.EraseSprite(MainImg->picture());
    paintMainBoard();
    if (carried) {
        m_sprite.DrawSprite(MainImg->picture(), m_lastPointer.x(), m_lastPointer.y());
        refreshMainImg(m_sprite.spriteRect());
    }
    m_starsShown = false;
    describeBoard();
}

void TMainForm::boardAreaCleared()
{
    FillRect(MainImg->picture(), ClearRect, Qt::white);
    m_shown.boardAreaCleared = true;
    m_shown.startPicture = 0;
    m_shown.boardPainted = false;
    refreshMainImg(ClearRect);
}

// IntVect: the chooser emptied, then the rectangle's empty board with its stars.
void TMainForm::emptyBoardShown()
{
    // A new board starts the keys afresh, as at start-up: no frame, the first cell.
    m_cursor->hide();
    m_cursor->moveTo(0, 0);
    ClearChooser();
    const GameState& state = m_game.state();
    const PixelRect source = layout::StartPictureSource(state.RectKind);
    CopyRect(MainImg->picture(), state.BoardRect,
             sheetFor(m_startPictures, MakeStartPictures, MainImg->scale(), state.BoardRect, source), source);
    m_shown.startPicture = state.RectKind;
    m_shown.boardPainted = false;
    refreshMainImg(state.BoardRect);
    m_starsShown = true;
    setDescribedCell(m_describedColumn, m_describedRow);
    describeBoard();
}

void TMainForm::ClearChooser()
{
    CopyRect(MainImg->picture(), layout::ChooserPanelRect,
             sheetFor(m_chooserPanel, MakeChooserPanel, MainImg->scale(), layout::ChooserPanelRect,
                      layout::ChooserPanelSource),
             layout::ChooserPanelSource);
    m_shown.chooserPiece = -1;
    m_shown.marks = 0;
    refreshMainImg(layout::ChooserPanelRect);
    m_shownChooserPiece = m_markedOrientation = -1;
    describeBoard();
}

void TMainForm::chooserCleared()
{
    ClearChooser();
}

void TMainForm::chooserShown(int piece)
{
    const GameState& state = m_game.state();
    ChooserRect = layout::ChooserRectFor(piece, state.IChooserWidth, state.ChooserRows[piece]);
    const PixelRect source = state.ChooserSource[piece];
    CopyRect(MainImg->picture(), ChooserRect,
             sheetFor(m_orientIcons, MakeOrientIconSheet, MainImg->scale(), ChooserRect, source), source);
    m_shown.chooserPiece = piece;
    m_shown.marks = 0;
    refreshMainImg(ChooserRect);
    m_shownChooserPiece = piece;
    m_markedOrientation = -1;
    describeBoard();
}

void TMainForm::orientationMarkToggled(int orientation)
{
    const PixelRect mark = layout::OrientationMark(orientation);
    InvertRect(MainImg->picture(), mark);
    m_shown.marks ^= 1u << orientation;
    refreshMainImg(mark);
    m_markedOrientation = m_markedOrientation == orientation ? -1 : orientation;
    describeBoard();
}

void TMainForm::DrawPaletteCell(int k, PaletteLook look)
{
    if (k < 0 || k >= PaletteCount)
        return;
    const PixelRect cell = layout::PaletteCell(k, PaletteLook::Free);
    const PixelRect source = layout::PaletteCell(k, look);
    CopyRect(ImgPice->picture(), cell, sheetFor(m_paletteIcons, MakePaletteIcons, ImgPice->scale(), cell, source),
             source);
    m_shown.palette[static_cast<std::size_t>(k)] = look;
    ImgPice->refresh(cell);
    m_paletteLooks[k] = look;
    describePalette();
}

void TMainForm::paletteCellChanged(int piece, PaletteLook look)
{
    DrawPaletteCell(piece, look);
}

void TMainForm::paletteReset()
{
    CopyRect(ImgPice->picture(), layout::PaletteColumn,
             sheetFor(m_paletteIcons, MakePaletteIcons, ImgPice->scale(), layout::PaletteColumn, layout::PaletteColumn),
             layout::PaletteColumn);
    m_shown.palette.fill(PaletteLook::Free);
    ImgPice->refresh();
    m_paletteLooks.fill(PaletteLook::Free);
    describePalette();
}

void TMainForm::carryStarted()
{
    m_lastPointer = m_pressPoint;
    m_sprite.MakePice(m_game.state());
    m_sprite.DrawSprite(MainImg->picture(), m_lastPointer.x(), m_lastPointer.y());
    refreshMainImg(m_sprite.spriteRect());
    describeBoard();
}

void TMainForm::carryEnded()
{
    m_sprite.EraseSprite(MainImg->picture());
    refreshMainImg(m_sprite.spriteRect());
    describeBoard();
}

// The keyboard's cell goes to the hint too, so that Return puts the piece down as a click would.
void TMainForm::hintMarked(int column, int row)
{
    m_hintMark->moveTo(column, row);
    m_hintMark->show();
    m_cursor->moveTo(column, row);
    if (!m_cursor->isHidden())
        setDescribedCell(column, row);
    describeBoard();
}

void TMainForm::hintUnmarked()
{
    m_hintMark->hide();
    describeBoard();
}

void TMainForm::mirrorOffered(MirrorKind kind)
{
    m_mirrorKind = kind;
    MirrBtn->setText(kind == MirrorKind::LeftRight ? tr("左右反転") : tr("前後反転"));
    MirrBtn->show();
    describeMirror(kind);
}

void TMainForm::mirrorWithdrawn()
{
    MirrBtn->hide();
}

// The tool buttons and menu items of the commands, by object name. A command that does not act
// shows disabled; the mirror button acts whenever it is shown.
void TMainForm::commandsChanged()
{
    static constexpr struct {
        const char* control;
        Command command;
    } controls[] = {
        {"BtnHebi", Command::ChooseRectangle},
        {"mnuRect", Command::ChooseRectangle},
        {"BtnNew", Command::ClearBoard},
        {"mnuNew", Command::ClearBoard},
        {"BtnBack", Command::TakeBack},
        {"BtnSave", Command::Save},
        {"mnuSave", Command::Save},
        {"BtnLoad", Command::BrowseShapes},
        {"mnuEturan", Command::BrowseShapes},
        {"BtnEturan", Command::BrowseAnswers},
        {"BtnAuto", Command::Analyse},
        {"mnuHint", Command::Hint},
        {"BtnUty", Command::CreatorName},
        {"mnuUser", Command::CreatorName},
        {"BtnAbort", Command::About},
        {"mnuAbort", Command::About},
        {"BtnHelp", Command::Help},
        {"mnuMokuji", Command::Help},
        {"BtnQuit", Command::Quit},
        {"mnuQuit", Command::Quit},
    };
    for (const auto& [control, command] : controls) {
        const QString name = QString::fromLatin1(control);
        const bool acts = m_game.commandAvailable(command);
        if (auto* button = findChild<QWidget*>(name))
            button->setEnabled(acts);
        else if (auto* item = findChild<QAction*>(name))
            item->setEnabled(acts);
    }
}

void TMainForm::browsersClosed()
{
    if (ShapeBrowserOpen) {
        ShapeBrowserOpen = false;
        closeShapeBrowser();
    }
    if (AnswerBrowserOpen) {
        AnswerBrowserOpen = false;
        closeAnswerBrowser();
    }
}

void TMainForm::refreshMainImg(const PixelRect& area)
{
    MainImg->refresh(area);
}

}  // namespace kilu
