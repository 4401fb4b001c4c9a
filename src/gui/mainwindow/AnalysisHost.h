// What the search shows and asks while the analysis runs on the main window.
#pragma once

#include "solver/SearchHost.h"
#include "files/LocalDateTime.h"

#include <functional>

namespace kilu {

class Prompter;
class TMainForm;

// Paints each completion on MainImg at once (so it is on screen before its question opens),
// asks through the window's prompter with the information icon, tells in MsgPanel what became of
// a save and clears it when the player goes on, and stamps saves from the window's clock.
class AnalysisHost : public SearchHost {
  public:
    AnalysisHost(TMainForm& form, Prompter& prompter, std::function<LocalDateTime()> clock);

    void showCompletion() override;
    bool ask(SearchQuestion question) override;
    void saveDone(SaveOutcome outcome) override;
    LocalDateTime now() override;

  private:
    TMainForm& m_form;
    Prompter& m_prompter;
    std::function<LocalDateTime()> m_clock;
};

}  // namespace kilu
