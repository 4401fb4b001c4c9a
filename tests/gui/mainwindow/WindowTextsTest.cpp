// The main window in English and back in Japanese: every text it shows follows the translator at
// once, the message panel shows the game's texts translated, and every text fits its control at
// 100 % zoom in either language.
#include "game/Quips.h"
#include "game/RuleTexts.h"
#include "platform/TranslatedText.h"
#include "support/EnglishTranslation.h"
#include "support/TestRegistry.h"
#include "support/TextFit.h"
#include "support/WindowGame.h"

#include <QCoreApplication>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

#include <functional>

using namespace kilu;
using kilutest::English;
using kilutest::WindowGame;

namespace {

// The positions the window is checked in: what each shows is in the comment beside it.
enum class Situation { Start, Refused, TopBottomMirror, LeftRightMirror, Hint, Carried };

void SetUp(WindowGame& game, Situation situation)
{
    switch (situation) {
    case Situation::Start:  // the start-up prompt, the empty chooser
        break;
    case Situation::Refused:  // a take-back refused, X alone on the board
        game.placeX();
        game.clickButton("BtnBack");
        break;
    case Situation::TopBottomMirror:  // the mirror button offered, the prompt of a new rectangle
        game.useRectangle(3);
        game.placeX(5);
        break;
    case Situation::LeftRightMirror:
        game.useRectangle(4);
        game.placeX(6);
        break;
    case Situation::Hint:  // the hint's count and mark, a piece chosen with its orientation marked
        game.placeX();
        game.use(QStringLiteral("mnuHint"));
        break;
    case Situation::Carried:  // a piece carried over the board
        game.placeX();
        game.clickPalette(PieceI);
        game.clickIcon(0);
        game.clickIcon(0);
        kilutest::Move(game.mainImg(), QPoint(100, 100));
        break;
    }
}

void AddSituations()
{
    QTest::addColumn<Situation>("situation");
    QTest::newRow("start") << Situation::Start;
    QTest::newRow("refused") << Situation::Refused;
    QTest::newRow("top-bottom mirror") << Situation::TopBottomMirror;
    QTest::newRow("left-right mirror") << Situation::LeftRightMirror;
    QTest::newRow("hint") << Situation::Hint;
    QTest::newRow("carried") << Situation::Carried;
}

// The panel's longest count: more completions than any board has.
constexpr const char* LongestCount = "9999";

}  // namespace

class WindowTextsTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase()
    {
        kilutest::PrepareWindowTests();
        QVERIFY(English().loaded());
    }

    // In English no control, tool tip, menu item or accessible text keeps a Japanese word; back in
    // Japanese every text and the board picture are as they were.
    void everyTextFollows_data() { AddSituations(); }
    void everyTextFollows();
    // The panel shows the game's texts translated, the hint's count filled in after.
    void panelTranslates();
    // Every text the game can put in the panel, each remark among them, fits it in either language.
    void panelFits_data();
    void panelFits();
    // Every control's text and the caption fit, in either language.
    void windowFits_data() { AddSituations(); }
    void windowFits();
    // The menus read English, mnemonics and the hint's tool tip with its key included.
    void menusInEnglish();
    // The fit check sees a text one character too long for the panel or the mirror button.
    void fitCheckSeesOverflow();
    // A Japanese text reads the same in English wherever it stands, so that a screen reader's
    // player meets one word for one thing.
    void oneEnglishForEachText();
};

void WindowTextsTest::everyTextFollows()
{
    QFETCH(Situation, situation);
    WindowGame game;
    SetUp(game, situation);
    const QStringList japanese = kilutest::Texts(*game.form);
    const QImage board = game.board().copy();
    QVERIFY(!kilutest::JapaneseIn(japanese).isEmpty());
    {
        const English english;
        const QStringList texts = kilutest::Texts(*game.form);
        // The language menu names Japanese in Japanese, for a player who reads no English.
        QStringList japaneseLeft = kilutest::JapaneseIn(texts);
        japaneseLeft.removeIf([](const QString& line) { return line.startsWith(QLatin1String("mnuJapanese ")); });
        QCOMPARE(japaneseLeft, QStringList());
        QCOMPARE(texts.size(), japanese.size());
        // The chooser's title is drawn in English on the board picture.
        QVERIFY(game.board() != board);
    }
    QCOMPARE(kilutest::Texts(*game.form), japanese);
    QCOMPARE(game.board(), board);
}

void WindowTextsTest::panelTranslates()
{
    WindowGame game;
    const English english;
    // A window opened in English greets in English.
    game.open();
    QCOMPARE(game.panelText(), QStringLiteral("Please pick a star for the X piece."));
    game.placeX();
    game.clickButton("BtnBack");
    QCOMPARE(game.panelText(), QStringLiteral("Eek! Don't strip me bare!"));
    game.use(QStringLiteral("mnuHint"));
    QCOMPARE(game.panelText(), QStringLiteral("Ways to finish this board: 442"));
    // A remark is looked up among the remarks.
    game.open();
    game.placeX();
    game.lay("I");
    QCOMPARE(game.game().state().PlacedCount, 1);
    const QString remark = game.panelText();
    bool known = false;
    for (const std::string_view quip : QuipTable())
        known = known || remark == TranslatedSource(QuipContext, quip);
    QVERIFY2(known, qPrintable(remark));
}

