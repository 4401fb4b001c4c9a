// The remarks in English: the translation file gives every remark of both tables a finished English
// line, and each line fits the message panel at 100 % zoom.
#include "game/Quips.h"

#include "support/TestRegistry.h"
#include "support/WindowGame.h"

#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QXmlStreamReader>

#include <memory>

using namespace kilu;

namespace {

// The remarks' translation file in the source tree; lupdate keeps it from src/core/game/Quips.cpp:
//   lupdate -tr-function-alias QT_TRANSLATE_NOOP+=KILU_TRANSLATE_NOOP -source-language ja
//           -target-language en -locations none -no-obsolete src/core/game/Quips.cpp
//           -ts translations/kilu_quips_en.ts
const QString QuipsTsFile = QStringLiteral(KILU_TRANSLATIONS_DIR "/kilu_quips_en.ts");

struct TsMessage {
    QString context;
    QString source;
    QString translation;
    // The translation's type attribute: empty when finished, "unfinished", "vanished", "obsolete".
    QString type;
};

// The messages of a Qt Linguist file in its order; empty, with `error` set, when it is no such file.
QList<TsMessage> ReadTs(const QString& path, QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return {};
    }
    QList<TsMessage> messages;
    QString context;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        // A context's <name> comes before its messages; a message has no <name> of its own.
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            TsMessage message;
            message.context = context;
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("source")) {
                    message.source = xml.readElementText();
                } else if (xml.name() == QLatin1String("translation")) {
                    message.type = xml.attributes().value(QLatin1String("type")).toString();
                    message.translation = xml.readElementText();
                } else {
                    xml.skipCurrentElement();
                }
            }
            messages.append(message);
        }
    }
    if (xml.hasError()) {
        error = xml.errorString();
        return {};
    }
    return messages;
}

QStringList AllRemarks()
{
    QStringList remarks;
    for (std::string_view remark : QuipTable())
        remarks.append(QString::fromUtf8(remark.data(), static_cast<qsizetype>(remark.size())));
    for (std::string_view remark : FinishQuipTable())
        remarks.append(QString::fromUtf8(remark.data(), static_cast<qsizetype>(remark.size())));
    return remarks;
}

}  // namespace

class QuipsEnglishTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase()
    {
        kilutest::PrepareWindowTests();
        m_game = std::make_unique<kilutest::WindowGame>();
    }
    void cleanupTestCase() { m_game.reset(); }
    // The file holds under Quips exactly the remarks of both tables, in their order, each once and
    // finished, and nothing else.
    void everyRemarkIsTranslated();
    // Each English remark is one line of Latin text, no Japanese left in it, that the message panel
    // shows whole in its own font.
    void englishFitsThePanel_data();
    void englishFitsThePanel();

  private:
    // One window for every row: the panel is only measured.
    std::unique_ptr<kilutest::WindowGame> m_game;
};

void QuipsEnglishTest::everyRemarkIsTranslated()
{
    QString error;
    const QList<TsMessage> messages = ReadTs(QuipsTsFile, error);
    QVERIFY2(error.isEmpty(), qPrintable(QuipsTsFile + QStringLiteral(": ") + error));
    const QStringList remarks = AllRemarks();
    QCOMPARE(messages.size(), remarks.size());
    for (qsizetype i = 0; i < messages.size(); ++i) {
        const TsMessage& message = messages[i];
        QCOMPARE(message.context, QStringLiteral("Quips"));
        QCOMPARE(message.source, remarks[i]);
        QVERIFY2(message.type.isEmpty(), qPrintable(message.source + QStringLiteral(": ") + message.type));
        QVERIFY2(!message.translation.trimmed().isEmpty(), qPrintable(message.source));
    }
}

void QuipsEnglishTest::englishFitsThePanel_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("english");
    QString error;
    const QList<TsMessage> messages = ReadTs(QuipsTsFile, error);
    QVERIFY2(!messages.isEmpty(), qPrintable(QuipsTsFile + QStringLiteral(": ") + error));
    for (const TsMessage& message : messages)
        QTest::newRow(qPrintable(message.translation)) << message.source << message.translation;
}

void QuipsEnglishTest::englishFitsThePanel()
{
    QFETCH(QString, source);
    QFETCH(QString, english);
    QVERIFY(english != source);
    QVERIFY(!english.contains(QLatin1Char('\n')));
    QCOMPARE(english.trimmed(), english);
    // Latin letters and punctuation only: nothing of the CJK blocks or the full-width forms.
    for (QChar c : english)
        QVERIFY2(c.unicode() < 0x2E80 || c.unicode() > 0xFFEF, qPrintable(english));

    QLabel* panel = m_game->msgPanel();
    QVERIFY(panel);
    m_game->setPanelText(english);
    // The panel is left-aligned: the text starts after the indent and must end inside the frame.
    const int room = panel->contentsRect().width() - panel->indent() - 2 * panel->margin();
    const int width = panel->fontMetrics().horizontalAdvance(english);
    QVERIFY2(width <= room, qPrintable(QStringLiteral("%1: %2 px of %3").arg(english).arg(width).arg(room)));
}

KILU_TEST(QuipsEnglishTest);
#include "QuipsEnglishTest.moc"
