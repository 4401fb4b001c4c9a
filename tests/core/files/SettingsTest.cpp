// The settings file ZUVAD16.INI: defaults, number forms, the creator name, the zoom, the language,
// kept content, failed saves, two games saving at once.
#include "files/Cp932.h"
#include "files/SettingsFile.h"
#include "files/UserName.h"
#include "support/FileSizeLimit.h"
#include "support/FlippingFile.h"
#include "support/PeakMemory.h"
#include "support/PipeWatchdog.h"
#include "support/SettingsOfSave.h"
#include "support/TestRegistry.h"
#include "support/Unprivileged.h"

#include <QProcess>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <future>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <unordered_map>

using namespace kilu;

namespace {

using kilutest::FileSizeLimit;

// A sanitized build reads several times slower.
#if defined(__SANITIZE_ADDRESS__)
constexpr int SlowerBy = 5;
#elif defined(__has_feature)
constexpr int SlowerBy = __has_feature(address_sanitizer) ? 5 : 1;
#else
constexpr int SlowerBy = 1;
#endif

std::string ReadFile(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const std::filesystem::path& file, const std::string& bytes)
{
    std::ofstream out(file, std::ios::binary);
    out << bytes;
}

std::filesystem::path Dir(const QTemporaryDir& dir)
{
    return std::filesystem::path(dir.path().toStdString());
}

std::string Bytes(const QByteArray& bytes)
{
    return std::string(bytes.constData(), bytes.size());
}

std::string Padded(std::string text)
{
    return text.append(20 - text.size(), ' ');
}

std::string UserNameOf(const Settings& settings)
{
    return std::string(settings.userName.data(), 20);
}

// The file names left in a directory, to see that a failed save leaves no stray file.
QStringList Entries(const std::filesystem::path& dir)
{
    QStringList names;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        names << QString::fromStdString(entry.path().filename().string());
    names.sort();
    return names;
}

// The file after save `save` of writer `writer` (kilutest::SettingsOfSave), written out here line
// by line: our keys where they stand, the lines of others kept.
std::string TextOfSave(int writer, int save)
{
    const Settings settings = kilutest::SettingsOfSave(writer, save);
    const DialogPositions& p = settings.positions;
    std::string text = "; kept by every save\r\n[Mine]\r\nKey=value\r\n\r\n[Point]\r\n";
    const auto key = [&](const char* name, int value) {
        text.append(name).append("=").append(std::to_string(value)).append("\r\n");
    };
    key("Left", p.mainWindow.x);
    key("Top", p.mainWindow.y);
    key("RectDlgLeft", p.rectDlg.x);
    key("RectDlgTop", p.rectDlg.y);
    key("ShowAllLeft", p.showAll->x);
    key("ShowAllTop", p.showAll->y);
    key("ShowPatLeft", p.showPat->x);
    key("ShowPatTop", p.showPat->y);
    key("UserDlgLeft", p.userDlg.x);
    key("UserDlgTop", p.userDlg.y);
    key("AbotDlgLeft", p.aboutDlg.x);
    key("AbotDlgTop", p.aboutDlg.y);
    text += "\r\n[User]\r\nName=" + UserNameOf(settings) + "\r\n\r\n[View]\r\n";
    key("Zoom", settings.zoom);
    return text;
}

// A settings file as a game writes it: the main window at (left, top), the other windows at their
// defaults, the browsers never placed unless `showAll`, then the name padded, then the zoom unless 0.
std::string GameFile(int left, int top, const std::string& name, bool showAll = false, int zoom = 0)
{
    std::string text = "[Point]\r\nLeft=" + std::to_string(left) + "\r\nTop=" + std::to_string(top) +
                       "\r\nRectDlgLeft=175\r\nRectDlgTop=120\r\n";
    if (showAll)
        text += "ShowAllLeft=5\r\nShowAllTop=6\r\n";
    text += "UserDlgLeft=155\r\nUserDlgTop=140\r\nAbotDlgLeft=150\r\nAbotDlgTop=110\r\n\r\n[User]\r\nName=" +
            (name.size() < 20 ? Padded(name) : name) + "\r\n";
    if (zoom != 0)
        text += "\r\n[View]\r\nZoom=" + std::to_string(zoom) + "\r\n";
    return text;
}

std::string WithLf(std::string text)
{
    std::erase(text, '\r');
    return text;
}

// The lines of a game's file for the line-end tests, each given its end by a code: 'n' LF, 'r' CR,
// 'c' CRLF, '-' none.
constexpr const char* EndedLines[] = {"[Point]", "Left=30", "Top=40",   "", "[User]",     "Name=Taro",
                                      "",        "[View]",  "Zoom=200", "", "[Language]", "Name=en"};

std::string EndOf(char code)
{
    switch (code) {
    case 'n':
        return "\n";
    case 'r':
        return "\r";
    case 'c':
        return "\r\n";
    default:
        return "";
    }
}

// The settings a game then saves: `change` is "", "move", "name", "zoom" or "english".
Settings Changed(Settings settings, const QString& change)
{
    if (change == "move")
        settings.positions.mainWindow = ScreenPoint{50, 60};
    else if (change == "name")
        settings.userName = MakeUserName("Jiro");
    else if (change == "zoom")
        settings.zoom = 150;
    else if (change == "english")
        settings.language = Language::English;
    return settings;
}

}  // namespace

class SettingsTest : public QObject {
    Q_OBJECT
  private slots:
    // With no file, or a file without our keys, every position and the name take their defaults;
    // the browsers have never been placed.
    void defaults_data();
    void defaults();
    // A browser with either of its keys has been placed, at the origin too, as older versions wrote
    // it; one with neither has not.
    void browserPlaced_data();
    void browserPlaced();
    // Number forms and lookup rules, seen through the main window's Left.
    void readsLeft_data();
    void readsLeft();
    // The Name read becomes 20 bytes, never half a double-byte character, and is written back so.
    void name_data();
    void name();
    // What is saved is what is loaded again, negative and extreme corners included.
    void roundTrip_data();
    void roundTrip();
    // A new file holds the keys in order, in code page 932, with CRLF line ends only; a browser
    // never placed has none.
    void newFileBytes();
    // A new file gets the mode any file made now would, 0666 less the umask; a file there already
    // keeps its own.
    void newFileMode_data();
    void newFileMode();
    void unplacedBrowsersWriteNoKeys();
    // An existing file keeps every other line, its order and its line ends; our keys are updated where
    // they stand.
    void keepsOtherContent();
    // A save rewrites a file only when every line is a section, a key, a comment or blank; any other
    // file under the name, or behind a link of the name, is left byte for byte. A link to a settings
    // file stays a link, and its target gets the new text.
    void rewritesOnlySettingsFiles_data();
    void rewritesOnlySettingsFiles();
    // The zoom: only the offered levels are read, and View/Zoom is written beside the other
    // sections only once the zoom has left 100 or the file already has it.
    void zoom_data();
    void zoom();
    // CR, LF and CRLF all end lines, mixed in one file too: each style reads the same values, and a
    // save keeps every line's end and gives added lines the end that most lines have.
    void lineEnds_data();
    void lineEnds();
    // A value this version cannot read is the default in play, and is written back exactly as it was
    // read until the player changes that setting.
    void unknownValuesKept_data();
    void unknownValuesKept();
    // A file of 15 MiB loads in a small multiple of its size in memory, well within a second, and
    // its saves read back, quit after quit; a save that would pass the reader's limit is refused and
    // leaves the file as it was.
    void bigFile_data();
    void bigFile();
    // The language: "ja" or "en" in a section of its own, anything else Japanese; written only once
    // the language has left Japanese or the file already has the key.
    void language_data();
    void language();
    // A save that cannot be completed says so and leaves the old file as it was.
    void failedSave_data();
    void failedSave();
    // Two games saving at once: every read finds one save's whole file, no save fails, and the
    // file ends as the last save left it, without a line of any other.
    void twoGamesSavingAtOnce();
    // A game's save writes what it changed and what nobody changed since it started, laid over the
    // file as the save finds it: another game's changes meanwhile stay, and a file nothing changes
    // is not written at all.
    void savesWhatChanged_data();
    void savesWhatChanged();
    // Two games open at once, one changing the name and the other the zoom: whichever quits last,
    // both choices and the file's other lines are kept.
    void twoGamesKeepBothChoices_data();
    void twoGamesKeepBothChoices();
    // A save waits while another holds the lock on the settings folder, and reads the file only
    // once it holds the lock itself, so what the other wrote meanwhile is kept.
    void saveWaitsForTheLock();
    // A save removes the temporaries that saves cut short left behind, and nothing else.
    void staleTemporaries_data();
    void staleTemporaries();
    // A named pipe in the file's place, under the temporary's name, or taking the file's place
    // between a look at the file and its open never makes loading or saving wait: the pipe reads as
    // no file, is not written over, and a save either leaves the old file or writes the new one.
    void namedPipe_data();
    void namedPipe();
};

