#!/usr/bin/env bash
# Builds the game and starts it with everything it writes kept in ./play.
# With --web: builds the web edition and serves it on http://127.0.0.1:8000/ (another port with
# KILU_WEB_PORT) until interrupted; the browser keeps the player's files.
set -euo pipefail
cd "$(dirname "$0")"
if [ "${1:-}" = --web ]; then
  scripts/install-deps.sh web
  web/build.sh
  port=${KILU_WEB_PORT:-8000}
  echo "The web edition: http://127.0.0.1:$port/"
  exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build-web/site
fi
scripts/install-deps.sh play
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j"$(nproc)"
mkdir -p play
exec build/bin/kilu --dir play
