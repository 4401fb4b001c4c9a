// The rectangle dialog, the About box and the help viewer, opened from the main window.
#include "mainwindow/TMainForm.h"

#include "model/RectConfig.h"
#include "platform/Canvas.h"
#include "platform/Picture.h"
#include "platform/Prompter.h"
#include "platform/VisiblePlacement.h"
#include "help/HelpWindow.h"
#include "dialogs/TAboutBox.h"
#include "dialogs/TRectDlg.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>

#include <algorithm>

namespace kilu {
namespace {

ScreenPoint ToScreenPoint(QPoint point)
{
    return ScreenPoint{static_cast<std::int16_t>(std::clamp(point.x(), -32768, 32767)),
                       static_cast<std::int16_t>(std::clamp(point.y(), -32768, 32767))};
}

}  // namespace

void TMainForm::ChoiceRect()
{
    if (ShapeBrowserOpen) {
        ShapeBrowserOpen = false;
        CloseShapeBrowser();
    }
    if (AnswerBrowserOpen) {
        AnswerBrowserOpen = false;
        CloseAnswerBrowser();
    }
    TRectDlg dialog(this);
    MoveVisibly(dialog, m_state.Positions.rectDlg, DialogPositions{}.rectDlg);
    dialog.SelectRectKind(m_state.RectKind);
    connect(&dialog, &TRectDlg::rectangleConfirmed, this, [this](int rectKind, QPoint topLeft) {
        ApplyRectangle(rectKind);
        m_state.Positions.rectDlg = ToScreenPoint(topLeft);
    });
    dialog.exec();
    MirrBtn->hide();
}

// A confirmed rectangle starts a new game at once, also on the same rectangle and with pieces on
// the board.
void TMainForm::ApplyRectangle(int rectKind)
{
    if (FindRectConfig(rectKind))
        m_state.RectKind = static_cast<std::int16_t>(rectKind);
    // Remains of a longer board must not show beside a shorter one.
    FillRect(MainImg->image(), ClearRect, Qt::white);
    RefreshMainImg(ClearRect);
    SetUpRectangle(m_state);
    IntVect();
    ResetPalette();
    m_state.PlayPhase = Phase::StartCell;
    SetPanelText(QStringLiteral("駒Ｘを置く位置を＊から選択"));
}

void TMainForm::ShowAboutBox()
{
    TAboutBox box(this);
    MoveVisibly(box, m_state.Positions.aboutDlg, DialogPositions{}.aboutDlg);
    connect(&box, &TAboutBox::confirmed, this,
            [this](QPoint topLeft) { m_state.Positions.aboutDlg = ToScreenPoint(topLeft); });
    box.exec();
}

QString TMainForm::HelpFilePath() const
{
    const QString name = QString::fromLatin1(HelpFileName);
    for (const QString& dir :
         {QCoreApplication::applicationDirPath(), QString::fromStdString(m_state.ProgramDir.str())}) {
        const QFileInfo file(QDir(dir), name);
        if (file.isFile())
            return file.absoluteFilePath();
    }
    return QString();
}

void TMainForm::ShowHelpContents()
{
    const QString name = QString::fromLatin1(HelpFileName);
    const QString path = HelpFilePath();
    if (path.isEmpty()) {
        m_prompter->tell(QStringLiteral("ヘルプファイル %1 が見つかりません。").arg(name));
        return;
    }
    if (!m_help) {
        m_help = new HelpWindow(this);
        // Beside the main window rather than over the board, where the player can read and play;
        // over it when there is no screen beside it.
        MoveVisibly(*m_help, ToScreenPoint(QPoint(frameGeometry().right() + 8, frameGeometry().top())),
                    ToScreenPoint(pos()));
    }
    if (!m_help->ShowContents(path))
        m_prompter->tell(QStringLiteral("ヘルプファイル %1 を開けません。").arg(name));
}

void TMainForm::QuitHelp()
{
    if (m_help)
        m_help->Quit();
}

}  // namespace kilu
