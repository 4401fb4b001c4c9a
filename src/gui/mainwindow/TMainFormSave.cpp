// Saving a completed board and changing the creator name.
#include "mainwindow/TMainForm.h"

#include "platform/Cp932Text.h"
#include "platform/Prompter.h"
#include "platform/VisiblePlacement.h"
#include "solver/Search.h"
#include "files/ShapeFile.h"
#include "dialogs/TUserDlg.h"
#include "files/UserName.h"

#include <QLineEdit>

#include <algorithm>

namespace kilu {
namespace {

std::int16_t ToInt16(int value)
{
    return static_cast<std::int16_t>(std::clamp(value, -32768, 32767));
}

}  // namespace

void TMainForm::SaveCompletedBoard()
{
    m_prompter->beep();
    if (m_state.PlacedCount < PaletteCount) {
        m_prompter->beep();
        SetPanelText(QStringLiteral("まだ完成してまへん！ ﾒﾒ"));
        return;
    }
    const QString failed = QString::fromUtf8(SaveFailedText.data(), static_cast<qsizetype>(SaveFailedText.size()));
    switch (CheckSameShapeDetailed(m_state)) {
    case SameShapeResult::Stored:
        SetPanelText(QStringLiteral("同形が保存済みです"));
        return;
    case SameShapeResult::ReadError:
        // The file could not be read through, so a duplicate cannot be ruled out: nothing is
        // written, and the player is told the board was not stored.
        SetPanelText(failed);
        return;
    case SameShapeResult::NotStored:
        break;
    }
    if (!m_prompter->ask(QStringLiteral("完成形保存しますか？"), PromptIcon::Question))
        return;
    // A board the player asked to keep and that did not reach the file must not pass for saved.
    if (!AppendShape(m_state, m_clock()))
        SetPanelText(failed);
}

void TMainForm::EditUserName()
{
    TUserDlg dialog(this);
    MoveVisibly(dialog, m_state.Positions.userDlg, DialogPositions{}.userDlg);
    dialog.EditUser->setText(FromCp932(m_state.userNameBytes()));
    dialog.exec();
    if (const auto& choice = dialog.choice()) {
        m_state.UserName = MakeUserName(ToCp932(choice->name));
        m_state.Positions.userDlg = ScreenPoint{ToInt16(choice->corner.x()), ToInt16(choice->corner.y())};
    }
}

}  // namespace kilu
