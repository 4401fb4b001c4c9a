// Opening and closing the completed-shape and all-answers browsers.
#include "mainwindow/TMainForm.h"

#include "browsers/TShowAll.h"
#include "browsers/TShowPat.h"
#include "help/HelpWindow.h"
#include "platform/Picture.h"
#include "platform/ScreenPoints.h"
#include "platform/VisiblePlacement.h"

namespace kilu {

void TMainForm::openShapeBrowser(long long records)
{
    ShapeBrowserOpen = true;
    delete m_showPat;
    m_showPat = new TShowPat(m_game.state(), records, this);
    connect(m_showPat, &TShowPat::closedByButton, this, [this](QPoint topLeft) {
        m_game.state().Positions.showPat = ToScreenPoint(topLeft);
        ShapeBrowserOpen = false;
    });
    // Closed by its frame the window is gone all the same; the next command opens it again.
    connect(m_showPat, &TShowPat::frameClosed, this, [this] { ShapeBrowserOpen = false; });
    PlaceBeside(*m_showPat, m_game.state().Positions.showPat, *MainImg, {m_showAll, m_help});
    m_showPat->start();
}

void TMainForm::openAnswerBrowser(const std::filesystem::path& archive, bool hasAnswers)
{
    AnswerBrowserOpen = true;
    // The window is built afresh; whether it steps through the answers not yet found stays as the
    // player left it.
    const bool unfoundOnly = m_showAll && m_showAll->unfoundOnly();
    delete m_showAll;
    m_showAll = new TShowAll(m_game.state(), archive, hasAnswers, this);
    m_showAll->setUnfoundOnly(unfoundOnly);
    connect(m_showAll, &TShowAll::recordRequested, this, [this] { message({}); });
    connect(m_showAll, &TShowAll::closedByButton, this, [this](QPoint topLeft) {
        m_game.state().Positions.showAll = ToScreenPoint(topLeft);
        AnswerBrowserOpen = false;
    });
    connect(m_showAll, &TShowAll::frameClosed, this, [this] { AnswerBrowserOpen = false; });
    PlaceBeside(*m_showAll, m_game.state().Positions.showAll, *MainImg, {m_showPat, m_help});
    m_showAll->start();
}

// A board saved while the all-answers browser is open may be a new find: its counts follow at once.
void TMainForm::shapeStored()
{
    if (AnswerBrowserOpen && m_showAll && m_showAll->isVisible())
        m_showAll->refreshProgress();
}

void TMainForm::closeShapeBrowser()
{
    if (m_showPat)
        m_showPat->hide();
}

void TMainForm::closeAnswerBrowser()
{
    if (m_showAll)
        m_showAll->hide();
}

}  // namespace kilu
