#!/usr/bin/env bash
# Checks that every C++ source of the tree is formatted by the root .clang-format.
# Usage: format.sh ROOT   (prints the files that differ; exits 1 when there is one)
set -euo pipefail
root=${1:-$(dirname "$0")/../..}
cd "$root"
command -v clang-format >/dev/null || { echo "format: clang-format is missing"; exit 1; }
differ=$(find . -path ./build -prune -o -path './build-*' -prune -o -path ./.git -prune -o -path '*/testdata' -prune \
    -o \( -name '*.cpp' -o -name '*.h' \) -print0 |
  xargs -0 -n 1 -P "$(nproc)" sh -c 'clang-format --dry-run --Werror "$0" >/dev/null 2>&1 || echo "$0"' | sort)
if [ -n "$differ" ]; then
  echo "Not formatted by .clang-format (run clang-format -i on them):"
  echo "$differ"
  exit 1
fi
