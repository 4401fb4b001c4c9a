// The help files as the build puts them beside the program, read by the help window: the English
// one has the Japanese one's topics and links, each link leads to a topic of its own file.
#include "help/HelpWindow.h"
#include "support/TestRegistry.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QSet>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QtTest>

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
};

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

KILU_TEST(HelpFilesTest);
#include "HelpFilesTest.moc"
