// The completed-shape and all-answers browsers, opened and closed from the main window, over
// shape files and answer archives written byte by byte in a scratch program directory.
#include "browsers/TShowAll.h"
#include "browsers/TShowPat.h"
#include "draw/BoardPainter.h"
#include "files/AnswerFile.h"
#include "files/AnswerProgress.h"
#include "files/SettingsFile.h"
#include "files/ShapeFile.h"
#include "model/RectConfig.h"
#include "model/StartCells.h"
#include "platform/Cp932Text.h"
#include "platform/Picture.h"
#include "support/FileBytes.h"
#include "support/ModalDriver.h"
#include "support/TestRegistry.h"
#include "support/Tilings.h"
#include "support/Unprivileged.h"
#include "support/WindowGame.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

#include <optional>

using namespace kilu;
using kilutest::BuiltProgramDir;
using kilutest::ModalDriver;
using kilutest::RecordBoard;
using kilutest::ShapeRecordBytes;
using kilutest::WindowGame;
using kilutest::WriteFile;

namespace {

constexpr std::uint32_t Seed = 7;
const QColor Silver(192, 192, 192);

// A new game on the rectangle, as a confirmed rectangle dialog starts it, and the X piece on a
// start cell by a click.
void Begin(WindowGame& game, int rectKind, int position)
{
    if (game.state().RectKind != rectKind)
        game.useRectangle(rectKind);
    game.placeX(position);
    QCOMPARE(game.state().PlayPhase, Phase::PickPiece);
}

// Record i's board: every cell some piece letter, different from record to record.
QByteArray PatternBoard(int width, int height, int i)
{
    return RecordBoard(width, height, [i](int c, int r) { return PieceLetters[(c + 2 * r + i) % 12]; });
}

QByteArray CreatorOf(int i)
{
    if (i == 1)
        return QByteArray::fromStdString(std::string(ComputerName(Language::Japanese)));
    return QByteArray::fromStdString(ToCp932(QStringLiteral("山田花子%1").arg(i)));
}

// The creator as the browser shows it: the 20 bytes with their padding.
QString CreatorText(int i)
{
    return FromCp932(CreatorOf(i).leftJustified(20, ' ').toStdString());
}

const char* const Date = "2024/06/11 09:05";

// `count` pattern records in the shape file `name`.
void WriteShapeFile(WindowGame& game, const QString& name, int width, int height, int count)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes += ShapeRecordBytes(CreatorOf(i % 4), "0601", Date, PatternBoard(width, height, i % 12));
    WriteFile(game.path(name), bytes);
}

// The number an archive fixture stores for record p: anything but the position.
std::uint16_t StoredNumber(int p)
{
    return static_cast<std::uint16_t>(7 * p + 3);
}

// Answer records 0 .. count - 1 of the rectangle: number, one unread byte, N board bytes.
void WriteArchive(WindowGame& game, int rectKind, int count)
{
    const RectConfig& config = *FindRectConfig(rectKind);
    const AnswerLayout layout = AnswerLayoutFor(rectKind);
    QByteArray bytes;
    for (int p = 0; p < count; ++p) {
        const std::uint16_t number = StoredNumber(p);
        QByteArray record;
        record += static_cast<char>(number & 0xFF);
        record += static_cast<char>(number >> 8);
        record += '\x5A';
        record += PatternBoard(config.BoardWidth, config.BoardHeight, p % 12).left(layout.boardBytes);
        Q_ASSERT(record.size() == layout.recordSize);
        bytes += record;
    }
    WriteFile(game.path(QString::fromUtf8(config.AnswerFileName)), bytes);
}

// Whether the picture shows the board as 23 x 23 squares at (c*25, r*25) in their cell colours
// with silver lines between them.
bool ShowsBoard(const QImage& picture, int width, int height, const QByteArray& board)
{
    for (int r = 0; r < height; ++r) {
        for (int c = 0; c < width; ++c) {
            const QColor color = CellColor(static_cast<std::uint8_t>(board[c * (height + 1) + r]));
            for (int y = 0; y < 23; ++y)
                for (int x = 0; x < 23; ++x)
                    if (picture.pixelColor(25 * c + x, 25 * r + y) != color) {
                        qWarning("cell (%d, %d) pixel (%d, %d) differs", c, r, x, y);
                        return false;
                    }
            if ((c + 1 < width && (picture.pixelColor(25 * c + 23, 25 * r) != Silver ||
                                   picture.pixelColor(25 * c + 24, 25 * r + 22) != Silver)) ||
                (r + 1 < height && (picture.pixelColor(25 * c, 25 * r + 23) != Silver ||
                                    picture.pixelColor(25 * c + 22, 25 * r + 24) != Silver))) {
                qWarning("line after cell (%d, %d) is not silver", c, r);
                return false;
            }
        }
    }
    return true;
}

// Every pixel of the board area silver: nothing painted yet.
bool BoardAreaEmpty(const QImage& picture, int width, int height)
{
    for (int y = 0; y < 25 * height - 1; ++y)
        for (int x = 0; x < 25 * width - 1; ++x)
            if (picture.pixelColor(x, y) != Silver)
                return false;
    return true;
}

// A length of the window's design at the screen's resolution.
int Scaled(const QWidget* window, double designDpi, int v)
{
    return static_cast<int>(v * window->logicalDpiY() / designDpi + 0.5);
}

QRect Designed(const QWidget* window, double designDpi, int x, int y, int w, int h)
{
    return QRect(Scaled(window, designDpi, x), Scaled(window, designDpi, y), Scaled(window, designDpi, w),
                 Scaled(window, designDpi, h));
}

// The same with the top given in screen pixels.
QRect DesignedAt(const QWidget* window, double designDpi, int x, int top, int w, int h)
{
    QRect place = Designed(window, designDpi, x, 0, w, h);
    place.moveTop(top);
    return place;
}

