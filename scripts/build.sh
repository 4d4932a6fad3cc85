#!/usr/bin/env bash
# Configures and builds Tarvo in build/ (Ninja, ccache when present).
set -euo pipefail
cd "$(dirname "$0")/.."
# The inode cache keeps the hashes of unchanged headers, so that every file
# does not hash the large precompiled headers again.
if command -v ccache >/dev/null; then
  ccache --max-size=20G >/dev/null
  ccache --set-config=inode_cache=true
fi
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build --parallel "$(nproc)"
