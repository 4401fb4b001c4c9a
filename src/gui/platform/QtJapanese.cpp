// Loading Qt's Japanese translation.
#include "platform/QtJapanese.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace kilu {

QTranslator* InstallQtJapanese(QCoreApplication& app)
{
    auto* translator = new QTranslator(&app);
    // The game speaks Japanese to every player, so the desktop's locale does not choose.
    if (!translator->load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return nullptr;
    }
    QCoreApplication::installTranslator(translator);
    return translator;
}

}  // namespace kilu
