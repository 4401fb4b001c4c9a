#!/usr/bin/env bash
# Builds the game and starts it in ./play, beside copies of the answer archives.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh play
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j"$(nproc)"
mkdir -p play
shopt -s nullglob
archives=(build/bin/BKILU*.DAT)
if [ ${#archives[@]} -gt 0 ]; then
  cp -u "${archives[@]}" play/
else
  echo "note: no answer archives in build/bin; the all-answers browser will have nothing to show" >&2
fi
cd play
exec ../build/bin/kilu
