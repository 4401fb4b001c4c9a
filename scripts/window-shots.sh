#!/usr/bin/env bash
# Developer tool: plays a fixed sequence through the game under a fresh virtual X server and saves a
# numbered screenshot of the whole screen at every window and state on the way, so that two builds
# can be compared pixel for pixel with scripts/compare-shots.sh.
#
# Usage: scripts/window-shots.sh KILU_BINARY ARCHIVE_DIR OUT_DIR
#   KILU_BINARY  the game program
#   ARCHIVE_DIR  holds the BKILU*.DAT answer archives (and Redad16.eve when it is not beside the program)
#   OUT_DIR      receives NN-name.png; the shots of an earlier run there are removed first
#
# Each run starts from the same place: a new screen, a new game directory, a settings file with the
# default window corners and creator name, and its own HOME and locale. Two runs on one binary give
# equal pictures; where the game itself varies, the script makes the picture fixed (see the panel
# painted over in save, the date written into the saved shape, and shot_caret).
#
# The game is started with `--dir GAME_DIRECTORY`; for a build older than that option, set
# KILU_SHOTS_ONE_FOLDER= (empty) and it runs in that directory instead.
set -uo pipefail
. "$(dirname "$0")/lib/xvfb.sh"

usage() { echo "usage: $0 KILU_BINARY ARCHIVE_DIR OUT_DIR" >&2; exit 2; }
die() { echo "window-shots: $*" >&2; exit 1; }
[ $# -eq 3 ] || usage
kilu=$1 archives=$2 out=$3
one_folder=${KILU_SHOTS_ONE_FOLDER---dir}
for tool in Xvfb xdotool xwininfo import convert; do
  command -v "$tool" >/dev/null 2>&1 || die "$tool is not installed"
done
[ -x "$kilu" ] && [ -f "$kilu" ] || die "no game program at $kilu"
kilu=$(cd "$(dirname "$kilu")" && pwd)/$(basename "$kilu")
[ -d "$archives" ] || die "no archive directory $archives"
ls "$archives"/BKILU*.DAT >/dev/null 2>&1 || die "no BKILU*.DAT in $archives"
mkdir -p "$out" || die "cannot create $out"
rm -f "$out"/[0-9][0-9]-*.png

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
trap 'exit 130' INT TERM HUP PIPE

# The game directory: the archives, the help file where the game looks for it, and the settings.
play="$scratch/play"
mkdir -p "$play" "$scratch/home" "$scratch/runtime"
chmod 700 "$scratch/runtime"
cp "$archives"/BKILU*.DAT "$play"/ || die "cannot copy the archives"
# The game reads Redad16.eve beside the program first, then in its working directory.
if [ ! -f "$(dirname "$kilu")/Redad16.eve" ]; then
  [ -f "$archives/Redad16.eve" ] || die "Redad16.eve is neither beside $kilu nor in $archives"
  cp "$archives/Redad16.eve" "$play"/
fi
# The default corners of every window and the default creator name (名無しさん in code page 932,
# padded to its 20 bytes), as the game writes them; the browsers, never placed, have no keys and
# open beside the main window.
{
  printf '[Point]\r\n'
  printf 'Left=10\r\nTop=10\r\n'
  printf 'RectDlgLeft=175\r\nRectDlgTop=120\r\n'
  printf 'UserDlgLeft=155\r\nUserDlgTop=140\r\n'
  printf 'AbotDlgLeft=150\r\nAbotDlgTop=110\r\n'
  printf '[User]\r\n'
  printf 'Name=\x96\xbc\x96\xb3\x82\xb5\x82\xb3\x82\xf1          \r\n'
} >"$play/ZUVAD16.INI"

# A display number nobody uses.
start_xvfb 93 160 1024x768x24 "$scratch/xvfb.log" || die "could not start Xvfb on a free display"

# Nothing of the caller's desktop reaches the game: no Qt scaling, style or theme variables, no
# user configuration, one locale.
(cd "$play" && exec env -i PATH="$PATH" HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/runtime" \
  DISPLAY="$DISPLAY" LANG=C.UTF-8 QT_QPA_PLATFORM=xcb "$kilu" ${one_folder:+"$one_folder" "$play"}) \
  >"$scratch/kilu.log" 2>&1 &
game_pid=$!

# ---- windows, pointer and keys ----

# The first visible window whose caption matches, other than the main window; waits up to 15 s.
wait_window() { # pattern
  local id
  for _ in $(seq 150); do
    for id in $(xdotool search --onlyvisible --name "$1" 2>/dev/null); do
      [ "$id" != "${main:-}" ] && { echo "$id"; return 0; }
    done
    kill -0 "$game_pid" 2>/dev/null || die "the game ended while waiting for '$1'"
    sleep 0.1
  done
  die "no window '$1' appeared"
}
wait_closed() { # window id
  for _ in $(seq 100); do
    xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable' || return 0
    sleep 0.1
  done
  die "window $1 did not close"
}
geometry() { # window id -> gx gy gw gh (without a window manager the window is its client area)
  local info
  info=$(xwininfo -id "$1") || die "no window $1"
  gx=$(awk -F: '/Absolute upper-left X/ {print $2+0}' <<<"$info")
  gy=$(awk -F: '/Absolute upper-left Y/ {print $2+0}' <<<"$info")
  gw=$(awk -F: '/Width/ {print $2+0}' <<<"$info")
  gh=$(awk -F: '/Height/ {print $2+0}' <<<"$info")
}
pointer() { # screen x y; --sync would wait for ever when the pointer is already there
  [ "$(xdotool getmouselocation | awk '{print $1, $2}')" = "x:$1 y:$2" ] && return 0
  xdotool mousemove --sync "$1" "$2"
}
# A corner no window covers: the pointer waits there for every shot, so that no button shows
# hovered and no tool tip opens.
park() { pointer 1023 767; }
click() { # client x y of the main window
  pointer $((ox + $1)) $((oy + $2))
  xdotool click 1
}
click_in() { # window id, x y inside it
  geometry "$1"
  pointer $((gx + $2)) $((gy + $3))
  xdotool click 1
}
key_to() { # window id, key
  timeout 5 xdotool windowfocus --sync "$1" 2>/dev/null || true
  xdotool key --clearmodifiers "$2"
}
button() { # name -> bx by, the centre of that tool button in client coordinates
  case $1 in
    BtnHebi) bx=310 ;; BtnAbort) bx=342 ;; BtnHelp) bx=374 ;; BtnAuto) bx=406 ;; BtnUty) bx=438 ;;
    BtnSave) bx=470 ;; BtnLoad) bx=502 ;; BtnNew) bx=534 ;; BtnBack) bx=566 ;; BtnQuit) bx=598 ;;
    BtnEturan) bx=16 by=288 ;;
    *) die "no button $1" ;;
  esac
  # All but BtnEturan lie in the bottom panel, at client y 334.
  [ "$1" = BtnEturan ] || by=334
  bx=$((bx + 16)) by=$((by + 16))
}
press() { # tool button name
  button "$1"
  click "$bx" "$by"
}

