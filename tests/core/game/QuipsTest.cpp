// The two remark tables: their texts and that every remark fits the message panel.
#include "game/Quips.h"

#include "files/Cp932.h"
#include "support/TestRegistry.h"

#include <QtTest>

using namespace kilu;

class QuipsTest : public QObject {
    Q_OBJECT
  private slots:
    // Sample entries across both tables, character for character.
    void entries_data();
    void entries();
    // Each remark is non-empty, encodes in code page 932, and takes at most 26 bytes there.
    void fitsThePanel_data();
    void fitsThePanel();
};

void QuipsTest::entries_data()
{
    QTest::addColumn<bool>("finish");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::newRow("quip 0") << false << 0 << QStringLiteral("ん．．．");
    QTest::newRow("quip 7") << false << 7 << QStringLiteral("金くれ・女よこせ・男いらん");
    QTest::newRow("quip 20") << false << 20 << QStringLiteral("田畑一草..砂の女");
    QTest::newRow("quip 47") << false << 47 << QStringLiteral("ガンバレ　　わてがついとる");
    QTest::newRow("quip 99") << false << 99 << QStringLiteral("失敗は性行？の元．．");
    QTest::newRow("quip 106") << false << 106 << QStringLiteral("ほらほら　出来そうや！？");
    QTest::newRow("finish 0") << true << 0 << QStringLiteral("で、できちゃったのね！");
    QTest::newRow("finish 1") << true << 1 << QStringLiteral("おめでとう！！");
    QTest::newRow("finish 2") << true << 2 << QStringLiteral("あんたは　えらいぃぃぃ！");
    QTest::newRow("finish 3") << true << 3 << QStringLiteral("マンモス　うれピー！？");
    QTest::newRow("finish 4") << true << 4 << QStringLiteral("おおっ！　でけた！");
}

void QuipsTest::entries()
{
    QFETCH(bool, finish);
    QFETCH(int, index);
    QFETCH(QString, text);
    const std::string_view remark = finish ? FinishQuipTable()[index] : QuipTable()[index];
    QCOMPARE(QString::fromUtf8(remark.data(), static_cast<qsizetype>(remark.size())), text);
}

void QuipsTest::fitsThePanel_data()
{
    QTest::addColumn<QString>("text");
    QCOMPARE(QuipTable().size(), std::size_t{107});
    QCOMPARE(FinishQuipTable().size(), std::size_t{5});
    int i = 0;
    for (std::string_view remark : QuipTable())
        QTest::addRow("quip %d", i++) << QString::fromUtf8(remark.data(), static_cast<qsizetype>(remark.size()));
    i = 0;
    for (std::string_view remark : FinishQuipTable())
        QTest::addRow("finish %d", i++) << QString::fromUtf8(remark.data(), static_cast<qsizetype>(remark.size()));
}

void QuipsTest::fitsThePanel()
{
    QFETCH(QString, text);
    QVERIFY(!text.isEmpty());
    QVERIFY(!text.contains(QChar::ReplacementCharacter));
    const std::string bytes = Utf8ToCp932(text.toStdString());
    // No remark holds an ASCII '?', so one in the bytes marks a character code page 932 lacks.
    QVERIFY2(bytes.find('?') == std::string::npos, qPrintable(text));
    QVERIFY2(bytes.size() <= 26, qPrintable(text));
}

KILU_TEST(QuipsTest);
#include "QuipsTest.moc"
