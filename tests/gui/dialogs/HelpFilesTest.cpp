// The help files as the build puts them beside the program, read by the help window: the English
// one has the Japanese one's topics and links, each link leads to a topic of its own file; the
// list of keys has every key the window binds, and the help names each command as the window does.
#include "browsers/TShowAll.h"
#include "help/HelpWindow.h"
#include "model/CellCodes.h"
#include "support/EnglishTranslation.h"
#include "support/TestRegistry.h"
#include "support/TestSupport.h"
#include "support/WindowGame.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <optional>

using namespace kilu;

namespace {

struct HelpOutline {
    QString title;
    QString text;
    // Every topic's name, in the order of the file.
    QStringList anchors;
    // Every link, in the order of the file; one per link also where its text changes format.
    QStringList links;
};

// The help file `name` beside the program, as the help window shows it.
HelpOutline Outline(const QString& name)
{
    HelpWindow window;
    const QString file = QDir(kilutest::BuiltProgramDir()).filePath(name);
    if (!window.showContents(QFile::encodeName(file).toStdString()))
        return {};
    HelpOutline outline;
    outline.title = window.windowTitle();
    const QTextDocument& document = *window.Browser->document();
    outline.text = document.toPlainText();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QString previousHref;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            outline.anchors += format.anchorNames();
            const QString href = format.isAnchor() ? format.anchorHref() : QString();
            if (!href.isEmpty() && href != previousHref)
                outline.links += href;
            previousHref = href;
        }
    }
    return outline;
}

// The help file `name` beside the program, as HTML source.
QString HelpSource(const QString& name)
{
    QFile file(QDir(kilutest::BuiltProgramDir()).filePath(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// What a piece of the help's HTML reads as.
QString PlainText(const QString& html)
{
    return QTextDocumentFragment::fromHtml(html).toPlainText().trimmed();
}

// The texts of every element of `html` that `pattern` captures, as they read.
QSet<QString> Captured(const QString& html, const QString& pattern)
{
    QSet<QString> texts;
    const QRegularExpression expression(pattern, QRegularExpression::DotMatchesEverythingOption);
    for (const QRegularExpressionMatch& match : expression.globalMatch(html))
        texts << PlainText(match.captured(1));
    return texts;
}

// The source of the topic `anchor`: from its heading to the next topic's.
QString Topic(const QString& html, const QString& anchor)
{
    const qsizetype start = html.indexOf(QStringLiteral("<a name=\"%1\">").arg(anchor));
    if (start < 0)
        return {};
    const qsizetype end = html.indexOf(QLatin1String("<h2"), start);
    return html.mid(start, end < 0 ? -1 : end - start);
}

// A name as the help writes it: a caption without its mnemonic and dots.
QString Name(QString caption)
{
    caption.remove(QRegularExpression(QStringLiteral(R"(\(&.\))")));
    caption.remove(QLatin1Char('&'));
    if (caption.endsWith(QLatin1String("...")))
        caption.chop(3);
    return caption.trimmed();
}

// Every name of a command the window shows in the language in use: the menus' titles and items,
// the tool buttons' tool tips without their keys, both captions of the mirror button, and the
// all-answers browser's box and button.
QSet<QString> InterfaceNames(kilutest::WindowGame& game)
{
    QSet<QString> names;
    const std::function<void(const QMenu&)> walk = [&](const QMenu& menu) {
        names << Name(menu.title());
        for (const QAction* item : menu.actions()) {
            if (item->menu())
                walk(*item->menu());
            else if (!item->isSeparator())
                names << Name(item->text());
        }
    };
    for (const QAction* menu : game.form->menuBar()->actions())
        if (menu->menu())
            walk(*menu->menu());
    for (const QToolButton* tool : game.form->findChildren<QToolButton*>())
        names << tool->toolTip().remove(QRegularExpression(QStringLiteral(R"(\s\([^()]*\)$)")));
    // 3x20 start 5 offers the top-bottom mirror, 4x15 start 6 the left-right one.
    game.useRectangle(3);
    game.placeX(5);
    names << game.mirrBtn()->text();
    game.useRectangle(4);
    game.placeX(6);
    names << game.mirrBtn()->text();
    game.writeBrowsable();
    game.clickButton("BtnEturan");
    if (game.answerBrowser())
        for (const QAbstractButton* button : game.answerBrowser()->findChildren<QAbstractButton*>())
            names << Name(button->text());
    names.remove(QString());
    return names;
}

QString Listed(QSet<QString> names)
{
    QStringList list(names.begin(), names.end());
    list.sort();
    return list.join(QStringLiteral(" | "));
}

bool IsJapanese(QChar c)
{
    // Kana, kanji, CJK punctuation and the full-width forms.
    return (c.unicode() >= 0x3000 && c.unicode() <= 0x9FFF) || (c.unicode() >= 0xFF00 && c.unicode() <= 0xFFEF);
}

}  // namespace

class HelpFilesTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { kilutest::PrepareWindowTests(); }
    // Both files are beside the program and readable; each link of each leads to one of its own
    // topics, and CONTENTS is one of them.
    void linksLeadToTopics_data();
    void linksLeadToTopics();
    // The English file covers what the Japanese one does: the same topics and the same links in the
    // same order, an English title, and no Japanese but the name of the 日本語 menu item.
    void englishFollowsJapanese();
    // The topic KEYS of either file names every key the window binds to an action (each command's,
    // the zoom's), and every piece letter.
    void keysTopicHasEveryKey_data() { AddFiles(); }
    void keysTopicHasEveryKey();
    // The names the help gives commands (marked <span class="cmd">) are exactly those the window
    // shows in the file's language: none it does not show, none it shows left out.
    void commandNamesAreTheWindows_data() { AddFiles(); }
    void commandNamesAreTheWindows();

  private:
    static void AddFiles();
};

void HelpFilesTest::AddFiles()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("english");
    QTest::newRow("Japanese") << QStringLiteral("Redad16.eve") << false;
    QTest::newRow("English") << QStringLiteral("Redad16_en.eve") << true;
}

