#!/usr/bin/env bash
# Developer tool: brings the .ts files in translations/ up to the sources with lupdate, so that a new
# or changed text appears in them, unfinished, to be translated. The remarks of src/core/game/Quips.cpp
# go to kilu_quips_en.ts, every other text to kilu_en.ts; texts gone from the sources are dropped.
# Locations are not written, so moving code about leaves the files as they are.
# Usage: scripts/update-translations.sh [LUPDATE]   (default: Qt 6's lupdate)
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=${1:-}
if [ -z "$lupdate" ]; then
  for candidate in /usr/lib/qt6/bin/lupdate lupdate-qt6 lupdate6 lupdate; do
    command -v "$candidate" >/dev/null 2>&1 && { lupdate=$candidate; break; }
  done
fi
[ -n "$lupdate" ] || { echo "update-translations: no lupdate (Debian package qt6-l10n-tools)" >&2; exit 1; }
# The same options as scripts/check-translations.py.
options=(-tr-function-alias QT_TRANSLATE_NOOP+=KILU_TRANSLATE_NOOP -I src/core -I src/gui -locations none -extensions cpp,h
         -no-obsolete -source-language ja_JP -target-language en_US)
quips=src/core/game/Quips.cpp
mapfile -t others < <(find src -name '*.cpp' -o -name '*.h' | grep -v "^$quips\$" | sort)
"$lupdate" "${options[@]}" "${others[@]}" -ts translations/kilu_en.ts
# Until the remarks are marked for translation there is no file of theirs to bring up to date.
if [ -f translations/kilu_quips_en.ts ] || grep -q KILU_TRANSLATE_NOOP "$quips"; then
  "$lupdate" "${options[@]}" "$quips" -ts translations/kilu_quips_en.ts
fi
