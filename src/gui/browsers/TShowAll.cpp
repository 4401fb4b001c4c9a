// All-answers browser: layout from the rectangle, the start cell's range, one record at a time.
#include "browsers/TShowAll.h"

#include "files/AnswerFile.h"
#include "draw/BoardPainter.h"
#include "platform/Canvas.h"
#include "platform/Picture.h"
#include "platform/ArrowKeyStepper.h"
#include "platform/DialogScale.h"
#include "platform/MinchoFont.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include <optional>

namespace kilu {
namespace {

// The window's controls are laid out for 96 pixels per inch.
constexpr double DesignDpi = 96.0;

const QColor Silver(192, 192, 192);

}  // namespace

QString TShowAll::NoAnswersText()
{
    return QStringLiteral("この位置の解答はありまへん");
}

TShowAll::TShowAll(const GameState& state, bool hasAnswers, QWidget* parent)
    : QWidget(parent, FixedDialogFrame),
      m_file(AnswerFilePath(state)), m_rectKind(state.RectKind), m_width(state.BoardWidth), m_height(state.BoardHeight),
      m_first(state.AnswerFirst), m_hasAnswers(hasAnswers), m_rangeText(QString::fromUtf8(state.AnswerRangeText.str()))
{
    setObjectName(QStringLiteral("ShowAll"));
    setWindowTitle(QString::fromUtf8(state.AnswerBrowserCaption.str()));
    const DialogScale s = DialogScale::For(*this, DesignDpi);

    QPalette ground = palette();
    ground.setColor(QPalette::Window, Qt::white);
    ground.setColor(QPalette::WindowText, Qt::black);
    setPalette(ground);
    setAutoFillBackground(true);
    const QFont font = MinchoFont(s(15));
    setFont(font);
    // The client area, the picture and the tops of the bottom row follow the rectangle in screen
    // pixels.
    setFixedSize(state.BrowserClientWidth, state.BrowserClientHeight);
    const int buttonTop = state.BrowserButtonTop;

    AllImg = new Picture(NewPicture(state.BrowserClientWidth - 60, state.BrowserClientHeight - 60, Qt::white), this);
    AllImg->setObjectName(QStringLiteral("AllImg"));
    AllImg->move(s(25), s(30));
    FillRect(AllImg->image(),
             PixelRect{0, 0, static_cast<std::int16_t>(m_width * 25 - 1), static_cast<std::int16_t>(m_height * 25 - 1)},
             Silver);

    PanelNo = new QLabel(this);
    PanelNo->setObjectName(QStringLiteral("PanelNo"));
    PanelNo->setFrameStyle(QFrame::NoFrame);
    PanelNo->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    PanelNo->setFont(font);
    PanelNo->setGeometry(s(25), buttonTop - 28, s(248), s(22));

    ScrollBar1 = new QScrollBar(Qt::Horizontal, this);
    ScrollBar1->setObjectName(QStringLiteral("ScrollBar1"));
    // Like the dialog's other controls, the scroll bar takes the keyboard.
    ScrollBar1->setFocusPolicy(Qt::StrongFocus);
    new ArrowKeyStepper(ScrollBar1);
    ScrollBar1->setGeometry(s(25), buttonTop, s(145), s(26));
    ScrollBar1->setPageStep(5);
    ScrollBar1->setSingleStep(1);
    // The range before the position: a position outside the old range would be pulled into it.
    if (m_hasAnswers) {
        ScrollBar1->setRange(state.AnswerFirst, state.AnswerLast);
        ScrollBar1->setValue(state.AnswerFirst);
    } else {
        ScrollBar1->setRange(0, 0);
        ScrollBar1->setEnabled(false);
        PanelNo->setText(NoAnswersText());
    }

    BtnOk = new QPushButton(QStringLiteral("閉る(&C)"), this);
    BtnOk->setObjectName(QStringLiteral("BtnOk"));
    BtnOk->setGeometry(s(180), buttonTop, s(76), s(26));
    BtnOk->setFont(font);

    connect(ScrollBar1, &QScrollBar::valueChanged, this, &TShowAll::ScrollBar1Change);
    connect(BtnOk, &QPushButton::clicked, this, &TShowAll::BtnOkClick);
}

void TShowAll::Start()
{
    m_current = m_first;
    show();
    raise();
    activateWindow();
    if (m_hasAnswers)
        ShowRecord(m_current);
}

void TShowAll::ShowRecord(int p)
{
    emit recordRequested();
    const std::optional<AnswerRecord> record = ReadAnswerRecord(m_file, m_rectKind, p);
    if (!record)
        return;
    PanelNo->setText(QStringLiteral("閲覧番号: ") + QString::number(record->number) + QLatin1Char(' ') + m_rangeText);
    PaintRecordBoard(AllImg->image(), record->board.data(), m_width, m_height);
    AllImg->refresh();
}

void TShowAll::ScrollBar1Change(int position)
{
    m_current = position;
    ShowRecord(m_current);
}

void TShowAll::BtnOkClick()
{
    emit closedByButton(pos());
    hide();
}

void TShowAll::closeEvent(QCloseEvent* event)
{
    event->accept();
    emit frameClosed();
}

}  // namespace kilu
