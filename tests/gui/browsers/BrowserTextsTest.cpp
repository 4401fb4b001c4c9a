// The two browsers in English and back in Japanese: every text follows the translator at once, and
// every text fits its control in either language, with the longest numbers and names they show.
#include "browsers/TShowAll.h"
#include "browsers/TShowPat.h"
#include "model/StartCells.h"
#include "support/EnglishTranslation.h"
#include "support/TestRegistry.h"
#include "support/TextFit.h"
#include "support/WindowGame.h"

#include <QCheckBox>
#include <QLabel>
#include <QtTest>

#include <optional>

using namespace kilu;
using kilutest::English;
using kilutest::WindowGame;

namespace {

// The longest texts each text panel of the browsers can show, as the language installed now has
// them, and what fails to fit.
QStringList LongestTextsOverflow(WindowGame& game)
{
    QStringList found;
    const auto check = [&found](const QWidget* control, const QString& text) {
        if (const QString overflow = kilutest::Overflow(*control, text); !overflow.isEmpty())
            found << overflow;
    };
    const TShowAll* answers = game.answerBrowser();
    int most = 0;
    for (const StartCell& start : StartCellsOf(game.state().RectKind)) {
        if (!HasOwnAnswers(start))
            continue;
        most = std::max(most, start.AnswerLast - start.AnswerFirst + 1);
        check(answers->PanelNo, TShowAll::tr("閲覧番号: %1 %2")
                                    .arg(QString::number(start.AnswerLast + 1),
                                         QString::fromUtf8(start.AnswerRangeText.data(),
                                                           static_cast<qsizetype>(start.AnswerRangeText.size()))));
    }
    check(answers->PanelNo, TShowAll::noAnswersText());
    const QString total = QString::number(most);
    check(answers->PanelFound, TShowAll::tr("発見 %1 / %2").arg(QString::number(most - 1), total));
    check(answers->PanelFound, TShowAll::tr("発見 ? / %1").arg(total));
    // With every answer found the count takes the width of PanelNo, below it.
    check(answers->PanelNo, TShowAll::tr("発見 %1 / %2　全部発見！").arg(total, total));
    check(answers->PanelFoundMark, TShowAll::tr("発見済み"));

    // A start cell's shape file holds no more boards than it has answers, each by a name of twenty
    // bytes, here ten full-width characters, with a date of the file's layout.
    const TShowPat* shapes = game.shapeBrowser();
    check(shapes->PanelNam, TShowPat::tr("No.%1  完成者 : %2").arg(total, QStringLiteral("山田花子山田花子山田")));
    check(shapes->PanelDate, TShowPat::tr("作成日時 : %1").arg(QStringLiteral("2099/12/31 23:59")));
    return found;
}

}  // namespace

class BrowserTextsTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase()
    {
        kilutest::PrepareWindowTests();
        QVERIFY(English().loaded());
    }

    // In English no text of either browser keeps a Japanese word, and every text fits, the
    // longest ones too; back in Japanese every text is as it was.
    void followAndFit_data();
    void followAndFit();
};

void BrowserTextsTest::followAndFit_data()
{
    QTest::addColumn<int>("rectKind");
    for (const int rectKind : {3, 4, 5, 6})
        QTest::addRow("%dx%d", rectKind, 60 / rectKind) << rectKind;
}

void BrowserTextsTest::followAndFit()
{
    QFETCH(int, rectKind);
    WindowGame game;
    if (rectKind != 6)
        game.useRectangle(rectKind);
    game.placeX();
    game.openBrowsers();
    const QList<QWidget*> browsers{game.shapeBrowser(), game.answerBrowser()};
    QStringList japanese;
    for (const QWidget* browser : browsers) {
        QVERIFY2(kilutest::Overflows(*browser).isEmpty(), kilutest::OverflowReport(*browser).constData());
        japanese << kilutest::Texts(*browser);
    }
    QVERIFY(!kilutest::JapaneseIn(japanese).isEmpty());
    QVERIFY2(LongestTextsOverflow(game).isEmpty(), qPrintable(LongestTextsOverflow(game).join(QLatin1Char('\n'))));
    {
        const English english;
        QStringList texts;
        for (const QWidget* browser : browsers) {
            QVERIFY2(kilutest::Overflows(*browser).isEmpty(), kilutest::OverflowReport(*browser).constData());
            texts << kilutest::Texts(*browser);
        }
        QCOMPARE(kilutest::JapaneseIn(texts), QStringList());
        QVERIFY2(LongestTextsOverflow(game).isEmpty(), qPrintable(LongestTextsOverflow(game).join(QLatin1Char('\n'))));
    }
    QStringList back;
    for (const QWidget* browser : browsers)
        back << kilutest::Texts(*browser);
    QCOMPARE(back, japanese);
}

KILU_TEST(BrowserTextsTest);
#include "BrowserTextsTest.moc"
