#!/usr/bin/env bash
# Writes cmake/demarrage.ld: the functions that the start of a run-time
# window runs (vexo-harness --window on ten labels, up to the window shown
# and its state written), which the linker then places side by side at the
# head of the code of the programs (cmake/Liens.cmake). Run it again after
# large changes of the start path; a name that no longer exists is only
# skipped by the linker.
#
#   cmake/demarrage.sh [build folder]
set -euo pipefail
ici=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$ici/../build}" && pwd)
harness="$build/bin/vexo-harness"
[ -x "$harness" ] || { echo "vexo-harness not built in $build" >&2; exit 1; }
command -v valgrind >/dev/null || { echo "valgrind is missing" >&2; exit 1; }

. "$ici/../bench/commun.sh"
xvfbprive
travail=$(mktemp -d)
trap '[ -z "${serveur:-}" ] || kill "$serveur" 2>/dev/null; rm -rf "$travail"' EXIT
export QT_QPA_PLATFORM=xcb

dixetiquettes "$travail/dix.vx"

# The profile covers the whole run: the start, the window shown and
# idle for a while, and the end (whose code every run goes through as
# well).
VEXO_ETAT="$travail/etat.json" valgrind --tool=callgrind --demangle=no --compress-strings=no \
    --callgrind-out-file="$travail/profil" "$harness" --window --timeout 20 "$travail/dix.vx" >/dev/null 2>&1
[ -e "$travail/etat.json" ] || { echo "the window did not show" >&2; exit 1; }

# Every function named, as run or as called: a name of another library
# matches no section of the program. A function entered again inside
# itself is named with its level ('2): the same function. A non-virtual
# thunk (_ZThn16_N...) lies in the section of the function it adjusts
# `this` for, which the profile may not name.
sed -n "s/^c\{0,1\}fn=//; T; s/'[0-9]*\$//; p" "$travail/profil" | grep -E '^[A-Za-z_][A-Za-z0-9_.]*$' |
    sed -E 'p; s/^_ZThn[0-9]+_/_Z/' | LC_ALL=C sort -u >"$travail/fonctions"

{
    echo "/* The functions that a run-time window's start runs, side by side at the"
    echo "   head of the code (written by cmake/demarrage.sh, $(wc -l <"$travail/fonctions") names). */"
    echo "SECTIONS"
    echo "{"
    echo "  .text.demarrage :"
    echo "  {"
    # The C start code, the compiler's start code around the constructors
    # and its processor probe, which every start runs, before the functions.
    echo "    *crt1.o(.text .text.*)"
    echo "    *crtbeginS.o(.text .text.*)"
    echo "    *libgcc.a:cpuinfo.o(.text .text.*)"
    # A function's cold part (name.cold) lies in the unlikely section of
    # the function's name; a complete constructor or destructor (C1, D1) is
    # the alias of the base one (C2, D2), in the section of that one.
    awk '/\.cold$/ { sub(/\.cold$/, ""); print "    *(.text.unlikely." $0 ")"; next }
         { n = $0; if (!sub(/C1E/, "C2E", n)) sub(/D1E/, "D2E", n)
           print "    *(.text." $0 " .text.startup." $0 (n != $0 ? " .text." n : "") ")" }' "$travail/fonctions"
    # A function that the compiler found identical to another of its file
    # became an alias in that one's section, and the profile may give the
    # alias's name: the sections that hold such names, from the symbol
    # tables of the objects.
    find "$build" -name '*.a' -o -name '*.o' | xargs objdump -t 2>/dev/null |
        awk -F'\t' 'NR == FNR { voulu[$0] = 1; next }
                    NF == 2 { n = split($1, a, " "); m = split($2, b, " "); s = a[n]; nom = b[m]
                              if ((nom in voulu) && s ~ /^\.text\./ && s != ".text." nom && !(s in vu)) {
                                  vu[s] = 1; print "    *(" s ")" } }' "$travail/fonctions" -
    echo "  }"
    echo "}"
    echo "INSERT BEFORE .text;"
} >"$ici/demarrage.ld"
echo "$(wc -l <"$travail/fonctions") functions in $ici/demarrage.ld"