# ---- shots ----

grab() { import -display "$DISPLAY" -window root "ppm:$1" || die "screenshot failed"; }
# Waits for the screen to hold still: after the first pause, two grabs in a row that are alike.
settle() { # -> $scratch/frame.ppm
  sleep 0.4
  grab "$scratch/frame.ppm"
  for _ in $(seq 20); do
    sleep 0.2
    grab "$scratch/next.ppm"
    cmp -s "$scratch/frame.ppm" "$scratch/next.ppm" && return 0
    mv "$scratch/next.ppm" "$scratch/frame.ppm"
  done
  die "the screen did not hold still for shot $((count + 1))"
}
count=0
# The remark shown after a piece is placed is drawn at random from a clock-seeded generator, so the
# message panel's pixels differ from run to run while it holds one: shots taken then get the
# panel's rectangle, client (1,334)-(309,366), painted in one fixed colour.
save() { # name [panel]: writes $scratch/frame.ppm as the next numbered shot
  local draw=()
  [ "${2:-}" = panel ] && draw=(-fill '#ff00ff' -draw "rectangle $((ox + 1)),$((oy + 334)) $((ox + 309)),$((oy + 366))")
  count=$((count + 1))
  local file
  file=$(printf '%s/%02d-%s.png' "$out" "$count" "$1")
  # Without time stamps, equal pictures are equal files too.
  convert "$scratch/frame.ppm" "${draw[@]}" -define png:exclude-chunks=date,time +set date:create +set date:modify \
    "$file" || die "cannot write $file"
  echo "$(basename "$file")"
}
shot() { # name [panel]: with the pointer parked
  park
  settle
  save "$@"
}
shot_here() { # name [panel]: with the pointer where it is (a carried piece follows it)
  settle
  save "$@"
}
# A text field's caret blinks, so the screen never holds still: of frames taken across more than
# one blink, the darkest inside the window (caret shown) is kept.
shot_caret() { # window id, name
  park
  sleep 0.4
  geometry "$1"
  local best="" best_mean="" mean i
  for i in $(seq 8); do
    grab "$scratch/caret$i.ppm"
    mean=$(convert "$scratch/caret$i.ppm" -crop "${gw}x${gh}+${gx}+${gy}" +repage -format '%[fx:mean]' info:)
    if [ -z "$best" ] || awk -v a="$mean" -v b="$best_mean" 'BEGIN { exit !(a < b) }'; then
      best=$i best_mean=$mean
    fi
    sleep 0.15
  done
  cp "$scratch/caret$best.ppm" "$scratch/frame.ppm"
  save "$2"
}

