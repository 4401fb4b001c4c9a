// Help files made to hang, crash or exhaust the game: the help window opens each within a second,
// reads nothing but regular files of the help's folder (each of bounded size), flattens a page
// nested deeper than the browser can take, and works on afterwards.
#include "help/HelpNesting.h"
#include "help/HelpWindow.h"
#include "support/PipeWatchdog.h"
#include "support/TestRegistry.h"
#include "support/WindowGame.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFrame>
#include <QtTest>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace kilu;
using kilutest::WindowGame;

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool Sanitized = true;
#elif defined(__has_feature)
constexpr bool Sanitized = __has_feature(address_sanitizer);
#else
constexpr bool Sanitized = false;
#endif

// What a player waits at most for the help to open; a sanitized build runs several times slower.
constexpr qint64 OpenMs = Sanitized ? 4000 : 1000;

// Ends the test program when a step has not ended long after its deadline: a read of /dev/zero
// never waits on a pipe the PipeWatchdog could open, it eats memory until it is stopped.
class Deadline {
  public:
    explicit Deadline(std::chrono::seconds limit)
        : m_thread([this, limit] {
              std::unique_lock lock(m_mutex);
              if (!m_wake.wait_for(lock, limit, [this] { return m_done; })) {
                  std::fprintf(stderr, "FAIL: the help window was still opening the help after %lld s\n",
                               static_cast<long long>(limit.count()));
                  std::_Exit(1);
              }
          })
    {
    }
    ~Deadline()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }
    Deadline(const Deadline&) = delete;
    Deadline& operator=(const Deadline&) = delete;

  private:
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_done = false;
    std::thread m_thread;
};

// A help page with `body` between its first and last paragraph; a <link> goes in its head.
QByteArray Page(const QByteArray& body)
{
    const bool head = body.startsWith("<link");
    return "<html><head><title>Hostile</title>" + (head ? body : QByteArray()) +
           "</head><body><p><a name=\"CONTENTS\"></a>Top</p>" + (head ? QByteArray() : body) +
           "<p>Bottom</p></body></html>";
}

QByteArray Nested(const QByteArray& open, const QByteArray& close, int depth)
{
    return open.repeated(depth) + "deep" + close.repeated(depth);
}

void WritePicture(const QString& path)
{
    QImage picture(7, 5, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QVERIFY(picture.save(path, "PNG"));
}

// The picture `src` as the page holds it, or a null image when it was never loaded.
QImage Loaded(const QTextDocument& document, const QString& src)
{
    const QVariant image = document.resource(QTextDocument::ImageResource, QUrl(src));
    QImage loaded = image.value<QImage>();
    if (loaded.isNull())
        loaded.loadFromData(image.toByteArray());
    return loaded;
}

// How many tables lie inside one another at most in `frame`.
int TableDepth(QTextFrame* frame)
{
    int deepest = 0;
    for (QTextFrame* child : frame->childFrames())
        deepest = std::max(deepest, TableDepth(child));
    return deepest + (frame->parentFrame() != nullptr ? 1 : 0);
}

}  // namespace

class HostileHelpTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { kilutest::PrepareWindowTests(); }
    // Each help file opens within the second, loads the picture `src` exactly when `loads` (else
    // shows the browser's mark of a missing picture in its place), and
    // leaves a help window that shows the next file as usual.
    void opensWithinASecond_data();
    void opensWithinASecond();
    // The game's own help files are shown exactly as written: nothing of them is flattened.
    void shippedHelpIsNotFlattened_data();
    void shippedHelpIsNotFlattened();
};

void HostileHelpTest::opensWithinASecond_data()
{
    QTest::addColumn<QByteArray>("body");
    // What the folder holds besides the help file: "fifo NAME", "picture NAME", "big NAME" (the
    // picture at the start of 64 MiB),
    // "link NAME TARGET" (TARGET may start with OUTSIDE/, the other folder).
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<QString>("src");
    QTest::addColumn<bool>("loads");

    const QStringList none;
    QTest::newRow("picture in the folder")
        << QByteArray("<img src=\"pic.png\">") << QStringList{"picture pic.png"} << "pic.png" << true;
    QTest::newRow("picture through a link in the folder")
        << QByteArray("<img src=\"alias.png\">") << QStringList{"picture pic.png", "link alias.png pic.png"}
        << "alias.png" << true;
    QTest::newRow("picture that is a named pipe")
        << QByteArray("<img src=\"p.png\">") << QStringList{"fifo p.png"} << "p.png" << false;
    QTest::newRow("style sheet that is a named pipe")
        << QByteArray("<link rel=\"stylesheet\" type=\"text/css\" href=\"s.css\">") << QStringList{"fifo s.css"}
        << QString() << false;
    QTest::newRow("picture /dev/zero") << QByteArray("<img src=\"/dev/zero\">") << none << "/dev/zero" << false;
    QTest::newRow("picture by absolute path")
        << QByteArray("<img src=\"OUTSIDE/out.png\">") << QStringList{"outside out.png"} << "OUTSIDE/out.png" << false;
    QTest::newRow("picture by file: URL") << QByteArray("<img src=\"file://OUTSIDE/out.png\">")
                                          << QStringList{"outside out.png"} << "file://OUTSIDE/out.png" << false;
    QTest::newRow("picture up out of the folder")
        << QByteArray("<img src=\"../UP/out.png\">") << QStringList{"outside out.png"} << "../UP/out.png" << false;
    QTest::newRow("picture through a link out of the folder")
        << QByteArray("<img src=\"alias.png\">") << QStringList{"outside out.png", "link alias.png OUTSIDE/out.png"}
        << "alias.png" << false;
    QTest::newRow("picture through a folder link out of the folder")
        << QByteArray("<img src=\"sub/out.png\">") << QStringList{"outside out.png", "link sub OUTSIDE"}
        << "sub/out.png" << false;
    QTest::newRow("picture past the size limit")
        << QByteArray("<img src=\"big.png\">") << QStringList{"big big.png"} << "big.png" << false;
    QTest::newRow("3000 tables inside one another")
        << Nested("<table><tr><td>", "</td></tr></table>", 3000) << none << QString() << false;
    QTest::newRow("25 tables inside one another")
        << Nested("<table border=1><tr><td>", "</td></tr></table>", 25) << none << QString() << false;
    QTest::newRow("20000 lists inside one another")
        << Nested("<ul><li>", "</li></ul>", 20000) << none << QString() << false;
    QTest::newRow("20000 bare lists inside one another")
        << Nested("<ul>", "</ul>", 20000) << none << QString() << false;
    QTest::newRow("20000 spans inside one another") << Nested("<span>", "</span>", 20000) << none << QString() << false;
}

