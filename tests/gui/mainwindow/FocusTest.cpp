// Where the main window's keys go: to the board from the start, and back to it after each way of
// leaving a menu.
#include "model/CellCodes.h"
#include "support/ModalDriver.h"
#include "support/TestRegistry.h"
#include "support/WindowGame.h"

#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

using namespace kilu;
using kilutest::WindowGame;

namespace {

enum class Leave { AltLetterEscape, AltAloneEscape, MouseEscape, MouseElsewhere, DialogOk };

QMenu* OpenMenu()
{
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// Opens the menu whose title has `mnemonic` with a click on its title.
void ClickTitle(const WindowGame& game, QChar mnemonic)
{
    QMenuBar* bar = game.form->menuBar();
    for (QAction* title : bar->actions())
        if (title->text().contains(QStringLiteral("(&") + mnemonic + QLatin1Char(')'))) {
            QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(title).center());
            return;
        }
    QFAIL("no such menu");
}

// A press below and right of the open menu, over the board, which closes it.
void PressBeside(QMenu* menu)
{
    const QPoint beside(menu->width() + 40, menu->height() + 40);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(beside), QPointF(menu->mapToGlobal(beside)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(menu, &press);
}

}  // namespace

class FocusTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { kilutest::PrepareWindowTests(); }
    // After a menu is left in any way, the keys reach the board: Escape puts back the piece in
    // hand and V takes V, where the menu bar would keep them and open its 表示 menu.
    void keysReturnToBoard_data();
    void keysReturnToBoard();
};

void FocusTest::keysReturnToBoard_data()
{
    QTest::addColumn<Leave>("leave");
    QTest::newRow("Alt+O, Escape") << Leave::AltLetterEscape;
    QTest::newRow("Alt alone, Escape") << Leave::AltAloneEscape;
    QTest::newRow("表示 by the mouse, Escape") << Leave::MouseEscape;
    QTest::newRow("表示 by the mouse, a click beside it") << Leave::MouseElsewhere;
    QTest::newRow("Alt+O, N, the dialog's OK") << Leave::DialogOk;
}

void FocusTest::keysReturnToBoard()
{
    QFETCH(Leave, leave);
    WindowGame game;
    game.placeX();
    game.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(game.form.get()));
    QCOMPARE(QApplication::focusWidget(), game.mainImg());

    QWidget* form = game.form.get();
    switch (leave) {
    case Leave::AltLetterEscape:
        QTest::keyClick(form, Qt::Key_O, Qt::AltModifier);
        QTRY_VERIFY(OpenMenu());
        QTest::keyClick(OpenMenu(), Qt::Key_Escape);
        break;
    case Leave::AltAloneEscape:
        QTest::keyPress(form, Qt::Key_Alt);
        QTest::keyRelease(form, Qt::Key_Alt);
        QCOMPARE(QApplication::focusWidget(), game.form->menuBar());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        break;
    case Leave::MouseEscape:
        ClickTitle(game, QLatin1Char('V'));
        QTRY_VERIFY(OpenMenu());
        QTest::keyClick(OpenMenu(), Qt::Key_Escape);
        break;
    case Leave::MouseElsewhere:
        ClickTitle(game, QLatin1Char('V'));
        QTRY_VERIFY(OpenMenu());
        PressBeside(OpenMenu());
        break;
    case Leave::DialogOk: {
        kilutest::ModalDriver driver([](QDialog& dialog) {
            if (auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("BtnOk")))
                ok->click();
        });
        QTest::keyClick(form, Qt::Key_O, Qt::AltModifier);
        QTRY_VERIFY(OpenMenu());
        QTest::keyClick(OpenMenu(), Qt::Key_N);
        QVERIFY(driver.seen);
        QVERIFY(!driver.timedOut);
        break;
    }
    }
    QTRY_VERIFY(!OpenMenu());
    // The window's focus widget, where its keys go while it is active, is the board again once the
    // menu has closed. Offscreen the window is not made active again, as a window manager would.
    QTRY_COMPARE(form->focusWidget(), game.mainImg());
    QWidget* keys = form->focusWidget();

    game.clickPalette(PieceOfLetter('F'));
    QCOMPARE(game.state().ChooserPiece, PieceOfLetter('F'));
    QTest::keyClick(keys, Qt::Key_Escape);
    QCOMPARE(game.state().ChooserPiece, NoPiece);
    QTest::keyClick(keys, Qt::Key_V);
    QVERIFY(!OpenMenu());
    QCOMPARE(game.state().ChooserPiece, PieceOfLetter('V'));
}

KILU_TEST(FocusTest);
#include "FocusTest.moc"