void SettingsTest::defaults_data()
{
    QTest::addColumn<QByteArray>("content");  // empty: no file at all
    QTest::newRow("no file") << QByteArray();
    QTest::newRow("empty file") << QByteArray("\r\n");
    QTest::newRow("other sections only") << QByteArray("[Window]\r\nLeft=99\r\nName=Someone\r\n");
    QTest::newRow("empty sections") << QByteArray("[Point]\r\n[User]\r\n");
    QTest::newRow("values not numbers") << QByteArray("[Point]\r\nLeft=x\r\nTop=\r\nRectDlgLeft=1.5\r\n"
                                                      "RectDlgTop=--3\r\nUserDlgLeft=0x\r\nAbotDlgTop=$\r\n");
}

void SettingsTest::defaults()
{
    QFETCH(QByteArray, content);
    QTemporaryDir dir;
    const std::filesystem::path file = SettingsPath(Dir(dir));
    if (!content.isEmpty())
        WriteFile(file, Bytes(content));

    const Settings settings = LoadSettings(file);
    const DialogPositions& p = settings.positions;
    QCOMPARE(p.mainWindow.x, 10);
    QCOMPARE(p.mainWindow.y, 10);
    QCOMPARE(p.rectDlg.x, 175);
    QCOMPARE(p.rectDlg.y, 120);
    QVERIFY(!p.showAll);
    QVERIFY(!p.showPat);
    QCOMPARE(p.userDlg.x, 155);
    QCOMPARE(p.userDlg.y, 140);
    QCOMPARE(p.aboutDlg.x, 150);
    QCOMPARE(p.aboutDlg.y, 110);
    QCOMPARE(UserNameOf(settings), Padded(std::string(DefaultUserName(Language::Japanese))));
}

void SettingsTest::browserPlaced_data()
{
    using Corner = std::optional<ScreenPoint>;
    QTest::addColumn<QByteArray>("point");  // the lines of section Point
    QTest::addColumn<Corner>("showAll");
    QTest::addColumn<Corner>("showPat");
    QTest::newRow("neither key") << QByteArray("Left=3\r\nTop=4\r\n") << Corner() << Corner();
    QTest::newRow("at the origin, as older versions wrote the default")
        << QByteArray("ShowAllLeft=0\r\nShowAllTop=0\r\nShowPatLeft=0\r\nShowPatTop=0\r\n") << Corner(ScreenPoint{0, 0})
        << Corner(ScreenPoint{0, 0});
    QTest::newRow("placed elsewhere")
        << QByteArray("ShowAllLeft=-20\r\nShowAllTop=300\r\nShowPatLeft=0x10\r\nShowPatTop=5\r\n")
        << Corner(ScreenPoint{-20, 300}) << Corner(ScreenPoint{16, 5});
    QTest::newRow("one key, the other 0")
        << QByteArray("ShowPatTop=40\r\nShowAllLeft=7\r\n") << Corner(ScreenPoint{7, 0}) << Corner(ScreenPoint{0, 40});
    QTest::newRow("values not numbers") << QByteArray("ShowAllLeft=x\r\nShowAllTop=\r\nShowPatTop=99999\r\n")
                                        << Corner(ScreenPoint{0, 0}) << Corner(ScreenPoint{0, 0});
    QTest::newRow("names in other case") << QByteArray("showpatleft=3\r\nSHOWPATTOP=4\r\n") << Corner()
                                         << Corner(ScreenPoint{3, 4});
    QTest::newRow("commented out") << QByteArray(";ShowAllLeft=3\r\n;ShowAllTop=4\r\n") << Corner() << Corner();
}

void SettingsTest::browserPlaced()
{
    using Corner = std::optional<ScreenPoint>;
    QFETCH(QByteArray, point);
    QFETCH(Corner, showAll);
    QFETCH(Corner, showPat);
    QTemporaryDir dir;
    const std::filesystem::path file = SettingsPath(Dir(dir));
    WriteFile(file, Bytes("[Point]\r\n" + point + "[Other]\r\nShowAllLeft=9\r\nShowPatTop=9\r\n"));

    const DialogPositions positions = LoadSettings(file).positions;
    QCOMPARE(positions.showAll, showAll);
    QCOMPARE(positions.showPat, showPat);
    // Written back, each means the same again.
    QVERIFY(SaveSettings(file, Settings{positions, MakeUserName("Taro")}));
    QCOMPARE(LoadSettings(file).positions, positions);
}

void SettingsTest::readsLeft_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("left");
    const auto point = [](const QByteArray& value) { return "[Point]\r\nLeft=" + value + "\r\n"; };
    QTest::newRow("decimal") << point("20") << 20;
    QTest::newRow("negative") << point("-35") << -35;
    QTest::newRow("hex 0x") << point("0x20") << 32;
    QTest::newRow("hex 0X, upper digits") << point("0X1F") << 31;
    QTest::newRow("hex $") << point("$20") << 32;
    QTest::newRow("blanks around") << point("  42 \t") << 42;
    QTest::newRow("trailing letter") << point("12a") << 10;
    QTest::newRow("empty") << point("") << 10;
    QTest::newRow("lone minus") << point("-") << 10;
    QTest::newRow("hex without digits") << point("0x") << 10;
    QTest::newRow("16-bit low end") << point("-32768") << -32768;
    QTest::newRow("16-bit high end") << point("32767") << 32767;
    QTest::newRow("beyond 16 bits") << point("32768") << 10;
    QTest::newRow("below 16 bits") << point("-32769") << 10;
    QTest::newRow("2^32 + 20 does not wrap") << point("4294967316") << 10;
    QTest::newRow("hex 2^32 + 20 does not wrap") << point("0x100000014") << 10;
    QTest::newRow("thousands of digits") << point(QByteArray(5000, '9')) << 10;
    QTest::newRow("LF line ends") << QByteArray("[Point]\nTop=1\nLeft=20\n") << 20;
    QTest::newRow("no end on the last line") << QByteArray("[Point]\r\nLeft=20") << 20;
    QTest::newRow("names in other case") << QByteArray("[pOINT]\r\nLEFT=20\r\n") << 20;
    QTest::newRow("first of two keys") << QByteArray("[Point]\r\nLeft=20\r\nLeft=30\r\n") << 20;
    QTest::newRow("key of another section") << QByteArray("[Other]\r\nLeft=20\r\n[Point]\r\nTop=5\r\n") << 10;
    QTest::newRow("key before any section") << QByteArray("Left=20\r\n[Point]\r\n") << 10;
    QTest::newRow("commented out") << QByteArray("[Point]\r\n;Left=20\r\n") << 10;
    QTest::newRow("after a very long line") << "[Other]\r\nX=" + QByteArray(200000, 'a') + "\r\n[Point]\r\nLeft=20\r\n"
                                            << 20;
}

void SettingsTest::readsLeft()
{
    QFETCH(QByteArray, content);
    QFETCH(int, left);
    QTemporaryDir dir;
    const std::filesystem::path file = SettingsPath(Dir(dir));
    WriteFile(file, Bytes(content));

    const Settings settings = LoadSettings(file);
    QCOMPARE(settings.positions.mainWindow.x, left);
    QCOMPARE(settings.positions.rectDlg, (ScreenPoint{175, 120}));
}

