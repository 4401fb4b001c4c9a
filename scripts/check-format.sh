#!/usr/bin/env bash
# Fails when any C++ source or header of the project differs from what .clang-format makes of it.
set -euo pipefail
cd "$(dirname "$0")/.."
format=${CLANG_FORMAT:-clang-format}
if ! command -v "$format" >/dev/null 2>&1; then
  echo "format check: $format not found (scripts/install-deps.sh installs it)" >&2
  exit 1
fi
mapfile -t files < <(git ls-files '*.h' '*.cpp')
"$format" --dry-run --Werror "${files[@]}"
echo "format check: ${#files[@]} files follow .clang-format"
