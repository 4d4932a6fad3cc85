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

# The profile covers the whole run: the start up to the moment the
# window's memory is read (shown, its state written and a second after),
# dumped there as a first part, then the window idle for a while and the
# end (whose code every run goes through as well).
VEXO_ETAT="$travail/etat.json" valgrind --tool=callgrind --demangle=no --compress-strings=no \
    --callgrind-out-file="$travail/profil" "$harness" --window --timeout 20 "$travail/dix.vx" >/dev/null 2>&1 &
valgrind=$!
until [ -e "$travail/etat.json" ]; do
    kill -0 "$valgrind" 2>/dev/null || { echo "the window did not show" >&2; exit 1; }
    sleep 0.05
done
sleep 1
callgrind_control -d "$valgrind" >/dev/null 2>&1
wait "$valgrind" || true
[ -e "$travail/profil.1" ] || { echo "the profile was not dumped when the window showed" >&2; exit 1; }

# Every function named, as run or as called: a name of another library
# matches no section of the program. A function entered again inside
# itself is named with its level ('2): the same function. A non-virtual
# thunk (_ZThn16_N...) lies in the section of the function it adjusts
# `this` for, which the profile may not name.
noms() {
    sed -n "s/^c\{0,1\}fn=//; T; s/'[0-9]*\$//; p" "$@" | grep -E '^[A-Za-z_][A-Za-z0-9_.]*$' |
        sed -E 'p; s/^_ZThn[0-9]+_/_Z/' | LC_ALL=C sort -u
}
# Left out, so that no routine that interprete.ld lays out moves: the
# start-up routines that it names itself and the functions of the
# interpreter's library (its suite), unless the list in place takes them
# already. Taken anew, one would leave its place there, and every section
# laid after it would move by a part of a page; those taken stay.
{
    grep -o '\.text\.startup\._GLOBAL__sub_I_[A-Za-z0-9_.]*\.cpp' "$ici/interprete.ld" | sed 's/^\.text\.startup\.//'
    objdump -t "$build/script/interpreter/libscript_interpreter.a" 2>/dev/null | awk '/ F \.text\._Z/ { print $NF }'
} | LC_ALL=C sort -u |
    LC_ALL=C comm -23 - <(sed -n 's/^ *\*(\.text\.\([^ )]*\).*/\1/p' "$ici/demarrage.ld" | LC_ALL=C sort -u) >"$travail/places"
# The functions run until the window shows first, then those that only
# its idle time and its end run: the start maps the first ones alone.
noms "$travail/profil.1" | LC_ALL=C comm -23 - "$travail/places" >"$travail/debut"
noms "$travail/profil.1" "$travail/profil" | LC_ALL=C comm -23 - "$travail/places" |
    LC_ALL=C comm -13 "$travail/debut" - >"$travail/suite"
cat "$travail/debut" "$travail/suite" >"$travail/fonctions"
# The symbol tables of the objects, for the aliases below.
find "$build" -name '*.a' -o -name '*.o' | xargs objdump -t 2>/dev/null >"$travail/symboles"

# The sections of their own that interprete.ld lays out, after all the
# code or at fixed offsets (its own vexo_* and vexo.*, and the others it
# names), whose routines keep their places; the installers' section, which
# the start takes (below), and the decoder's routines laid after all the
# code (horloge_decodage, corps_decodage, passes_decodage,
# formules_decodage, rappels_decodage, appels_decodage), apart.
grep -o '\*([A-Za-z_][A-Za-z0-9_.]*)' "$ici/interprete.ld" | sed 's/^\*(//; s/)$//' |
    grep -vx -e demarrage_installations -e horloge_decodage -e corps_decodage -e passes_decodage -e formules_decodage -e rappels_decodage -e appels_decodage | LC_ALL=C sort -u >"$travail/sectionsplacees"

# The sections of the functions named in a list: a function's cold part
# (name.cold) lies in the unlikely section of the function's name; a
# complete constructor or destructor (C1, D1) is the alias of the base one
# (C2, D2), in the section of that one. A function that the compiler found
# identical to another of its file became an alias in that one's section,
# and the profile may give the alias's name: the sections that hold such
# names, from the symbol tables of the objects. A function that its file
# put in a section of a name of its own (gnu::section) brings the whole
# section, which should then hold nothing that only a program's run calls
# (the start's work and the run's in sections apart); but not the sections
# that interprete.ld lays out (vexo_*, vexo.* and the others it names),
# whose routines keep their places.
sections() {
    awk '/\.cold$/ { sub(/\.cold$/, ""); print "    *(.text.unlikely." $0 ")"; next }
         { n = $0; if (!sub(/C1E/, "C2E", n)) sub(/D1E/, "D2E", n)
           print "    *(.text." $0 " .text.startup." $0 (n != $0 ? " .text." n : "") ")" }' "$1"
    awk -F'\t' 'FILENAME == ARGV[1] { laisse[$0] = 1; next }
                FILENAME == ARGV[2] { voulu[$0] = 1; next }
                NF == 2 { n = split($1, a, " "); m = split($2, b, " "); s = a[n]; nom = b[m]
                          if (!(nom in voulu) || (s in vu) || (s in laisse) || s == ".text." nom) next
                          if (s ~ /^\.text\./ || (a[n - 1] == "F" && s !~ /^(\.|vexo)/)) {
                              vu[s] = 1; print "    *(" s ")" } }' "$travail/sectionsplacees" "$1" "$travail/symboles"
}

{
    echo "/* The functions that a run-time window's start runs, side by side at the"
    echo "   head of the code, those run until the window shows first (written by"
    echo "   cmake/demarrage.sh, $(wc -l <"$travail/debut") and $(wc -l <"$travail/suite") names). */"
    echo "SECTIONS"
    echo "{"
    echo "  .text.demarrage :"
    echo "  {"
    # The C start code, the compiler's start code around the constructors
    # and its processor probe, which every start runs, before the functions.
    echo "    *crt1.o(.text .text.*)"
    echo "    *crtbeginS.o(.text .text.*)"
    echo "    *libgcc.a:cpuinfo.o(.text .text.*)"
    sections "$travail/debut"
    # Then every start-up routine (static initialisers, and what the
    # compiler found that only they call) and every installer of decoded
    # letters (VEXO_INSTALLATION), those the profile named or not: a file
    # added since this list was written brings its own.
    echo "    *(.text.startup .text.startup.*)"
    echo "    *(demarrage_installations)"
    # The others from a fresh 64 KB: a page that faults maps the pages of
    # its aligned 64 KB around it (the kernel's fault-around), which would
    # otherwise bring in the first of them with the last of the start.
    echo "    . = ALIGN(0x10000);"
    sections "$travail/suite"
    echo "  }"
    echo "}"
    echo "INSERT BEFORE .text;"
} >"$ici/demarrage.ld"
echo "$(wc -l <"$travail/fonctions") functions in $ici/demarrage.ld"
