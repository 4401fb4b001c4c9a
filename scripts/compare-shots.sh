#!/usr/bin/env bash
# Developer tool: compares two sets of screenshots from scripts/window-shots.sh, shot by shot.
#
# Usage: scripts/compare-shots.sh DIR_A DIR_B [DIFF_DIR]
#   Prints one line per shot name found on either side: "same", the number of differing pixels,
#   or the side it is missing from. For each differing shot writes NAME.png into DIFF_DIR
#   (default DIR_B/diff) with the differing pixels in red over a faint copy of the A shot.
#   Exits 0 when every shot is on both sides and alike, 1 otherwise.
set -uo pipefail

usage() { echo "usage: $0 DIR_A DIR_B [DIFF_DIR]" >&2; exit 2; }
[ $# -eq 2 ] || [ $# -eq 3 ] || usage
a=${1%/} b=${2%/}
diffs=${3:-$b/diff}
for dir in "$a" "$b"; do
  [ -d "$dir" ] || { echo "compare-shots: no directory $dir" >&2; exit 2; }
done
command -v compare >/dev/null 2>&1 || { echo "compare-shots: ImageMagick's compare is not installed" >&2; exit 2; }

names=$( { (cd "$a" && ls -1 -- *.png 2>/dev/null); (cd "$b" && ls -1 -- *.png 2>/dev/null); } | sort -u)
[ -n "$names" ] || { echo "compare-shots: no PNG files in $a or $b" >&2; exit 2; }
mkdir -p "$diffs" || exit 2
# Diff images of an earlier comparison would pass for this one's.
rm -f "$diffs"/*.png

status=0
width=$(awk '{ if (length > w) w = length } END { print w }' <<<"$names")
while IFS= read -r name; do
  if [ ! -f "$a/$name" ]; then
    printf '%-*s  missing in %s\n' "$width" "$name" "$a"
    status=1
    continue
  fi
  if [ ! -f "$b/$name" ]; then
    printf '%-*s  missing in %s\n' "$width" "$name" "$b"
    status=1
    continue
  fi
  size_a=$(identify -format '%wx%h' "$a/$name" 2>/dev/null)
  size_b=$(identify -format '%wx%h' "$b/$name" 2>/dev/null)
  if [ -z "$size_a" ] || [ -z "$size_b" ]; then
    printf '%-*s  unreadable\n' "$width" "$name"
    status=1
    continue
  fi
  if [ "$size_a" != "$size_b" ]; then
    printf '%-*s  sizes differ: %s and %s\n' "$width" "$name" "$size_a" "$size_b"
    status=1
    continue
  fi
  # compare prints the count of differing pixels on stderr, in floating notation when large.
  pixels=$(compare -metric AE "$a/$name" "$b/$name" null: 2>&1 >/dev/null)
  pixels=$(printf '%.0f' "$pixels" 2>/dev/null) || {
    printf '%-*s  compare failed: %s\n' "$width" "$name" "$pixels"
    status=1
    continue
  }
  if [ "$pixels" -eq 0 ]; then
    printf '%-*s  same\n' "$width" "$name"
  else
    compare "$a/$name" "$b/$name" "$diffs/$name" 2>/dev/null
    printf '%-*s  %s pixels differ (%s)\n' "$width" "$name" "$pixels" "$diffs/$name"
    status=1
  fi
done <<<"$names"

rmdir "$diffs" 2>/dev/null
exit $status
