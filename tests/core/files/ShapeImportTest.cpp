// Merging a shape file from elsewhere into a start cell's own: the same-shape rule between the two
// files, the records and names refused, and the target left as it was whenever one is.
#include "files/ShapeImport.h"

#include "files/ShapeFile.h"
#include "files/UserName.h"
#include "support/FileBytes.h"
#include "support/TestRegistry.h"
#include "support/Tilings.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

using namespace kilu;

namespace {

// The mirrors a test board can be seen through. Each keeps the rectangle's width and height, so a
// mirrored board still fits the same start's record.
enum class Mirror { None, TopBottom, LeftRight };

// A record of the rectangle's tiling (Tilings.h) seen through `mirror`.
QByteArray Record(int rectKind, const char* key, Mirror mirror = Mirror::None, const char* creator = "Taro",
                  const char* date = "2024/03/07 09:05")
{
    // The tiling is indexed row first while the board callback gets column, then row. The width
    // follows from the 60 cells: kind 6 gives 10 columns by 6 rows. TopBottom then reads row 5 for
    // r = 0, and LeftRight reads column 9 for c = 0.
    const char* const* rows = kilutest::TilingOf(rectKind);
    const int h = rectKind, w = 60 / rectKind;
    const QByteArray board = kilutest::RecordBoard(w, h, [&](int c, int r) {
        return rows[mirror == Mirror::TopBottom ? h - 1 - r : r][mirror == Mirror::LeftRight ? w - 1 - c : c];
    });
    return kilutest::ShapeRecordBytes(creator, key, date, board);
}

}  // namespace

// Qt Test pairs import_data() with import() by name and runs import() once for each row, with a
// fresh directory each time. The last slot stands apart and has no table.
class ShapeImportTest : public QObject {
    Q_OBJECT
  private slots:
    void import_data();
    void import();
    void desktopFileOfThePageTests();
};

// Each row gives the target file before the merge, the name and bytes brought in, and the verdict,
// counts and exact target bytes expected afterwards. An empty `stored` means that the target
// doesn't exist.
void ShapeImportTest::import_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("brought");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("added");
    QTest::addColumn<int>("alreadyStored");
    QTest::addColumn<QByteArray>("after");

    // These two records differ only in creator and date, so a row using both shows that the board
    // alone decides what counts as a duplicate.
    const QByteArray r61 = Record(6, "0601");
    const QByteArray r61again = Record(6, "0601", Mirror::None, "Hanako", "2025/12/31 23:59");
    const QByteArray r61mirror = Record(6, "0601", Mirror::LeftRight);
    const QByteArray none;
    // The verdicts travel through the table as int, which QFETCH and QCOMPARE handle without the
    // enum being registered as a metatype.
    const auto merged = static_cast<int>(ShapeImportResult::Merged);
    const auto otherStart = static_cast<int>(ShapeImportResult::OtherStart);
    const auto notShapes = static_cast<int>(ShapeImportResult::NotShapeFile);
    const auto damaged = static_cast<int>(ShapeImportResult::DamagedTail);
    const auto failed = static_cast<int>(ShapeImportResult::Failed);
    const QString v61 = QStringLiteral("VIDER6_1.ANS");

    QTest::newRow("into no file, byte for byte")
        << v61 << none << v61 << r61 + r61mirror << merged << 2 << 0 << r61 + r61mirror;
    // The stored record keeps its own creator and date; the brought duplicate is counted, not
    // written over it.
    QTest::newRow("a board stored already, by another creator on another day")
        << v61 << r61 << v61 << r61again + r61mirror << merged << 1 << 1 << r61 + r61mirror;
    // Brought records must also be compared with those accepted earlier in the same merge, not
    // just with the target's.
    QTest::newRow("a board twice in the file brought")
        << v61 << none << v61 << r61 + r61again << merged << 1 << 1 << r61;
    QTest::newRow("6x10 keeps a mirror apart") << v61 << r61mirror << v61 << r61 << merged << 1 << 0 << r61mirror + r61;
    QTest::newRow("the mirror 5x12 start 1 counts as the same")
        << QStringLiteral("VIDER5_1.ANS") << Record(5, "0501") << QStringLiteral("VIDER5_1.ANS")
        << Record(5, "0501", Mirror::TopBottom) << merged << 0 << 1 << Record(5, "0501");
    // The keys differ in all three records, yet the third board is the first one mirrored and adds
    // nothing: 2 added, 1 already stored.
    QTest::newRow("3x20's one file takes every start cell's boards")
        << QStringLiteral("VIDER320.ANS") << none << QStringLiteral("VIDER320.ANS")
        << Record(3, "0301") + Record(3, "0304", Mirror::LeftRight) + Record(3, "0308", Mirror::TopBottom) << merged
        << 2 << 1 << Record(3, "0301") + Record(3, "0304", Mirror::LeftRight);
    // The 60 bytes left are the start of a real record, which is why this tail is tolerated while
    // the "notes" tail below is refused.
    QTest::newRow("a write cut short at the end is left out")
        << v61 << none << v61 << r61 + r61mirror.left(60) << merged << 1 << 0 << r61;
    QTest::newRow("the name a download gave it")
        << v61 << none << QStringLiteral("vider6_1 (2).ans") << r61 << merged << 1 << 0 << r61;
    QTest::newRow("an empty file") << v61 << r61 << v61 << none << merged << 0 << 0 << r61;

    // The name alone is enough to refuse: the record inside does belong to start 1.
    QTest::newRow("another start cell's name")
        << v61 << r61mirror << QStringLiteral("vider6_2.ans") << r61 << otherStart << 0 << 0 << r61mirror;
    // One foreign record refuses the whole file, so the fitting r61 before it isn't added either.
    QTest::newRow("another start cell's records")
        << v61 << r61mirror << v61 << r61 + Record(6, "0602") << otherStart << 0 << 0 << r61mirror;
    QTest::newRow("a tail that is no record")
        << v61 << r61mirror << v61 << r61 + QByteArray("notes\n") << damaged << 0 << 0 << r61mirror;
    QTest::newRow("a text shorter than a record")
        << v61 << r61 << v61 << QByteArray("[Point]\r\nLeft=10\r\n") << notShapes << 0 << 0 << r61;
    QTest::newRow("a text longer than a record")
        << v61 << r61 << v61 << QByteArray(300, 'a') << notShapes << 0 << 0 << r61;
    // The date has the usual 16 characters, so only its form gives the record away. The good
    // record before it isn't kept.
    QTest::newRow("a record of another date form")
        << v61 << none << v61 << r61mirror + Record(6, "0601", Mirror::None, "Taro", "07.03.2024 09:05") << notShapes
        << 0 << 0 << none;
    QTest::newRow("the start cell's own file is not a shape file")
        << v61 << QByteArray("notes\n") << v61 << r61 << failed << 0 << 0 << QByteArray("notes\n");
}

