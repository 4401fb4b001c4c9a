// The About box: layout and the OK button.
#include "dialogs/TAboutBox.h"

#include "draw/ProgramIcons.h"
#include "files/Version.h"
#include "platform/DialogScale.h"
#include "platform/LightPalette.h"
#include "platform/MinchoFont.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>

namespace kilu {
namespace {

// The layout is drawn for a 120 pixels-per-inch screen.
constexpr double DesignDpi = 120.0;

}  // namespace

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent)
{
    // The caption and the texts come from retranslate().
    const DialogScale s = FrameDialog(*this, "AboutBox", QString(), DesignDpi, 356, 200);
    // Black texts on a light face, on any desktop.
    setPalette(LightPalette());

    // A lowered outer and a raised inner bevel: the etched box of a sunken Box frame.
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Panel1->setLineWidth(1);
    Panel1->setMidLineWidth(0);
    Panel1->setGeometry(s(6, 6, 347, 147));

    // The icon keeps its own 32 x 32 pixels at the picture's top-left, as the old picture control
    // drew an icon.
    ProgramIcon = new QLabel(Panel1);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    ProgramIcon->setGeometry(s(13, 13, 40, 40));
    ProgramIcon->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ProgramIcon->setPixmap(QPixmap::fromImage(MakeProgramIcon()));

    const QFont font = MinchoFont(s(17));
    const auto label = [&](const char* name, int x, int y, int w) {
        auto* l = new QLabel(Panel1);
        l->setObjectName(QString::fromLatin1(name));
        l->setGeometry(s(x, y, w, 24));
        l->setFont(font);
        l->setTextFormat(Qt::PlainText);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return l;
    };
    ProductName = label("ProductName", 71, 11, 263);
    Version = label("Version", 71, 44, 263);
    License = label("License", 13, 79, 324);
    Comments = label("Comments", 13, 112, 324);
    Comments->setWordWrap(true);

    OKButton = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton, nullptr, this), QString(), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setGeometry(s(123, 156, 102, 37));
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &TAboutBox::OKButtonClick);
    UseLightStyle(*this);
    retranslate();
}

void TAboutBox::retranslate()
{
    setWindowTitle(tr("バージョン情報"));
    ProductName->setText(tr("キルー VIDER.EXE"));
    Version->setText(
        tr("Version %1").arg(QString::fromUtf8(KiluVersion.data(), static_cast<qsizetype>(KiluVersion.size()))));
    License->setText(tr("MIT License"));
    Comments->setText(tr("パズルファンに捧ぐ"));
    OKButton->setText(tr("OK"));
}

void TAboutBox::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void TAboutBox::OKButtonClick()
{
    emit confirmed(pos());
    accept();
}

}  // namespace kilu
