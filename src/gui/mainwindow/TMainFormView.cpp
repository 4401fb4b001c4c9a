// What the game reports, drawn on the board picture, the chooser, the palette and the panels.
#include "mainwindow/TMainForm.h"

#include "draw/BoardPainter.h"
#include "draw/BuiltinPictures.h"
#include "game/GameTexts.h"
#include "mainwindow/MainFormLayout.h"
#include "model/RectConfig.h"
#include "platform/Canvas.h"
#include "platform/Picture.h"
#include "platform/Prompter.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>

namespace kilu {

void TMainForm::SetPanelText(const QString& text)
{
    if (MsgPanel->text() != text)
        MsgPanel->setText(text);
}

void TMainForm::message(std::string_view text)
{
    SetPanelText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

bool TMainForm::ask(Question question)
{
    const std::string_view text = texts::QuestionText(question);
    const PromptIcon icon = question == Question::SaveBoard ? PromptIcon::Question : PromptIcon::Information;
    return m_prompter->ask(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), icon);
}

void TMainForm::beep()
{
    m_prompter->beep();
}

void TMainForm::folderUnusable(std::string_view folder, FolderProblem problem)
{
    const QString path = QFile::decodeName(QByteArray(folder.data(), static_cast<qsizetype>(folder.size())));
    m_prompter->tell(problem == FolderProblem::CannotCreate
                         ? QStringLiteral("保存フォルダ %1 を作れませんでした。").arg(path)
                         : QStringLiteral("保存フォルダ %1 に書き込めませんでした。").arg(path));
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
    ClearChooser();
    const GameState& state = m_game.state();
    const PixelRect source = layout::StartPictureSource(state.RectKind);
    CopyRect(MainImg->picture(), state.BoardRect,
             sheetFor(m_startPictures, MakeStartPictures, MainImg->scale(), state.BoardRect, source), source);
    m_shown.startPicture = state.RectKind;
    m_shown.boardPainted = false;
    refreshMainImg(state.BoardRect);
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
}

void TMainForm::orientationMarkToggled(int orientation)
{
    const PixelRect mark = layout::OrientationMark(orientation);
    InvertRect(MainImg->picture(), mark);
    m_shown.marks ^= 1u << orientation;
    refreshMainImg(mark);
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
}

void TMainForm::carryStarted()
{
    m_lastPointer = m_pressPoint;
    m_sprite.MakePice(m_game.state());
    m_sprite.DrawSprite(MainImg->picture(), m_lastPointer.x(), m_lastPointer.y());
    refreshMainImg(m_sprite.spriteRect());
}

void TMainForm::carryEnded()
{
    m_sprite.EraseSprite(MainImg->picture());
    refreshMainImg(m_sprite.spriteRect());
}

void TMainForm::mirrorOffered(MirrorKind kind)
{
    MirrBtn->setText(kind == MirrorKind::LeftRight ? QStringLiteral("左右反転") : QStringLiteral("前後反転"));
    MirrBtn->show();
}

void TMainForm::mirrorWithdrawn()
{
    MirrBtn->hide();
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
