// Damaged and unwritable shape and settings files under the main window: what the player is told, what stays.
#include "browsers/TShowAll.h"
#include "browsers/TShowPat.h"
#include "files/SettingsFile.h"
#include "files/UserName.h"
#include "mainwindow/TMainForm.h"
#include "platform/Picture.h"
#include "support/FileBytes.h"
#include "support/FileSizeLimit.h"
#include "support/LongFolder.h"
#include "support/TestRegistry.h"
#include "support/Unprivileged.h"
#include "support/WindowGame.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QScrollBar>
#include <QtTest>

#include <chrono>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

using namespace kilu;

namespace {

using kilutest::FileSizeLimit;
using kilutest::ReadFile;
using kilutest::RecordBoard;
using kilutest::ShapeRecordBytes;
using kilutest::Shown;
using kilutest::WriteFile;

const LocalDateTime FixedClock{2031, 12, 4, 9, 7};

// The 6x10 tiling's 80 record bytes.
QByteArray TilingBoard()
{
    return RecordBoard(10, 6, [](int c, int r) { return kilutest::Tiling6x10[r][c]; });
}

// A record of 6x10 start 1.
QByteArray Record(const QByteArray& creator, const QByteArray& date, const QByteArray& board)
{
    return ShapeRecordBytes(creator, "0601", date, board);
}

// Two stored boards unlike the tiling, as another game saved them.
QByteArray StoredRecords()
{
    QByteArray other = TilingBoard();
    std::swap(other[0], other[3]);
    return Record("Hanako", "2020/01/02 03:04", other) + Record("Taro", "2021/05/06 07:08", QByteArray(80, 'I'));
}

QString SaveFailed()
{
    return QStringLiteral("保存に失敗しちゃった！ ディスクを見てや");
}

// Lets an ordinary user into the scratch directory, for the scopes that give up root's rights.
void OpenToOthers(const QString& dir)
{
    QVERIFY(QFile::setPermissions(dir, QFile::permissions(dir) | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                           QFile::ExeOther));
}

// A save gives up on a lock another program keeps within a few seconds; a loaded machine may add the margin.
constexpr std::chrono::milliseconds LockBound{3000};
constexpr std::chrono::milliseconds LockMargin{1500};

// Another program's exclusive flock on a file or folder, never let go while the test runs.
class LockHolder {
  public:
    explicit LockHolder(const QString& path) : m_fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC))
    {
        m_locked = m_fd >= 0 && ::flock(m_fd, LOCK_EX) == 0;
    }
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;
    ~LockHolder()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool locked() const { return m_locked; }

  private:
    int m_fd;
    bool m_locked = false;
};

// The shared window fixture on the fixed clock, opened when the test has laid out the directory.
struct FaultGame : kilutest::WindowGame {
    FaultGame() : WindowGame(1u, false)
    {
        clock = [] { return FixedClock; };
    }
};

}  // namespace

class FileFaultsTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { kilutest::PrepareWindowTests(); }

    // Saving a finished board over shape files in every state: whole records are never lost, a
    // short tail is not shown and is written over, and a file that cannot take the board says so and
    // is still browsed.
    void saveOverShapeFile_data();
    void saveOverShapeFile();
    // Another program holds the shape file's lock and never lets go: the save gives up within the
    // bound, says so naming the file, and the file keeps its records.
    void saveOverLockedShapeFile();
    // The settings cannot be saved at exit: the player is told which file, the window still closes
    // and the old file is left whole.
    void settingsNotSavedAtExit_data();
    void settingsNotSavedAtExit();
    // Damaged settings files: the window opens at what can be read and defaults for the rest, and
    // exit writes back what the game holds.
    void startsFromDamagedSettings_data();
    void startsFromDamagedSettings();
    // Files of other kinds in the place of the game's, as such or behind a link: a save or the exit
    // leaves them byte for byte and tells the player which file it did not write.
    void foreignFilesLeftAlone_data();
    void foreignFilesLeftAlone();
    // A folder that is there at a path longer than the system takes: the player is told the path
    // is too long, at start for the settings and at a save for the boards, not that it could not
    // be made or read.
    void folderPathTooLong();
    // A sparse shape file far beyond any play makes: the save, the shape browser and the found
    // count of the all-answers browser refuse it within a fraction of a second, the save and the
    // shape browser naming the file, the found count showing it refused; the file stays as it was.
    void hugeShapeFileRefused_data();
    void hugeShapeFileRefused();
};

