#!/usr/bin/env bash
# A logout closes the game as its quit does: under a virtual X server the zoom is changed
# (Ctrl++, 150 %), then the game gets SIGTERM or SIGHUP, as it is, with the About box open, with a
# piece carried, or with a message box asking; each time it must end with status 0 and the settings
# file must hold the new zoom.
# Usage: logout_e2e.sh <kilu binary> [case ...] (cases as "signal:state", all by default)
set -uo pipefail
. "$(dirname "$0")/../../scripts/lib/xvfb.sh"

kilu=${1:?kilu binary}
shift
skip() { echo "SKIP: $*"; exit 77; }
fail() { echo "FAIL: $*"; exit 1; }
for tool in Xvfb xdotool timeout; do
  command -v "$tool" >/dev/null 2>&1 || skip "$tool is not installed"
done
[ -x "$kilu" ] || fail "no game binary at $kilu"
kilu=$(cd "$(dirname "$kilu")" && pwd)/$(basename "$kilu")

scratch=$(mktemp -d)
xvfb_pid=""
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill -KILL "$game_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$scratch"
}
trap cleanup EXIT

# A display nobody uses, in numbers apart from the other end-to-end tests'.
start_xvfb 410 480 1024x768x24 "$scratch/xvfb.log" || skip "could not start Xvfb on a free display"

keys() { xdotool key --delay 30 "$@"; }
shown() { # title: waits until a window of the game with that title is shown
  timeout 10 xdotool search --sync --onlyvisible --name "$1" | head -1
}

failures=0
run_case() { # signal state
  local signal=$1 state=$2 play window
  play=$(mktemp -d "$scratch/play.XXXX")
  (cd "$play" && exec "$kilu" --dir "$play") >"$play/kilu.log" 2>&1 &
  game_pid=$!
  window=$(shown "KILU16W")
  [ -n "$window" ] || fail "$signal $state: the game window did not appear"
  timeout 5 xdotool windowfocus --sync "$window" 2>/dev/null || true
  keys ctrl+plus
  # X on the first start (column 1, row 2) by the frame: the game is under way.
  [ "$state" = plain ] || keys Down Right Down Down Return
  case $state in
  plain) ;;
  about)
    keys ctrl+i
    [ -n "$(shown "バージョン情報")" ] || fail "$signal $state: Ctrl+I did not open the About box"
    ;;
  carried)
    # N taken, and picked up by its number twice.
    keys n 1 1
    ;;
  question)
    # Ctrl+N asks before clearing the board.
    keys ctrl+n
    [ -n "$(shown "ZUVAD16")" ] || fail "$signal $state: Ctrl+N did not ask"
    ;;
  esac
  sleep 0.5
  kill -"$signal" "$game_pid"
  local status=""
  for _ in $(seq 100); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$game_pid" 2>/dev/null; then
    kill -KILL "$game_pid"
    wait "$game_pid" 2>/dev/null
    echo "FAIL: $signal $state: the game was still running 10 s after the signal"
    failures=$((failures + 1))
    game_pid=""
    return
  fi
  wait "$game_pid"
  status=$?
  game_pid=""
  if [ "$status" -ne 0 ]; then
    echo "FAIL: $signal $state: the game ended with status $status, not 0"
    failures=$((failures + 1))
  elif ! tr -d '\r' <"$play/ZUVAD16.INI" 2>/dev/null | grep -qx 'Zoom=150'; then
    echo "FAIL: $signal $state: the settings file does not hold the zoom 150"
    failures=$((failures + 1))
  else
    echo "ok: $signal $state"
  fi
}

cases=("$@")
[ ${#cases[@]} -gt 0 ] || cases=(TERM:plain HUP:plain TERM:about HUP:about TERM:carried TERM:question)
for c in "${cases[@]}"; do
  run_case "${c%%:*}" "${c#*:}"
done
[ "$failures" -eq 0 ] || fail "$failures of ${#cases[@]} cases failed"
echo "PASS"
