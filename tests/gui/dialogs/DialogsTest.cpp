// The rectangle dialog, the About box and the help viewer, on the real main window with scripted
// message boxes and a temporary program directory.
#include "dialogs/TAboutBox.h"
#include "dialogs/TRectDlg.h"
#include "draw/BoardSheets.h"
#include "draw/ProgramIcons.h"
#include "files/Folders.h"
#include "help/HelpWindow.h"
#include "mainwindow/MainFormLayout.h"
#include "model/RectConfig.h"
#include "platform/Canvas.h"
#include "platform/Picture.h"
#include "support/ModalDriver.h"
#include "support/PixelAt.h"
#include "support/TestRegistry.h"
#include "support/WindowGame.h"

#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QtTest>

#include <filesystem>
#include <fstream>

using namespace kilu;
using kilutest::BuiltProgramDir;
using kilutest::ModalDriver;
using kilutest::Shown;
using kilutest::WindowGame;

namespace {

double DesignScale()
{
    return QWidget().logicalDpiY() / 120.0;
}

QRect Scaled(const QRect& design)
{
    const double s = DesignScale();
    return QRect(qRound(design.x() * s), qRound(design.y() * s), qRound(design.width() * s),
                 qRound(design.height() * s));
}

// Takes the I piece in its first orientation and clicks cells, right column first, until it lies.
void PlaceI(WindowGame& game)
{
    game.clickPalette(PieceI);
    game.clickIcon(0);
    const GameState& s = game.state();
    for (int c = s.BoardWidth - 1; c >= 0 && s.PlayPhase != Phase::PickPiece; --c)
        for (int r = 0; r < s.BoardHeight && s.PlayPhase != Phase::PickPiece; ++r)
            game.clickCell(c, r);
}

// X on the cell (2, 1), a star of every rectangle, then the game taken on to `phase`.
void EnterPhase(WindowGame& game, Phase phase)
{
    if (phase == Phase::StartCell)
        return;
    game.clickCell(2, 1);
    if (phase == Phase::PickPiece)
        return;
    game.clickPalette(0);
    if (phase == Phase::PickOrient)
        return;
    game.clickIcon(0);
    if (phase == Phase::OrientChosen)
        return;
    game.clickIcon(0);
}

QRadioButton* RadioOf(TRectDlg& dialog, int rectKind)
{
    QRadioButton* const buttons[] = {dialog.RBtn3, dialog.RBtn4, dialog.RBtn5, dialog.RBtn6};
    return buttons[rectKind - 3];
}

HelpWindow* Help(WindowGame& game)
{
    return game.form->findChild<HelpWindow*>();
}

bool HasAnchor(const QTextDocument& document, const QString& name)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().anchorNames().contains(name))
                return true;
    return false;
}

// Where the browser stands when the anchor's block is at the top of the view.
int AnchorScroll(QTextBrowser& browser, const QString& name)
{
    QTextDocument& document = *browser.document();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().anchorNames().contains(name))
                return std::min(qRound(document.documentLayout()->blockBoundingRect(block).top()),
                                browser.verticalScrollBar()->maximum());
    return -1;
}

// The help file as the build puts it beside the program, copied into `dir`.
bool CopyBuiltHelp(const QString& dir)
{
    const QString built = QDir(BuiltProgramDir()).filePath(QStringLiteral("Redad16.eve"));
    return QFile::copy(built, QDir(dir).filePath(QStringLiteral("Redad16.eve")));
}

}  // namespace

Q_DECLARE_METATYPE(kilu::Phase)

class DialogsTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { kilutest::PrepareWindowTests(); }
    // Caption, size, places and texts of both dialogs, scaled from their 120 dpi design.
    void layout_data();
    void layout();
    // The dialog opens at its remembered place with exactly the current rectangle's button checked.
    void rectDialogOpensOnCurrentKind_data();
    void rectDialogOpensOnCurrentKind();
    // OK starts a new game on the chosen rectangle, also the same one, and leaves no trace of the old.
    void rectDialogOk_data();
    void rectDialogOk();
    // Cancel and the close box keep the game, but both browsers are closed and MirrBtn hidden.
    void rectDialogCancel_data();
    void rectDialogCancel();
    // The buttons and menu items reach their commands: the rectangle and About dialogs open nothing
    // outside their phases and leave the window as it was; help opens in every phase.
    void guards_data();
    void guards();
    // The About box opens at its remembered place; only OK remembers a new one, also for a restart.
    void aboutBoxPosition_data();
    void aboutBoxPosition();
    // Help shows the HTML file beside the program at its CONTENTS topic, also when opened again.
    void helpShowsContents();
    // Each opening shows the file as it is now (its title, its text), with the pictures beside it;
    // a link to one of its topics jumps there.
    void helpFollowsItsFile();
    // キー操作一覧, after 目次 in the help menu, opens the help at its KEYS topic in every phase;
    // the contents item and F1 go back to CONTENTS.
    void keysItemOpensKeys_data();
    void keysItemOpensKeys();
    // A help file in a folder whose name is Shift-JIS bytes, not UTF-8, is shown all the same.
    void helpInShiftJisFolder();
    // A missing help file is reported by name and opens no window.
    void helpFileMissing();
    // Closing the main window closes the help and still writes the settings.
    void closingMainWindowClosesHelp();
};

void DialogsTest::layout_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("design");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("fontPixels");  // 0: not checked
    // clang-format off
    QTest::newRow("GroupBox1") << "rect" << "GroupBox1" << QRect(10, 10, 148, 167) << "長方形選択" << 18;
    QTest::newRow("RBtn3") << "rect" << "RBtn3" << QRect(20, 29, 108, 22) << "３＊２０" << 18;
    QTest::newRow("RBtn4") << "rect" << "RBtn4" << QRect(20, 65, 108, 21) << "４＊１５" << 18;
    QTest::newRow("RBtn5") << "rect" << "RBtn5" << QRect(20, 101, 108, 21) << "５＊１２" << 18;
    QTest::newRow("RBtn6") << "rect" << "RBtn6" << QRect(20, 137, 108, 21) << "６＊１０" << 18;
    QTest::newRow("BtnCan") << "rect" << "BtnCan" << QRect(176, 49, 109, 40) << "取消(&C)" << 18;
    QTest::newRow("BtnOk") << "rect" << "BtnOk" << QRect(176, 137, 109, 40) << "決定(&O)" << 18;
    QTest::newRow("Panel1") << "about" << "Panel1" << QRect(6, 6, 347, 147) << "" << 0;
    QTest::newRow("ProgramIcon") << "about" << "ProgramIcon" << QRect(13, 13, 40, 40) << "" << 0;
    QTest::newRow("ProductName") << "about" << "ProductName" << QRect(71, 11, 263, 24) << "キルー VIDER.EXE" << 17;
    QTest::newRow("Version") << "about" << "Version" << QRect(71, 44, 263, 24) << "Version 2.3" << 17;
    QTest::newRow("License") << "about" << "License" << QRect(13, 79, 324, 24) << "MIT License" << 17;
    QTest::newRow("Comments") << "about" << "Comments" << QRect(13, 112, 324, 24) << "パズルファンに捧ぐ" << 17;
    QTest::newRow("OKButton") << "about" << "OKButton" << QRect(123, 156, 102, 37) << "OK" << 0;
    // clang-format on
}

