#!/usr/bin/env bash
# Plays the real game under a virtual X server at four scales: screens of pixel ratio 1.5 and 2
# (QT_SCALE_FACTOR), a screen of 120 dots per inch (QT_FONT_DPI, ratio 1.25), and the zoom 200 % at
# ratio 1 (from the settings file). At each it measures the board in a screenshot (one cell pitch,
# one grid-line width, equal borders), looks for the star's diagonals, the lettering and the title
# drawn at full resolution (at 2: colour runs that begin on an odd device pixel, which a copy of the
# 1:1 picture doubled cannot have), places X and a piece by clicks, carries a piece and drops it;
# with the answer archives, opens the all-answers browser and measures its board the same way.
# Usage: scale_e2e.sh <kilu binary> [directory holding the BKILU*.DAT archives] [directory for the screenshots]
set -uo pipefail
. "$(dirname "$0")/../../scripts/lib/xvfb.sh"

kilu=${1:?kilu binary}
archives=${2:-}
keep=${3:-}
skip() { echo "SKIP: $*"; exit 77; }
fail() { echo "FAIL: $*"; exit 1; }
for tool in Xvfb xdotool xwininfo import convert awk; do
  command -v "$tool" >/dev/null 2>&1 || skip "$tool is not installed"
done
[ -x "$kilu" ] || fail "no game binary at $kilu"
kilu=$(cd "$(dirname "$kilu")" && pwd)/$(basename "$kilu")
[ -z "$keep" ] || mkdir -p "$keep" || fail "cannot create $keep"

scratch=$(mktemp -d)
xvfb_pid=""
game_pid=""
stop() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  game_pid="" xvfb_pid=""
}
cleanup() {
  stop
  rm -rf "$scratch"
}
trap cleanup EXIT

calc() { awk "BEGIN { print $1 }"; }
round() { awk -v v="$1" 'BEGIN { printf "%d", (v >= 0) ? int(v + 0.5) : -int(-v + 0.5) }'; }

# How many runs of `colour` in a rectangle of a picture begin on an odd device x, counted from
# x = `origin` of the screen.
odd_starts() { # picture x y width height colour origin
  convert "$scratch/$1.ppm" -crop "${4}x${5}+$2+$3" +repage -depth 8 txt:- |
    awk -v want="$6" -v shift=$(($2 - $7)) '
      NR > 1 { split($1, p, "[,:]"); c = $3
               if (p[2] != row) { row = p[2]; last = "" }
               if (c == want && last != want && (p[1] + shift) % 2 == 1) n++
               last = c }
      END { print n + 0 }'
}

# --sync would wait for ever when the pointer is already there.
pointer() { # screen x y
  [ "$(xdotool getmouselocation | awk '{print $1, $2}')" = "x:$1 y:$2" ] && return 0
  xdotool mousemove --sync "$1" "$2"
}

