// The scene the game reports, drawn on the board picture, the chooser and the palette by what
// differs from the scene drawn before; the overlays, panels and commands set from it.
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
    switch (problem) {
    case FolderProblem::CannotCreate:
        m_prompter->tell(tr("保存フォルダ %1 を作れませんでした。").arg(path));
        break;
    case FolderProblem::PathTooLong:
        m_prompter->tell(tr("保存フォルダ %1 のパスが長すぎて使えません。").arg(path));
        break;
    case FolderProblem::CannotWrite:
        m_prompter->tell(tr("保存フォルダ %1 に書き込めませんでした。").arg(path));
        break;
    }
}

void TMainForm::fileInUse(std::string_view file)
{
    const QString path = QFile::decodeName(QByteArray(file.data(), static_cast<qsizetype>(file.size())));
    m_prompter->tell(tr("%1 は他のプログラムが使っているため書き込めませんでした。").arg(path));
}

void TMainForm::fileNotOurs(std::string_view file)
{
    const QString path = QFile::decodeName(QByteArray(file.data(), static_cast<qsizetype>(file.size())));
    m_prompter->tell(tr("%1 は完成形のファイルではないので、保存しませんでした。").arg(path));
}

void TMainForm::fileTooLarge(std::string_view file)
{
    const QString path = QFile::decodeName(QByteArray(file.data(), static_cast<qsizetype>(file.size())));
    m_prompter->tell(tr("%1 は完成形のファイルとしては大きすぎるので、読みませんでした。").arg(path));
}

// The search holds the event loop until its next question opens, so a scheduled repaint would come
// too late.
void TMainForm::showNow()
{
    MsgPanel->repaint();
    MainImg->repaint();
}

void TMainForm::sceneChanged(const Scene& scene)
{
    const Scene before = m_scene;
    m_scene = scene;
    drawPictures(before, scene);
    showControls(before, scene, !m_controlsShown);
    m_controlsShown = true;
}

void TMainForm::drawPictures(const Scene& from, const Scene& to)
{
    ScaledPicture& board = MainImg->picture();
    const RectConfig* config = FindRectConfig(to.rectKind);
    if (config == nullptr)
        return;
    const bool newRectangle = from.rectKind != to.rectKind;
    // IntVect: the rectangle's empty board with its stars; the area any rectangle covers turns white
    // first, so that remains of a longer board do not show beside a shorter one.
    const bool clearArea = to.areaCleared && (newRectangle || !from.areaCleared);
    const bool startPicture = clearArea || newRectangle || (to.starsShown && !from.starsShown);
    const bool everyCell = !to.starsShown && (startPicture || from.starsShown);
    const bool cells = everyCell || (!to.starsShown && from.board != to.board);
    const bool chooser = from.chooserPiece != to.chooserPiece || (to.chooserPiece >= 0 && newRectangle);
    const bool mark = chooser || from.markedOrientation != to.markedOrientation;
    // The carried piece is lifted off while anything under it changes, and drawn again over it.
    const bool lift = m_sprite.isShown() && (from.carried != to.carried || startPicture || cells || chooser || mark);
    if (lift) {
        m_sprite.EraseSprite(PixelsOf(board.image));
        MainImg->refresh(m_sprite.spriteRect());
    }
    if (startPicture) {
        if (clearArea) {
            FillRect(board, ClearRect, Qt::white);
            MainImg->refresh(ClearRect);
        }
        const PixelRect source = layout::StartPictureSource(to.rectKind);
        CopyRect(board, config->BoardRect,
                 sheetFor(m_startPictures, MakeStartPictures, board.scale, config->BoardRect, source), source);
        MainImg->refresh(config->BoardRect);
    }
    if (cells) {
        for (int c = 0; c < to.width; ++c)
            for (int r = 0; r < to.height; ++r)
                if (everyCell || from.cell(c, r) != to.cell(c, r))
                    PaintBoardCell(board, c, r, to.cell(c, r));
        MainImg->refresh(config->BoardRect);
    }
    if (chooser) {
        ClearChooser();
        if (to.chooserPiece >= 0) {
            const PixelRect rect = chooserRect(to);
            const PixelRect source = ChooserSourceFor(*config, to.chooserPiece);
            CopyRect(board, rect, sheetFor(m_orientIcons, MakeOrientIconSheet, board.scale, rect, source), source);
            MainImg->refresh(rect);
        }
    }
    if (mark) {
        // The mark inverts the icon's square, so inverting it again takes it away.
        if (!chooser && from.markedOrientation >= 0) {
            InvertRect(board, layout::OrientationMark(from.markedOrientation));
            MainImg->refresh(layout::OrientationMark(from.markedOrientation));
        }
        if (to.markedOrientation >= 0) {
            InvertRect(board, layout::OrientationMark(to.markedOrientation));
            MainImg->refresh(layout::OrientationMark(to.markedOrientation));
        }
    }
    if (to.carried.shown() && !m_sprite.isShown()) {
        if (from.carried.piece != to.carried.piece || from.carried.orientation != to.carried.orientation)
            m_sprite.MakePice(to.carried.piece, to.carried.orientation);
        const ScreenPoint at =
            to.carried.onCell ? layout::CarryPoint(to.carried.cell.column, to.carried.cell.row) : to.carried.point;
        m_sprite.DrawSprite(PixelsOf(board.image), board.scale, at.x, at.y);
        MainImg->refresh(m_sprite.spriteRect());
    }

    for (int k = 0; k < PaletteCount; ++k)
        if (from.palette[static_cast<std::size_t>(k)] != to.palette[static_cast<std::size_t>(k)])
            DrawPaletteCell(k, to.palette[static_cast<std::size_t>(k)]);
}