QString AnswerText(int p, const QString& range)
{
    return QStringLiteral("閲覧番号: %1 %2").arg(StoredNumber(p)).arg(range);
}

// A whole board of the rectangle in record layout: its tiling with the eleven palette letters moved
// on by `shift` (0 .. 10), every letter on five cells, a different board for each shift.
QByteArray WholeBoard(int rectKind, int shift)
{
    const GameState state = kilutest::RectangleState(rectKind);
    kilutest::BoardBytes board = kilutest::BoardOf(state, kilutest::TilingOf(rectKind));
    for (std::uint8_t& cell : board) {
        const int piece = PieceOfLetter(cell);
        if (piece < PaletteCount)
            cell = static_cast<std::uint8_t>(PieceLetters[(piece + shift) % PaletteCount]);
    }
    return RecordBoard(board);
}

// `board` in record layout seen through a mirror of the rectangle: top-bottom, left-right or both.
QByteArray Mirrored(const QByteArray& board, int width, int height, bool topBottom, bool leftRight)
{
    QByteArray mirrored = board;
    for (int c = 0; c < width; ++c)
        for (int r = 0; r < height; ++r)
            mirrored[c * (height + 1) + r] =
                board[(leftRight ? width - 1 - c : c) * (height + 1) + (topBottom ? height - 1 - r : r)];
    return mirrored;
}

// The archive up to the start's last answer, the start's answers whole boards: WholeBoard(kind, i)
// at record first + i for i < 11, pattern boards after them and before the range.
void WriteFindsArchive(WindowGame& game, const StartCell& start)
{
    const RectConfig& config = *FindRectConfig(start.rectKind);
    const AnswerLayout layout = AnswerLayoutFor(start.rectKind);
    QByteArray bytes;
    for (int p = 0; p <= start.AnswerLast; ++p) {
        const int i = p - start.AnswerFirst;
        const QByteArray board = i >= 0 && i < PaletteCount
                                     ? WholeBoard(start.rectKind, i)
                                     : PatternBoard(config.BoardWidth, config.BoardHeight, p % 12);
        const std::uint16_t number = StoredNumber(p);
        bytes += static_cast<char>(number & 0xFF);
        bytes += static_cast<char>(number >> 8);
        bytes += '\x5A';
        bytes += board.left(layout.boardBytes);
    }
    WriteFile(game.path(QString::fromUtf8(config.AnswerFileName)), bytes);
}

QByteArray Stored(const StartCell& start, const QByteArray& board)
{
    return ShapeRecordBytes("finder", QByteArray(start.AnswerKey.data(), 4), Date, board);
}

// The controls a new control must leave alone: the painted board, PanelNo, the scroll bar and the
// button.
QList<QRect> SpecPlaces(TShowAll* browser, int width, int height)
{
    return {QRect(browser->AllImg->pos(), QSize(width * 25, height * 25)), browser->PanelNo->geometry(),
            browser->ScrollBar1->geometry(), browser->BtnOk->geometry()};
}

}  // namespace

class BrowsersTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { kilutest::PrepareWindowTests(); }

    // No file, an empty one or one without a whole record: nothing saved yet, no window.
    void shapeBrowserNothingSaved_data();
    void shapeBrowserNothingSaved();
    // The window sized to the rectangle, its first record, and stepping to the last and back.
    void shapeBrowserShowsRecords_data();
    void shapeBrowserShowsRecords();
    // Damaged bytes paint in a defined colour; texts end at their NUL.
    void shapeBrowserOddRecord();
    // Records appended while open wait for the next opening; a vanished file leaves the window.
    void shapeFileChangesWhileOpen();
    // No archive beside the program: a beep and a message, no window.
    void answerBrowserMissingArchive_data();
    void answerBrowserMissingArchive();
    // The start cell's range, the stored numbers, page and line steps, first and last record.
    void answerBrowserRange_data();
    void answerBrowserRange();
    // The shipped archives: every start's first and last answer has X on that start's cells.
    void answerBrowserShippedArchives();
    // A write-protected archive is read all the same.
    void answerBrowserReadOnlyArchive();
    // Records past the end of a short archive leave the window as it was, the panel cleared.
    void answerBrowserShortArchive();
    // 3x20 starts with no answers of their own show none rather than another start's.
    void answerBrowserStartWithoutAnswers_data();
    void answerBrowserStartWithoutAnswers();
    // Each way of closing either browser: state, position remembered or not, the next opening.
    void closeBrowser_data();
    void closeBrowser();
    // The player's finds at each rectangle: "発見 k / N", the mark on a found answer, both named for
    // assistive technology, and the new controls in free places of the window.
    void answerBrowserFinds_data();
    void answerBrowserFinds();
    // With 未発見のみ ticked every kind of step lands on an answer not found yet; ticking it or
    // opening the window moves nothing; the choice stays for the next opening.
    void answerBrowserUnfoundOnly();
    // A board saved while the browser is open counts at once, up to all found; the message panel
    // says what it always said.
    void answerBrowserFollowsSaves();
    // Finds that cannot be counted: a shape file that cannot be read, a start without answers.
    void answerBrowserFindsUnknown_data();
    void answerBrowserFindsUnknown();
};

void BrowsersTest::shapeBrowserNothingSaved_data()
{
    QTest::addColumn<int>("bytes");  // -1: no file
    QTest::newRow("no file") << -1;
    QTest::newRow("empty file") << 0;
    QTest::newRow("short tail only") << 122;
}

void BrowsersTest::shapeBrowserNothingSaved()
{
    QFETCH(int, bytes);
    WindowGame game(Seed);
    Begin(game, 6, 1);
    if (bytes >= 0)
        WriteFile(game.path(QStringLiteral("VIDER6_1.ANS")), QByteArray(bytes, 'N'));
    game.clickButton("BtnLoad");
    QCOMPARE(game.panelText(), QStringLiteral("まだ完成形が保存されていない！"));
    QVERIFY(!game.shapeBrowser());
    QCOMPARE(game.prompter.beeps, 0);
}