void DialogsTest::layout()
{
    QFETCH(QString, dialog);
    QFETCH(QString, name);
    QFETCH(QRect, design);
    QFETCH(QString, text);
    QFETCH(int, fontPixels);
    TRectDlg rect;
    TAboutBox about;
    QDialog& box = dialog == QLatin1String("rect") ? static_cast<QDialog&>(rect) : about;
    QCOMPARE(box.windowTitle(),
             dialog == QLatin1String("rect") ? QStringLiteral("新長方形選択") : QStringLiteral("バージョン情報"));
    QCOMPARE(box.size(), dialog == QLatin1String("rect") ? Scaled(QRect(0, 0, 298, 192)).size()
                                                         : Scaled(QRect(0, 0, 356, 200)).size());
    QCOMPARE(box.minimumSize(), box.maximumSize());
    QVERIFY(!(box.windowFlags() & (Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint)));

    auto* widget = box.findChild<QWidget*>(name);
    QVERIFY(widget);
    QCOMPARE(widget->geometry(), Scaled(design));
    if (fontPixels)
        QCOMPARE(widget->font().pixelSize(), qRound(fontPixels * DesignScale()));
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        QCOMPARE(button->text(), text);
    else if (auto* group = qobject_cast<QGroupBox*>(widget))
        QCOMPARE(group->title(), text);
    else if (auto* label = qobject_cast<QLabel*>(widget); label && !text.isEmpty())
        QCOMPARE(label->text(), text);
    if (name == QLatin1String("ProgramIcon"))
        QCOMPARE(about.ProgramIcon->pixmap().toImage().convertToFormat(QImage::Format_ARGB32),
                 MakeProgramIcon().convertToFormat(QImage::Format_ARGB32));
    if (name == QLatin1String("Comments"))
        QVERIFY(about.Comments->wordWrap());
    if (name == QLatin1String("Panel1"))
        QCOMPARE(about.Panel1->frameShadow(), QFrame::Sunken);
}

void DialogsTest::rectDialogOpensOnCurrentKind_data()
{
    QTest::addColumn<int>("rectKind");
    for (int kind : {3, 4, 5, 6})
        QTest::addRow("%d", kind) << kind;
}

void DialogsTest::rectDialogOpensOnCurrentKind()
{
    QFETCH(int, rectKind);
    WindowGame game;
    if (rectKind != 6)
        game.useRectangle(rectKind);
    game.game().positions().rectDlg = ScreenPoint{201, 99};
    QList<bool> checked;
    QPoint at;
    ModalDriver driver([&](QDialog& dialog) {
        auto& rect = static_cast<TRectDlg&>(dialog);
        at = rect.pos();
        for (int kind : {3, 4, 5, 6})
            checked << RadioOf(rect, kind)->isChecked();
        QTest::mouseClick(rect.BtnCan, Qt::LeftButton);
    });
    game.clickButton("BtnHebi");
    QVERIFY(driver.seen);
    QVERIFY(!driver.timedOut);
    QCOMPARE(at, QPoint(201, 99));
    QList<bool> expected{false, false, false, false};
    expected[rectKind - 3] = true;
    QCOMPARE(checked, expected);
    QCOMPARE(game.state().RectKind, rectKind);
}

void DialogsTest::rectDialogOk_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("command");
    QTest::newRow("6x10 again") << 6 << 6 << "BtnHebi";
    QTest::newRow("6x10 to 3x20") << 6 << 3 << "mnuRect";
    QTest::newRow("3x20 to 6x10") << 3 << 6 << "BtnHebi";
    QTest::newRow("4x15 to 5x12") << 4 << 5 << "mnuRect";
    QTest::newRow("5x12 to 4x15") << 5 << 4 << "BtnHebi";
}