void SettingsTest::name_data()
{
    QTest::addColumn<QByteArray>("line");      // the User section's Name line as found
    QTest::addColumn<QByteArray>("userName");  // the 20 bytes it gives
    QTest::addColumn<QByteArray>("written");   // the Name line written back
    const QByteArray kanji = QByteArray::fromStdString(Utf8ToCp932("山田"));
    const QByteArray invalid("\x80\xA0\xFD\xFE\xFF", 5);
    QTest::newRow("short") << QByteArray("Name=Taro") << QByteArray("Taro                ")
                           << QByteArray("Name=Taro                ");
    QTest::newRow("longer than 20 bytes")
        << QByteArray("Name=ABCDEFGHIJKLMNOPQRSTUVWXYZ") << QByteArray("ABCDEFGHIJKLMNOPQRST")
        << QByteArray("Name=ABCDEFGHIJKLMNOPQRST");
    QTest::newRow("kanji across the cut")
        << "Name=" + QByteArray(19, 'a') + kanji << QByteArray(19, 'a') + ' ' << "Name=" + QByteArray(19, 'a') + ' ';
    QTest::newRow("kanji up to the cut") << "Name=" + QByteArray(18, 'a') + kanji << QByteArray(18, 'a') + kanji.left(2)
                                         << "Name=" + QByteArray(18, 'a') + kanji.left(2);
    QTest::newRow("invalid Shift-JIS bytes")
        << "Name=" + invalid << invalid + QByteArray(15, ' ') << "Name=" + invalid + QByteArray(15, ' ');
    QTest::newRow("longer than a string read")
        << "Name=" + QByteArray(1000, 'n') << QByteArray(20, 'n') << "Name=" + QByteArray(20, 'n');
    QTest::newRow("blanks around") << QByteArray("  Name =  Taro  ") << QByteArray("Taro                ")
                                   << QByteArray("Name=Taro                ");
    QTest::newRow("quoted leading blanks") << QByteArray("Name=\"  Taro\"") << QByteArray("  Taro              ")
                                           << QByteArray("Name=\"  Taro              \"");
    QTest::newRow("missing") << QByteArray("Other=x")
                             << QByteArray::fromStdString(Padded(std::string(DefaultUserName(Language::Japanese))))
                             << "Name=" +
                                    QByteArray::fromStdString(Padded(std::string(DefaultUserName(Language::Japanese))));
}

void SettingsTest::name()
{
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, userName);
    QFETCH(QByteArray, written);
    QTemporaryDir dir;
    const std::filesystem::path file = SettingsPath(Dir(dir));
    WriteFile(file, Bytes("[User]\r\n" + line + "\r\n"));

    const Settings settings = LoadSettings(file);
    QCOMPARE(QByteArray::fromStdString(UserNameOf(settings)), userName);
    QCOMPARE(settings.userName[20], '\0');

    QVERIFY(SaveSettings(file, settings));
    const std::string after = ReadFile(file);
    QVERIFY2(after.find("\r\n" + Bytes(written) + "\r\n") != std::string::npos, after.c_str());
    QCOMPARE(UserNameOf(LoadSettings(file)), UserNameOf(settings));
}

void SettingsTest::roundTrip_data()
{
    QTest::addColumn<DialogPositions>("positions");
    QTest::addColumn<QByteArray>("name");    // as given to MakeUserName
    QTest::addColumn<QByteArray>("loaded");  // the 20 bytes loaded back
    const DialogPositions spread{{1, 2}, {3, 4}, ScreenPoint{5, 6}, ScreenPoint{7, 8}, {9, 10}, {11, 12}};
    const DialogPositions offScreen{{-10, -20},         {-32768, 32767}, ScreenPoint{32767, -32768},
                                    ScreenPoint{-1, 0}, {0, -1},         {-300, 5000}};
    const DialogPositions atOrigin{{0, 0}, {0, 0}, ScreenPoint{0, 0}, ScreenPoint{0, 0}, {0, 0}, {0, 0}};
    const DialogPositions onePlaced{{1, 2}, {3, 4}, std::nullopt, ScreenPoint{0, 0}, {9, 10}, {11, 12}};
    const QByteArray kanji = QByteArray::fromStdString(Utf8ToCp932("山田太郎"));
    QTest::newRow("spread") << spread << QByteArray("Taro") << QByteArray("Taro                ");
    QTest::newRow("off the screen, 16-bit ends") << offScreen << kanji << kanji + QByteArray(12, ' ');
    // A browser placed at the origin stays placed there; one never placed stays so.
    QTest::newRow("browsers placed at the origin")
        << atOrigin << QByteArray("Taro") << QByteArray("Taro                ");
    QTest::newRow("one browser never placed") << onePlaced << QByteArray("Taro") << QByteArray("Taro                ");
    QTest::newRow("leading blanks") << spread << QByteArray("  Taro") << QByteArray("  Taro              ");
    QTest::newRow("leading quote") << spread << QByteArray("\"Taro\"") << QByteArray("\"Taro\"              ");
    QTest::newRow("all blanks") << spread << QByteArray(20, ' ') << QByteArray(20, ' ');
    // Reading trims trailing blanks: spaces come back as the padding, a tab only within quotes.
    QTest::newRow("trailing tab") << spread << QByteArray("Taro\t") << QByteArray("Taro\t               ");
    // A line break would end the line and turn the rest into a key of its own.
    QTest::newRow("line break") << spread << QByteArray("Ta\r\nLeft=5") << QByteArray("Ta  Left=5          ");
}

void SettingsTest::roundTrip()
{
    QFETCH(DialogPositions, positions);
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, loaded);
    QTemporaryDir dir;
    const std::filesystem::path file = SettingsPath(Dir(dir));
    const Settings settings{positions, MakeUserName(Bytes(name))};

    QVERIFY(SaveSettings(file, settings));
    const Settings back = LoadSettings(file);
    QCOMPARE(back.positions, positions);
    QCOMPARE(QByteArray::fromStdString(UserNameOf(back)), loaded);
    QCOMPARE(Entries(Dir(dir)), QStringList{"ZUVAD16.INI"});
}

void SettingsTest::newFileBytes()
{
    QTemporaryDir dir;
    const std::filesystem::path file = SettingsPath(Dir(dir));
    const DialogPositions positions{{-4, 12},   {175, 120}, ScreenPoint{0, 0}, ScreenPoint{33, -7},
                                    {155, 140}, {150, 110}};
    const std::string name = Utf8ToCp932("山田太郎");

    QVERIFY(SaveSettings(file, Settings{positions, MakeUserName(name)}));
    QCOMPARE(QByteArray::fromStdString(ReadFile(file)),
             QByteArray::fromStdString("[Point]\r\nLeft=-4\r\nTop=12\r\nRectDlgLeft=175\r\nRectDlgTop=120\r\n"
                                       "ShowAllLeft=0\r\nShowAllTop=0\r\nShowPatLeft=33\r\nShowPatTop=-7\r\n"
                                       "UserDlgLeft=155\r\nUserDlgTop=140\r\nAbotDlgLeft=150\r\nAbotDlgTop=110\r\n"
                                       "\r\n[User]\r\nName=\x8eR\x93"
                                       "c\x91\xbe\x98Y            \r\n"));
}

void SettingsTest::newFileMode_data()
{
    QTest::addColumn<int>("mask");
    QTest::addColumn<bool>("existing");
    QTest::addColumn<int>("mode");
    QTest::newRow("umask 022") << 022 << false << 0644;
    QTest::newRow("umask 077") << 077 << false << 0600;
    QTest::newRow("umask 002") << 002 << false << 0664;
    QTest::newRow("umask 0") << 0 << false << 0666;
    QTest::newRow("a file there keeps 0640") << 022 << true << 0640;
}

void SettingsTest::newFileMode()
{
    QFETCH(int, mask);
    QFETCH(bool, existing);
    QFETCH(int, mode);
    QTemporaryDir dir;
    const std::filesystem::path file = SettingsPath(Dir(dir));
    if (existing) {
        WriteFile(file, "[Point]\r\nLeft=1\r\n");
        QVERIFY(::chmod(file.c_str(), 0640) == 0);
    }
    const mode_t before = ::umask(static_cast<mode_t>(mask));
    const bool saved = SaveSettings(file, Settings{DialogPositions{}, MakeUserName("Taro")});
    ::umask(before);
    QVERIFY(saved);
    struct stat info = {};
    QVERIFY(::stat(file.c_str(), &info) == 0);
    QCOMPARE(static_cast<int>(info.st_mode & 07777), mode);
}