void BrowsersTest::shapeBrowserShowsRecords_data()
{
    QTest::addColumn<int>("rectKind");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("count");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<int>("buttonTop");
    QTest::addColumn<QString>("caption");
    QTest::newRow("6x10 one record") << 6 << 1 << "VIDER6_1.ANS" << 1 << QSize(340, 260) << 220
                                     << "完成形閲覧 KILU6*10";
    QTest::newRow("6x10") << 6 << 7 << "VIDER6_7.ANS" << 3 << QSize(340, 260) << 220 << "完成形閲覧 KILU6*10";
    QTest::newRow("5x12") << 5 << 4 << "VIDER5_4.ANS" << 3 << QSize(360, 225) << 185 << "完成形閲覧 KILU5*12";
    QTest::newRow("4x15") << 4 << 2 << "VIDER4_2.ANS" << 2 << QSize(435, 210) << 170 << "完成形閲覧 KILU4*15";
    QTest::newRow("3x20") << 3 << 5 << "VIDER320.ANS" << 3 << QSize(560, 185) << 145 << "完成形閲覧 KILU3*20";
    // Past a signed 16-bit range.
    QTest::newRow("40000 records") << 6 << 1 << "VIDER6_1.ANS" << 40000 << QSize(340, 260) << 220
                                   << "完成形閲覧 KILU6*10";
}

void BrowsersTest::shapeBrowserShowsRecords()
{
    QFETCH(int, rectKind);
    QFETCH(int, position);
    QFETCH(QString, file);
    QFETCH(int, count);
    QFETCH(QSize, client);
    QFETCH(int, buttonTop);
    QFETCH(QString, caption);
    WindowGame game(Seed);
    Begin(game, rectKind, position);
    const int w = game.state().BoardWidth, h = game.state().BoardHeight;
    WriteShapeFile(game, file, w, h, count);
    game.game().positions().showPat = ScreenPoint{40, 50};
    game.setPanelText(QStringLiteral("印"));

    game.clickButton("BtnLoad");
    TShowPat* browser = game.shapeBrowser();
    QVERIFY(browser);
    QVERIFY(browser->isVisible());
    QCOMPARE(game.panelText(), QString());
    QCOMPARE(browser->windowTitle(), caption);
    QCOMPARE(browser->pos(), QPoint(40, 50));
    QCOMPARE(browser->size(), client);
    QCOMPARE(browser->minimumSize(), browser->maximumSize());
    QCOMPARE(browser->palette().color(QPalette::Window), QColor(Qt::white));
    QCOMPARE(browser->PanelNam->geometry(), Designed(browser, 120, 30, 2, 316, 28));
    QCOMPARE(browser->PatImg->geometry(), QRect(Designed(browser, 120, 30, 37, 0, 0).topLeft(), QSize(w * 25, h * 25)));
    QCOMPARE(browser->PanelDate->geometry(), DesignedAt(browser, 120, 30, buttonTop - 28, 306, 28));
    QCOMPARE(browser->ScrollBar1->geometry(), DesignedAt(browser, 120, 30, buttonTop, 178, 32));
    QCOMPARE(browser->BtnOk->geometry(), DesignedAt(browser, 120, 220, buttonTop, 93, 32));
    QCOMPARE(browser->BtnOk->text(), QStringLiteral("閉る(&C)"));
    QCOMPARE(browser->PanelNam->font().pixelSize(), Scaled(browser, 120, 17));
    QCOMPARE(browser->ScrollBar1->orientation(), Qt::Horizontal);
    QCOMPARE(browser->ScrollBar1->pageStep(), 1);
    QCOMPARE(browser->ScrollBar1->minimum(), 0);
    QCOMPARE(browser->ScrollBar1->maximum(), count - 1);
    QCOMPARE(browser->ScrollBar1->value(), 0);

    QCOMPARE(browser->PanelNam->text(), QStringLiteral("No.1  完成者 : 山田花子0           "));
    QCOMPARE(browser->PanelDate->text(), QStringLiteral("作成日時 : 2024/06/11 09:05"));
    QVERIFY(ShowsBoard(browser->PatImg->image(), w, h, PatternBoard(w, h, 0)));
    if (count == 1)
        return;

    browser->ScrollBar1->triggerAction(QAbstractSlider::SliderToMaximum);
    const int last = count - 1;
    QCOMPARE(browser->PanelNam->text(), QStringLiteral("No.%1  完成者 : ").arg(count) + CreatorText(last % 4));
    QVERIFY(ShowsBoard(browser->PatImg->image(), w, h, PatternBoard(w, h, last % 12)));
    browser->ScrollBar1->setValue(1);
    QCOMPARE(browser->PanelNam->text(), QStringLiteral("No.2  完成者 : Ｃｏｍ　ちゃん      "));
    QVERIFY(ShowsBoard(browser->PatImg->image(), w, h, PatternBoard(w, h, 1)));
    browser->ScrollBar1->triggerAction(QAbstractSlider::SliderToMinimum);
    QCOMPARE(browser->PanelNam->text(), QStringLiteral("No.1  完成者 : 山田花子0           "));
    QVERIFY(ShowsBoard(browser->PatImg->image(), w, h, PatternBoard(w, h, 0)));
}

