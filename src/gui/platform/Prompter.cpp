// The real Yes/No boxes, the error box and the beep.
#include "platform/Prompter.h"

#include <QApplication>
#include <QMessageBox>

namespace kilu {

bool MessageBoxPrompter::ask(const QString& text, PromptIcon icon)
{
    const QMessageBox::Icon boxIcon = icon == PromptIcon::Question ? QMessageBox::Question : QMessageBox::Information;
    QMessageBox box(boxIcon, ApplicationTitle(), text, QMessageBox::Yes | QMessageBox::No, m_parent);
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

void MessageBoxPrompter::tell(const QString& text)
{
    QMessageBox box(QMessageBox::Warning, ApplicationTitle(), text, QMessageBox::Ok, m_parent);
    box.exec();
}

void MessageBoxPrompter::beep()
{
    QApplication::beep();
}

}  // namespace kilu
