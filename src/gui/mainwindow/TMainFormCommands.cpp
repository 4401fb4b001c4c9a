// The main window's commands: their phase guards, clearing the board, the mirror and quitting.
#include "mainwindow/TMainForm.h"

#include "model/RectConfig.h"
#include "platform/Picture.h"
#include "platform/Prompter.h"

#include <QPushButton>

namespace kilu {
namespace {

// The phases in which the take-back, save, browse, creator-name and about commands act.
bool GameUnderWay(Phase phase)
{
    // PickPiece, PickOrient and OrientChosen pass, so a piece may be selected but not in hand.
    return phase != Phase::StartCell && phase != Phase::Moving;
}

}  // namespace

void TMainForm::BtnNewClick()
{
    NewSet();
}

void TMainForm::NewSet()
{
    // Refused while a piece is selected or carried, so the reset below has no selection to undo.
    if (m_state.PlayPhase != Phase::PickPiece)
        return;
    // Nothing has been touched up to here, so declining leaves the game and any open browser as
    // they were.
    if (!m_prompter->ask(QStringLiteral("現在の駒組みが失われますがいいですか？"), PromptIcon::Information))
        return;
    if (ShapeBrowserOpen) {
        ShapeBrowserOpen = false;
        CloseShapeBrowser();
    }
    if (AnswerBrowserOpen) {
        AnswerBrowserOpen = false;
        CloseAnswerBrowser();
    }
    // Hidden until a start cell is chosen again, when ShowMirrorButton decides afresh whether a
    // flip is offered.
    MirrBtn->hide();
    SetUpRectangle(m_state);
    ResetPalette();
    IntVect();
    m_state.PlayPhase = Phase::StartCell;
    SetPanelText(QStringLiteral("駒Ｘを置く位置を＊から選択"));
}

void TMainForm::BtnHebiClick()
{
    // StartCell is allowed here, unlike in NewSet, so the rectangle can be changed again before
    // the X piece is placed.
    if (m_state.PlayPhase != Phase::StartCell && m_state.PlayPhase != Phase::PickPiece)
        return;
    ChoiceRect();
}

// Mirrors the rectangle's cells through ScratchBoard, so every cell reads the old board.
void TMainForm::MirrBtnClick()
{
    if (MirrBtn->isHidden())
        return;
    const bool leftRight = m_state.CanFlipLeftRight;
    if (!leftRight && !m_state.CanFlipTopBottom)
        return;
    // A carried piece is lifted off while the board under it changes, then drawn again.
    const bool moving = m_state.PlayPhase == Phase::Moving;
    if (moving)
        m_sprite.EraseSprite(MainImg->image());

    const int w = m_state.BoardWidth;
    const int h = m_state.BoardHeight;
    const int stride = m_state.BoardStride;
    m_state.ScratchBoard = m_state.Board;
    // Cells are stored column by column, BoardStride apart. With w = 10, column 0 takes column 9
    // and the row stays; with h = 6, row 0 takes row 5 and the column stays. The full copy above
    // keeps the cells outside the rectangle unchanged.
    for (int c = 0; c < w; ++c)
        for (int r = 0; r < h; ++r)
            m_state.ScratchBoard[c * stride + r] =
                leftRight ? m_state.Board[(w - 1 - c) * stride + r] : m_state.Board[c * stride + (h - 1 - r)];
    m_state.Board = m_state.ScratchBoard;
    PaintMainBoard();

    if (moving) {
        // Drawn only after the repaint, which would otherwise cover it, and at the point
        // MainImgMouseMove last recorded, since a click brings no board position.
        m_sprite.DrawSprite(MainImg->image(), m_lastPointer.x(), m_lastPointer.y());
        RefreshMainImg(m_sprite.spriteRect());
    }
}

void TMainForm::BtnQuitClick()
{
    if (m_prompter->ask(QStringLiteral("もう止めちゃうの？"), PromptIcon::Information))
        close();
}

// Closes without the question that BtnQuitClick asks.
void TMainForm::mnuQuitClick()
{
    close();
}

void TMainForm::BtnBackClick()
{
    UndoLastPiece();
}

void TMainForm::BtnAutoClick()
{
    // Only with no piece selected or carried, because the search rearranges the board; RunAnalysis
    // itself checks how many pieces are placed and restores the board afterwards.
    if (m_state.PlayPhase != Phase::PickPiece)
        return;
    SetPanelText(QString());
    RunAnalysis();
}

void TMainForm::BtnSaveClick()
{
    if (!GameUnderWay(m_state.PlayPhase))
        return;
    SaveCompletedBoard();
}

void TMainForm::BtnLoadClick()
{
    if (!GameUnderWay(m_state.PlayPhase))
        return;
    // Cleared after the guard, so a refused click leaves the panel alone, such as the request to
    // choose a start cell.
    SetPanelText(QString());
    ToggleShapeBrowser();
}

void TMainForm::BtnEturanClick()
{
    if (!GameUnderWay(m_state.PlayPhase))
        return;
    SetPanelText(QString());
    ToggleAnswerBrowser();
}

void TMainForm::BtnUtyClick()
{
    if (!GameUnderWay(m_state.PlayPhase))
        return;
    SetPanelText(QString());
    EditUserName();
}

void TMainForm::BtnAbortClick()
{
    if (!GameUnderWay(m_state.PlayPhase))
        return;
    SetPanelText(QString());
    ShowAboutBox();
}

// Has no phase guard: help opens even while a piece is carried.
void TMainForm::BtnHelpClick()
{
    ShowHelpContents();
}

}  // namespace kilu
