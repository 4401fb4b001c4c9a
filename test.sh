#!/usr/bin/env bash
# Installs what is needed, checks the formatting, builds everything and runs every test through
# CTest; the web edition built and played in headless Chromium; then the whole suite again under
# AddressSanitizer and UndefinedBehaviorSanitizer, and a short run of every fuzz target when clang
# is present.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh test
scripts/check-format.sh
jobs=$(nproc)
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"
scripts/test-web.sh
scripts/test-sanitizers.sh
scripts/fuzz-smoke.sh