void DialogsTest::rectDialogOk()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, command);
    WindowGame game;
    game.useRectangle(from);
    EnterPhase(game, Phase::PickPiece);
    game.openBrowsers();
    PlaceI(game);
    QCOMPARE(game.state().PlacedCount, 1);
    const QImage before = game.board();

    ModalDriver driver([&](QDialog& dialog) {
        auto& rect = static_cast<TRectDlg&>(dialog);
        QTest::mouseClick(RadioOf(rect, to), Qt::LeftButton);
        rect.move(222, 111);
        QTest::mouseClick(rect.BtnOk, Qt::LeftButton);
    });
    game.use(command);
    QVERIFY(driver.seen);
    QVERIFY(!driver.timedOut);

    const GameState& s = game.state();
    const RectConfig& config = *FindRectConfig(to);
    QCOMPARE(s.RectKind, to);
    QCOMPARE(s.Board, BoardTemplate(config));
    QCOMPARE(s.BoardRect, config.BoardRect);
    QCOMPARE(s.ShapeBrowserCaption.view(), config.ShapeBrowserCaption);
    QCOMPARE(s.AnswerBrowserCaption.view(), config.AnswerBrowserCaption);
    QCOMPARE(s.AnswerFileName.view(), config.AnswerFileName);
    for (std::uint8_t state : s.PieceState)
        QCOMPARE(state, PieceFree);
    QCOMPARE(s.PlacedCount, 0);
    QCOMPARE(s.SelectedPiece, NoPiece);
    QCOMPARE(s.PlayPhase, Phase::StartCell);
    QCOMPARE(game.panelText(), QStringLiteral("駒Ｘを置く位置を＊から選択"));
    QVERIFY(game.mirrBtn()->isHidden());
    QCOMPARE(s.Positions.rectDlg, (ScreenPoint{222, 111}));
    QVERIFY(!Shown(game.shapeBrowser()));
    QVERIFY(!Shown(game.answerBrowser()));

    // The new empty board with its stars, white to the edges of the largest board, and nothing
    // else touched; every palette cell free again.
    QCOMPARE(Region(game.board(), config.BoardRect), Region(MakeStartPictures(), layout::StartPictureSource(to)));
    const QImage cleared = Region(game.board(), ClearRect);
    const QRect boardInClear = ToQRect(config.BoardRect).translated(-ClearRect.left, -ClearRect.top);
    for (int y = 0; y < cleared.height(); ++y)
        for (int x = 0; x < cleared.width(); ++x)
            if (!boardInClear.contains(x, y) && cleared.pixelColor(x, y) != QColor(Qt::white))
                QFAIL(qPrintable(QStringLiteral("not white at %1, %2").arg(x + 30).arg(y + 30)));
    QImage outside = game.board().convertToFormat(QImage::Format_RGB32);
    QImage outsideBefore = before.convertToFormat(QImage::Format_RGB32);
    FillRect(outside, ClearRect, Qt::white);
    FillRect(outsideBefore, ClearRect, Qt::white);
    QCOMPARE(outside, outsideBefore);
    QCOMPARE(game.palette(), MakePalettePicture());

    // The new game is playable: X goes onto a star of the new board. The browsers were closed,
    // not merely hidden: their commands open them again.
    game.clickCell(2, 1);
    QCOMPARE(s.PlayPhase, Phase::PickPiece);
    game.openBrowsers();
}

void DialogsTest::rectDialogCancel_data()
{
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("取消") << false;
    QTest::newRow("close box") << true;
}

void DialogsTest::rectDialogCancel()
{
    QFETCH(bool, closeBox);
    WindowGame game;
    // Every 3x20 start shows the mirror button.
    game.useRectangle(3);
    EnterPhase(game, Phase::PickPiece);
    game.openBrowsers();
    PlaceI(game);
    QVERIFY(game.mirrBtn()->isVisible());
    const GameState before = game.state();
    const QImage picture = game.board();
    const QString panel = game.panelText();

    ModalDriver driver([&](QDialog& dialog) {
        auto& rect = static_cast<TRectDlg&>(dialog);
        QTest::mouseClick(rect.RBtn6, Qt::LeftButton);
        rect.move(300, 200);
        if (closeBox)
            rect.close();
        else
            QTest::mouseClick(rect.BtnCan, Qt::LeftButton);
    });
    game.clickButton("BtnHebi");
    QVERIFY(driver.seen);
    QVERIFY(!driver.timedOut);

    QVERIFY(game.mirrBtn()->isHidden());
    QVERIFY(!Shown(game.shapeBrowser()));
    QVERIFY(!Shown(game.answerBrowser()));
    QVERIFY(game.state() == before);
    QCOMPARE(game.board(), picture);
    QCOMPARE(game.panelText(), panel);
    // The mirror button is gone for good, and the browsers' commands open them again.
    game.mirrBtn()->click();
    QCOMPARE(game.board(), picture);
    game.openBrowsers();
}