void FileFaultsTest::saveOverShapeFile_data()
{
    QTest::addColumn<bool>("present");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<bool>("saved");
    QTest::newRow("no file") << false << QByteArray() << false << true;
    QTest::newRow("empty file") << true << QByteArray() << false << true;
    QTest::newRow("two records") << true << StoredRecords() << false << true;
    QTest::newRow("two records and a torn record")
        << true << StoredRecords() + Record("Jiro", "2022/02/03 04:05", TilingBoard()).left(60) << false << true;
    QTest::newRow("half a record only") << true << StoredRecords().left(61) << false << true;
    // Zeros, high bytes, empty marks and lower-case letters where pieces belong.
    const QByteArray oddBoard = QByteArray::fromHex("00ff5c616263").repeated(14).left(80);
    QTest::newRow("bytes that are no piece letters")
        << true << Record("??", "xxxxxxxxxxxxxxxx", oddBoard) << false << true;
    QTest::newRow("read-only file") << true << StoredRecords() << true << false;
    QTest::newRow("read-only file with a tail") << true << StoredRecords() + QByteArray(5, 'Z') << true << false;
}

void FileFaultsTest::saveOverShapeFile()
{
    QFETCH(bool, present);
    QFETCH(QByteArray, before);
    QFETCH(bool, readOnly);
    QFETCH(bool, saved);
    FaultGame game;
    game.open();
    game.game().setUserName("Player");
    game.complete();
    const QString file = game.path(QStringLiteral("VIDER6_1.ANS"));
    if (present)
        WriteFile(file, before);
    const int whole = static_cast<int>(before.size() / 123);
    const QByteArray kept = before.left(whole * 123);
    if (readOnly) {
        QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        OpenToOthers(game.dir.path());
    }
    std::optional<Unprivileged> user;
    if (readOnly && !user.emplace().ready())
        QSKIP("cannot drop root's rights, so file modes are not honoured");

    // Before: the whole records and nothing of a tail.
    game.clickButton("BtnLoad");
    if (whole == 0) {
        QCOMPARE(game.panelText(), QStringLiteral("まだ完成形が保存されていない！"));
        QVERIFY(!Shown(game.shapeBrowser()));
    } else {
        QVERIFY(Shown(game.shapeBrowser()));
        QCOMPARE(game.shapeBrowser()->ScrollBar1->maximum(), whole - 1);
        game.clickButton("BtnLoad");
        QVERIFY(!Shown(game.shapeBrowser()));
    }

    game.setPanelText(QStringLiteral("印"));
    game.prompter.answers = {true};
    game.clickButton("BtnSave");
    QCOMPARE(game.prompter.questions, QStringList{QStringLiteral("完成形保存しますか？")});
    // No archive is at hand to count the finds against.
    QCOMPARE(game.panelText(), saved ? QStringLiteral("保存しました") : SaveFailed());
    const QByteArray added = Record("Player", "2031/12/04 09:07", TilingBoard());
    QCOMPARE(ReadFile(file), saved ? kept + added : before);

    // After: the browser reaches every whole record, the new one last.
    game.clickButton("BtnLoad");
    TShowPat* browser = game.shapeBrowser();
    QVERIFY(browser && browser->isVisible());
    const int count = whole + (saved ? 1 : 0);
    QCOMPARE(browser->ScrollBar1->maximum(), count - 1);
    browser->ScrollBar1->triggerAction(QAbstractSlider::SliderToMaximum);
    const QString creator = saved ? QStringLiteral("Player") : QStringLiteral("Taro");
    QCOMPARE(browser->PanelNam->text(), QStringLiteral("No.%1  完成者 : %2").arg(count).arg(creator.leftJustified(20)));
    if (saved)
        QCOMPARE(browser->PanelDate->text(), QStringLiteral("作成日時 : 2031/12/04 09:07"));
    QCOMPARE(browser->PatImg->image().pixelColor(25 * 1 + 11, 25 * 2 + 11),
             saved ? QColor(255, 0, 0) : QColor(128, 128, 128));
}

