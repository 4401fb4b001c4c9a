#!/usr/bin/env python3
# Reads the real game's controls through AT-SPI, as a screen reader would: on a virtual X server,
# with a session bus and an accessibility bus of its own, the tool buttons, the board and the
# palette are found by their names, the board's and palette's descriptions follow a move, the
# all-answers browser's counts of finds are read and its box ticked, and the game ends by its menu.
# Usage: accessibility_e2e.py <kilu binary>. Exits 77 when a tool it needs is missing.
import ctypes
import importlib.util
import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIP = 77
SYSTEM_PYTHON = "/usr/bin/python3"


def skip(why):
    print("SKIP: " + why, flush=True)
    sys.exit(SKIP)


failed = False


def fail(why):
    global failed
    failed = True
    print("FAIL: " + why, flush=True)
    sys.exit(1)


# python3-pyatspi installs for the system's interpreter; another python3 first on PATH lacks it.
if importlib.util.find_spec("pyatspi") is None:
    if (os.path.exists(SYSTEM_PYTHON) and os.path.realpath(sys.executable) != os.path.realpath(SYSTEM_PYTHON)
            and not os.environ.get("KILU_A11Y_SYSTEM_PYTHON")):
        os.environ["KILU_A11Y_SYSTEM_PYTHON"] = "1"
        os.execv(SYSTEM_PYTHON, [SYSTEM_PYTHON] + sys.argv)
    skip("python3-pyatspi is not installed")

if len(sys.argv) < 2:
    fail("usage: accessibility_e2e.py <kilu binary>")
KILU = os.path.abspath(sys.argv[1])
if not os.access(KILU, os.X_OK):
    fail("no game binary at " + KILU)


def find_tool(name, folders=()):
    for folder in folders:
        path = os.path.join(folder, name)
        if os.access(path, os.X_OK):
            return path
    return shutil.which(name)


ATSPI_FOLDERS = ("/usr/libexec", "/usr/lib/at-spi2-core", "/usr/libexec/at-spi2-core")
XVFB = find_tool("Xvfb") or skip("Xvfb is not installed")
DBUS_DAEMON = find_tool("dbus-daemon") or skip("dbus-daemon is not installed")
DBUS_SEND = find_tool("dbus-send") or skip("dbus-send is not installed")
BUS_LAUNCHER = find_tool("at-spi-bus-launcher", ATSPI_FOLDERS) or skip("at-spi2-core is not installed")
REGISTRYD = find_tool("at-spi2-registryd", ATSPI_FOLDERS) or skip("at-spi2-core is not installed")

# The whole run, daemons included, is bounded; a hang fails instead of holding the suite.
BEGUN = time.monotonic()
DEADLINE = BEGUN + 25
scratch = tempfile.mkdtemp(prefix="kilu-a11y-")
started = []  # (name, process), in the order they started


