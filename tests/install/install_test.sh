#!/usr/bin/env bash
# Installs the current build into a scratch prefix and checks what lands there: every file and no
# other, the desktop entry and AppStream file by their validators, the icons' sizes and pictures,
# the manual pages by man and groff; then makes the Debian package and checks its files and lintian.
# Usage: install_test.sh <build directory> <application ID> <version> <gz|plain: how pages are kept>
set -uo pipefail

build=${1:?build directory}
app_id=${2:?application ID}
version=${3:?version}
case ${4:?gz or plain} in
  gz) man_suffix=.gz ;;
  plain) man_suffix= ;;
  *) echo "FAIL: the fourth argument is gz or plain"; exit 1 ;;
esac
skip() { echo "SKIP: $*"; exit 77; }
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
for tool in cmake cpack desktop-file-validate appstreamcli file convert xmllint man groff dpkg-deb dpkg-shlibdeps lintian; do
  command -v "$tool" >/dev/null 2>&1 || skip "$tool is not installed"
done
[ -f "$build/cmake_install.cmake" ] || { echo "FAIL: no build at $build"; exit 1; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
prefix=$scratch/prefix

# ---- The installation ----------------------------------------------------------------------------

if ! cmake --install "$build" --prefix "$prefix" >"$scratch/install.log" 2>&1; then
  cat "$scratch/install.log"
  echo "FAIL: cmake --install failed"
  exit 1
fi

sizes=(16 22 24 32 48 64 128 256)
expected=(
  bin/kilu
  bin/kilutool
  share/kilu/BKILU320.DAT
  share/kilu/BKILU415.DAT
  share/kilu/BKILU512.DAT
  share/kilu/BKILU610.DAT
  share/kilu/Redad16.eve
  share/kilu/Redad16_en.eve
  "share/applications/$app_id.desktop"
  "share/metainfo/$app_id.metainfo.xml"
  "share/icons/hicolor/scalable/apps/$app_id.svg"
  "share/man/man6/kilu.6$man_suffix"
  "share/man/ja/man6/kilu.6$man_suffix"
  "share/man/man1/kilutool.1$man_suffix"
  share/doc/kilu/README.md
  share/doc/kilu/LICENSE
)
for size in "${sizes[@]}"; do expected+=("share/icons/hicolor/${size}x$size/apps/$app_id.png"); done

# Exactly these files: no test, benchmark, fuzzer or build helper among them.
printf '%s\n' "${expected[@]}" | sort >"$scratch/expected.txt"
(cd "$prefix" && find . \( -type f -o -type l \) | sed 's|^\./||' | sort) >"$scratch/installed.txt"
if ! diff -u "$scratch/expected.txt" "$scratch/installed.txt" >"$scratch/files.diff"; then
  cat "$scratch/files.diff"
  fail "the installed files differ from the expected ones (- missing, + unexpected)"
fi
for program in kilu kilutool; do
  [ -x "$prefix/bin/$program" ] || fail "bin/$program is not executable"
done
for archive in BKILU320.DAT BKILU415.DAT BKILU512.DAT BKILU610.DAT; do
  cmp -s "$build/bin/$archive" "$prefix/share/kilu/$archive" || fail "share/kilu/$archive is not the build's archive"
done

desktop=$prefix/share/applications/$app_id.desktop
if ! out=$(desktop-file-validate "$desktop" 2>&1) || [ -n "$out" ]; then
  echo "$out"
  fail "desktop-file-validate reports problems in $app_id.desktop"
fi
grep -qx "Icon=$app_id" "$desktop" || fail "the desktop entry does not name the icon $app_id"
grep -qx "Exec=kilu" "$desktop" || fail "the desktop entry does not start kilu"
# Its one action starts the game in English.
grep -qx "Actions=English;" "$desktop" || fail "the desktop entry offers no action English"
sed -n '/^\[Desktop Action English\]$/,/^\[/p' "$desktop" | grep -qx "Exec=kilu --lang en" ||
  fail "the desktop entry's action English does not start kilu --lang en"

metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
# Errors and warnings fail; pedantic and informational remarks do not.
if ! out=$(appstreamcli validate --no-net --explain "$metainfo" 2>&1); then
  echo "$out"
  fail "appstreamcli validate rejects $app_id.metainfo.xml"
elif grep -qE '^[EW]:' <<<"$out"; then
  echo "$out"
  fail "appstreamcli validate warns about $app_id.metainfo.xml"
fi
grep -q "<id>$app_id</id>" "$metainfo" || fail "the AppStream file's id is not $app_id"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
  fail "the AppStream file does not launch $app_id.desktop"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the AppStream file has no release $version"
# The game's translation is kilu_en.qm, and neither file names a placeholder address.
grep -q '<translation type="qt">kilu</translation>' "$metainfo" || fail "the AppStream file names no Qt translation kilu"
grep -l 'example\.org' "$metainfo" "$desktop" && fail "a placeholder address is left in the files above"

# ---- Icons -----------------------------------------------------------------------------------------

icons=$prefix/share/icons/hicolor
for size in "${sizes[@]}"; do
  png=$icons/${size}x$size/apps/$app_id.png
  [ -f "$png" ] || continue
  description=$(file -b "$png")
  [[ $description == "PNG image data, $size x $size,"* ]] || fail "${size}x$size icon is: $description"
done
svg=$icons/scalable/apps/$app_id.svg
xmllint --noout "$svg" 2>"$scratch/xmllint.log" || { cat "$scratch/xmllint.log"; fail "the SVG icon is not well-formed XML"; }

# The SVG shows the mosaic of the PNGs: the same colour at four points inside each of its nine
# squares, away from the squares' edges and diagonals.
pixels() {
  convert "$1" -depth 8 txt:- | awk -v third="$2" '
    NR > 1 {
      split($1, xy, /[,:]/)
      for (col = 0; col < 3; ++col) for (row = 0; row < 3; ++row)
        for (k = 0; k < 4; ++k) {
          fx = k == 0 ? 0.2 : k == 2 ? 0.8 : 0.5
          fy = k == 1 ? 0.2 : k == 3 ? 0.8 : 0.5
          if (xy[1] == int(third * (col + fx)) && xy[2] == int(third * (row + fy)))
            print col, row, k, $3
        }
    }' | sort
}
if convert -background none -density 512 "$svg" "$scratch/svg.png" 2>"$scratch/convert.log"; then
  svg_size=$(identify -format '%w' "$scratch/svg.png")
  pixels "$icons/256x256/apps/$app_id.png" 85.33 >"$scratch/png-points.txt"
  pixels "$scratch/svg.png" "$(awk -v s="$svg_size" 'BEGIN { print s / 3 }')" >"$scratch/svg-points.txt"
  [ "$(wc -l <"$scratch/png-points.txt")" -eq 36 ] || fail "could not read the 256 px icon's squares"
  if ! diff "$scratch/png-points.txt" "$scratch/svg-points.txt" >"$scratch/points.diff"; then
    cat "$scratch/points.diff"
    fail "the SVG icon's squares differ from the PNG icon's (column, row, point, colour)"
  fi
else
  cat "$scratch/convert.log"
  fail "ImageMagick cannot render the SVG icon"
fi

# ---- Manual pages ----------------------------------------------------------------------------------

for page in man6/kilu.6 ja/man6/kilu.6 man1/kilutool.1; do
  installed=$prefix/share/man/$page$man_suffix
  [ -f "$installed" ] || continue
  plain=$scratch/$(basename "$page")
  if [ -n "$man_suffix" ]; then
    gzip -dc "$installed" >"$plain" || fail "$page$man_suffix is not gzip data"
  else
    cp "$installed" "$plain"
  fi
  out=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$installed" 2>&1 >/dev/null)
  [ -z "$out" ] || { echo "$out"; fail "man warns about $page"; }
  # The Japanese page with groff's rules for breaking Japanese lines, as man uses them for it.
  language=()
  [[ $page == ja/* ]] && language=(-mja)
  out=$(groff -k -Tutf8 "${language[@]}" -man -ww -z "$plain" 2>&1)
  [ -z "$out" ] || { echo "$out"; fail "groff warns about $page"; }
  text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$installed" 2>/dev/null)
  grep -q "kilu $version" <<<"$text" || fail "$page does not give version $version"
  if [[ $page == ja/* ]]; then
    sections=(名前 書式 説明 オプション ファイル 環境変数 終了ステータス)
  else
    sections=(NAME SYNOPSIS DESCRIPTION "EXIT STATUS")
  fi
  for section in "${sections[@]}"; do
    grep -q "^$section" <<<"$text" || fail "$page has no $section section"
  done
done
kilu_page=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$prefix/share/man/man6/kilu.6$man_suffix" 2>/dev/null)
kilu_ja_page=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$prefix/share/man/ja/man6/kilu.6$man_suffix" 2>/dev/null)
for word in --dir --lang --help --version ZUVAD16.INI VIDER BKILU610.DAT Redad16_en.eve XDG_CONFIG_HOME XDG_DATA_HOME \
  XDG_DATA_DIRS; do
  grep -q -- "$word" <<<"$kilu_page" || fail "kilu.6 does not mention $word"
  grep -q -- "$word" <<<"$kilu_ja_page" || fail "the Japanese kilu.6 does not mention $word"
done
# The installed programs say their version, the one the pages carry.
[ "$(QT_QPA_PLATFORM=offscreen "$prefix/bin/kilu" --version 2>/dev/null)" = "kilu $version" ] ||
  fail "the installed kilu --version does not print 'kilu $version'"
[ "$("$prefix/bin/kilutool" --version)" = "kilutool $version" ] ||
  fail "the installed kilutool --version does not print 'kilutool $version'"
tool_page=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$prefix/share/man/man1/kilutool.1$man_suffix" 2>/dev/null)
for word in solve archive dump progress --help --version "BOARD TEXT"; do
  grep -q -- "$word" <<<"$tool_page" || fail "kilutool.1 does not mention $word"
done
# The installed tool counts against the installed archives, beside it under the prefix.
mkdir -p "$scratch/player"
progress=$(env -i PATH="$PATH" HOME="$scratch/player" XDG_DATA_DIRS="$scratch/none" \
  "$prefix/bin/kilutool" progress 2>&1)
grep -qx "6x10: 0 of 2339 found" <<<"$progress" ||
  fail "the installed kilutool progress does not count the installed archives: $progress"

# ---- The Debian package ----------------------------------------------------------------------------

packages=$scratch/packages
if ! cpack --config "$build/CPackConfig.cmake" -G DEB -B "$packages" >"$scratch/cpack.log" 2>&1; then
  cat "$scratch/cpack.log"
  echo "FAIL: cpack -G DEB failed"
  exit 1
fi
debs=("$packages"/kilu_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { ls -l "$packages"; echo "FAIL: not one kilu_*.deb"; exit 1; }
deb=${debs[0]}
echo "package: $(basename "$deb")"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = kilu ] || fail "package name is $(field Package)"
[ "$(field Version)" = "$version-1" ] || fail "package version is $(field Version)"
[ "$(field Section)" = games ] || fail "section is $(field Section)"
[ "$(field Priority)" = optional ] || fail "priority is $(field Priority)"
depends=$(field Depends)
for dependency in fonts-ipaexfont-mincho libqt6widgets6 libc6; do
  grep -q "\b$dependency\b" <<<"$depends" || fail "Depends lacks $dependency: $depends"
done
[ "$(field Recommends)" = qt6-translations-l10n ] || fail "Recommends is '$(field Recommends)'"

# The package holds the installed files under /usr, its programs in /usr/games, with its copyright
# and changelog besides.
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\./usr/||' | sort >"$scratch/deb.txt"
{
  sed 's|^bin/|games/|' "$scratch/expected.txt"
  printf '%s\n' share/doc/kilu/copyright share/doc/kilu/changelog.Debian$man_suffix
} | sort >"$scratch/deb-expected.txt"
if ! diff -u "$scratch/deb-expected.txt" "$scratch/deb.txt" >"$scratch/deb.diff"; then
  cat "$scratch/deb.diff"
  fail "the package's files differ from the installed ones (- missing, + unexpected)"
fi
dpkg-deb -c "$deb" | awk '{ print $1, $2, $6 }' | grep -vE '^(drwxr-xr-x|-rw-r--r--|-rwxr-xr-x) root/root ' &&
  fail "the package has files of unusual mode or owner"
mkdir -p "$scratch/unpacked"
dpkg-deb -x "$deb" "$scratch/unpacked"
for program in kilu kilutool; do
  file -b "$scratch/unpacked/usr/games/$program" | grep -q ', stripped' || fail "usr/games/$program is not stripped"
done

lintian --display-info "$deb" >"$scratch/lintian.txt" 2>&1
cat "$scratch/lintian.txt"
grep -qE '^E:' "$scratch/lintian.txt" && fail "lintian reports errors"
# Built hardened as Debian's packages are, and stripped of the compilers' notes.
grep -E 'hardening-|binary-has-unneeded-section' "$scratch/lintian.txt" && fail "lintian reports hardening or section tags"

[ "$failures" -eq 0 ] || { echo "$failures check(s) failed"; exit 1; }
echo "installation and package checked"
