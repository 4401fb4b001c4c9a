// Saves against a lock another program never lets go: each gives up within a few seconds and leaves the file as it was.
#include "files/SettingsFile.h"
#include "files/ShapeFile.h"
#include "files/UserName.h"
#include "support/FileBytes.h"
#include "support/TestRegistry.h"
#include "support/Tilings.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <chrono>
#include <fcntl.h>
#include <future>
#include <sys/file.h>
#include <unistd.h>

using namespace kilu;
using namespace std::chrono_literals;
using kilutest::ReadFile;
using kilutest::WriteFile;

namespace {

// A wait of a few seconds, and what a loaded machine may add to it.
constexpr std::chrono::milliseconds Bound = 3s;
constexpr std::chrono::milliseconds Margin = 1500ms;

const LocalDateTime SavedAt{2024, 3, 7, 9, 5};

// A complete 6x10 board in a shape file of the folder.
GameState Game(const QTemporaryDir& dir)
{
    GameState state = kilutest::RectangleState(6);
    for (int c = 0; c < state.BoardWidth; ++c)
        for (int r = 0; r < state.BoardHeight; ++r)
            state.Board[c * state.BoardStride + r] = static_cast<std::uint8_t>(kilutest::Tiling6x10[r][c]);
    std::memcpy(state.AnswerKey.data(), "0601", 5);
    state.ShapeFileName.assign("VIDER6_1.ANS");
    state.ProgramDir.assign(dir.path().toStdString());
    state.UserName = MakeUserName("abc");
    return state;
}

}  // namespace

class LockTest : public QObject {
    Q_OBJECT
  private slots:
    void holderNeverLetsGo_data();
    void holderNeverLetsGo();
};

void LockTest::holderNeverLetsGo_data()
{
    QTest::addColumn<QString>("save");
    QTest::addColumn<QString>("locked");  // the file or folder the holder locks, in the scratch folder
    QTest::addColumn<QByteArray>("before");
    const QByteArray settings = "[Point]\r\nLeft=1\r\nTop=2\r\n[Mine]\r\nKey=value\r\n";
    const QByteArray records = kilutest::ShapeRecordBytes("Hanako", "0601", "2020/01/02 03:04", QByteArray(80, 'I'));
    QTest::newRow("settings, the folder locked") << "settings"
                                                 << "." << settings;
    QTest::newRow("settings, no file yet") << "settings"
                                           << "." << QByteArray();
    QTest::newRow("shape file append") << "append"
                                       << "VIDER6_1.ANS" << records;
    QTest::newRow("shape file save") << "save"
                                     << "VIDER6_1.ANS" << records;
    QTest::newRow("shape file save, empty file") << "save"
                                                 << "VIDER6_1.ANS" << QByteArray();
}

void LockTest::holderNeverLetsGo()
{
    QFETCH(QString, save);
    QFETCH(QString, locked);
    QFETCH(QByteArray, before);
    QTemporaryDir dir;
    const GameState state = Game(dir);
    const QString file = dir.filePath(save == QLatin1String("settings") ? QStringLiteral("ZUVAD16.INI")
                                                                        : QStringLiteral("VIDER6_1.ANS"));
    const bool present = !before.isEmpty() || save != QLatin1String("settings");
    if (present)
        WriteFile(file, before);
    // A second open description of the same file or folder: flock keeps it apart from the save's.
    const int holder = ::open(QFile::encodeName(dir.filePath(locked)).constData(), O_RDONLY | O_CLOEXEC);
    QVERIFY(holder >= 0);
    QCOMPARE(::flock(holder, LOCK_EX), 0);

    const auto start = std::chrono::steady_clock::now();
    std::future<bool> done = std::async(std::launch::async, [&] {
        if (save == QLatin1String("settings"))
            return SaveSettings(file.toStdString(), Settings{DialogPositions{}, MakeUserName("Taro")});
        if (save == QLatin1String("append"))
            return AppendShape(state, SavedAt);
        return SaveIfNew(state, [] { return SavedAt; }) == SaveOutcome::Saved;
    });
    const bool gaveUp = done.wait_for(Bound + Margin) == std::future_status::ready;
    const auto elapsed = std::chrono::steady_clock::now() - start;
    const QByteArray during = QFile::exists(file) ? ReadFile(file) : QByteArray();
    // Let go in any case, so that a save that waits for good ends and the test with it.
    ::close(holder);
    const bool saved = done.get();

    QVERIFY2(gaveUp, qPrintable(QStringLiteral("still waiting after %1 ms").arg((Bound + Margin).count())));
    QVERIFY(elapsed >= Bound - 100ms);
    QVERIFY(!saved);
    QCOMPARE(during, before);
    QCOMPARE(QFile::exists(file), present);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), present ? 1 : 0);
    if (save == QLatin1String("save"))
        QCOMPARE(SaveIfNew(state, [] { return SavedAt; }), SaveOutcome::Saved);
}

KILU_TEST(LockTest);
#include "LockTest.moc"
