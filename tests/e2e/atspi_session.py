# The private desktop the AT-SPI tests read the game on: a virtual X server, a session bus and an
# accessibility bus of their own, the processes started on them ended with the test, and pyatspi
# connected to them.
#
# A test calls require_pyatspi() first, game_binary() for its command line, then begin() once;
# start(), read_line() and wait_for() keep to the deadline begin() sets; open_desktop() starts the
# servers and buses, connect() gives pyatspi on them, and finish() runs the test's body, ends every
# process and prints PASS.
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
ATSPI_FOLDERS = ("/usr/libexec", "/usr/lib/at-spi2-core", "/usr/libexec/at-spi2-core")


def skip(why):
    print("SKIP: " + why, flush=True)
    sys.exit(SKIP)


failed = False


def fail(why):
    global failed
    failed = True
    print("FAIL: " + why, flush=True)
    sys.exit(1)


def require_pyatspi():
    """Runs the script again under the system's interpreter where this one lacks pyatspi; skips
    where neither has it."""
    # python3-pyatspi installs for the system's interpreter; another python3 first on PATH lacks it.
    if importlib.util.find_spec("pyatspi") is None:
        if (os.path.exists(SYSTEM_PYTHON) and os.path.realpath(sys.executable) != os.path.realpath(SYSTEM_PYTHON)
                and not os.environ.get("KILU_A11Y_SYSTEM_PYTHON")):
            os.environ["KILU_A11Y_SYSTEM_PYTHON"] = "1"
            os.execv(SYSTEM_PYTHON, [SYSTEM_PYTHON] + sys.argv)
        skip("python3-pyatspi is not installed")


def game_binary(arguments, usage):
    """The game named by the first argument, as an absolute path; fails with `usage` when the
    command line has fewer than `arguments` arguments or no program is there."""
    if len(sys.argv) <= arguments:
        fail("usage: " + usage)
    kilu = os.path.abspath(sys.argv[1])
    if not os.access(kilu, os.X_OK):
        fail("no game binary at " + kilu)
    return kilu


def find_tool(name, folders=()):
    for folder in folders:
        path = os.path.join(folder, name)
        if os.access(path, os.X_OK):
            return path
    return shutil.which(name)


BEGUN = None
DEADLINE = None
scratch = None
started = []  # (name, process), in the order they started
tools = {}


WINDOW_SYSTEM = "x11"


def begin(prefix, seconds, alarm, window_system="x11"):
    """Finds the servers and daemons (skips where one is missing), bounds the run to `seconds` for
    what waits and to `alarm` in all, and makes the scratch folder, which it returns. The desktop
    is an X server, or with `window_system` "wayland" a headless Wayland compositor (weston)."""
    global BEGUN, DEADLINE, WINDOW_SYSTEM, scratch
    WINDOW_SYSTEM = window_system
    tools.update(xvfb=find_tool("Xvfb") or skip("Xvfb is not installed"))
    if window_system == "wayland":
        tools.update(weston=find_tool("weston") or skip("weston is not installed"))
    tools.update(
                 dbus_daemon=find_tool("dbus-daemon") or skip("dbus-daemon is not installed"),
                 dbus_send=find_tool("dbus-send") or skip("dbus-send is not installed"),
                 bus_launcher=find_tool("at-spi-bus-launcher", ATSPI_FOLDERS) or skip("at-spi2-core is not installed"),
                 registryd=find_tool("at-spi2-registryd", ATSPI_FOLDERS) or skip("at-spi2-core is not installed"))
    # The whole run, daemons included, is bounded; a hang fails instead of holding the suite.
    BEGUN = time.monotonic()
    DEADLINE = BEGUN + seconds
    scratch = tempfile.mkdtemp(prefix=prefix)
    signal.signal(signal.SIGTERM, on_signal)
    signal.signal(signal.SIGALRM, lambda number, frame: fail("took longer than %d s" % alarm))
    signal.alarm(alarm)
    return scratch


def elapsed():
    return time.monotonic() - BEGUN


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
    """A process in a group of its own, its output in <name>.log in the scratch folder (appended
    to when the name is started again), ended by cleanup()."""
    log = open(os.path.join(scratch, name + ".log"), "ab")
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
    """probe()'s first true result; fails with `what` (or what() when callable) at the deadline."""
    while time.monotonic() < DEADLINE:
        result = probe()
        if result:
            return result
        time.sleep(interval)
    fail(what() if callable(what) else what)