def cleanup():
    for name, process in reversed(started):
        if process.poll() is None:
            try:
                os.killpg(process.pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
    for name, process in reversed(started):
        try:
            process.wait(timeout=3)
        except subprocess.TimeoutExpired:
            try:
                os.killpg(process.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            process.wait()
        # What a daemon started in its own group (the accessibility bus) goes with the group.
        try:
            os.killpg(process.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
    # What the daemons and the game said, when it helps to tell why.
    if failed:
        for name, process in started:
            path = os.path.join(scratch, name + ".log")
            if os.path.exists(path):
                with open(path, "rb") as log:
                    text = log.read()[-2000:].decode(errors="replace").strip()
                if text:
                    print("--- %s (exit %s):\n%s" % (name, process.returncode, text), flush=True)
    shutil.rmtree(scratch, ignore_errors=True)


def on_signal(number, frame):
    fail("stopped by signal %d" % number)


signal.signal(signal.SIGTERM, on_signal)
signal.signal(signal.SIGALRM, lambda number, frame: fail("took longer than 30 s"))
signal.alarm(30)


try:
    LIBC = ctypes.CDLL(None, use_errno=True)
except OSError:
    LIBC = None


def own_group_ended_with_us():
    """In the child: a group of its own to end it by, and a signal should this script be killed."""
    os.setsid()
    if LIBC is not None:
        LIBC.prctl(1, signal.SIGTERM)  # PR_SET_PDEATHSIG


def start(name, command, env, **options):
    log = open(os.path.join(scratch, name + ".log"), "wb")
    process = subprocess.Popen(command, env=env, stdout=options.pop("stdout", log), stderr=log,
                               preexec_fn=own_group_ended_with_us, **options)
    started.append((name, process))
    return process


def read_line(stream, what):
    """One line from a daemon's pipe, within the deadline."""
    data = b""
    while not data.endswith(b"\n"):
        left = DEADLINE - time.monotonic()
        if left <= 0 or not select.select([stream], [], [], left)[0]:
            fail(what + " did not answer")
        chunk = os.read(stream.fileno(), 256)
        if not chunk:
            fail(what + " ended before answering")
        data += chunk
    return data.decode().strip()


def wait_for(what, probe, interval=0.05):
    while time.monotonic() < DEADLINE:
        result = probe()
        if result:
            return result
        time.sleep(interval)
    fail(what() if callable(what) else what)


def run():
    env = {k: v for k, v in os.environ.items()
           if not k.startswith(("DBUS_", "AT_SPI", "QT_", "XDG_", "GTK_", "WAYLAND"))
           and k not in ("DISPLAY", "NO_AT_BRIDGE")}
    for folder in ("home", "config", "data", "runtime", "play"):
        os.makedirs(os.path.join(scratch, folder), mode=0o700)
    env.update(HOME=os.path.join(scratch, "home"), XDG_CONFIG_HOME=os.path.join(scratch, "config"),
               XDG_DATA_HOME=os.path.join(scratch, "data"), XDG_RUNTIME_DIR=os.path.join(scratch, "runtime"),
               GSETTINGS_BACKEND="memory", LANG="C.UTF-8")

    # Xvfb picks a display number nobody uses and tells it.
    xvfb = start("xvfb", [XVFB, "-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"], env,
                 stdout=subprocess.PIPE)
    env["DISPLAY"] = ":" + read_line(xvfb.stdout, "Xvfb")

    bus = start("session-bus", [DBUS_DAEMON, "--session", "--nofork", "--nopidfile",
                                "--address=unix:path=" + os.path.join(scratch, "runtime", "bus"),
                                "--print-address=1"], env, stdout=subprocess.PIPE)
    env["DBUS_SESSION_BUS_ADDRESS"] = read_line(bus.stdout, "the session bus")

    start("bus-launcher", [BUS_LAUNCHER, "--launch-immediately", "--a11y=1"], env)

    def call(destination, path, method, *arguments):
        reply = subprocess.run([DBUS_SEND, "--session", "--print-reply=literal", "--reply-timeout=1000",
                                "--dest=" + destination, path, method] + list(arguments),
                               env=env, capture_output=True, text=True)
        return reply.stdout.strip() if reply.returncode == 0 else ""

    # Asked only once the launcher owns its name: a call before would start a second launcher.
    wait_for("the accessibility bus launcher did not start",
             lambda: call("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner",
                          "string:org.a11y.Bus").endswith("true"))
    env["AT_SPI_BUS_ADDRESS"] = call("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus.GetAddress")
    if not env["AT_SPI_BUS_ADDRESS"]:
        fail("the accessibility bus has no address")
    start("registryd", [REGISTRYD], env)

    # The game asks the session bus for the accessibility bus: Qt 6.4 given AT_SPI_BUS_ADDRESS
    # connects but never registers with the registry.
    game_env = dict(env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1", QT_QPA_PLATFORM="xcb")
    del game_env["AT_SPI_BUS_ADDRESS"]
    play = os.path.join(scratch, "play")
    game = start("kilu", [KILU, "--dir", play], game_env, cwd=play)

    # The client reads the same buses; pyatspi connects when it is first imported.
    os.environ.update({k: env[k] for k in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS",
                                           "XDG_RUNTIME_DIR", "GSETTINGS_BACKEND")})
    import pyatspi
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
    print("application found after %.1f s" % (time.monotonic() - BEGUN), flush=True)

    def nodes(root):
        stack = [root]
        while stack:
            node = stack.pop()
            if node is None:
                continue
            yield node
            stack.extend(node[i] for i in range(node.childCount))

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


try:
    run()
finally:
    cleanup()
print("PASS", flush=True)
