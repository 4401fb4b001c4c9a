// Presses on the board picture and the palette, and the commands, handed to the game.
#include "mainwindow/TMainForm.h"

#include "mainwindow/MainFormLayout.h"
#include "platform/Picture.h"

namespace kilu {

BoardPress TMainForm::pressAt(int x, int y) const
{
    BoardPress press;
    const GameState& state = m_game.state();
    if (state.BoardRect.contains(x, y)) {
        press.column = layout::CellColumnAt(x);
        press.row = layout::CellRowAt(y);
    }
    if (ChooserRect.contains(x, y))
        press.orientation = layout::OrientationAt(x, y);
    return press;
}

void TMainForm::MainImgMouseDown(Qt::MouseButton button, QPoint position)
{
    // A palette press whose release went elsewhere ends before the board acts.
    if (m_palettePress != Qt::NoButton)
        ImgPiceMouseUp(m_palettePress, QPoint());
    if (button == Qt::RightButton) {
        m_game.boardCancelled();
        return;
    }
    m_pressPoint = position;
    m_boardPress = button;
    m_game.boardPressed(pressAt(position.x(), position.y()));
}

// Qt delivers the release to MainImg, wherever the pointer is by then, so a drag off the picture
// ends here too, outside the board.
void TMainForm::MainImgMouseUp(Qt::MouseButton button, QPoint position)
{
    if (button != m_boardPress)
        return;
    m_boardPress = Qt::NoButton;
    m_game.boardReleased(pressAt(position.x(), position.y()));
}

void TMainForm::MainImgMouseMove(QPoint position)
{
    const BoardPress under = pressAt(position.x(), position.y());
    setDescribedCell(under.column, under.row);
    if (!m_game.carrying())
        return;
    const PixelRect before = m_sprite.spriteRect();
    m_sprite.MoveSprite(MainImg->picture(), position.x(), position.y());
    m_lastPointer = position;
    refreshMainImg(before);
    refreshMainImg(m_sprite.spriteRect());
}

void TMainForm::ImgPiceMouseDown(Qt::MouseButton button, QPoint position)
{
    // A second button pressed while one is held belongs to the press under way.
    if (m_paletteButtons & ~Qt::MouseButtons(button))
        return;
    // A press whose release never reached the palette (a box opened meanwhile) ends first.
    if (m_palettePress != Qt::NoButton)
        ImgPiceMouseUp(m_palettePress, position);
    const int k = position.y() < 0 ? -1 : position.y() / layout::PaletteStep;
    if (m_game.palettePressed(k))
        m_palettePress = button;
}

void TMainForm::ImgPiceMouseUp(Qt::MouseButton button, QPoint)
{
    if (button != m_palettePress)
        return;
    m_palettePress = Qt::NoButton;
    m_game.paletteReleased();
}

void TMainForm::BtnNewClick()
{
    m_game.NewSet();
}

void TMainForm::BtnHebiClick()
{
    if (m_game.beginChooseRectangle())
        ChoiceRect();
}

void TMainForm::MirrBtnClick()
{
    m_game.mirror();
}

void TMainForm::BtnQuitClick()
{
    if (m_game.confirmQuit())
        close();
}

void TMainForm::mnuQuitClick()
{
    close();
}

void TMainForm::BtnBackClick()
{
    m_game.UndoLastPiece();
}

void TMainForm::BtnAutoClick()
{
    m_game.analyse();
}

void TMainForm::mnuHintClick()
{
    m_game.hint();
}

void TMainForm::BtnSaveClick()
{
    m_game.saveBoard();
}

void TMainForm::BtnLoadClick()
{
    const BrowseDecision decision = m_game.browseShapes(ShapeBrowserOpen);
    if (decision.step == BrowserStep::Close) {
        ShapeBrowserOpen = false;
        closeShapeBrowser();
    } else if (decision.step == BrowserStep::Open) {
        openShapeBrowser(decision.records);
    }
}

void TMainForm::BtnEturanClick()
{
    const BrowseDecision decision = m_game.browseAnswers(AnswerBrowserOpen);
    if (decision.step == BrowserStep::Close) {
        AnswerBrowserOpen = false;
        closeAnswerBrowser();
    } else if (decision.step == BrowserStep::Open) {
        openAnswerBrowser(decision.archive, decision.hasAnswers);
    }
}

void TMainForm::BtnUtyClick()
{
    if (m_game.beginDialogCommand(Command::CreatorName))
        editUserName();
}

void TMainForm::BtnAbortClick()
{
    if (m_game.beginDialogCommand(Command::About))
        showAboutBox();
}

void TMainForm::BtnHelpClick()
{
    showHelpContents();
}

}  // namespace kilu
