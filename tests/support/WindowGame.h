// A main window on a fresh program directory, shown offscreen, with its controls found by name
// and the moves a player makes on it.
#pragma once

#include "browsers/TShowAll.h"
#include "browsers/TShowPat.h"
#include "files/AnswerFile.h"
#include "files/LocalDateTime.h"
#include "files/ShapeFile.h"
#include "game/Game.h"
#include "mainwindow/MainFormLayout.h"
#include "mainwindow/TMainForm.h"
#include "model/StartCells.h"
#include "platform/Picture.h"
#include "support/FileBytes.h"
#include "support/TestSupport.h"
#include "support/Tilings.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

namespace kilutest {

// Where a press on the board picture addresses cell (c, r), an orientation icon o, a palette cell k.
inline QPoint IconPoint(int o)
{
    return QPoint(kilu::layout::ChooserLeft + kilu::layout::IconSize * (o % 4) + 20,
                  kilu::layout::ChooserTop + kilu::layout::IconSize * (o / 4) + 20);
}
inline QPoint PalettePoint(int k)
{
    return QPoint(15, kilu::layout::PaletteStep * k + 15);
}

// A pointer move with no button held, as the carried piece sees it.
inline void Move(QWidget* widget, QPoint at)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(widget->mapToGlobal(at)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

// How a piece in hand goes down: a click on its cell, picked up and carried there, or dragged
// there from its marked icon and let go.
enum class Way { Click, Drag, Release };

struct WindowGame {
  private:
    // The fixture's own prompter, unless the test brought one. Declared first, so that it goes
    // after the window that holds it.
    std::unique_ptr<ScriptedPrompter> m_ownPrompter;

  public:
    QTemporaryDir dir;
    // What the window asks and tells: the fixture's own prompter or the test's.
    ScriptedPrompter& prompter;
    std::uint32_t seed;
    // The clock the game reads for saved dates, kept across open(); the system's when empty.
    std::function<kilu::LocalDateTime()> clock;
    // The game's one folder as the file system names it, for a name Qt cannot hold; `dir` when empty.
    std::filesystem::path folder;
    std::unique_ptr<kilu::TMainForm> form;

    explicit WindowGame(std::uint32_t randomSeed = 20240611, bool openNow = true)
        : m_ownPrompter(std::make_unique<ScriptedPrompter>()), prompter(*m_ownPrompter), seed(randomSeed)
    {
        if (openNow)
            open();
    }
    // A window that asks the test's own prompter, which must outlive the fixture.
    explicit WindowGame(ScriptedPrompter& testPrompter, std::uint32_t randomSeed = 20240611, bool openNow = true)
        : prompter(testPrompter), seed(randomSeed)
    {
        if (openNow)
            open();
    }
    WindowGame(const WindowGame&) = delete;
    WindowGame& operator=(const WindowGame&) = delete;

    // (Re)creates the window on the same directory, as a new start of the program would.
    void open()
    {
        form.reset();
        form = folder.empty() ? std::make_unique<kilu::TMainForm>(prompter, seed, dir.path())
                              : std::make_unique<kilu::TMainForm>(prompter, seed, folder);
        if (clock)
            form->setClock(clock);
        form->show();
    }

    kilu::Game& game() { return form->game(); }
    const kilu::GameState& state() const { return form->game().state(); }
    kilu::Scene scene() const { return form->game().scene(); }
    QString path(const QString& name) const { return dir.filePath(name); }

    template <typename T> T* control(const char* name) const { return form->findChild<T*>(QString::fromLatin1(name)); }
    kilu::Picture* mainImg() const { return control<kilu::Picture>("MainImg"); }
    kilu::Picture* imgPice() const { return control<kilu::Picture>("ImgPice"); }
    QLabel* msgPanel() const { return control<QLabel>("MsgPanel"); }
    QString panelText() const { return msgPanel()->text(); }
    // The message panel shows `text`, as if the game had said it.
    void setPanelText(const QString& text) const
    {
        form->game().sayForTest(kilu::GameText{{}, "%1", text.toStdString()});
    }
    QAbstractButton* button(const char* name) const { return control<QAbstractButton>(name); }
    QPushButton* mirrBtn() const { return control<QPushButton>("MirrBtn"); }
    QAction* action(const char* name) const { return control<QAction>(name); }
    QImage& board() const { return mainImg()->image(); }
    QImage& palette() const { return imgPice()->image(); }
    // The browsers, once a command has built them.
    kilu::TShowPat* shapeBrowser() const { return form->findChild<kilu::TShowPat*>(); }
    kilu::TShowAll* answerBrowser() const { return form->findChild<kilu::TShowAll*>(); }

    // A press and release on a control, as the player's click.
    void clickButton(const char* name) const { QTest::mouseClick(button(name), Qt::LeftButton); }
    void clickCell(int c, int r) const { Click(mainImg(), CellPoint(c, r)); }
    void clickIcon(int o) const { Click(mainImg(), IconPoint(o)); }
    void clickPalette(int k) const { Click(imgPice(), PalettePoint(k)); }
    // A tool button clicked or a menu item chosen, by its object name.
    void use(const QString& name) const
    {
        if (auto* command = form->findChild<QAbstractButton*>(name))
            QTest::mouseClick(command, Qt::LeftButton);
        else if (auto* item = form->findChild<QAction*>(name))
            item->trigger();
        else
            QFAIL(qPrintable(QStringLiteral("no control ") + name));
    }

    // X on start `position` of the current rectangle by a click on its centre.
    void placeX(int position = 1) const
    {
        const kilu::StartCell* start = kilu::FindStartCell(form->game().state().RectKind, position);
        QVERIFY(start);
        clickCell(start->column, start->row);
    }
    // Takes the piece, marks its orientation and puts it down, by a click on its cell, or carried
    // (or dragged) there over the chooser, the white ground and the picture's corner.
    void place(const Placement& p, Way way = Way::Click) const
    {
        clickPalette(p.piece);
        clickIcon(p.orientation);
        if (way == Way::Click) {
            clickCell(p.column, p.row);
            return;
        }
        if (way == Way::Drag)
            clickIcon(p.orientation);
        else
            QTest::mousePress(mainImg(), Qt::LeftButton, Qt::NoModifier, IconPoint(p.orientation));
        const QPoint target = CellPoint(p.column, p.row);
        for (const QPoint at : {QPoint(450, 250), QPoint(350, 300), QPoint(590, 5), QPoint(3, 320), target})
            Move(mainImg(), at);
        if (way == Way::Drag)
            QTest::mousePress(mainImg(), Qt::LeftButton, Qt::NoModifier, target);
        QTest::mouseRelease(mainImg(), Qt::LeftButton, Qt::NoModifier, target);
    }
    // Places the pieces named by `letters`, in that order, where `board` has them, by clicks.
    void layFrom(const BoardBytes& board, std::string_view letters) const
    {
        for (char letter : letters) {
            const Placement p = PlacementIn(form->game().state(), board, letter);
            QVERIFY2(p.found(), qPrintable(QStringLiteral("no piece %1 on the board").arg(QLatin1Char(letter))));
            place(p);
        }
    }
    // Places the palette pieces named by `letters`, in that order, where the rectangle's tiling has
    // them.
    void lay(std::string_view letters) const
    {
        const kilu::GameState& s = form->game().state();
        layFrom(BoardOf(s, TilingOf(s.RectKind)), letters);
    }
    // X on start 1 and every piece of the rectangle's tiling.
    void complete()
    {
        placeX();
        lay("IVLNYTPUWFZ");
    }
    // A new game on another rectangle, as the rectangle dialog confirmed with it starts one: the
    // command closes both browsers, OK starts the game, and the dialog's closing withdraws the
    // mirror.
    void useRectangle(int rectKind)
    {
        QVERIFY2(game().run(kilu::Command::ChooseRectangle).step == kilu::WindowStep::OpenRectangleDialog,
                 "the rectangle dialog opens only in StartCell and PickPiece");
        game().applyRectangle(rectKind);
        game().rectangleDialogClosed();
    }

    // Something for either browser to show on the chosen start cell, and a help file.
    void writeBrowsable() const
    {
        const kilu::GameState& s = form->game().state();
        WriteFile(PathText(kilu::ShapeFilePath(s)), QByteArray(kilu::ShapeRecordSize, 'I'));
        // Records of the longest layout (3x20, 82 bytes) past the last answer of every start.
        WriteFile(PathText(ArchiveInProgramDir(s)), QByteArray(82 * 2400, 'I'));
        WriteFile(path(QStringLiteral("Redad16.eve")), "<html><body><a name=\"CONTENTS\"></a>Help</body></html>");
    }
    // Both browsers opened by their commands on what writeBrowsable() wrote.
    void openBrowsers() const
    {
        writeBrowsable();
        clickButton("BtnLoad");
        clickButton("BtnEturan");
        QVERIFY(Shown(shapeBrowser()));
        QVERIFY(Shown(answerBrowser()));
    }
};

}  // namespace kilutest