void DialogsTest::guards_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<Phase>("phase");
    QTest::addColumn<bool>("acts");
    QTest::newRow("rect in Moving") << "BtnHebi" << Phase::Moving << false;
    QTest::newRow("rect menu in OrientChosen") << "mnuRect" << Phase::OrientChosen << false;
    QTest::newRow("rect in StartCell") << "BtnHebi" << Phase::StartCell << true;
    QTest::newRow("rect menu in PickPiece") << "mnuRect" << Phase::PickPiece << true;
    QTest::newRow("about in StartCell") << "BtnAbort" << Phase::StartCell << false;
    QTest::newRow("about menu in Moving") << "mnuAbort" << Phase::Moving << false;
    QTest::newRow("about in OrientChosen") << "BtnAbort" << Phase::OrientChosen << true;
    QTest::newRow("about menu in PickOrient") << "mnuAbort" << Phase::PickOrient << true;
    QTest::newRow("help in StartCell") << "BtnHelp" << Phase::StartCell << true;
    QTest::newRow("help in Moving") << "BtnHelp" << Phase::Moving << true;
    QTest::newRow("help menu in Moving") << "mnuMokuji" << Phase::Moving << true;
}

void DialogsTest::guards()
{
    QFETCH(QString, command);
    QFETCH(Phase, phase);
    QFETCH(bool, acts);
    WindowGame game;
    QVERIFY(CopyBuiltHelp(game.dir.path()));
    EnterPhase(game, phase);
    QCOMPARE(game.state().PlayPhase, phase);
    game.setPanelText(QStringLiteral("印"));
    const GameState before = game.state();
    const QImage picture = game.board();

    ModalDriver driver([](QDialog& dialog) { dialog.reject(); });
    game.use(command);
    const bool helpShown = Shown(Help(game));
    QCOMPARE(driver.seen || helpShown, acts);
    QVERIFY(!driver.timedOut);
    QVERIFY(game.prompter.told.isEmpty());
    if (!acts) {
        QVERIFY(game.state() == before);
        QCOMPARE(game.board(), picture);
        QCOMPARE(game.panelText(), QStringLiteral("印"));
    }
}

void DialogsTest::aboutBoxPosition_data()
{
    QTest::addColumn<bool>("byOk");
    QTest::newRow("OK") << true;
    QTest::newRow("close box") << false;
}

void DialogsTest::aboutBoxPosition()
{
    QFETCH(bool, byOk);
    WindowGame game;
    EnterPhase(game, Phase::PickPiece);
    game.setPanelText(QStringLiteral("印"));
    QPoint openedAt;
    {
        ModalDriver driver([&](QDialog& dialog) {
            auto& about = static_cast<TAboutBox&>(dialog);
            openedAt = about.pos();
            about.move(260, 140);
            if (byOk)
                QTest::mouseClick(about.OKButton, Qt::LeftButton);
            else
                about.close();
        });
        game.action("mnuAbort")->trigger();
        QVERIFY(driver.seen);
        QVERIFY(!driver.timedOut);
    }
    QCOMPARE(openedAt, QPoint(150, 110));
    QCOMPARE(game.panelText(), QString());
    const ScreenPoint remembered = byOk ? ScreenPoint{260, 140} : ScreenPoint{150, 110};
    QCOMPARE(game.state().Positions.aboutDlg, remembered);

    const auto openedNext = [&] {
        QPoint corner(-1, -1);
        ModalDriver again([&](QDialog& dialog) {
            corner = dialog.pos();
            dialog.reject();
        });
        game.clickButton("BtnAbort");
        return corner;
    };
    QCOMPARE(openedNext(), QPoint(remembered.x, remembered.y));

    // Also after a restart of the program.
    QVERIFY(game.form->close());
    game.open();
    EnterPhase(game, Phase::PickPiece);
    QCOMPARE(openedNext(), QPoint(remembered.x, remembered.y));
}

