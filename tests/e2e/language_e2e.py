#!/usr/bin/env python3
# The real game switched to English from its menu and back, read through AT-SPI on a virtual X
# server with buses of its own, on a desktop set to English. A first run reads every text of the
# main window (the names and descriptions of its controls and menus) and of the rectangle dialog in
# Japanese, and photographs the window. English is chosen from 表示 → 言語 by the keys: every menu
# text reads English, and every text the translation files translate, the message panel and the
# dialog included, reads as they say. The game quits and starts again: still English, text for
# text. 日本語 is chosen: every text and every pixel of the window are the first run's again. The
# settings file keeps each choice. Texts still Japanese in English are listed in a NOTE.
# Usage: language_e2e.py <kilu binary> <folder of the .ts files>. Exits 77 when a tool it needs is
# missing.
import glob
import os
import re
import subprocess
import sys
import time
import xml.etree.ElementTree as ElementTree

# The shared set-up beside this script, wherever the tests run from; no bytecode in the tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from atspi_session import (begin, connect, elapsed, fail, find_tool, finish, game_binary,
                           game_environment, nodes, open_desktop, require_pyatspi, skip, start, wait_for)

require_pyatspi()
KILU = game_binary(2, "language_e2e.py <kilu binary> <folder of the .ts files>")
TS_FILES = sorted(glob.glob(os.path.join(sys.argv[2], "*_en.ts")))
if not TS_FILES:
    fail("no English .ts file in " + sys.argv[2])
IMPORT = find_tool("import") or skip("imagemagick is not installed")
COMPARE = find_tool("compare") or skip("imagemagick is not installed")
XDOTOOL = find_tool("xdotool") or skip("xdotool is not installed")
scratch = begin("kilu-lang-", 60, 70)


def shown(text):
    """A caption as the screen reader gets it: the mnemonic's ampersand taken out."""
    return re.sub(r"&(.)", r"\1", text)


def english_of():
    """Japanese text as shown -> its English as shown, from every English .ts file."""
    table = {}
    for ts_file in TS_FILES:
        for message in ElementTree.parse(ts_file).getroot().iter("message"):
            translation = message.find("translation")
            if translation is not None and translation.get("type") is None and translation.text:
                table[shown(message.findtext("source", ""))] = shown(translation.text)
    return table


def has_japanese(text):
    return any(ord(c) >= 0x3000 for c in text)


