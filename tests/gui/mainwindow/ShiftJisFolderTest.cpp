// The game's files in a folder named with Shift-JIS bytes, which are not UTF-8: every path from the
// folder to the open keeps the file system's own bytes.
#include "browsers/TShowAll.h"
#include "browsers/TShowPat.h"
#include "mainwindow/TMainForm.h"
#include "model/StartCells.h"
#include "support/TestRegistry.h"
#include "support/TestSupport.h"
#include "support/WindowGame.h"

#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

using namespace kilu;
namespace fs = std::filesystem;

namespace {

using kilutest::BuiltProgramDir;
using kilutest::Shown;
using kilutest::WindowGame;

// キルー in Shift-JIS.
constexpr const char* ShiftJisName = "\x83\x4c\x83\x8b\x81\x5b";

std::string ReadBytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Qt cannot remove a name that is not UTF-8, so the folder goes before its temporary parent does.
class RemovedAtEnd {
  public:
    explicit RemovedAtEnd(fs::path folder) : m_folder(std::move(folder)) {}
    ~RemovedAtEnd()
    {
        std::error_code ignored;
        fs::remove_all(m_folder, ignored);
    }
    RemovedAtEnd(const RemovedAtEnd&) = delete;
    RemovedAtEnd& operator=(const RemovedAtEnd&) = delete;

  private:
    fs::path m_folder;
};

}  // namespace

class ShiftJisFolderTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { kilutest::PrepareWindowTests(); }
    // The settings read and written back, the answer archive found and read, a board saved and
    // shown again, all in the one folder of that name.
    void everyFileInTheFolder();
};

void ShiftJisFolderTest::everyFileInTheFolder()
{
    const fs::path archive = fs::path(QFile::encodeName(BuiltProgramDir()).toStdString()) / "BKILU610.DAT";
    if (!fs::is_regular_file(archive))
        QSKIP("the built archives are not at hand");
    QTemporaryDir root;
    const fs::path folder = fs::path(QFile::encodeName(root.path()).toStdString()) / ShiftJisName;
    const RemovedAtEnd removed(folder);
    QVERIFY(fs::create_directory(folder));
    fs::copy_file(archive, folder / "BKILU610.DAT");
    std::ofstream(folder / "ZUVAD16.INI", std::ios::binary) << "[Point]\r\nLeft=123\r\nTop=77\r\n";

    WindowGame game(20240611, false);
    game.folder = folder;
    game.open();
    QCOMPARE(game.state().Positions.mainWindow, (ScreenPoint{123, 77}));

    game.placeX();
    game.clickButton("BtnEturan");
    QVERIFY(Shown(game.answerBrowser()));
    const QString range = QString::fromUtf8(FindStartCell(6, 1)->AnswerRangeText);
    QCOMPARE(game.answerBrowser()->PanelNo->text(), QStringLiteral("閲覧番号: 1 %1").arg(range));

    game.lay("IVLNYTPUWFZ");
    game.prompter.answers = {true};
    game.clickButton("BtnSave");
    QCOMPARE(ReadBytes(folder / "VIDER6_1.ANS").size(), std::size_t(ShapeRecordSize));
    game.clickButton("BtnLoad");
    QVERIFY(Shown(game.shapeBrowser()));

    QVERIFY(game.form->close());
    const std::string settings = ReadBytes(folder / "ZUVAD16.INI");
    QVERIFY2(settings.find("Left=123\r\nTop=77\r\n") != std::string::npos, settings.c_str());
    QVERIFY2(settings.find("\r\nName=") != std::string::npos, settings.c_str());
    QCOMPARE(game.prompter.told, QStringList());
    QCOMPARE(game.prompter.beeps, 1);
}

KILU_TEST(ShiftJisFolderTest);
#include "ShiftJisFolderTest.moc"
