#!/usr/bin/env bash
# The board keeps the keys after a menu or another window closes. Under a window manager, after each
# way of closing a menu, a dialog, a browser, the help or a message box, a piece taken from the
# palette goes back on Escape and V takes V. The cases run one after another in one game, as a
# player meets them; after a case that fails the game starts afresh, so each case is judged alone.
# Usage: focus_e2e.sh <kilu binary> <directory holding the BKILU*.DAT archives> [case ...]
# (the cases by the names of their functions below, without "case_"; all of them by default)
set -uo pipefail
. "$(dirname "$0")/../../scripts/lib/xvfb.sh"

kilu=${1:?kilu binary}
archives=${2:?directory of the answer archives}
shift 2
skip() { echo "SKIP: $*"; exit 77; }
fail() { echo "FAIL: $*"; exit 1; }
for tool in Xvfb xdotool xwininfo xprop import openbox; do
  command -v "$tool" >/dev/null 2>&1 || skip "$tool is not installed"
done
[ -x "$kilu" ] || fail "no game binary at $kilu"
kilu=$(cd "$(dirname "$kilu")" && pwd)/$(basename "$kilu")
[ -f "$(dirname "$kilu")/Redad16.eve" ] || skip "no help file beside the game"

scratch=$(mktemp -d)
xvfb_pid=""
wm_pid=""
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$scratch"
}
trap cleanup EXIT

start_xvfb 330 400 1024x768x24 "$scratch/xvfb.log" || skip "could not start Xvfb on a free display"
# The window manager activates a window as it is shown and the one below as a window closes, as
# on a desktop; focus handling that holds only without one proves nothing.
HOME=$scratch openbox --sm-disable >"$scratch/openbox.log" 2>&1 &
wm_pid=$!
# A loaded machine (the sanitizer run beside other tests) can take seconds to start it.
for _ in $(seq 400); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  kill -0 "$wm_pid" 2>/dev/null || break
  sleep 0.05
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' ||
  fail "openbox did not start: $(tail -n 5 "$scratch/openbox.log" 2>/dev/null)"

window="" wx=0 wy=0 ox=0 oy=0
start_game() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null && wait "$game_pid" 2>/dev/null
  local play
  play=$(mktemp -d "$scratch/play.XXXX")
  cp "$archives"/BKILU*.DAT "$play"/ || fail "no answer archives in $archives"
  (cd "$play" && exec "$kilu" --dir "$play") >>"$scratch/kilu.log" 2>&1 &
  game_pid=$!
  window=$(timeout 20 xdotool search --all --sync --onlyvisible --pid "$game_pid" --name "KILU16W" | head -1)
  [ -n "$window" ] || fail "the game window did not appear"
  local info wh
  info=$(xwininfo -id "$window")
  wx=$(awk -F: '/Absolute upper-left X/ {print $2+0}' <<<"$info")
  wy=$(awk -F: '/Absolute upper-left Y/ {print $2+0}' <<<"$info")
  wh=$(awk -F: '/Height/ {print $2+0}' <<<"$info")
  # The client area is the window's lower 632 x 368 pixels; the menu bar lies above it.
  ox=$wx
  oy=$((wy + wh - 368))
  wait_active "$window" || fail "the game window did not become active"
  # X on start 1, so that pieces can be taken.
  click 67 92
  wait_pixel 67 92 "255,0,0" || fail "X was not placed"
}

rgb_at() { # screen x y -> "r,g,b"
  import -window root -crop "1x1+$1+$2" -depth 8 \
    -format '%[fx:int(255*r+0.5)],%[fx:int(255*g+0.5)],%[fx:int(255*b+0.5)]' info:- 2>/dev/null
}
pixel() { rgb_at $((ox + $1)) $((oy + $2)); }
# Waits for client pixel (x, y) to be (or, with "!", not to be) a colour; longer on a loaded machine.
wait_pixel() { # x y [!] colour
  local want=$3 not=""
  [ "$want" = "!" ] && not=1 want=$4
  for _ in $(seq 150); do
    if [ -n "$not" ]; then [ "$(pixel "$1" "$2")" != "$want" ] && return 0; else [ "$(pixel "$1" "$2")" = "$want" ] && return 0; fi
    sleep 0.05
  done
  return 1
}
wait_active() { # window
  for _ in $(seq 300); do
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ] && return 0
    sleep 0.05
  done
  return 1
}
wait_window() { # name -> the window's id, once shown and active
  local w
  w=$(timeout 10 xdotool search --all --sync --onlyvisible --pid "$game_pid" --name "$1" | head -1)
  [ -n "$w" ] && wait_active "$w" && echo "$w"
}
wait_gone() { # name
  for _ in $(seq 300); do
    xdotool search --all --onlyvisible --pid "$game_pid" --name "$1" >/dev/null 2>&1 || return 0
    sleep 0.05
  done
  return 1
}
click_at() { # screen x y; --sync would wait for ever when the pointer is already there
  if [ "$(xdotool getmouselocation | awk '{print $1, $2}')" = "x:$1 y:$2" ]; then
    xdotool click 1
  else
    xdotool mousemove --sync "$1" "$2" click 1
  fi
}
click() { click_at $((ox + $1)) $((oy + $2)); }
click_in() { # window x y, from the window's client corner
  local info
  info=$(xwininfo -id "$1")
  click_at $(($(awk -F: '/Absolute upper-left X/ {print $2+0}' <<<"$info") + $2)) \
    $(($(awk -F: '/Absolute upper-left Y/ {print $2+0}' <<<"$info") + $3))
}
key() { xdotool key --clearmodifiers "$@"; }

