// The real Yes/No boxes, the error box and the beep.
#include "platform/Prompter.h"

#include "platform/GameMessageBox.h"

#include <QApplication>

namespace kilu {

bool MessageBoxPrompter::ask(const QString& text, PromptIcon icon)
{
    const QMessageBox::Icon boxIcon = icon == PromptIcon::Question ? QMessageBox::Question : QMessageBox::Information;
    GameMessageBox box(boxIcon, text, QMessageBox::Yes | QMessageBox::No, m_parent);
    box.setDefaultButton(QMessageBox::Yes);
    // A question is about the board, which must stay in sight while the player answers.
    if (m_board)
        box.placeBeside(m_board());
    return box.exec() == QMessageBox::Yes;
}

void MessageBoxPrompter::tell(const QString& text)
{
    GameMessageBox box(QMessageBox::Warning, text, QMessageBox::Ok, m_parent);
    box.exec();
}

void MessageBoxPrompter::beep()
{
    QApplication::beep();
}

}  // namespace kilu