void FileFaultsTest::saveOverLockedShapeFile()
{
    FaultGame game;
    game.open();
    game.game().setUserName("Player");
    game.complete();
    const QString file = game.path(QStringLiteral("VIDER6_1.ANS"));
    WriteFile(file, StoredRecords());
    const LockHolder holder(file);
    QVERIFY(holder.locked());

    game.prompter.answers = {true};
    const auto start = std::chrono::steady_clock::now();
    game.clickButton("BtnSave");
    QVERIFY(std::chrono::steady_clock::now() - start < LockBound + LockMargin);
    QCOMPARE(game.panelText(), SaveFailed());
    QCOMPARE(game.prompter.told.size(), 1);
    QVERIFY2(game.prompter.told.front().contains(file), qPrintable(game.prompter.told.front()));
    QCOMPARE(ReadFile(file), StoredRecords());
}

void FileFaultsTest::settingsNotSavedAtExit_data()
{
    QTest::addColumn<QString>("cause");
    QTest::newRow("directory not writable") << "directory";
    QTest::newRow("read-only file") << "read-only";
    QTest::newRow("disk full") << "full";
    QTest::newRow("folder locked by another program") << "locked";
    // A file the next start would not read is not written.
    QTest::newRow("the save would pass the reader's limit") << "limit";
}

