// The analysis command: every completion of the player's board, with the board given back after.
#include "mainwindow/TMainForm.h"

#include "platform/Prompter.h"
#include "solver/Search.h"
#include "mainwindow/AnalysisHost.h"

#include <QLabel>

namespace kilu {

void TMainForm::RunAnalysis()
{
    if (m_state.PlacedCount >= PaletteCount) {
        m_prompter->beep();
        SetPanelText(QStringLiteral("完成しとりますがな ﾒﾒ"));
        return;
    }
    if (m_state.PlacedCount < 3) {
        m_prompter->beep();
        SetPanelText(QStringLiteral("駒を３個以上置いて下さい！"));
        return;
    }
    SetPanelText(QStringLiteral("解析中・・・"));
    // The window takes no events until the first question, so the panel is drawn now.
    MsgPanel->repaint();

    // The search leaves the last completion on the board and counts it as complete; the player's
    // game comes back from these copies. PlacementOrder and the selection are not touched by it.
    const std::uint8_t placed = m_state.PlacedCount;
    const auto board = m_state.Board;
    const auto pieces = m_state.PieceState;
    PrepareCandidates(m_state);
    AnalysisHost host(*this, *m_prompter, m_clock);
    Search(m_state, host, 0, 0);

    m_prompter->beep();
    SetPanelText(QStringLiteral("解析終了しました。"));
    m_state.PlacedCount = placed;
    m_state.Board = board;
    m_state.PieceState = pieces;
    PaintMainBoard();
    m_state.SavedByAnalysis = false;
    m_state.SearchStop = false;
}

}  // namespace kilu
