#!/usr/bin/env bash
# A long run of the fuzz targets, one target after another, each fuzzed by several libFuzzer
# workers that share one corpus, kept between runs. Not part of the test suite. At the end it
# prints how many inputs each target ran; it fails when a worker found a crash, a leak, a timeout
# or a sanitizer report, or when clang is missing.
#
#   scripts/fuzz-long.sh [SECONDS [TARGET...]]
#
# SECONDS is the time per target (else KILU_FUZZ_LONG_SECONDS, else 1800); the targets are all of
# them unless named (shape_file answer_file profile settings board_text). KILU_FUZZ_WORKERS sets
# the workers per target (4), KILU_FUZZ_BUILD the build tree (build-fuzz), KILU_FUZZ_JOBS the
# compile jobs. Corpora, logs and findings are in TREE/long/TARGET/; delete TREE/long to start from
# the seeds.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/fuzz.sh
root=$(pwd)

if ! fuzz_have_clang; then
  echo "fuzz long: clang++ not found (scripts/install-deps.sh installs it)" >&2
  exit 1
fi

seconds=${1:-${KILU_FUZZ_LONG_SECONDS:-1800}}
[ $# -gt 0 ] && shift
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=("${fuzz_targets[@]}")
workers=${KILU_FUZZ_WORKERS:-4}
build=${KILU_FUZZ_BUILD:-build-fuzz}

if ! [[ $seconds =~ ^[1-9][0-9]*$ && $workers =~ ^[1-9][0-9]*$ ]]; then
  echo "fuzz long: the seconds per target and KILU_FUZZ_WORKERS must be whole numbers above 0" >&2
  exit 2
fi
for name in "${targets[@]}"; do
  if [[ " ${fuzz_targets[*]} " != *" $name "* ]]; then
    echo "fuzz long: no target $name; the targets are ${fuzz_targets[*]}" >&2
    exit 2
  fi
done

fuzz_build "$build"
tree=$(cd "$build" && pwd)
work=$tree/long
rm -rf "$work/seeds"
mkdir -p "$work"
"$tree/fuzz/make_fuzz_seeds" "$work/seeds"
fuzz_sanitizer_env

# Sets children_cpu to the processor seconds the script's finished children have used so far
# (`times` in this shell, not in a subshell, which would count its own children). On a machine
# shared with other work the workers get less than a core each; inputs per processor second is the
# pace the targets themselves set.
read_children_cpu() {
  times >"$work/times"
  # The second line holds the children's user and system time, as 1m2.345s.
  children_cpu=$(awk 'NR == 2 {
    for (i = 1; i <= 2; i++) { split($i, t, "m"); sub("s", "", t[2]); n += t[1] * 60 + t[2] }
    printf "%d\n", n
  }' "$work/times")
}

summary=()
failed=()
for name in "${targets[@]}"; do
  run=$work/$name
  rm -rf "$run/logs"
  mkdir -p "$run/logs" "$run/corpus" "$run/findings"
  echo "fuzz long: fuzz_$name, $workers workers for ${seconds}s"
  read_children_cpu
  cpu_before=$children_cpu
  # -jobs runs the workers as processes of their own, each writing fuzz-N.log in the current
  # directory and taking up the others' new inputs from the shared corpus as it goes.
  (cd "$run/logs" && "$tree/fuzz/fuzz_$name" -jobs="$workers" -workers="$workers" -max_total_time="$seconds" \
    -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 -dict="$root/fuzz/dict/$name.dict" \
    -artifact_prefix="$run/findings/" "$run/corpus" "$work/seeds/$name" >jobs.log 2>&1) || true
  read_children_cpu
  cpu=$((children_cpu - cpu_before))

  inputs=0
  found=no
  for log in "$run"/logs/fuzz-*.log; do
    [ -e "$log" ] || continue
    runs=$(fuzz_inputs "$log")
    inputs=$((inputs + ${runs:-0}))
    if fuzz_log_has_finding "$log" || [ -z "$runs" ]; then
      found=yes
    fi
  done
  if [ -n "$(ls -A "$run/findings")" ]; then
    found=yes
  fi
  if [ "$found" = yes ]; then
    failed+=("$name")
    echo "fuzz long: fuzz_$name FOUND something: logs in $run/logs, inputs in $run/findings"
  fi
  per_worker=$((inputs / seconds / workers))
  per_cpu=$((inputs / (cpu > 0 ? cpu : 1)))
  # What the default run would give at these paces: as this run went, and on whole cores.
  at_default=$((inputs * 1800 / seconds))
  on_cores=$((per_cpu * 1800 * workers))
  summary+=("$(printf '%-12s %12d %10d %10d %14d %14d %s' "$name" "$inputs" "$per_worker" "$per_cpu" "$at_default" \
    "$on_cores" "$found")")
done

echo
echo "fuzz long: ${seconds}s per target, $workers workers"
printf '%-12s %12s %10s %10s %14s %14s %s\n' target inputs "/s/worker" "/cpu-s" "in 1800s" "on ${workers} cores" finding
printf '%s\n' "${summary[@]}"
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz long: findings in: ${failed[*]}"
  exit 1
fi
