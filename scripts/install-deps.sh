#!/usr/bin/env bash
# Installs the Debian packages the game, its tests and its tools need; skips what is present.
set -euo pipefail
packages=(g++ cmake make pkg-config clang-format qt6-base-dev libgl-dev libbenchmark-dev fonts-ipaexfont-mincho
          qt6-translations-l10n xvfb xdotool imagemagick x11-utils)
if [ "${KILU_WITH_CLANG:-1}" = 1 ]; then packages+=(clang libclang-rt-14-dev); fi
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
