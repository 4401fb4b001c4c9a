# Sourced by the fuzz scripts: the targets, how their tree is built, and the sanitizer settings
# every run uses, so that the short run and the long run fuzz the same build in the same way.

fuzz_targets=(shape_file answer_file profile settings board_text help)

# The longest input each target is given (libFuzzer's -max_len): its default, 4 KiB, is where the
# readers' own limits only start. libFuzzer lets its inputs grow towards it only as short ones stop
# finding anything new (-len_control), so a short run still spends its time on small inputs.
declare -A fuzz_max_len=(
  # Past the first 1 MiB, over 8,500 records: a file read in large blocks turns to its next one. The
  # count the readers refuse a file at (millions of records) is beyond what a run can fuzz at pace.
  [shape_file]=$((1024 * 1024 + 8 * 123))
  # One record past the largest archive, 6x10's 2339 answers of 72 bytes.
  [answer_file]=$((2340 * 72))
  # One byte past the 16 MiB a settings file may hold.
  [profile]=$((16 * 1024 * 1024 + 1))
  [settings]=$((16 * 1024 * 1024 + 1))
  # A board is a few hundred bytes; the reader has no limit of its own.
  [board_text]=4096
  # A page one byte past the 1 MiB a help file may hold, after a few resource names.
  [help]=$((1024 * 1024 + 1024 + 1))
)

# The sources of what each target drives, whose line coverage the long run reports.
# shellcheck disable=SC2034 # read by fuzz-long.sh
declare -A fuzz_readers=(
  [shape_file]="src/core/files/ShapeFile.cpp src/core/files/RecordBlocks.cpp src/core/files/FoundBoards.cpp src/core/files/AnswerProgress.cpp tools/RecordDump.cpp"
  [answer_file]="src/core/files/AnswerFile.cpp tools/RecordDump.cpp"
  [profile]="src/core/files/ProfileFile.cpp"
  [settings]="src/core/files/SettingsFile.cpp src/core/files/ProfileFile.cpp"
  [board_text]="tools/BoardText.cpp"
  [help]="src/gui/help/HelpNesting.cpp src/gui/help/HelpResources.cpp"
)

# fuzz_options NAME: the libFuzzer options every run of target NAME takes.
fuzz_options() {
  local name=$1
  echo "-max_len=${fuzz_max_len[$name]:-4096} -timeout=10 -rss_limit_mb=2048 -print_final_stats=1"
}

# fuzz_have_clang: true when both clang and clang++ are on the path.
fuzz_have_clang() {
  command -v clang++ >/dev/null 2>&1 && command -v clang >/dev/null 2>&1
}

# fuzz_build TREE [FLAGS]: configures TREE for the fuzz targets and builds them and the seed
# writer, with KILU_FUZZ_JOBS compile jobs (all processors when unset). FLAGS go to the compiler
# and the linker on top of the fuzzing ones (the coverage build's).
fuzz_build() {
  local tree=$1 flags=${2:-}
  CC=clang CXX=clang++ cmake -S . -B "$tree" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS="-g${flags:+ $flags}" \
    -DCMAKE_EXE_LINKER_FLAGS="$flags" -DKILU_FUZZ=ON -DKILU_BENCH=OFF >/dev/null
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