void SettingsTest::unplacedBrowsersWriteNoKeys()
{
    QTemporaryDir dir;
    const std::filesystem::path file = SettingsPath(Dir(dir));
    DialogPositions positions;
    positions.showPat = ScreenPoint{33, -7};

    QVERIFY(SaveSettings(file, Settings{positions, MakeUserName("Taro")}));
    QCOMPARE(QByteArray::fromStdString(ReadFile(file)),
             QByteArray("[Point]\r\nLeft=10\r\nTop=10\r\nRectDlgLeft=175\r\nRectDlgTop=120\r\n"
                        "ShowPatLeft=33\r\nShowPatTop=-7\r\n"
                        "UserDlgLeft=155\r\nUserDlgTop=140\r\nAbotDlgLeft=150\r\nAbotDlgTop=110\r\n"
                        "\r\n[User]\r\nName=Taro                \r\n"));
}

void SettingsTest::rewritesOnlySettingsFiles_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("linked");
    QTest::addColumn<bool>("rewritten");
    const QByteArray shell = "# ~/.profile: run by the login shell\n"
                             "export PATH=\"$HOME/bin:$PATH\"\n"
                             "[ -f ~/.bashrc ] && . ~/.bashrc\n";
    QByteArray binary;
    for (int i = 0; i < 512; ++i)
        binary += static_cast<char>((i * 73 + 11) % 256);
    const QString profileText = QStringLiteral("[Point]\r\nLeft=30\r\nTop=40\r\n");
    const QByteArray utf16 = QByteArray("\xff\xfe", 2) +
                             QByteArray(reinterpret_cast<const char*>(profileText.utf16()), profileText.size() * 2);
    const QByteArray ini =
        "; written by hand\r\n[Point]\r\nLeft=30\r\nTop=40\r\n\r\n  ; mine\r\n[Mine]\r\nKey=value\r\n";
    QTest::newRow("shell script") << shell << false << false;
    QTest::newRow("shell script behind a link") << shell << true << false;
    QTest::newRow("binary bytes") << binary << false << false;
    QTest::newRow("UTF-16 text") << utf16 << false << false;
    QByteArray bigEndian = "\xfe\xff";
    for (const QChar c : profileText)
        bigEndian += QByteArray(1, static_cast<char>(c.unicode() >> 8)) + static_cast<char>(c.unicode() & 0xFF);
    QTest::newRow("UTF-16 big-endian text") << bigEndian << false << false;
    QTest::newRow("UTF-16 text without a byte-order mark") << utf16.mid(2) << false << false;
    QTest::newRow("UTF-16 text behind a link") << utf16 << true << false;
    // The save replaces that very line's value: the file is judged as it was found.
    QTest::newRow("NUL bytes in a value the save sets")
        << QByteArray("[Point]\r\nLeft=30\r\nTop=12\0\0\0\r\n", 29) << false << false;
    QTest::newRow("settings with comments") << ini << false << true;
    QTest::newRow("settings behind a link") << ini << true << true;
}

void SettingsTest::rewritesOnlySettingsFiles()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, linked);
    QFETCH(bool, rewritten);
    QTemporaryDir dir, elsewhere;
    const std::filesystem::path file = SettingsPath(Dir(dir));
    const std::filesystem::path target = linked ? Dir(elsewhere) / "dotfile" : file;
    WriteFile(target, content.toStdString());
    if (linked)
        std::filesystem::create_symlink(target, file);

    const Settings read = LoadSettings(file);
    Settings moved = read;
    moved.positions.mainWindow = ScreenPoint{55, 66};
    QCOMPARE(SaveSettingsFile(file, moved, read), rewritten ? SettingsSave::Saved : SettingsSave::NotSettings);
    QCOMPARE(std::filesystem::is_symlink(file), linked);
    if (!rewritten) {
        QCOMPARE(QByteArray::fromStdString(ReadFile(target)), content);
        return;
    }
    QCOMPARE(LoadSettings(target).positions.mainWindow, (ScreenPoint{55, 66}));
    // The comments and the section of others stay.
    const QByteArray after = QByteArray::fromStdString(ReadFile(target));
    QVERIFY2(after.startsWith("; written by hand\r\n[Point]\r\nLeft=55\r\nTop=66\r\n"), after.constData());
    QVERIFY2(after.contains("\r\n  ; mine\r\n[Mine]\r\nKey=value\r\n"), after.constData());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
             QStringList{QStringLiteral("ZUVAD16.INI")});
}

void SettingsTest::keepsOtherContent()
{
    QTemporaryDir dir;
    const std::filesystem::path file = SettingsPath(Dir(dir));
    const std::string longLine = "Notes=" + std::string(70000, 'z');
    const std::string oddBytes("Blob=\x80\xff\xfd\x81", 9);
    WriteFile(file, "; kept as it is\n"
                    "[Window]\r\n"
                    "Maximized=1\r\n"
                    "\r\n"
                    "[point]\n"
                    "  top = 3\r\n"
                    "Extra=keep me\r\n"
                    "left=4\r\n"
                    "; said about Point\r\n"
                    "\r\n"
                    "[Later]\r\n"
                    "; a line without an equals sign\r\n" +
                        oddBytes + "\r\n" + longLine + "\r\n" + "Name=not the user\r\n");

    const DialogPositions positions{{1, 2}, {3, 4}, ScreenPoint{5, 6}, ScreenPoint{7, 8}, {9, 10}, {11, 12}};
    QVERIFY(SaveSettings(file, Settings{positions, MakeUserName("Taro")}));
    QCOMPARE(QByteArray::fromStdString(ReadFile(file)),
             QByteArray::fromStdString("; kept as it is\n"
                                       "[Window]\r\n"
                                       "Maximized=1\r\n"
                                       "\r\n"
                                       "[point]\n"
                                       "top=2\r\n"
                                       "Extra=keep me\r\n"
                                       "left=1\r\n"
                                       "RectDlgLeft=3\r\nRectDlgTop=4\r\nShowAllLeft=5\r\nShowAllTop=6\r\n"
                                       "ShowPatLeft=7\r\nShowPatTop=8\r\nUserDlgLeft=9\r\nUserDlgTop=10\r\n"
                                       "AbotDlgLeft=11\r\nAbotDlgTop=12\r\n"
                                       "; said about Point\r\n"
                                       "\r\n"
                                       "[Later]\r\n"
                                       "; a line without an equals sign\r\n" +
                                       oddBytes + "\r\n" + longLine + "\r\n" +
                                       "Name=not the user\r\n"
                                       "\r\n"
                                       "[User]\r\n"
                                       "Name=Taro                \r\n"));
    QCOMPARE(LoadSettings(file).positions, positions);
}

void SettingsTest::zoom_data()
{
    QTest::addColumn<QByteArray>("content");  // the file before
    QTest::addColumn<int>("loaded");
    QTest::addColumn<int>("saved");        // the zoom then saved
    QTest::addColumn<QByteArray>("view");  // the View section's lines after the save; empty: none
    const QByteArray point = "[Point]\r\nLeft=3\r\n";
    QTest::newRow("no file, kept at 100") << QByteArray() << 100 << 100 << QByteArray();
    QTest::newRow("no file, zoomed") << QByteArray() << 100 << 150 << QByteArray("[View]\r\nZoom=150\r\n");
    QTest::newRow("read") << point + "[View]\r\nZoom=200\r\n" << 200 << 200 << QByteArray("[View]\r\nZoom=200\r\n");
    QTest::newRow("back to 100") << point + "[View]\r\nZoom=300\r\n"
                                 << 300 << 100 << QByteArray("[View]\r\nZoom=100\r\n");
    QTest::newRow("not a level") << point + "[view]\r\nzoom=125\r\n"
                                 << 100 << 100 << QByteArray("[view]\r\nzoom=100\r\n");
    QTest::newRow("not a number") << point + "[View]\r\nZoom=big\r\n"
                                  << 100 << 200 << QByteArray("[View]\r\nZoom=200\r\n");
    QTest::newRow("in another section") << point + "Zoom=200\r\n" << 100 << 100 << QByteArray();
}

