// The main window's language: the 言語 submenu, the choice applied to every window and kept in the
// settings file, and the menus' texts set again for a new language.
#include "mainwindow/TMainForm.h"

#include "help/HelpWindow.h"
#include "platform/GameLanguage.h"

#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QMenu>

namespace kilu {

void TMainForm::addLanguageItems(QMenu* view)
{
    view->addSeparator();
    m_languageMenu = view->addMenu(QString());
    m_languageMenu->menuAction()->setObjectName(QStringLiteral("mnuLanguage"));
    // Each language keeps its own name, so that a player who cannot read the one in use still
    // finds theirs.
    m_japanese = m_languageMenu->addAction(QStringLiteral("日本語(&J)"));
    m_japanese->setObjectName(QStringLiteral("mnuJapanese"));
    m_english = m_languageMenu->addAction(QStringLiteral("&English"));
    m_english->setObjectName(QStringLiteral("mnuEnglish"));
    auto* group = new QActionGroup(this);
    for (QAction* language : {m_japanese, m_english}) {
        language->setCheckable(true);
        group->addAction(language);
    }
    connect(m_japanese, &QAction::triggered, this, [this] { chooseLanguage(Language::Japanese); });
    connect(m_english, &QAction::triggered, this, [this] { chooseLanguage(Language::English); });
    updateLanguageItems();
}

void TMainForm::chooseLanguage(Language language)
{
    if (UseLanguage(language))
        m_savedLanguage = language;
    else
        beep();
    // A language that could not be put in use leaves the tick where it was.
    updateLanguageItems();
}

void TMainForm::updateLanguageItems()
{
    const bool english = CurrentLanguage() == Language::English;
    m_english->setChecked(english);
    m_japanese->setChecked(!english);
}

void TMainForm::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateMenus();
        updateLanguageItems();
        // An open help shows the new language's file.
        if (m_help && m_help->isVisible())
            showHelpContents();
    }
    QMainWindow::changeEvent(event);
}

}  // namespace kilu
