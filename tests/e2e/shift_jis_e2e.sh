#!/usr/bin/env bash
# The real game in folders named with Shift-JIS bytes, which are not UTF-8: the program and its
# answer archives in one, the player's files in another given by --dir. The settings are read and
# written there, a board is saved there and shown again, the archive beside the program is found;
# --dir also as a relative name inside such a folder, and the player's folders of the desktop
# under such a home.
# Usage: shift_jis_e2e.sh <kilu binary> <directory holding the BKILU*.DAT archives>
set -uo pipefail
. "$(dirname "$0")/../../scripts/lib/xvfb.sh"

kilu=${1:?kilu binary}
archives=${2:?directory of the archives}
skip() { echo "SKIP: $*"; exit 77; }
fail() { echo "FAIL: $*"; exit 1; }
for tool in Xvfb xdotool xwininfo; do
  command -v "$tool" >/dev/null 2>&1 || skip "$tool is not installed"
done
[ -x "$kilu" ] || fail "no game binary at $kilu"
[ -f "$archives/BKILU610.DAT" ] || fail "no BKILU610.DAT in $archives"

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

# キルー and データ in Shift-JIS; neither is valid UTF-8.
program_folder="$scratch/"$'\x83\x4c\x83\x8b\x81\x5b'
player_folder="$scratch/"$'\x83\x66\x81\x5b\x83\x5e'
mkdir -p "$program_folder" "$player_folder" "$scratch/home" "$scratch/none"
cp "$kilu" "$program_folder/kilu" || fail "could not copy the game"
cp "$archives"/BKILU*.DAT "$program_folder"/ || fail "could not copy the archives"
# Nothing of an installed game or of the player's own folders is found, and the game runs from a
# folder of plain ASCII, so a file found through the current folder does not count.
export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/config" XDG_DATA_HOME="$scratch/home/data"
export XDG_DATA_DIRS="$scratch/none"
cd "$scratch" || fail "no scratch folder"

# A display number nobody uses, apart from the other end-to-end tests' numbers.
start_xvfb 250 320 1024x768x24 "$scratch/xvfb.log" || skip "could not start Xvfb on a free display"

# The window's corner from the settings, where the window shows whether they were read.
printf '[Point]\r\nLeft=123\r\nTop=77\r\n' >"$player_folder/ZUVAD16.INI"

window="" ox=0 oy=0
start_game() { # folder to run in, then the game's arguments
  local folder=$1
  shift
  (cd "$folder" && exec "$program_folder/kilu" "$@") >>"$scratch/kilu.log" 2>&1 &
  game_pid=$!
  window=$(timeout 20 xdotool search --sync --onlyvisible --name "KILU16W" | head -1)
  [ -n "$window" ] || fail "the game window did not appear"
  local info wy wh
  info=$(xwininfo -id "$window")
  ox=$(awk -F: '/Absolute upper-left X/ {print $2+0}' <<<"$info")
  wy=$(awk -F: '/Absolute upper-left Y/ {print $2+0}' <<<"$info")
  wh=$(awk -F: '/Height/ {print $2+0}' <<<"$info")
  # The client area is the window's lower 368 pixels; the menu bar lies above it.
  oy=$((wy + wh - 368))
}
expect_corner() { # x y what
  local info x y
  info=$(xwininfo -id "$window")
  x=$(awk -F: '/Absolute upper-left X/ {print $2+0}' <<<"$info")
  y=$(awk -F: '/Absolute upper-left Y/ {print $2+0}' <<<"$info")
  [ "$x,$y" = "$1,$2" ] || fail "$3: the window stands at $x,$y, not at the corner $1,$2 of the settings"
}
quit_game() { # through the menu: Alt+F, then X
  xdotool windowfocus --sync "$window" 2>/dev/null || true
  xdotool key --clearmodifiers alt+f
  sleep 0.4
  xdotool key x
  for _ in $(seq 100); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$game_pid" 2>/dev/null && fail "the game did not quit from the menu"
  wait "$game_pid"
  local status=$?
  game_pid=""
  [ "$status" -eq 0 ] || fail "the game exited with status $status"
}
click() { # client x y; --sync would wait for ever when the pointer is already there
  local x=$((ox + $1)) y=$((oy + $2))
  if [ "$(xdotool getmouselocation | awk '{print $1, $2}')" = "x:$x y:$y" ]; then
    xdotool click 1
  else
    xdotool mousemove --sync "$x" "$y" click 1
  fi
}
tool_button() { click $(($1 + 16)) $((332 + 2 + 16)); }  # a tool bar button by its left edge
wait_window() { timeout 10 xdotool search --sync --onlyvisible --name "$1" | head -1; }
press_in() { # window name key: the key in that window, which then goes away
  timeout 5 xdotool windowfocus --sync "$1" 2>/dev/null || true
  xdotool key "$3"
  for _ in $(seq 50); do xdotool search --onlyvisible --name "$2" 2>/dev/null | grep -qx "$1" || break; sleep 0.1; done
}

