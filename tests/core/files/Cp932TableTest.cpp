// The code page 932 table converts every code and every character as the C library's converter
// does, so a table made again, or changed by hand, that reads or writes anything differently fails.
#include "files/Cp932.h"

#include "support/TestRegistry.h"

#include <QtTest>

#include <algorithm>
#include <array>
#include <cerrno>
#include <functional>
#include <iconv.h>
#include <string>
#include <vector>

using namespace kilu;

namespace {

// The C library's converter, with the errors handled as the program handles them: a byte that
// starts no character read as U+FFFD, one that cannot be written as '?'.
class Reference {
  public:
    Reference(const char* to, const char* from) : m_cd(iconv_open(to, from)) {}
    ~Reference()
    {
        if (opened())
            iconv_close(m_cd);
    }
    Reference(const Reference&) = delete;
    Reference& operator=(const Reference&) = delete;

    bool opened() const { return m_cd != reinterpret_cast<iconv_t>(-1); }

    // Converts `in` whole; at each sequence the converter refuses, `onError` appends what stands
    // for it and returns how many bytes it covers.
    std::string convert(std::string_view in, const std::function<std::size_t(std::string_view, std::string&)>& onError)
    {
        std::string out;
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        char* next = const_cast<char*>(in.data());
        std::size_t left = in.size();
        std::array<char, 4096> buffer{};
        while (left > 0) {
            char* write = buffer.data();
            std::size_t room = buffer.size();
            const std::size_t result = iconv(m_cd, &next, &left, &write, &room);
            out.append(buffer.data(), static_cast<std::size_t>(write - buffer.data()));
            if (result != static_cast<std::size_t>(-1) || errno == E2BIG)
                continue;
            const std::size_t skip = onError(std::string_view(next, left), out);
            next += skip;
            left -= skip;
            iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        }
        return out;
    }

  private:
    iconv_t m_cd;
};

std::string Utf8(char32_t c)
{
    return QString::fromUcs4(&c, 1).toStdString();
}

// The JIS-style characters the program writes as their code page 932 twins (Cp932.h), which the
// converter writes as itself, or not at all.
constexpr std::array<std::pair<char32_t, char32_t>, 10> JisTwins{{
    {0x00A2, 0xFFE0},
    {0x00A3, 0xFFE1},
    {0x00A5, 0x005C},
    {0x00A6, 0xFFE4},
    {0x00AC, 0xFFE2},
    {0x2014, 0x2015},
    {0x2016, 0x2225},
    {0x203E, 0x007E},
    {0x2212, 0xFF0D},
    {0x301C, 0xFF5E},
}};

std::string WithTwins(std::string_view utf8)
{
    std::string out(utf8);
    for (const auto& [jis, microsoft] : JisTwins)
        for (std::size_t at = out.find(Utf8(jis)); at != std::string::npos; at = out.find(Utf8(jis), at))
            out.replace(at, Utf8(jis).size(), Utf8(microsoft));
    return out;
}

// The UTF-8 sequence at the start of `text` as the program takes it: its length, 1 for a byte
// that starts none, and its character, U+FFFD for one that is ill-formed.
std::pair<std::size_t, char32_t> Utf8Sequence(std::string_view text)
{
    const auto byte = [text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const std::size_t length = byte(0) < 0xC2 ? 1 : byte(0) < 0xE0 ? 2 : byte(0) < 0xF0 ? 3 : byte(0) < 0xF5 ? 4 : 1;
    if (length == 1 || length > text.size())
        return {1, byte(0) < 0x80 ? char32_t{byte(0)} : char32_t{0xFFFD}};
    char32_t c = byte(0) & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return {1, 0xFFFD};
        c = c << 6 | (byte(i) & 0x3F);
    }
    constexpr char32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool wellFormed = c >= Smallest[length] && (c < 0xD800 || c > 0xDFFF) && c <= 0x10FFFF;
    return {length, wellFormed ? c : char32_t{0xFFFD}};
}

struct Writing {
    std::string bytes;
    std::u32string unencodable;
};

class Converters {
  public:
    bool available() const { return m_reader.opened() && m_writer.opened(); }

    std::string read(std::string_view cp932)
    {
        return m_reader.convert(cp932, [](std::string_view, std::string& out) {
            out += "\xEF\xBF\xBD";
            return std::size_t{1};
        });
    }

