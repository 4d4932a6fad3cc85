#!/usr/bin/env bash
# Configures and builds Tarvo in build/ (Ninja, ccache when present).
set -euo pipefail
cd "$(dirname "$0")/.."
command -v ccache >/dev/null && ccache --max-size=20G >/dev/null
# TARVO_BENCH=OFF leaves the benchmarks out (the test run does).
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARVO_BENCH="${TARVO_BENCH:-ON}" >/dev/null
cmake --build build --parallel "$(nproc)"