# An open menu covers the board's empty top row below its title: 表示 opens over column 2, オプション
# over column 5, ヘルプ over column 9.
ViewMenuCell=100 OptionsMenuCell=160 HelpMenuCell=260 MenuRowY=42
menu_open() { wait_pixel "$1" "$MenuRowY" ! "0,0,0"; }
menu_closed() { wait_pixel "$1" "$MenuRowY" "0,0,0"; }
# The title 表示 in the middle of the menu bar.
click_view_title() { click_at $((wx + 107)) $((oy - 10)); }
# Buttons in their windows at 96 dpi: the dialog's 決定 and the browser's 閉る.
UserOk="108 62" BrowserClose="218 232"

# The ways of closing, each leaving the game window active again.
case_alt_escape() { # Alt+O, then Escape
  key alt+o
  menu_open "$OptionsMenuCell" || return 1
  key Escape
  menu_closed "$OptionsMenuCell"
}
case_mouse_escape() { # 表示 opened by the mouse, then Escape
  click_view_title
  menu_open "$ViewMenuCell" || return 1
  key Escape
  menu_closed "$ViewMenuCell"
}
case_mouse_elsewhere() { # 表示 opened by the mouse, then a click on the message panel
  click_view_title
  menu_open "$ViewMenuCell" || return 1
  click 150 350
  menu_closed "$ViewMenuCell"
}
case_dialog_ok() { # ユーザー名変更 chosen by Alt+O, N, then its 決定 clicked
  local dialog
  key alt+o
  menu_open "$OptionsMenuCell" || return 1
  key n
  dialog=$(wait_window "ユーザー名変更") || return 1
  click_in "$dialog" $UserOk
  wait_gone "ユーザー名変更"
}
case_browser_close() { # the all-answers browser opened by its button, then its 閉る clicked
  local browser
  click 32 304
  browser=$(wait_window "全解答閲覧") || return 1
  click_in "$browser" $BrowserClose
  wait_gone "全解答閲覧"
}
case_help_escape() { # 目次 chosen by Alt+H, C, then the help closed by Escape
  key alt+h
  menu_open "$HelpMenuCell" || return 1
  key c
  wait_window "ヘルプ" >/dev/null || return 1
  key Escape
  wait_gone "ヘルプ"
}
case_alt_help() { # Alt alone, which selects the bar's first title, then F1 and the help closed by Escape
  key alt
  sleep 0.2
  key F1
  wait_window "ヘルプ" >/dev/null || return 1
  key Escape
  wait_gone "ヘルプ"
}
case_message_box() { # 盤のクリア chosen by Alt+V, C, then No in the question box
  key alt+v
  menu_open "$ViewMenuCell" || return 1
  key c
  wait_window "ZUVAD16" >/dev/null || return 1
  key Escape
  wait_gone "ZUVAD16"
}

# After a case: a piece taken by the mouse goes back on Escape, and V takes V. The chooser shows
# the piece's orientations in icons on black ground, two rows for F and one for V.
FirstIcon="403 223" SecondRow="420 280" ChooserGrey="192,192,192"
check_keys() {
  wait_active "$window" || { echo "the game window did not become active again"; return 1; }
  click 615 $((1 + 30 * 6 + 15))
  wait_pixel $SecondRow ! "$ChooserGrey" || { echo "F was not taken by the mouse"; return 1; }
  key Escape
  wait_pixel $FirstIcon "$ChooserGrey" || { echo "Escape did not put back the piece in hand"; return 1; }
  key v
  wait_pixel $FirstIcon "0,0,0" && wait_pixel $SecondRow "$ChooserGrey" || { echo "V did not take V"; return 1; }
  key Escape
  wait_pixel $FirstIcon "$ChooserGrey" || { echo "Escape did not put back V"; return 1; }
}

cases=("$@")
[ ${#cases[@]} -eq 0 ] && cases=(alt_escape mouse_escape mouse_elsewhere dialog_ok browser_close help_escape alt_help message_box)
started=$(date +%s%N)
start_game
failed=()
for c in "${cases[@]}"; do
  declare -F "case_$c" >/dev/null || fail "no case $c"
  if ! "case_$c"; then
    why="the case's own steps did not go through"
  else
    why=$(check_keys) && why=""
  fi
  if [ -z "$why" ]; then
    echo "ok   $c"
  else
    echo "FAIL $c: $why"
    failed+=("$c")
    start_game
  fi
done
echo "$(( ($(date +%s%N) - started) / 1000000 )) ms"
[ ${#failed[@]} -eq 0 ] || fail "the board lost the keys after: ${failed[*]}"
echo "PASS"
