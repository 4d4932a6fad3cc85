#!/usr/bin/env bash
# Installs what is needed, builds Tarvo and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
ctest --test-dir build --parallel "$(nproc)" --output-on-failure --no-tests=error
