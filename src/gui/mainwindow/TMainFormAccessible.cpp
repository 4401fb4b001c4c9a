// The main window's controls as assistive technology reads them: names, and descriptions of what
// the board, the chooser, the palette and the message panel show.
#include "mainwindow/TMainForm.h"

#include "mainwindow/HintMark.h"
#include "model/StartCells.h"
#include "platform/Picture.h"

#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QToolButton>

#include <utility>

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
        return QStringLiteral("選択中");
    case PaletteLook::Placed:
        return QStringLiteral("配置済み");
    case PaletteLook::Free:
        break;
    }
    return QStringLiteral("未使用");
}

QString Letter(int piece)
{
    return QString(QLatin1Char(PieceLetters[piece]));
}

}  // namespace

void TMainForm::describeControls()
{
    // The tool buttons are named by their hints where they are built; here is what each does.
    const std::pair<QToolButton*, const char*> commands[] = {
        {BtnHebi, "盤の長方形を選び直し、新しいゲームを始めます"},
        {BtnAbort, "バージョン情報を表示します"},
        {BtnHelp, "ヘルプの目次を開きます"},
        {BtnAuto, "今の駒組みから完成形を自動で探します"},
        {BtnUty, "完成形に記録する作成者名を変更します"},
        {BtnSave, "完成した盤を完成形として保存します"},
        {BtnLoad, "保存した完成形を閲覧します"},
        {BtnNew, "盤をクリアし、駒Ｘを置く位置からやり直します"},
        {BtnBack, "最後に置いた駒を盤から取り除きます"},
        {BtnQuit, "キルーを終了します"},
        {BtnEturan, "この開始位置の全回答を閲覧します"},
    };
    for (const auto& [button, description] : commands)
        button->setAccessibleDescription(QString::fromUtf8(description));

    // Hidden until the start cell offers a mirror; then its caption names it.
    MirrBtn->setAccessibleName(QStringLiteral("反転"));
    MirrBtn->setAccessibleDescription(QStringLiteral("盤の駒組みを反転します"));

    MainImg->setAccessibleName(QStringLiteral("盤面"));
    MainImg->installEventFilter(this);
    ImgPice->setAccessibleName(QStringLiteral("駒パレット"));
    MsgPanel->setAccessibleName(QStringLiteral("メッセージ欄"));
    describeBoard();
    describePalette();
    describeMessage();
}

void TMainForm::describeMirror(MirrorKind kind)
{
    SetName(MirrBtn, MirrBtn->text());
    SetDescription(MirrBtn, kind == MirrorKind::LeftRight ? QStringLiteral("盤の駒組みを左右に反転します")
                                                          : QStringLiteral("盤の駒組みを前後に反転します"));
}

QString TMainForm::boardCellDescription(int column, int row) const
{
    const GameState& state = m_game.state();
    if (column < 0 || row < 0 || column >= state.BoardWidth || row >= state.BoardHeight)
        return QStringLiteral("カーソルは盤の外");
    QString what = QStringLiteral("空き");
    if (m_starsShown) {
        // The empty board of the start: its starred cells take the X piece.
        for (const StartCell& start : StartCellsOf(state.RectKind))
            if (start.column == column && start.row == row)
                what = QStringLiteral("＊");
    } else if (const std::uint8_t piece = PieceOfLetter(state.cell(column, row)); piece < PieceCount) {
        what = Letter(piece);
    }
    return QStringLiteral("列 %1 行 %2: %3").arg(column + 1).arg(row + 1).arg(what);
}

void TMainForm::setDescribedCell(int column, int row)
{
    const GameState& state = m_game.state();
    if (column < 0 || row < 0 || column >= state.BoardWidth || row >= state.BoardHeight)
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
    const GameState& state = m_game.state();
    QString chooser = QStringLiteral("駒方向選択: ");
    if (m_shownChooserPiece < 0 || m_shownChooserPiece >= PaletteCount) {
        chooser += QStringLiteral("駒なし");
    } else {
        chooser += QStringLiteral("駒%1、向き 1〜%2、")
                       .arg(Letter(m_shownChooserPiece))
                       .arg(state.OrientMax[m_shownChooserPiece] + 1);
        chooser += m_markedOrientation < 0 ? QStringLiteral("印なし")
                                           : QStringLiteral("向き %1 に印").arg(m_markedOrientation + 1);
        if (m_sprite.isShown())
            chooser += QStringLiteral("、駒を運んでいます");
    }
    const QString board =
        m_describedColumn < 0
            ? QStringLiteral("盤 %1×%2、カーソルは盤の外").arg(state.BoardHeight).arg(state.BoardWidth)
            : boardCellDescription(m_describedColumn, m_describedRow);
    QString hint;
    if (m_hintMark && !m_hintMark->isHidden())
        hint =
            QStringLiteral("。ヒント: 列 %1 行 %2 に置けます").arg(m_hintMark->column() + 1).arg(m_hintMark->row() + 1);
    SetDescription(MainImg, board + QStringLiteral("。") + chooser + hint);
}

void TMainForm::describePalette()
{
    QStringList cells;
    for (int k = 0; k < PaletteCount; ++k)
        cells << Letter(k) + QLatin1Char(' ') + LookWord(m_paletteLooks[k]);
    SetDescription(ImgPice, cells.join(QStringLiteral("、")));
}

void TMainForm::describeMessage()
{
    SetDescription(MsgPanel, MsgPanel->text().isEmpty() ? QStringLiteral("メッセージなし") : MsgPanel->text());
}

}  // namespace kilu
