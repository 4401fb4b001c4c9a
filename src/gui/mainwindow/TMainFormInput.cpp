// Presses on the board picture and the palette, mapped to the game's cells, icons and buttons, and
// the commands, handed to the game with what the window does after them.
#include "mainwindow/TMainForm.h"

#include "help/HelpWindow.h"
#include "mainwindow/MainFormLayout.h"
#include "model/Orientations.h"
#include "model/RectConfig.h"
#include "platform/Picture.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

namespace kilu {
namespace {

PointerButton ButtonOf(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return PointerButton::Left;
    case Qt::RightButton:
        return PointerButton::Right;
    case Qt::MiddleButton:
        return PointerButton::Middle;
    default:
        return PointerButton::Other;
    }
}

int PieceAt(QPoint position)
{
    return position.y() < 0 ? -1 : position.y() / layout::PaletteStep;
}

}  // namespace

PixelRect TMainForm::chooserRect(const Scene& scene) const
{
    return layout::ChooserRectOf(scene);
}

BoardPress TMainForm::pressAt(QPoint position) const
{
    BoardPress press;
    const int x = position.x(), y = position.y();
    press.point = {static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
    const RectConfig* config = FindRectConfig(m_scene.rectKind);
    if (config && config->BoardRect.contains(x, y)) {
        press.column = layout::CellColumnAt(x);
        press.row = layout::CellRowAt(y);
    }
    if (chooserRect(m_scene).contains(x, y))
        press.orientation = layout::OrientationAt(x, y);
    return press;
}

void TMainForm::MainImgMouseDown(Qt::MouseButton button, QPoint position)
{
    m_game.boardPress(ButtonOf(button), pressAt(position));
}

void TMainForm::MainImgDoubleClick(Qt::MouseButton button, QPoint position)
{
    m_game.boardPress(ButtonOf(button), pressAt(position), true);
}

// Qt delivers the release to MainImg, wherever the pointer is by then, so a drag off the picture
// ends here too, outside the board.
void TMainForm::MainImgMouseUp(Qt::MouseButton button, QPoint position)
{
    m_game.boardRelease(ButtonOf(button), pressAt(position));
}

void TMainForm::MainImgMouseMove(QPoint position)
{
    const BoardPress under = pressAt(position);
    setDescribedCell(under.column, under.row);
    m_game.boardMove(under);
}

void TMainForm::ImgPiceMouseDown(Qt::MouseButton button, QPoint position)
{
    m_game.palettePress(ButtonOf(button), PieceAt(position), ImgPice->buttonsAtPress() & ~Qt::MouseButtons(button));
}

void TMainForm::ImgPiceDoubleClick(Qt::MouseButton button, QPoint position)
{
    m_game.palettePress(ButtonOf(button), PieceAt(position), ImgPice->buttonsAtPress() & ~Qt::MouseButtons(button),
                        true);
}

void TMainForm::ImgPiceMouseUp(Qt::MouseButton button, QPoint)
{
    m_game.paletteRelease(ButtonOf(button));
}

void TMainForm::runCommand(Command command)
{
    const CommandStep step = m_game.run(command);
    switch (step.step) {
    case WindowStep::Nothing:
        break;
    case WindowStep::OpenRectangleDialog:
        ChoiceRect();
        break;
    case WindowStep::OpenCreatorNameDialog:
        editUserName();
        break;
    case WindowStep::OpenAboutBox:
        showAboutBox();
        break;
    case WindowStep::OpenHelp:
        showHelp(HelpContentsAnchor);
        break;
    case WindowStep::OpenHelpKeys:
        showHelp(HelpKeysAnchor);
        break;
    case WindowStep::OpenShapeBrowser:
        openShapeBrowser(step.records);
        break;
    case WindowStep::CloseShapeBrowser:
        closeShapeBrowser();
        break;
    case WindowStep::OpenAnswerBrowser:
        openAnswerBrowser(step.archive, step.hasAnswers);
        break;
    case WindowStep::CloseAnswerBrowser:
        closeAnswerBrowser();
        break;
    case WindowStep::CloseWindow:
        close();
        break;
    }
}

void TMainForm::mnuQuitClick()
{
    close();
}

void TMainForm::closeForLogout()
{
    // A dialog or message box runs an event loop of its own, and the code that opened it goes on
    // when it ends: one is refused at a time, and the next look comes after its loop has ended.
    if (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
        QTimer::singleShot(0, this, &TMainForm::closeForLogout);
        return;
    }
    if (QWidget* modal = QApplication::activeModalWidget()) {
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->hide();
        QTimer::singleShot(0, this, &TMainForm::closeForLogout);
        return;
    }
    close();
}

}  // namespace kilu