void SettingsTest::zoom()
{
    QFETCH(QByteArray, content);
    QFETCH(int, loaded);
    QFETCH(int, saved);
    QFETCH(QByteArray, view);
    QTemporaryDir dir;
    const std::filesystem::path file = SettingsPath(Dir(dir));
    if (!content.isEmpty())
        WriteFile(file, Bytes(content));

    Settings settings = LoadSettings(file);
    QCOMPARE(settings.zoom, loaded);
    settings.zoom = saved;
    QVERIFY(SaveSettings(file, settings));
    const QByteArray after = QByteArray::fromStdString(ReadFile(file));
    QCOMPARE(LoadSettings(file).zoom, saved);
    // The View section: from its header to the next section or a blank line.
    QByteArray section;
    const qsizetype at = std::max(after.indexOf("[View]"), after.indexOf("[view]"));
    if (at >= 0) {
        qsizetype end = after.indexOf("\r\n[", at);
        const qsizetype blank = after.indexOf("\r\n\r\n", at);
        if (end < 0 || (blank >= 0 && blank < end))
            end = blank;
        section = end < 0 ? after.mid(at) : after.mid(at, end + 2 - at);
    }
    QCOMPARE(section, view);
    // Point and User are as they always were, with the zoom or without.
    QVERIFY(after.contains("[Point]\r\n"));
    QVERIFY(after.contains("[User]\r\nName="));
}

void SettingsTest::lineEnds_data()
{
    QTest::addColumn<QByteArray>("ends");   // a code for each of EndedLines
    QTest::addColumn<QByteArray>("added");  // the end of the lines a save adds
    QTest::newRow("LF") << QByteArray("nnnnnnnnnnnn") << QByteArray("\n");
    QTest::newRow("CR") << QByteArray("rrrrrrrrrrrr") << QByteArray("\r");
    QTest::newRow("CRLF") << QByteArray("cccccccccccc") << QByteArray("\r\n");
    QTest::newRow("mixed, mostly LF") << QByteArray("ncnrnnncnrnn") << QByteArray("\n");
    QTest::newRow("mixed, mostly CR") << QByteArray("rrcrrnrrcrrn") << QByteArray("\r");
    QTest::newRow("as many LF as CRLF: the first found") << QByteArray("nccnnccnnccn") << QByteArray("\n");
    QTest::newRow("CRLF, no end on the last line") << QByteArray("ccccccccccc-") << QByteArray("\r\n");
}

void SettingsTest::lineEnds()
{
    QFETCH(QByteArray, ends);
    QFETCH(QByteArray, added);
    QTemporaryDir dir;
    const std::filesystem::path file = SettingsPath(Dir(dir));
    std::string before;
    for (std::size_t i = 0; i < std::size(EndedLines); ++i)
        before.append(EndedLines[i]).append(EndOf(ends[static_cast<qsizetype>(i)]));
    WriteFile(file, before);

    const SettingsReading reading = ReadSettings(file);
    const Settings& read = reading.settings;
    QVERIFY(!reading.unreadable);
    QCOMPARE(read.positions.mainWindow, (ScreenPoint{30, 40}));
    QCOMPARE(UserNameOf(read), Padded("Taro"));
    QCOMPARE(read.zoom, 200);
    QCOMPARE(read.language, Language::English);

    const Settings moved = Changed(read, "move");
    QCOMPARE(SaveSettingsFile(file, moved, read), SettingsSave::Saved);
    // Left, Top and Name rewritten where they stand, each with its own end; the keys missing from
    // Point added after Top.
    std::string expected;
    for (std::size_t i = 0; i < std::size(EndedLines); ++i) {
        const std::string line = i == 1   ? "Left=50"
                                 : i == 2 ? "Top=60"
                                 : i == 5 ? "Name=" + Padded("Taro")
                                          : EndedLines[i];
        expected += line + EndOf(ends[static_cast<qsizetype>(i)]);
        if (i == 2)
            for (const char* key : {"RectDlgLeft=175", "RectDlgTop=120", "UserDlgLeft=155", "UserDlgTop=140",
                                    "AbotDlgLeft=150", "AbotDlgTop=110"})
                expected += key + Bytes(added);
    }
    QCOMPARE(QByteArray::fromStdString(ReadFile(file)), QByteArray::fromStdString(expected));
    const Settings back = LoadSettings(file);
    QCOMPARE(back.positions, moved.positions);
    QCOMPARE(back.zoom, 200);
    QCOMPARE(back.language, Language::English);
}

void SettingsTest::unknownValuesKept_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("change");   // as Changed() takes it
    QTest::addColumn<QByteArray>("kept");  // bytes the file holds after the save
    const std::string game = GameFile(30, 40, "Taro");
    const auto with = [&](const std::string& more) { return QByteArray::fromStdString(game + more); };
    std::string badLeft = game;
    badLeft.replace(badLeft.find("Left=30"), 7, "Left=abc");
    QTest::newRow("a zoom not a number, the window moved")
        << with("\r\n[View]\r\nZoom=abc\r\n") << "move" << QByteArray("\r\n[View]\r\nZoom=abc\r\n");
    QTest::newRow("a later version's zoom, the name chosen")
        << with("\r\n[View]\r\nZoom=400\r\n") << "name" << QByteArray("\r\n[View]\r\nZoom=400\r\n");
    QTest::newRow("a language code in capitals")
        << with("\r\n[Language]\r\nName=EN\r\n") << "move" << QByteArray("\r\n[Language]\r\nName=EN\r\n");
    QTest::newRow("a later version's language, LF ends")
        << QByteArray::fromStdString(WithLf(game + "\r\n[Language]\r\nName=zh-Hant\r\n")) << "move"
        << QByteArray("\n[Language]\nName=zh-Hant\n");
    QTest::newRow("blanks and quotes kept byte for byte")
        << with("\r\n[View]\r\n  zoom = \"abc\" \t\r\n") << "move" << QByteArray("\r\n  zoom = \"abc\" \t\r\n");
    QTest::newRow("a corner not a number, the zoom changed")
        << QByteArray::fromStdString(badLeft) << "zoom" << QByteArray("[Point]\r\nLeft=abc\r\nTop=40\r\n");
    // Once the player changes the setting, the game's value is written.
    QTest::newRow("the player zoomed") << with("\r\n[View]\r\nZoom=abc\r\n") << "zoom"
                                       << QByteArray("\r\n[View]\r\nZoom=150\r\n");
    QTest::newRow("the player chose English")
        << with("\r\n[Language]\r\nName=EN\r\n") << "english" << QByteArray("\r\n[Language]\r\nName=en\r\n");
    QTest::newRow("the player moved the window")
        << QByteArray::fromStdString(badLeft) << "move" << QByteArray("[Point]\r\nLeft=50\r\nTop=60\r\n");
    // A value the game reads, in another form, is the game's to write in its own.
    QTest::newRow("a level in another form")
        << with("\r\n[View]\r\nZoom=0x96\r\n") << "move" << QByteArray("\r\n[View]\r\nZoom=150\r\n");
}

void SettingsTest::unknownValuesKept()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, change);
    QFETCH(QByteArray, kept);
    QTemporaryDir dir;
    const std::filesystem::path file = SettingsPath(Dir(dir));
    WriteFile(file, Bytes(before));

    const Settings read = LoadSettings(file);
    const Settings now = Changed(read, change);
    QCOMPARE(SaveSettingsFile(file, now, read), SettingsSave::Saved);
    const QByteArray after = QByteArray::fromStdString(ReadFile(file));
    QVERIFY2(after.contains(kept), after.constData());
    const Settings back = LoadSettings(file);
    QCOMPARE(back.positions, now.positions);
    QCOMPARE(UserNameOf(back), UserNameOf(now));
    QCOMPARE(back.zoom, now.zoom);
    QCOMPARE(back.language, now.language);
}

void SettingsTest::bigFile_data()
{
    QTest::addColumn<QString>("shape");
    QTest::addColumn<QString>("change");  // as Changed() takes it
    QTest::addColumn<bool>("written");
    // 15 MiB each, and the two at the reader's limit: a zoom adds "\r\n[View]\r\nZoom=150\r\n".
    QTest::newRow("blank LF lines") << "blank lines"
                                    << "move" << true;
    QTest::newRow("keys of others in Point, LF") << "keys"
                                                 << "move" << true;
    QTest::newRow("one long comment, CRLF") << "comment"
                                            << "move" << true;
    QTest::newRow("a save that reaches the limit") << "limit-20"
                                                   << "zoom" << true;
    QTest::newRow("a save that would pass the limit") << "limit"
                                                      << "zoom" << false;
}