    Writing write(std::string_view utf8)
    {
        Writing writing;
        writing.bytes = m_writer.convert(WithTwins(utf8), [&writing](std::string_view rest, std::string& out) {
            out += '?';
            const auto [length, c] = Utf8Sequence(rest);
            if (writing.unencodable.find(c) == std::u32string::npos)
                writing.unencodable += c;
            return length;
        });
        return writing;
    }

  private:
    Reference m_reader{"UTF-8", "CP932"};
    Reference m_writer{"CP932", "UTF-8"};
};

// The first bytes of `bytes` in hexadecimal.
QString Hex(std::string_view bytes)
{
    constexpr std::size_t Shown = 12;
    const QByteArray first(bytes.data(), qsizetype(std::min(bytes.size(), Shown)));
    return QString::fromLatin1(first.toHex(' ')) + (bytes.size() > Shown ? QStringLiteral(" ...") : QString());
}

// Up to a few of the texts two conversions differ on, for the failure message.
class Differences {
  public:
    void check(const char* what, std::string_view in, const std::string& expected, const std::string& actual)
    {
        if (expected != actual && m_found++ < 5)
            m_report += QStringLiteral("\n  %1 of %2: %3, not %4").arg(what, Hex(in), Hex(expected), Hex(actual));
    }
    bool none() const { return m_found == 0; }
    QByteArray report() const { return QStringLiteral("%1 differ:%2").arg(m_found).arg(m_report).toUtf8(); }

  private:
    int m_found = 0;
    QString m_report;
};

std::string Unencodable(const std::u32string& characters)
{
    return QString::fromUcs4(characters.data(), qsizetype(characters.size())).toStdString();
}

}  // namespace

class Cp932TableTest : public QObject {
    Q_OBJECT
  private slots:
    void init();
    // Every single byte and every pair of bytes, alone and all in one text: the codes, the lead
    // bytes without a trail that makes a code, the bytes that start nothing.
    void readsAsTheConverter();
    // Every character from U+0000 to U+10FFFF, alone and in runs of them, with the same bytes and
    // the same characters named as not held; and the sequences that are not UTF-8.
    void writesAsTheConverter();

  private:
    Converters m_converters;
};

void Cp932TableTest::init()
{
    if (!m_converters.available())
        QSKIP("the C library converts no code page 932 here");
}

void Cp932TableTest::readsAsTheConverter()
{
    Differences differences;
    std::string everyPair;
    for (int first = 0; first < 0x100; ++first) {
        const std::string single(1, char(first));
        differences.check("text", single, m_converters.read(single), Cp932ToUtf8(single));
        for (int second = 0; second < 0x100; ++second) {
            const std::string pair{char(first), char(second)};
            differences.check("text", pair, m_converters.read(pair), Cp932ToUtf8(pair));
            everyPair += pair;
        }
    }
    differences.check("text", everyPair, m_converters.read(everyPair), Cp932ToUtf8(everyPair));
    QVERIFY2(differences.none(), differences.report().constData());
}

void Cp932TableTest::writesAsTheConverter()
{
    Differences differences;
    const auto check = [&](std::string_view utf8) {
        const Writing expected = m_converters.write(utf8);
        const Cp932Encoding actual = Utf8ToCp932Checked(utf8);
        differences.check("bytes", utf8, expected.bytes, actual.bytes);
        differences.check("characters not held", utf8, Unencodable(expected.unencodable),
                          Unencodable(actual.unencodable));
    };
    // Each character alone, and each run of 64 in one text (the characters not held are named
    // once each, which takes a search of the names so far).
    std::string run;
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF)
            continue;
        const std::string utf8 = Utf8(c);
        check(utf8);
        run += utf8;
        if (c % 64 == 63) {
            check(run);
            run.clear();
        }
    }
    // Cut off, overlong, surrogates, beyond U+10FFFF, stray continuation bytes: what the second
    // byte makes of each lead.
    for (int first = 0; first < 0x100; ++first)
        for (int second = 0; second < 0x100; ++second) {
            const std::string pair{char(first), char(second)};
            check(pair);
            check(pair + "\x80\x80");
        }
    QVERIFY2(differences.none(), differences.report().constData());
}

KILU_TEST(Cp932TableTest);
#include "Cp932TableTest.moc"
