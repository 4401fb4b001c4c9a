// Whether the windows' texts show whole on one line in their controls, by the controls' own fonts:
// the check every window gets in every language.
#pragma once

#include "platform/GameMessageBox.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QToolButton>
#include <QWidget>

namespace kilutest {

namespace fit {

inline QString Report(const QWidget& control, const QString& text, int needed, int room)
{
    return QStringLiteral("%1 \"%2\": needs %3 pixels, has %4").arg(control.objectName(), text).arg(needed).arg(room);
}

inline QStyleOptionButton ButtonOption(const QAbstractButton& button, const QString& text)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = text;
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    if (const auto* push = qobject_cast<const QPushButton*>(&button)) {
        if (push->autoDefault() || push->isDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
        if (push->isDefault())
            option.features |= QStyleOptionButton::DefaultButton;
    }
    return option;
}

}  // namespace fit

// Why `text` would not show whole on one line in `control`, a label, a push, radio or check button or a
// group box's title, at the control's font and size; empty when it fits. Mnemonics take no room.
inline QString Overflow(const QWidget& control, const QString& text)
{
    if (text.isEmpty())
        return QString();
    if (text.contains(QLatin1Char('\n')))
        return QStringLiteral("%1 \"%2\": more than one line").arg(control.objectName(), text);
    const QFontMetrics metrics = control.fontMetrics();
    const int width = metrics.size(Qt::TextShowMnemonic, text).width();
    const int height = metrics.height();
    QRect room;
    int needed = width;
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        room = label->contentsRect().marginsRemoved(
            QMargins(label->margin(), label->margin(), label->margin(), label->margin()));
        // As QLabel indents: on the aligned side only, by half an x where a framed label has none set.
        int indent = label->indent();
        if (indent < 0 && label->frameWidth() > 0)
            indent = metrics.horizontalAdvance(QLatin1Char('x')) / 2 - label->margin();
        if (indent > 0 && (label->alignment() & (Qt::AlignLeft | Qt::AlignRight)))
            room.setWidth(room.width() - indent);
        if (indent > 0 && (label->alignment() & (Qt::AlignTop | Qt::AlignBottom)))
            room.setHeight(room.height() - indent);
        needed = metrics.horizontalAdvance(text);
    } else if (const auto* tool = qobject_cast<const QToolButton*>(&control);
               tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->icon().isNull()) {
        // A tool button that shows its icon draws no text.
        return QString();
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) {
        const QStyleOptionButton option = fit::ButtonOption(*button, text);
        QStyle::SubElement contents = QStyle::SE_PushButtonContents;
        if (qobject_cast<const QRadioButton*>(button))
            contents = QStyle::SE_RadioButtonContents;
        else if (qobject_cast<const QCheckBox*>(button))
            contents = QStyle::SE_CheckBoxContents;
        room = button->style()->subElementRect(contents, &option, button);
        // A push button's icon stands left of its text, four pixels apart.
        if (contents == QStyle::SE_PushButtonContents && !option.icon.isNull())
            needed += option.iconSize.width() + 4;
    } else if (const auto* box = qobject_cast<const QGroupBox*>(&control)) {
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = text;
        option.textAlignment = box->alignment();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        option.lineWidth = 1;
        const QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
        // The title's room runs from where it starts to the frame's far side.
        room = QRect(label.left(), label.top(), box->width() - label.left(), label.height());
    } else {
        return QString();
    }
    if (needed > room.width())
        return fit::Report(control, text, needed, room.width());
    if (height > room.height())
        return QStringLiteral("%1 \"%2\": needs %3 pixels high, has %4")
            .arg(control.objectName(), text)
            .arg(height)
            .arg(room.height());
    return QString();
}

// What does not fit in `window` as it stands: each control's text, and the caption of a window of
// fixed size, which the title bar must show beside its buttons.
inline QStringList Overflows(const QWidget& window)
{
    QStringList found;
    if (window.minimumSize() == window.maximumSize() && !window.windowTitle().isEmpty() &&
        kilu::GameMessageBox::titleWidth(window.windowTitle()) > window.width())
        found << QStringLiteral("caption \"%1\": needs %2 pixels, has %3")
                     .arg(window.windowTitle())
                     .arg(kilu::GameMessageBox::titleWidth(window.windowTitle()))
                     .arg(window.width());
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        QString text;
        if (const auto* label = qobject_cast<const QLabel*>(control))
            text = label->text();
        else if (const auto* button = qobject_cast<const QAbstractButton*>(control))
            text = button->text();
        else if (const auto* box = qobject_cast<const QGroupBox*>(control))
            text = box->title();
        if (const QString overflow = Overflow(*control, text); !overflow.isEmpty())
            found << overflow;
    }
    return found;
}

// Overflows(window) as one text, for a test's failure message.
inline QByteArray OverflowReport(const QWidget& window)
{
    return Overflows(window).join(QLatin1Char('\n')).toUtf8();
}

// Every text property of `window`, its controls and its actions, one line each, in a fixed order:
// two windows that read alike give equal lists.
inline QStringList Texts(const QWidget& window)
{
    QStringList texts;
    const auto add = [&](const QObject& object, const char* what, const QString& text) {
        if (!text.isEmpty())
            texts << QStringLiteral("%1 %2: %3").arg(object.objectName(), QLatin1String(what), text);
    };
    QList<const QWidget*> widgets{&window};
    for (const QWidget* child : window.findChildren<QWidget*>())
        widgets << child;
    for (const QWidget* widget : widgets) {
        add(*widget, "caption", widget->isWindow() ? widget->windowTitle() : QString());
        add(*widget, "tip", widget->toolTip());
        add(*widget, "name", widget->accessibleName());
        add(*widget, "description", widget->accessibleDescription());
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            add(*widget, "text", label->text());
        else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            add(*widget, "text", button->text());
        else if (const auto* box = qobject_cast<const QGroupBox*>(widget))
            add(*widget, "title", box->title());
        for (const QAction* action : widget->actions()) {
            add(*action, "text", action->text());
            add(*action, "tip", action->toolTip());
        }
    }
    return texts;
}

// The lines of `texts` that hold Japanese: kana, kanji or full-width forms.
inline QStringList JapaneseIn(const QStringList& texts)
{
    QStringList found;
    for (const QString& text : texts) {
        for (const QChar c : text) {
            const char16_t u = c.unicode();
            if ((u >= 0x3000 && u <= 0x9FFF) || (u >= 0xFF00 && u <= 0xFFEF)) {
                found << text;
                break;
            }
        }
    }
    return found;
}

}  // namespace kilutest