void BrowsersTest::shapeBrowserOddRecord()
{
    WindowGame game(Seed);
    Begin(game, 6, 2);
    // Cells holding an empty mark, a wall, a zero, a lower-case letter and a high byte.
    const char odd[] = {'\x5C', 'B', '\0', 'x', '\xFF'};
    const QByteArray board = RecordBoard(10, 6, [&](int c, int r) { return odd[(c + r) % 5]; });
    QByteArray record = ShapeRecordBytes(QByteArray("Kilu\0garbage", 12), "0602", "2024/06/11 09:05", board);
    record[26 + 10] = '\0';  // a date cut short
    WriteFile(game.path(QStringLiteral("VIDER6_2.ANS")), record);

    game.clickButton("BtnLoad");
    TShowPat* browser = game.shapeBrowser();
    QVERIFY(browser);
    QCOMPARE(browser->PanelNam->text(), QStringLiteral("No.1  完成者 : Kilu"));
    QCOMPARE(browser->PanelDate->text(), QStringLiteral("作成日時 : 2024/06/11"));
    QVERIFY(ShowsBoard(browser->PatImg->image(), 10, 6, board));
    // The empty mark paints black; a wall, a zero, a lower-case letter and a high byte the defined
    // dark grey.
    QCOMPARE(browser->PatImg->image().pixelColor(11, 11), QColor(0, 0, 0));
    for (int c = 1; c < 5; ++c)
        QCOMPARE(browser->PatImg->image().pixelColor(25 * c + 11, 11), QColor(64, 64, 64));
}

void BrowsersTest::shapeFileChangesWhileOpen()
{
    WindowGame game(Seed);
    Begin(game, 4, 6);
    const QString file = game.path(QStringLiteral("VIDER4_6.ANS"));
    WriteShapeFile(game, QStringLiteral("VIDER4_6.ANS"), 15, 4, 2);
    game.clickButton("BtnLoad");
    QCOMPARE(game.shapeBrowser()->ScrollBar1->maximum(), 1);

    // A third board saved meanwhile is reached only after reopening.
    WriteFile(file, ShapeRecordBytes("Later", "0406", Date, PatternBoard(15, 4, 2)), QIODevice::Append);
    game.shapeBrowser()->ScrollBar1->setValue(1);
    QCOMPARE(game.shapeBrowser()->ScrollBar1->maximum(), 1);
    game.clickButton("BtnLoad");
    QVERIFY(game.shapeBrowser()->isHidden());
    game.clickButton("BtnLoad");
    TShowPat* browser = game.shapeBrowser();
    QVERIFY(browser->isVisible());
    QCOMPARE(browser->ScrollBar1->maximum(), 2);
    QCOMPARE(browser->ScrollBar1->value(), 0);

    // The file gone: the window keeps what it showed.
    const QImage shown = browser->PatImg->image();
    const QString name = browser->PanelNam->text();
    const QString date = browser->PanelDate->text();
    QVERIFY(QFile::remove(file));
    browser->ScrollBar1->setValue(2);
    QCOMPARE(browser->PatImg->image(), shown);
    QCOMPARE(browser->PanelNam->text(), name);
    QCOMPARE(browser->PanelDate->text(), date);
}

void BrowsersTest::answerBrowserMissingArchive_data()
{
    QTest::addColumn<bool>("directory");
    QTest::newRow("no file") << false;
    QTest::newRow("a directory of that name") << true;
}

void BrowsersTest::answerBrowserMissingArchive()
{
    QFETCH(bool, directory);
    WindowGame game(Seed);
    Begin(game, 6, 3);
    if (directory)
        QVERIFY(QDir(game.dir.path()).mkdir(QStringLiteral("BKILU610.DAT")));
    game.setPanelText(QStringLiteral("印"));
    game.clickButton("BtnEturan");
    QCOMPARE(game.prompter.beeps, 1);
    QCOMPARE(game.panelText(), QStringLiteral("全回答ファイルがありません！"));
    QVERIFY(!game.answerBrowser());
}

void BrowsersTest::answerBrowserRange_data()
{
    QTest::addColumn<int>("rectKind");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<QString>("range");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<int>("buttonTop");
    QTest::addColumn<QString>("caption");
    QTest::newRow("4x15 start 1") << 4 << 1 << 0 << 144 << "(1-145)" << QSize(435, 210) << 170 << "全解答閲覧 KILU4*15";
    QTest::newRow("6x10 start 7") << 6 << 7 << 2002 << 2338 << "(2003-2339)" << QSize(340, 260) << 220
                                  << "全解答閲覧 KILU6*10";
    QTest::newRow("5x12 start 9") << 5 << 9 << 985 << 1009 << "(986-1010)" << QSize(360, 225) << 185
                                  << "全解答閲覧 KILU5*12";
    QTest::newRow("3x20 start 1") << 3 << 1 << 0 << 1 << "(1-2)" << QSize(560, 185) << 145 << "全解答閲覧 KILU3*20";
}

