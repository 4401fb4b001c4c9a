// Where the player's files and the read-only data are looked for: the XDG rules, one folder, and
// the order of the read-only folders.
#include "files/Folders.h"

#include "support/TestRegistry.h"

#include <QTemporaryDir>
#include <QtTest>

#include <fstream>
#include <map>

using namespace kilu;
namespace fs = std::filesystem;

namespace {

using Environment = std::map<std::string, std::string>;

EnvironmentLookup From(const Environment& values)
{
    return [values](const char* name) -> std::optional<std::string> {
        const auto found = values.find(name);
        if (found == values.end())
            return std::nullopt;
        return found->second;
    };
}

QStringList Texts(const std::vector<fs::path>& paths)
{
    QStringList texts;
    for (const fs::path& path : paths)
        texts << QString::fromStdString(path.string());
    return texts;
}

}  // namespace

class FoldersTest : public QObject {
    Q_OBJECT
  private slots:
    // Settings, saved boards and the read-only folders for the XDG variables set, unset, empty or
    // relative, and for one folder.
    void resolve_data();
    void resolve();
    // A read-only file is taken from the first folder that holds it as a regular file.
    void findShared();
    // Folders are made with their parents; a file in the way or a folder without write access
    // is told apart.
    void makeAndWrite();
};

void FoldersTest::resolve_data()
{
    QTest::addColumn<Environment>("environment");
    QTest::addColumn<QString>("oneFolder");
    QTest::addColumn<QString>("config");
    QTest::addColumn<QString>("data");
    QTest::addColumn<QStringList>("shared");
    const QString installed = QStringLiteral("/opt/game/share/kilu");
    QTest::newRow("defaults") << Environment{{"HOME", "/home/ann"}} << QString() << "/home/ann/.config/kilu"
                              << "/home/ann/.local/share/kilu"
                              << QStringList{installed, "/home/ann/.local/share/kilu", "/usr/local/share/kilu",
                                             "/usr/share/kilu", "/opt/game/bin"};
    QTest::newRow("XDG set") << Environment{{"HOME", "/home/ann"},
                                            {"XDG_CONFIG_HOME", "/c"},
                                            {"XDG_DATA_HOME", "/d"},
                                            {"XDG_DATA_DIRS", "/s1:/s2/"}}
                             << QString() << "/c/kilu"
                             << "/d/kilu" << QStringList{installed, "/d/kilu", "/s1/kilu", "/s2/kilu", "/opt/game/bin"};
    QTest::newRow("empty and relative ignored")
        << Environment{{"HOME", "/home/ann"},
                       {"XDG_CONFIG_HOME", ""},
                       {"XDG_DATA_HOME", "rel"},
                       {"XDG_DATA_DIRS", "::rel:/s"}}
        << QString() << "/home/ann/.config/kilu"
        << "/home/ann/.local/share/kilu"
        << QStringList{installed, "/home/ann/.local/share/kilu", "/s/kilu", "/opt/game/bin"};
    QTest::newRow("one folder") << Environment{{"HOME", "/home/ann"}, {"XDG_DATA_DIRS", "/s"}} << "/play"
                                << "/play"
                                << "/play"
                                << QStringList{"/play", installed, "/home/ann/.local/share/kilu", "/s/kilu",
                                               "/opt/game/bin"};
}

void FoldersTest::resolve()
{
    QFETCH(Environment, environment);
    QFETCH(QString, oneFolder);
    QFETCH(QString, config);
    QFETCH(QString, data);
    QFETCH(QStringList, shared);
    const std::optional<fs::path> one =
        oneFolder.isEmpty() ? std::nullopt : std::optional<fs::path>(oneFolder.toStdString());
    const GameFolders folders = ResolveFolders(From(environment), "/opt/game/bin", one);
    QCOMPARE(QString::fromStdString(folders.config.string()), config);
    QCOMPARE(QString::fromStdString(folders.data.string()), data);
    QCOMPARE(Texts(folders.shared), shared);
}

void FoldersTest::findShared()
{
    QTemporaryDir dir;
    const fs::path root(dir.path().toStdString());
    for (const char* name : {"a", "b", "c"})
        fs::create_directories(root / name);
    std::ofstream(root / "b" / "BKILU610.DAT") << "x";
    std::ofstream(root / "c" / "BKILU610.DAT") << "x";
    // A folder of the name does not count as the file.
    fs::create_directories(root / "a" / "BKILU610.DAT");
    const std::vector<fs::path> folders{root / "missing", root / "a", root / "b", root / "c"};
    QCOMPARE(FindSharedFile(folders, "BKILU610.DAT"), root / "b" / "BKILU610.DAT");
    QVERIFY(FindSharedFile(folders, "Redad16.eve").empty());
}

void FoldersTest::makeAndWrite()
{
    QTemporaryDir dir;
    const fs::path root(dir.path().toStdString());
    QVERIFY(MakeFolder(root / "x" / "y" / "kilu"));
    QVERIFY(FolderWritable(root / "x" / "y" / "kilu"));
    QVERIFY(MakeFolder(root / "x"));
    std::ofstream(root / "file") << "x";
    QVERIFY(!MakeFolder(root / "file"));
    QVERIFY(!MakeFolder(root / "file" / "kilu"));
    QVERIFY(!FolderWritable(root / "missing"));
}

KILU_TEST(FoldersTest);
#include "FoldersTest.moc"
