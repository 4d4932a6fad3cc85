#!/usr/bin/env bash
# A list box of 10,000 items (LISTBOX Z), a combo of 500 fonts (COMBOBOX
# X) and a file list over a folder of 20,000 files with the pattern *.txt
# (FILELISTBOX V and O; S again) in the run-time window against Tk
# (python3-tk) filling the same lists (the files through os.scandir and
# fnmatch), on the same X server: the time for the window to appear with
# its list, and the time to fill the list again in the open window. Prints
# the times and the ratios (Tarvo time / Tk time; below 1 means Tarvo is
# faster). Starts a private Xvfb when no DISPLAY is set.
#
#   bench/gadgets/compare.sh [build folder] [runs]
set -euo pipefail

ici=$(dirname "$0")
build=${1:-$ici/../../build}
runs=${2:-5}
outil="$build/bin/gadgets_remplissage"
[ -x "$outil" ] || { echo "gadgets_remplissage not built in $build" >&2; exit 1; }
# Debian's own python3 and its Tk, whatever python3 comes first on the PATH.
python=/usr/bin/python3
"$python" -c "import tkinter" 2>/dev/null || { echo "python3-tk is missing" >&2; exit 1; }

. "$ici/../commun.sh"
xvfbprive

# Rounds of both sides in turn, two runs each (the first warms up).
{
    read -r to tr po pr fo fr
    read -r kto ktr kpo kpr kfo kfr
} < <(entours "$runs" env QT_QPA_PLATFORM=xcb "$outil" 2 -- "$python" "$ici/tk_remplissage.py" 2)
ratio() { echo "$1 / $2" | bc -l | xargs printf '%.2f'; }
ligne() { printf '%-34s Tarvo %8s ms   Tk %8s ms   ratio (Tarvo / Tk) %s\n' "$1" "$2" "$3" "$(ratio "$2" "$3")"; }
ligne "list box, 10,000 items, opening:" "$to" "$kto"
ligne "list box, 10,000 items, filling:" "$tr" "$ktr"
ligne "combo, 500 fonts, opening:" "$po" "$kpo"
ligne "combo, 500 fonts, filling:" "$pr" "$kpr"
ligne "file list, 20,000 files, opening:" "$fo" "$kfo"
ligne "file list, 20,000 files, listing:" "$fr" "$kfr"
read -r c1 c5 c15 _ < /proc/loadavg
echo "$(nproc) cores; load average $c1 $c5 $c15"
