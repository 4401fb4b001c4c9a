// A GameText, or any text the core marked for translation, in the player's language.
#pragma once

#include "game/GameText.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <string_view>

namespace kilu {

// A Japanese source text (UTF-8) that the core marked under `context`, as the translator installed
// now gives it; the source itself where none translates it.
inline QString TranslatedSource(std::string_view context, std::string_view source)
{
    // translate() wants both ends marked: views into the core's tables are not.
    const QByteArray contextBytes(context.data(), static_cast<qsizetype>(context.size()));
    const QByteArray sourceBytes(source.data(), static_cast<qsizetype>(source.size()));
    return QCoreApplication::translate(contextBytes.constData(), sourceBytes.constData());
}

// The text translated, then its "%1" and "%2" filled; empty for no text.
inline QString Translated(const GameText& text)
{
    if (text.empty())
        return QString();
    const QString translated = TranslatedSource(text.context, text.source);
    const auto utf8 = [](const std::string& s) {
        return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
    };
    if (text.argument.empty())
        return translated;
    if (text.secondArgument.empty())
        return translated.arg(utf8(text.argument));
    return translated.arg(utf8(text.argument), utf8(text.secondArgument));
}

}  // namespace kilu
