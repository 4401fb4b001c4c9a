// A main window on a fresh program directory, shown offscreen, with its controls found by name
// and the moves a player makes on it.
#pragma once

#include "game/Game.h"
#include "mainwindow/MainFormLayout.h"
#include "mainwindow/TMainForm.h"
#include "model/StartCells.h"
#include "platform/Picture.h"
#include "support/TestSupport.h"
#include "support/Tilings.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdint>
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

struct WindowGame {
    QTemporaryDir dir;
    ScriptedPrompter prompter;
    std::uint32_t seed;
    std::unique_ptr<kilu::TMainForm> form;

    explicit WindowGame(std::uint32_t randomSeed = 20240611, bool openNow = true) : seed(randomSeed)
    {
        if (openNow)
            open();
    }
    // (Re)creates the window on the same directory, as a new start of the program would.
    void open()
    {
        form.reset();
        form = std::make_unique<kilu::TMainForm>(prompter, seed, dir.path());
        form->show();
    }

    kilu::Game& game() { return form->game(); }
    kilu::GameState& state() { return form->game().state(); }
    QString path(const QString& name) const { return dir.filePath(name); }

    template <typename T>
    T* control(const char* name) const
    {
        return form->findChild<T*>(QString::fromLatin1(name));
    }
    kilu::Picture* mainImg() const { return control<kilu::Picture>("MainImg"); }
    kilu::Picture* imgPice() const { return control<kilu::Picture>("ImgPice"); }
    QLabel* msgPanel() const { return control<QLabel>("MsgPanel"); }
    QString panelText() const { return msgPanel()->text(); }
    void setPanelText(const QString& text) const { msgPanel()->setText(text); }
    QAbstractButton* button(const char* name) const { return control<QAbstractButton>(name); }
    QPushButton* mirrBtn() const { return control<QPushButton>("MirrBtn"); }
    QAction* action(const char* name) const { return control<QAction>(name); }
    QImage& board() const { return mainImg()->image(); }
    QImage& palette() const { return imgPice()->image(); }

    // A press and release on a control, as the player's click.
    void clickButton(const char* name) const { QTest::mouseClick(button(name), Qt::LeftButton); }
    void clickCell(int c, int r) const { Click(mainImg(), CellPoint(c, r)); }
    void clickIcon(int o) const { Click(mainImg(), IconPoint(o)); }
    void clickPalette(int k) const { Click(imgPice(), PalettePoint(k)); }

    // X on start `position` of the current rectangle by a click on its centre.
    void placeX(int position = 1) const
    {
        const kilu::StartCell* start = kilu::FindStartCell(form->game().state().RectKind, position);
        QVERIFY(start);
        clickCell(start->column, start->row);
    }
    // Places the palette pieces named by `letters` in that order where the rectangle's tiling has
    // them, by the player's clicks: palette, orientation icon, board cell.
    void lay(std::string_view letters) const
    {
        const kilu::GameState& s = form->game().state();
        const auto placements = PlacementsOf(TilingOf(s.RectKind), s.BoardWidth, s.BoardHeight);
        for (char letter : letters) {
            const Placement& p = placements[kilu::PieceOfLetter(static_cast<std::uint8_t>(letter))];
            clickPalette(p.piece);
            clickIcon(p.orientation);
            clickCell(p.column, p.row);
        }
    }
    // A new game on another rectangle, as a confirmed rectangle dialog starts it.
    void useRectangle(int rectKind) { game().applyRectangle(rectKind); }
    // X on start 1 and every piece of the rectangle's tiling.
    void complete()
    {
        placeX();
        lay("IVLNYTPUWFZ");
    }
};

}  // namespace kilutest
