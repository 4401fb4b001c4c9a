#!/usr/bin/env bash
# A short run of every fuzz target, when clang is present: builds them in build-fuzz, writes their
# seeds with the game's own writers, and fuzzes each for a while, two at a time. Fails when any
# target finds a crash, a leak, a timeout or a sanitizer report.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v clang++ >/dev/null 2>&1 || ! command -v clang >/dev/null 2>&1; then
  echo "fuzz smoke: clang++ not found; skipped (scripts/install-deps.sh installs it)"
  exit 0
fi

build=${KILU_FUZZ_BUILD:-build-fuzz}
seconds=${KILU_FUZZ_SECONDS:-30}
parallel=${KILU_FUZZ_PARALLEL:-2}
targets=(shape_file answer_file profile board_text)

CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS=-g \
  -DKILU_FUZZ=ON -DKILU_BENCH=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target "${targets[@]/#/fuzz_}" make_fuzz_seeds

work=$build/smoke
rm -rf "$work"
mkdir -p "$work/artifacts"
"$build/fuzz/make_fuzz_seeds" "$work/seeds"

# Every report ends the run with a non-zero exit; the leak check runs at exit.
export ASAN_OPTIONS=abort_on_error=1:detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=halt_on_error=1:abort_on_error=1:print_stacktrace=1

run_target() {
  local name=$1
  mkdir -p "$work/corpus/$name"
  "$build/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -dict="fuzz/dict/$name.dict" -artifact_prefix="$work/artifacts/$name-" \
    "$work/corpus/$name" "$work/seeds/$name" >"$work/$name.log" 2>&1
}

declare -A pids=()
failed=()
finish() {
  local name=$1
  if ! wait "${pids[$name]}" || grep -qE 'ERROR: |runtime error:|kilu fuzz: broken' "$work/$name.log"; then
    failed+=("$name")
    echo "fuzz smoke: fuzz_$name FAILED; its log:"
    tail -n 60 "$work/$name.log"
  fi
  local runs cov corpus
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/$name.log")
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
