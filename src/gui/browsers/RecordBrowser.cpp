// The record browsers' frame, board picture, scroll bar and close button.
#include "browsers/RecordBrowser.h"

#include "pictures/RecordPictures.h"
#include "platform/ArrowKeyStepper.h"
#include "platform/Canvas.h"
#include "platform/LightPalette.h"
#include "platform/MinchoFont.h"
#include "platform/Picture.h"
#include "platform/RatioWatcher.h"

#include <QCloseEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

namespace kilu {
namespace {

// The browsers' captions of RectConfig, for lupdate; the window translates the one of its state.
[[maybe_unused]] constexpr const char* Captions[] = {
    QT_TRANSLATE_NOOP("kilu::RecordBrowser", "完成形閲覧 KILU3*20"),
    QT_TRANSLATE_NOOP("kilu::RecordBrowser", "完成形閲覧 KILU4*15"),
    QT_TRANSLATE_NOOP("kilu::RecordBrowser", "完成形閲覧 KILU5*12"),
    QT_TRANSLATE_NOOP("kilu::RecordBrowser", "完成形閲覧 KILU6*10"),
    QT_TRANSLATE_NOOP("kilu::RecordBrowser", "全解答閲覧 KILU3*20"),
    QT_TRANSLATE_NOOP("kilu::RecordBrowser", "全解答閲覧 KILU4*15"),
    QT_TRANSLATE_NOOP("kilu::RecordBrowser", "全解答閲覧 KILU5*12"),
    QT_TRANSLATE_NOOP("kilu::RecordBrowser", "全解答閲覧 KILU6*10"),
};

}  // namespace

RecordBrowser::RecordBrowser(const GameState& state, const char* objectName, const ShortText& caption, Design design,
                             QWidget* parent)
    : QWidget(parent, FixedDialogFrame),
      m_caption(caption.view().data(), static_cast<qsizetype>(caption.view().size())), m_width(state.BoardWidth),
      m_height(state.BoardHeight), m_buttonTop(state.BrowserButtonTop)
{
    setObjectName(QString::fromLatin1(objectName));
    m_scale = DialogScale::forWidget(*this, design.dpi);

    // Black texts, light buttons and box on the white ground, on any desktop.
    setPalette(LightPalette(Qt::white));
    setAutoFillBackground(true);
    m_font = MinchoFont(m_scale(design.fontPixels));
    setFont(m_font);
    // The client area follows the rectangle in screen pixels.
    setFixedSize(state.BrowserClientWidth, state.BrowserClientHeight);
}

Picture* RecordBrowser::addPicture(const char* objectName, QSize size, QPoint topLeft)
{
    m_picture = new Picture(NewPicture(size.width(), size.height(), Qt::white), this);
    m_picture->setObjectName(QString::fromLatin1(objectName));
    m_picture->move(m_scale(topLeft.x()), m_scale(topLeft.y()));
    drawPicture();
    connect(new RatioWatcher(*this), &RatioWatcher::ratioChanged, this, &RecordBrowser::drawPicture);
    return m_picture;
}

void RecordBrowser::drawPicture()
{
    const qreal ratio = devicePixelRatioF();
    if (ratio != m_picture->ratio()) {
        const PixelScale scale = RecordPictureScale(ratio);
        const QSize size = ToQSize(scale.size(m_picture->width(), m_picture->height()));
        m_picture->setPicture(NewPicture(size.width(), size.height(), Qt::white), scale, ratio, Qt::white);
    }
    paintShownBoard();
}

void RecordBrowser::paintShownBoard()
{
    ScaledPicture& picture = m_picture->picture();
    DrawRecordBoard(PixelsOf(picture.image), picture.scale, m_shownBoard.empty() ? nullptr : m_shownBoard.data(),
                    m_width, m_height);
    m_picture->refresh();
}

QLabel* RecordBrowser::addTextPanel(const char* objectName, const QRect& place)
{
    auto* panel = new QLabel(this);
    panel->setObjectName(QString::fromLatin1(objectName));
    panel->setFrameStyle(QFrame::NoFrame);
    panel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    panel->setFont(m_font);
    panel->setGeometry(place);
    return panel;
}

void RecordBrowser::addBottomRow(const BottomRow& row, std::optional<RecordRange> records)
{
    ScrollBar1 = new QScrollBar(Qt::Horizontal, this);
    ScrollBar1->setObjectName(QStringLiteral("ScrollBar1"));
    // Like the dialog's other controls, the scroll bar takes the keyboard.
    ScrollBar1->setFocusPolicy(Qt::StrongFocus);
    new ArrowKeyStepper(ScrollBar1);
    ScrollBar1->setGeometry(m_scale(row.scrollLeft), m_buttonTop, m_scale(row.scrollWidth), m_scale(row.height));
    ScrollBar1->setPageStep(row.pageStep);
    ScrollBar1->setSingleStep(1);
    // The range before the position: a position outside the old range would be pulled into it.
    // Neither is connected yet, so building the window reads no record.
    m_hasRecords = records.has_value();
    if (records) {
        ScrollBar1->setRange(records->first, records->last);
        ScrollBar1->setValue(records->first);
    } else {
        ScrollBar1->setRange(0, 0);
        ScrollBar1->setEnabled(false);
    }

    BtnOk = new QPushButton(this);
    BtnOk->setObjectName(QStringLiteral("BtnOk"));
    BtnOk->setGeometry(m_scale(row.buttonLeft), m_buttonTop, m_scale(row.buttonWidth), m_scale(row.height));
    BtnOk->setFont(m_font);

    connect(ScrollBar1, &QScrollBar::valueChanged, this, &RecordBrowser::ScrollBar1Change);
    connect(BtnOk, &QPushButton::clicked, this, &RecordBrowser::BtnOkClick);
}

void RecordBrowser::retranslate()
{
    setWindowTitle(tr(m_caption.constData()));
    if (BtnOk)
        BtnOk->setText(tr("閉る(&C)"));
}

void RecordBrowser::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void RecordBrowser::paintRecord(const std::uint8_t* board)
{
    m_shownBoard.assign(board, board + static_cast<std::ptrdiff_t>(m_width) * (m_height + 1));
    paintShownBoard();
}

void RecordBrowser::start()
{
    show();
    raise();
    activateWindow();
    if (!m_hasRecords)
        return;
    // The scroll bar back at the range's first record; should that move it, the record shows twice.
    ScrollBar1->setValue(ScrollBar1->minimum());
    showRecord(ScrollBar1->minimum());
}

void RecordBrowser::ScrollBar1Change(int position)
{
    showRecord(position);
}

void RecordBrowser::BtnOkClick()
{
    emit closedByButton(pos());
    hide();
}

void RecordBrowser::closeEvent(QCloseEvent* event)
{
    event->accept();
    emit frameClosed();
}

// The scroll bar and the button leave Escape to the window.
void RecordBrowser::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace kilu