void WindowTextsTest::panelFits_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QStringList questions;
    for (const Question q :
         {Question::ClearBoard, Question::Quit, Question::SaveBoard, Question::SaveCompletion, Question::GoOn})
        questions << QString::fromUtf8(texts::QuestionText(q).data(),
                                       static_cast<qsizetype>(texts::QuestionText(q).size()));
    const QString gameTexts = QString::fromUtf8(texts::Context.data(), static_cast<qsizetype>(texts::Context.size()));
    const QStringList sources = kilutest::EnglishSources(gameTexts);
    QVERIFY(sources.size() > questions.size());
    QStringList remarks;
    for (const std::string_view quip : QuipTable())
        remarks << QString::fromUtf8(quip.data(), static_cast<qsizetype>(quip.size()));
    for (const std::string_view quip : FinishQuipTable())
        remarks << QString::fromUtf8(quip.data(), static_cast<qsizetype>(quip.size()));
    const QString quips = QString::fromUtf8(QuipContext.data(), static_cast<qsizetype>(QuipContext.size()));
    for (const bool english : {false, true}) {
        const char* language = english ? "en" : "ja";
        // The questions go to message boxes, which take their size from the text.
        for (const QString& source : sources)
            if (!questions.contains(source))
                QTest::addRow("%s %s", language, qPrintable(source)) << english << gameTexts << source;
        int k = 0;
        for (const QString& remark : remarks)
            QTest::addRow("%s remark %d", language, k++) << english << quips << remark;
    }
}

void WindowTextsTest::panelFits()
{
    QFETCH(bool, english);
    QFETCH(QString, context);
    QFETCH(QString, source);
    WindowGame game;
    std::optional<English> translation;
    if (english)
        translation.emplace();
    const QByteArray contextBytes = context.toUtf8();
    const QByteArray sourceBytes = source.toUtf8();
    const GameText said{std::string_view(contextBytes.constData(), static_cast<std::size_t>(contextBytes.size())),
                        std::string_view(sourceBytes.constData(), static_cast<std::size_t>(sourceBytes.size())),
                        source.contains(QLatin1String("%1")) ? LongestCount : "",
                        source.contains(QLatin1String("%2")) ? LongestCount : ""};
    const QString text = Translated(said);
    QVERIFY(!text.contains(QLatin1String("%1")));
    QVERIFY(!text.contains(QLatin1String("%2")));
    const QString overflow = kilutest::Overflow(*game.msgPanel(), text);
    QVERIFY2(overflow.isEmpty(), qPrintable(overflow));
}

void WindowTextsTest::windowFits()
{
    QFETCH(Situation, situation);
    WindowGame game;
    SetUp(game, situation);
    QCOMPARE(game.form->shownZoom(), 100);
    QVERIFY2(kilutest::Overflows(*game.form).isEmpty(), kilutest::OverflowReport(*game.form).constData());
    const English english;
    QVERIFY2(kilutest::Overflows(*game.form).isEmpty(), kilutest::OverflowReport(*game.form).constData());
}

void WindowTextsTest::menusInEnglish()
{
    WindowGame game;
    const English english;
    QStringList titles;
    for (const QAction* menu : game.form->menuBar()->actions())
        titles << menu->text();
    QCOMPARE(titles.mid(0, 4), (QStringList{"&File", "&View", "&Options", "&Help"}));
    QCOMPARE(game.action("mnuSave")->text(), QStringLiteral("&Save Board..."));
    QCOMPARE(game.action("mnuZoomIn")->text(), QStringLiteral("Zoom &In"));
    QCOMPARE(game.action("mnuKeys")->text(), QStringLiteral("&Keyboard Shortcuts..."));
    QCOMPARE(
        game.action("mnuHint")->toolTip(),
        QStringLiteral("How many ways this board can still be finished, and the next piece to place and where (H)"));
    QCOMPARE(game.button("BtnHebi")->toolTip(), QStringLiteral("Board Size (Ctrl+R)"));
    QCOMPARE(game.button("BtnHebi")->accessibleName(), QStringLiteral("Board Size"));
    QCOMPARE(game.form->windowTitle(), QStringLiteral("Kilu KILU16W.EXE"));
}

void WindowTextsTest::fitCheckSeesOverflow()
{
    WindowGame game;
    SetUp(game, Situation::TopBottomMirror);
    for (QWidget* control : {static_cast<QWidget*>(game.msgPanel()), static_cast<QWidget*>(game.mirrBtn())}) {
        QString text = QStringLiteral("W");
        while (kilutest::Overflow(*control, text + QLatin1Char('W')).isEmpty())
            text += QLatin1Char('W');
        // As wide as fits: the label or button shows it whole, one more character is cut.
        QVERIFY(text.size() > 3);
        QVERIFY(!kilutest::Overflow(*control, text + QLatin1Char('W')).isEmpty());
    }
}

void WindowTextsTest::oneEnglishForEachText()
{
    QHash<QString, QString> english;
    QStringList differing;
    for (const kilutest::TranslationEntry& entry : kilutest::EnglishEntries()) {
        const auto known = english.constFind(entry.source);
        if (known == english.cend())
            english.insert(entry.source, entry.translation);
        else if (*known != entry.translation)
            differing << QStringLiteral("%1: %2 / %3").arg(entry.source, *known, entry.translation);
    }
    QVERIFY(english.size() > 100);
    QCOMPARE(differing, QStringList());
}

KILU_TEST(WindowTextsTest);
#include "WindowTextsTest.moc"
