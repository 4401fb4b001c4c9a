// Code page 932 at the files' edge: the JIS-style characters and their code page 932 twins.
#include "files/Cp932.h"

#include "support/TestRegistry.h"

#include <QtTest>

#include <string>

using namespace kilu;

namespace {

// Checks the conversion between UTF-8 and code page 932 in both directions, from two tables of
// texts and their expected bytes. One table holds characters that have a twin in the code page,
// which must be stored without being reported as lost. The other holds characters and broken UTF-8
// that become '?', which the checked conversion must also name. The plain and the checked
// conversion are run on the same input and must give the same bytes.
std::string Utf8(const QString& text)
{
    return text.toStdString();
}

// QCOMPARE wants the same type on both sides, and the tables keep their bytes as QByteArray.
QByteArray Bytes(const std::string& bytes)
{
    return QByteArray::fromStdString(bytes);
}

}  // namespace

class Cp932Test : public QObject {
    Q_OBJECT
  private slots:
    // A character as Shift_JIS and EUC-JP decoders and Linux input methods write it is stored as
    // its code page 932 twin, and those bytes read back as the twin.
    void jisTwins_data();
    void jisTwins();
    // A character code page 932 has no code for is named, once, beside the '?' that stands for it;
    // a '?' typed as such is not.
    void unencodableNamed_data();
    void unencodableNamed();
    // Bytes that make no code read as U+FFFD each, and reading goes on at the next byte; a code of
    // the extensions is read as the C library reads it.
    void reads_data();
    void reads();
    // A character with more than one code is written as the one the C library writes; the tag
    // characters are left out.
    void writes_data();
    void writes();
};

void Cp932Test::jisTwins_data()
{
    QTest::addColumn<QString>("jis");        // as JIS X 0208, 0201 or 0212 tables give it
    QTest::addColumn<QString>("microsoft");  // what code page 932 reads the bytes as
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("wave dash") << QStringLiteral("\u301C") << QStringLiteral("\uFF5E") << QByteArray("\x81\x60");
    QTest::newRow("double vertical line")
        << QStringLiteral("\u2016") << QStringLiteral("\u2225") << QByteArray("\x81\x61");
    QTest::newRow("minus sign") << QStringLiteral("\u2212") << QStringLiteral("\uFF0D") << QByteArray("\x81\x7C");
    QTest::newRow("em dash") << QStringLiteral("\u2014") << QStringLiteral("\u2015") << QByteArray("\x81\x5C");
    QTest::newRow("cent sign") << QStringLiteral("\u00A2") << QStringLiteral("\uFFE0") << QByteArray("\x81\x91");
    QTest::newRow("pound sign") << QStringLiteral("\u00A3") << QStringLiteral("\uFFE1") << QByteArray("\x81\x92");
    QTest::newRow("not sign") << QStringLiteral("\u00AC") << QStringLiteral("\uFFE2") << QByteArray("\x81\xCA");
    QTest::newRow("broken bar") << QStringLiteral("\u00A6") << QStringLiteral("\uFFE4") << QByteArray("\xFA\x55");
    // This row and the next give single bytes in the ASCII range, so they read back as a backslash
    // and a tilde: the yen sign itself does not return.
    QTest::newRow("yen sign") << QStringLiteral("\u00A5") << QStringLiteral("\\") << QByteArray("\x5C");
    QTest::newRow("overline") << QStringLiteral("\u203E") << QStringLiteral("~") << QByteArray("\x7E");
    QTest::newRow("in a name") << QStringLiteral("ゆう\u301C") << QStringLiteral("ゆう\uFF5E")
                               << QByteArray("\x82\xE4\x82\xA4\x81\x60");
    // The byte literal is split after \x5C because a hex escape takes in every hex digit that
    // follows, and the 1, 0 and 0 would become part of it.
    QTest::newRow("among others") << QStringLiteral("\u00A5100\u2212\u00A2\u301C")
                                  << QStringLiteral("\\100\uFF0D\uFFE0\uFF5E")
                                  << QByteArray("\x5C"
                                                "100\x81\x7C\x81\x91\x81\x60");
}

void Cp932Test::jisTwins()
{
    QFETCH(QString, jis);
    QFETCH(QString, microsoft);
    QFETCH(QByteArray, bytes);
    QCOMPARE(Bytes(Utf8ToCp932(Utf8(jis))), bytes);
    // Both spellings must meet in the same bytes, and reading can give back only one of them:
    // U+301C and U+FF5E are both stored as 81 60, which reads as U+FF5E.
    QCOMPARE(Bytes(Utf8ToCp932(Utf8(microsoft))), bytes);
    QCOMPARE(QString::fromStdString(Cp932ToUtf8(bytes.toStdString())), microsoft);
    const Cp932Encoding checked = Utf8ToCp932Checked(Utf8(jis));
    QCOMPARE(Bytes(checked.bytes), bytes);
    // Being stored as a twin does not count as a loss, so nothing is named.
    QVERIFY(checked.unencodable.empty());
}

