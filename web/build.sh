#!/usr/bin/env bash
# Builds the web edition into build-web/site: the core to WebAssembly with em++ (emcmake), the
# front end type-checked with TypeScript and bundled with esbuild, and the page's static files.
# The folder is the whole site: any static web server can serve it as it is.
# Needs emscripten, node, npm, fonttools and the IPAex Mincho font (scripts/install-deps.sh web
# installs them).
set -euo pipefail
cd "$(dirname "$0")"
root=$(cd .. && pwd)
out=$root/build-web
# Debian's emscripten runs its JavaScript tools with node and finds their modules (acorn) among
# Debian's node packages, which a node from elsewhere does not look in.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
jobs=$(nproc)
[ "$jobs" -gt 8 ] && jobs=8
emcmake cmake -S . -B "$out" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$out" -j"$jobs"
# The pinned packages, installed again only when the lock file changed.
if [ ! -f node_modules/.package-lock.json ] || ! cmp -s package-lock.json node_modules/.kilu-lock; then
  npm ci --no-audit --no-fund
  cp package-lock.json node_modules/.kilu-lock
fi
# The English texts, read from the desktop's translation files into the page's script.
mkdir -p src/generated
node tools/translations.mjs src/generated/translations.json "$root"/translations/*_en.ts
# The core's numbers the page passes, from its headers.
node tools/core-enums.mjs src/generated/coreEnums.ts "$root"
npx tsc --noEmit -p .
npx esbuild src/main.ts --bundle --format=esm --target=es2020 --minify --sourcemap --log-level=warning \
  --outfile="$out/site/app.js"
cp static/index.html static/style.css static/manifest.webmanifest "$out/site/"
# The desktop's help files, named as pages for any static server.
mkdir -p "$out/site/help"
cp "$root/resources/Redad16.eve" "$out/site/help/Redad16.html"
cp "$root/resources/Redad16_en.eve" "$out/site/help/Redad16_en.html"
# The program's icons that kilutool drew in the build (web/CMakeLists.txt), named as the manifest
# names them.
mkdir -p "$out/site/icons"
for icon in "$out"/icons/*x*/apps/kilu.png; do
  size=${icon#"$out"/icons/}
  cp "$icon" "$out/site/icons/kilu-${size%%x*}.png"
done
# The Mincho font the page sets its texts in, cut down to the characters it shows.
mkdir -p "$out/site/fonts"
node tools/font-text.mjs "$out/font-text.txt" src/generated/translations.json static/index.html src/*.ts
pyftsubset /usr/share/fonts/opentype/ipaexfont-mincho/ipaexm.ttf --text-file="$out/font-text.txt" \
  --flavor=woff2 --output-file="$out/site/fonts/mincho.woff2"
# The answer archives kilutool wrote in the build (web/CMakeLists.txt), fetched by the page per rectangle.
mkdir -p "$out/site/answers"
cp "$out"/bin/BKILU*.DAT "$out/site/answers/"
# Last, once every other file is in place: the service worker, which keeps them all for play
# without a network.
node tools/service-worker.mjs static/sw.js "$out/site"
echo "web edition: $out/site"
