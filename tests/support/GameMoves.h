// The player's moves made straight on a Game, as the window would report them, and a short script
// of them for tables of moves.
#pragma once

#include "game/Game.h"
#include "model/CellCodes.h"
#include "support/Tilings.h"

#include <QString>
#include <QStringList>
#include <QtTest>

#include <utility>

namespace kilutest {

// Where the window reports a press on the centre of orientation o's icon.
inline kilu::BoardPress IconPress(int o)
{
    kilu::BoardPress press;
    press.orientation = o;
    press.point = {static_cast<std::int16_t>(420 + 40 * (o % 4)), static_cast<std::int16_t>(240 + 40 * (o / 4))};
    return press;
}

// Where the window reports a press on the centre of board cell (column, row).
inline kilu::BoardPress CellPress(int column, int row)
{
    kilu::BoardPress press;
    press.column = column;
    press.row = row;
    press.point = {static_cast<std::int16_t>(42 + 25 * column), static_cast<std::int16_t>(42 + 25 * row)};
    return press;
}

// A press off the board and the chooser: the white ground.
inline kilu::BoardPress GroundPress()
{
    kilu::BoardPress press;
    press.point = {350, 300};
    return press;
}

inline void ClickOn(kilu::Game& game, const kilu::BoardPress& at,
                    kilu::PointerButton button = kilu::PointerButton::Left)
{
    game.boardPress(button, at);
    game.boardRelease(button, at);
}

inline void TakeFromPalette(kilu::Game& game, int piece)
{
    game.palettePress(kilu::PointerButton::Left, piece);
    game.paletteRelease(kilu::PointerButton::Left);
}

inline void PressKey(kilu::Game& game, kilu::PlayKey key, int value = 0, bool autoRepeat = false)
{
    kilu::KeyPress press;
    press.key = key;
    press.value = value;
    press.autoRepeat = autoRepeat;
    if (key == kilu::PlayKey::Orientation)
        press.point = IconPress(value).point;
    game.keyPress(press);
}

// One key of a script: left right up down ret esc, kV the letter V, k2 the digit 2 (orientation
// 1); a trailing * makes the key its own repeat. False for a word that is no key.
inline bool PlayKeyWord(kilu::Game& game, QString word)
{
    using kilu::PlayKey;
    const bool repeat = word.endsWith(QLatin1Char('*'));
    if (repeat)
        word.chop(1);
    static const std::pair<const char*, PlayKey> named[] = {
        {"left", PlayKey::Left}, {"right", PlayKey::Right}, {"up", PlayKey::Up},
        {"down", PlayKey::Down}, {"ret", PlayKey::Press},   {"esc", PlayKey::Cancel},
    };
    for (const auto& [name, key] : named) {
        if (word == QLatin1String(name)) {
            PressKey(game, key, 0, repeat);
            return true;
        }
    }
    if (word.size() != 2 || word.front() != QLatin1Char('k'))
        return false;
    const QChar c = word.at(1);
    if (c.isDigit())
        PressKey(game, PlayKey::Orientation, c.digitValue() - 1, repeat);
    else
        PressKey(game, PlayKey::Piece, kilu::PieceOfLetter(static_cast<std::uint8_t>(c.toLatin1())), repeat);
    return true;
}

// Plays a script of the player's moves on the board picture, the palette and the keyboard:
//   c1,2  a click on board cell (1, 2)      o3  a click on orientation icon 3
//   p3    a click on palette cell 3         +V  V taken, marked and put where the tiling has it
//   g     a click on the white ground       x   the right button on the board picture
//   r1,2  the right button on cell (1, 2)
//   O3    a press on icon 3, held           R1,2 / Ro3 / Rg  its release on a cell, an icon, the ground
//   m1,2  the pointer moved to cell (1, 2)  M   the middle button clicked on the ground
//   P3    a press on palette cell 3, held   Q   the palette's release
//   D1,2  the second press of a double click on cell (1, 2) (and its release)
//   Do3 Dp3  the same on icon 3, on palette cell 3
//   H3    a press on palette cell 3 while another button is held
//   the keys of PlayKeyWord
//   back  undo  redo  save  analyse  hint  mirror  new  the commands (new, save and analyse ask the
//   window's questions)
//   rect3 the rectangle dialog confirmed with 3x20
inline void PlayMoves(kilu::Game& game, const QString& script)
{
    using kilu::PointerButton;
    for (const QString& word : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (PlayKeyWord(game, word))
            continue;
        const QStringList numbers = word.mid(1).split(QLatin1Char(','));
        const int a = numbers.value(0).toInt();
        const int b = numbers.value(1).toInt();
        const QChar first = word.front();
        if (word == QLatin1String("back")) {
            game.run(kilu::Command::TakeBack);
        } else if (word == QLatin1String("undo")) {
            game.run(kilu::Command::Undo);
        } else if (word == QLatin1String("redo")) {
            game.run(kilu::Command::Redo);
        } else if (word == QLatin1String("save")) {
            game.run(kilu::Command::Save);
        } else if (word == QLatin1String("analyse")) {
            game.run(kilu::Command::Analyse);
        } else if (word == QLatin1String("hint")) {
            game.run(kilu::Command::Hint);
        } else if (word == QLatin1String("mirror")) {
            game.run(kilu::Command::Mirror);
        } else if (word == QLatin1String("new")) {
            game.run(kilu::Command::ClearBoard);
        } else if (word.startsWith(QLatin1String("rect"))) {
            QVERIFY2(game.run(kilu::Command::ChooseRectangle).step == kilu::WindowStep::OpenRectangleDialog,
                     qPrintable(word));
            game.applyRectangle(word.mid(4).toInt());
            game.rectangleDialogClosed();
        } else if (first == QLatin1Char('c')) {
            ClickOn(game, CellPress(a, b));
        } else if (first == QLatin1Char('o')) {
            ClickOn(game, IconPress(a));
        } else if (first == QLatin1Char('p')) {
            TakeFromPalette(game, a);
        } else if (first == QLatin1Char('+')) {
            const kilu::GameState& s = game.state();
            const Placement p = PlacementIn(s, BoardOf(s, TilingOf(s.RectKind)), word.at(1).toLatin1());
            QVERIFY2(p.found(), qPrintable(word));
            TakeFromPalette(game, p.piece);
            ClickOn(game, IconPress(p.orientation));
            ClickOn(game, CellPress(p.column, p.row));
        } else if (first == QLatin1Char('g')) {
            ClickOn(game, GroundPress());
        } else if (first == QLatin1Char('x')) {
            ClickOn(game, GroundPress(), PointerButton::Right);
        } else if (first == QLatin1Char('r')) {
            ClickOn(game, CellPress(a, b), PointerButton::Right);
        } else if (first == QLatin1Char('O')) {
            game.boardPress(PointerButton::Left, IconPress(a));
        } else if (word == QLatin1String("Rg")) {
            game.boardRelease(PointerButton::Left, GroundPress());
        } else if (word.startsWith(QLatin1String("Ro"))) {
            game.boardRelease(PointerButton::Left, IconPress(word.mid(2).toInt()));
        } else if (first == QLatin1Char('R')) {
            game.boardRelease(PointerButton::Left, CellPress(a, b));
        } else if (first == QLatin1Char('m')) {
            game.boardMove(CellPress(a, b));
        } else if (first == QLatin1Char('M')) {
            ClickOn(game, GroundPress(), PointerButton::Middle);
        } else if (first == QLatin1Char('P')) {
            game.palettePress(PointerButton::Left, a);
        } else if (first == QLatin1Char('Q')) {
            game.paletteRelease(PointerButton::Left);
        } else if (first == QLatin1Char('H')) {
            game.palettePress(PointerButton::Right, a, true);
        } else if (word.startsWith(QLatin1String("Dp"))) {
            game.palettePress(PointerButton::Left, word.mid(2).toInt(), false, true);
            game.paletteRelease(PointerButton::Left);
        } else if (word.startsWith(QLatin1String("Do"))) {
            game.boardPress(PointerButton::Left, IconPress(word.mid(2).toInt()), true);
            game.boardRelease(PointerButton::Left, IconPress(word.mid(2).toInt()));
        } else if (first == QLatin1Char('D')) {
            game.boardPress(PointerButton::Left, CellPress(a, b), true);
            game.boardRelease(PointerButton::Left, CellPress(a, b));
        } else {
            QFAIL(qPrintable(QStringLiteral("no move ") + word));
        }
    }
}

}  // namespace kilutest
