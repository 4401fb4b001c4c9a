#!/usr/bin/env bash
# Installs the Debian packages a profile needs, skipping what is present: "play" what building and
# playing the game needs, "test" (the default) also what its tests, checks and tools need, "web"
# what building the web edition and its browser test need.
# Usage: scripts/install-deps.sh [play|test|web]
set -euo pipefail
profile=${1:-test}
play=(g++ cmake make pkg-config qt6-base-dev libgl-dev fonts-ipaexfont-mincho qt6-translations-l10n qt6-l10n-tools)
case $profile in
  play) packages=("${play[@]}") ;;
  test)
    packages=("${play[@]}" clang-format libbenchmark-dev xvfb xdotool imagemagick x11-utils
              desktop-file-utils appstream lintian dpkg-dev debhelper fakeroot build-essential
              man-db groff-base gzip file libxml2-utils
              python3-pyatspi at-spi2-core dbus-x11 openbox weston qt6-wayland adwaita-qt6)
    if [ "${KILU_WITH_CLANG:-1}" = 1 ]; then packages+=(clang libclang-rt-14-dev); fi
    ;;
  web)
    packages=(emscripten chromium python3 fonttools python3-brotli fonts-ipaexfont-mincho)
    # A machine may have its node and npm from elsewhere than Debian; they serve as well.
    command -v npm >/dev/null 2>&1 || packages+=(nodejs npm)
    ;;
  *)
    echo "usage: scripts/install-deps.sh [play|test|web]" >&2
    exit 2
    ;;
esac
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
echo "Installing: ${missing[*]}"
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
