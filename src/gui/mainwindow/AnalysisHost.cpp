// The analysis' view of the main window: board picture, questions, message panel and clock.
#include "mainwindow/AnalysisHost.h"

#include "platform/Picture.h"
#include "platform/Prompter.h"
#include "mainwindow/TMainForm.h"

#include <utility>

namespace kilu {

AnalysisHost::AnalysisHost(TMainForm& form, Prompter& prompter, std::function<LocalDateTime()> clock)
    : m_form(form), m_prompter(prompter), m_clock(std::move(clock))
{
}

// The search holds the event loop until the question opens, so a scheduled repaint would come
// too late: the completion is painted through now.
void AnalysisHost::showCompletion()
{
    m_form.PaintMainBoard();
    m_form.MainImg->repaint();
}

bool AnalysisHost::ask(SearchQuestion question)
{
    switch (question) {
    case SearchQuestion::SaveCompletion:
        return m_prompter.ask(QStringLiteral("保存しますか？"), PromptIcon::Information);
    case SearchQuestion::GoOn:
        // Going on leaves this completion behind, and with it what the panel said about it.
        if (!m_prompter.ask(QStringLiteral("解析を続けますか"), PromptIcon::Information))
            return false;
        m_form.SetPanelText(QString());
        return true;
    }
    return false;
}

void AnalysisHost::saveDone(SaveOutcome outcome)
{
    switch (outcome) {
    case SaveOutcome::AlreadyStored:
        m_form.SetPanelText(QStringLiteral("同形が保存されてますよ！"));
        break;
    case SaveOutcome::Failed:
        m_form.SetPanelText(QStringLiteral("保存に失敗しちゃった！ ディスクを見てや"));
        break;
    case SaveOutcome::Saved:
    case SaveOutcome::Declined:
        break;
    }
}

LocalDateTime AnalysisHost::now()
{
    return m_clock();
}

}  // namespace kilu