void HelpFilesTest::linksLeadToTopics_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("Japanese") << QStringLiteral("Redad16.eve");
    QTest::newRow("English") << QStringLiteral("Redad16_en.eve");
}

void HelpFilesTest::linksLeadToTopics()
{
    QFETCH(QString, file);
    const HelpOutline outline = Outline(file);
    QVERIFY2(!outline.text.isEmpty(), qPrintable(file + QStringLiteral(" is not beside the program or not readable")));
    QVERIFY(outline.anchors.contains(QLatin1String(HelpContentsAnchor)));
    QCOMPARE(outline.anchors.size(), QSet<QString>(outline.anchors.begin(), outline.anchors.end()).size());
    QVERIFY(!outline.links.isEmpty());
    for (const QString& link : outline.links) {
        QVERIFY2(link.startsWith(QLatin1Char('#')), qPrintable(link));
        QVERIFY2(outline.anchors.contains(link.mid(1)), qPrintable(link));
    }
}

void HelpFilesTest::englishFollowsJapanese()
{
    const HelpOutline japanese = Outline(QStringLiteral("Redad16.eve"));
    const HelpOutline english = Outline(QStringLiteral("Redad16_en.eve"));
    QVERIFY(!japanese.text.isEmpty());
    QVERIFY(!english.text.isEmpty());
    QCOMPARE(english.anchors, japanese.anchors);
    QCOMPARE(english.links, japanese.links);
    QCOMPARE(english.title, QStringLiteral("Kilu Help"));

    QString rest = english.text;
    rest.remove(QStringLiteral("日本語"));
    for (QChar c : rest)
        QVERIFY2(!IsJapanese(c), qPrintable(QStringLiteral("U+%1").arg(c.unicode(), 4, 16, QLatin1Char('0'))));
}

void HelpFilesTest::keysTopicHasEveryKey()
{
    QFETCH(QString, file);
    const QString keys = Topic(HelpSource(file), QString::fromLatin1(HelpKeysAnchor));
    QVERIFY2(!keys.isEmpty(), qPrintable(file));
    // A key cell names one key or several, with commas between; the piece letters share one.
    QSet<QString> named, words;
    for (const QString& cell : Captured(keys, QStringLiteral(R"(<td class="name">(.*?)</td>)"))) {
        for (const QString& key : cell.split(QRegularExpression(QStringLiteral("、|, ")))) {
            named << key.trimmed();
            for (const QString& word : key.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                words << word;
        }
    }

    kilutest::WindowGame game;
    QStringList bound;
    for (const QAction* action : game.form->findChildren<QAction*>())
        for (const QKeySequence& key : action->shortcuts())
            bound << key.toString(QKeySequence::PortableText);
    // The commands' keys (a few at least) and the zoom's.
    QVERIFY(bound.size() > 12);
    QVERIFY(bound.contains(QStringLiteral("Ctrl++")));
    for (const QString& key : bound)
        QVERIFY2(named.contains(key), qPrintable(key + QStringLiteral(" is not in the list of keys of ") + file));
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        if (PieceOfLetter(static_cast<std::uint8_t>(letter)) < PaletteCount)
            QVERIFY2(words.contains(QString(QLatin1Char(letter))), qPrintable(QString(QLatin1Char(letter))));
}

void HelpFilesTest::commandNamesAreTheWindows()
{
    QFETCH(QString, file);
    QFETCH(bool, english);
    const QSet<QString> help = Captured(HelpSource(file), QStringLiteral(R"(<span class="cmd">(.*?)</span>)"));
    QVERIFY(!help.isEmpty());
    std::optional<kilutest::English> translation;
    if (english)
        translation.emplace();
    kilutest::WindowGame game;
    const QSet<QString> shown = InterfaceNames(game);
    QVERIFY2((help - shown).isEmpty(), qPrintable(QStringLiteral("not shown by the window: ") + Listed(help - shown)));
    QVERIFY2((shown - help).isEmpty(), qPrintable(QStringLiteral("not named by the help: ") + Listed(shown - help)));
}

KILU_TEST(HelpFilesTest);
#include "HelpFilesTest.moc"