void Cp932Test::unencodableNamed_data()
{
    QTest::addColumn<QByteArray>("utf8");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("unencodable");
    QTest::newRow("euro sign") << QStringLiteral("€").toUtf8() << QByteArray("?") << QStringLiteral("€");
    // Three characters are lost and give three '?', but the euro sign is named only at its first
    // place, before the heart.
    QTest::newRow("each once, in order") << QStringLiteral("山€田♥€").toUtf8() << QByteArray("\x8E\x52?\x93\x63??")
                                         << QStringLiteral("€♥");
    // One '?' for the whole character, though it is four bytes in UTF-8 and a surrogate pair in a
    // QString.
    QTest::newRow("beyond the basic plane")
        << QStringLiteral("あ😀").toUtf8() << QByteArray("\x82\xA0?") << QStringLiteral("😀");
    QTest::newRow("beside a twin") << QStringLiteral("〜é").toUtf8() << QByteArray("\x81\x60?") << QStringLiteral("é");
    QTest::newRow("not UTF-8") << QByteArray("a\xFF") << QByteArray("a?") << QStringLiteral("\uFFFD");
    // Read loosely, these three bytes would give U+00A5, whose proper form is C2 A5. They must
    // count as invalid, giving one '?' and not the yen sign's 5C.
    QTest::newRow("overlong yen sign") << QByteArray("\xE0\x82\xA5") << QByteArray("?") << QStringLiteral("\uFFFD");
    QTest::newRow("a typed question mark") << QStringLiteral("何?").toUtf8() << QByteArray("\x89\xBD?") << QString();
}

void Cp932Test::unencodableNamed()
{
    QFETCH(QByteArray, utf8);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, unencodable);
    const Cp932Encoding checked = Utf8ToCp932Checked(utf8.toStdString());
    QCOMPARE(Bytes(checked.bytes), bytes);
    // The lost characters come as whole code points; fromUcs4 turns one beyond the basic plane
    // into the surrogate pair that the expected text holds.
    QCOMPARE(QString::fromUcs4(checked.unencodable.data(), qsizetype(checked.unencodable.size())), unencodable);
    QCOMPARE(Bytes(Utf8ToCp932(utf8.toStdString())), bytes);
}

void Cp932Test::reads_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("single bytes") << QByteArray("A\\~\xA1\xB1\xDF") << QStringLiteral("A\\~｡ｱﾟ");
    QTest::newRow("a lead byte at the end") << QByteArray("a\x82") << QStringLiteral("a\uFFFD");
    QTest::newRow("a lead byte before no trail")
        << QByteArray("\x82 \x82\x7F\x82\xFD") << QStringLiteral("\uFFFD \uFFFD\x7F\uFFFD\uFFFD");
    QTest::newRow("a lead and a trail that make no code")
        << QByteArray("\x85\x40\xEB\xDF") << QStringLiteral("\uFFFD@\uFFFD\uFF9F");
    QTest::newRow("a lead byte as the trail") << QByteArray("\x82\x82\xA0") << QStringLiteral("ｂ\uFFFD");
    QTest::newRow("bytes that start nothing")
        << QByteArray("\x80\xA0\xFD\xFE\xFF") << QStringLiteral("\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD");
    QTest::newRow("user-defined codes") << QByteArray("\xF0\x40\xF9\xFC") << QStringLiteral("\uE000\uE757");
    QTest::newRow("NEC and IBM extensions")
        << QByteArray("\x87\x40\x87\x90\xED\x40\xFA\x5C\xFC\x4B") << QStringLiteral("①≒纊纊黑");
}

void Cp932Test::reads()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(Cp932ToUtf8(bytes.toStdString())), text);
}

void Cp932Test::writes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("approximately equal") << QStringLiteral("≒") << QByteArray("\x81\xE0");
    QTest::newRow("because") << QStringLiteral("∵") << QByteArray("\x81\xE6");
    QTest::newRow("small roman numeral one") << QStringLiteral("ⅰ") << QByteArray("\xFA\x40");
    QTest::newRow("IBM kanji") << QStringLiteral("纊") << QByteArray("\xFA\x5C");
    QTest::newRow("fullwidth not sign") << QStringLiteral("\uFFE2") << QByteArray("\x81\xCA");
    QTest::newRow("private use") << QStringLiteral("\uE000") << QByteArray("\xF0\x40");
    QTest::newRow("tag characters") << QStringLiteral("a\U000E0001\U000E006Ab\U000E007F") << QByteArray("ab");
}

void Cp932Test::writes()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    const Cp932Encoding checked = Utf8ToCp932Checked(Utf8(text));
    QCOMPARE(Bytes(checked.bytes), bytes);
    QVERIFY(checked.unencodable.empty());
}

KILU_TEST(Cp932Test);
#include "Cp932Test.moc"