def run():
    # An English desktop: the game is Japanese all the same until the player chooses.
    env = open_desktop(LANG="en_US.UTF-8", LANGUAGE="en")
    game_env = game_environment(env)
    play = os.path.join(scratch, "play")
    settings = os.path.join(play, "ZUVAD16.INI")

    pyatspi = connect()

    # The pointer rests off the window, so that no control is hovered and no tool tip shows.
    pyatspi.Registry.generateMouseEvent(1010, 750, pyatspi.MOUSE_ABS)

    def start_game():
        game = start("kilu", [KILU, "--dir", play], game_env, cwd=play)

        def application():
            if game.poll() is not None:
                fail("the game ended with %d" % game.returncode)
            for app in pyatspi.Registry.getDesktop(0):
                if app is not None and app.name == "kilu" and app.childCount > 0:
                    return app
            return None
        return game, wait_for("the game did not appear in the accessibility tree", application, 0.1)

    def texts(root):
        """(role, name, description) of every node below root, in the tree's order."""
        return [(n.getRoleName(), n.name or "", n.description or "") for n in nodes(root)]

    def keys(*names):
        """Keys typed into the main window, as the player types them."""
        window = subprocess.run([XDOTOOL, "search", "--onlyvisible", "--name", "KILU16W"], env=env,
                                capture_output=True, text=True).stdout.split()
        if not window:
            fail("no main window to type into")
        subprocess.run([XDOTOOL, "windowfocus", "--sync", window[0]], env=env, capture_output=True, timeout=5)
        for name in names:
            subprocess.run([XDOTOOL, "key", "--clearmodifiers", name], env=env, check=True)
            time.sleep(0.3)

    def main_frame(app):
        return wait_for("the main window has no frame",
                        lambda: [n for n in app if n is not None and n.getRole() == pyatspi.ROLE_FRAME
                                 and "KILU16W" in (n.name or "")])[0]

    def photograph(app, name):
        """The main window's pixels, for a comparison pixel for pixel."""
        extents = main_frame(app).queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        path = os.path.join(scratch, name + ".png")
        geometry = "%dx%d+%d+%d" % (extents.width, extents.height, extents.x, extents.y)
        shot = subprocess.run([IMPORT, "-display", env["DISPLAY"], "-window", "root", "-crop", geometry, "+repage",
                               path], capture_output=True, text=True)
        if shot.returncode != 0:
            fail("no screenshot: " + shot.stderr)
        return path

    def same_pixels(a, b):
        result = subprocess.run([COMPARE, "-metric", "AE", a, b, "null:"], capture_output=True, text=True)
        return result.returncode == 0 and result.stderr.strip() == "0"

    def rectangle_dialog(app, item="r"):
        """The rectangle dialog's texts, its caption first: opened from the options menu by the
        item's letter (R in Japanese, B for Board Size in English) and cancelled by Escape."""
        keys("alt+o", item)
        box = wait_for("the rectangle dialog did not open", lambda: [
            n for n in app if n is not None and n.getRole() == pyatspi.ROLE_DIALOG])[0]
        time.sleep(0.3)
        seen = texts(box)
        subprocess.run([XDOTOOL, "key", "Escape"], env=env, check=True)
        wait_for("the rectangle dialog did not close", lambda: not [
            n for n in app if n is not None and n.getRole() == pyatspi.ROLE_DIALOG])
        return seen

    def quit_game(game):
        """Quits by the file menu: Alt+F, X in either language."""
        keys("alt+f", "x")
        wait_for("the game did not end by its menu", lambda: game.poll() is not None)
        if game.returncode != 0:
            fail("the game ended with %d" % game.returncode)

    def language_in_file():
        with open(settings, "rb") as ini:
            found = re.search(rb"\[Language\]\r\nName=(\w+)\r\n", ini.read())
        return found.group(1).decode() if found else None

    english = english_of()

    def expected(text):
        """What the translation files make of a text as shown; None where they have no English.
        A tool tip may end in its key, as "… (H)"."""
        if text in english:
            return english[text]
        keyed = re.fullmatch(r"(.*) (\([^()]+\))", text, re.S)
        if keyed and keyed.group(1) in english:
            return english[keyed.group(1)] + " " + keyed.group(2)
        return None

    def check_english(japanese_texts, english_texts, untranslated):
        """Node for node: the English the files give, menus all English. The count of menu texts."""
        if [r for r, n, d in japanese_texts] != [r for r, n, d in english_texts]:
            fail("the controls differ between the languages")
        menus = 0
        for (role, *ja), (_, *en) in zip(japanese_texts, english_texts):
            for text, text_en in zip(ja, en):
                want = expected(text)
                menu = role in ("menu", "menu item") and has_japanese(text) and not text.startswith("日本語")
                menus += menu
                if want is not None:
                    if text_en != want:
                        fail("%s %r reads %r, not %r" % (role, text, text_en, want))
                elif menu:
                    fail("the menu text %r has no English in the translation files" % text)
                elif has_japanese(text) and text_en == text and not text.startswith("日本語"):
                    untranslated.add(text)
        return menus

    # The first run, in Japanese whatever the desktop's language.
    game, app = start_game()
    time.sleep(0.5)
    japanese = texts(app)
    japanese_picture = photograph(app, "japanese")
    if ("menu item", "ファイル(F)", "") not in japanese:
        fail("the game did not start in Japanese: " + repr(japanese[:20]))
    japanese_dialog = rectangle_dialog(app)
    print("Japanese read after %.1f s" % elapsed(), flush=True)

    # 表示 → 言語 → English, by the menus' mnemonics.
    keys("alt+v", "g", "e")
    wait_for("the menus did not turn English", lambda: [n for n in nodes(app) if n.name == "File"])
    time.sleep(0.3)
    in_english = texts(app)
    untranslated = set()
    menus = check_english(japanese, in_english, untranslated)
    if menus == 0:
        fail("no menu text read in Japanese")
    english_dialog = rectangle_dialog(app, "b")
    check_english(japanese_dialog, english_dialog, untranslated)
    if untranslated:
        print("NOTE: not translated yet: " + ", ".join(sorted(untranslated)), flush=True)
    quit_game(game)
    if language_in_file() != "en":
        fail("the settings file keeps the language %r, not en" % language_in_file())
    print("English read after %.1f s" % elapsed(), flush=True)

    # Started again: still English, text for text.
    game, app = start_game()
    time.sleep(0.5)
    again = texts(app)
    if again != in_english:
        fail("started again, the game reads otherwise: %r" % [t for t in again if t not in in_english][:10])
    if rectangle_dialog(app, "b") != english_dialog:
        fail("started again, the rectangle dialog reads otherwise")

    # Back to Japanese, from View → Language → 日本語: every text and pixel of the first run.
    keys("alt+v", "g", "j")
    wait_for("the menus did not turn Japanese", lambda: [n for n in nodes(app) if n.name == "ファイル(F)"])
    time.sleep(0.5)
    back = texts(app)
    if back != japanese:
        fail("back in Japanese, these differ: %r" % [t for t in back if t not in japanese][:10])
    if rectangle_dialog(app) != japanese_dialog:
        fail("back in Japanese, the rectangle dialog reads otherwise")
    if not same_pixels(japanese_picture, photograph(app, "back")):
        fail("back in Japanese, the window's pixels differ from the first run's")
    quit_game(game)
    if language_in_file() != "ja":
        fail("the settings file keeps the language %r, not ja" % language_in_file())


finish(run)
