#!/usr/bin/env bash
# A long run of the fuzz targets side by side on the cores it is given, each fuzzed by libFuzzer
# workers that share its corpus, kept between runs. Not part of the test suite. At the end it
# prints, for each target, the inputs its workers ran (their own final counts, nothing
# extrapolated) and the line coverage of the readers it drives, measured by a source-based
# coverage build of the targets run over the final corpora. It fails when a worker found a crash,
# a leak, a timeout or a sanitizer report, or ended without its statistics, or when clang is
# missing.
#
#   scripts/fuzz-long.sh [SECONDS [TARGET...]]
#
# SECONDS is how long the targets fuzz, all of them at once (else KILU_FUZZ_LONG_SECONDS, else
# 1800); the targets are all of them unless named. KILU_FUZZ_CORES (4) is how many processors the
# run keeps to (the first ones this shell may use, or the taskset list KILU_FUZZ_CPUS), split
# among the targets: each gets CORES / TARGETS workers and the first ones one more for what is left
# over; with fewer cores than targets each has one worker and they share the cores.
# KILU_FUZZ_BUILD is the build tree (build-fuzz), KILU_FUZZ_COVERAGE the coverage build's
# (TREE-coverage), KILU_FUZZ_JOBS the compile jobs. Corpora, logs and findings are in
# TREE/long/TARGET/; delete TREE/long to start from the seeds. Coverage needs llvm-profdata and
# llvm-cov (Debian's llvm-14, which clang's packages bring); without them it is left out, said so.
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
cores=${KILU_FUZZ_CORES:-4}
build=${KILU_FUZZ_BUILD:-build-fuzz}
coverage_build=${KILU_FUZZ_COVERAGE:-$build-coverage}

if ! [[ $seconds =~ ^[1-9][0-9]*$ && $cores =~ ^[1-9][0-9]*$ ]]; then
  echo "fuzz long: the seconds and KILU_FUZZ_CORES must be whole numbers above 0" >&2
  exit 2
fi
for name in "${targets[@]}"; do
  if [[ " ${fuzz_targets[*]} " != *" $name "* ]]; then
    echo "fuzz long: no target $name; the targets are ${fuzz_targets[*]}" >&2
    exit 2
  fi
done

# The processors: the first $cores of those this shell may run on, unless named.
cpus=${KILU_FUZZ_CPUS:-}
if [ -z "$cpus" ] && command -v taskset >/dev/null 2>&1; then
  allowed=$(taskset -pc $$ | sed 's/.*: *//')
  cpus=$(echo "$allowed" | tr ',' '\n' | awk -F- '{ last = NF > 1 ? $2 : $1; for (c = $1; c <= last; c++) print c }' |
    head -n "$cores" | paste -sd, -)
fi
pin=()
if [ -n "$cpus" ] && command -v taskset >/dev/null 2>&1; then
  pin=(taskset -c "$cpus")
else
  echo "fuzz long: no taskset; the workers are not kept to $cores processors"
fi

# Workers per target: the cores split among the targets, what is left over to the first ones.
declare -A workers=()
count=${#targets[@]}
for i in "${!targets[@]}"; do
  share=$((cores / count + (i < cores % count ? 1 : 0)))
  workers[${targets[$i]}]=$((share > 0 ? share : 1))
done

fuzz_build "$build"
tree=$(cd "$build" && pwd)
work=$tree/long
rm -rf "$work/seeds"
mkdir -p "$work"
"$tree/fuzz/make_fuzz_seeds" "$work/seeds"
fuzz_sanitizer_env

# One target's workers, kept to the run's processors. -jobs runs them as processes of their own,
# each writing fuzz-N.log in the current directory and taking up the others' new inputs from the
# shared corpus as it goes. `times` at the end gives the processor time of the target's processes.
run_target() {
  local name=$1 run=$work/$1 n=${workers[$1]}
  cd "$run/logs"
  # shellcheck disable=SC2046 # the options are words of their own
  "${pin[@]}" "$tree/fuzz/fuzz_$name" -jobs="$n" -workers="$n" -max_total_time="$seconds" $(fuzz_options "$name") \
    -dict="$root/fuzz/dict/$name.dict" -artifact_prefix="$run/findings/" "$run/corpus" "$work/seeds/$name" \
    >jobs.log 2>&1 || true
  times >"$run/times"
}

# The processor seconds of a `times` report's second line: the children's user and system time,
# as 1m2.345s.
cpu_seconds() {
  awk 'NR == 2 {
    for (i = 1; i <= 2; i++) { split($i, t, "m"); sub("s", "", t[2]); n += t[1] * 60 + t[2] }
    printf "%d\n", n
  }' "$1"
}

