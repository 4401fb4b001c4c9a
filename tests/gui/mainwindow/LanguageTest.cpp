// The game's language: the embedded English and Qt's Japanese switched in the application, the
// 言語 submenu retranslating every open window, the choice kept in the settings file while a
// language of one run leaves it alone, and the help file of the language.
#include "dialogs/TUserDlg.h"
#include "files/SettingsFile.h"
#include "files/UserName.h"
#include "help/HelpWindow.h"
#include "platform/GameLanguage.h"
#include "support/FileBytes.h"
#include "support/ModalDriver.h"
#include "support/TestRegistry.h"
#include "support/TestSupport.h"
#include "support/WindowGame.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextBrowser>
#include <QtTest>

#include <functional>

using namespace kilu;
using kilutest::WindowGame;
using kilutest::WriteFile;

namespace {

// Every text of a window's menus: the titles, the items' captions and tool tips, by their place.
QStringList MenuTexts(const TMainForm& form)
{
    QStringList texts;
    const std::function<void(const QMenu*)> walk = [&](const QMenu* menu) {
        texts << menu->title();
        for (const QAction* action : menu->actions()) {
            if (action->isSeparator())
                continue;
            if (action->menu())
                walk(action->menu());
            else
                texts << action->text() << action->toolTip();
        }
    };
    for (const QAction* action : form.menuBar()->actions())
        walk(action->menu());
    return texts;
}

bool HasJapanese(const QString& text)
{
    for (const QChar c : text)
        if (c.unicode() >= 0x3000)
            return true;
    return false;
}

// Switches as the menu item does, and lets the windows take the posted language change.
void Choose(const WindowGame& game, const char* item)
{
    game.action(item)->trigger();
    QCoreApplication::processEvents();
}

// The settings file's Language section, from its header to the next section or a blank line;
// empty when there is none.
QString LanguageSection(const WindowGame& game)
{
    QFile file(game.path(QStringLiteral("ZUVAD16.INI")));
    const QString text = file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
    const qsizetype at = text.indexOf(QStringLiteral("[Language]"));
    if (at < 0)
        return QString();
    const QString section = text.mid(at);
    const qsizetype end = section.indexOf(QRegularExpression(QStringLiteral("\r\n(\r\n|\\[)")));
    return end < 0 ? section : section.left(end + 2);
}

// What the creator-name dialog holds as BtnUty opens it; the dialog is then cancelled.
QString OfferedName(const WindowGame& game)
{
    QString offered = QStringLiteral("(no dialog)");
    const kilutest::ModalDriver driver([&](QDialog& dialog) {
        if (auto* user = qobject_cast<TUserDlg*>(&dialog))
            offered = user->EditUser->text();
        dialog.reject();
    });
    game.clickButton("BtnUty");
    return offered;
}

}  // namespace

class LanguageTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { kilutest::PrepareWindowTests(); }
    // Each test starts in Japanese, as the game does.
    void init() { QVERIFY(UseLanguage(Language::Japanese)); }
    void cleanupTestCase() { UseLanguage(Language::Japanese); }

    // The English is in the program itself, and switching installs it and takes Qt's Japanese away;
    // switching back gives the source texts and Qt's Japanese again.
    void translatorsSwitch();
    // The submenu turns every text of the menus of every open window into English at once, ticks
    // English, and going back gives exactly the Japanese texts again.
    void menusFollowInEveryWindow();
    // A window made while English is in use, as the program makes it after `--lang en` or a saved
    // choice, has English menus from the start.
    void windowMadeInEnglish();
    // The settings file keeps what the player chose from the menu; a language put in use for one
    // run, as `--lang` does, leaves the file's as it was.
    void choiceKept_data();
    void choiceKept();
    // The help opens the English file for English, the Japanese one where that is missing, and an
    // open help follows a switch.
    void helpFileOfLanguage();
    // An open help shows the new language's file at the topic it was opened at.
    void helpKeepsItsTopic();
    // The creator-name dialog offers the default of the language in use while the player has chosen
    // no name, in either language and after a switch; a chosen name stays through every switch and
    // is kept in the file, a default one is kept as a default.
    void creatorNameOfLanguage_data();
    void creatorNameOfLanguage();
};

