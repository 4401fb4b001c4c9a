#!/usr/bin/env python3
# The real game under a Wayland compositor, where a window cannot say where it lies: weston runs in
# a window of a virtual X server, which gives it a keyboard (weston's headless back end has none,
# and no window there ever gets the keys). Played by the keys and through AT-SPI (X put down, a
# browser opened and closed, the About box opened from the menu and closed, the keys back on the
# board after each, the game ended by Ctrl+Q), its settings file keeps every remembered place byte
# for byte.
# Usage: wayland_e2e.py <kilu binary> <Qt's plugin folder>. Exits 77 when weston, Qt's Wayland
# platform, xdotool or a tool the AT-SPI tests need is missing.
import os
import sys

# The shared set-up beside this script, wherever the tests run from; no bytecode in the tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import subprocess

from atspi_session import (begin, connect, elapsed, fail, find_tool, finish, game_binary, game_environment,
                           nodes, open_desktop, require_pyatspi, skip, start, wait_for)

require_pyatspi()
KILU = game_binary(2, "wayland_e2e.py <kilu binary> <Qt's plugin folder>")
if not os.path.exists(os.path.join(sys.argv[2], "platforms", "libqwayland-generic.so")):
    skip("Qt's Wayland platform (qt6-wayland) is not installed")

XDOTOOL = find_tool("xdotool") or skip("xdotool is not installed")
scratch = begin("kilu-wayland-", 40, 50, window_system="wayland")

# Every place a player could have, as the game itself writes them, none of them where Qt under
# Wayland reports a window.
SETTINGS = (b"[Point]\r\nLeft=211\r\nTop=123\r\nRectDlgLeft=301\r\nRectDlgTop=202\r\n"
            b"ShowAllLeft=640\r\nShowAllTop=40\r\nShowPatLeft=620\r\nShowPatTop=300\r\n"
            b"UserDlgLeft=250\r\nUserDlgTop=260\r\nAbotDlgLeft=333\r\nAbotDlgTop=222\r\n"
            b"[User]\r\nName=Wayland             \r\n")


def run():
    env = open_desktop(LANG="C.UTF-8")
    play = os.path.join(scratch, "play")
    ini = os.path.join(play, "ZUVAD16.INI")
    with open(ini, "wb") as settings:
        settings.write(SETTINGS)
    game = start("kilu", [KILU, "--dir", play], game_environment(env), cwd=play)

    pyatspi = connect()

    def xdotool(*arguments):
        return subprocess.run([XDOTOOL] + list(arguments), env=env, capture_output=True, text=True).stdout.split()

    # The compositor's window has the X server's keyboard.
    weston = wait_for("weston's window did not appear", lambda: xdotool("search", "--class", "weston"))[0]
    xdotool("windowfocus", "--sync", weston)

    def application():
        if game.poll() is not None:
            fail("the game ended with %d" % game.returncode)
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == "kilu" and app.childCount > 0:
                return app
        return None

    app = wait_for("the game did not appear in the accessibility tree", application, 0.1)
    print("application found after %.1f s" % elapsed(), flush=True)

    def named(name, role):
        return [n for n in nodes(app) if n.name == name and n.getRole() == role]

    def by_name(name, role):
        found = wait_for("no control named %s with role %s" % (name, role), lambda: named(name, role))
        if len(found) != 1:
            fail("%d controls named %s" % (len(found), name))
        return found[0]

    def press(control):
        actions = control.queryAction()
        names = [actions.getName(i) for i in range(actions.nActions)]
        actions.doAction(names.index("Press") if "Press" in names else 0)

    main = wait_for("the main window is not in the accessibility tree",
                    lambda: [n for n in app if n is not None and n.getRole() == pyatspi.ROLE_FRAME])[0]
    board = by_name("盤面", pyatspi.ROLE_IMAGE)

    def keys_on_board(after):
        wait_for("the main window is not active again after %s" % after,
                 lambda: main.getState().contains(pyatspi.STATE_ACTIVE))
        wait_for("the board does not have the keys again after %s" % after,
                 lambda: board.getState().contains(pyatspi.STATE_FOCUSED))

    wait_for("the main window did not become active", lambda: main.getState().contains(pyatspi.STATE_ACTIVE))

    # A little play by the keys: the frame onto the board, X down on the star there.
    xdotool("key", "Right", "Down", "Right", "Right", "Return")
    wait_for(lambda: "X did not go down by the keys; the board reads " + board.description,
             lambda: board.description.startswith("列 3 行 2: X。"))

    # A browser, opened and closed by its button, which takes its corner.
    press(by_name("全回答閲覧", pyatspi.ROLE_PUSH_BUTTON))
    found = by_name("発見数", pyatspi.ROLE_LABEL)
    if not found.description.startswith("この位置の解答"):
        fail("the all-answers browser's count reads '%s'" % found.description)
    press(by_name("閉る(C)", pyatspi.ROLE_PUSH_BUTTON))
    wait_for("the all-answers browser did not close",
             lambda: not found.getState().contains(pyatspi.STATE_SHOWING))
    keys_on_board("the browser closed")

    # The About box, a dialog of its own, opened from the help menu by the keys and closed by
    # Return on OK, which takes its corner.
    xdotool("key", "alt+h")
    xdotool("key", "a")
    ok = by_name("OK", pyatspi.ROLE_PUSH_BUTTON)
    wait_for("the About box did not take the keys", lambda: ok.getState().contains(pyatspi.STATE_FOCUSED))
    xdotool("key", "Return")
    wait_for("the About box did not close", lambda: not named("OK", pyatspi.ROLE_PUSH_BUTTON))
    keys_on_board("the About box closed")
    print("browser and About box opened and closed after %.1f s" % elapsed(), flush=True)

    # Ctrl+Q through the compositor asks first; Return answers Yes, the default, and the game
    # writes its settings as it ends.
    xdotool("key", "ctrl+q")
    yes = by_name("はい(Y)", pyatspi.ROLE_PUSH_BUTTON)
    wait_for("the question to quit did not take the keys", lambda: yes.getState().contains(pyatspi.STATE_FOCUSED))
    xdotool("key", "Return")
    wait_for("the game did not end by Ctrl+Q", lambda: game.poll() is not None)
    if game.returncode != 0:
        fail("the game ended with %d" % game.returncode)
    with open(ini, "rb") as settings:
        written = settings.read()
    if written != SETTINGS:
        fail("the settings file changed under Wayland:\n%r\nwas\n%r" % (written, SETTINGS))


finish(run)
