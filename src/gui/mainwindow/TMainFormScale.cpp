// The main window's zoom and the screen's pixel ratio: the controls laid out for the zoom, and every
// picture drawn again for both from the scene shown.
#include "mainwindow/TMainForm.h"

#include "draw/BoardSheets.h"
#include "draw/Colours.h"
#include "files/SettingsFile.h"
#include "mainwindow/BoardCursor.h"
#include "mainwindow/HintMark.h"
#include "mainwindow/MainFormLayout.h"
#include "platform/BesideWindows.h"
#include "platform/Picture.h"

#include <QAction>
#include <QActionGroup>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QToolButton>

#include <cmath>
#include <iterator>

namespace kilu {
namespace {

// Shows the main window at one of the levels in ZoomLevels, with its pictures drawn for the
// screen's pixel ratio. noteDesignPlaces() records the unzoomed places first, and each later
// layout is computed from them. A menu choice goes through setZoom() or stepZoom() to
// applyScale(), which settles the level, lays out the controls, redraws the pictures and updates
// the menu. m_zoom is the level asked for and m_shownZoom the one on show; they differ when the
// screen has no room for the first.
constexpr int ZoomCount = static_cast<int>(std::size(ZoomLevels));

int Zoomed(int design, double zoom)
{
    // Rounds to the nearest pixel with halves going up: 5 at zoom 1.5 is 7.5 and gives 8.
    return static_cast<int>(std::floor(design * zoom + 0.5));
}

// Edges are zoomed, so neighbouring controls stay neighbours.
QRect Zoomed(const QRect& design, double zoom)
{
    // At zoom 1.5 a control at 1 with width 3 runs from 2 to 6, and its neighbour at 4 starts at
    // 6. Zooming the width by itself would give 5 and overlap that neighbour by a pixel.
    const int left = Zoomed(design.left(), zoom), top = Zoomed(design.top(), zoom);
    return QRect(left, top, Zoomed(design.left() + design.width(), zoom) - left,
                 Zoomed(design.top() + design.height(), zoom) - top);
}

int LevelIndex(int percent)
{
    for (int k = 0; k < ZoomCount; ++k)
        if (ZoomLevels[k] == percent)
            return k;
    // Callers test for a negative index before they use it on ZoomLevels, or add a step and check
    // the sum.
    return -1;
}

}  // namespace

void TMainForm::addZoomItems(QMenu* view)
{
    view->addSeparator();
    // Its caption and the one of the zoom out are set by retranslateMenus().
    m_zoomIn = view->addAction(QString());
    m_zoomIn->setObjectName(QStringLiteral("mnuZoomIn"));
    // Ctrl++ is typed with Shift on most keyboards; Ctrl+= is the same key without it.
    m_zoomIn->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    connect(m_zoomIn, &QAction::triggered, this, [this] { stepZoom(1); });
    m_zoomOut = view->addAction(QString());
    m_zoomOut->setObjectName(QStringLiteral("mnuZoomOut"));
    m_zoomOut->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    connect(m_zoomOut, &QAction::triggered, this, [this] { stepZoom(-1); });

    view->addSeparator();
    // One character per entry of ZoomLevels, in the same order; a level added there needs its
    // mnemonic here.
    const char mnemonics[ZoomCount] = {'1', '5', '2', '3'};
    auto* group = new QActionGroup(this);
    for (int k = 0; k < ZoomCount; ++k) {
        const int percent = ZoomLevels[k];
        QAction* level = view->addAction(QStringLiteral("%1%(&%2)").arg(percent).arg(QLatin1Char(mnemonics[k])));
        level->setObjectName(QStringLiteral("mnuZoom%1").arg(percent));
        level->setCheckable(true);
        group->addAction(level);
        // The percent is captured by value, as the loop variable is gone by the time the item is
        // chosen.
        connect(level, &QAction::triggered, this, [this, percent] { setZoom(percent); });
        m_zoomLevels[static_cast<std::size_t>(k)] = level;
    }
    m_zoomLevels[0]->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    updateZoomItems();
}

void TMainForm::noteDesignPlaces()
{
    QWidget* client = centralWidget();
    QList<QWidget*> widgets{client};
    // The search takes in nested widgets too. Each geometry is relative to its parent, so parent
    // and child can be zoomed independently.
    widgets += client->findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        DesignPlace place;
        place.widget = widget;
        place.rect = widget->geometry();
        place.fixedSize = widget->minimumSize() == widget->maximumSize();
        // Only a font set on the widget itself is noted; an inherited one follows when the
        // parent's font is zoomed. A font sized in points reports -1 pixels and is passed over by
        // layOutControls().
        if (widget->testAttribute(Qt::WA_SetFont))
            place.fontPixels = widget->font().pixelSize();
        if (const auto* frame = qobject_cast<QFrame*>(widget))
            place.lineWidth = frame->lineWidth();
        if (const auto* label = qobject_cast<QLabel*>(widget))
            place.indent = label->indent();
        if (const auto* tool = qobject_cast<QToolButton*>(widget))
            place.iconSize = tool->iconSize();
        m_designPlaces.push_back(place);
    }
}

void TMainForm::setZoom(int percent)
{
    // A percent that is not one of the levels leaves the zoom as it was.
    if (LevelIndex(percent) < 0)
        return;
    m_zoom = percent;
    applyScale();
}

