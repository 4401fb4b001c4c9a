// The rectangle dialog, the creator-name dialog, the About box and the help viewer.
#include "mainwindow/TMainForm.h"

#include "browsers/TShowAll.h"
#include "browsers/TShowPat.h"
#include "dialogs/TAboutBox.h"
#include "dialogs/TRectDlg.h"
#include "dialogs/TUserDlg.h"
#include "help/HelpWindow.h"
#include "platform/BesideWindows.h"
#include "platform/Cp932Text.h"
#include "platform/GameLanguage.h"
#include "platform/Picture.h"
#include "platform/Prompter.h"
#include "platform/VisiblePlacement.h"
#include "platform/WindowPlaces.h"

#include <QFile>
#include <QLineEdit>

namespace kilu {

void TMainForm::ChoiceRect()
{
    TRectDlg dialog(this);
    MoveVisibly(dialog, m_game.positions().rectDlg, DialogPositions{}.rectDlg);
    dialog.selectRectKind(m_scene.rectKind);
    connect(&dialog, &TRectDlg::rectangleConfirmed, this, [this](int rectKind, QPoint topLeft) {
        m_game.applyRectangle(rectKind);
        NotePlace(m_game.positions().rectDlg, topLeft);
    });
    dialog.exec();
    m_game.rectangleDialogClosed();
}

void TMainForm::editUserName()
{
    TUserDlg dialog(*m_prompter, this);
    DialogPositions& positions = m_game.positions();
    MoveVisibly(dialog, positions.userDlg, DialogPositions{}.userDlg);
    dialog.EditUser->setText(FromCp932(m_game.state().userNameBytes()));
    dialog.exec();
    if (const auto& choice = dialog.choice()) {
        m_game.setUserName(choice->cp932);
        NotePlace(positions.userDlg, choice->corner);
    }
}

void TMainForm::showAboutBox()
{
    TAboutBox box(this);
    MoveVisibly(box, m_game.positions().aboutDlg, DialogPositions{}.aboutDlg);
    connect(&box, &TAboutBox::confirmed, this,
            [this](QPoint topLeft) { NotePlace(m_game.positions().aboutDlg, topLeft); });
    box.exec();
}

std::filesystem::path TMainForm::helpFilePath() const
{
    // The Japanese help is better than none for a player who chose English.
    if (CurrentLanguage() == Language::English)
        if (std::filesystem::path english = FindSharedFile(m_game.folders().shared, EnglishHelpFileName);
            !english.empty())
            return english;
    // Reached for Japanese, and for English when its file is not found. The result may be empty,
    // which the caller must check.
    return FindSharedFile(m_game.folders().shared, HelpFileName);
}

void TMainForm::showHelp(const char* anchor)
{
    m_helpTopic = anchor;
    const std::filesystem::path path = helpFilePath();
    if (path.empty()) {
        const char* wanted = CurrentLanguage() == Language::English ? EnglishHelpFileName : HelpFileName;
        m_prompter->tell(tr("ヘルプファイル %1 が見つかりません。").arg(QString::fromLatin1(wanted)));
        return;
    }
    if (!m_help)
        m_help = new HelpWindow(this);
    // Beside the main window rather than over the board, where the player can read and play,
    // narrower where the screen has less room; opened again, beside the window as it is now, unless
    // the player has put it elsewhere.
    if (!m_help->isVisible() && !m_beside->movedByPlayer(*m_help))
        m_beside->place(*m_help, std::nullopt, m_help->smallestSize());
    if (!m_help->showTopic(path, QString::fromLatin1(anchor)))
        m_prompter->tell(tr("ヘルプファイル %1 を開けません。").arg(QFile::decodeName(path.filename().c_str())));
}

void TMainForm::quitHelp()
{
    if (m_help)
        m_help->quit();
}

}  // namespace kilu
