#!/usr/bin/env bash
# Plays the real game under a virtual X server: a whole game by clicks and one carried piece,
# saving it, the completed-shape browser closed by Escape, the board cleared and the same game
# played again by keys alone, the help by F1, and quitting by the menu.
# Usage: play_e2e.sh <kilu binary> <directory holding the BKILU*.DAT archives>
set -uo pipefail
. "$(dirname "$0")/../../scripts/lib/xvfb.sh"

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
start_xvfb 93 160 1024x768x24 "$scratch/xvfb.log" || skip "could not start Xvfb on a free display"

play="$scratch/play"
mkdir -p "$play"
[ -n "$archives" ] && cp "$archives"/BKILU*.DAT "$play"/ 2>/dev/null

started=$(date +%s%N)
(cd "$play" && exec "$kilu" --dir "$play") >"$scratch/kilu.log" 2>&1 &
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

last_shot=
shot() { sleep 0.4; import -display "$DISPLAY" -window root "$scratch/$1.png" || fail "no screenshot"; last_shot=$1; }
rgb() { # picture x y -> "r,g,b" at client pixel (x, y)
  convert "$scratch/$1.png" -format \
    "%[fx:int(255*p{$((ox + $2)),$((oy + $3))}.r+0.5)],%[fx:int(255*p{$((ox + $2)),$((oy + $3))}.g+0.5)],%[fx:int(255*p{$((ox + $2)),$((oy + $3))}.b+0.5)]" info:
}
expect() { # picture x y colour what
  local got tries=0
  got=$(rgb "$1" "$2" "$3")
  # On a loaded machine the window may repaint after the shot: the latest shot is taken again
  # for a few seconds before the pixel counts as wrong.
  while [ "$got" != "$4" ] && [ "$1" = "$last_shot" ] && [ $tries -lt 20 ]; do
    tries=$((tries + 1))
    shot "$1"
    got=$(rgb "$1" "$2" "$3")
  done
  [ "$got" = "$4" ] || fail "$5: pixel ($2,$3) is $got, expected $4"
}
click() { # client x y; --sync would wait for ever when the pointer is already there
  local x=$((ox + $1)) y=$((oy + $2))
  if [ "$(xdotool getmouselocation | awk '{print $1, $2}')" = "x:$x y:$y" ]; then
    xdotool click 1
  else
    xdotool mousemove --sync "$x" "$y" click 1
  fi
}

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

# The rest of a whole game: the first 6x10 answer with X on start 1. Each move is
# "piece orientation column row"; the anchor is the piece's first cell in column order.
solution=(
  "LLLLYTTTPI"
  "LXYYYYTPPI"
  "XXXFWWTPPI"
  "VXFFFWWZZI"
  "VNNNFUWUZI"
  "VVVNNUUUZZ")
