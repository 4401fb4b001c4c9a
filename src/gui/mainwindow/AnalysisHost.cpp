// The analysis' view of the main window: board picture, questions, message panel and clock.
#include "mainwindow/AnalysisHost.h"

#include "platform/Picture.h"
#include "platform/Prompter.h"
#include "mainwindow/TMainForm.h"

#include <utility>

namespace kilu {
namespace {

QString Utf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

AnalysisHost::AnalysisHost(TMainForm& form, Prompter& prompter, std::function<LocalDateTime()> clock)
    : m_form(form), m_prompter(prompter), m_clock(std::move(clock))
{
}

// The search holds the event loop until the question opens, so a scheduled repaint would come
// too late: the completion is painted through now.
void AnalysisHost::paintBoard()
{
    m_form.PaintMainBoard();
    m_form.MainImg->repaint();
}

bool AnalysisHost::askYesNo(std::string_view question)
{
    return m_prompter.ask(Utf8(question), PromptIcon::Information);
}

void AnalysisHost::setPanelText(std::string_view text)
{
    m_form.SetPanelText(Utf8(text));
}

LocalDateTime AnalysisHost::now()
{
    return m_clock();
}

}  // namespace kilu
