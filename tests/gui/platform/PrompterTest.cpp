// The real message boxes: Japanese standard buttons with Qt's translation and without it, English
// ones in English, the answer of each button, and a box wide enough for its title.
#include "platform/Prompter.h"

#include "platform/GameMessageBox.h"
#include "platform/QtJapanese.h"
#include "support/EnglishTranslation.h"
#include "support/ModalDriver.h"
#include "support/TestRegistry.h"
#include "support/TestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QMessageBox>
#include <QTranslator>
#include <QtTest>

#include <algorithm>
#include <memory>

using namespace kilu;

namespace {

// Qt's Japanese translation for one test, taken away again after it.
class JapaneseForTheTest {
  public:
    JapaneseForTheTest() : m_translator(InstallQtJapanese(*QCoreApplication::instance())) {}
    ~JapaneseForTheTest()
    {
        if (m_translator) {
            QCoreApplication::removeTranslator(m_translator);
            delete m_translator;
        }
    }
    JapaneseForTheTest(const JapaneseForTheTest&) = delete;
    JapaneseForTheTest& operator=(const JapaneseForTheTest&) = delete;
    bool installed() const { return m_translator != nullptr; }

  private:
    QTranslator* m_translator;
};

// What a box showed, read while it was open.
struct SeenBox {
    QString title;
    QStringList buttons;
    int width = 0;
};

}  // namespace

class PrompterTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { kilutest::PrepareWindowTests(); }

    // Questions offer はい and いいえ and the error box OK, whether Qt's Japanese translation is
    // there or not; はい answers yes, いいえ and the window's close no. Every box carries the game's
    // title and is wide enough for the title bar to show all of it.
    void boxes_data();
    void boxes();
    // In English, where Qt has no translation of its own, the boxes offer Yes and No, carry the
    // English title and are wide enough for it.
    void boxesInEnglish();
};

void PrompterTest::boxes_data()
{
    QTest::addColumn<bool>("translated");
    QTest::addColumn<QString>("kind");   // ask or tell
    QTest::addColumn<QString>("press");  // the button pressed, or "close" for the window's close
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<bool>("answer");  // what ask returns
    const QStringList question{QStringLiteral("いいえ(&N)"), QStringLiteral("はい(&Y)")};
    for (const bool translated : {true, false}) {
        const char* how = translated ? "Qt's translation" : "the game's own texts";
        QTest::addRow("question, はい, %s", how) << translated << "ask"
                                                 << "はい(&Y)" << question << true;
        QTest::addRow("question, いいえ, %s", how) << translated << "ask"
                                                   << "いいえ(&N)" << question << false;
        QTest::addRow("question, closed, %s", how) << translated << "ask"
                                                   << "close" << question << false;
        QTest::addRow("error, %s", how) << translated << "tell"
                                        << "OK" << QStringList{QStringLiteral("OK")} << false;
    }
}

void PrompterTest::boxes()
{
    QFETCH(bool, translated);
    QFETCH(QString, kind);
    QFETCH(QString, press);
    QFETCH(QStringList, buttons);
    QFETCH(bool, answer);
    std::unique_ptr<JapaneseForTheTest> japanese;
    if (translated) {
        japanese = std::make_unique<JapaneseForTheTest>();
        QVERIFY2(japanese->installed(), "qtbase_ja.qm is missing (package qt6-translations-l10n)");
    }
    // The texts Qt itself gives its buttons now: Japanese only with the translation.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"),
             translated ? QStringLiteral("はい(&Y)") : QStringLiteral("&Yes"));

    QWidget parent;
    parent.resize(300, 200);
    parent.show();
    MessageBoxPrompter prompter(&parent);
    SeenBox seen;
    const kilutest::ModalDriver driver([&](QDialog& dialog) {
        auto* box = qobject_cast<QMessageBox*>(&dialog);
        QVERIFY(box);
        seen.title = box->windowTitle();
        seen.width = box->width();
        QAbstractButton* pressed = nullptr;
        for (QAbstractButton* button : box->buttons()) {
            seen.buttons << button->text();
            if (button->text() == press)
                pressed = button;
        }
        if (press == QLatin1String("close")) {
            box->close();
            return;
        }
        QVERIFY(pressed);
        pressed->click();
    });
    bool answered = false;
    if (kind == QLatin1String("ask"))
        answered = prompter.ask(QStringLiteral("完成形保存しますか？"), PromptIcon::Question);
    else
        prompter.tell(QStringLiteral("設定ファイルに書き込めませんでした。"));
    QVERIFY(driver.seen);
    QVERIFY(!driver.timedOut);
    QCOMPARE(answered, answer);
    std::sort(seen.buttons.begin(), seen.buttons.end());
    QCOMPARE(seen.buttons, buttons);
    QCOMPARE(seen.title, QStringLiteral("キルー ZUVAD16.EXE"));
    // The title in a bold title font, with room beside it for the bar's icon and buttons.
    QFont titleFont = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    titleFont.setBold(true);
    const int titleText = QFontMetrics(titleFont).horizontalAdvance(seen.title);
    QVERIFY2(seen.width >= GameMessageBox::titleWidth(seen.title) && GameMessageBox::titleWidth(seen.title) > titleText,
             qPrintable(QStringLiteral("box %1 pixels wide, title %2").arg(seen.width).arg(titleText)));
}

void PrompterTest::boxesInEnglish()
{
    const kilutest::English english;
    QVERIFY(english.loaded());
    QWidget parent;
    parent.resize(300, 200);
    parent.show();
    MessageBoxPrompter prompter(&parent);
    SeenBox seen;
    const kilutest::ModalDriver driver([&](QDialog& dialog) {
        auto* box = qobject_cast<QMessageBox*>(&dialog);
        QVERIFY(box);
        seen.title = box->windowTitle();
        seen.width = box->width();
        for (QAbstractButton* button : box->buttons())
            seen.buttons << button->text();
        box->button(QMessageBox::Yes)->click();
    });
    QVERIFY(prompter.ask(QStringLiteral("Save the finished board?"), PromptIcon::Question));
    QVERIFY(driver.seen);
    std::sort(seen.buttons.begin(), seen.buttons.end());
    QCOMPARE(seen.buttons, (QStringList{QStringLiteral("&No"), QStringLiteral("&Yes")}));
    QCOMPARE(seen.title, QStringLiteral("Kilu ZUVAD16.EXE"));
    QVERIFY(seen.width >= GameMessageBox::titleWidth(seen.title));
}

KILU_TEST(PrompterTest);
#include "PrompterTest.moc"