# ---- the board ----

palette() { # piece -> click its palette cell
  click $((598 + 2 + 15)) $((1 + 30 * $1 + 15))
}
icon() { # orientation -> centre of its chooser icon
  echo "$((400 + 40 * ($1 % 4) + 20)) $((220 + 40 * ($1 / 4) + 20))"
}
cell() { # column row -> centre of that board cell
  echo "$((30 + 25 * $1 + 12)) $((30 + 25 * $2 + 12))"
}
place() { # piece orientation column row: from the palette, by a click on the board
  local ix iy tx ty
  palette "$1"
  read -r ix iy < <(icon "$2")
  click "$ix" "$iy"
  read -r tx ty < <(cell "$3" "$4")
  click "$tx" "$ty"
}
# The first 6x10 answer with X on start 1, move by move: "piece orientation column row", the anchor
# being the piece's first cell in column order.
moves=("0 0 1 4" "1 2 2 1" "2 2 0 3" "3 1 0 0" "4 3 5 4" "5 0 4 2" "6 7 2 3" "7 0 7 3" "8 0 5 0" "9 1 7 1" "10 1 9 0")

# ---- the sequence ----

main=""
main=$(wait_window "KILU16W") || exit 1
geometry "$main"
[ "$gw" -eq 632 ] || die "the main window is $gw pixels wide"
# The client area is the window's lower 632 x 368 pixels; the menu bar lies above it.
ox=$gx
oy=$((gy + gh - 368))

shot start
# The pointer itself never shows in a screenshot: the same screen with the pointer over the board.
cp "$scratch/frame.ppm" "$scratch/parked.ppm"
pointer $((ox + 150)) $((oy + 100))
settle
cmp -s "$scratch/parked.ppm" "$scratch/frame.ppm" || die "the pointer shows in the screenshots"

# X on start 1 of 6x10, which offers no mirror.
read -r x y < <(cell 1 2)
click "$x" "$y"
shot x-placed

# The first piece: chooser, orientation, a refused place (on the X), then its own place.
set -- ${moves[0]}
palette "$1"
shot chooser
read -r x y < <(icon "$2")
click "$x" "$y"
shot orientation-marked
read -r x y < <(cell 1 2)
click "$x" "$y"
shot refused
read -r x y < <(cell "$3" "$4")
click "$x" "$y"
shot first-piece panel

for i in 1 2 3 4 5 6 7 8 9; do place ${moves[$i]}; done
shot ten-pieces panel

# The last piece is carried: picked up from its marked icon, shown over the board, then dropped.
set -- ${moves[10]}
palette "$1"
read -r ix iy < <(icon "$2")
click "$ix" "$iy"
# Two clicks, not a double click, whose second press would count as nothing.
sleep 0.6
click "$ix" "$iy"
for step in 1 2 3 4; do
  pointer $((ox + ix + (150 - ix) * step / 4)) $((oy + iy + (100 - iy) * step / 4))
  sleep 0.05
done
shot_here carried
read -r tx ty < <(cell "$3" "$4")
for step in 1 2 3 4; do
  pointer $((ox + 150 + (tx - 150) * step / 4)) $((oy + 100 + (ty - 100) * step / 4))
  sleep 0.05
done
click "$tx" "$ty"
shot complete panel

# Saving the completed board: the question, then Yes.
press BtnSave
box=$(wait_window "ZUVAD16") || exit 1
shot save-question panel
key_to "$box" Return
wait_closed "$box"
shape="$play/VIDER6_1.ANS"
for _ in $(seq 50); do [ -s "$shape" ] && break; sleep 0.1; done
[ "$(stat -c %s "$shape" 2>/dev/null)" = 123 ] || die "VIDER6_1.ANS does not hold one record"
shot saved panel
# The record holds the minute it was saved, which the browser shows; a fixed date takes its place.
printf '2000/01/01 00:00' | dd of="$shape" bs=1 seek=26 conv=notrunc status=none || die "cannot set the date"

# The completed-shape browser, opened and closed by its button.
press BtnLoad
browser=$(wait_window "完成形閲覧") || exit 1
shot shape-browser
press BtnLoad
wait_closed "$browser"

