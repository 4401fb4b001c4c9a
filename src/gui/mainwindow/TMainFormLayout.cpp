// The main window's controls and menus, at the fixed places of a window that is never scaled.
#include "mainwindow/TMainForm.h"

#include "draw/BoardSheets.h"
#include "draw/Colours.h"
#include "platform/LightPalette.h"
#include "platform/MinchoFont.h"
#include "platform/Picture.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>

#include <initializer_list>

namespace kilu {
namespace {

// Builds the main window's child controls at their places for 100 % zoom and fills the menu bar,
// then ties clicks and menu choices to TMainForm's handlers. buildControls() makes a white client
// area holding the board picture, the piece palette on the right and a strip with the message line
// and tool buttons along the bottom. buildMenus() makes the actions without captions and leaves
// those to retranslateMenus(). Both have to run before bindKeys(), which uses the buttons, the
// pictures and mnuHint. noteDesignPlaces() later reads the geometry, fonts and line widths set
// here as the base for zooming, so a number changed here moves the control at each zoom.
void Paint(QWidget* widget, QColor ground)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, ground);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// The button shows its command's action: glyph, tool tip and enabled state (TMainFormCommands.cpp).
void GlyphButton(QWidget* parent, const char* name, int x, int y)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(x, y, 32, 32);
    // Like the old speed buttons: a click never takes the keyboard focus from the window.
    button->setFocusPolicy(Qt::NoFocus);
}

}  // namespace

void TMainForm::buildControls()
{
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("ClientArea"));
    client->setFixedSize(632, 368);
    // The board, the palette and the tool bar are the game's own pictures and faces: everything on
    // them keeps the light look whatever the desktop's palette and style, the panels and buttons
    // taking it from here.
    client->setPalette(LightPalette(Qt::white));
    client->setAutoFillBackground(true);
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

    GlyphButton(PanelSub, "BtnHebi", 310, 2);
    GlyphButton(PanelSub, "BtnAbort", 342, 2);
    GlyphButton(PanelSub, "BtnHelp", 374, 2);
    GlyphButton(PanelSub, "BtnAuto", 406, 2);
    GlyphButton(PanelSub, "BtnUty", 438, 2);
    GlyphButton(PanelSub, "BtnSave", 470, 2);
    GlyphButton(PanelSub, "BtnLoad", 502, 2);
    GlyphButton(PanelSub, "BtnNew", 534, 2);
    GlyphButton(PanelSub, "BtnBack", 566, 2);
    GlyphButton(PanelSub, "BtnQuit", 598, 2);
    // Over the board picture, shown from start-up on.
    GlyphButton(client, "BtnEturan", 16, 288);

    MirrBtn = new QPushButton(client);
    MirrBtn->setObjectName(QStringLiteral("MirrBtn"));
    MirrBtn->setGeometry(16, 248, 97, 33);
    MirrBtn->setFocusPolicy(Qt::NoFocus);
    MirrBtn->hide();

    UseLightStyle(*client);

    connect(MainImg, &Picture::mousePressed, this, &TMainForm::MainImgMouseDown);
    connect(MainImg, &Picture::mouseDoubleClicked, this, &TMainForm::MainImgDoubleClick);
    connect(MainImg, &Picture::mouseMoved, this, &TMainForm::MainImgMouseMove);
    connect(MainImg, &Picture::mouseReleased, this, &TMainForm::MainImgMouseUp);
    connect(ImgPice, &Picture::mousePressed, this, &TMainForm::ImgPiceMouseDown);
    connect(ImgPice, &Picture::mouseDoubleClicked, this, &TMainForm::ImgPiceDoubleClick);
    connect(ImgPice, &Picture::mouseReleased, this, &TMainForm::ImgPiceMouseUp);
}

void TMainForm::buildMenus()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    // The commands' items are their actions (buildCommands); the menus' titles are set by
    // retranslateMenus(), in the language in use.
    const auto items = [this](QMenu* menu, std::initializer_list<const char*> names) {
        for (const char* name : names) {
            if (name == nullptr)
                menu->addSeparator();
            else
                menu->addAction(commandItem(name));
        }
    };

    m_fileMenu = bar->addMenu(QString());
    items(m_fileMenu, {"mnuSave", nullptr, "mnuQuit"});

    m_viewMenu = bar->addMenu(QString());
    items(m_viewMenu, {"mnuEturan", nullptr, "mnuNew", nullptr, "mnuUndo", "mnuRedo"});
    addZoomItems(m_viewMenu);
    addLanguageItems(m_viewMenu);

    m_optionsMenu = bar->addMenu(QString());
    items(m_optionsMenu, {"mnuRect", "mnuUser", nullptr, "mnuHint"});
    // For the hint's tool tip; the items that a button shows keep theirs to the button (eventFilter).
    m_optionsMenu->setToolTipsVisible(true);
    m_optionsMenu->installEventFilter(this);

    m_helpMenu = bar->addMenu(QString());
    items(m_helpMenu, {"mnuMokuji", "mnuKeys", nullptr, "mnuAbort"});
    // The window is laid out with the captions in place (retranslate() sets them again).
    retranslateMenus();
}

}  // namespace kilu