moves=("0 0 1 4" "1 2 2 1" "2 2 0 3" "3 1 0 0" "4 3 5 4" "5 0 4 2" "6 7 2 3" "7 0 7 3" "8 0 5 0" "9 1 7 1" "10 1 9 0")
icon() { # orientation -> centre of its chooser icon
  echo "$((400 + 40 * ($1 % 4) + 20)) $((220 + 40 * ($1 / 4) + 20))"
}
last=$((${#moves[@]} - 1))
for i in "${!moves[@]}"; do
  set -- ${moves[$i]}
  piece=$1 orientation=$2 column=$3 row=$4
  click $((598 + 2 + 15)) $((1 + 30 * piece + 15))
  read -r ix iy < <(icon "$orientation")
  click "$ix" "$iy"
  target_x=$((30 + 25 * column + 12))
  target_y=$((30 + 25 * row + 12))
  if [ "$i" -eq "$last" ]; then
    # The last piece is carried: pick it up from its marked icon and drop it on the board. The
    # pause makes two clicks of the mark and the pick-up, not a double click.
    sleep 0.6
    click "$ix" "$iy"
    for step in 1 2 3 4; do
      xdotool mousemove --sync $((ox + ix + (target_x - ix) * step / 4)) $((oy + iy + (target_y - iy) * step / 4))
      sleep 0.05
    done
  fi
  click "$target_x" "$target_y"
done

colour_of() { # piece letter -> the colour the game paints it in
  case $1 in
    N) echo "0,0,128" ;; Y) echo "0,128,128" ;; V) echo "192,0,192" ;; L) echo "0,0,255" ;;
    U) echo "255,128,0" ;; W) echo "0,255,0" ;; F) echo "192,0,0" ;; Z) echo "0,255,255" ;;
    T) echo "0,128,0" ;; P) echo "255,0,255" ;; I) echo "128,128,128" ;; X) echo "255,0,0" ;;
  esac
}
cells_rgb() { # picture x0 y0 -> "r,g,b" of the 60 cell centres from (x0, y0), row by row, one per line
  local format="" x y
  for r in 0 1 2 3 4 5; do
    for c in 0 1 2 3 4 5 6 7 8 9; do
      x=$(($2 + 25 * c + 11)) y=$(($3 + 25 * r + 11))
      format+="%[fx:int(255*p{$x,$y}.r+0.5)],%[fx:int(255*p{$x,$y}.g+0.5)],%[fx:int(255*p{$x,$y}.b+0.5)]\n"
    done
  done
  convert "$scratch/$1.png" -format "$format" info:
}
expect_solution() { # picture x0 y0 what
  local -a got
  mapfile -t got < <(cells_rgb "$1" "$2" "$3")
  for r in 0 1 2 3 4 5; do
    for c in 0 1 2 3 4 5 6 7 8 9; do
      letter=${solution[$r]:$c:1}
      [ "${got[$((10 * r + c))]}" = "$(colour_of "$letter")" ] ||
        fail "$4 cell ($c,$r) is ${got[$((10 * r + c))]}, expected the colour of $letter"
    done
  done
}
shot complete
expect_solution complete $((ox + 31)) $((oy + 31)) "finished board"

# Save it: the save button, then Yes (the default button) in the question box.
click $((470 + 16)) $((332 + 2 + 16))
box=$(timeout 10 xdotool search --sync --onlyvisible --name "ZUVAD16" | head -1)
[ -n "$box" ] || fail "the save question did not appear"
xdotool key --window "$box" Return 2>/dev/null || xdotool key Return
shape="$play/VIDER6_1.ANS"
for _ in $(seq 50); do [ -s "$shape" ] && break; sleep 0.1; done
[ -f "$shape" ] || fail "VIDER6_1.ANS was not written"
[ "$(stat -c %s "$shape")" -eq 123 ] || fail "the shape file holds $(stat -c %s "$shape") bytes, not one record"
# Byte for byte: key at 21, and the first 80 bytes of the board at 43 (columns of 6 cells and a wall).
expected_board=""
for c in 0 1 2 3 4 5 6 7 8 9; do
  for r in 0 1 2 3 4 5; do expected_board+=${solution[$r]:$c:1}; done
  expected_board+="B"
done
expected_board+="BBBBBBBBBB"
[ "$(dd if="$shape" bs=1 skip=21 count=5 2>/dev/null | tr '\0' '.')" = "0601." ] || fail "the record's key is not 0601"
[ "$(dd if="$shape" bs=1 skip=43 count=80 2>/dev/null)" = "$expected_board" ] || fail "the record's board differs from the board played"
[ "$(dd if="$shape" bs=1 skip=42 count=1 2>/dev/null | od -An -tu1 | tr -d ' ')" = "0" ] || fail "the date is not NUL-terminated"

# Open the completed-shape browser: it shows the record just saved.
click $((502 + 16)) $((332 + 2 + 16))
browser=$(timeout 10 xdotool search --sync --onlyvisible --name "完成形閲覧" | head -1)
[ -n "$browser" ] || fail "the completed-shape browser did not open"
binfo=$(xwininfo -id "$browser")
bx=$(awk -F: '/Absolute upper-left X/ {print $2+0}' <<<"$binfo")
by=$(awk -F: '/Absolute upper-left Y/ {print $2+0}' <<<"$binfo")
shot browser
# Its picture lies at (30, 37) of a layout drawn for 120 dpi, shown at 96 dpi: (24, 30).
expect_solution browser $((bx + 24)) $((by + 30)) "browser"