void TMainForm::stepZoom(int step)
{
    // Steps from the level on show, not the one asked for: with 300 asked for and 200 shown,
    // zooming out goes to the level below 200 at once.
    const int next = LevelIndex(m_shownZoom) + step;
    if (next >= 0 && next < ZoomCount && zoomFits(ZoomLevels[next]))
        setZoom(ZoomLevels[next]);
}

// 300 % only where the screen holds the window whole; the lower zooms always.
bool TMainForm::zoomFits(int percent) const
{
    if (percent <= 200)
        return true;
    const QScreen* shown = screen();
    if (shown == nullptr)
        return false;
    const QRect room = shown->availableGeometry();
    const double zoom = percent / 100.0;
    // What the window system adds around the window, title bar and borders.
    const QSize frame = frameGeometry().size() - geometry().size();
    // At 300 % the client area is 1896 by 1104, so a screen 1080 pixels high is refused whatever
    // its width.
    return Zoomed(632, zoom) + frame.width() <= room.width() &&
           Zoomed(368, zoom) + menuBar()->sizeHint().height() + frame.height() <= room.height();
}

void TMainForm::updateZoomItems()
{
    // The items do not exist until addZoomItems() has made them.
    if (m_zoomIn == nullptr)
        return;
    const int shown = LevelIndex(m_shownZoom);
    for (int k = 0; k < ZoomCount; ++k) {
        QAction* level = m_zoomLevels[static_cast<std::size_t>(k)];
        level->setChecked(k == shown);
        level->setEnabled(zoomFits(ZoomLevels[k]));
    }
    // The bound is tested first, so that the last level does not read past the end of ZoomLevels.
    m_zoomIn->setEnabled(shown + 1 < ZoomCount && zoomFits(ZoomLevels[shown + 1]));
    m_zoomOut->setEnabled(shown > 0);
}

void TMainForm::applyScale()
{
    const qreal ratio = devicePixelRatioF();
    // The descent changes only the local value. m_zoom keeps the wish, so a later call on a larger
    // screen can show it. The loop ends at 200 at the latest, since zoomFits() accepts that
    // without asking the screen.
    int shown = LevelIndex(m_zoom) < 0 ? 100 : m_zoom;
    while (shown > 100 && !zoomFits(shown))
        shown = ZoomLevels[LevelIndex(shown) - 1];
    if (ratio != m_shownRatio || shown != m_shownZoom) {
        const bool resized = shown != m_shownZoom;
        m_shownRatio = ratio;
        m_shownZoom = shown;
        const double zoom = shown / 100.0;
        // Widget coordinates are independent of the pixel ratio, so the controls take the zoom
        // alone while the pictures take both: ratio 1.25 at zoom 1.5 draws 1.875 device pixels to
        // a design pixel. The cursor and the hint mark come after the pictures, because they read
        // the scale that redrawPictures() gives MainImg.
        layOutControls(zoom);
        redrawPictures(ratio * zoom);
        if (m_cursor)
            m_cursor->setScale(MainImg->scale(), ratio);
        if (m_hintMark)
            m_hintMark->setScale(MainImg->scale(), ratio);
        if (resized && isVisible()) {
            // The window takes its new size now rather than when the layout's request comes, so
            // that the windows beside it are placed by the size it has.
            layout()->activate();
            m_beside->follow();
        }
    }
    // Done even when nothing was redrawn, as the room on the screen may have changed.
    updateZoomItems();
}

void TMainForm::layOutControls(double zoom)
{
    for (const DesignPlace& place : m_designPlaces) {
        QWidget* widget = place.widget;
        const QRect rect = Zoomed(place.rect, zoom);
        // The fixed size goes first: setGeometry() is held to the widget's minimum and maximum, so
        // the old limits would override the new size.
        if (place.fixedSize)
            widget->setFixedSize(rect.size());
        // The client area is placed by the window's own layout.
        if (widget != centralWidget())
            widget->setGeometry(rect);
        if (place.fontPixels > 0) {
            QFont font = widget->font();
            font.setPixelSize(Zoomed(place.fontPixels, zoom));
            widget->setFont(font);
        }
        // The casts here and below rely on noteDesignPlaces() having filled these fields only for
        // widgets of the matching class.
        if (place.lineWidth > 0)
            static_cast<QFrame*>(widget)->setLineWidth(Zoomed(place.lineWidth, zoom));
        if (place.indent >= 0)
            static_cast<QLabel*>(widget)->setIndent(Zoomed(place.indent, zoom));
        if (place.iconSize.isValid())
            static_cast<QToolButton*>(widget)->setIconSize(Zoomed(QRect(QPoint(0, 0), place.iconSize), zoom).size());
    }
}

void TMainForm::redrawPictures(double scale)
{
    const qreal ratio = m_shownRatio;
    const PixelScale board = ScenePictures::BoardScale(scale);
    const PixelScale palette = ScenePictures::PaletteScale(scale);

    // The pictures as shipped, then the scene over them, as it was drawn step by step.
    m_pictures.boardRedrawn();
    MainImg->setPicture(MakeMainImg(board), board, ratio, Qt::white);
    ImgPice->setPicture(MakePalettePicture(palette), palette, ratio, LightGrey);
    // Drawing from an empty scene makes what the current one holds count as a difference, so it is
    // put back on the fresh pictures.
    drawPictures(Scene{}, m_scene);

    redrawGlyphs(scale);
}

}  // namespace kilu
