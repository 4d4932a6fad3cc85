#!/usr/bin/env bash
# Configures and builds Tarvo in build/ (Ninja, ccache when present).
set -euo pipefail
cd "$(dirname "$0")/.."
command -v ccache >/dev/null && ccache --max-size=20G >/dev/null
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build --parallel "$(nproc)"