void SettingsTest::bigFile()
{
    QFETCH(QString, shape);
    QFETCH(QString, change);
    QFETCH(bool, written);
    QTemporaryDir dir;
    const std::filesystem::path file = SettingsPath(Dir(dir));
    constexpr std::size_t big = 15 * 1024 * 1024;
    const std::string game = GameFile(30, 40, "Taro");
    std::string content;
    if (shape == "blank lines") {
        content = WithLf(game);
        content.append(big - content.size(), '\n');
    } else if (shape == "keys") {
        // Before the game's keys, so that every lookup passes over them.
        const std::string ours = WithLf(game).substr(std::string("[Point]\n").size());
        content = "[Point]\n";
        for (std::size_t i = 0; i < (big - ours.size()) / 4; ++i)
            content += "k=1\n";
        content += ours;
    } else {
        const std::size_t size = shape == "comment" ? big : SettingsFileMaxBytes - (shape == "limit-20" ? 20 : 0);
        content = game + ";";
        content.append(size - content.size() - 2, 'x').append("\r\n");
    }
    WriteFile(file, content);

    SettingsReading reading;
    std::size_t rise = 0;
    qint64 took = 0;
    {
        const kilutest::PeakMemory peak;
        QElapsedTimer clock;
        clock.start();
        reading = ReadSettings(file);
        took = clock.elapsed();
        rise = peak.ready() ? peak.rise() : 0;
    }
    const QByteArray figures = QStringLiteral("%1 bytes read in %2 ms, peak memory %3 bytes more")
                                   .arg(content.size())
                                   .arg(took)
                                   .arg(rise)
                                   .toUtf8();
    qInfo("%s", figures.constData());
    QVERIFY(!reading.unreadable);
    QCOMPARE(reading.settings.positions.mainWindow, (ScreenPoint{30, 40}));
    QCOMPARE(UserNameOf(reading.settings), Padded("Taro"));
    QVERIFY2(rise <= 4 * content.size(), figures.constData());
    QVERIFY2(took < 1000 * SlowerBy, figures.constData());

    const Settings now = Changed(reading.settings, change);
    const SettingsSave outcome = SaveSettingsFile(file, now, reading.settings);
    const std::string after = ReadFile(file);
    QCOMPARE(Entries(Dir(dir)), QStringList{"ZUVAD16.INI"});
    if (!written) {
        // The file the next start reads stays, and the player is told the save failed.
        QCOMPARE(outcome, SettingsSave::Failed);
        QVERIFY(after == content);
        return;
    }
    QCOMPARE(outcome, SettingsSave::Saved);
    QVERIFY2(after.size() <= SettingsFileMaxBytes, std::to_string(after.size()).c_str());
    // Every line as it was, its end too, but the ones the save set.
    std::string expected = content;
    if (change == "move") {
        expected.replace(expected.find("\nLeft=30"), 8, "\nLeft=50");
        expected.replace(expected.find("\nTop=40"), 7, "\nTop=60");
    } else {
        expected += "\r\n[View]\r\nZoom=150\r\n";
    }
    QVERIFY(after == expected);
    const SettingsReading again = ReadSettings(file);
    QVERIFY(!again.unreadable);
    QCOMPARE(again.settings.positions, now.positions);
    QCOMPARE(again.settings.zoom, now.zoom);
    // And the next quit's save, over the saved file, too.
    Settings later = again.settings;
    later.positions.mainWindow = ScreenPoint{70, 80};
    QCOMPARE(SaveSettingsFile(file, later, again.settings), SettingsSave::Saved);
    QCOMPARE(LoadSettings(file).positions.mainWindow, (ScreenPoint{70, 80}));
}

void SettingsTest::language_data()
{
    QTest::addColumn<QByteArray>("content");  // the file before
    QTest::addColumn<bool>("englishLoaded");
    QTest::addColumn<bool>("englishSaved");
    QTest::addColumn<QByteArray>("after");  // the file after the save, from [User] on
    const QByteArray point = "[Point]\r\nLeft=3\r\n";
    const QByteArray user = "[User]\r\nName=" + QByteArray::fromStdString(Padded("Taro")) + "\r\n";
    const QByteArray en = "[Language]\r\nName=en\r\n";
    const QByteArray ja = "[Language]\r\nName=ja\r\n";
    QTest::newRow("never switched") << point + user << false << false << user;
    QTest::newRow("switched to English") << point + user << false << true << user + "\r\n" + en;
    QTest::newRow("read") << point + user + en << true << true << user + en;
    QTest::newRow("back to Japanese") << point + user + en << true << false << user + ja;
    QTest::newRow("unknown code") << point + user + "[Language]\r\nName=fr\r\n" << false << false << user + ja;
    QTest::newRow("not exactly the code") << point + user + "[language]\r\nname=English\r\n"
                                          << false << false << user + "[language]\r\nname=ja\r\n";
    QTest::newRow("the creator's Name") << point + "[User]\r\nName=en\r\n" << false << false << user;
}

void SettingsTest::language()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, englishLoaded);
    QFETCH(bool, englishSaved);
    QFETCH(QByteArray, after);
    QTemporaryDir dir;
    const std::filesystem::path file = SettingsPath(Dir(dir));
    WriteFile(file, Bytes(content));

    Settings settings = LoadSettings(file);
    QCOMPARE(settings.language == Language::English, englishLoaded);
    settings.userName = MakeUserName("Taro");
    settings.language = englishSaved ? Language::English : Language::Japanese;
    QVERIFY(SaveSettings(file, settings));
    const QByteArray saved = QByteArray::fromStdString(ReadFile(file));
    QCOMPARE(saved.mid(saved.indexOf("[User]")), after);
    QCOMPARE(LoadSettings(file).language == Language::English, englishSaved);
}

void SettingsTest::failedSave_data()
{
    QTest::addColumn<QString>("cause");
    QTest::newRow("directory not writable") << "directory";
    QTest::newRow("read-only file") << "read-only";
    QTest::newRow("parent is a regular file") << "parent";
    QTest::newRow("disk full") << "full";
}

void SettingsTest::failedSave()
{
    QFETCH(QString, cause);
    QTemporaryDir dir;
    namespace fs = std::filesystem;
    const fs::path base = Dir(dir);
    fs::path file = SettingsPath(base);
    const std::string old = "[Point]\r\nLeft=77\r\n[Mine]\r\nKey=value\r\n";
    const Settings settings{DialogPositions{}, MakeUserName("Taro")};
    const auto all = fs::perms::all;

    bool saved = true;
    if (cause == "parent") {
        WriteFile(base / "plain", "x");
        file = base / "plain" / "ZUVAD16.INI";
        saved = SaveSettings(file, settings);
    } else if (cause == "full") {
        WriteFile(file, old);
        const FileSizeLimit limit(16);
        saved = SaveSettings(file, settings);
    } else {
        WriteFile(file, old);
        fs::permissions(file, cause == "directory" ? all : fs::perms(0444));
        fs::permissions(base, cause == "directory" ? fs::perms(0555) : all);
        {
            const Unprivileged user;
            if (!user.ready())
                QSKIP("cannot drop root rights; file modes would be ignored");
            saved = SaveSettings(file, settings);
        }
        fs::permissions(base, all);
    }

    QVERIFY(!saved);
    if (cause == "parent") {
        QCOMPARE(Entries(base), QStringList{"plain"});
    } else {
        QCOMPARE(QByteArray::fromStdString(ReadFile(file)), QByteArray::fromStdString(old));
        QCOMPARE(Entries(base), QStringList{"ZUVAD16.INI"});
    }
}

