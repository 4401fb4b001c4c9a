# Sourced by the fuzz scripts: the targets, how their tree is built, and the sanitizer settings
# every run uses, so that the short run and the long run fuzz the same build in the same way.

fuzz_targets=(shape_file answer_file profile settings board_text)

# fuzz_have_clang: true when both clang and clang++ are on the path.
fuzz_have_clang() {
  command -v clang++ >/dev/null 2>&1 && command -v clang >/dev/null 2>&1
}

# fuzz_build TREE: configures TREE for the fuzz targets and builds them and the seed writer, with
# KILU_FUZZ_JOBS compile jobs (all processors when unset).
fuzz_build() {
  local tree=$1
  CC=clang CXX=clang++ cmake -S . -B "$tree" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS=-g \
    -DKILU_FUZZ=ON -DKILU_BENCH=OFF >/dev/null
  cmake --build "$tree" -j"${KILU_FUZZ_JOBS:-$(nproc)}" --target "${fuzz_targets[@]/#/fuzz_}" make_fuzz_seeds
}

# Every report ends the run with a non-zero exit; the leak check runs at exit.
fuzz_sanitizer_env() {
  export ASAN_OPTIONS=abort_on_error=1:detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1
  export UBSAN_OPTIONS=halt_on_error=1:abort_on_error=1:print_stacktrace=1
}

# fuzz_log_has_finding LOG: true when LOG holds a sanitizer report or a broken promise of a target.
fuzz_log_has_finding() {
  grep -qE 'ERROR: |runtime error:|kilu fuzz: broken' "$1"
}

# fuzz_inputs LOG: the inputs a libFuzzer process ran, from its final statistics (empty when it
# printed none, as after a crash).
fuzz_inputs() {
  sed -n 's/^stat::number_of_executed_units: *//p' "$1"
}
