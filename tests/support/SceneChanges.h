// What differs between two scenes, named part by part, for tests that compare what the player sees.
#pragma once

#include "game/Quips.h"
#include "game/Scene.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <string_view>

namespace kilutest {

// Whether `text` is one of the remarks after a piece (or, with `finish`, after the last one).
inline bool IsRemarkText(const QString& text, bool finish)
{
    const auto among = [&](const auto& table) {
        return std::any_of(table.begin(), table.end(), [&](std::string_view remark) {
            return text == QString::fromUtf8(remark.data(), static_cast<qsizetype>(remark.size()));
        });
    };
    return finish ? among(kilu::FinishQuipTable()) : among(kilu::QuipTable());
}

inline const char* const CommandNames[kilu::CommandCount] = {
    "rectangle", "clear",   "mirror", "take back", "undo",  "redo", "save", "shapes",
    "answers",   "analyse", "hint",   "name",      "about", "help", "keys", "quit"};

inline QString Point(kilu::ScreenPoint p)
{
    return QStringLiteral("%1,%2").arg(p.x).arg(p.y);
}

inline QString Cell(kilu::BoardCell cell)
{
    return QStringLiteral("%1,%2").arg(cell.column).arg(cell.row);
}

// What differs between two scenes, one line a part, in the scene's order; empty exactly when they
// are equal. A remark shows as "say remark" or "say finish remark", being drawn at random.
inline QStringList Changes(const kilu::Scene& a, const kilu::Scene& b)
{
    static const char* const looks[] = {"free", "selected", "placed"};
    QStringList out;
    if (a.rectKind != b.rectKind || a.width != b.width || a.height != b.height)
        out << QStringLiteral("rectangle %1").arg(b.rectKind);
    if (a.areaCleared != b.areaCleared)
        out << (b.areaCleared ? QStringLiteral("area cleared") : QStringLiteral("area as shipped"));
    if (a.starsShown != b.starsShown)
        out << (b.starsShown ? QStringLiteral("stars") : QStringLiteral("cells"));
    if (a.board != b.board)
        out << QStringLiteral("board");
    for (int k = 0; k < kilu::PaletteCount; ++k)
        if (a.palette[k] != b.palette[k])
            out << QStringLiteral("palette %1 %2").arg(k).arg(QLatin1String(looks[static_cast<int>(b.palette[k])]));
    if (a.chooserPiece != b.chooserPiece)
        out << (b.chooserPiece < 0 ? QStringLiteral("chooser empty")
                                   : QStringLiteral("chooser %1").arg(b.chooserPiece));
    if (a.markedOrientation != b.markedOrientation)
        out << (b.markedOrientation < 0 ? QStringLiteral("no mark")
                                        : QStringLiteral("mark %1").arg(b.markedOrientation));
    if (a.carried != b.carried) {
        const kilu::CarriedPiece& c = b.carried;
        out << (!c.shown() ? QStringLiteral("not carried")
                : c.onCell ? QStringLiteral("carried %1/%2 on %3").arg(c.piece).arg(c.orientation).arg(Cell(c.cell))
                           : QStringLiteral("carried %1/%2 at %3").arg(c.piece).arg(c.orientation).arg(Point(c.point)));
    }
    if (a.hint != b.hint)
        out << (b.hint.valid() ? QStringLiteral("hint %1").arg(Cell(b.hint)) : QStringLiteral("no hint"));
    if (a.cursor != b.cursor)
        out << QStringLiteral("cursor %1").arg(Cell(b.cursor));
    if (a.cursorShown != b.cursorShown)
        out << (b.cursorShown ? QStringLiteral("frame") : QStringLiteral("no frame"));
    if (a.mirror != b.mirror)
        out << (!b.mirror                                  ? QStringLiteral("no mirror")
                : *b.mirror == kilu::MirrorKind::LeftRight ? QStringLiteral("mirror left-right")
                                                           : QStringLiteral("mirror top-bottom"));
    if (a.message != b.message) {
        const QString text = QString::fromStdString(b.message.japanese());
        out << QStringLiteral("say ") + (IsRemarkText(text, false)  ? QStringLiteral("remark")
                                         : IsRemarkText(text, true) ? QStringLiteral("finish remark")
                                                                    : text);
    }
    if (a.acting != b.acting) {
        QStringList acting;
        for (int k = 0; k < kilu::CommandCount; ++k)
            if (b.acting[k])
                acting << QLatin1String(CommandNames[k]);
        out << QStringLiteral("acting ") + acting.join(QLatin1Char(','));
    }
    if (out.isEmpty() != (a == b))
        out << QStringLiteral("(a part of the scene that Changes does not name)");
    return out;
}

// The changes but for the commands, which follow the phase and have a test of their own.
inline QStringList Seen(const kilu::Scene& a, const kilu::Scene& b)
{
    QStringList out = Changes(a, b);
    out.removeIf([](const QString& line) { return line.startsWith(QLatin1String("acting ")); });
    return out;
}

}  // namespace kilutest