void SettingsTest::twoGamesSavingAtOnce()
{
    // In memory where there is a memory file system: a save forces the file and the folder to the
    // disk, which on a disk takes milliseconds, and taking turns is what is tested here.
    const QFileInfo memory(QStringLiteral("/dev/shm"));
    const bool inMemory = memory.isDir() && memory.isWritable();
    const int saves = inMemory ? 2000 : 400;  // by each writer
    QTemporaryDir dir((inMemory ? memory.filePath() : QDir::tempPath()) + "/kilu-XXXXXX");
    QVERIFY(dir.isValid());
    const std::filesystem::path file = SettingsPath(Dir(dir));
    // Every whole result there may be, and whose it is: writer 0 is the file before.
    std::unordered_map<std::string, int> whole{{TextOfSave(0, 0), 0}};
    for (int writer = 1; writer <= 2; ++writer)
        for (int save = 0; save < saves; ++save)
            whole.emplace(TextOfSave(writer, save), writer);
    WriteFile(file, TextOfSave(0, 0));

    QProcess writers[2];
    for (int w = 0; w < 2; ++w) {
        writers[w].setProcessChannelMode(QProcess::ForwardedErrorChannel);
        writers[w].start(QStringLiteral(KILU_SETTINGS_SAVER),
                         {QString::fromStdString(file.string()), QString::number(saves), QString::number(w + 1)});
    }
    for (QProcess& writer : writers)
        QVERIFY(writer.waitForStarted());
    QElapsedTimer clock;
    clock.start();
    for (QProcess& writer : writers) {
        writer.write("go\n");
        QVERIFY(writer.waitForBytesWritten());
    }
    // Read as a game starting meanwhile would, until both have done.
    int reads = 0, torn = 0, running = 2;
    std::string sample;
    while (running > 0 && clock.elapsed() < 30000) {
        const std::string bytes = ReadFile(file);
        ++reads;
        if (whole.find(bytes) == whole.end()) {
            ++torn;
            sample = bytes;
        }
        // A pause, so that on a machine of two cores the reader leaves the writers room to run.
        std::this_thread::sleep_for(std::chrono::microseconds(50));
        if (reads % 8 == 0) {
            running = 0;
            for (QProcess& writer : writers)
                running += writer.waitForFinished(0) || writer.state() == QProcess::NotRunning ? 0 : 1;
        }
    }
    const qint64 took = clock.elapsed();
    QStringList failed;
    for (QProcess& writer : writers) {
        QVERIFY(writer.state() == QProcess::NotRunning || writer.waitForFinished(5000));
        failed << QString::fromLatin1(writer.readAllStandardOutput().trimmed());
    }
    const std::string last = ReadFile(file);
    const auto found = whole.find(last);
    const QByteArray figures = QStringLiteral("%1 reads, %2 torn, failed saves %3 of %4 each, %5 ms")
                                   .arg(reads)
                                   .arg(torn)
                                   .arg(failed.join(QLatin1Char('/')))
                                   .arg(saves)
                                   .arg(took)
                                   .toUtf8();
    qInfo("%s", figures.constData());
    QVERIFY2(torn == 0, (figures + "; a torn read:\n" + QByteArray::fromStdString(sample)).constData());
    QVERIFY2(failed == QStringList({"0", "0"}), figures.constData());
    // The last save to finish was some writer's last.
    QVERIFY2(last == TextOfSave(1, saves - 1) || last == TextOfSave(2, saves - 1),
             (figures + "; left: " + (found == whole.end() ? "no whole result" : "an earlier save")).constData());
    QCOMPARE(Entries(Dir(dir)), QStringList{"ZUVAD16.INI"});
}

void SettingsTest::savesWhatChanged_data()
{
    QTest::addColumn<QByteArray>("before");     // the file as the game started
    QTest::addColumn<QByteArray>("meanwhile");  // as another game's save left it; empty: as before
    QTest::addColumn<QString>("change");        // what this game changed: "", "move", "name", "english"
    QTest::addColumn<QByteArray>("after");      // the file after this game's save; empty: as it was
    const std::string japanese(DefaultUserName(Language::Japanese));
    const auto file = [](const std::string& text) { return QByteArray::fromStdString(text); };
    QTest::newRow("nothing changed: not written, LF ends and all")
        << file(WithLf("; mine\r\n" + GameFile(30, 40, "Taro"))) << QByteArray() << "" << QByteArray();
    QTest::newRow("nothing changed, another game moved meanwhile")
        << file(GameFile(30, 40, "Taro")) << file(GameFile(70, 80, "Taro")) << "" << QByteArray();
    QTest::newRow("moved, another game chose a name meanwhile")
        << file(GameFile(30, 40, "Taro")) << file(GameFile(30, 40, "Jiro")) << "move" << file(GameFile(50, 60, "Jiro"));
    QTest::newRow("moved, another game placed a browser and zoomed meanwhile")
        << file(GameFile(30, 40, "Taro")) << file(GameFile(30, 40, "Taro", true, 200)) << "move"
        << file(GameFile(50, 60, "Taro", true, 200));
    QTest::newRow("both moved: the later save's place")
        << file(GameFile(30, 40, "Taro")) << file(GameFile(70, 80, "Taro")) << "move" << file(GameFile(50, 60, "Taro"));
    QTest::newRow("both chose a name: the later save's")
        << file(GameFile(30, 40, "Taro")) << file(GameFile(30, 40, "Saburo")) << "name"
        << file(GameFile(30, 40, "Jiro"));
    QTest::newRow("never chose, in English: the file's default stays")
        << file(GameFile(30, 40, japanese)) << QByteArray() << "english" << QByteArray();
    QTest::newRow("never chose, in English, another game chose meanwhile")
        << file(GameFile(30, 40, japanese)) << file(GameFile(30, 40, "Jiro")) << "english" << QByteArray();
    QTest::newRow("chose the other language's default: still never chosen")
        << file(GameFile(30, 40, "Anonymous")) << QByteArray() << "english" << QByteArray();
    QTest::newRow("missing keys added, in the game's form")
        << QByteArray("[Point]\r\nLeft=0x1E\r\nTop=40\r\n") << QByteArray() << "" << file(GameFile(30, 40, japanese));
    QTest::newRow("missing keys added in English: the English default")
        << QByteArray("[Point]\r\nLeft=30\r\nTop=40\r\n") << QByteArray() << "english"
        << file(GameFile(30, 40, "Anonymous"));
    QTest::newRow("a name past 20 bytes nobody changed, written cut")
        << file(GameFile(30, 40, "ABCDEFGHIJKLMNOPQRSTUVWXYZ")) << QByteArray() << ""
        << file(GameFile(30, 40, "ABCDEFGHIJKLMNOPQRST"));
}

void SettingsTest::savesWhatChanged()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, meanwhile);
    QFETCH(QString, change);
    QFETCH(QByteArray, after);
    QTemporaryDir dir;
    const std::filesystem::path file = SettingsPath(Dir(dir));
    WriteFile(file, Bytes(before));
    const Settings read = LoadSettings(file);
    Settings now = read;
    if (change == "move")
        now.positions.mainWindow = ScreenPoint{50, 60};
    else if (change == "name")
        now.userName = MakeUserName("Jiro");
    else if (change == "english")
        now.userName = MakeUserName(DefaultUserName(Language::English));
    if (!meanwhile.isEmpty())
        WriteFile(file, Bytes(meanwhile));
    const std::string found = ReadFile(file);

    QVERIFY(SaveSettings(file, now, read));
    QCOMPARE(QByteArray::fromStdString(ReadFile(file)), after.isEmpty() ? QByteArray::fromStdString(found) : after);
    QCOMPARE(Entries(Dir(dir)), QStringList{"ZUVAD16.INI"});
}

void SettingsTest::twoGamesKeepBothChoices_data()
{
    QTest::addColumn<QByteArray>("before");  // the file both games start on; empty: none
    QTest::addColumn<bool>("nameFirst");     // the game that chose a name quits first
    const QByteArray mine = "; the player's own\r\n[Mine]\r\nKey=value\r\n";
    QTest::newRow("no file, the name's game quits first") << QByteArray() << true;
    QTest::newRow("no file, the zoom's game quits first") << QByteArray() << false;
    QTest::newRow("lines of the player's, the name's game first") << mine << true;
    QTest::newRow("lines of the player's, the zoom's game first") << mine << false;
}