void BrowsersTest::answerBrowserRange()
{
    QFETCH(int, rectKind);
    QFETCH(int, position);
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(QString, range);
    QFETCH(QSize, client);
    QFETCH(int, buttonTop);
    QFETCH(QString, caption);
    WindowGame game(Seed);
    Begin(game, rectKind, position);
    const int w = game.state().BoardWidth, h = game.state().BoardHeight;
    WriteArchive(game, rectKind, last + 1);
    game.game().positions().showAll = ScreenPoint{20, 300};

    game.clickButton("BtnEturan");
    TShowAll* browser = game.answerBrowser();
    QVERIFY(browser);
    QVERIFY(browser->isVisible());
    QCOMPARE(browser->windowTitle(), caption);
    QCOMPARE(browser->pos(), QPoint(20, 300));
    QCOMPARE(browser->size(), client);
    QCOMPARE(browser->minimumSize(), browser->maximumSize());
    QCOMPARE(browser->AllImg->geometry(), QRect(Designed(browser, 96, 25, 30, 0, 0).topLeft(), client - QSize(60, 60)));
    QCOMPARE(browser->PanelNo->geometry(), DesignedAt(browser, 96, 25, buttonTop - 28, 248, 22));
    QCOMPARE(browser->ScrollBar1->geometry(), DesignedAt(browser, 96, 25, buttonTop, 145, 26));
    QCOMPARE(browser->BtnOk->geometry(), DesignedAt(browser, 96, 180, buttonTop, 76, 26));
    QCOMPARE(browser->BtnOk->text(), QStringLiteral("閉る(&C)"));
    QCOMPARE(browser->PanelNo->font().pixelSize(), Scaled(browser, 96, 15));
    QCOMPARE(browser->BtnOk->font().pixelSize(), Scaled(browser, 96, 15));

    QScrollBar* bar = browser->ScrollBar1;
    QCOMPARE(bar->minimum(), first);
    QCOMPARE(bar->maximum(), last);
    QCOMPARE(bar->value(), first);
    QCOMPARE(browser->PanelNo->text(), AnswerText(first, range));
    QVERIFY(ShowsBoard(browser->AllImg->image(), w, h, PatternBoard(w, h, first % 12)));

    // A page step moves 5 records, a line step 1, never past the range; each clears the panel.
    const auto expectShown = [&](int p) {
        QCOMPARE(bar->value(), p);
        QCOMPARE(browser->PanelNo->text(), AnswerText(p, range));
        QVERIFY(ShowsBoard(browser->AllImg->image(), w, h, PatternBoard(w, h, p % 12)));
        QCOMPARE(game.panelText(), QString());
    };
    game.setPanelText(QStringLiteral("印"));
    QTest::keyClick(bar, Qt::Key_PageDown);
    expectShown(std::min(first + 5, last));
    game.setPanelText(QStringLiteral("印"));
    QTest::keyClick(bar, Qt::Key_Left);
    expectShown(std::min(first + 4, last - 1));
    game.setPanelText(QStringLiteral("印"));
    QTest::keyClick(bar, Qt::Key_Right);
    expectShown(std::min(first + 5, last));
    bar->triggerAction(QAbstractSlider::SliderToMaximum);
    expectShown(last);
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    expectShown(last);
    bar->triggerAction(QAbstractSlider::SliderToMinimum);
    bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
    expectShown(first);
}

void BrowsersTest::answerBrowserShippedArchives()
{
    const QString bin = BuiltProgramDir();
    if (!QFile::exists(bin + QStringLiteral("/BKILU610.DAT")))
        QSKIP("the built archives are not at hand");
    WindowGame game(Seed);
    for (const char* name : {"BKILU320.DAT", "BKILU415.DAT", "BKILU512.DAT", "BKILU610.DAT"})
        QVERIFY(QFile::copy(bin + QLatin1Char('/') + QLatin1String(name), game.path(QLatin1String(name))));

    for (int rectKind : {3, 4, 5, 6}) {
        for (const StartCell& start : StartCellsOf(rectKind)) {
            if (!HasOwnAnswers(start))
                continue;
            if (game.state().PlayPhase != Phase::StartCell) {
                game.prompter.answers = {true};
                game.clickButton("BtnNew");
            }
            Begin(game, rectKind, start.position);
            game.clickButton("BtnEturan");
            TShowAll* browser = game.answerBrowser();
            QVERIFY(browser);
            const QString range = QString::fromUtf8(start.AnswerRangeText);
            for (int p : {start.AnswerFirst, start.AnswerLast}) {
                browser->ScrollBar1->setValue(p);
                QCOMPARE(browser->ScrollBar1->value(), p);
                QCOMPARE(browser->PanelNo->text(), QStringLiteral("閲覧番号: %1 %2").arg(p + 1).arg(range));
                for (std::uint8_t index : start.xCells) {
                    const int c = index / (rectKind + 1), r = index % (rectKind + 1);
                    QCOMPARE(browser->AllImg->image().pixelColor(25 * c + 11, 25 * r + 11), QColor(255, 0, 0));
                }
            }
        }
    }
}

