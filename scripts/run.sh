#!/usr/bin/env bash
# Installs what is needed, builds Tarvo and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
exec build/bin/tarvo "$@"
