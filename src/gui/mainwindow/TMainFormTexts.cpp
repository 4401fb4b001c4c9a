// The main window's texts in the player's language, set at start-up and again for a new language.
#include "mainwindow/TMainForm.h"

#include "draw/BoardSheets.h"
#include "help/HelpWindow.h"
#include "platform/GameLanguage.h"
#include "platform/TranslatedText.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QPushButton>

#include <utility>

namespace kilu {

void TMainForm::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QMainWindow::changeEvent(event);
}

void TMainForm::retranslate()
{
    setWindowTitle(tr("キルー KILU16W.EXE"));
    // The default creator name and the analysis' name are the language's too.
    m_game.useLanguage(CurrentLanguage());
    retranslateCommands();
    retranslateMenus();
    if (m_scene.mirror)
        MirrBtn->setText(*m_scene.mirror == MirrorKind::LeftRight ? tr("左右反転") : tr("前後反転"));
    // The chooser's title is drawn on the board picture, which is drawn again with the new one.
    if (ChooserTitle() != m_chooserTitle) {
        m_chooserTitle = ChooserTitle();
        m_pictures.titleChanged();
        redrawPictures(m_shownRatio * m_shownZoom / 100.0);
    }
    SetPanelText(Translated(m_scene.message));
    describeControls();
    updateLanguageItems();
    // An open help shows the new language's file, at the topic it was opened at.
    if (m_help && m_help->isVisible())
        showHelp(m_helpTopic);
}

void TMainForm::retranslateMenus()
{
    const std::pair<QMenu*, QString> menus[] = {
        {m_fileMenu, tr("ファイル(&F)")},      {m_viewMenu, tr("表示(&V)")},   {m_languageMenu, tr("言語(&G)")},
        {m_optionsMenu, tr("オプション(&O)")}, {m_helpMenu, tr("ヘルプ(&H)")},
    };
    for (const auto& [menu, title] : menus)
        menu->setTitle(title);

    // The commands' items are set with their actions (retranslateCommands); these are the zoom's.
    m_zoomIn->setText(tr("拡大(&I)"));
    m_zoomOut->setText(tr("縮小(&O)"));
    // 日本語 and English keep their own names in either language (addLanguageItems).
}

}  // namespace kilu
