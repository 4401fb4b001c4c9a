// The creator-name dialog's controls, at their places for the screen's resolution, and its refusal
// of a name code page 932 cannot hold.
#include "dialogs/TUserDlg.h"

#include "platform/Cp932Text.h"
#include "platform/DialogScale.h"
#include "platform/LightPalette.h"
#include "platform/MinchoFont.h"
#include "platform/Prompter.h"

#include <QEvent>
#include <QLineEdit>
#include <QPushButton>

namespace kilu {
namespace {

constexpr double DesignDpi = 96.0;

// A character as the refusal shows it: itself when it has a glyph of its own, else its code, since
// a space, a joiner or a lone mark would show as nothing between the brackets.
QString Shown(char32_t c)
{
    const QChar::Category category = QChar::category(c);
    const bool visible = (category >= QChar::Number_DecimalDigit && category <= QChar::Number_Other) ||
                         category >= QChar::Letter_Uppercase;
    if (visible)
        return QString::fromUcs4(&c, 1);
    return QStringLiteral("U+%1").arg(static_cast<uint>(c), 4, 16, QLatin1Char('0')).toUpper();
}

// What the player is told of the characters the name cannot hold, each quoted in brackets.
QString UnusableCharacters(const std::u32string& characters)
{
    QString list;
    for (const char32_t c : characters)
        list += QStringLiteral("「%1」").arg(Shown(c));
    return TUserDlg::tr("この文字は名前に使えまへん！\n%1").arg(list);
}

}  // namespace

TUserDlg::TUserDlg(Prompter& prompter, QWidget* parent) : QDialog(parent), m_prompter(prompter)
{
    // The caption and the controls' texts come from retranslate().
    const DialogScale px = FrameDialog(*this, "UserDlg", QString(), DesignDpi, 259, 92);
    // Black texts on the green ground, the field white and the buttons light, on any desktop.
    setPalette(LightPalette(QColor(0, 128, 0)));
    setAutoFillBackground(true);
    setFont(MinchoFont(px(15)));

    EditUser = new QLineEdit(this);
    EditUser->setObjectName(QStringLiteral("EditUser"));
    EditUser->setGeometry(px(8), px(11), px(241), px(24));
    EditUser->setFont(MinchoFont(px(16)));
    // The name is cut to 20 bytes only when taken; the box itself holds any length.
    EditUser->setMaxLength(32767);

    BtnOk = new QPushButton(this);
    BtnOk->setObjectName(QStringLiteral("BtnOk"));
    BtnOk->setGeometry(px(64), px(46), px(89), px(33));
    BtnOk->setDefault(true);

    BtnCan = new QPushButton(this);
    BtnCan->setObjectName(QStringLiteral("BtnCan"));
    BtnCan->setGeometry(px(160), px(46), px(89), px(33));

    connect(BtnOk, &QPushButton::clicked, this, &TUserDlg::BtnOkClick);
    connect(BtnCan, &QPushButton::clicked, this, &QDialog::reject);
    UseLightStyle(*this);
    retranslate();
}

void TUserDlg::retranslate()
{
    setWindowTitle(tr("ユーザー名変更"));
    EditUser->setAccessibleName(tr("作成者名"));
    EditUser->setAccessibleDescription(tr("完成形に記録する名前（20 バイト、全角 10 文字まで）"));
    BtnOk->setText(tr("決定(&O)"));
    BtnCan->setText(tr("中止(&C)"));
}

void TUserDlg::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void TUserDlg::BtnOkClick()
{
    const QString text = EditUser->text();
    if (!text.isEmpty()) {
        Cp932Encoding encoded = ToCp932Checked(text);
        if (!encoded.unencodable.empty()) {
            m_prompter.tell(UnusableCharacters(encoded.unencodable));
            // The player changes the name where it stands, beginning at the first character named.
            const char32_t first = encoded.unencodable.front();
            const QString firstText = QString::fromUcs4(&first, 1);
            EditUser->setFocus();
            if (const qsizetype at = text.indexOf(firstText); at >= 0)
                EditUser->setSelection(static_cast<int>(at), static_cast<int>(firstText.size()));
            return;
        }
        m_choice = Choice{text, pos(), std::move(encoded.bytes)};
    }
    accept();
}

}  // namespace kilu
