// The tool buttons' shortcuts: each key clicks its button.
#include "mainwindow/TMainForm.h"

#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>

namespace kilu {
namespace {

// A button's own shortcut holds the button down for a tenth of a second and counts the presses
// in that time as one; a shortcut that clicks it at once makes three quick taps of the take-back
// key take back three pieces. Like the button's own, it acts only while the button is shown and
// enabled in the active window. Its key follows the button's hint in the tool tip; the mirror
// button has no hint and gets no tool tip.
void GiveShortcut(QAbstractButton* button, const QKeySequence& key, bool repeats)
{
    auto* shortcut = new QShortcut(key, button);
    shortcut->setObjectName(button->objectName() + QStringLiteral("Key"));
    shortcut->setContext(Qt::WindowShortcut);
    shortcut->setAutoRepeat(repeats);
    QObject::connect(shortcut, &QShortcut::activated, button, &QAbstractButton::click);
    const QString hint = button->toolTip();
    if (!hint.isEmpty())
        button->setToolTip(QStringLiteral("%1 (%2)").arg(hint, key.toString(QKeySequence::PortableText)));
}

}  // namespace

// The plain keys play (piece letters, 1-8, arrows, Enter, Space, Escape), so the buttons take Ctrl
// and function keys; Alt stays with the menus. Backspace is the take-back button's own key.
void TMainForm::bindKeys()
{
    const struct {
        QAbstractButton* button;
        QKeySequence key;
    } keys[] = {
        {BtnHebi, QKeySequence(Qt::CTRL | Qt::Key_R)},
        {BtnAbort, QKeySequence(Qt::CTRL | Qt::Key_I)},
        {BtnHelp, QKeySequence(Qt::Key_F1)},
        {BtnAuto, QKeySequence(Qt::CTRL | Qt::Key_A)},
        {BtnUty, QKeySequence(Qt::CTRL | Qt::Key_U)},
        {BtnSave, QKeySequence(Qt::CTRL | Qt::Key_S)},
        {BtnLoad, QKeySequence(Qt::CTRL | Qt::Key_L)},
        {BtnNew, QKeySequence(Qt::CTRL | Qt::Key_N)},
        {BtnBack, QKeySequence(Qt::Key_Backspace)},
        {BtnQuit, QKeySequence(Qt::CTRL | Qt::Key_Q)},
        {BtnEturan, QKeySequence(Qt::CTRL | Qt::Key_E)},
        {MirrBtn, QKeySequence(Qt::CTRL | Qt::Key_M)},
    };
    for (const auto& [button, key] : keys)
        GiveShortcut(button, key, button == BtnBack);
}

}  // namespace kilu
