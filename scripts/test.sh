#!/usr/bin/env bash
# Installs what is needed, builds Tarvo and runs every test. Then builds the
# headless engine and the format readers again with AddressSanitizer and
# UndefinedBehaviorSanitizer in build-san/ (TARVO_SANITIZE, ccache shared) and
# runs their tests and fixed-seed fuzzers there, leak detection on. The
# sanitized half runs whatever the first half gave; both results are printed
# at the end, and the script fails when either half failed.
#
# With --stress: only the tests on a real X server and the sound and video
# tests, while stress-ng keeps every core busy (the load ends with the script,
# however it ends).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
# The benchmarks are not built here: no test runs them, and they would take
# a tenth of a cold build (scripts/build.sh builds them).
TARVO_BENCH=OFF bash scripts/build.sh

if [ "${1:-}" = "--stress" ]; then
  stress-ng --cpu "$(nproc)" --quiet &
  charge=$!
  trap 'kill "$charge" 2>/dev/null; wait "$charge" 2>/dev/null || true' EXIT
  trap 'exit 130' INT TERM
  statut=0
  # The X server's tests, the media layer, and the gadgets of sound and
  # moving pictures (WAV, sound buffers, films, players) and of pictures.
  ctest --test-dir build --parallel "$(nproc)" --output-on-failure --no-tests=error \
    -L '^(xvfb|platform_media|script_gadgets_son|script_gadgets_images)$' || statut=1
  # The program's own start: a second copy beside a first one.
  ctest --test-dir build --output-on-failure --no-tests=error -R '^tarvo\.demarrage$' || statut=1
  exit "$statut"
fi

# The names of the tests that failed, said again at the very end (ctest
# lists a run's failures in LastTestsFailed.log, and leaves an old list there
# when a run fails none).
echecs=""
essais() {
  local dossier=$1
  shift
  rm -f "$dossier/Testing/Temporary/LastTestsFailed.log"
  ctest --test-dir "$dossier" "$@" && return 0
  echecs+=$(sed "s|^|    failed in $dossier/: |" "$dossier/Testing/Temporary/LastTestsFailed.log" 2>/dev/null)$'\n'
  return 1
}

# Twice as many tests at a time as there are processors: about a third of
# the suite's time is waiting (tool tips and timers, sound and films played
# in real time, X servers starting), which other tests' work then fills.
suite=0
essais build --parallel "$(($(nproc) * 2))" --output-on-failure --no-tests=error || suite=1

# Compiler, interpreter, headless instructions and their stores, zip and RAR,
# the packer, the RTF reader and writer, the RTF-to-HTML converter, the script
# database and page layout (their headless halves: the letters that act on
# the run-time window are in script/database/objects/window and
# script/layout/window); then the fuzzer of the sound files' headers.
sanitises=(script_compiler script_interpreter script_instructions script_instructions_storage
  script_instructions_document_rtfhtml script_layout archive platform_fs
  platform_ocx script_database_catalogue script_database_kerva script_database_transfer script_database_details
  script_database_objects script_database_tools)
sanitise=0
if cmake -S . -B build-san -G Ninja -DTARVO_SANITIZE=ON >/dev/null &&
  cmake --build build-san --parallel "$(nproc)" --target "${sanitises[@]/%/_tests}" platform_media_tests; then
  labels=$(IFS='|'; echo "^(${sanitises[*]})\$")
  essais build-san --parallel "$(nproc)" --output-on-failure --no-tests=error -L "$labels" ||
    sanitise=1
  # The sound files' readers (WAV and MP3 headers): only their fuzzer, as the
  # media layer's other tests play sound and films.
  essais build-san --output-on-failure --no-tests=error -L '^platform_media$' -R '^EntetesSonFuzz\.' ||
    sanitise=1
else
  echo "The sanitized build failed." >&2
  sanitise=1
fi

bilan() { [ "$1" = 0 ] && echo passed || echo FAILED; }
echo
echo "Whole suite (build/): $(bilan "$suite")"
echo "Sanitized half (build-san/): $(bilan "$sanitise")"
[ -z "$echecs" ] || printf '%s' "$echecs"
[ "$suite" = 0 ] && [ "$sanitise" = 0 ]
