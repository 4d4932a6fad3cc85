#!/usr/bin/env bash
# Checks that every C++ source of the tree is formatted by the root .clang-format.
# Usage: format.sh ROOT   (prints the files that differ; exits 1 when there is one)
# Files are checked sixty-four to a clang-format run, one by one again in a
# run that finds one that differs.
set -euo pipefail
root=${1:-$(dirname "$0")/../..}
cd "$root"
command -v clang-format >/dev/null || { echo "format: clang-format is missing"; exit 1; }
differ=$(find . -path ./build -prune -o -path './build-*' -prune -o -path ./.git -prune -o -path '*/testdata' -prune \
    -o \( -name '*.cpp' -o -name '*.h' \) -print0 |
  xargs -0 -n 64 -P "$(nproc)" sh -c 'clang-format --dry-run --Werror "$@" >/dev/null 2>&1 && exit 0
    for f; do clang-format --dry-run --Werror "$f" >/dev/null 2>&1 || echo "$f"; done' format | sort)
if [ -n "$differ" ]; then
  echo "Not formatted by .clang-format (run clang-format -i on them):"
  echo "$differ"
  exit 1
fi
