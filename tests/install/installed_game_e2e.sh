#!/usr/bin/env bash
# The installed game as a new player meets it: installed into a fresh prefix, started under a
# virtual X server from a read-only folder with its own HOME, XDG_CONFIG_HOME and XDG_DATA_HOME and
# no XDG_DATA_DIRS. The all-answers browser shows the installed archive's answers, a board saved by
# the analysis lands in the data folder, quitting writes the settings into the config folder with
# no error box, and nothing else is written anywhere.
# Usage: installed_game_e2e.sh <build directory>
set -uo pipefail
. "$(dirname "$0")/../../scripts/lib/xvfb.sh"

build=${1:?build directory}
skip() { echo "SKIP: $*"; exit 77; }
fail() { echo "FAIL: $*"; exit 1; }
for tool in Xvfb xdotool xwininfo import convert cmake; do
  command -v "$tool" >/dev/null 2>&1 || skip "$tool is not installed"
done

scratch=$(mktemp -d)
xvfb_pid=""
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  chmod -R u+w "$scratch" 2>/dev/null
  rm -rf "$scratch"
}
trap cleanup EXIT

prefix=$scratch/prefix
cmake --install "$build" --prefix "$prefix" >"$scratch/install.log" 2>&1 || fail "cmake --install failed: $(tail -5 "$scratch/install.log")"
[ -x "$prefix/bin/kilu" ] || fail "no bin/kilu in the installed tree"
[ -f "$prefix/share/kilu/BKILU610.DAT" ] || fail "no share/kilu/BKILU610.DAT in the installed tree"

home=$scratch/home
config=$home/config
data=$home/data
readonly_dir=$scratch/readonly
mkdir -p "$home" "$readonly_dir"
chmod 555 "$readonly_dir"
# What the tree looked like before the game ran; the game may not change it.
(cd "$prefix" && find . -printf '%p %s %T@\n' | sort) >"$scratch/prefix.before"

start_xvfb 161 230 1024x768x24 "$scratch/xvfb.log" || skip "could not start Xvfb on a free display"

# The game's own environment: its folders, no data folders of the system, no caller's desktop (and
# no session bus, which a desktop would have: without one the bus library starts its own under HOME).
(cd "$readonly_dir" && exec env -i PATH="$PATH" DISPLAY="$DISPLAY" HOME="$home" XDG_CONFIG_HOME="$config" \
  XDG_DATA_HOME="$data" XDG_CACHE_HOME="$scratch/cache" XDG_RUNTIME_DIR="$scratch/runtime" LANG=C.UTF-8 \
  DBUS_SESSION_BUS_ADDRESS="unix:path=$scratch/no-session-bus" \
  QT_QPA_PLATFORM=xcb "$prefix/bin/kilu") >"$scratch/kilu.log" 2>&1 &
game_pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name "KILU16W" | head -1)
[ -n "$window" ] || fail "the game window did not appear: $(cat "$scratch/kilu.log")"

info=$(xwininfo -id "$window")
wx=$(awk -F: '/Absolute upper-left X/ {print $2+0}' <<<"$info")
wy=$(awk -F: '/Absolute upper-left Y/ {print $2+0}' <<<"$info")
wh=$(awk -F: '/Height/ {print $2+0}' <<<"$info")
ox=$wx
oy=$((wy + wh - 368))
click() { # client x y
  xdotool mousemove --sync $((ox + $1)) $((oy + $2)) click 1
  sleep 0.2
}
cell() { # column row -> client point
  echo "$((30 + 25 * $1 + 12)) $((30 + 25 * $2 + 12))"
}
boxes() { xdotool search --onlyvisible --name "ZUVAD16" 2>/dev/null | wc -l; }

# X on start 1, then I, V and L of the first 6x10 answer: palette cell, orientation icon, anchor.
click $(cell 1 2)
for move in "10 1 9 0" "2 2 0 3" "3 1 0 0"; do
  set -- $move
  click $((598 + 2 + 15)) $((1 + 30 * $1 + 15))
  click $((400 + 40 * ($2 % 4) + 20)) $((220 + 40 * ($2 / 4) + 20))
  click $(cell "$3" "$4")
done

# The all-answers browser from the installed archive: its board shows piece colours.
click $((16 + 16)) $((288 + 16))
browser=$(timeout 10 xdotool search --sync --onlyvisible --name "全解答閲覧" | head -1)
[ -n "$browser" ] || fail "the all-answers browser did not open (no archive found?)"
sleep 0.5
binfo=$(xwininfo -id "$browser")
bx=$(awk -F: '/Absolute upper-left X/ {print $2+0}' <<<"$binfo")
by=$(awk -F: '/Absolute upper-left Y/ {print $2+0}' <<<"$binfo")
import -display "$DISPLAY" -window root "$scratch/browser.png" || fail "no screenshot"
# The first answer of start 1 has L in its top-left cell: the browser's picture at (25, 30).
colour=$(convert "$scratch/browser.png" -format "%[fx:int(255*p{$((bx + 25 + 11)),$((by + 30 + 11))}.r+0.5)],%[fx:int(255*p{$((bx + 25 + 11)),$((by + 30 + 11))}.g+0.5)],%[fx:int(255*p{$((bx + 25 + 11)),$((by + 30 + 11))}.b+0.5)]" info:)
[ "$colour" = "0,0,255" ] || fail "the browser's first cell is $colour, not the blue of L"
click $((16 + 16)) $((288 + 16))

# The analysis: save the first completion (Yes is the default button), then stop.
click $((406 + 16)) $((332 + 2 + 16))
for _ in $(seq 50); do [ "$(boxes)" -gt 0 ] && break; sleep 0.1; done
[ "$(boxes)" -gt 0 ] || fail "the analysis asked nothing"
xdotool key Return
sleep 0.5
for _ in $(seq 50); do [ "$(boxes)" -gt 0 ] && break; sleep 0.1; done
xdotool key Escape
sleep 0.5
saved="$data/kilu/VIDER6_1.ANS"
[ -f "$saved" ] || fail "the saved board is not in the data folder: $(find "$home" | tr '\n' ' ')"
[ "$(stat -c %s "$saved")" -eq 123 ] || fail "the data folder's shape file holds $(stat -c %s "$saved") bytes"

# Quit from the menu: no error box, the settings in the config folder.
xdotool windowfocus --sync "$window" 2>/dev/null || true
xdotool key --clearmodifiers alt+f
sleep 0.4
xdotool key x
for _ in $(seq 100); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$game_pid" 2>/dev/null && fail "the game did not quit (an error box about the settings?)"
wait "$game_pid"
status=$?
game_pid=""
[ "$status" -eq 0 ] || fail "the game exited with status $status"
[ -f "$config/kilu/ZUVAD16.INI" ] || fail "the settings are not in the config folder: $(find "$home" | tr '\n' ' ')"

# Nothing else written: the home holds the two files and their folders, the read-only folder is
# empty, the installed tree is as it was.
written=$(cd "$home" && find . -mindepth 1 | sort | tr '\n' ' ')
[ "$written" = "./config ./config/kilu ./config/kilu/ZUVAD16.INI ./data ./data/kilu ./data/kilu/VIDER6_1.ANS " ] ||
  fail "the home holds more than the settings and the saved board: $written"
[ -z "$(ls -A "$readonly_dir")" ] || fail "the game wrote into the folder it was started from"
(cd "$prefix" && find . -printf '%p %s %T@\n' | sort) >"$scratch/prefix.after"
cmp -s "$scratch/prefix.before" "$scratch/prefix.after" || fail "the game changed the installed tree"
echo PASS
