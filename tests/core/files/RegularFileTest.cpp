// Regular files only, opened without waiting: what is read, the size limit, and what stands in a
// file's place (a folder, a named pipe, a device).
#include "files/RegularFile.h"

#include "support/PipeWatchdog.h"
#include "support/TestRegistry.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

using namespace kilu;
namespace fs = std::filesystem;

namespace {

// An open descriptor, closed at the end of the scope.
struct Descriptor {
    int fd = -1;
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

// Lays out `kind` at `file`: a regular file with `content`, nothing, a folder, a named pipe (one with
// its other end held open in `peer`, the bytes waiting in it), the endless device, or a link to a
// pipe.
void Lay(const QString& kind, const fs::path& file, const QByteArray& content, Descriptor& peer)
{
    if (kind == "file") {
        std::ofstream(file, std::ios::binary).write(content.constData(), content.size());
    } else if (kind == "directory") {
        QVERIFY(fs::create_directory(file));
    } else if (kind.startsWith("pipe")) {
        QCOMPARE(::mkfifo(file.c_str(), 0600), 0);
        if (kind == "pipe with a writer") {
            peer.fd = ::open(file.c_str(), O_RDWR | O_NONBLOCK);
            QVERIFY(peer.fd >= 0);
            QCOMPARE(::write(peer.fd, content.constData(), content.size()), content.size());
        } else if (kind == "pipe with a reader") {
            peer.fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK);
            QVERIFY(peer.fd >= 0);
        }
    } else if (kind == "device") {
        fs::create_symlink("/dev/zero", file);
    } else if (kind == "link to a pipe") {
        const fs::path pipe = file.parent_path() / "pipe";
        QCOMPARE(::mkfifo(pipe.c_str(), 0600), 0);
        fs::create_symlink(pipe, file);
    } else {
        QCOMPARE(kind, QString("missing"));
    }
}

}  // namespace

class RegularFileTest : public QObject {
    Q_OBJECT
  private slots:
    // A regular file is read whole up to the limit; anything else, or a longer file, reads as no
    // file, at once.
    void read_data();
    void read();
    // Opening to write or create keeps a regular file only, and a pipe does not wait for a reader.
    void openToWrite_data();
    void openToWrite();
};

void RegularFileTest::read_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("limit");
    QTest::addColumn<bool>("read");
    QTest::newRow("file") << "file" << QByteArray("[Point]\r\nLeft=3\r\n") << 100 << true;
    QTest::newRow("empty file") << "file" << QByteArray() << 100 << true;
    QTest::newRow("file of the limit's size") << "file" << QByteArray(100, 'x') << 100 << true;
    QTest::newRow("file one byte past the limit") << "file" << QByteArray(101, 'x') << 100 << false;
    QTest::newRow("file past a limit of zero") << "file" << QByteArray(1, 'x') << 0 << false;
    QTest::newRow("missing") << "missing" << QByteArray() << 100 << false;
    QTest::newRow("directory") << "directory" << QByteArray() << 100 << false;
    QTest::newRow("named pipe without a writer") << "pipe" << QByteArray() << 100 << false;
    // Opening would not wait here, and bytes are waiting: a pipe is still no file.
    QTest::newRow("named pipe with a writer") << "pipe with a writer" << QByteArray("[Point]\r\n") << 100 << false;
    QTest::newRow("endless device") << "device" << QByteArray() << 100 << false;
    QTest::newRow("link to a named pipe") << "link to a pipe" << QByteArray() << 100 << false;
}

void RegularFileTest::read()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, content);
    QFETCH(int, limit);
    QFETCH(bool, read);
    QTemporaryDir dir;
    const fs::path file = fs::path(dir.path().toStdString()) / "ZUVAD16.INI";
    Descriptor peer;
    Lay(kind, file, content, peer);

    kilutest::PipeWatchdog watchdog({file, file.parent_path() / "pipe"});
    const std::optional<std::string> bytes = ReadRegularFile(file, static_cast<std::size_t>(limit));
    QVERIFY2(!watchdog.waited(), "the read waited on the pipe");
    QCOMPARE(bytes.has_value(), read);
    if (read)
        QCOMPARE(QByteArray::fromStdString(*bytes), content);
}

void RegularFileTest::openToWrite_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("flags");
    QTest::addColumn<bool>("opened");
    const int create = O_WRONLY | O_CREAT | O_TRUNC;
    QTest::newRow("new file") << "missing" << create << true;
    QTest::newRow("file, truncated") << "file" << create << true;
    QTest::newRow("directory") << "directory" << create << false;
    QTest::newRow("named pipe without a reader") << "pipe" << create << false;
    QTest::newRow("named pipe with a reader") << "pipe with a reader" << create << false;
    QTest::newRow("named pipe, read and write") << "pipe" << static_cast<int>(O_RDWR) << false;
    QTest::newRow("endless device") << "device" << create << false;
}

void RegularFileTest::openToWrite()
{
    QFETCH(QString, kind);
    QFETCH(int, flags);
    QFETCH(bool, opened);
    QTemporaryDir dir;
    const fs::path file = fs::path(dir.path().toStdString()) / "ZUVAD16.INI.tmp";
    Descriptor peer;
    Lay(kind, file, "old", peer);

    Descriptor fd;
    {
        kilutest::PipeWatchdog watchdog({file});
        fd.fd = OpenRegularFile(file, flags);
        QVERIFY2(!watchdog.waited(), "the open waited on the pipe");
    }
    QCOMPARE(fd.fd >= 0, opened);
    if (opened) {
        QVERIFY(fs::is_regular_file(file));
        QCOMPARE(fs::file_size(file), std::uintmax_t{0});
        QCOMPARE(::write(fd.fd, "new", 3), ssize_t{3});
        QCOMPARE(fs::file_size(file), std::uintmax_t{3});
    }
    // A reader at the pipe's other end got nothing.
    if (peer.fd >= 0 && kind == "pipe with a reader") {
        char byte = 0;
        QCOMPARE(::read(peer.fd, &byte, 1), ssize_t{0});
    }
}

KILU_TEST(RegularFileTest);
#include "RegularFileTest.moc"
