// The main window's controls and menus, at the fixed places of a window that is never scaled.
#include "mainwindow/TMainForm.h"

#include "draw/BoardSheets.h"
#include "draw/ButtonGlyphs.h"
#include "draw/Colours.h"
#include "platform/MinchoFont.h"
#include "platform/Picture.h"

#include <QAction>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>

namespace kilu {
namespace {

void Paint(QWidget* widget, QColor ground)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, ground);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// The button's hint, its tool tip and accessible name, comes with the window's other texts.
QToolButton* GlyphButton(QWidget* parent, const char* name, ButtonGlyph glyph, int x, int y)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setIcon(MakeGlyphIcon(glyph));
    button->setIconSize(MakeGlyph(glyph).size().boundedTo(QSize(28, 28)));
    button->setGeometry(x, y, 32, 32);
    // Like the old speed buttons: a click never takes the keyboard focus from the window.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

}  // namespace

void TMainForm::buildControls()
{
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("ClientArea"));
    client->setFixedSize(632, 368);
    Paint(client, Qt::white);
    client->setFont(MinchoFont(17));
    setCentralWidget(client);

    MainImg = new Picture(MakeMainImg(), client);
    MainImg->setObjectName(QStringLiteral("MainImg"));
    MainImg->move(0, 0);

    PanelPice = new QFrame(client);
    PanelPice->setObjectName(QStringLiteral("PanelPice"));
    PanelPice->setFrameStyle(QFrame::Panel | QFrame::Raised);
    PanelPice->setLineWidth(1);
    PanelPice->setGeometry(598, 0, 34, 332);
    Paint(PanelPice, LightGrey);

    ImgPice = new Picture(MakePalettePicture(), PanelPice);
    ImgPice->setObjectName(QStringLiteral("ImgPice"));
    ImgPice->move(2, 1);

    PanelSub = new QFrame(client);
    PanelSub->setObjectName(QStringLiteral("PanelSub"));
    PanelSub->setFrameStyle(QFrame::NoFrame);
    PanelSub->setGeometry(0, 332, 632, 36);
    PanelSub->setFont(MinchoFont(19));
    Paint(PanelSub, LightGrey);

    MsgPanel = new QLabel(PanelSub);
    MsgPanel->setObjectName(QStringLiteral("MsgPanel"));
    MsgPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    MsgPanel->setLineWidth(1);
    MsgPanel->setGeometry(1, 2, 308, 32);
    MsgPanel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    MsgPanel->setIndent(4);
    MsgPanel->setTextFormat(Qt::PlainText);
    MsgPanel->setFont(MinchoFont(15));
    QPalette text = MsgPanel->palette();
    text.setColor(QPalette::WindowText, Qt::black);
    MsgPanel->setPalette(text);

    BtnHebi = GlyphButton(PanelSub, "BtnHebi", ButtonGlyph::Hebi, 310, 2);
    BtnAbort = GlyphButton(PanelSub, "BtnAbort", ButtonGlyph::Abort, 342, 2);
    BtnHelp = GlyphButton(PanelSub, "BtnHelp", ButtonGlyph::Help, 374, 2);
    BtnAuto = GlyphButton(PanelSub, "BtnAuto", ButtonGlyph::Auto, 406, 2);
    BtnUty = GlyphButton(PanelSub, "BtnUty", ButtonGlyph::Uty, 438, 2);
    BtnSave = GlyphButton(PanelSub, "BtnSave", ButtonGlyph::Save, 470, 2);
    BtnLoad = GlyphButton(PanelSub, "BtnLoad", ButtonGlyph::Load, 502, 2);
    BtnNew = GlyphButton(PanelSub, "BtnNew", ButtonGlyph::New, 534, 2);
    BtnBack = GlyphButton(PanelSub, "BtnBack", ButtonGlyph::Back, 566, 2);
    BtnQuit = GlyphButton(PanelSub, "BtnQuit", ButtonGlyph::Quit, 598, 2);

    BtnEturan = GlyphButton(client, "BtnEturan", ButtonGlyph::Eturan, 16, 288);
    BtnEturan->hide();

    MirrBtn = new QPushButton(client);
    MirrBtn->setObjectName(QStringLiteral("MirrBtn"));
    MirrBtn->setGeometry(16, 248, 97, 33);
    MirrBtn->setFocusPolicy(Qt::NoFocus);
    MirrBtn->hide();

    connect(MainImg, &Picture::mousePressed, this, &TMainForm::MainImgMouseDown);
    connect(MainImg, &Picture::mouseDoubleClicked, this, &TMainForm::MainImgDoubleClick);
    connect(MainImg, &Picture::mouseMoved, this, &TMainForm::MainImgMouseMove);
    connect(MainImg, &Picture::mouseReleased, this, &TMainForm::MainImgMouseUp);
    connect(ImgPice, &Picture::mousePressed, this, &TMainForm::ImgPiceMouseDown);
    connect(ImgPice, &Picture::mouseDoubleClicked, this, &TMainForm::ImgPiceDoubleClick);
    connect(ImgPice, &Picture::mouseReleased, this, &TMainForm::ImgPiceMouseUp);

    connect(BtnHebi, &QToolButton::clicked, this, &TMainForm::BtnHebiClick);
    connect(BtnAbort, &QToolButton::clicked, this, &TMainForm::BtnAbortClick);
    connect(BtnHelp, &QToolButton::clicked, this, &TMainForm::BtnHelpClick);
    connect(BtnAuto, &QToolButton::clicked, this, &TMainForm::BtnAutoClick);
    connect(BtnUty, &QToolButton::clicked, this, &TMainForm::BtnUtyClick);
    connect(BtnSave, &QToolButton::clicked, this, &TMainForm::BtnSaveClick);
    connect(BtnLoad, &QToolButton::clicked, this, &TMainForm::BtnLoadClick);
    connect(BtnNew, &QToolButton::clicked, this, &TMainForm::BtnNewClick);
    connect(BtnBack, &QToolButton::clicked, this, &TMainForm::BtnBackClick);
    connect(BtnQuit, &QToolButton::clicked, this, &TMainForm::BtnQuitClick);
    connect(BtnEturan, &QToolButton::clicked, this, &TMainForm::BtnEturanClick);
    connect(MirrBtn, &QPushButton::clicked, this, &TMainForm::MirrBtnClick);
}