# Escape closes the browser.
timeout 5 xdotool windowfocus --sync "$browser" 2>/dev/null || true
xdotool key Escape
for _ in $(seq 50); do xdotool search --onlyvisible --name "完成形閲覧" >/dev/null 2>&1 || break; sleep 0.1; done
xdotool search --onlyvisible --name "完成形閲覧" >/dev/null 2>&1 && fail "Escape did not close the browser"

# The same game again by keys alone: Ctrl+N clears the board after its question (Return, Yes),
# the arrows move the frame from the first cell (the first one only shows it), Return presses
# the framed cell, a piece's letter takes it and a number chooses its orientation.
keys() { xdotool key --delay 20 "$@"; }
timeout 5 xdotool windowfocus --sync "$window" 2>/dev/null || true
keys ctrl+n
box=$(timeout 10 xdotool search --sync --onlyvisible --name "ZUVAD16" | head -1)
[ -n "$box" ] || fail "Ctrl+N did not ask before clearing the board"
timeout 5 xdotool windowfocus --sync "$box" 2>/dev/null || true
keys Return
for _ in $(seq 50); do xdotool search --onlyvisible --name "ZUVAD16" >/dev/null 2>&1 || break; sleep 0.1; done
timeout 5 xdotool windowfocus --sync "$window" 2>/dev/null || true
shot cleared
expect cleared 67 92 "255,0,0" "star of start 1 after clearing"
expect cleared 42 67 "0,0,0" "cell (0,1) emptied by clearing"
cx=0 cy=0
keys Down
cursor_to() { # column row: arrow keys from the frame's cell
  local -a arrows=()
  while [ "$cx" -lt "$1" ]; do arrows+=(Right); cx=$((cx + 1)); done
  while [ "$cx" -gt "$1" ]; do arrows+=(Left); cx=$((cx - 1)); done
  while [ "$cy" -lt "$2" ]; do arrows+=(Down); cy=$((cy + 1)); done
  while [ "$cy" -gt "$2" ]; do arrows+=(Up); cy=$((cy - 1)); done
  [ ${#arrows[@]} -eq 0 ] || keys "${arrows[@]}"
}
letters=(n y v l u w f z t p i)
cursor_to 1 2
keys Return
for i in "${!moves[@]}"; do
  set -- ${moves[$i]}
  keys "${letters[$1]}" $(($2 + 1))
  # The last piece is carried: its number again picks it up, Space drops it at the frame.
  [ "$i" -eq "$last" ] && keys $(($2 + 1))
  cursor_to "$3" "$4"
  if [ "$i" -eq "$last" ]; then keys space; else keys Return; fi
done
shot keyboard
expect_solution keyboard $((ox + 31)) $((oy + 31)) "board played by keys"
# The frame lies over the grid lines round the last cell pressed, I's anchor at (9, 0).
expect keyboard $((31 + 25 * 9 - 2)) $((31 - 2)) "255,255,0" "cursor frame"
# Backspace takes the I back; its letter, number and Return put it down again.
keys BackSpace
shot taken-back
expect taken-back $((31 + 25 * 9 + 11)) $((31 + 11)) "0,0,0" "I taken back by Backspace"
keys i 2 Return
shot keyboard-again
expect_solution keyboard-again $((ox + 31)) $((oy + 31)) "board played by keys after Backspace"

# F1 opens the help, Escape closes it.
if [ -f "$(dirname "$kilu")/Redad16.eve" ]; then
  keys F1
  help=$(timeout 10 xdotool search --sync --onlyvisible --name "ヘルプ" | head -1)
  [ -n "$help" ] || fail "F1 did not open the help"
  timeout 5 xdotool windowfocus --sync "$help" 2>/dev/null || true
  keys Escape
  for _ in $(seq 50); do xdotool search --onlyvisible --name "ヘルプ" >/dev/null 2>&1 || break; sleep 0.1; done
  xdotool search --onlyvisible --name "ヘルプ" >/dev/null 2>&1 && fail "Escape did not close the help"
fi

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