void ShapeImportTest::import()
{
    QFETCH(QString, target);
    QFETCH(QByteArray, stored);
    QFETCH(QString, name);
    QFETCH(QByteArray, brought);
    QFETCH(int, result);
    QFETCH(int, added);
    QFETCH(int, alreadyStored);
    QFETCH(QByteArray, after);
    QTemporaryDir dir;
    // The target's name matters as well as its bytes, since it tells which start cell the file
    // belongs to.
    const QString path = dir.filePath(target);
    if (!stored.isEmpty())
        kilutest::WriteFile(path, stored);

    // The span only points into `brought`, which has to stay alive and unchanged through the call.
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(brought.constData());
    const ShapeImport import =
        ImportShapeFile(path.toStdString(), name.toStdString(), std::span<const std::uint8_t>(bytes, brought.size()));
    QCOMPARE(static_cast<int>(import.result), result);
    QCOMPARE(import.added, added);
    QCOMPARE(import.alreadyStored, alreadyStored);
    QCOMPARE(kilutest::ReadFile(path), after);
    // Nothing brought in was stored: no file was made either.
    if (stored.isEmpty() && after.isEmpty())
        QVERIFY(!QFile::exists(path));
}

// The page's tests compare the file the page writes, and import, with web/test/fixtures/VIDER6_1.ANS:
// it must be what the game writes for the first 6x10 tiling saved by the default name.
void ShapeImportTest::desktopFileOfThePageTests()
{
    QTemporaryDir dir;
    GameState state = kilutest::RectangleState(6);
    state.Board = kilutest::BoardOf(state, kilutest::Tiling6x10);
    state.ProgramDir.assign(dir.path().toStdString());
    state.ShapeFileName.assign("VIDER6_1.ANS");
    // Five bytes take the four key characters and the terminating zero.
    std::memcpy(state.AnswerKey.data(), "0601", 5);
    state.UserName = MakeUserName(DefaultUserName(Language::Japanese));
    // The time is fixed because the date is part of the record and the comparison below is byte
    // for byte.
    QVERIFY(AppendShape(state, LocalDateTime{2024, 3, 7, 9, 5}));
    QCOMPARE(kilutest::ReadFile(dir.filePath("VIDER6_1.ANS")),
             kilutest::ReadFile(QStringLiteral(KILU_WEB_FIXTURES "/VIDER6_1.ANS")));
}

KILU_TEST(ShapeImportTest);
#include "ShapeImportTest.moc"
