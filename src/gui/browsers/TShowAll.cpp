// All-answers browser: its layout, the start cell's range, the reading of one answer record, and
// the player's finds among the answers.
#include "browsers/TShowAll.h"

#include "files/AnswerFile.h"
#include "files/ShapeFile.h"
#include "platform/LightPalette.h"
#include "platform/Picture.h"

#include <QCheckBox>
#include <QLabel>
#include <QScrollBar>

#include <algorithm>
#include <optional>

namespace kilu {
namespace {

// A found answer's mark, in the red of a seal that says "done".
const QColor MarkColour(204, 0, 0);

// The start cell of the state's AnswerKey.
const StartCell* StartOf(const GameState& state)
{
    const int position = (state.AnswerKey[2] - '0') * 10 + (state.AnswerKey[3] - '0');
    return FindStartCell(state.RectKind, position);
}

// A text is set only when it changes: Qt announces every setting to the screen reader.
void Describe(QWidget* widget, const QString& text)
{
    if (widget->accessibleDescription() != text)
        widget->setAccessibleDescription(text);
}

}  // namespace

QString TShowAll::noAnswersText()
{
    return tr("この位置の解答はありまへん");
}

// The window's controls are laid out for 96 pixels per inch. The picture reaches under the text
// panel and the bottom row, so it comes first. The controls of the player's finds take the strip
// above the picture and the place right of PanelNo, which every rectangle's window leaves free;
// they come last, so that the scroll bar keeps the focus at opening.
TShowAll::TShowAll(const GameState& state, const std::filesystem::path& archive, bool hasAnswers, QWidget* parent)
    : RecordBrowser(state, "ShowAll", state.AnswerBrowserCaption, Design{96.0, 15}, parent), m_file(archive),
      m_shapeFile(ShapeFilePath(state)), m_start(hasAnswers ? StartOf(state) : nullptr), m_rectKind(state.RectKind),
      m_rangeText(QString::fromUtf8(state.AnswerRangeText.str())), m_hasAnswers(hasAnswers)
{
    const DialogScale& s = scale();
    AllImg = addPicture("AllImg", QSize(state.BrowserClientWidth - 60, state.BrowserClientHeight - 60), QPoint(25, 30));
    PanelNo = addTextPanel("PanelNo", QRect(s(25), buttonTop() - 28, s(248), s(22)));
    const BottomRow row{25, 145, 180, 76, 26, 5};
    if (hasAnswers)
        addBottomRow(row, RecordRange{state.AnswerFirst, state.AnswerLast});
    else
        addBottomRow(row, std::nullopt);

    PanelFound = addTextPanel("PanelFound", s(25, 4, 120, 22));
    ChkUnfound = new QCheckBox(this);
    ChkUnfound->setObjectName(QStringLiteral("ChkUnfound"));
    ChkUnfound->setGeometry(s(150, 3, 123, 24));
    // Right of PanelNo, up to the window's edge: on a screen of more than 96 pixels per inch the
    // designed places grow and the client area does not.
    const int markLeft = s(278);
    PanelFoundMark = addTextPanel("PanelFoundMark",
                                  QRect(markLeft, buttonTop() - 28, std::clamp(width() - markLeft, 0, s(62)), s(22)));
    QPalette red = PanelFoundMark->palette();
    red.setColor(QPalette::WindowText, MarkColour);
    PanelFoundMark->setPalette(red);

    connect(ScrollBar1, &QAbstractSlider::actionTriggered, this, &TShowAll::ScrollBar1Action);
    // The box says how the scroll bar steps: ticked by a click, its key or Space, it hands the keys
    // back to the scroll bar, so that the next arrow steps at once.
    connect(ChkUnfound, &QCheckBox::clicked, this, [this] {
        if (ScrollBar1->isEnabled())
            ScrollBar1->setFocus(Qt::OtherFocusReason);
    });
    UseLightStyle(*this);
    retranslate();
    refreshProgress();
}

void TShowAll::retranslate()
{
    RecordBrowser::retranslate();
    PanelFound->setAccessibleName(tr("発見数"));
    ChkUnfound->setText(tr("未発見のみ(&U)"));
    ChkUnfound->setAccessibleName(tr("未発見のみ"));
    ChkUnfound->setAccessibleDescription(tr("スクロールバーと矢印キーで、まだ発見していない解答だけを順に見ます"));
    PanelFoundMark->setAccessibleName(tr("発見の印"));
    showNumber();
    showProgress();
    showMark();
}

void TShowAll::showNumber()
{
    if (!m_hasAnswers)
        PanelNo->setText(noAnswersText());
    else if (m_shown)
        PanelNo->setText(tr("閲覧番号: %1 %2").arg(QString::number(m_shownNumber), m_rangeText));
}

void TShowAll::showRecord(int p)
{
    emit recordRequested();
    const std::optional<AnswerRecord> record = ReadAnswerRecord(m_file, m_rectKind, p);
    if (!record)
        return;
    paintRecord(record->board.data());
    m_shown = p;
    m_shownNumber = record->number;
    showNumber();
    showMark();
}

void TShowAll::refreshProgress()
{
    if (m_start)
        m_progress = ReadAnswerProgress(*m_start, m_shapeFile, m_file);
    showProgress();
    showMark();
}

void TShowAll::showProgress()
{
    const int answers = m_progress.answerCount();
    const QString total = QString::number(answers);
    const QString found = QString::number(m_progress.foundCount);
    const bool known = answers > 0 && !m_progress.shapeFileUnreadable;
    const bool all = known && m_progress.allFound();
    QString text, description;
    if (answers == 0) {
        description = tr("この位置の解答はありません");
    } else if (m_progress.shapeFileTooLarge) {
        text = tr("発見 ? / %1　ファイル過大").arg(total);
        description = tr("保存した完成形のファイルが大きすぎて読まないため、発見数は分かりません");
    } else if (!known) {
        text = tr("発見 ? / %1").arg(total);
        description = tr("保存した完成形を読めないため、発見数は分かりません");
    } else if (all) {
        text = tr("発見 %1 / %2　全部発見！").arg(found, total);
        description = tr("この位置の解答 %1 個をすべて発見しました").arg(total);
    } else {
        text = tr("発見 %1 / %2").arg(found, total);
        description = tr("この位置の解答 %1 個のうち %2 個を発見").arg(total, found);
    }
    PanelFound->setText(text);
    Describe(PanelFound, description);
    // With every answer found there is none left to step to, and with the shape file refused none
    // is known: the box gives its place to the text.
    const bool wide = all || (answers > 0 && m_progress.shapeFileTooLarge);
    const DialogScale& s = scale();
    PanelFound->resize(wide ? s(248) : s(120), PanelFound->height());
    ChkUnfound->setVisible(!wide);
    ChkUnfound->setEnabled(known);
}

void TShowAll::showMark()
{
    const bool found = m_shown && m_progress.isFound(*m_shown);
    PanelFoundMark->setText(found ? tr("発見済み") : QString());
    const bool told = m_shown && m_progress.answerCount() > 0 && !m_progress.shapeFileUnreadable;
    Describe(PanelFoundMark, !told ? QString() : found ? tr("この解答は発見済み") : tr("この解答は未発見"));
}

bool TShowAll::unfoundOnly() const
{
    return ChkUnfound->isChecked();
}

void TShowAll::setUnfoundOnly(bool on)
{
    ChkUnfound->setChecked(on);
}

bool TShowAll::skipsFound() const
{
    return ChkUnfound->isChecked() && ChkUnfound->isEnabled() && !ChkUnfound->isHidden() &&
           m_progress.foundCount < m_progress.answerCount();
}

// Qt has moved the slider for the action and sets the value from it once this returns; a new
// slider position here becomes the step's end. Ticking the box moves nothing: the next answer not
// yet found shows only when the player steps to it.
void TShowAll::ScrollBar1Action(int action)
{
    if (!skipsFound())
        return;
    const int from = ScrollBar1->value();
    const int page = ScrollBar1->pageStep();
    const int all = m_progress.answerCount();
    long long target = from;
    switch (action) {
    case QAbstractSlider::SliderSingleStepAdd:
        target = StepUnfound(m_progress, from, 1);
        break;
    case QAbstractSlider::SliderSingleStepSub:
        target = StepUnfound(m_progress, from, -1);
        break;
    case QAbstractSlider::SliderPageStepAdd:
        target = StepUnfound(m_progress, from, page);
        break;
    case QAbstractSlider::SliderPageStepSub:
        target = StepUnfound(m_progress, from, -page);
        break;
    case QAbstractSlider::SliderToMinimum:
        target = StepUnfound(m_progress, from, -all);
        break;
    case QAbstractSlider::SliderToMaximum:
        target = StepUnfound(m_progress, from, all);
        break;
    case QAbstractSlider::SliderMove:
        // The slider dragged lands near where it is let go; the wheel's lines are steps.
        target = ScrollBar1->isSliderDown() ? UnfoundToward(m_progress, from, ScrollBar1->sliderPosition())
                                            : StepUnfound(m_progress, from, ScrollBar1->sliderPosition() - from);
        break;
    default:
        return;
    }
    ScrollBar1->setSliderPosition(static_cast<int>(target));
}

}  // namespace kilu
