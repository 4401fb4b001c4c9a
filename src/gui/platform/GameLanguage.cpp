// Switching the game's language by installing and removing translators.
#include "platform/GameLanguage.h"

#include "platform/QtJapanese.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTranslator>

namespace kilu {
namespace {

// Both belong to the application, which deletes them as it ends.
QPointer<QTranslator> GameEnglish;
QPointer<QTranslator> QtJapanese;
Language Current = Language::Japanese;

void Remove(QPointer<QTranslator>& translator)
{
    if (!translator)
        return;
    QCoreApplication::removeTranslator(translator);
    delete translator;
}

}  // namespace

bool UseLanguage(Language language)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (language == Language::English) {
        if (!GameEnglish) {
            auto* english = new QTranslator(app);
            if (!english->load(QString::fromLatin1(EnglishTranslation))) {
                delete english;
                return false;
            }
            QCoreApplication::installTranslator(english);
            GameEnglish = english;
        }
        Remove(QtJapanese);
    } else {
        Remove(GameEnglish);
        // Where Qt's Japanese is missing its texts stay English, as they always have.
        if (!QtJapanese)
            QtJapanese = InstallQtJapanese(*app);
    }
    Current = language;
    return true;
}

Language CurrentLanguage()
{
    return Current;
}

}  // namespace kilu
