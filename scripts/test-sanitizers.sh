#!/usr/bin/env bash
# The whole test suite again, built with AddressSanitizer and UndefinedBehaviorSanitizer (gcc) in a
# tree of its own; any report, a leak of ours included, fails the test that made it.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
tree=${KILU_SANITIZE_BUILD_DIR:-build-asan}
jobs=$(nproc)

started=$(date +%s)
# RelWithDebInfo keeps the search fast enough that the answer archives, which the sanitized kilutool
# writes as part of the build, take seconds; the debug information gives the reports their lines.
cmake -S . -B "$tree" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=g++ -DKILU_SANITIZE=ON \
      -DKILU_FUZZ=OFF -DKILU_BENCH=OFF >/dev/null
cmake --build "$tree" -j"$jobs"
built=$(date +%s)

# abort_on_error makes a report end the process with SIGABRT whatever exit code the test would
# have given; UBSan stops at its first report because everything is built without recovery.
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:print_stacktrace=1:detect_leaks=1:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=1:disable_coredump=1"
export UBSAN_OPTIONS="halt_on_error=1:abort_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
ctest --test-dir "$tree" --output-on-failure -j"$jobs"

echo "sanitizer run: build $((built - started)) s, tests $(($(date +%s) - built)) s"
