#!/usr/bin/env bash
# Time to the first paint of a window holding 127 labels on each surface:
# the run-time window (its load run included) against Tk (python3-tk)
# making the same window, on the same X server. Prints both times and the
# ratio (Tk time / Tarvo time; above 1 means Tarvo is faster). Starts a
# private Xvfb when no DISPLAY is set.
#
#   bench/runwindow/compare.sh [build folder] [runs]
set -euo pipefail

ici=$(dirname "$0")
build=${1:-$ici/../../build}
runs=${2:-5}
outil="$build/bin/runwindow_premierepeinture"
[ -x "$outil" ] || { echo "runwindow_premierepeinture not built in $build" >&2; exit 1; }
python3 -c "import tkinter" 2>/dev/null || { echo "python3-tk is missing" >&2; exit 1; }

. "$ici/../commun.sh"
xvfbprive

tarvo=$(QT_QPA_PLATFORM=xcb "$outil" "$runs")
tk=$(python3 "$ici/tk_premierepeinture.py" "$runs")
echo "Tarvo: $tarvo ms"
echo "Tk:    $tk ms"
echo "ratio (Tk / Tarvo): $(echo "$tk / $tarvo" | bc -l | xargs printf '%.2f')"
