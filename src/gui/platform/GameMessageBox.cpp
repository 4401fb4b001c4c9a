// The game's message box: its button texts, its width for the title and its place.
#include "platform/GameMessageBox.h"

#include "platform/Prompter.h"
#include "platform/VisiblePlacement.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLayout>
#include <QPushButton>
#include <QShowEvent>

namespace kilu {
namespace {

struct ButtonText {
    QMessageBox::StandardButton button;
    const char* source;    // Qt's own text, as its translation looks it up
    const char* japanese;  // the game's, translated for the player
};

// The words of Qt's Japanese translation.
constexpr ButtonText JapaneseButtons[] = {
    {QMessageBox::Yes, "&Yes", QT_TRANSLATE_NOOP("kilu::GameMessageBox", "はい(&Y)")},
    {QMessageBox::No, "&No", QT_TRANSLATE_NOOP("kilu::GameMessageBox", "いいえ(&N)")},
    {QMessageBox::Ok, "OK", QT_TRANSLATE_NOOP("kilu::GameMessageBox", "OK")},
    {QMessageBox::Cancel, "Cancel", QT_TRANSLATE_NOOP("kilu::GameMessageBox", "キャンセル")},
};

}  // namespace

GameMessageBox::GameMessageBox(Icon icon, const QString& text, StandardButtons buttons, QWidget* parent)
    : QMessageBox(icon, ApplicationTitle(), text, buttons, parent)
{
    for (const ButtonText& entry : JapaneseButtons) {
        QAbstractButton* shown = button(entry.button);
        if (shown == nullptr)
            continue;
        const QString translated = QCoreApplication::translate("QPlatformTheme", entry.source);
        if (translated == QLatin1String(entry.source) || shown->text() != translated)
            shown->setText(tr(entry.japanese));
    }
}

int GameMessageBox::titleWidth(const QString& title)
{
    // Window managers draw the title in the desktop's title font, often bold, beside the window's
    // icon and its close, minimise and maximise buttons, each about as wide as the bar is high.
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    const QFontMetrics metrics(font);
    const int barHeight = metrics.height() * 3 / 2;
    return metrics.horizontalAdvance(title) + 4 * barHeight;
}

void GameMessageBox::showEvent(QShowEvent* event)
{
    // The box takes its size from its layout each time it is laid out; a row of buttons that
    // spans it as wide as the title needs makes every such size wide enough.
    if (auto* buttons = findChild<QDialogButtonBox*>()) {
        const QMargins margins = layout() ? layout()->contentsMargins() : QMargins();
        buttons->setMinimumWidth(titleWidth(windowTitle()) - margins.left() - margins.right());
    }
    // The size, and the place over the parent, are set as the box is shown.
    QMessageBox::showEvent(event);
    if (m_board) {
        const QWidget& main = *m_board->window();
        const QRect place = BesidePlacement(FrameSize(*this, &main), QSize(), SurroundingsOf(*m_board, {}, {}));
        // The platform window exists by now and its frame is not known yet, so a move places the
        // client area: below and right of the frame's corner by as much as the main window's.
        const QPoint client =
            frameGeometry() == geometry() ? main.geometry().topLeft() - main.frameGeometry().topLeft() : QPoint();
        move(place.topLeft() + client);
    }
}

}  // namespace kilu
