// Completed-shape browser: layout from the rectangle, reading and painting one record at a time.
#include "browsers/TShowPat.h"

#include "draw/BoardPainter.h"
#include "platform/Canvas.h"
#include "platform/Cp932Text.h"
#include "platform/Picture.h"
#include "files/ShapeFile.h"
#include "platform/ArrowKeyStepper.h"
#include "platform/DialogScale.h"
#include "platform/MinchoFont.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>
#include <climits>
#include <optional>

namespace kilu {
namespace {

// The window's controls are laid out for 120 pixels per inch.
constexpr double DesignDpi = 120.0;

const QColor Silver(192, 192, 192);

QLabel* TextPanel(QWidget* parent, const char* name, const QFont& font)
{
    auto* panel = new QLabel(parent);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setFrameStyle(QFrame::NoFrame);
    panel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    panel->setFont(font);
    return panel;
}

}  // namespace

TShowPat::TShowPat(const GameState& state, long long recordCount, QWidget* parent)
    : QWidget(parent, FixedDialogFrame),
      m_file(ShapeFilePath(state)), m_width(state.BoardWidth), m_height(state.BoardHeight)
{
    setObjectName(QStringLiteral("ShowPat"));
    setWindowTitle(QString::fromUtf8(state.ShapeBrowserCaption.str()));
    const DialogScale s = DialogScale::For(*this, DesignDpi);

    QPalette ground = palette();
    ground.setColor(QPalette::Window, Qt::white);
    ground.setColor(QPalette::WindowText, Qt::black);
    setPalette(ground);
    setAutoFillBackground(true);
    const QFont font = MinchoFont(s(17));
    setFont(font);
    // The client area and the tops of the bottom row follow the rectangle in screen pixels.
    setFixedSize(state.BrowserClientWidth, state.BrowserClientHeight);
    const int buttonTop = state.BrowserButtonTop;

    PanelNam = TextPanel(this, "PanelNam", font);
    PanelNam->setGeometry(s(30), s(2), s(316), s(28));

    PatImg = new Picture(NewPicture(m_width * 25, m_height * 25, Qt::white), this);
    PatImg->setObjectName(QStringLiteral("PatImg"));
    PatImg->move(s(30), s(37));
    FillRect(PatImg->image(),
             PixelRect{0, 0, static_cast<std::int16_t>(m_width * 25 - 1), static_cast<std::int16_t>(m_height * 25 - 1)},
             Silver);

    PanelDate = TextPanel(this, "PanelDate", font);
    PanelDate->setGeometry(s(30), buttonTop - 28, s(306), s(28));

    ScrollBar1 = new QScrollBar(Qt::Horizontal, this);
    ScrollBar1->setObjectName(QStringLiteral("ScrollBar1"));
    // Like the dialog's other controls, the scroll bar takes the keyboard.
    ScrollBar1->setFocusPolicy(Qt::StrongFocus);
    new ArrowKeyStepper(ScrollBar1);
    ScrollBar1->setGeometry(s(30), buttonTop, s(178), s(32));
    // A click beside the slider steps one board, as an arrow does.
    ScrollBar1->setPageStep(1);
    ScrollBar1->setRange(0, static_cast<int>(std::clamp(recordCount - 1, 0LL, static_cast<long long>(INT_MAX))));
    ScrollBar1->setValue(0);

    BtnOk = new QPushButton(QStringLiteral("閉る(&C)"), this);
    BtnOk->setObjectName(QStringLiteral("BtnOk"));
    BtnOk->setGeometry(s(220), buttonTop, s(93), s(32));
    BtnOk->setFont(font);

    connect(ScrollBar1, &QScrollBar::valueChanged, this, &TShowPat::ScrollBar1Change);
    connect(BtnOk, &QPushButton::clicked, this, &TShowPat::BtnOkClick);
}

void TShowPat::Start()
{
    m_current = 0;
    show();
    raise();
    activateWindow();
    ScrollBar1->setValue(0);
    ShowRecord(m_current);
}

void TShowPat::ShowRecord(int n)
{
    const std::optional<ShapeRecord> record = ReadShapeRecord(m_file, n);
    if (!record)
        return;
    PaintRecordBoard(PatImg->image(), record->board.data(), m_width, m_height);
    PatImg->refresh();
    const QString creator = FromCp932(FieldText(record->creator.data(), record->creator.size()));
    const QString date = FromCp932(FieldText(record->date.data(), record->date.size()));
    PanelNam->setText(QStringLiteral("No.") + QString::number(static_cast<long long>(n) + 1) +
                      QStringLiteral("  完成者 : ") + creator);
    PanelDate->setText(QStringLiteral("作成日時 : ") + date);
}

void TShowPat::ScrollBar1Change(int position)
{
    m_current = position;
    ShowRecord(m_current);
}

void TShowPat::BtnOkClick()
{
    emit closedByButton(pos());
    hide();
}

void TShowPat::closeEvent(QCloseEvent* event)
{
    event->accept();
    emit frameClosed();
}

}  // namespace kilu
