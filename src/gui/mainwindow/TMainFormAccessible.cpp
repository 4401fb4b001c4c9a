// The main window's controls as assistive technology reads them: names, and descriptions of what
// the board, the chooser, the palette and the message panel show.
#include "mainwindow/TMainForm.h"

#include "model/Orientations.h"
#include "model/StartCells.h"
#include "platform/Picture.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QStringList>

namespace kilu {
namespace {

// A text is set only when it changes: Qt announces every setting to the screen reader.
void SetDescription(QWidget* widget, const QString& text)
{
    if (widget->accessibleDescription() != text)
        widget->setAccessibleDescription(text);
}

void SetName(QWidget* widget, const QString& text)
{
    if (widget->accessibleName() != text)
        widget->setAccessibleName(text);
}

QString LookWord(PaletteLook look)
{
    switch (look) {
    case PaletteLook::Selected:
        return TMainForm::tr("選択中");
    case PaletteLook::Placed:
        return TMainForm::tr("配置済み");
    case PaletteLook::Free:
        break;
    }
    return TMainForm::tr("未使用");
}

QString Letter(int piece)
{
    return QString(QLatin1Char(PieceLetters[piece]));
}

}  // namespace

void TMainForm::describeControls()
{
    nameControls();
    describeBoard();
    describePalette();
    describeMessage();
}

void TMainForm::nameControls()
{
    // A tool button is named by its hint and described by what its command does.
    const auto table = commandTable();
    for (std::size_t k = 0; k < table.size(); ++k) {
        if (QAbstractButton* button = m_commands[k].button; button && table[k].hint) {
            SetName(button, tr(table[k].hint));
            SetDescription(button, tr(table[k].description));
        }
    }

    describeMirror();

    SetName(MainImg, tr("盤面"));
    SetName(ImgPice, tr("駒パレット"));
    SetName(MsgPanel, tr("メッセージ欄"));
}

// Hidden until the start cell offers a mirror; then its caption names it.
void TMainForm::describeMirror()
{
    if (!m_scene.mirror) {
        SetName(MirrBtn, tr("反転"));
        SetDescription(MirrBtn, tr("盤の駒組みを反転します"));
        return;
    }
    SetName(MirrBtn, MirrBtn->text());
    SetDescription(MirrBtn, *m_scene.mirror == MirrorKind::LeftRight ? tr("盤の駒組みを左右に反転します")
                                                                     : tr("盤の駒組みを前後に反転します"));
}

QString TMainForm::boardCellDescription(int column, int row) const
{
    const Scene& scene = m_scene;
    if (column < 0 || row < 0 || column >= scene.width || row >= scene.height)
        return tr("カーソルは盤の外");
    QString what = tr("空き");
    if (scene.starsShown) {
        // The empty board of the start: its starred cells take the X piece.
        for (const StartCell& start : StartCellsOf(scene.rectKind))
            if (start.column == column && start.row == row)
                what = tr("＊");
    } else if (const std::uint8_t piece = PieceOfLetter(scene.cell(column, row)); piece < PieceCount) {
        what = Letter(piece);
    }
    return tr("列 %1 行 %2: %3").arg(column + 1).arg(row + 1).arg(what);
}

void TMainForm::setDescribedCell(int column, int row)
{
    if (column < 0 || row < 0 || column >= m_scene.width || row >= m_scene.height)
        column = row = -1;
    if (column == m_describedColumn && row == m_describedRow)
        return;
    m_describedColumn = column;
    m_describedRow = row;
    describeBoard();
}

// The board picture holds the chooser too, so its description ends with the chooser's state.
void TMainForm::describeBoard()
{
    const Scene& scene = m_scene;
    QString chooser = tr("駒方向選択: ");
    if (scene.chooserPiece < 0 || scene.chooserPiece >= PaletteCount) {
        chooser += tr("駒なし");
    } else {
        const int orientations = OrientMaxFor(scene.rectKind)[static_cast<std::size_t>(scene.chooserPiece)] + 1;
        chooser += tr("駒%1、向き 1〜%2、").arg(Letter(scene.chooserPiece)).arg(orientations);
        chooser += scene.markedOrientation < 0 ? tr("印なし") : tr("向き %1 に印").arg(scene.markedOrientation + 1);
        if (scene.carried.shown())
            chooser += tr("、駒を運んでいます");
    }
    const QString board = m_describedColumn < 0 ? tr("盤 %1×%2、カーソルは盤の外").arg(scene.height).arg(scene.width)
                                                : boardCellDescription(m_describedColumn, m_describedRow);
    QString hint;
    if (scene.hint.valid())
        hint = tr("。ヒント: 列 %1 行 %2 に置けます").arg(scene.hint.column + 1).arg(scene.hint.row + 1);
    SetDescription(MainImg, board + tr("。") + chooser + hint);
}

void TMainForm::describePalette()
{
    QStringList cells;
    for (int k = 0; k < PaletteCount; ++k)
        cells << Letter(k) + QLatin1Char(' ') + LookWord(m_scene.palette[static_cast<std::size_t>(k)]);
    SetDescription(ImgPice, cells.join(tr("、")));
}

void TMainForm::describeMessage()
{
    SetDescription(MsgPanel, MsgPanel->text().isEmpty() ? tr("メッセージなし") : MsgPanel->text());
}

}  // namespace kilu
