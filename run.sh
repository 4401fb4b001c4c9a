#!/usr/bin/env bash
# Builds the game and starts it with everything it writes kept in ./play.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh play
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j"$(nproc)"
mkdir -p play
exec build/bin/kilu --dir play
