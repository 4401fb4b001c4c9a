#!/usr/bin/env bash
# Plays the real game under a virtual X server: X on a start cell, a palette piece, quit by the menu.
# Usage: play_e2e.sh <kilu binary> <directory holding the BKILU*.DAT archives>
set -uo pipefail

kilu=${1:?kilu binary}
archives=${2:-}
skip() { echo "SKIP: $*"; exit 77; }
fail() { echo "FAIL: $*"; exit 1; }
for tool in Xvfb xdotool xwininfo import convert; do
  command -v "$tool" >/dev/null 2>&1 || skip "$tool is not installed"
done
[ -x "$kilu" ] || fail "no game binary at $kilu"
kilu=$(cd "$(dirname "$kilu")" && pwd)/$(basename "$kilu")

scratch=$(mktemp -d)
xvfb_pid=""
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$scratch"
}
trap cleanup EXIT

# A display number nobody uses.
display=""
for n in $(seq 93 160); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || skip "no free display number"
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >"$scratch/xvfb.log" 2>&1 &
xvfb_pid=$!
export DISPLAY=$display
for _ in $(seq 100); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.05; done
xdotool getmouselocation >/dev/null 2>&1 || fail "Xvfb did not start on $display"

play="$scratch/play"
mkdir -p "$play"
[ -n "$archives" ] && cp "$archives"/BKILU*.DAT "$play"/ 2>/dev/null

started=$(date +%s%N)
(cd "$play" && exec "$kilu") >"$scratch/kilu.log" 2>&1 &
game_pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name "KILU16W" | head -1)
[ -n "$window" ] || fail "the game window did not appear"
echo "window shown after $(( ($(date +%s%N) - started) / 1000000 )) ms"
[ "$(xdotool getwindowname "$window")" = "キルー KILU16W.EXE" ] || fail "caption is '$(xdotool getwindowname "$window")'"

# The client area is the window's lower 632 x 368 pixels; the menu bar lies above it.
info=$(xwininfo -id "$window")
wx=$(awk -F: '/Absolute upper-left X/ {print $2+0}' <<<"$info")
wy=$(awk -F: '/Absolute upper-left Y/ {print $2+0}' <<<"$info")
ww=$(awk -F: '/Width/ {print $2+0}' <<<"$info")
wh=$(awk -F: '/Height/ {print $2+0}' <<<"$info")
[ "$ww" -eq 632 ] || fail "window is $ww pixels wide"
ox=$wx
oy=$((wy + wh - 368))

shot() { sleep 0.4; import -display "$DISPLAY" -window root "$scratch/$1.png" || fail "no screenshot"; }
rgb() { # picture x y -> "r,g,b" at client pixel (x, y)
  convert "$scratch/$1.png" -format \
    "%[fx:int(255*p{$((ox + $2)),$((oy + $3))}.r+0.5)],%[fx:int(255*p{$((ox + $2)),$((oy + $3))}.g+0.5)],%[fx:int(255*p{$((ox + $2)),$((oy + $3))}.b+0.5)]" info:
}
expect() { # picture x y colour what
  local got
  got=$(rgb "$1" "$2" "$3")
  [ "$got" = "$4" ] || fail "$5: pixel ($2,$3) is $got, expected $4"
}
click() { xdotool mousemove --sync $((ox + $1)) $((oy + $2)) click 1; }

shot start
expect start 67 92 "255,0,0" "star of start 1"
expect start 42 92 "0,0,0" "empty cell left of start 1"
expect start 420 250 "192,192,192" "empty chooser"

# X on start 1: centre (1, 2).
click $((30 + 25 * 1 + 12)) $((30 + 25 * 2 + 12))
shot placed
for cell in "1 1" "0 2" "1 2" "2 2" "1 3"; do
  set -- $cell
  expect placed $((31 + 25 * $1 + 3)) $((31 + 25 * $2 + 3)) "255,0,0" "X cell ($1,$2)"
done
expect placed $((31 + 25 * 3 + 3)) $((31 + 25 * 1 + 11)) "0,0,0" "star at (3,1) painted over"

# V from the palette: its cell looks pressed, the chooser shows its icons on black ground.
palette_before=$(convert "$scratch/placed.png" -crop 29x29+$((ox + 600))+$((oy + 1 + 60)) +repage -format '%#' info:)
click $((598 + 2 + 15)) $((1 + 30 * 2 + 15))
shot chooser
palette_after=$(convert "$scratch/chooser.png" -crop 29x29+$((ox + 600))+$((oy + 1 + 60)) +repage -format '%#' info:)
[ "$palette_before" != "$palette_after" ] || fail "the V palette cell did not change its look"
expect chooser 403 223 "0,0,0" "ground of the first V icon"
expect chooser 523 223 "0,0,0" "ground of the fourth V icon"
expect chooser 420 280 "192,192,192" "chooser body below the V row"

# Quit through the menu: Alt+F, then X.
xdotool windowfocus --sync "$window" 2>/dev/null || true
xdotool key --clearmodifiers alt+f
sleep 0.4
xdotool key x
for _ in $(seq 100); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$game_pid" 2>/dev/null && fail "the game did not quit from the menu"
wait "$game_pid"
status=$?
game_pid=""
[ "$status" -eq 0 ] || fail "the game exited with status $status"

ini="$play/ZUVAD16.INI"
[ -f "$ini" ] || fail "ZUVAD16.INI was not written"
grep -q $'^\\[Point\\]\r$' "$ini" || fail "no [Point] section"
grep -q $'^Left=10\r$' "$ini" || fail "no Left=10"
grep -q $'^\\[User\\]\r$' "$ini" || fail "no [User] section"
grep -q '^Name=' "$ini" || fail "no Name= line"
grep -qv $'\r$' "$ini" && fail "a line does not end in CRLF"
echo "PASS"