void LanguageTest::translatorsSwitch()
{
    QVERIFY(QFile::exists(QString::fromLatin1(EnglishTranslation)));
    const auto game = [] { return QCoreApplication::translate("kilu::TMainForm", "ファイル(&F)"); };
    const auto qt = [] { return QCoreApplication::translate("QPlatformTheme", "&Yes"); };
    const QString qtJapanese = qt();
    QCOMPARE(game(), QStringLiteral("ファイル(&F)"));
    QCOMPARE(CurrentLanguage(), Language::Japanese);

    QVERIFY(UseLanguage(Language::English));
    QCOMPARE(CurrentLanguage(), Language::English);
    QCOMPARE(game(), QStringLiteral("&File"));
    QCOMPARE(qt(), QStringLiteral("&Yes"));
    // Asked again, nothing is installed twice: one step back is Japanese whole.
    QVERIFY(UseLanguage(Language::English));

    QVERIFY(UseLanguage(Language::Japanese));
    QCOMPARE(CurrentLanguage(), Language::Japanese);
    QCOMPARE(game(), QStringLiteral("ファイル(&F)"));
    QCOMPARE(qt(), qtJapanese);
    if (qtJapanese == QStringLiteral("&Yes"))
        QSKIP("Qt's Japanese translation (qt6-translations-l10n) is not installed");
}

void LanguageTest::menusFollowInEveryWindow()
{
    WindowGame game;
    WindowGame other;
    const QStringList japanese = MenuTexts(*game.form);
    QVERIFY(japanese.contains(QStringLiteral("ファイル(&F)")));
    QVERIFY(japanese.contains(QStringLiteral("言語(&G)")));
    QVERIFY(game.action("mnuJapanese")->isChecked());
    QVERIFY(!game.action("mnuEnglish")->isChecked());

    Choose(game, "mnuEnglish");
    for (const WindowGame* window : {&game, &other}) {
        const QStringList english = MenuTexts(*window->form);
        QCOMPARE(english.size(), japanese.size());
        for (qsizetype k = 0; k < english.size(); ++k) {
            // Only the languages' own names stay: 日本語 is found by those who read it.
            if (japanese[k].startsWith(QStringLiteral("日本語")) || !HasJapanese(japanese[k])) {
                QCOMPARE(english[k], japanese[k]);
                continue;
            }
            QVERIFY2(!HasJapanese(english[k]), qPrintable(english[k]));
        }
        QVERIFY(english.contains(QStringLiteral("&File")));
        QVERIFY(english.contains(QStringLiteral("Lan&guage")));
        QVERIFY(window->action("mnuEnglish")->isChecked());
        QVERIFY(!window->action("mnuJapanese")->isChecked());
    }

    Choose(other, "mnuJapanese");
    QCOMPARE(MenuTexts(*game.form), japanese);
    QCOMPARE(MenuTexts(*other.form), japanese);
    QVERIFY(game.action("mnuJapanese")->isChecked());
}

void LanguageTest::windowMadeInEnglish()
{
    QVERIFY(UseLanguage(Language::English));
    WindowGame game;
    QCOMPARE(game.form->menuBar()->actions().first()->text(), QStringLiteral("&File"));
    QCOMPARE(game.action("mnuQuit")->text(), QStringLiteral("E&xit"));
    QVERIFY(game.action("mnuEnglish")->isChecked());
}

void LanguageTest::choiceKept_data()
{
    QTest::addColumn<QString>("before");      // the file's Language section; empty: none
    QTest::addColumn<bool>("oneRunEnglish");  // the language put in use before the window is made
    QTest::addColumn<QString>("choice");      // the item chosen from the menu; empty: none
    QTest::addColumn<QString>("after");       // the Language section saved; empty: none
    const QString en = QStringLiteral("[Language]\r\nName=en\r\n");
    const QString ja = QStringLiteral("[Language]\r\nName=ja\r\n");
    QTest::newRow("never switched") << QString() << false << QString() << QString();
    QTest::newRow("English chosen") << QString() << false << "mnuEnglish" << en;
    QTest::newRow("English kept") << en << true << QString() << en;
    QTest::newRow("Japanese chosen") << en << true << "mnuJapanese" << ja;
    QTest::newRow("English for one run") << QString() << true << QString() << QString();
    QTest::newRow("English for one run, then chosen") << QString() << true << "mnuEnglish" << en;
    QTest::newRow("Japanese for one run") << en << false << QString() << en;
}

void LanguageTest::choiceKept()
{
    QFETCH(QString, before);
    QFETCH(bool, oneRunEnglish);
    QFETCH(QString, choice);
    QFETCH(QString, after);
    WindowGame game(20240611, false);
    if (!before.isEmpty())
        WriteFile(game.path(QStringLiteral("ZUVAD16.INI")), before.toLatin1());
    QVERIFY(UseLanguage(oneRunEnglish ? Language::English : Language::Japanese));
    game.open();
    if (!choice.isEmpty())
        Choose(game, choice.toLatin1().constData());
    game.form->close();
    QCOMPARE(LanguageSection(game), after);
}