# The all-answers browser, one step on by the Right key, closed by its button.
press BtnEturan
browser=$(wait_window "全解答閲覧") || exit 1
shot answer-browser
key_to "$browser" Right
shot answer-browser-next
press BtnEturan
wait_closed "$browser"
shot browsers-closed

# The rectangle dialog, cancelled.
press BtnHebi
dialog=$(wait_window "新長方形選択") || exit 1
shot rect-dialog
key_to "$dialog" Escape
wait_closed "$dialog"
shot rect-cancelled

# The creator-name dialog, cancelled.
press BtnUty
dialog=$(wait_window "ユーザー名変更") || exit 1
shot_caret "$dialog" user-dialog
# A character code page 932 has no code for is refused by name, and the dialog stays.
timeout 5 xdotool windowfocus --sync "$dialog" 2>/dev/null || true
xdotool type --delay 50 "€"
key_to "$dialog" Return
box=$(wait_window "ZUVAD16") || exit 1
shot user-name-refused
key_to "$box" Return
wait_closed "$box"
key_to "$dialog" Escape
wait_closed "$dialog"

# The About box, closed by its OK button (the default).
press BtnAbort
dialog=$(wait_window "バージョン情報") || exit 1
shot about-box
key_to "$dialog" Return
wait_closed "$dialog"

# The quit question, answered No.
press BtnQuit
box=$(wait_window "ZUVAD16") || exit 1
shot quit-question
key_to "$box" Escape
wait_closed "$box"

# The menus, each opened from the keyboard.
for menu in f v o h; do
  key_to "$main" "alt+$menu"
  shot "menu-$menu"
  xdotool key Escape
done
shot menus-closed

# The tool tips of the buttons, each after the pointer rested on it.
for name in BtnHebi BtnAbort BtnHelp BtnAuto BtnUty BtnSave BtnLoad BtnNew BtnBack BtnQuit BtnEturan; do
  park
  settle
  button "$name"
  pointer $((ox + bx)) $((oy + by))
  sleep 1.2
  shot_here "tip-$name"
done

# A new game by the clear-board button, after its question.
press BtnNew
box=$(wait_window "ZUVAD16") || exit 1
shot new-question
key_to "$box" Return
wait_closed "$box"
shot new-game

# The analysis of X and three pieces: the first completion with its save question (No), the
# question whether to go on (No), and the player's board given back.
read -r x y < <(cell 1 2)
click "$x" "$y"
for i in 0 1 2; do place ${moves[$i]}; done
shot partial-board panel
press BtnAuto
box=$(wait_window "ZUVAD16") || exit 1
shot analysis-save-question
key_to "$box" Escape
wait_closed "$box"
box=$(wait_window "ZUVAD16") || exit 1
shot analysis-continue-question
key_to "$box" Escape
wait_closed "$box"
shot analysis-done

# Another rectangle: 3x20 chosen in the rectangle dialog.
press BtnHebi
dialog=$(wait_window "新長方形選択") || exit 1
# The 3x20 button: frame at (8, 8), the button at (16, 23) inside it, 86 x 18.
click_in "$dialog" $((8 + 16 + 43)) $((8 + 23 + 9))
shot rect-dialog-3x20
key_to "$dialog" Return
wait_closed "$dialog"
shot rect-3x20

# X on 3x20 start 1, which offers the top-bottom mirror; an I beside it, then mirrored.
read -r x y < <(cell 2 1)
click "$x" "$y"
shot 3x20-x-placed
place 10 0 5 0
shot 3x20-piece panel
click $((16 + 48)) $((248 + 16))
shot 3x20-mirrored panel

# The help window, last: it stays open, as there is no window manager to close it. The help
# button leaves the panel as it was, with the remark on the I.
press BtnHelp
wait_window "ヘルプ" >/dev/null
shot help-window panel

# The hint, by its key, beside the open help: the mirrored I leaves no completion (a beep and the
# text); with the I taken back, the first of the four completions of X alone has U on the first
# cell, chosen and marked, and a click on the mark puts it there.
key_to "$main" h
shot hint-none
press BtnBack
key_to "$main" h
shot hint
read -r x y < <(cell 0 0)
click "$x" "$y"
shot hint-placed panel
# The hint's tool tip, after the pointer rested on its item in the open options menu.
key_to "$main" alt+o
pointer $((ox + 195)) $((oy + 56))
sleep 1.2
shot_here tip-mnuHint panel
xdotool key Escape

kill -0 "$game_pid" 2>/dev/null || die "the game ended early"
echo "$count shots in $out"
