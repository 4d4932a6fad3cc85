#!/usr/bin/env bash
# Installs what is needed, builds Tarvo and runs every test. Then builds the
# headless engine and the format readers again with AddressSanitizer and
# UndefinedBehaviorSanitizer in build-san/ (TARVO_SANITIZE, ccache shared) and
# runs their tests and fixed-seed fuzzers there, leak detection on.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
ctest --test-dir build --parallel "$(nproc)" --output-on-failure --no-tests=error

# Compiler, interpreter, headless instructions and their stores, zip and RAR,
# the packer, the RTF reader and writer, the RTF-to-HTML converter, the script
# database and page layout (their headless halves: the letters that act on
# the run-time window are in script/database/objects/window and
# script/layout/window).
sanitises=(script_compiler script_interpreter script_instructions script_instructions_storage
  script_instructions_document_rtfhtml script_layout archive platform_fs
  platform_ocx script_database_catalogue script_database_kerva script_database_transfer script_database_details
  script_database_objects script_database_tools)
cmake -S . -B build-san -G Ninja -DTARVO_SANITIZE=ON >/dev/null
cmake --build build-san --parallel "$(nproc)" --target "${sanitises[@]/%/_tests}"
labels=$(IFS='|'; echo "^(${sanitises[*]})\$")
ctest --test-dir build-san --parallel "$(nproc)" --output-on-failure --no-tests=error -L "$labels"