void SettingsTest::twoGamesKeepBothChoices()
{
    QFETCH(QByteArray, before);
    QFETCH(bool, nameFirst);
    QTemporaryDir dir;
    const std::filesystem::path file = SettingsPath(Dir(dir));
    if (!before.isEmpty())
        WriteFile(file, Bytes(before));
    const Settings namesRead = LoadSettings(file);
    const Settings zoomsRead = LoadSettings(file);
    Settings names = namesRead;
    names.userName = MakeUserName("Taro");
    Settings zooms = zoomsRead;
    zooms.zoom = 150;

    if (nameFirst) {
        QVERIFY(SaveSettings(file, names, namesRead));
        QVERIFY(SaveSettings(file, zooms, zoomsRead));
    } else {
        QVERIFY(SaveSettings(file, zooms, zoomsRead));
        QVERIFY(SaveSettings(file, names, namesRead));
    }
    const Settings back = LoadSettings(file);
    QCOMPARE(UserNameOf(back), Padded("Taro"));
    QCOMPARE(back.zoom, 150);
    const std::string lead = before.isEmpty() ? std::string() : Bytes(before) + "\r\n";
    QCOMPARE(QByteArray::fromStdString(ReadFile(file)),
             QByteArray::fromStdString(lead + GameFile(10, 10, "Taro", false, 150)));
}

void SettingsTest::saveWaitsForTheLock()
{
    using namespace std::chrono_literals;
    QTemporaryDir dir;
    const std::filesystem::path file = SettingsPath(Dir(dir));
    const std::string before = "[Point]\r\nLeft=1\r\n";
    WriteFile(file, before);
    const int folder = ::open(QFile::encodeName(dir.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    QVERIFY(folder >= 0);
    QCOMPARE(::flock(folder, LOCK_EX), 0);

    std::atomic<bool> started = false;
    std::future<bool> saved = std::async(std::launch::async, [&] {
        started = true;
        return SaveSettings(file, Settings{DialogPositions{}, MakeUserName("Taro")});
    });
    while (!started)
        std::this_thread::yield();
    const bool waited = saved.wait_for(300ms) == std::future_status::timeout;
    const std::string during = ReadFile(file);
    // What the holder of the lock stores before it lets go.
    WriteFile(file, before + "[Theirs]\r\nKept=yes\r\n");
    ::close(folder);

    QVERIFY(saved.wait_for(10s) == std::future_status::ready);
    QVERIFY(waited);
    QCOMPARE(QByteArray::fromStdString(during), QByteArray::fromStdString(before));
    QVERIFY(saved.get());
    const std::string after = ReadFile(file);
    QVERIFY2(after.find("\r\n[Theirs]\r\nKept=yes\r\n") != std::string::npos, after.c_str());
    QCOMPARE(LoadSettings(file).positions.mainWindow, (ScreenPoint{10, 10}));
}

void SettingsTest::staleTemporaries_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("folder");  // a folder of that name, not a file
    QTest::addColumn<int>("age");      // seconds since it was last written
    QTest::addColumn<bool>("removed");
    // Only a save holds the lock, so one of ours found under it is a save cut short, however new.
    QTest::newRow("ours, cut short") << "ZUVAD16.INI.tmp-Ab12Cd" << false << 0 << true;
    QTest::newRow("ours, long ago") << "ZUVAD16.INI.tmp-000000" << false << 86400 << true;
    // Older versions wrote this one name, without a lock: one just written may be such a game's save
    // in progress.
    QTest::newRow("older version's, long ago") << "ZUVAD16.INI.tmp" << false << 3600 << true;
    QTest::newRow("older version's, just written") << "ZUVAD16.INI.tmp" << false << 0 << false;
    QTest::newRow("older version's name on a folder") << "ZUVAD16.INI.tmp" << true << 3600 << false;
    QTest::newRow("folder of our pattern") << "ZUVAD16.INI.tmp-Ab12Cd" << true << 3600 << false;
    QTest::newRow("five letters") << "ZUVAD16.INI.tmp-Ab12C" << false << 3600 << false;
    QTest::newRow("seven letters") << "ZUVAD16.INI.tmp-Ab12Cde" << false << 3600 << false;
    QTest::newRow("not letters or digits") << "ZUVAD16.INI.tmp-Ab.2Cd" << false << 3600 << false;
    QTest::newRow("another file's") << "OTHER.INI.tmp-Ab12Cd" << false << 3600 << false;
    QTest::newRow("a backup") << "ZUVAD16.INI.bak" << false << 3600 << false;
}

void SettingsTest::staleTemporaries()
{
    QFETCH(QString, name);
    QFETCH(bool, folder);
    QFETCH(int, age);
    QFETCH(bool, removed);
    namespace fs = std::filesystem;
    QTemporaryDir dir;
    const fs::path file = SettingsPath(Dir(dir));
    WriteFile(file, "[Point]\r\nLeft=1\r\n");
    const fs::path left = Dir(dir) / name.toStdString();
    if (folder)
        fs::create_directory(left);
    else
        WriteFile(left, "[Point]\r\nLe");
    fs::last_write_time(left, fs::file_time_type::clock::now() - std::chrono::seconds(age));

    QVERIFY(SaveSettings(file, Settings{DialogPositions{}, MakeUserName("Taro")}));
    QCOMPARE(fs::exists(left), !removed);
    QCOMPARE(LoadSettings(file).positions.mainWindow, (ScreenPoint{10, 10}));
    QStringList expected{"ZUVAD16.INI"};
    if (!removed)
        expected << name;
    expected.sort();
    QCOMPARE(Entries(Dir(dir)), expected);
}

void SettingsTest::namedPipe_data()
{
    QTest::addColumn<QString>("where");
    QTest::newRow("pipe in the file's place") << "file";
    QTest::newRow("pipe under the temporary's name") << "temporary";
    QTest::newRow("file turning into a pipe and back") << "flipping";
}

void SettingsTest::namedPipe()
{
    QFETCH(QString, where);
    QTemporaryDir dir;
    namespace fs = std::filesystem;
    const fs::path base = Dir(dir);
    const fs::path file = SettingsPath(base);
    fs::path temporary = file;
    temporary += ".tmp";
    const std::string old = "[Point]\r\nLeft=77\r\n[Mine]\r\nKey=value\r\n";
    const Settings settings{DialogPositions{}, MakeUserName("Taro")};

    if (where == "file") {
        QCOMPARE(::mkfifo(file.c_str(), 0600), 0);
        kilutest::PipeWatchdog watchdog({file});
        const Settings loaded = LoadSettings(file);
        const bool saved = SaveSettings(file, settings);
        QVERIFY2(!watchdog.waited(), "loading or saving waited on the pipe");
        QCOMPARE(loaded.positions.mainWindow.x, 10);
        QCOMPARE(UserNameOf(loaded), Padded(std::string(DefaultUserName(Language::Japanese))));
        QVERIFY(!saved);
        QVERIFY(fs::is_fifo(file));
        QCOMPARE(Entries(base), QStringList{"ZUVAD16.INI"});
    } else if (where == "temporary") {
        WriteFile(file, old);
        QCOMPARE(::mkfifo(temporary.c_str(), 0600), 0);
        kilutest::PipeWatchdog watchdog({temporary});
        const bool saved = SaveSettings(file, settings);
        QVERIFY2(!watchdog.waited(), "the save waited on the pipe");
        const std::string after = ReadFile(file);
        if (saved) {
            QCOMPARE(UserNameOf(LoadSettings(file)), Padded("Taro"));
            QVERIFY(after.find("[Mine]\r\nKey=value\r\n") != std::string::npos);
        } else {
            QCOMPARE(QByteArray::fromStdString(after), QByteArray::fromStdString(old));
        }
    } else {
        const kilutest::FlippingFile flipping(file, old, base / "flipping");
        QVERIFY(flipping.ready());
        kilutest::PipeWatchdog watchdog({flipping.pipe()});
        int readOld = 0;
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(1);
        while (std::chrono::steady_clock::now() < end && !watchdog.fired()) {
            readOld += LoadSettings(file).positions.mainWindow.x == 77 ? 1 : 0;
            SaveSettings(file, settings);
        }
        QVERIFY2(!watchdog.waited(), "loading or saving waited on the pipe");
        QVERIFY2(flipping.pipeTurns() > 100, "the pipe took the file's place too seldom to tell");
        QVERIFY(readOld > 0);
    }
}

KILU_TEST(SettingsTest);
#include "SettingsTest.moc"