void TMainForm::buildMenus()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    // The captions are set by retranslateMenus(), in the language in use.
    const auto item = [this](QMenu* menu, const char* name, void (TMainForm::*handler)()) {
        QAction* action = menu->addAction(QString());
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, handler);
    };

    m_fileMenu = bar->addMenu(QString());
    item(m_fileMenu, "mnuSave", &TMainForm::mnuSaveClick);
    m_fileMenu->addSeparator();
    item(m_fileMenu, "mnuQuit", &TMainForm::mnuQuitClick);

    m_viewMenu = bar->addMenu(QString());
    item(m_viewMenu, "mnuEturan", &TMainForm::mnuEturanClick);
    m_viewMenu->addSeparator();
    item(m_viewMenu, "mnuNew", &TMainForm::mnuNewClick);
    addZoomItems(m_viewMenu);
    addLanguageItems(m_viewMenu);

    m_optionsMenu = bar->addMenu(QString());
    item(m_optionsMenu, "mnuRect", &TMainForm::mnuRectClick);
    item(m_optionsMenu, "mnuUser", &TMainForm::mnuUserClick);
    m_optionsMenu->addSeparator();
    item(m_optionsMenu, "mnuHint", &TMainForm::mnuHintClick);
    mnuHint = m_optionsMenu->actions().last();
    // Only the hint has a tool tip of its own; the menu shows none for the other items.
    m_optionsMenu->setToolTipsVisible(true);

    m_helpMenu = bar->addMenu(QString());
    item(m_helpMenu, "mnuMokuji", &TMainForm::mnuMokujiClick);
    m_helpMenu->addSeparator();
    item(m_helpMenu, "mnuAbort", &TMainForm::mnuAbortClick);
    // The window is laid out with the captions in place (retranslate() sets them again).
    retranslateMenus();
}

}  // namespace kilu
