// All-answers browser: its layout, the start cell's range and the reading of one answer record.
#include "browsers/TShowAll.h"

#include "files/AnswerFile.h"
#include "platform/Picture.h"

#include <QLabel>

#include <optional>

namespace kilu {

QString TShowAll::noAnswersText()
{
    return QStringLiteral("この位置の解答はありまへん");
}

// The window's controls are laid out for 96 pixels per inch. The picture reaches under the text
// panel and the bottom row, so it comes first.
TShowAll::TShowAll(const GameState& state, const std::filesystem::path& archive, bool hasAnswers, QWidget* parent)
    : RecordBrowser(state, "ShowAll", QString::fromUtf8(state.AnswerBrowserCaption.str()), Design{96.0, 15}, parent),
      m_file(archive), m_rectKind(state.RectKind), m_rangeText(QString::fromUtf8(state.AnswerRangeText.str()))
{
    const DialogScale& s = scale();
    AllImg = addPicture("AllImg", QSize(state.BrowserClientWidth - 60, state.BrowserClientHeight - 60), QPoint(25, 30));
    PanelNo = addTextPanel("PanelNo", QRect(s(25), buttonTop() - 28, s(248), s(22)));
    const BottomRow row{25, 145, 180, 76, 26, 5};
    if (hasAnswers) {
        addBottomRow(row, RecordRange{state.AnswerFirst, state.AnswerLast});
    } else {
        addBottomRow(row, std::nullopt);
        PanelNo->setText(noAnswersText());
    }
}

void TShowAll::showRecord(int p)
{
    emit recordRequested();
    const std::optional<AnswerRecord> record = ReadAnswerRecord(m_file, m_rectKind, p);
    if (!record)
        return;
    PanelNo->setText(QStringLiteral("閲覧番号: ") + QString::number(record->number) + QLatin1Char(' ') + m_rangeText);
    paintRecord(record->board.data());
}

}  // namespace kilu
