// Opening and closing the completed-shape and all-answers browsers.
#include "mainwindow/TMainForm.h"

#include "files/AnswerFile.h"
#include "browsers/TShowAll.h"
#include "model/StartCells.h"
#include "platform/Prompter.h"
#include "platform/VisiblePlacement.h"
#include "files/ShapeFile.h"
#include "browsers/TShowPat.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>

namespace kilu {
namespace {

ScreenPoint ToScreenPoint(QPoint point)
{
    return ScreenPoint{static_cast<std::int16_t>(std::clamp(point.x(), -32768, 32767)),
                       static_cast<std::int16_t>(std::clamp(point.y(), -32768, 32767))};
}

// Whether the chosen start cell owns records in the archive; the 3x20 starts but the first do not,
// and their range would only point at another start's answers.
bool StartHasAnswers(const GameState& state)
{
    const int position = (state.AnswerKey[2] - '0') * 10 + (state.AnswerKey[3] - '0');
    const StartCell* start = FindStartCell(state.RectKind, position);
    return start && HasOwnAnswers(*start);
}

}  // namespace

void TMainForm::ToggleShapeBrowser()
{
    if (ShapeBrowserOpen) {
        ShapeBrowserOpen = false;
        CloseShapeBrowser();
        return;
    }
    // An empty file has no board to show, so it counts as nothing saved.
    const std::optional<long long> count = CountShapeRecords(ShapeFilePath(m_state));
    if (!count || *count <= 0) {
        SetPanelText(QStringLiteral("まだ完成形が保存されていない！"));
        return;
    }

    ShapeBrowserOpen = true;
    delete m_showPat;
    m_showPat = new TShowPat(m_state, *count, this);
    connect(m_showPat, &TShowPat::closedByButton, this, [this](QPoint topLeft) {
        m_state.Positions.showPat = ToScreenPoint(topLeft);
        ShapeBrowserOpen = false;
    });
    // Closed by its frame the window is gone all the same; the next command opens it again.
    connect(m_showPat, &TShowPat::frameClosed, this, [this] { ShapeBrowserOpen = false; });
    MoveVisibly(*m_showPat, m_state.Positions.showPat, DialogPositions{}.showPat);
    m_showPat->Start();
}

void TMainForm::ToggleAnswerBrowser()
{
    if (AnswerBrowserOpen) {
        AnswerBrowserOpen = false;
        CloseAnswerBrowser();
        return;
    }
    std::error_code error;
    const std::filesystem::path file = AnswerFilePath(m_state);
    if (!std::filesystem::exists(file, error) || std::filesystem::is_directory(file, error)) {
        m_prompter->beep();
        SetPanelText(QStringLiteral("全回答ファイルがありません！"));
        return;
    }

    AnswerBrowserOpen = true;
    delete m_showAll;
    m_showAll = new TShowAll(m_state, StartHasAnswers(m_state), this);
    connect(m_showAll, &TShowAll::recordRequested, this, [this] { SetPanelText(QString()); });
    connect(m_showAll, &TShowAll::closedByButton, this, [this](QPoint topLeft) {
        m_state.Positions.showAll = ToScreenPoint(topLeft);
        AnswerBrowserOpen = false;
    });
    connect(m_showAll, &TShowAll::frameClosed, this, [this] { AnswerBrowserOpen = false; });
    MoveVisibly(*m_showAll, m_state.Positions.showAll, DialogPositions{}.showAll);
    m_showAll->Start();
}

void TMainForm::CloseShapeBrowser()
{
    if (m_showPat)
        m_showPat->hide();
}

void TMainForm::CloseAnswerBrowser()
{
    if (m_showAll)
        m_showAll->hide();
}

}  // namespace kilu
