// The main window's language: the 言語 submenu, and the choice applied to every window and kept in
// the settings file.
#include "mainwindow/TMainForm.h"

#include "platform/GameLanguage.h"

#include <QAction>
#include <QActionGroup>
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
    if (UseLanguage(language)) {
        m_savedLanguage = language;
        // At once, not only once the language change reaches the window.
        m_game.useLanguage(language);
    } else {
        beep();
    }
    // A language that could not be put in use leaves the tick where it was.
    updateLanguageItems();
}

void TMainForm::updateLanguageItems()
{
    const bool english = CurrentLanguage() == Language::English;
    m_english->setChecked(english);
    m_japanese->setChecked(!english);
}

}  // namespace kilu