void LanguageTest::helpFileOfLanguage()
{
    WindowGame game;
    const auto help = [&] { return game.form->findChild<HelpWindow*>(); };
    const auto page = [](const char* words) {
        return QByteArray("<html><body><a name=\"CONTENTS\"></a>") + words + "</body></html>";
    };
    WriteFile(game.path(QString::fromLatin1(HelpFileName)), page("Nihongo"));

    Choose(game, "mnuEnglish");
    game.action("mnuMokuji")->trigger();
    QVERIFY(help()->Browser->toPlainText().contains(QStringLiteral("Nihongo")));
    help()->quit();

    WriteFile(game.path(QString::fromLatin1(EnglishHelpFileName)), page("English"));
    game.action("mnuMokuji")->trigger();
    QVERIFY(help()->Browser->toPlainText().contains(QStringLiteral("English")));

    Choose(game, "mnuJapanese");
    QVERIFY(help()->isVisible());
    QVERIFY(help()->Browser->toPlainText().contains(QStringLiteral("Nihongo")));
    Choose(game, "mnuEnglish");
    QVERIFY(help()->Browser->toPlainText().contains(QStringLiteral("English")));
}

void LanguageTest::helpKeepsItsTopic()
{
    WindowGame game;
    for (const char* name : {HelpFileName, EnglishHelpFileName})
        QVERIFY(QFile::copy(QDir(kilutest::BuiltProgramDir()).filePath(QString::fromLatin1(name)),
                            game.path(QString::fromLatin1(name))));
    // The heading at the top of the help's view.
    const auto topLine = [&] {
        const QTextBrowser& browser = *game.form->findChild<HelpWindow*>()->Browser;
        return browser.cursorForPosition(QPoint(8, 8)).block().text().trimmed();
    };
    game.action("mnuKeys")->trigger();
    QCOMPARE(topLine(), QStringLiteral("キー操作一覧"));
    Choose(game, "mnuEnglish");
    QCOMPARE(topLine(), QStringLiteral("Keyboard shortcuts"));
    game.action("mnuMokuji")->trigger();
    Choose(game, "mnuJapanese");
    QCOMPARE(topLine(), QStringLiteral("キルー ヘルプ 目次"));
}

void LanguageTest::creatorNameOfLanguage_data()
{
    QTest::addColumn<QByteArray>("name");   // the file's User/Name; empty: no file
    QTest::addColumn<bool>("english");      // the language the game starts in
    QTest::addColumn<QString>("offered");   // in the dialog, at start
    QTest::addColumn<QString>("switched");  // once the other language is chosen from the menu
    const QString japanese = QStringLiteral("名無しさん") + QString(10, ' ');
    const QString english = QStringLiteral("Anonymous") + QString(11, ' ');
    const QString taro = QStringLiteral("Taro") + QString(16, ' ');
    QTest::newRow("never chosen, Japanese") << QByteArray() << false << japanese << english;
    QTest::newRow("never chosen, English") << QByteArray() << true << english << japanese;
    QTest::newRow("English default kept, Japanese") << QByteArray("Anonymous") << false << japanese << english;
    QTest::newRow("chosen, Japanese") << QByteArray("Taro") << false << taro << taro;
    QTest::newRow("chosen, English") << QByteArray("Taro") << true << taro << taro;
}

void LanguageTest::creatorNameOfLanguage()
{
    QFETCH(QByteArray, name);
    QFETCH(bool, english);
    QFETCH(QString, offered);
    QFETCH(QString, switched);
    WindowGame game(20240611, false);
    if (!name.isEmpty())
        WriteFile(game.path(QStringLiteral("ZUVAD16.INI")), "[User]\r\nName=" + name + "\r\n");
    QVERIFY(UseLanguage(english ? Language::English : Language::Japanese));
    game.open();
    game.placeX();

    QCOMPARE(OfferedName(game), offered);
    Choose(game, english ? "mnuJapanese" : "mnuEnglish");
    QCOMPARE(OfferedName(game), switched);
    QVERIFY(game.form->close());
    const Settings kept = LoadSettings(game.form->settingsPath());
    const std::string_view keptName(kept.userName.data(), 20);
    if (name == "Taro")
        QCOMPARE(keptName, std::string_view("Taro                "));
    else
        QVERIFY(IsDefaultUserName(keptName));
}

KILU_TEST(LanguageTest);

#include "LanguageTest.moc"
