// Opening and closing the completed-shape and all-answers browsers.
#include "mainwindow/TMainForm.h"

#include "browsers/TShowAll.h"
#include "browsers/TShowPat.h"
#include "help/HelpWindow.h"
#include "platform/BesideWindows.h"
#include "platform/Picture.h"
#include "platform/WindowPlaces.h"

namespace kilu {

void TMainForm::openShapeBrowser(long long records)
{
    delete m_showPat;
    m_showPat = new TShowPat(m_game.state(), records, this);
    connect(m_showPat, &TShowPat::closedByButton, this, [this](QPoint topLeft) {
        NotePlace(m_game.positions().showPat, topLeft);
        m_game.browserClosed(Browser::Shapes);
    });
    // Closed by its frame the window is gone all the same; the next command opens it again.
    connect(m_showPat, &TShowPat::frameClosed, this, [this] { m_game.browserClosed(Browser::Shapes); });
    m_beside->place(*m_showPat, m_game.positions().showPat);
    m_showPat->start();
}

void TMainForm::openAnswerBrowser(const std::filesystem::path& archive, bool hasAnswers)
{
    // The window is built afresh; whether it steps through the answers not yet found stays as the
    // player left it.
    const bool unfoundOnly = m_showAll && m_showAll->unfoundOnly();
    delete m_showAll;
    m_showAll = new TShowAll(m_game.state(), archive, hasAnswers, this);
    m_showAll->setUnfoundOnly(unfoundOnly);
    connect(m_showAll, &TShowAll::recordRequested, this, [this] { m_game.answerShown(); });
    connect(m_showAll, &TShowAll::closedByButton, this, [this](QPoint topLeft) {
        NotePlace(m_game.positions().showAll, topLeft);
        m_game.browserClosed(Browser::Answers);
    });
    connect(m_showAll, &TShowAll::frameClosed, this, [this] { m_game.browserClosed(Browser::Answers); });
    m_beside->place(*m_showAll, m_game.positions().showAll);
    m_showAll->start();
}

// A board saved while the all-answers browser is open may be a new find: its counts follow at once.
void TMainForm::shapeStored()
{
    if (m_showAll && m_showAll->isVisible())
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
