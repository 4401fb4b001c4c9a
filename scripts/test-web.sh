#!/usr/bin/env bash
# The web edition's test: installs what it needs (emscripten, chromium, the pinned npm packages),
# builds the page and plays it in headless Chromium against the page served on 127.0.0.1. Skipped,
# passing, only when the machine cannot install the Debian or the npm packages. Prints the seconds
# of each stage.
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS=0
if ! scripts/install-deps.sh web; then
  echo "web edition test skipped: emscripten, chromium or npm could not be installed on this machine"
  exit 0
fi
installed=$SECONDS
if ! (cd web && npm ci --no-audit --no-fund --loglevel=error); then
  echo "web edition test skipped: the npm packages (web/package-lock.json) could not be installed on this machine"
  exit 0
fi
# build.sh installs the packages again only when the lock file changed.
cp web/package-lock.json web/node_modules/.kilu-lock
packages=$((SECONDS - installed))
web/build.sh
built=$((SECONDS - installed - packages))
node --test web/test/
echo "web edition test: ${installed}s installing, ${packages}s npm ci, ${built}s building, $((SECONDS - installed - packages - built))s in Chromium"