void FileFaultsTest::settingsNotSavedAtExit()
{
    QFETCH(QString, cause);
    FaultGame game;
    const QString file = game.path(QStringLiteral("ZUVAD16.INI"));
    QByteArray old = "[Point]\r\nLeft=30\r\nTop=40\r\n[Mine]\r\nKey=value\r\n";
    if (cause == QLatin1String("limit"))
        old += ";" + QByteArray(static_cast<qsizetype>(SettingsFileMaxBytes) - old.size() - 3, 'x') + "\r\n";
    WriteFile(file, old);
    game.open();
    QCOMPARE(game.form->pos(), QPoint(30, 40));
    game.form->move(50, 60);
    game.game().setUserName("Changed");

    bool closed = false;
    if (cause == QLatin1String("full")) {
        const FileSizeLimit limit(16);
        closed = game.form->close();
    } else if (cause == QLatin1String("limit")) {
        closed = game.form->close();
    } else if (cause == QLatin1String("locked")) {
        const LockHolder holder(game.dir.path());
        QVERIFY(holder.locked());
        const auto start = std::chrono::steady_clock::now();
        closed = game.form->close();
        QVERIFY(std::chrono::steady_clock::now() - start < LockBound + LockMargin);
    } else {
        // In a directory that cannot be written the file itself is writable, so that only the
        // directory stands in the way.
        if (cause == QLatin1String("directory")) {
            QVERIFY(QFile::setPermissions(file,
                                          QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::WriteOther));
            QVERIFY(QFile::setPermissions(game.dir.path(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                                               QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
        } else {
            QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        }
        OpenToOthers(game.dir.path());
        const Unprivileged user;
        if (!user.ready())
            QSKIP("cannot drop root's rights, so file modes are not honoured");
        closed = game.form->close();
    }
    QVERIFY(QFile::setPermissions(game.dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    QVERIFY(closed);
    QVERIFY(!game.form->isVisible());
    QCOMPARE(game.prompter.told.size(), 1);
    QVERIFY2(game.prompter.told.front().contains(file), qPrintable(game.prompter.told.front()));
    QCOMPARE(ReadFile(file), old);
    QCOMPARE(QDir(game.dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("ZUVAD16.INI")});
}

void FileFaultsTest::startsFromDamagedSettings_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QPoint>("corner");
    QTest::addColumn<QByteArray>("name");  // the 20 bytes of UserName
    const QByteArray fallbackName =
        QByteArray::fromStdString(std::string(DefaultUserName(Language::Japanese))).leftJustified(20, ' ');
    const QByteArray invalid("\x80\xA0\xFD\xFE\xFF", 5);
    QTest::newRow("no Point section") << QByteArray("[User]\r\nName=Taro\r\n") << QPoint(10, 10)
                                      << QByteArray("Taro").leftJustified(20, ' ');
    QTest::newRow("no User section") << QByteArray("[Point]\r\nLeft=30\r\nTop=40\r\n") << QPoint(30, 40)
                                     << fallbackName;
    QTest::newRow("not numbers") << QByteArray("[Point]\r\nLeft=abc\r\nTop=1e3\r\n") << QPoint(10, 10) << fallbackName;
    QTest::newRow("huge numbers") << QByteArray("[Point]\r\nLeft=99999999999999999999\r\nTop=70000\r\n")
                                  << QPoint(10, 10) << fallbackName;
    // Read as they are, they put the window partly off the screen, and it is moved just onto it.
    QTest::newRow("negative numbers") << QByteArray("[Point]\r\nLeft=-20\r\nTop=-30\r\n") << QPoint(0, 0)
                                      << fallbackName;
    QTest::newRow("very long lines") << "[Other]\r\nX=" + QByteArray(300000, 'a') +
                                            "\r\n[Point]\r\nLeft=" + QByteArray(100000, '7') +
                                            "\r\nTop=40\r\n[User]\r\nName=" + QByteArray(100000, 'n') + "\r\n"
                                     << QPoint(10, 40) << QByteArray(20, 'n');
    QTest::newRow("invalid Shift-JIS bytes") << "[User]\r\nName=" + invalid + "\r\n"
                                             << QPoint(10, 10) << invalid + QByteArray(15, ' ');
    QTest::newRow("LF line ends") << QByteArray("[Point]\nLeft=30\nTop=40\n[User]\nName=Taro\n") << QPoint(30, 40)
                                  << QByteArray("Taro").leftJustified(20, ' ');
}

void FileFaultsTest::startsFromDamagedSettings()
{
    QFETCH(QByteArray, content);
    QFETCH(QPoint, corner);
    QFETCH(QByteArray, name);
    FaultGame game;
    WriteFile(game.path(QStringLiteral("ZUVAD16.INI")), content);
    game.open();
    QCOMPARE(game.form->pos(), corner);
    QCOMPARE(QByteArray(game.state().UserName.data(), 20), name);
    QCOMPARE(game.state().Positions.rectDlg, (ScreenPoint{175, 120}));
    QCOMPARE(game.panelText(), QStringLiteral("駒Ｘを置く位置を＊から選択して下さい。"));

    QVERIFY(game.form->close());
    QVERIFY(game.prompter.told.isEmpty());
    const Settings written = LoadSettings(game.form->settingsPath());
    QCOMPARE(written.positions.mainWindow,
             (ScreenPoint{static_cast<std::int16_t>(corner.x()), static_cast<std::int16_t>(corner.y())}));
    QCOMPARE(QByteArray(written.userName.data(), 20), name);
}

void FileFaultsTest::foreignFilesLeftAlone_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("linked");
    const QByteArray notes =
        QByteArray("Notes for the weekend: buy milk, call Hanako, fix the bike.\n").leftJustified(64, '\n');
    const QByteArray shell = "# ~/.bashrc\nexport EDITOR=vi\nalias ll='ls -l'\n";
    QByteArray binary;
    for (int i = 0; i < 4096; ++i)
        binary += static_cast<char>((i * 73 + 11) % 256);
    QTest::newRow("notes as the shape file") << "VIDER6_1.ANS" << notes << false;
    QTest::newRow("shape file linked to notes") << "VIDER6_1.ANS" << notes << true;
    QTest::newRow("settings linked to a shell start-up file") << "ZUVAD16.INI" << shell << true;
    QTest::newRow("binary bytes as the settings") << "ZUVAD16.INI" << binary << false;
    const QString text = QStringLiteral("[Point]\r\nLeft=30\r\nTop=40\r\n[User]\r\nName=Taro\r\n");
    QTest::newRow("UTF-16 text as the settings")
        << "ZUVAD16.INI"
        << QByteArray("\xff\xfe", 2) + QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2)
        << false;
}

void FileFaultsTest::foreignFilesLeftAlone()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(bool, linked);
    FaultGame game;
    QTemporaryDir home;
    const QString file = game.path(name);
    const QString target = linked ? home.filePath(QStringLiteral("theirs")) : file;
    WriteFile(target, content);
    if (linked)
        QVERIFY(QFile::link(target, file));
    game.open();

    if (name == QLatin1String("VIDER6_1.ANS")) {
        game.game().setUserName("Player");
        game.complete();
        game.prompter.answers = {true};
        game.clickButton("BtnSave");
        // Nothing is asked: nothing could be written.
        QVERIFY(game.prompter.questions.isEmpty());
        QCOMPARE(game.panelText(), SaveFailed());
    } else {
        game.form->move(50, 60);
        game.game().setUserName("Changed");
        QVERIFY(game.form->close());
    }
    QCOMPARE(game.prompter.told.size(), 1);
    QVERIFY2(game.prompter.told.front().contains(file), qPrintable(game.prompter.told.front()));
    QCOMPARE(ReadFile(target), content);
    QCOMPARE(QFileInfo(file).isSymLink(), linked);
}

void FileFaultsTest::folderPathTooLong()
{
    FaultGame game;
    const kilutest::LongFolder deep(game.dir.path().toStdString());
    QVERIFY(deep.made());
    game.folder = deep.path();
    const QString folder = QFile::decodeName(deep.path().c_str());
    game.open();
    QTRY_COMPARE(game.prompter.told.size(), 1);
    QCOMPARE(game.prompter.told.front(),
             QStringLiteral("設定ファイル %1/ZUVAD16.INI のパスが長すぎて使えません。このゲームの設定は保存しません。")
                 .arg(folder));

    game.game().setUserName("Player");
    game.complete();
    game.prompter.answers = {true};
    game.clickButton("BtnSave");
    QCOMPARE(game.panelText(), SaveFailed());
    QCOMPARE(game.prompter.told.size(), 2);
    QCOMPARE(game.prompter.told.back(), QStringLiteral("保存フォルダ %1 のパスが長すぎて使えません。").arg(folder));
    QVERIFY(game.form->close());
    QCOMPARE(game.prompter.told.size(), 2);
}

void FileFaultsTest::hugeShapeFileRefused_data()
{
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<qint64>("size");
    for (const qint64 gigabytes : {2, 10}) {
        for (const char* command : {"BtnSave", "BtnLoad", "BtnEturan"}) {
            const QByteArray name = QByteArray(command) + " over " + QByteArray::number(gigabytes) + " GB";
            QTest::newRow(name.constData()) << QByteArray(command) << (gigabytes << 30);
        }
    }
}

void FileFaultsTest::hugeShapeFileRefused()
{
    QFETCH(QByteArray, command);
    QFETCH(qint64, size);
    FaultGame game;
    game.open();
    game.game().setUserName("Player");
    game.complete();
    const QString file = game.path(QStringLiteral("VIDER6_1.ANS"));
    {
        QFile sparse(file);
        QVERIFY(sparse.open(QIODevice::WriteOnly) && sparse.resize(size));
    }
    WriteFile(game.path(QStringLiteral("BKILU610.DAT")), QByteArray(72 * 2400, 'I'));
    game.prompter.answers = {true};

    const auto start = std::chrono::steady_clock::now();
    game.clickButton(command.constData());
    const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    QVERIFY2(waited < std::chrono::milliseconds(1000), qPrintable(QString::number(waited.count())));

    QVERIFY(game.prompter.questions.isEmpty());
    if (command == "BtnEturan") {
        QVERIFY(Shown(game.answerBrowser()));
        const QString found = game.answerBrowser()->PanelFound->text();
        QVERIFY2(found.startsWith(QStringLiteral("発見 ? / ")) && found.endsWith(QStringLiteral("ファイル過大")),
                 qPrintable(found));
        QVERIFY(game.prompter.told.isEmpty());
    } else {
        QVERIFY(!Shown(game.shapeBrowser()));
        QCOMPARE(game.panelText(), command == "BtnSave" ? SaveFailed() : QString());
        QCOMPARE(game.prompter.told.size(), 1);
        QVERIFY2(game.prompter.told.front().contains(file), qPrintable(game.prompter.told.front()));
        QVERIFY2(game.prompter.told.front().contains(QStringLiteral("大きすぎる")),
                 qPrintable(game.prompter.told.front()));
    }
    QCOMPARE(QFileInfo(file).size(), size);
}

KILU_TEST(FileFaultsTest);
#include "FileFaultsTest.moc"
