#!/usr/bin/env bash
# Builds the Debian source and binary packages from a copy of the source tree with
# dpkg-buildpackage, checks what the binary package holds, and runs lintian on them all, which
# must report no error and no warning. The check step is left out here (DEB_BUILD_OPTIONS=nocheck,
# build profile nocheck): the same tests run in the main suite, and the package is built without
# them in a fraction of the time. Skipped where dpkg-buildpackage, debhelper or lintian is missing.
# Usage: debian_package_test.sh <source directory> <version>
set -uo pipefail

source_dir=${1:?source directory}
version=${2:?version}
skip() { echo "SKIP: $*"; exit 77; }
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
for tool in dpkg-buildpackage dh dpkg-deb lintian readelf; do
  command -v "$tool" >/dev/null 2>&1 || skip "$tool is not installed"
done
[ -f "$source_dir/debian/control" ] || { echo "FAIL: no debian/control in $source_dir"; exit 1; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
tree=$scratch/kilu-$version

# The copy holds what git knows of (committed or not, but not ignored), so that no build tree or
# other left-over goes into the source package; without git, everything but the build trees.
mkdir -p "$tree"
if git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  (cd "$source_dir" && git ls-files -z --cached --others --exclude-standard) |
    (cd "$source_dir" && while IFS= read -r -d '' file; do [ -e "$file" ] && printf '%s\0' "$file"; done) |
    tar -C "$source_dir" --null -T - -cf - | tar -C "$tree" -xf -
else
  tar -C "$source_dir" --exclude-vcs --exclude='./build*' --exclude=./play -cf - . | tar -C "$tree" -xf -
fi

export DEB_BUILD_OPTIONS="nocheck parallel=$(nproc)"
start=$(date +%s)
if ! (cd "$tree" && dpkg-buildpackage -us -uc --build-profiles=nocheck) >"$scratch/build.log" 2>&1; then
  tail -n 60 "$scratch/build.log"
  echo "FAIL: dpkg-buildpackage failed"
  exit 1
fi
echo "dpkg-buildpackage took $(($(date +%s) - start)) s"

arch=$(dpkg --print-architecture)
changes=$scratch/kilu_${version}_$arch.changes
deb=$scratch/kilu_${version}_$arch.deb
for made in "$changes" "$deb" "$scratch/kilu_$version.dsc" "$scratch/kilu_$version.tar.xz"; do
  [ -f "$made" ] || { ls -l "$scratch"; echo "FAIL: dpkg-buildpackage made no $(basename "$made")"; exit 1; }
done

# ---- The binary package -----------------------------------------------------------------------------

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Version)" = "$version" ] || fail "package version is $(field Version)"
[ "$(field Section)" = games ] || fail "section is $(field Section)"
for dependency in fonts-ipaexfont-mincho libqt6widgets6 libc6; do
  grep -q "\b$dependency\b" <<<"$(field Depends)" || fail "Depends lacks $dependency: $(field Depends)"
done
[ "$(field Recommends)" = qt6-translations-l10n ] || fail "Recommends is '$(field Recommends)'"
[ -z "$(field Homepage)" ] || fail "the package names a home page: $(field Homepage)"

dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\./||' | sort >"$scratch/files.txt"
for file in usr/games/kilu usr/games/kilutool usr/share/kilu/BKILU610.DAT usr/share/kilu/Redad16.eve \
  usr/share/kilu/Redad16_en.eve usr/share/applications/org.kilu.Kilu.desktop \
  usr/share/metainfo/org.kilu.Kilu.metainfo.xml usr/share/man/man6/kilu.6.gz usr/share/man/ja/man6/kilu.6.gz \
  usr/share/man/man1/kilutool.1.gz usr/share/doc/kilu/copyright usr/share/doc/kilu/changelog.gz \
  usr/share/icons/hicolor/256x256/apps/org.kilu.Kilu.png usr/share/icons/hicolor/scalable/apps/org.kilu.Kilu.svg; do
  grep -qx "$file" "$scratch/files.txt" || fail "the package lacks /$file"
done
# No program outside /usr/games, no test or benchmark, no second licence file.
grep -E '^usr/(bin|lib)/|/LICENSE$|test|bench' "$scratch/files.txt" && fail "the package holds files it should not"

# The programs are built hardened, as dpkg-buildflags gives it with hardening=+all: position
# independent, read-only relocations bound at start, with stack protector and fortified calls.
mkdir -p "$scratch/unpacked"
dpkg-deb -x "$deb" "$scratch/unpacked"
for program in kilu kilutool; do
  binary=$scratch/unpacked/usr/games/$program
  elf=$(readelf -hlSdW --dyn-syms "$binary")
  grep -q 'Type:.*DYN' <<<"$elf" || fail "$program is not position independent"
  grep -q GNU_RELRO <<<"$elf" || fail "$program has no RELRO segment"
  grep -qE 'BIND_NOW|FLAGS.*NOW' <<<"$elf" || fail "$program is not bound at start"
  grep -q '\.comment' <<<"$elf" && fail "$program keeps its .comment section"
  grep -q '__stack_chk_fail' <<<"$elf" || fail "$program has no stack protector"
  grep -qE '__[a-z]+_chk@' <<<"$elf" || fail "$program calls no fortified function"
done

# ---- lintian on the source and binary packages ------------------------------------------------------

# Errors and warnings fail; the hardening and section tags, though only informational, fail too.
lintian --fail-on error,warning --display-info "$changes" >"$scratch/lintian.txt" 2>&1
status=$?
cat "$scratch/lintian.txt"
[ "$status" -eq 0 ] || fail "lintian reports errors or warnings (exit $status)"
grep -E 'hardening-|binary-has-unneeded-section' "$scratch/lintian.txt" && fail "lintian reports hardening or section tags"

[ "$failures" -eq 0 ] || { echo "$failures check(s) failed"; exit 1; }
echo "source and binary packages built and checked"