void DialogsTest::helpShowsContents()
{
    QVERIFY2(!QFile::exists(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Redad16.eve"))),
             "the test program's own directory must not hold a help file");
    WindowGame game;
    QVERIFY2(CopyBuiltHelp(game.dir.path()), "the build puts Redad16.eve beside the program");
    game.clickButton("BtnHelp");
    QVERIFY(game.prompter.told.isEmpty());
    HelpWindow* help = Help(game);
    QVERIFY(help);
    QVERIFY(help->isVisible());
    QCOMPARE(help->windowTitle(), QStringLiteral("キルー ヘルプ"));

    // Read as HTML in its own charset: no tags in the text, the Japanese intact, the topic there.
    QTextBrowser& browser = *help->Browser;
    const QString text = browser.document()->toPlainText();
    QVERIFY(!text.contains(QLatin1String("<h1")));
    QVERIFY(text.contains(QStringLiteral("キルー ヘルプ 目次")));
    QVERIFY(text.contains(QStringLiteral("左右反転")));
    QVERIFY(HasAnchor(*browser.document(), QStringLiteral("CONTENTS")));
    QCOMPARE(browser.verticalScrollBar()->value(), AnchorScroll(browser, QStringLiteral("CONTENTS")));

    // Read somewhere further down, then ask for the contents again from the menu.
    browser.verticalScrollBar()->setValue(browser.verticalScrollBar()->maximum());
    QVERIFY(browser.verticalScrollBar()->value() > AnchorScroll(browser, QStringLiteral("CONTENTS")));
    game.action("mnuMokuji")->trigger();
    QCOMPARE(browser.verticalScrollBar()->value(), AnchorScroll(browser, QStringLiteral("CONTENTS")));
    QVERIFY(game.prompter.told.isEmpty());
}

void DialogsTest::helpFollowsItsFile()
{
    WindowGame game;
    const QString file = game.path(QStringLiteral("Redad16.eve"));
    QImage picture(7, 5, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QVERIFY(picture.save(game.path(QStringLiteral("pic.png"))));
    // Enough text below the contents that the last topic lies out of sight.
    const QByteArray filler = QByteArray("<p>line</p>").repeated(300);
    kilutest::WriteFile(file, "<html><head><title>First</title></head><body><p><a name=\"CONTENTS\"></a>Old text</p>" +
                                  filler + "</body></html>");
    game.clickButton("BtnHelp");
    HelpWindow* help = Help(game);
    QVERIFY(Shown(help));
    QCOMPARE(help->windowTitle(), QStringLiteral("First"));
    QTextBrowser& browser = *help->Browser;
    QVERIFY(browser.toPlainText().contains(QStringLiteral("Old text")));

    kilutest::WriteFile(file, "<html><head><title>Second</title></head><body>" + filler +
                                  "<p><a name=\"CONTENTS\"></a>New text <a href=\"#END\">to the end</a> "
                                  "<img src=\"pic.png\"></p>" +
                                  filler + "<p><a name=\"END\"></a>End</p></body></html>");
    game.action("mnuMokuji")->trigger();
    QVERIFY(game.prompter.told.isEmpty());
    QCOMPARE(help->windowTitle(), QStringLiteral("Second"));
    QVERIFY(!browser.toPlainText().contains(QStringLiteral("Old text")));
    QVERIFY(browser.toPlainText().contains(QStringLiteral("New text")));
    QCOMPARE(browser.verticalScrollBar()->value(), AnchorScroll(browser, QStringLiteral("CONTENTS")));
    const QVariant image = browser.document()->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("pic.png")));
    // Held as the file's bytes or, once laid out, as the picture.
    QImage loaded = image.value<QImage>();
    if (loaded.isNull())
        loaded.loadFromData(image.toByteArray());
    QCOMPARE(loaded.size(), QSize(7, 5));

    // The player clicks the link.
    QTextCursor link = browser.document()->find(QStringLiteral("to the end"));
    QVERIFY(!link.isNull());
    link.setPosition(link.selectionStart() + 3);
    const QPoint at = browser.cursorRect(link).center();
    QTest::mouseClick(browser.viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(browser.verticalScrollBar()->value(), AnchorScroll(browser, QStringLiteral("END")));
    QVERIFY(browser.verticalScrollBar()->value() > AnchorScroll(browser, QStringLiteral("CONTENTS")));
}

void DialogsTest::keysItemOpensKeys_data()
{
    QTest::addColumn<Phase>("phase");
    QTest::newRow("StartCell") << Phase::StartCell;
    QTest::newRow("PickPiece") << Phase::PickPiece;
    QTest::newRow("Moving") << Phase::Moving;
}

void DialogsTest::keysItemOpensKeys()
{
    QFETCH(Phase, phase);
    WindowGame game;
    QVERIFY(CopyBuiltHelp(game.dir.path()));
    QAction* keys = game.action("mnuKeys");
    QVERIFY(keys);
    QCOMPARE(keys->text(), QStringLiteral("キー操作一覧(&K)..."));
    // The item right after the contents, in the same menu.
    const QMenu* menu = nullptr;
    for (QObject* place : game.action("mnuMokuji")->associatedObjects())
        if (auto* shown = qobject_cast<QMenu*>(place))
            menu = shown;
    QVERIFY(menu);
    const QList<QAction*> items = menu->actions();
    QCOMPARE(items.indexOf(keys), items.indexOf(game.action("mnuMokuji")) + 1);
    EnterPhase(game, phase);
    QCOMPARE(game.state().PlayPhase, phase);
    QVERIFY(keys->isEnabled());

    keys->trigger();
    QVERIFY(game.prompter.told.isEmpty());
    HelpWindow* help = Help(game);
    QVERIFY(Shown(help));
    QTextBrowser& browser = *help->Browser;
    const int atKeys = AnchorScroll(browser, QStringLiteral("KEYS"));
    QVERIFY(atKeys > AnchorScroll(browser, QStringLiteral("CONTENTS")));
    QCOMPARE(browser.verticalScrollBar()->value(), atKeys);
    QVERIFY(browser.document()->toPlainText().contains(QStringLiteral("Ctrl+Shift+Z")));

    game.action("mnuMokuji")->trigger();
    QCOMPARE(browser.verticalScrollBar()->value(), AnchorScroll(browser, QStringLiteral("CONTENTS")));
    keys->trigger();
    QCOMPARE(browser.verticalScrollBar()->value(), atKeys);
    // F1 acts in the main window, which the help has left.
    game.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(game.form.get()));
    QTest::keyClick(game.form.get(), Qt::Key_F1);
    QCOMPARE(browser.verticalScrollBar()->value(), AnchorScroll(browser, QStringLiteral("CONTENTS")));
}

