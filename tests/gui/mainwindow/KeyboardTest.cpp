// The main window and its windows driven from the keyboard: the help key, Escape in the browsers
// and the help, and the tool buttons' shortcuts.
#include "help/HelpWindow.h"
#include "support/ModalDriver.h"
#include "support/TestRegistry.h"
#include "support/WindowGame.h"

#include <QKeySequence>
#include <QPointer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextBrowser>
#include <QtTest>

using namespace kilu;
using kilutest::WindowGame;

namespace {

// Shortcuts act in the active window only.
bool Activate(QWidget* window)
{
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

void Press(QWidget* widget, const QKeySequence& key)
{
    const QKeyCombination combination = key[0];
    QTest::keyClick(widget, combination.key(), combination.keyboardModifiers());
}

HelpWindow* Help(const WindowGame& game)
{
    return game.form->findChild<HelpWindow*>();
}

}  // namespace

class KeyboardTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { kilutest::PrepareWindowTests(); }
    // F1, shown in the help menu's caption, opens the help at its contents.
    void f1OpensHelp();
    // Escape closes a browser or the help from any of its controls, as the close box does: the
    // browser's corner is not remembered and its command opens it afresh.
    void escapeCloses_data();
    void escapeCloses();
    // Each tool button's shortcut clicks it and stands in its tool tip after the hint; a hidden
    // button's shortcut does nothing.
    void buttonKeys_data();
    void buttonKeys();
};

void KeyboardTest::f1OpensHelp()
{
    WindowGame game;
    game.placeX();
    game.writeBrowsable();
    QVERIFY(Activate(game.form.get()));
    QTest::keyClick(game.form.get(), Qt::Key_F1);
    QVERIFY(kilutest::Shown(Help(game)));
    QVERIFY(Help(game)->Browser->toPlainText().contains(QStringLiteral("Help")));
    QVERIFY(game.prompter.told.isEmpty());
}

void KeyboardTest::escapeCloses_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::newRow("shapes, scroll bar") << "shapes"
                                        << "ScrollBar1";
    QTest::newRow("shapes, close button") << "shapes"
                                          << "BtnOk";
    QTest::newRow("answers, scroll bar") << "answers"
                                         << "ScrollBar1";
    QTest::newRow("answers, close button") << "answers"
                                           << "BtnOk";
    QTest::newRow("help, text") << "help"
                                << "Browser";
}

void KeyboardTest::escapeCloses()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    WindowGame game;
    game.placeX();
    game.openBrowsers();
    ScreenPoint* place = nullptr;
    const char* command = nullptr;
    QPointer<QWidget> opened;
    if (window == QLatin1String("shapes")) {
        opened = game.shapeBrowser();
        place = &game.state().Positions.showPat;
        command = "BtnLoad";
    } else if (window == QLatin1String("answers")) {
        opened = game.answerBrowser();
        place = &game.state().Positions.showAll;
        command = "BtnEturan";
    } else {
        game.clickButton("BtnHelp");
        opened = Help(game);
    }
    QVERIFY(kilutest::Shown(opened));
    const ScreenPoint remembered = place ? *place : ScreenPoint{};
    opened->move(opened->pos() + QPoint(30, 20));  // the player drags it
    auto* focus = opened->findChild<QWidget*>(control);
    QVERIFY(focus);
    focus->setFocus();

    QTest::keyClick(focus, Qt::Key_Escape);
    QVERIFY(opened.isNull() || opened->isHidden());
    if (!place)
        return;
    QCOMPARE(*place, remembered);
    // Closed, not merely hidden: the command opens a window built afresh.
    game.clickButton(command);
    QVERIFY(opened.isNull());
    QVERIFY(kilutest::Shown(window == QLatin1String("shapes") ? static_cast<QWidget*>(game.shapeBrowser())
                                                              : static_cast<QWidget*>(game.answerBrowser())));
}

void KeyboardTest::buttonKeys_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<QString>("tip");
    const struct {
        const char* name;
        QKeySequence key;
        const char* tip;
    } buttons[] = {
        {"BtnHebi", QKeySequence(Qt::CTRL | Qt::Key_R), "長方形選択 (Ctrl+R)"},
        {"BtnAbort", QKeySequence(Qt::CTRL | Qt::Key_I), "バージョン情報 (Ctrl+I)"},
        {"BtnHelp", QKeySequence(Qt::Key_F1), "ヘルプ (F1)"},
        {"BtnAuto", QKeySequence(Qt::CTRL | Qt::Key_A), "自動解析 (Ctrl+A)"},
        {"BtnUty", QKeySequence(Qt::CTRL | Qt::Key_U), "作成者名変更 (Ctrl+U)"},
        {"BtnSave", QKeySequence(Qt::CTRL | Qt::Key_S), "完成形保存 (Ctrl+S)"},
        {"BtnLoad", QKeySequence(Qt::CTRL | Qt::Key_L), "完成形閲覧 (Ctrl+L)"},
        {"BtnNew", QKeySequence(Qt::CTRL | Qt::Key_N), "初期表示 (Ctrl+N)"},
        {"BtnBack", QKeySequence(Qt::Key_Backspace), "前に置いた駒削除 (Backspace)"},
        {"BtnQuit", QKeySequence(Qt::CTRL | Qt::Key_Q), "アプリ終了 (Ctrl+Q)"},
        {"BtnEturan", QKeySequence(Qt::CTRL | Qt::Key_E), "全回答閲覧 (Ctrl+E)"},
        {"MirrBtn", QKeySequence(Qt::CTRL | Qt::Key_M), ""},
    };
    for (const auto& button : buttons)
        QTest::addRow("%s", button.name) << button.name << button.key << QString::fromUtf8(button.tip);
}

void KeyboardTest::buttonKeys()
{
    QFETCH(QString, name);
    QFETCH(QKeySequence, key);
    QFETCH(QString, tip);
    WindowGame game;
    QAbstractButton* button = game.button(qPrintable(name));
    QVERIFY(button);
    QCOMPARE(button->toolTip(), tip);
    QVERIFY(Activate(game.form.get()));
    QSignalSpy clicks(button, &QAbstractButton::clicked);
    // The mirror button shows with X on a start that can be mirrored: 5x12 start 1.
    if (name == QLatin1String("MirrBtn")) {
        Press(game.form.get(), key);
        QCOMPARE(clicks.count(), 0);
        game.useRectangle(5);
        game.placeX(1);
        QVERIFY(button->isVisible());
    }
    // Whatever the click opens is closed again; in StartCell most commands do nothing.
    const kilutest::ModalDriver driver([](QDialog& dialog) { dialog.reject(); });
    Press(game.form.get(), key);
    QCOMPARE(clicks.count(), 1);
    QVERIFY(!driver.timedOut);
}

KILU_TEST(KeyboardTest);
#include "KeyboardTest.moc"
