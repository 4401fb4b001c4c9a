// Where the player's files and the read-only data are looked for: the XDG rules, one folder, and
// the order of the read-only folders.
#include "files/Folders.h"

#include "support/LongFolder.h"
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

// キルー in Shift-JIS, which is not UTF-8.
const std::string ShiftJisName = "\x83\x4c\x83\x8b\x81\x5b";

// The current folder for one scope, put back after it.
class CurrentFolder {
  public:
    explicit CurrentFolder(const fs::path& folder) : m_previous(fs::current_path()) { fs::current_path(folder); }
    ~CurrentFolder() { fs::current_path(m_previous); }
    CurrentFolder(const CurrentFolder&) = delete;
    CurrentFolder& operator=(const CurrentFolder&) = delete;

  private:
    fs::path m_previous;
};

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
    // Folders are made with their parents; a file in the way, a folder without write access and
    // a path too long for the system are told apart.
    void makeAndWrite();
    // --dir's folder keeps the command line's bytes, a Shift-JIS name among them, and a relative
    // one is taken from the current folder as the file system names it.
    void oneFolderArgument_data();
    void oneFolderArgument();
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
    QVERIFY(!PathTooLong(root / "x"));
    QVERIFY(!PathTooLong(root / "missing"));
    QVERIFY(PathTooLong(root / std::string(300, 'n')));

    // A folder that is there, at a path the system refuses.
    const kilutest::LongFolder deep(root);
    QVERIFY(deep.made());
    QVERIFY(PathTooLong(deep.path()));
    QVERIFY(!MakeFolder(deep.path()));
}

void FoldersTest::oneFolderArgument_data()
{
    // "@" stands for the Shift-JIS folder the game starts in; nullopt is written as "-".
    QTest::addColumn<QByteArrayList>("arguments");
    QTest::addColumn<QByteArray>("folder");
    const QByteArray sjis = QByteArray::fromStdString(ShiftJisName);
    QTest::newRow("absolute") << QByteArrayList{"--dir", "/tmp/" + sjis} << "/tmp/" + sjis;
    QTest::newRow("with =") << QByteArrayList{"--dir=/tmp/" + sjis} << "/tmp/" + sjis;
    QTest::newRow("relative") << QByteArrayList{"--dir", sjis + "/x"} << "@/" + sjis + "/x";
    QTest::newRow("dot") << QByteArrayList{"--dir", "."} << QByteArray("@");
    QTest::newRow("empty") << QByteArrayList{"--dir="} << QByteArray("@");
    QTest::newRow("dots and slashes") << QByteArrayList{"--dir", "/a//b/../c/"} << QByteArray("/a/c");
    QTest::newRow("the last counts") << QByteArrayList{"--dir", "/a", "--dir=/b"} << QByteArray("/b");
    QTest::newRow("after --") << QByteArrayList{"--", "--dir", "/a"} << QByteArray("-");
    QTest::newRow("none") << QByteArrayList{} << QByteArray("-");
}

void FoldersTest::oneFolderArgument()
{
    QFETCH(QByteArrayList, arguments);
    QFETCH(QByteArray, folder);
    QTemporaryDir dir;
    const fs::path start = fs::path(dir.path().toStdString()) / ShiftJisName;
    QVERIFY(fs::create_directory(start));
    std::vector<const char*> argv{"kilu"};
    for (const QByteArray& argument : arguments)
        argv.push_back(argument.constData());
    std::optional<fs::path> found;
    {
        const CurrentFolder inStart(start);
        found = OneFolderArgument(static_cast<int>(argv.size()), argv.data());
    }
    // Qt cannot remove a name that is not UTF-8.
    fs::remove_all(start);
    if (folder == "-") {
        QVERIFY(!found);
        return;
    }
    QVERIFY(found);
    const QByteArray expected =
        folder.startsWith('@') ? QByteArray::fromStdString(start.native()) + folder.mid(1) : folder;
    QCOMPARE(QByteArray::fromStdString(found->native()), expected);
}

KILU_TEST(FoldersTest);
#include "FoldersTest.moc"