void DialogsTest::helpInShiftJisFolder()
{
    QTemporaryDir dir;
    const std::filesystem::path base(QFile::encodeName(dir.path()).toStdString());
    // ヘルプ in code page 932: bytes that are no UTF-8.
    const std::filesystem::path folder = base / std::string("\x83\x77\x83\x8B\x83\x76");
    QVERIFY(std::filesystem::create_directory(folder));
    // Qt cannot name the folder to remove it.
    const auto removeFolder = qScopeGuard([&folder] { std::filesystem::remove_all(folder); });
    std::ofstream(folder / "Redad16.eve", std::ios::binary)
        << "<html><head><title>Folder help</title></head><body><a name=\"CONTENTS\"></a>Help</body></html>";
    kilutest::ScriptedPrompter prompter;
    TMainForm form(prompter, 1u, GameFolders{base, base, {folder}});
    form.show();
    QTest::mouseClick(form.findChild<QAbstractButton*>(QStringLiteral("BtnHelp")), Qt::LeftButton);
    QCOMPARE(prompter.told, QStringList());
    HelpWindow* help = form.findChild<HelpWindow*>();
    QVERIFY(Shown(help));
    QCOMPARE(help->windowTitle(), QStringLiteral("Folder help"));
    QVERIFY(help->Browser->toPlainText().contains(QStringLiteral("Help")));
}

void DialogsTest::helpFileMissing()
{
    WindowGame game;
    game.clickButton("BtnHelp");
    QCOMPARE(game.prompter.told.size(), 1);
    QVERIFY(game.prompter.told.front().contains(QStringLiteral("Redad16.eve")));
    QVERIFY(!Shown(Help(game)));
}

void DialogsTest::closingMainWindowClosesHelp()
{
    WindowGame game;
    QVERIFY(CopyBuiltHelp(game.dir.path()));
    game.clickButton("BtnHelp");
    QVERIFY(Shown(Help(game)));
    QVERIFY(game.form->close());
    QVERIFY(!Help(game)->isVisible());
    QVERIFY(QFile::exists(game.path(QStringLiteral("ZUVAD16.INI"))));
}

KILU_TEST(DialogsTest);
#include "DialogsTest.moc"