echo "fuzz long: ${targets[*]} side by side for ${seconds}s on $cores cores${cpus:+ ($cpus)}"
pids=()
for name in "${targets[@]}"; do
  run=$work/$name
  rm -rf "$run/logs" "$run/times"
  mkdir -p "$run/logs" "$run/corpus" "$run/findings"
  echo "fuzz long: fuzz_$name, ${workers[$name]} worker(s), inputs up to ${fuzz_max_len[$name]:-4096} bytes"
  run_target "$name" &
  pids+=($!)
done
for pid in "${pids[@]}"; do
  wait "$pid" || true
done

summary=()
failed=()
for name in "${targets[@]}"; do
  run=$work/$name
  inputs=0
  found=no
  for log in "$run"/logs/fuzz-*.log; do
    [ -e "$log" ] || { found=yes; continue; }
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
  cpu=$(cpu_seconds "$run/times")
  summary+=("$(printf '%-12s %8d %14d %10d %10d %9d %s' "$name" "${workers[$name]}" "$inputs" $((inputs / seconds)) \
    $((inputs / (cpu > 0 ? cpu : 1))) "$(find "$run/corpus" -type f | wc -l)" "$found")")
done

echo
echo "fuzz long: ${seconds}s, $cores cores, measured inputs"
printf '%-12s %8s %14s %10s %10s %9s %s\n' target workers inputs "/s" "/cpu-s" corpus finding
printf '%s\n' "${summary[@]}"

# Line coverage: the targets built again with source-based coverage, each run once over its final
# corpus and the seeds, the profile read for the readers it drives.
profdata=$(command -v llvm-profdata-14 || command -v llvm-profdata || true)
llvmcov=$(command -v llvm-cov-14 || command -v llvm-cov || true)
if [ -z "$profdata" ] || [ -z "$llvmcov" ]; then
  echo "fuzz long: no llvm-profdata and llvm-cov (Debian package llvm-14): no coverage"
else
  echo
  echo "fuzz long: building the coverage tree $coverage_build"
  fuzz_build "$coverage_build" "-fprofile-instr-generate -fcoverage-mapping" >/dev/null
  cover=$(cd "$coverage_build" && pwd)/coverage
  rm -rf "$cover"
  mkdir -p "$cover"
  echo "fuzz long: line coverage over the final corpora"
  for name in "${targets[@]}"; do
    # shellcheck disable=SC2046 # the options are words of their own
    LLVM_PROFILE_FILE="$cover/$name-%p.profraw" "$coverage_build/fuzz/fuzz_$name" -runs=0 $(fuzz_options "$name") \
      "$work/$name/corpus" "$work/seeds/$name" >"$cover/$name.log" 2>&1 || echo "fuzz long: fuzz_$name's coverage run failed"
    "$profdata" merge -sparse "$cover/$name"-*.profraw -o "$cover/$name.profdata"
    "$llvmcov" export -summary-only -instr-profile="$cover/$name.profdata" "$coverage_build/fuzz/fuzz_$name" \
      >"$cover/$name.json"
    read -ra readers <<<"${fuzz_readers[$name]:-}"
    python3 - "$cover/$name.json" "$name" "${readers[@]}" <<'EOF'
import json, sys
path, name, readers = sys.argv[1], sys.argv[2], sys.argv[3:]
files = json.load(open(path))["data"][0]["files"]
for reader in readers:
    hit = [f for f in files if f["filename"].endswith("/" + reader)]
    if not hit:
        print(f"{name:<12} {reader:<40} not in the build")
        continue
    lines = hit[0]["summary"]["lines"]
    print(f"{name:<12} {reader:<40} {lines['covered']:>5} of {lines['count']:>5} lines {lines['percent']:5.1f}%")
EOF
  done
fi

if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz long: findings in: ${failed[*]}"
  exit 1
fi
