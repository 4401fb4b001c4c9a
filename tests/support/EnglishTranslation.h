// The game's English translation for the window tests: installed as the language menu installs it,
// and the texts of the translation files it is compiled from.
#pragma once

#include "platform/GameLanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QList>
#include <QString>
#include <QTranslator>
#include <QXmlStreamReader>

namespace kilutest {

// Installs the English translation while it lives. Each open window has had its LanguageChange
// when the constructor returns, and again when the translation goes.
class English {
  public:
    English()
    {
        // The game's own translation, embedded in kilu_gui.
        m_loaded = m_translator.load(QString::fromLatin1(kilu::EnglishTranslation));
        if (m_loaded)
            QCoreApplication::installTranslator(&m_translator);
        DeliverLanguageChange();
    }
    ~English()
    {
        QCoreApplication::removeTranslator(&m_translator);
        DeliverLanguageChange();
    }
    English(const English&) = delete;
    English& operator=(const English&) = delete;

    bool loaded() const { return m_loaded; }

    // The application posts each window its LanguageChange.
    static void DeliverLanguageChange() { QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange); }

  private:
    QTranslator m_translator;
    bool m_loaded = false;
};

struct TranslationEntry {
    QString context;
    QString source;
    QString translation;
};

// Every message of the translations/*_en.ts files.
inline QList<TranslationEntry> EnglishEntries()
{
    QList<TranslationEntry> entries;
    const QDir folder(QStringLiteral(KILU_TRANSLATIONS_DIR));
    for (const QString& name : folder.entryList({QStringLiteral("*_en.ts")}, QDir::Files, QDir::Name)) {
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QXmlStreamReader xml(&file);
        QString context;
        TranslationEntry entry;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (xml.name() == QLatin1String("source")) {
                entry = {context, xml.readElementText(), {}};
            } else if (xml.name() == QLatin1String("translation")) {
                entry.translation = xml.readElementText();
                entries << entry;
            }
        }
    }
    return entries;
}

// The sources of one context of the translation files.
inline QStringList EnglishSources(const QString& context)
{
    QStringList sources;
    for (const TranslationEntry& entry : EnglishEntries())
        if (entry.context == context)
            sources << entry.source;
    return sources;
}

}  // namespace kilutest
