// What the search shows and asks while the analysis runs on the main window.
#pragma once

#include "solver/SearchHost.h"
#include "files/LocalDateTime.h"

#include <functional>

namespace kilu {

class Prompter;
class TMainForm;

// Paints each completion on MainImg at once (so it is on screen before its question opens),
// asks through the window's prompter with the information icon, writes MsgPanel, and stamps
// saves from the window's clock.
class AnalysisHost : public SearchHost {
  public:
    AnalysisHost(TMainForm& form, Prompter& prompter, std::function<LocalDateTime()> clock);

    void paintBoard() override;
    bool askYesNo(std::string_view question) override;
    void setPanelText(std::string_view text) override;
    LocalDateTime now() override;

  private:
    TMainForm& m_form;
    Prompter& m_prompter;
    std::function<LocalDateTime()> m_clock;
};

}  // namespace kilu