def open_desktop(**locale):
    """Starts the X server (or the compositor), the session bus, the accessibility bus and its registry, with a home
    and XDG folders in the scratch folder, `locale` (LANG and the like) set and the scratch folder
    "play" made. Returns the environment of the desktop; this script's own environment reaches the
    same buses, for connect()."""
    env = {k: v for k, v in os.environ.items()
           if not k.startswith(("DBUS_", "AT_SPI", "QT_", "XDG_", "GTK_", "WAYLAND"))
           and k not in ("DISPLAY", "NO_AT_BRIDGE")}
    for folder in ("home", "config", "data", "runtime", "play"):
        os.makedirs(os.path.join(scratch, folder), mode=0o700)
    env.update(HOME=os.path.join(scratch, "home"), XDG_CONFIG_HOME=os.path.join(scratch, "config"),
               XDG_DATA_HOME=os.path.join(scratch, "data"), XDG_RUNTIME_DIR=os.path.join(scratch, "runtime"),
               GSETTINGS_BACKEND="memory", **locale)

    # Xvfb picks a display number nobody uses and tells it.
    xvfb = start("xvfb", [tools["xvfb"], "-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                 env, stdout=subprocess.PIPE)
    env["DISPLAY"] = ":" + read_line(xvfb.stdout, "Xvfb")
    if WINDOW_SYSTEM == "wayland":
        # The compositor runs in a window of the X server, which gives it a seat: the X server's
        # keyboard and pointer (xdotool) reach the Wayland window that has the focus. Its socket
        # lies in the private runtime folder, under a name of the test's own.
        env["WAYLAND_DISPLAY"] = "wayland-kilu-test"
        start("weston", [tools["weston"], "--backend=x11-backend.so", "--use-pixman", "--socket=" + env["WAYLAND_DISPLAY"],
                         "--width=1000", "--height=740", "--idle-time=0"], env)
        socket = os.path.join(env["XDG_RUNTIME_DIR"], env["WAYLAND_DISPLAY"])
        wait_for("weston did not open its socket", lambda: os.path.exists(socket))

    bus = start("session-bus", [tools["dbus_daemon"], "--session", "--nofork", "--nopidfile",
                                "--address=unix:path=" + os.path.join(scratch, "runtime", "bus"),
                                "--print-address=1"], env, stdout=subprocess.PIPE)
    env["DBUS_SESSION_BUS_ADDRESS"] = read_line(bus.stdout, "the session bus")

    start("bus-launcher", [tools["bus_launcher"], "--launch-immediately", "--a11y=1"], env)

    def call(destination, path, method, *arguments):
        reply = subprocess.run([tools["dbus_send"], "--session", "--print-reply=literal", "--reply-timeout=1000",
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
    start("registryd", [tools["registryd"]], env)

    os.environ.update({k: env[k] for k in ("DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS",
                                           "AT_SPI_BUS_ADDRESS", "XDG_RUNTIME_DIR", "GSETTINGS_BACKEND")
                       if k in env})
    return env


def game_environment(env):
    """The desktop's environment for the game, accessibility on. The game asks the session bus for
    the accessibility bus: Qt 6.4 given AT_SPI_BUS_ADDRESS connects but never registers with the
    registry."""
    game_env = dict(env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
                    QT_QPA_PLATFORM="wayland" if WINDOW_SYSTEM == "wayland" else "xcb")
    del game_env["AT_SPI_BUS_ADDRESS"]
    # On Wayland the game sees the compositor only, not the X server it runs in.
    if WINDOW_SYSTEM == "wayland":
        del game_env["DISPLAY"]
    return game_env


def connect():
    """pyatspi on the desktop's buses: it connects when it is first imported, so after
    open_desktop()."""
    import pyatspi
    return pyatspi


def nodes(root):
    """Every accessible below root, root included."""
    stack = [root]
    while stack:
        node = stack.pop()
        if node is None:
            continue
        yield node
        stack.extend(node[i] for i in range(node.childCount))


def finish(body):
    """Runs the test's body, ends every process started and removes the scratch folder; PASS when
    the body returned."""
    try:
        body()
    finally:
        cleanup()
    print("PASS", flush=True)
