// The dialogs and the help window in English and back in Japanese: every text follows the
// translator at once, and every text fits its control in either language.
#include "dialogs/TAboutBox.h"
#include "dialogs/TRectDlg.h"
#include "dialogs/TUserDlg.h"
#include "help/HelpWindow.h"
#include "support/EnglishTranslation.h"
#include "support/TestRegistry.h"
#include "support/TestSupport.h"
#include "support/TextFit.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <functional>
#include <memory>

using namespace kilu;
using kilutest::English;

namespace {

using MakeWindow = std::function<std::unique_ptr<QWidget>(Prompter&)>;

}  // namespace

Q_DECLARE_METATYPE(MakeWindow)

class DialogTextsTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase()
    {
        kilutest::PrepareWindowTests();
        QVERIFY(English().loaded());
    }

    // In English no text of the window keeps a Japanese word and each fits; the window opened in
    // English reads the same; back in Japanese every text is as it was.
    void followsAndFits_data();
    void followsAndFits();
    // The refusal of a name tells in English what it cannot hold.
    void refusalInEnglish();
    // The fit check sees a caption one character too long for a radio button or a group box.
    void fitCheckSeesOverflow();
};

void DialogTextsTest::followsAndFits_data()
{
    QTest::addColumn<MakeWindow>("make");
    QTest::newRow("rectangle dialog") << MakeWindow([](Prompter&) { return std::make_unique<TRectDlg>(); });
    QTest::newRow("creator-name dialog") << MakeWindow(
        [](Prompter& prompter) { return std::make_unique<TUserDlg>(prompter); });
    QTest::newRow("About box") << MakeWindow([](Prompter&) { return std::make_unique<TAboutBox>(); });
    QTest::newRow("help window") << MakeWindow([](Prompter&) { return std::make_unique<HelpWindow>(); });
}

void DialogTextsTest::followsAndFits()
{
    QFETCH(MakeWindow, make);
    kilutest::ScriptedPrompter prompter;
    const std::unique_ptr<QWidget> window = make(prompter);
    window->show();
    const QStringList japanese = kilutest::Texts(*window);
    QVERIFY(!kilutest::JapaneseIn(japanese).isEmpty());
    QVERIFY2(kilutest::Overflows(*window).isEmpty(), kilutest::OverflowReport(*window).constData());
    {
        const English english;
        const QStringList texts = kilutest::Texts(*window);
        QCOMPARE(kilutest::JapaneseIn(texts), QStringList());
        QVERIFY2(kilutest::Overflows(*window).isEmpty(), kilutest::OverflowReport(*window).constData());
        const std::unique_ptr<QWidget> opened = make(prompter);
        QCOMPARE(kilutest::Texts(*opened), texts);
    }
    QCOMPARE(kilutest::Texts(*window), japanese);
}

void DialogTextsTest::refusalInEnglish()
{
    kilutest::ScriptedPrompter prompter;
    const English english;
    TUserDlg dialog(prompter);
    dialog.EditUser->setText(QStringLiteral("A\u00E9B"));
    dialog.BtnOk->click();
    QCOMPARE(prompter.told, QStringList{QStringLiteral("A name can't hold these characters, sorry!\n「\u00E9」")});
}

void DialogTextsTest::fitCheckSeesOverflow()
{
    TRectDlg dialog;
    dialog.show();
    for (QWidget* control : {static_cast<QWidget*>(dialog.RBtn3), static_cast<QWidget*>(dialog.GroupBox1)}) {
        QString text = QStringLiteral("W");
        while (kilutest::Overflow(*control, text + QLatin1Char('W')).isEmpty() && text.size() < 100)
            text += QLatin1Char('W');
        QVERIFY(text.size() > 3 && text.size() < 100);
        QVERIFY(!kilutest::Overflow(*control, text + QLatin1Char('W')).isEmpty());
    }
}

KILU_TEST(DialogTextsTest);
#include "DialogTextsTest.moc"
