#!/usr/bin/env bash
# A settings file whose reads fail at start (EIO, from the preloaded failing-calls library) is left
# as it is: under a virtual X server the game tells it once at start, the player zooms, the game
# closes by SIGTERM as by its quit; the file is then byte for byte what it was, and nothing more was
# told.
# Usage: settings_read_e2e.sh <kilu binary> <failing-calls library>
set -uo pipefail
. "$(dirname "$0")/../../scripts/lib/xvfb.sh"

kilu=${1:?kilu binary}
failing=${2:?failing-calls library}
skip() { echo "SKIP: $*"; exit 77; }
fail() { echo "FAIL: $*"; exit 1; }
for tool in Xvfb xdotool timeout cmp; do
  command -v "$tool" >/dev/null 2>&1 || skip "$tool is not installed"
done
[ -x "$kilu" ] || fail "no game binary at $kilu"
[ -f "$failing" ] || fail "no failing-calls library at $failing"
kilu=$(cd "$(dirname "$kilu")" && pwd)/$(basename "$kilu")
failing=$(cd "$(dirname "$failing")" && pwd)/$(basename "$failing")

scratch=$(mktemp -d)
xvfb_pid=""
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill -KILL "$game_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  [ -n "${KEEP_LOG:-}" ] && cat "$scratch/kilu.log"
  rm -rf "$scratch"
}
trap cleanup EXIT

# A display nobody uses, in numbers apart from the other end-to-end tests'.
start_xvfb 481 540 1024x768x24 "$scratch/xvfb.log" || skip "could not start Xvfb on a free display"

boxes() { xdotool search --onlyvisible --name "ZUVAD16" 2>/dev/null | wc -l; }

play=$scratch/play
mkdir -p "$play"
printf '[Point]\r\nLeft=300\r\nTop=200\r\n\r\n[User]\r\nName=Hanako              \r\n\r\n[View]\r\nZoom=200\r\n\r\n[Language]\r\nName=en\r\n' \
  >"$play/ZUVAD16.INI"
cp "$play/ZUVAD16.INI" "$scratch/before"
# Every read at start fails: the one for the language and the window's; those of the quit succeed.
(cd "$play" && exec env LD_PRELOAD="$failing" KILU_FAIL_READ=ZUVAD16.INI:2 ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" \
  "$kilu" --dir "$play") >"$scratch/kilu.log" 2>&1 &
game_pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name "KILU16W" | head -1)
[ -n "$window" ] || fail "the game window did not appear"
box=$(timeout 5 xdotool search --sync --onlyvisible --name "ZUVAD16" | head -1)
[ -n "$box" ] || fail "the game did not tell that the settings file could not be read"
timeout 5 xdotool windowfocus --sync "$box" 2>/dev/null || true
xdotool key Return
for _ in $(seq 50); do [ "$(boxes)" -eq 0 ] && break; sleep 0.1; done
[ "$(boxes)" -eq 0 ] || fail "the message did not close"
timeout 5 xdotool windowfocus --sync "$window" 2>/dev/null || true
xdotool key ctrl+plus
sleep 1
[ "$(boxes)" -eq 0 ] || fail "a second message was shown"
kill -TERM "$game_pid"
for _ in $(seq 50); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$game_pid" 2>/dev/null; then
  [ "$(boxes)" -eq 0 ] || fail "a message was shown at quit"
  fail "the game did not close"
fi
wait "$game_pid"
status=$?
game_pid=""
[ "$status" -eq 0 ] || fail "the game ended with status $status"
cmp -s "$play/ZUVAD16.INI" "$scratch/before" || fail "the settings file was written over: $(tr '\r\n' '  ' <"$play/ZUVAD16.INI")"
echo "PASS"