void TMainForm::showControls(const Scene& from, const Scene& to, bool all)
{
    if (all || from.cursor != to.cursor || from.cursorShown != to.cursorShown) {
        m_cursor->moveTo(to.cursor.column, to.cursor.row);
        m_cursor->setVisible(to.cursorShown);
        // The board's description follows the keyboard's cell as it follows the pointer's.
        if (to.cursorShown)
            setDescribedCell(to.cursor.column, to.cursor.row);
    }
    if (all || from.hint != to.hint) {
        if (to.hint.valid())
            m_hintMark->moveTo(to.hint.column, to.hint.row);
        m_hintMark->setVisible(to.hint.valid());
    }
    if (all || from.mirror != to.mirror) {
        if (to.mirror) {
            MirrBtn->setText(*to.mirror == MirrorKind::LeftRight ? tr("左右反転") : tr("前後反転"));
            MirrBtn->show();
        } else {
            MirrBtn->hide();
        }
        describeMirror();
    }
    if (all || from.message != to.message)
        SetPanelText(Translated(to.message));
    if (all || from.acting != to.acting)
        enableCommands(to);
    // A cell described on a longer board may lie off this one.
    if (from.rectKind != to.rectKind)
        setDescribedCell(m_describedColumn, m_describedRow);
    describeBoard();
    describePalette();
}

void TMainForm::ClearChooser()
{
    CopyRect(MainImg->picture(), layout::ChooserPanelRect,
             sheetFor(m_chooserPanel, MakeChooserPanel, MainImg->scale(), layout::ChooserPanelRect,
                      layout::ChooserPanelSource),
             layout::ChooserPanelSource);
    MainImg->refresh(layout::ChooserPanelRect);
}

void TMainForm::DrawPaletteCell(int k, PaletteLook look)
{
    if (k < 0 || k >= PaletteCount)
        return;
    const PixelRect cell = layout::PaletteCell(k, PaletteLook::Free);
    const PixelRect source = layout::PaletteCell(k, look);
    CopyRect(ImgPice->picture(), cell, sheetFor(m_paletteIcons, MakePaletteIcons, ImgPice->scale(), cell, source),
             source);
    ImgPice->refresh(cell);
}

void TMainForm::browsersClosed()
{
    closeShapeBrowser();
    closeAnswerBrowser();
}

}  // namespace kilu