start_game "$scratch" --dir "$player_folder"
expect_corner 123 77 "--dir <Shift-JIS folder>"

# The answer archive beside the program: X on start 1 of 6x10, then the all-answers button.
click $((30 + 25 * 1 + 12)) $((30 + 25 * 2 + 12))
click $((16 + 16)) $((288 + 16))
answers=$(wait_window "全解答閲覧")
[ -n "$answers" ] || fail "the all-answers browser did not open on the archive beside the program"
press_in "$answers" "全解答閲覧" Escape

# Three pieces of the first 6x10 answer (piece, orientation, column, row), then the analysis: Yes
# saves its first completion, No ends it.
for move in "0 0 1 4" "1 2 2 1" "2 2 0 3"; do
  set -- $move
  click $((598 + 2 + 15)) $((1 + 30 * $1 + 15))
  click $((400 + 40 * ($2 % 4) + 20)) $((220 + 40 * ($2 / 4) + 20))
  click $((30 + 25 * $3 + 12)) $((30 + 25 * $4 + 12))
done
tool_button 406
for key in Return Escape; do
  box=$(wait_window "ZUVAD16")
  [ -n "$box" ] || fail "the analysis asked no question to answer with $key"
  press_in "$box" "ZUVAD16" "$key"
done
shape="$player_folder/VIDER6_1.ANS"
[ -f "$shape" ] || fail "the completion was not saved in the --dir folder"
[ "$(stat -c %s "$shape")" -eq 123 ] || fail "the shape file holds $(stat -c %s "$shape") bytes, not one record"

# The board saved is shown again by the completed-shape browser.
timeout 5 xdotool windowfocus --sync "$window" 2>/dev/null || true
tool_button 502
shapes=$(wait_window "完成形閲覧")
[ -n "$shapes" ] || fail "the completed-shape browser did not open on the board saved"
press_in "$shapes" "完成形閲覧" Escape

quit_game
grep -q $'^Left=123\r$' "$player_folder/ZUVAD16.INI" || fail "the settings in the --dir folder were not written back"
grep -q '^Name=' "$player_folder/ZUVAD16.INI" || fail "the settings written lack the creator's name"
[ "$(ls "$program_folder" | wc -l)" -eq 5 ] || fail "the game wrote beside the program: $(ls "$program_folder")"

# --dir as a name relative to a Shift-JIS folder the game is started in.
start_game "$player_folder" --dir .
expect_corner 123 77 "--dir . in a Shift-JIS folder"
quit_game

# The player's folders of the desktop under a home named with Shift-JIS bytes.
export HOME="$player_folder/home"
unset XDG_CONFIG_HOME XDG_DATA_HOME
mkdir -p "$HOME/.config/kilu"
printf '[Point]\r\nLeft=140\r\nTop=90\r\n' >"$HOME/.config/kilu/ZUVAD16.INI"
start_game "$scratch"
expect_corner 140 90 "a Shift-JIS HOME"
quit_game
grep -q $'^Left=140\r$' "$HOME/.config/kilu/ZUVAD16.INI" || fail "the settings under the Shift-JIS home were not written back"

echo PASS
