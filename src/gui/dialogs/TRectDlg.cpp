// The rectangle dialog: layout, the preset choice and the OK button.
#include "dialogs/TRectDlg.h"

#include "platform/DialogScale.h"
#include "platform/LightPalette.h"
#include "platform/MinchoFont.h"

#include <QEvent>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include <array>

namespace kilu {
namespace {

// The layout is drawn for a 120 pixels-per-inch screen.
constexpr double DesignDpi = 120.0;

}  // namespace

TRectDlg::TRectDlg(QWidget* parent) : QDialog(parent)
{
    // The caption and the controls' texts come from retranslate().
    const DialogScale s = FrameDialog(*this, "RectDlg", QString(), DesignDpi, 298, 192);
    setFont(MinchoFont(s(17)));
    // Black texts on a light face, on any desktop.
    setPalette(LightPalette());

    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(s(10, 10, 148, 167));
    GroupBox1->setFont(MinchoFont(s(18)));
    // Its style sheet stops the dialog's palette from reaching it, and would draw the frame in the
    // desktop's colours.
    GroupBox1->setPalette(palette());
    // The caption sits on the frame line, as the buttons' places inside the frame expect; a title
    // above the frame would push the frame down onto the first button.
    GroupBox1->setStyleSheet(QStringLiteral("QGroupBox#GroupBox1 { border: 2px groove %4; margin-top: %1px; }"
                                            "QGroupBox#GroupBox1::title { subcontrol-origin: margin;"
                                            " subcontrol-position: top left; left: %2px; padding: 0px %3px; }")
                                 .arg(s(9))
                                 .arg(s(7))
                                 .arg(s(2))
                                 .arg(palette().color(QPalette::Mid).name()));

    const auto radio = [&](const char* name, int y, int height) {
        auto* button = new QRadioButton(GroupBox1);
        button->setObjectName(QString::fromLatin1(name));
        button->setGeometry(s(20, y, 108, height));
        // The frame's style sheet stops its font and palette from reaching its children; they
        // take them as the old group frame passed its own on.
        button->setFont(GroupBox1->font());
        button->setPalette(GroupBox1->palette());
        return button;
    };
    RBtn3 = radio("RBtn3", 29, 22);
    RBtn4 = radio("RBtn4", 65, 21);
    RBtn5 = radio("RBtn5", 101, 21);
    RBtn6 = radio("RBtn6", 137, 21);

    const auto push = [&](const char* name, int y) {
        auto* button = new QPushButton(this);
        button->setObjectName(QString::fromLatin1(name));
        button->setGeometry(s(176, y, 109, 40));
        button->setFont(MinchoFont(s(18)));
        return button;
    };
    BtnCan = push("BtnCan", 49);
    BtnOk = push("BtnOk", 137);
    BtnOk->setDefault(true);

    connect(BtnCan, &QPushButton::clicked, this, &QDialog::reject);
    connect(BtnOk, &QPushButton::clicked, this, &TRectDlg::BtnOkClick);
    UseLightStyle(*this);
    retranslate();
}

void TRectDlg::retranslate()
{
    setWindowTitle(tr("新長方形選択"));
    GroupBox1->setTitle(tr("長方形選択"));
    RBtn3->setText(tr("３＊２０"));
    RBtn4->setText(tr("４＊１５"));
    RBtn5->setText(tr("５＊１２"));
    RBtn6->setText(tr("６＊１０"));
    // A screen reader would read the captions' "＊" as a star.
    RBtn3->setAccessibleDescription(tr("縦 3 マス、横 20 マスの長方形"));
    RBtn4->setAccessibleDescription(tr("縦 4 マス、横 15 マスの長方形"));
    RBtn5->setAccessibleDescription(tr("縦 5 マス、横 12 マスの長方形"));
    RBtn6->setAccessibleDescription(tr("縦 6 マス、横 10 マスの長方形"));
    BtnCan->setText(tr("取消(&C)"));
    BtnOk->setText(tr("決定(&O)"));
}

void TRectDlg::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void TRectDlg::selectRectKind(int rectKind)
{
    m_openedWith = rectKind;
    const std::array<QRadioButton*, 4> buttons{RBtn3, RBtn4, RBtn5, RBtn6};
    // A checked button of an exclusive set cannot be unchecked on its own.
    for (QRadioButton* button : buttons) {
        button->setAutoExclusive(false);
        button->setChecked(false);
    }
    if (rectKind >= 3 && rectKind <= 6)
        buttons[static_cast<std::size_t>(rectKind - 3)]->setChecked(true);
    for (QRadioButton* button : buttons)
        button->setAutoExclusive(true);
}

int TRectDlg::checkedRectKind(int fallback) const
{
    const std::array<QRadioButton*, 4> buttons{RBtn3, RBtn4, RBtn5, RBtn6};
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i]->isChecked())
            return static_cast<int>(i) + 3;
    return fallback;
}

void TRectDlg::BtnOkClick()
{
    emit rectangleConfirmed(checkedRectKind(m_openedWith), pos());
    accept();
}

}  // namespace kilu