void BrowsersTest::answerBrowserReadOnlyArchive()
{
    WindowGame game(Seed);
    Begin(game, 6, 1);
    WriteArchive(game, 6, 442);
    const QString archive = game.path(QStringLiteral("BKILU610.DAT"));
    QVERIFY(QFile::setPermissions(archive, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    QVERIFY(QFile::setPermissions(game.dir.path(), QFile::permissions(game.dir.path()) | QFile::ReadOther |
                                                       QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup));
    {
        Unprivileged user;
        if (!user.ready())
            QSKIP("cannot drop root's rights, so file modes are not honoured");
        game.clickButton("BtnEturan");
        QVERIFY(game.answerBrowser());
        QCOMPARE(game.answerBrowser()->PanelNo->text(), AnswerText(0, QStringLiteral("(1-442)")));
        game.answerBrowser()->ScrollBar1->setValue(441);
        QCOMPARE(game.answerBrowser()->PanelNo->text(), AnswerText(441, QStringLiteral("(1-442)")));
    }
}

void BrowsersTest::answerBrowserShortArchive()
{
    WindowGame game(Seed);
    Begin(game, 6, 3);  // records 831 .. 1092
    WriteArchive(game, 6, 10);
    game.clickButton("BtnEturan");
    TShowAll* browser = game.answerBrowser();
    QVERIFY(browser);
    QVERIFY(browser->isVisible());
    QCOMPARE(browser->PanelNo->text(), QString());
    QVERIFY(BoardAreaEmpty(browser->AllImg->image(), 10, 6));

    WriteArchive(game, 6, 834);
    browser->ScrollBar1->setValue(833);
    QCOMPARE(browser->PanelNo->text(), AnswerText(833, QStringLiteral("(832-1093)")));
    const QImage shown = browser->AllImg->image();
    game.setPanelText(QStringLiteral("印"));
    QTest::keyClick(browser->ScrollBar1, Qt::Key_PageDown);
    QCOMPARE(browser->ScrollBar1->value(), 838);
    QCOMPARE(browser->PanelNo->text(), AnswerText(833, QStringLiteral("(832-1093)")));
    QCOMPARE(browser->AllImg->image(), shown);
    QCOMPARE(game.panelText(), QString());
}

void BrowsersTest::answerBrowserStartWithoutAnswers_data()
{
    QTest::addColumn<int>("position");
    QTest::newRow("start 2") << 2;
    QTest::newRow("start 8") << 8;
}

void BrowsersTest::answerBrowserStartWithoutAnswers()
{
    QFETCH(int, position);
    WindowGame game(Seed);
    Begin(game, 3, position);
    WriteArchive(game, 3, 2);
    game.setPanelText(QStringLiteral("印"));
    game.clickButton("BtnEturan");
    TShowAll* browser = game.answerBrowser();
    QVERIFY(browser);
    QVERIFY(browser->isVisible());
    QCOMPARE(game.panelText(), QString());
    QCOMPARE(browser->PanelNo->text(), TShowAll::noAnswersText());
    QVERIFY(browser->PanelNo->fontMetrics().horizontalAdvance(browser->PanelNo->text()) <= browser->PanelNo->width());
    QVERIFY(!browser->ScrollBar1->isEnabled());
    QVERIFY(BoardAreaEmpty(browser->AllImg->image(), 20, 3));
}

void BrowsersTest::closeBrowser_data()
{
    QTest::addColumn<bool>("answers");
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("remembered");
    for (bool answers : {false, true}) {
        const char* which = answers ? "all answers, " : "shapes, ";
        QTest::addRow("%scommand", which) << answers << "command" << false;
        QTest::addRow("%sbutton", which) << answers << "button" << true;
        QTest::addRow("%sframe", which) << answers << "frame" << false;
        QTest::addRow("%snew game", which) << answers << "new game" << false;
        QTest::addRow("%srectangle dialog", which) << answers << "rectangle dialog" << false;
    }
}

void BrowsersTest::closeBrowser()
{
    QFETCH(bool, answers);
    QFETCH(QString, how);
    QFETCH(bool, remembered);
    WindowGame game(Seed);
    Begin(game, 6, 1);
    WriteShapeFile(game, QStringLiteral("VIDER6_1.ANS"), 10, 6, 1);
    WriteArchive(game, 6, 442);
    const char* command = answers ? "BtnEturan" : "BtnLoad";
    std::optional<ScreenPoint>& place = answers ? game.game().positions().showAll : game.game().positions().showPat;
    const auto window = [&]() -> QWidget* {
        return answers ? static_cast<QWidget*>(game.answerBrowser()) : static_cast<QWidget*>(game.shapeBrowser());
    };
    place = ScreenPoint{40, 50};

    game.clickButton(command);
    QPointer<QWidget> first = window();
    QVERIFY(first && first->isVisible());
    first->move(200, 120);  // the player drags it

    if (how == QLatin1String("command")) {
        game.clickButton(command);
    } else if (how == QLatin1String("button")) {
        QTest::mouseClick(first->findChild<QPushButton*>(QStringLiteral("BtnOk")), Qt::LeftButton);
    } else if (how == QLatin1String("frame")) {
        QVERIFY(first->close());
    } else if (how == QLatin1String("new game")) {
        game.prompter.answers = {true};
        game.clickButton("BtnNew");
        QCOMPARE(game.state().PlayPhase, Phase::StartCell);
        Begin(game, 6, 1);
    } else {
        const ModalDriver driver([](QDialog& dialog) { dialog.close(); });
        game.clickButton("BtnHebi");
        QVERIFY(driver.seen);
        QVERIFY(!driver.timedOut);
        QCOMPARE(game.state().PlayPhase, Phase::PickPiece);
    }
    QVERIFY(first->isHidden());
    const ScreenPoint expected = remembered ? ScreenPoint{200, 120} : ScreenPoint{40, 50};
    QCOMPARE(place, std::optional(expected));

    // The browser is closed, not merely hidden: the next command opens a window built afresh at
    // the remembered place rather than closing the old one.
    game.clickButton(command);
    QVERIFY(!first);
    QVERIFY(window()->isVisible());
    QCOMPARE(window()->pos(), QPoint(expected.x, expected.y));

    // The settings file gets the remembered place when the game ends.
    QVERIFY(game.form->close());
    const DialogPositions saved = LoadSettings(game.form->settingsPath()).positions;
    QCOMPARE(answers ? saved.showAll : saved.showPat, std::optional(expected));
}

void BrowsersTest::answerBrowserFinds_data()
{
    QTest::addColumn<int>("rectKind");
    QTest::addColumn<int>("position");
    QTest::newRow("6x10 start 1, no mirror") << 6 << 1;
    QTest::newRow("5x12 start 1, top-bottom mirror") << 5 << 1;
    QTest::newRow("4x15 start 6, left-right mirror") << 4 << 6;
    QTest::newRow("3x20 start 1, two answers") << 3 << 1;
}

void BrowsersTest::answerBrowserFinds()
{
    QFETCH(int, rectKind);
    QFETCH(int, position);
    WindowGame game(Seed);
    Begin(game, rectKind, position);
    const StartCell& start = *FindStartCell(rectKind, position);
    const int w = game.state().BoardWidth, h = game.state().BoardHeight;
    const int answers = start.AnswerLast - start.AnswerFirst + 1;
    WriteFindsArchive(game, start);
    // Answer 1 stored as the mirror its start allows, if any; where there are more, answer 3 as it
    // is and answer 2 turned half round, which is another board.
    QByteArray stored =
        Stored(start, Mirrored(WholeBoard(rectKind, 1), w, h, start.CanFlipTopBottom, start.CanFlipLeftRight));
    if (answers > 3)
        stored +=
            Stored(start, WholeBoard(rectKind, 3)) + Stored(start, Mirrored(WholeBoard(rectKind, 2), w, h, true, true));
    WriteFile(game.path(QString::fromUtf8(ShapeFileNameOf(start))), stored);
    const int found = answers > 3 ? 2 : 1;

    game.clickButton("BtnEturan");
    TShowAll* browser = game.answerBrowser();
    QVERIFY(browser);
    const QString count = QStringLiteral("発見 %1 / %2").arg(found).arg(answers);
    QCOMPARE(browser->PanelFound->text(), count);
    QCOMPARE(browser->PanelFound->accessibleName(), QStringLiteral("発見数"));
    QCOMPARE(browser->PanelFound->accessibleDescription(),
             QStringLiteral("この位置の解答 %1 個のうち %2 個を発見").arg(answers).arg(found));
    QVERIFY(browser->ChkUnfound->isVisible() && browser->ChkUnfound->isEnabled());
    QVERIFY(!browser->ChkUnfound->isChecked());
    QCOMPARE(browser->ChkUnfound->text(), QStringLiteral("未発見のみ(&U)"));
    QCOMPARE(browser->ChkUnfound->accessibleName(), QStringLiteral("未発見のみ"));
    QVERIFY(!browser->ChkUnfound->accessibleDescription().isEmpty());
    QCOMPARE(browser->PanelFoundMark->accessibleName(), QStringLiteral("発見の印"));

    // The first answer is not found, the second is, and for more the third is not and the fourth is.
    const QList<bool> expected{false, true, false, true};
    for (int i = 0; i < std::min(answers, 4); ++i) {
        browser->ScrollBar1->setValue(start.AnswerFirst + i);
        QCOMPARE(browser->PanelNo->text(), AnswerText(start.AnswerFirst + i, QString::fromUtf8(start.AnswerRangeText)));
        QCOMPARE(browser->PanelFoundMark->text(), expected[i] ? QStringLiteral("発見済み") : QString());
        QCOMPARE(browser->PanelFoundMark->accessibleDescription(),
                 expected[i] ? QStringLiteral("この解答は発見済み") : QStringLiteral("この解答は未発見"));
        QVERIFY(ShowsBoard(browser->AllImg->image(), w, h, WholeBoard(rectKind, i)));
    }

    // The new controls lie in the window, clear of the board, of each other and of the old
    // controls, which keep their places, and their texts fit them.
    const QRect client(QPoint(0, 0), browser->size());
    const QList<QWidget*> added{browser->PanelFound, browser->ChkUnfound, browser->PanelFoundMark};
    for (QWidget* control : added) {
        QVERIFY2(client.contains(control->geometry()), qPrintable(control->objectName()));
        for (const QRect& place : SpecPlaces(browser, w, h))
            QVERIFY2(!control->geometry().intersects(place), qPrintable(control->objectName()));
        for (QWidget* other : added)
            QVERIFY(other == control || !control->geometry().intersects(other->geometry()));
    }
    QCOMPARE(browser->PanelNo->geometry(), DesignedAt(browser, 96, 25, game.state().BrowserButtonTop - 28, 248, 22));
    const auto fits = [](QLabel* panel, const QString& text) {
        return panel->fontMetrics().horizontalAdvance(text) <= panel->contentsRect().width();
    };
    QVERIFY(fits(browser->PanelFound, QStringLiteral("発見 442 / 442")));
    QVERIFY(fits(browser->PanelFoundMark, QStringLiteral("発見済み")));
    QVERIFY(browser->ChkUnfound->sizeHint().width() <= browser->ChkUnfound->width());
}

void BrowsersTest::answerBrowserUnfoundOnly()
{
    WindowGame game(Seed);
    Begin(game, 6, 1);
    const StartCell& start = *FindStartCell(6, 1);
    WriteFindsArchive(game, start);
    // Found: answers 0, 1, 2 and 4 of the range.
    WriteFile(game.path(QStringLiteral("VIDER6_1.ANS")),
              Stored(start, WholeBoard(6, 0)) + Stored(start, WholeBoard(6, 1)) + Stored(start, WholeBoard(6, 2)) +
                  Stored(start, WholeBoard(6, 4)));
    game.clickButton("BtnEturan");
    TShowAll* browser = game.answerBrowser();
    QVERIFY(browser);
    QVERIFY(QTest::qWaitForWindowActive(browser));
    QScrollBar* bar = browser->ScrollBar1;
    const auto expectShown = [&](int p) {
        QCOMPARE(bar->value(), p);
        QCOMPARE(browser->PanelNo->text(), AnswerText(p, QStringLiteral("(1-442)")));
    };

    // Ticked by its mnemonic on a found answer: nothing moves.
    // A mnemonic clicks its button a moment later, as a click shows.
    QTest::keyClick(browser, Qt::Key_U, Qt::AltModifier);
    QTRY_VERIFY(browser->unfoundOnly());
    expectShown(0);
    QCOMPARE(browser->PanelFoundMark->text(), QStringLiteral("発見済み"));

    // The keys are the scroll bar's again: the next arrow steps.
    QCOMPARE(QApplication::focusWidget(), bar);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    expectShown(3);
    QCOMPARE(browser->PanelFoundMark->text(), QString());
    QTest::keyClick(bar, Qt::Key_Right);
    expectShown(5);
    QTest::keyClick(bar, Qt::Key_Left);
    expectShown(3);
    // None before it is left to find.
    QTest::keyClick(bar, Qt::Key_Left);
    expectShown(3);
    bar->triggerAction(QAbstractSlider::SliderToMinimum);
    expectShown(3);
    // A page is five answers not found yet.
    QTest::keyClick(bar, Qt::Key_PageDown);
    expectShown(9);
    bar->triggerAction(QAbstractSlider::SliderToMaximum);
    expectShown(441);
    QTest::keyClick(bar, Qt::Key_PageUp);
    expectShown(436);
    // The slider dragged onto a found answer goes on to the next one to find.
    bar->triggerAction(QAbstractSlider::SliderToMinimum);
    expectShown(3);
    bar->setSliderDown(true);
    bar->setSliderPosition(4);
    bar->setSliderDown(false);
    expectShown(5);
    // A turn of the wheel steps its lines over the answers not found yet.
    bar->triggerAction(QAbstractSlider::SliderToMinimum);
    const int lines = QApplication::wheelScrollLines();
    QWheelEvent wheel(QPointF(5, 5), bar->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(bar, &wheel);
    // Answer 4 is found: the lines beyond 3 are 5, 6, 7 and on.
    expectShown(4 + lines);
    bar->setValue(5);

    // Unticked, the found ones show again.
    browser->setUnfoundOnly(false);
    QTest::keyClick(bar, Qt::Key_Left);
    expectShown(4);
    QCOMPARE(browser->PanelFoundMark->text(), QStringLiteral("発見済み"));
    // Ticked again on a found answer: nothing moves until a step.
    browser->ChkUnfound->click();
    QVERIFY(browser->unfoundOnly());
    expectShown(4);
    QTest::keyClick(bar, Qt::Key_Left);
    expectShown(3);

    // Closed and opened again: still ticked, and the window opens on the range's first answer,
    // found as it is.
    game.clickButton("BtnEturan");
    game.clickButton("BtnEturan");
    browser = game.answerBrowser();
    QVERIFY(browser->unfoundOnly());
    QCOMPARE(browser->ScrollBar1->value(), 0);
    QCOMPARE(browser->PanelNo->text(), AnswerText(0, QStringLiteral("(1-442)")));
    QCOMPARE(browser->PanelFoundMark->text(), QStringLiteral("発見済み"));
    QTest::keyClick(browser->ScrollBar1, Qt::Key_Right);
    QCOMPARE(browser->ScrollBar1->value(), 3);
}

void BrowsersTest::answerBrowserFollowsSaves()
{
    WindowGame game(Seed);
    Begin(game, 6, 1);
    const StartCell& start = *FindStartCell(6, 1);
    WriteFindsArchive(game, start);
    game.clickButton("BtnEturan");
    TShowAll* browser = game.answerBrowser();
    QVERIFY(browser);
    QCOMPARE(browser->PanelFound->text(), QStringLiteral("発見 0 / 442"));
    QCOMPARE(browser->PanelFoundMark->text(), QString());

    // The tiling is the range's first answer: saved, it is found on the spot, and the panel tells
    // the save with the browser's count.
    game.lay("IVLNYTPUWFZ");
    game.prompter.answers = {true};
    game.clickButton("BtnSave");
    QCOMPARE(game.prompter.questions.size(), 1);
    QCOMPARE(game.panelText(), QStringLiteral("保存しました（発見 1 / 442）"));
    QVERIFY(browser->isVisible());
    QCOMPARE(browser->PanelFound->text(), QStringLiteral("発見 1 / 442"));
    QCOMPARE(browser->PanelFoundMark->text(), QStringLiteral("発見済み"));
    QCOMPARE(browser->ScrollBar1->value(), 0);

    // 3x20 start 1 has two answers; with the other one stored, saving the tiling finds them all.
    game.clickButton("BtnEturan");
    game.useRectangle(3);
    Begin(game, 3, 1);
    const StartCell& strip = *FindStartCell(3, 1);
    WriteFindsArchive(game, strip);
    WriteFile(game.path(QStringLiteral("VIDER320.ANS")), Stored(strip, WholeBoard(3, 1)));
    game.clickButton("BtnEturan");
    browser = game.answerBrowser();
    QCOMPARE(browser->PanelFound->text(), QStringLiteral("発見 1 / 2"));
    browser->setUnfoundOnly(true);
    game.lay("IVLNYTPUWFZ");
    game.prompter.answers = {true};
    game.clickButton("BtnSave");
    QCOMPARE(game.panelText(), QStringLiteral("保存しました（発見 2 / 2）"));
    const QString all = QStringLiteral("発見 2 / 2　全部発見！");
    QCOMPARE(browser->PanelFound->text(), all);
    QCOMPARE(browser->PanelFound->accessibleDescription(), QStringLiteral("この位置の解答 2 個をすべて発見しました"));
    QVERIFY(browser->PanelFound->fontMetrics().horizontalAdvance(all) <= browser->PanelFound->width());
    QVERIFY(browser->PanelFound->width() <= Scaled(browser, 96, 248));
    // Nothing is left to step to: the box gives way, and every answer shows again.
    QVERIFY(browser->ChkUnfound->isHidden());
    QTest::keyClick(browser->ScrollBar1, Qt::Key_Right);
    QCOMPARE(browser->ScrollBar1->value(), 1);
    QCOMPARE(browser->PanelFoundMark->text(), QStringLiteral("発見済み"));
}

void BrowsersTest::answerBrowserFindsUnknown_data()
{
    QTest::addColumn<int>("rectKind");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("count");
    QTest::newRow("shape file a directory") << 6 << 2 << "発見 ? / 389";
    QTest::newRow("3x20 start without answers") << 3 << 4 << "";
}

void BrowsersTest::answerBrowserFindsUnknown()
{
    QFETCH(int, rectKind);
    QFETCH(int, position);
    QFETCH(QString, count);
    WindowGame game(Seed);
    Begin(game, rectKind, position);
    WriteArchive(game, rectKind, 831);
    if (rectKind == 6)
        QVERIFY(QDir(game.dir.path()).mkdir(QStringLiteral("VIDER6_2.ANS")));
    game.clickButton("BtnEturan");
    TShowAll* browser = game.answerBrowser();
    QVERIFY(browser);
    QCOMPARE(browser->PanelFound->text(), count);
    QVERIFY(!browser->PanelFound->accessibleDescription().isEmpty());
    QVERIFY(!browser->ChkUnfound->isEnabled());
    QCOMPARE(browser->PanelFoundMark->text(), QString());
    if (rectKind == 6) {
        // The answers show all the same.
        QCOMPARE(browser->PanelNo->text(), AnswerText(442, QStringLiteral("(443-831)")));
        browser->ScrollBar1->setValue(443);
        QCOMPARE(browser->PanelNo->text(), AnswerText(443, QStringLiteral("(443-831)")));
        QCOMPARE(browser->PanelFoundMark->text(), QString());
    }
}

KILU_TEST(BrowsersTest);
#include "BrowsersTest.moc"
