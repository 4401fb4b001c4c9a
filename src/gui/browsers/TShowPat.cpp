// Completed-shape browser: its layout and the reading of one shape record.
#include "browsers/TShowPat.h"

#include "files/ShapeFile.h"
#include "platform/Cp932Text.h"
#include "platform/LightPalette.h"
#include "platform/Picture.h"

#include <QLabel>

#include <algorithm>
#include <climits>
#include <optional>

namespace kilu {

// The window's controls are laid out for 120 pixels per inch.
TShowPat::TShowPat(const GameState& state, long long recordCount, QWidget* parent)
    : RecordBrowser(state, "ShowPat", state.ShapeBrowserCaption, Design{120.0, 17}, parent),
      m_file(ShapeFilePath(state))
{
    const DialogScale& s = scale();
    PanelNam = addTextPanel("PanelNam", s(30, 2, 316, 28));
    PatImg = addPicture("PatImg", QSize(state.BoardWidth * 25, state.BoardHeight * 25), QPoint(30, 37));
    PanelDate = addTextPanel("PanelDate", QRect(s(30), buttonTop() - 28, s(306), s(28)));
    const int last = static_cast<int>(std::clamp(recordCount - 1, 0LL, static_cast<long long>(INT_MAX)));
    // A click beside the slider steps one board, as an arrow does.
    addBottomRow(BottomRow{30, 178, 220, 93, 32, 1}, RecordRange{0, last});
    UseLightStyle(*this);
    retranslate();
}

void TShowPat::retranslate()
{
    RecordBrowser::retranslate();
    showTexts();
}

void TShowPat::showRecord(int n)
{
    const std::optional<ShapeRecord> record = ReadShapeRecord(m_file, n);
    if (!record)
        return;
    paintRecord(record->board.data());
    m_creator = FromCp932(FieldText(record->creator.data(), record->creator.size()));
    m_date = FromCp932(FieldText(record->date.data(), record->date.size()));
    m_shownNumber = static_cast<long long>(n) + 1;
    showTexts();
}

void TShowPat::showTexts()
{
    if (m_shownNumber == 0)
        return;
    PanelNam->setText(tr("No.%1  完成者 : %2").arg(QString::number(m_shownNumber), m_creator));
    PanelDate->setText(tr("作成日時 : %1").arg(m_date));
}

}  // namespace kilu
