// Saving a completed board and changing the creator name.
#include "mainwindow/TMainForm.h"

#include "platform/Cp932Text.h"
#include "platform/Prompter.h"
#include "platform/VisiblePlacement.h"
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
    // The same-shape scan comes before the question: a board stored already is not offered.
    const auto confirm = [this] {
        return m_prompter->ask(QStringLiteral("完成形保存しますか？"), PromptIcon::Question);
    };
    switch (SaveIfNew(m_state, m_clock, confirm)) {
    case SaveOutcome::AlreadyStored:
        SetPanelText(QStringLiteral("同形が保存済みです"));
        break;
    case SaveOutcome::Failed:
        // A board the player asked to keep and that did not reach the file must not pass for saved.
        SetPanelText(QStringLiteral("保存に失敗しちゃった！ ディスクを見てや"));
        break;
    case SaveOutcome::Saved:
    case SaveOutcome::Declined:
        break;
    }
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
