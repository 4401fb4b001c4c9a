#!/usr/bin/env python3
"""Times the start of programs from outside: from the exec until the program prints "painted"
(the game does once its board is drawn when KILU_MARK_PAINTED is set; bench_minimal_window once
its window is). The programs are run in turns, round after round, so that each sees the same load;
each one's median and its ratio to the floor (the minimal Qt Widgets program) are printed.

usage: start-times.py [--repeats N] [--platform offscreen|xvfb] [--no-session-bus] [--text-floor]
                      --floor PROGRAM
                      --game [LABEL=]PROGRAM [--game [LABEL=]PROGRAM ...]

Each game starts with --dir on an empty folder of its own (default settings, nothing saved: the
process is killed once it has drawn). Under xvfb every program shares one virtual X server.

Every program is given one D-Bus session bus started for the run, as a desktop session gives it:
the game's menu bar asks the bus whether the desktop shows menus itself, and with no bus at all
the D-Bus library would start one for each program (dbus-launch), which no desktop does. With
--no-session-bus the programs are left to that. --text-floor adds the floor writing a line of
text ("floor+text"), which shows what the fonts' set-up costs every program that shows text.
"""
import argparse
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time


def start_xvfb():
    read, write = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write), "-screen", "0", "2560x1600x24", "-nolisten", "tcp"],
        pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as pipe:
        number = pipe.readline().strip()
    if not number:
        server.kill()
        sys.exit("start-times: Xvfb did not start")
    return server, ":" + number


def start_session_bus():
    bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address"], stdout=subprocess.PIPE,
                           stderr=subprocess.DEVNULL)
    address = bus.stdout.readline().decode().strip()
    if not address:
        bus.kill()
        sys.exit("start-times: dbus-daemon did not start")
    return bus, address


def time_start(command, env, timeout=30.0):
    """Seconds from the exec until the program's "painted" line."""
    began = time.perf_counter()
    process = subprocess.Popen(command, env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    try:
        deadline = began + timeout
        for line in process.stdout:
            if line.strip() == b"painted":
                return time.perf_counter() - began
            if time.perf_counter() > deadline:
                break
        sys.exit("start-times: %s ended or hung without drawing" % command[0])
    finally:
        process.send_signal(signal.SIGKILL)
        process.wait()


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--repeats", type=int, default=40)
    parser.add_argument("--platform", choices=["offscreen", "xvfb"], default="xvfb")
    parser.add_argument("--no-session-bus", dest="session_bus", action="store_false")
    parser.add_argument("--text-floor", action="store_true")
    parser.add_argument("--floor", required=True)
    parser.add_argument("--game", action="append", required=True)
    args = parser.parse_args()

    scratch = tempfile.mkdtemp(prefix="start-times-")
    env = dict(os.environ, KILU_MARK_PAINTED="1", HOME=scratch, XDG_CONFIG_HOME=scratch + "/config",
               XDG_DATA_HOME=scratch + "/data", XDG_RUNTIME_DIR=scratch + "/runtime", LANG="C.UTF-8")
    os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700)
    server = bus = None
    if args.session_bus:
        bus, env["DBUS_SESSION_BUS_ADDRESS"] = start_session_bus()
    if args.platform == "xvfb":
        server, env["DISPLAY"] = start_xvfb()
        env["QT_QPA_PLATFORM"] = "xcb"
    else:
        env["QT_QPA_PLATFORM"] = "offscreen"

    programs = [("floor", [os.path.abspath(args.floor)])]
    if args.text_floor:
        programs.append(("floor+text", [os.path.abspath(args.floor), "--text"]))
    for k, game in enumerate(args.game):
        label, _, path = game.rpartition("=")
        folder = os.path.join(scratch, "game%d" % k)
        os.makedirs(folder)
        programs.append((label or "game%d" % k, [os.path.abspath(path), "--dir", folder]))
    try:
        # One unmeasured start of each, so that every program's files are in the page cache.
        for _, command in programs:
            time_start(command, env)
        times = {label: [] for label, _ in programs}
        for round_ in range(args.repeats):
            # A different program first in each round.
            turn = programs[round_ % len(programs):] + programs[:round_ % len(programs)]
            for label, command in turn:
                times[label].append(time_start(command, env))
    finally:
        for process in (server, bus):
            if process is not None:
                process.kill()
                process.wait()
        shutil.rmtree(scratch, ignore_errors=True)

    floor = statistics.median(times["floor"])
    print("platform %s, %s, %d starts each, in turns" %
          (args.platform, "a session bus" if args.session_bus else "no session bus", args.repeats))
    print("%-12s %10s %10s %10s %8s" % ("program", "median ms", "min ms", "max ms", "/ floor"))
    for label, _ in programs:
        series = times[label]
        median = statistics.median(series)
        print("%-12s %10.2f %10.2f %10.2f %8.2f" % (label, 1e3 * median, 1e3 * min(series), 1e3 * max(series),
                                                   median / floor))


if __name__ == "__main__":
    main()
