#!/usr/bin/env bash
# The command lines of the game and the tool: --help and --version print to standard output and
# succeed (the game's with no display too), a wrong option or command, or a language the game does not speak, fails with a message
# on standard error.
# Usage: command_line.sh <kilu binary> <kilutool binary> <version>
set -uo pipefail
kilu=${1:?kilu binary}
tool=${2:?kilutool binary}
version=${3:?version}
export QT_QPA_PLATFORM=offscreen
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# Runs a command, keeping its output, error output and exit status.
run() { "$@" >"$scratch/out" 2>"$scratch/err"; echo $? >"$scratch/status"; }
status() { cat "$scratch/status"; }
expect_out() { grep -q -- "$1" "$scratch/out" || fail "$2: standard output lacks '$1': $(cat "$scratch/out")"; }

# The help and the version print as well with no window system at all as with one.
nodisplay=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
for display in "" "no display"; do
  with=()
  [ -n "$display" ] && with=("${nodisplay[@]}")
  for option in --help -h; do
    run "${with[@]}" "$kilu" "$option"
    [ "$(status)" = 0 ] || fail "kilu $option ${display:+with $display }exited $(status): $(cat "$scratch/err")"
    expect_out "--dir <folder>" "kilu $option $display"
    expect_out "--version" "kilu $option $display"
    expect_out "--lang <language>" "kilu $option $display"
  done
  for option in --version -v; do
    run "${with[@]}" "$kilu" "$option"
    [ "$(status)" = 0 ] || fail "kilu $option ${display:+with $display }exited $(status): $(cat "$scratch/err")"
    [ "$(cat "$scratch/out")" = "kilu $version" ] || fail "kilu $option $display printed '$(cat "$scratch/out")'"
  done
done

run "$kilu" --no-such-option
[ "$(status)" = 1 ] || fail "kilu with an unknown option exited $(status), not 1"
grep -q "no-such-option" "$scratch/err" || fail "kilu did not name the unknown option"

for language in fr "" EN; do
  run "$kilu" --lang "$language"
  [ "$(status)" = 1 ] || fail "kilu --lang '$language' exited $(status), not 1"
  grep -q "unknown language '$language': use ja or en" "$scratch/err" || fail "kilu --lang '$language' said: $(cat "$scratch/err")"
done

run "$tool" --help
[ "$(status)" = 0 ] || fail "kilutool --help exited $(status)"
expect_out "kilutool solve" "kilutool --help"
expect_out "board text of solve" "kilutool --help"
[ ! -s "$scratch/err" ] || fail "kilutool --help wrote to standard error"

run "$tool" --version
[ "$(status)" = 0 ] || fail "kilutool --version exited $(status)"
[ "$(cat "$scratch/out")" = "kilutool $version" ] || fail "kilutool --version printed '$(cat "$scratch/out")'"

run "$tool" frobnicate
[ "$(status)" = 2 ] || fail "kilutool with an unknown command exited $(status)"
[ ! -s "$scratch/out" ] || fail "kilutool's usage went to standard output"
grep -q "usage: kilutool" "$scratch/err" || fail "kilutool gave no usage on standard error"

echo PASS