void HostileHelpTest::opensWithinASecond()
{
    QFETCH(QByteArray, body);
    QFETCH(QStringList, setup);
    QFETCH(QString, src);
    QFETCH(bool, loads);
    WindowGame game;
    QTemporaryDir outside;
    QVERIFY(outside.isValid());
    const QString up = QStringLiteral("../") + QDir(game.dir.path()).relativeFilePath(outside.path()).section(u'/', 1);
    const auto place = [&](QString text) {
        return text.replace(QLatin1String("OUTSIDE"), outside.path()).replace(QLatin1String("UP"), up.mid(3));
    };
    src = place(src);
    body = place(QString::fromUtf8(body)).toUtf8();
    std::vector<std::filesystem::path> pipes;
    for (const QString& step : setup) {
        const QStringList words = step.split(u' ');
        const QString path = game.path(words[1]);
        if (words[0] == u"fifo") {
            QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
            pipes.emplace_back(QFile::encodeName(path).toStdString());
        } else if (words[0] == u"picture") {
            WritePicture(path);
        } else if (words[0] == u"outside") {
            WritePicture(QDir(outside.path()).filePath(words[1]));
        } else if (words[0] == u"big") {
            // The picture, then a hole that the picture's reader never looks at.
            WritePicture(path);
            QFile big(path);
            QVERIFY(big.open(QIODevice::ReadWrite));
            QVERIFY(big.resize(qint64(64) << 20));
        } else if (words[0] == u"link") {
            QVERIFY(QFile::link(place(words[2]), path));
        }
    }
    kilutest::WriteFile(game.path(QStringLiteral("Redad16.eve")), Page(body));

    HelpWindow* help = nullptr;
    QElapsedTimer clock;
    {
        const Deadline deadline(std::chrono::seconds(Sanitized ? 60 : 15));
        kilutest::PipeWatchdog watchdog(pipes);
        clock.start();
        game.clickButton("BtnHelp");
        help = game.form->findChild<HelpWindow*>();
        QVERIFY(help);
        // Laid out and painted whole, as the player scrolls through it.
        help->Browser->document()->documentLayout()->documentSize();
        help->grab();
        QVERIFY2(!watchdog.waited(), "the help waited on a named pipe");
    }
    const qint64 took = clock.elapsed();
    if (qEnvironmentVariableIsSet("KILU_SHOW_TIMES"))
        qInfo("%s: %lld ms", QTest::currentDataTag(), static_cast<long long>(took));
    QVERIFY2(took < OpenMs, qPrintable(QStringLiteral("took %1 ms").arg(took)));
    QVERIFY(kilutest::Shown(help));
    QVERIFY(game.prompter.told.isEmpty());
    QTextDocument& document = *help->Browser->document();
    const QString text = document.toPlainText();
    QVERIFY(text.contains(QStringLiteral("Top")));
    QVERIFY(text.contains(QStringLiteral("Bottom")));
    if (body.contains("deep")) {
        QVERIFY(text.contains(QStringLiteral("deep")));
        QVERIFY(TableDepth(document.rootFrame()) <= HelpTableNestingLimit + 1);
    }
    if (!src.isEmpty())
        QCOMPARE(Loaded(document, src).size() == QSize(7, 5), loads);

    // The window goes on showing the help.
    kilutest::WriteFile(game.path(QStringLiteral("Redad16.eve")),
                        "<html><body><a name=\"CONTENTS\"></a>Plain help</body></html>");
    game.action("mnuMokuji")->trigger();
    QVERIFY(help->Browser->toPlainText().contains(QStringLiteral("Plain help")));
    QVERIFY(game.prompter.told.isEmpty());
}

void HostileHelpTest::shippedHelpIsNotFlattened_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("Japanese") << QString::fromLatin1(HelpFileName);
    QTest::newRow("English") << QString::fromLatin1(EnglishHelpFileName);
}

void HostileHelpTest::shippedHelpIsNotFlattened()
{
    QFETCH(QString, file);
    QFile help(QDir(kilutest::BuiltProgramDir()).filePath(file));
    QVERIFY(help.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(help.readAll());
    QVERIFY(html.contains(QLatin1String("<table")));
    QCOMPARE(BoundHelpNesting(html), html);
    const HelpNesting nesting = MeasureHelpNesting(html);
    QVERIFY(nesting.elements >= 4);
    QVERIFY(nesting.elements <= HelpNestingLimit / 4);
    QVERIFY(nesting.tables >= 1);
}

KILU_TEST(HostileHelpTest);
#include "HostileHelpTest.moc"
