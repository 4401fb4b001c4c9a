#!/usr/bin/env python3
# Reads the real game's controls through AT-SPI, as a screen reader would: on a virtual X server,
# with a session bus and an accessibility bus of its own, the tool buttons, the board and the
# palette are found by their names, the board's and palette's descriptions follow a move, the
# all-answers browser's counts of finds are read and its box ticked, and the game ends by its menu.
# Usage: accessibility_e2e.py <kilu binary>. Exits 77 when a tool it needs is missing.
import os
import sys

# The shared set-up beside this script, wherever the tests run from; no bytecode in the tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from atspi_session import (begin, connect, elapsed, fail, finish, game_binary, game_environment,
                           nodes, open_desktop, require_pyatspi, start, wait_for)

require_pyatspi()
KILU = game_binary(1, "accessibility_e2e.py <kilu binary>")

scratch = begin("kilu-a11y-", 25, 30)


def run():
    env = open_desktop(LANG="C.UTF-8")
    play = os.path.join(scratch, "play")
    game = start("kilu", [KILU, "--dir", play], game_environment(env), cwd=play)

    pyatspi = connect()
    from gi.repository import GLib

    def application():
        if game.poll() is not None:
            fail("the game ended with %d" % game.returncode)
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == "kilu" and app.childCount > 0:
                return app
        return None

    def listed():
        desktop = pyatspi.Registry.getDesktop(0)
        return ", ".join("%s (%d)" % (a.name, a.childCount) for a in desktop if a is not None) or "none"

    app = wait_for(lambda: "the game did not appear in the accessibility tree; applications: " + listed(),
                   application, 0.1)
    print("application found after %.1f s" % elapsed(), flush=True)

    def by_name(name, role):
        found = [n for n in nodes(app) if n.name == name and n.getRole() == role]
        if len(found) != 1:
            seen = sorted({"%s (%s)" % (n.name, n.getRoleName()) for n in nodes(app) if n.name})
            fail("%d controls named %s with role %s; named ones: %s" % (len(found), name, role, ", ".join(seen)))
        return found[0]

    hints = ["長方形選択", "バージョン情報", "ヘルプ", "自動解析", "作成者名変更", "完成形保存", "完成形閲覧",
             "初期表示", "前に置いた駒削除", "アプリ終了", "全回答閲覧"]
    for hint in hints:
        button = by_name(hint, pyatspi.ROLE_PUSH_BUTTON)
        if not button.description:
            fail("tool button %s has no description" % hint)

    board = by_name("盤面", pyatspi.ROLE_IMAGE)
    palette = by_name("駒パレット", pyatspi.ROLE_IMAGE)
    message = by_name("メッセージ欄", pyatspi.ROLE_LABEL)
    letters = "NYVLUWFZTPI"
    expect_palette = "、".join(letter + " 未使用" for letter in letters)
    if palette.description != expect_palette:
        fail("palette reads '%s'" % palette.description)
    if board.description != "盤 6×10、カーソルは盤の外。駒方向選択: 駒なし":
        fail("board reads '%s'" % board.description)
    if message.description != "駒Ｘを置く位置を＊から選択して下さい。":
        fail("message panel reads '%s'" % message.description)

    # Moves as a player makes them, by the registry's synthetic pointer: over the star of start 1,
    # within that cell, over the star of start 3, a click there, and a click on V in the palette.
    changes = []
    pyatspi.Registry.registerEventListener(lambda event: changes.append(event.source.name),
                                           "object:property-change:accessible-description")
    context = GLib.MainContext.default()

    def drain():
        while context.pending():
            context.iteration(False)

    def settle(node, what, probe):
        def check():
            drain()
            return probe(node.description)
        wait_for(lambda: "%s: '%s'" % (what, node.description), check, 0.05)
        # The events sent before the description was read are queued by now.
        drain()

    def cell_centre(column, row):
        extents = board.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return extents.x + 30 + 25 * column + 12, extents.y + 30 + 25 * row + 12

    def pointer(x, y, action=pyatspi.MOUSE_ABS):
        pyatspi.Registry.generateMouseEvent(x, y, action)

    # The game sends events only for kinds a client listens to, and learns of the listener a little
    # later: the pointer goes to and fro until the first announcement arrives.
    def announced():
        for row in (0, 1):
            pointer(*cell_centre(0, row))
            settle(board, "the board did not follow the pointer", lambda d: d.startswith("列 1 行 %d:" % (row + 1)))
        return "盤面" in changes
    wait_for("no change of the board's description was announced", announced, 0)

    x, y = cell_centre(1, 2)
    told = changes.count("盤面")
    pointer(x, y)
    settle(board, "the board did not describe the star under the pointer", lambda d: d.startswith("列 2 行 3: ＊"))
    pointer(x + 5, y + 5)
    x, y = cell_centre(2, 2)
    pointer(x, y)
    settle(board, "the board did not follow the pointer", lambda d: d.startswith("列 3 行 3: ＊"))
    if changes.count("盤面") != told + 2:
        fail("%d announcements for two new cells" % (changes.count("盤面") - told))
    pointer(x, y, pyatspi.MOUSE_B1C)
    settle(board, "the board did not describe the X piece", lambda d: d.startswith("列 3 行 3: X"))

    extents = palette.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    x, y = extents.x + 15, extents.y + 30 * letters.index("V") + 15
    pointer(x, y)
    pointer(x, y, pyatspi.MOUSE_B1C)
    settle(palette, "the palette did not describe V in hand", lambda d: "V 選択中" in d)
    settle(board, "the chooser of V is not described", lambda d: "駒方向選択: 駒V、" in d)
    if "駒パレット" not in changes:
        fail("the palette's new description was not announced")
    print("names and descriptions read through AT-SPI", flush=True)

    # The all-answers browser, opened by its button's action: the count of finds, the mark of the
    # answer shown and the box that steps through the answers not found yet, each by its name.
    eturan = by_name("全回答閲覧", pyatspi.ROLE_PUSH_BUTTON).queryAction()
    eturan.doAction(0)
    found = wait_for("the all-answers browser did not open", lambda: [
        n for n in nodes(app) if n.name == "発見数" and n.getRole() == pyatspi.ROLE_LABEL])[0]
    if found.description != "この位置の解答 262 個のうち 0 個を発見":
        fail("the count of finds reads '%s'" % found.description)
    mark = by_name("発見の印", pyatspi.ROLE_LABEL)
    settle(mark, "the mark of the answer shown is not described", lambda d: d == "この解答は未発見")
    box = by_name("未発見のみ", pyatspi.ROLE_CHECK_BOX)
    if not box.description:
        fail("the box of the answers not found has no description")
    box.queryAction().doAction(0)
    wait_for("the box of the answers not found did not tick",
             lambda: box.getState().contains(pyatspi.STATE_CHECKED))
    print("the all-answers browser read through AT-SPI", flush=True)

    # The menu's quit, by its accessible action: the game ends as the player ends it, so a
    # sanitized build reports what it found.
    quit_item = by_name("終了(X)", pyatspi.ROLE_MENU_ITEM)
    actions = quit_item.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    if "Press" not in names:
        fail("the quit item offers %s" % names)
    actions.doAction(names.index("Press"))
    wait_for("the game did not end by its menu", lambda: game.poll() is not None)
    if game.returncode != 0:
        fail("the game ended with %d" % game.returncode)


finish(run)
