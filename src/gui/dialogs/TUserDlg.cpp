// The creator-name dialog's controls, at their places for the screen's resolution.
#include "dialogs/TUserDlg.h"

#include "platform/DialogScale.h"
#include "platform/MinchoFont.h"

#include <QLineEdit>
#include <QPushButton>

namespace kilu {
namespace {

constexpr double DesignDpi = 96.0;

}  // namespace

TUserDlg::TUserDlg(QWidget* parent) : QDialog(parent)
{
    const DialogScale px = FrameDialog(*this, "UserDlg", QStringLiteral("ユーザー名変更"), DesignDpi, 259, 92);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(0, 128, 0));
    colours.setColor(QPalette::WindowText, Qt::black);
    colours.setColor(QPalette::ButtonText, Qt::black);
    colours.setColor(QPalette::Text, Qt::black);
    setPalette(colours);
    setAutoFillBackground(true);
    setFont(MinchoFont(px(15)));

    EditUser = new QLineEdit(this);
    EditUser->setObjectName(QStringLiteral("EditUser"));
    EditUser->setGeometry(px(8), px(11), px(241), px(24));
    EditUser->setFont(MinchoFont(px(16)));
    // The name is cut to 20 bytes only when taken; the box itself holds any length.
    EditUser->setMaxLength(32767);
    EditUser->setAccessibleName(QStringLiteral("作成者名"));
    EditUser->setAccessibleDescription(QStringLiteral("完成形に記録する名前（20 バイト、全角 10 文字まで）"));

    BtnOk = new QPushButton(QStringLiteral("決定(&O)"), this);
    BtnOk->setObjectName(QStringLiteral("BtnOk"));
    BtnOk->setGeometry(px(64), px(46), px(89), px(33));
    BtnOk->setDefault(true);

    BtnCan = new QPushButton(QStringLiteral("中止(&C)"), this);
    BtnCan->setObjectName(QStringLiteral("BtnCan"));
    BtnCan->setGeometry(px(160), px(46), px(89), px(33));

    connect(BtnOk, &QPushButton::clicked, this, &TUserDlg::BtnOkClick);
    connect(BtnCan, &QPushButton::clicked, this, &QDialog::reject);
}

void TUserDlg::BtnOkClick()
{
    if (!EditUser->text().isEmpty())
        m_choice = Choice{EditUser->text(), pos()};
    accept();
}

}  // namespace kilu
