#!/usr/bin/env bash
# A short run of every fuzz target, when clang is present: builds them in build-fuzz, writes their
# seeds with the game's own writers, and fuzzes each for a while, two at a time. Fails when any
# target finds a crash, a leak, a timeout or a sanitizer report.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/fuzz.sh

if ! fuzz_have_clang; then
  echo "fuzz smoke: clang++ not found; skipped (scripts/install-deps.sh installs it)"
  exit 0
fi

build=${KILU_FUZZ_BUILD:-build-fuzz}
seconds=${KILU_FUZZ_SECONDS:-30}
parallel=${KILU_FUZZ_PARALLEL:-2}
targets=("${fuzz_targets[@]}")

fuzz_build "$build"

work=$build/smoke
rm -rf "$work"
mkdir -p "$work/artifacts"
"$build/fuzz/make_fuzz_seeds" "$work/seeds"

fuzz_sanitizer_env

run_target() {
  local name=$1
  mkdir -p "$work/corpus/$name"
  # shellcheck disable=SC2046 # the options are words of their own
  "$build/fuzz/fuzz_$name" -max_total_time="$seconds" $(fuzz_options "$name") \
    -dict="fuzz/dict/$name.dict" -artifact_prefix="$work/artifacts/$name-" \
    "$work/corpus/$name" "$work/seeds/$name" >"$work/$name.log" 2>&1
}

declare -A pids=()
failed=()
finish() {
  local name=$1
  if ! wait "${pids[$name]}" || fuzz_log_has_finding "$work/$name.log"; then
    failed+=("$name")
    echo "fuzz smoke: fuzz_$name FAILED; its log:"
    tail -n 60 "$work/$name.log"
  fi
  local runs cov corpus
  runs=$(fuzz_inputs "$work/$name.log")
  cov=$(grep -oE 'cov: [0-9]+ ft: [0-9]+ corp: [0-9]+/[0-9]+[a-zA-Z]*' "$work/$name.log" | tail -n 1 || true)
  echo "fuzz smoke: fuzz_$name: ${runs:-?} inputs, ${cov:-no coverage line}"
  unset "pids[$name]"
}

running=()
for name in "${targets[@]}"; do
  if [ ${#running[@]} -ge "$parallel" ]; then
    finish "${running[0]}"
    running=("${running[@]:1}")
  fi
  run_target "$name" &
  pids[$name]=$!
  running+=("$name")
done
for name in "${running[@]}"; do
  finish "$name"
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz smoke: failed: ${failed[*]}; inputs in $work/artifacts"
  exit 1
fi
echo "fuzz smoke: all ${#targets[@]} targets ran ${seconds}s without a finding"