play_at() { # name ratio zoom environment...: the screen's pixel ratio that the environment gives
  local name=$1 factor=$2 zoom=$3
  shift 3
  local environment=("$@")
  local k
  k=$(calc "$factor * $zoom / 100")

  # A display nobody uses, in numbers apart from the other end-to-end tests'.
  start_xvfb 170 240 2000x1500x24 "$scratch/xvfb.log" || skip "could not start Xvfb on a free display"

  local play="$scratch/$name"
  mkdir -p "$play"
  printf '[View]\r\nZoom=%s\r\n' "$zoom" >"$play/ZUVAD16.INI"
  [ -n "$archives" ] && cp "$archives"/BKILU*.DAT "$play"/ 2>/dev/null
  (cd "$play" && exec env "${environment[@]}" "$kilu" --dir "$play") >"$scratch/kilu-$name.log" 2>&1 &
  game_pid=$!
  local window
  window=$(timeout 20 xdotool search --sync --onlyvisible --name "KILU16W" | head -1)
  [ -n "$window" ] || fail "$name: the game window did not appear"

  # The client area is the window's lower 368 x k pixels, 632 x k wide.
  local info wx wy ww wh cw ch
  info=$(xwininfo -id "$window")
  wx=$(awk -F: '/Absolute upper-left X/ {print $2+0}' <<<"$info")
  wy=$(awk -F: '/Absolute upper-left Y/ {print $2+0}' <<<"$info")
  ww=$(awk -F: '/Width/ {print $2+0}' <<<"$info")
  wh=$(awk -F: '/Height/ {print $2+0}' <<<"$info")
  cw=$(round "$(calc "632 * $k")")
  ch=$(round "$(calc "368 * $k")")
  [ "$ww" -eq "$cw" ] || fail "$name: the window is $ww pixels wide, not $cw"
  ox=$wx
  oy=$((wy + wh - ch))

  # Design pixel -> device pixel on the screen, for the middle of a design pixel.
  at() { round "$(calc "($1 + 0.5) * $k - 0.5")"; }
  click() { # design x y of the client area
    pointer $((ox + $(at "$1"))) $((oy + $(at "$2")))
    xdotool click "${3:-1}"
  }
  shot() {
    pointer $((wx + ww + 20)) $((wy + wh + 20))
    sleep 0.6
    import -display "$DISPLAY" -window root "ppm:$scratch/$1.ppm" || fail "no screenshot"
  }
  shot_here() { sleep 0.6; import -display "$DISPLAY" -window root "ppm:$scratch/$1.ppm" || fail "no screenshot"; }

  # The board's mapping: 25 design pixels make round(25 k) device pixels; the border and each half
  # of a grid line round(k); a cell's square the rest.
  local pitch half square
  pitch=$(round "$(calc "25 * $k")")
  half=$(round "$k")
  square=$((pitch - 2 * half))

  shot start
  # Along the middle of cell row 2 and down the middle of column 0, from outside the board to
  # outside it: white, the border, ten (six) cells with grid lines between them, the border, white.
  # A cell is everything between two grey runs (row 2 crosses stars).
  local from to
  from=$(round "$(calc "20 * $k")")
  to=$(round "$(calc "290 * $k")")
  check_line() { # what cells x y width height
    local -a parts
    mapfile -t parts < <(convert "$scratch/start.ppm" -crop "${5}x${6}+$3+$4" +repage -depth 8 txt:- | awk '
      NR > 1 { c = $3; k = (c == "#FFFFFF") ? "white" : (c == "#C0C0C0") ? "grey" : "cell"
               if (k == last) n++; else { if (n) print last, n; last = k; n = 1 } }
      END { print last, n }')
    local count=$((2 * $2 + 3)) i
    [ "${#parts[@]}" -eq "$count" ] || fail "$name: $1: ${#parts[@]} runs, expected $count: ${parts[*]}"
    [ "${parts[0]%% *}" = white ] && [ "${parts[count - 1]%% *}" = white ] || fail "$name: $1 not framed in white"
    [ "${parts[1]}" = "grey $half" ] || fail "$name: $1: the first border is '${parts[1]}', expected $half"
    [ "${parts[count - 2]}" = "grey $half" ] || fail "$name: $1: the last border is '${parts[count - 2]}', expected $half"
    for ((i = 2; i < count - 2; i++)); do
      if [ $((i % 2)) -eq 0 ]; then
        [ "${parts[$i]}" = "cell $square" ] || fail "$name: $1: a cell is '${parts[$i]}', expected $square"
      else
        [ "${parts[$i]}" = "grey $((2 * half))" ] || fail "$name: $1: a grid line is '${parts[$i]}', expected $((2 * half))"
      fi
    done
  }
  check_line "row 2" 10 $((ox + from)) $((oy + $(at 92))) $((to - from)) 1
  to=$(round "$(calc "190 * $k")")
  check_line "column 0" 6 $((ox + $(at 42))) $((oy + from)) 1 $((to - from))
  echo "$name: pitch $pitch, cells $square, grid lines $((2 * half)), borders $half along row 2 and column 0"

  if [ "$(calc "$k == 2")" = 1 ]; then
    # The star of cell (2, 1): its diagonals step one device pixel a row, so red runs begin on odd
    # device pixels too (relative to the client's corner, which a doubled copy keeps even).
    [ "$(odd_starts start "$ox" $((oy + $(at 62))) "$(at 110)" $(($(at 74) - $(at 62))) "#FF0000" "$ox")" -gt 0 ] ||
      fail "$name: the star's red runs all begin on even pixels, as in a doubled copy"
    # The lettering of BtnHelp (teal) at (374, 334) and the chooser's title (black on grey).
    [ "$(odd_starts start $((ox + $(at 374))) $((oy + $(at 338))) "$(at 32)" "$(at 24)" "#008080" "$ox")" -gt 0 ] ||
      fail "$name: the Help lettering looks doubled"
    [ "$(odd_starts start $((ox + $(at 400))) $((oy + $(at 199))) "$(at 160)" "$(at 13)" "#000000" "$ox")" -gt 0 ] ||
      fail "$name: the chooser's title looks doubled"
    echo "$name: star, lettering and title drawn at full resolution"
  fi

  # X on start 1, N from the palette, its orientation 0 marked and picked up, carried and dropped.
  click $((30 + 25 * 1 + 12)) $((30 + 25 * 2 + 12))
  click $((598 + 2 + 15)) $((1 + 15))
  click 420 240
  shot marked
  local red
  red=$(convert "$scratch/marked.ppm" -format "%[fx:int(255*p{$((ox + $(at 67))),$((oy + $(at 92)))}.r+0.5)]" info:)
  [ "$red" = 255 ] || fail "$name: X was not placed"
  click 420 240
  for step in 1 2 3 4; do
    pointer $((ox + $(at $((420 - (420 - 67) * step / 4))))) $((oy + $(at $((240 - (240 - 142) * step / 4)))))
    sleep 0.05
  done
  shot_here carried
  click 67 142
  shot dropped
  local cell
  for cell in "1 4" "2 4" "3 4" "3 5" "4 5"; do
    set -- $cell
    [ "$(convert "$scratch/dropped.ppm" -format "%[fx:int(255*p{$((ox + $(at $((31 + 25 * $1 + 11))))),$((oy + $(at $((31 + 25 * $2 + 11)))))}.b+0.5)]" info:)" = 128 ] ||
      fail "$name: N is not on cell ($1,$2)"
  done
  echo "$name: X placed, N carried and dropped by the mouse"

  local shots=(start marked carried dropped)
  if ls "$play"/BKILU6*.DAT >/dev/null 2>&1; then
    # The all-answers browser: its board's squares one size, its lines one width, at the screen's
    # pixels (the browser is not zoomed, its layout follows the screen's resolution).
    click $((16 + 16)) $((288 + 16))
    local browser binfo bx by bw bh
    browser=$(timeout 10 xdotool search --sync --onlyvisible --name "全解答閲覧" | head -1)
    [ -n "$browser" ] || fail "$name: the all-answers browser did not open"
    binfo=$(xwininfo -id "$browser")
    bx=$(awk -F: '/Absolute upper-left X/ {print $2+0}' <<<"$binfo")
    by=$(awk -F: '/Absolute upper-left Y/ {print $2+0}' <<<"$binfo")
    bw=$(awk -F: '/Width/ {print $2+0}' <<<"$binfo")
    bh=$(awk -F: '/Height/ {print $2+0}' <<<"$binfo")
    shot browser
    # The first row all grey across is the line under the first row of squares; halfway up the
    # squares lies the row to measure.
    local line
    line=$(convert "$scratch/browser.ppm" -crop "${bw}x${bh}+${bx}+${by}" +repage -depth 8 txt:- |
      awk 'NR > 1 { split($1, p, "[,:]"); if ($3 == "#C0C0C0") n[p[2]]++ }
           END { for (y = 0; y in n || y < 4000; y++) if (n[y] > 200) { print y; exit } }')
    [ -n "$line" ] || fail "$name: no board in the all-answers browser"
    local ratio_pitch ratio_half measured
    ratio_pitch=$(round "$(calc "25 * $factor")")
    ratio_half=$(round "$factor")
    measured=$(convert "$scratch/browser.ppm" -crop "${bw}x1+${bx}+$((by + line - (ratio_pitch - 2 * ratio_half) / 2))" \
      +repage -depth 8 txt:- | awk '
        NR > 1 { c = $3; k = (c == "#FFFFFF") ? "white" : (c == "#C0C0C0") ? "grey" : "square"
                 if (k == last) n++; else { if (n) runs = runs " " last n; last = k; n = 1 } }
        END { print runs " " last n }')
    local squares lines
    squares=$(tr ' ' '\n' <<<"$measured" | grep -c '^square')
    lines=$(tr ' ' '\n' <<<"$measured" | grep -c "^grey$((2 * ratio_half))\$")
    [ "$squares" -eq 10 ] || fail "$name: the browser's row shows $squares squares: $measured"
    [ "$(tr ' ' '\n' <<<"$measured" | grep '^square' | sort -u)" = "square$((ratio_pitch - 2 * ratio_half))" ] ||
      fail "$name: the browser's squares are not all $((ratio_pitch - 2 * ratio_half)) pixels: $measured"
    [ "$lines" -eq 9 ] || fail "$name: the browser's lines are not all $((2 * ratio_half)) pixels: $measured"
    echo "$name: the all-answers browser's board at pitch $ratio_pitch"
    shots+=(browser)
  fi

  if [ -n "$keep" ]; then
    for picture in "${shots[@]}"; do
      convert "$scratch/$picture.ppm" -crop "${ww}x${wh}+${wx}+${wy}" +repage "$keep/$name-$picture.png" ||
        fail "cannot write $keep/$name-$picture.png"
    done
  fi
  stop
}

play_at ratio-1.5 1.5 100 QT_SCALE_FACTOR=1.5
play_at ratio-2 2 100 QT_SCALE_FACTOR=2
play_at zoom-200 1 200 QT_SCALE_FACTOR=1
# A screen of 120 dots per inch: Qt gives it the ratio 1.25.
play_at font-dpi-120 1.25 100 QT_FONT_DPI=120
echo "PASS"
