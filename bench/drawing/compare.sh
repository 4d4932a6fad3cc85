#!/usr/bin/env bash
# The drawing instructions against their peers, on one machine and one X
# server (a private Xvfb when no DISPLAY is set), best of the runs each,
# the two sides taking turns in rounds:
#   - a Vexo loop over every pixel of a 640 x 480 buffer (PICTUREBUFFER H
#     and I) against Lua 5.4 over a flat table and Pillow's getpixel and
#     putpixel: faster than both. Against Lua, in the processor time of the
#     process (which Lua's os.clock gives), so that a busy machine weighs on
#     both sides alike: each side runs the pass several times inside one
#     process (Tarvo: the buffer bound afresh before each pass, each pass
#     timed around its whole event; Lua: the table set to 0 before each pass,
#     each pass timed around its loop), in rounds where the two sides take
#     turns, and the best pass of all the rounds counts on each side;
#   - PICTUREBUFFER K 9, L posterise, P 1 and U 4 on 1920 x 1080 layers, each
#     under 10 ms, beside ImageMagick's blend, -posterize and keyed composite
#     on .mpc files (the time of reading the .mpc taken off);
#   - 10,000 DRAW D lines and 10,000 filled DRAW B circles on 1920 x 1080
#     against Pillow's ImageDraw (no slower), DRAW F on a 2000 x 2000 maze
#     against ImageMagick's floodfill;
#   - FRACTAL F, the Mandelbrot set on 800 x 600 at 1000 iterations with a
#     repaint per row, against the same loop in Lua 5.4: under 1.5 s.
# Ratios are Tarvo time / peer time (below 1: Tarvo faster). Needs lua5.4,
# python3 with Pillow (python3-pil), ImageMagick and Xvfb.
#
#   bench/drawing/compare.sh [build folder] [runs] [pixel passes] [pixel rounds]
#
# (pixel passes and rounds: 5 and 3 by default, 15 passes a side)
set -euo pipefail

ici=$(dirname "$0")
build=${1:-$ici/../../build}
runs=${2:-3}
passes=${3:-5}
tours=${4:-3}
outil="$build/bin/drawing_bench"
[ -x "$outil" ] || { echo "drawing_bench not built in $build" >&2; exit 1; }
lua=$(command -v lua5.4) || { echo "lua5.4 is missing" >&2; exit 1; }
python=/usr/bin/python3
"$python" -c "import PIL" 2>/dev/null || { echo "Pillow is missing (python3-pil)" >&2; exit 1; }
convert=$(command -v convert) || { echo "ImageMagick's convert is missing" >&2; exit 1; }

. "$ici/../commun.sh"
xvfbprive
travail=$(mktemp -d)
# (in place of xvfbprive's own trap: the private server, when one was
# started, goes with the work folder)
nettoyer() { rm -rf "$travail"; [ -z "${serveur:-}" ] || kill "$serveur"; }
trap nettoyer EXIT

# Tarvo and Pillow in rounds taking turns, the best of each case kept: the
# machine's slow spells, seconds long, then fall on both sides alike.
declare -A tarvo pillow
for _ in $(seq "$tours"); do
    garderlesmeilleurs tarvo env QT_QPA_PLATFORM=xcb "$outil" "$runs" "$travail/maze.png" 2>/dev/null
    garderlesmeilleurs pillow "$python" "$ici/pillow.py" "$runs"
done

meilleurlua() {
    local best=""
    for _ in $(seq "$runs"); do
        local t
        t=$("$lua" "$1")
        best=$(echo "$t" | awk -v b="$best" '{ if (b == "" || $1 < b) print $1; else print b }')
    done
    echo "$best"
}
luafractale=$(meilleurlua "$ici/mandelbrot.lua")

# The pixel loop against Lua: the smaller of two numbers, the first one
# empty at first.
moindre() { awk -v a="$1" -v b="$2" 'BEGIN { if (b != "" && (a == "" || b + 0 < a + 0)) print b; else print a }'; }
tarvopixels=""
luapixels=""
for _ in $(seq "$tours"); do
    t=$(QT_QPA_PLATFORM=xcb "$outil" "$passes" "" pixels-640x480 2>/dev/null | awk '$1 == "pixels-640x480-cpu" { print $2 }')
    tarvopixels=$(moindre "$tarvopixels" "$t")
    luapixels=$(moindre "$luapixels" "$("$lua" "$ici/pixels.lua" "$passes")")
done

"$convert" -size 1920x1080 gradient:red-blue -depth 8 -type TrueColor "$travail/a.mpc"
"$convert" -size 1920x1080 gradient:green-yellow -depth 8 -type TrueColor "$travail/b.mpc"
"$convert" "$travail/maze.png" "$travail/maze.mpc"
base=$(meilleur "$convert" "$travail/a.mpc" null:)
basemaze=$(meilleur "$convert" "$travail/maze.mpc" null:)
imblend=$(echo "$(meilleur "$convert" "$travail/a.mpc" "$travail/b.mpc" -compose blend -define compose:args=67,33 -composite null:) - $base" | bc -l)
imposter=$(echo "$(meilleur "$convert" "$travail/a.mpc" -posterize 64 null:) - $base" | bc -l)
imcle=$(echo "$(meilleur "$convert" "$travail/b.mpc" \( "$travail/a.mpc" -transparent '#010203' \) -composite null:) - $base" | bc -l)
imfill=$(echo "$(meilleur "$convert" "$travail/maze.mpc" -fill red -draw 'color 1,1 floodfill' null:) - $basemaze" | bc -l)

ligne() { printf '%-30s %10.4f %10.4f %8.2f  %s\n' "$1" "$2" "$3" "$(echo "$2 / $3" | bc -l)" "$4"; }
printf '%-30s %10s %10s %8s\n' case tarvo_s peer_s ratio
ligne "pixels 640x480 vs Lua 5.4" "$tarvopixels" "$luapixels" \
    "(goal: under 1, processor time both, best pass of $((passes * tours)) each)"
ligne "pixels 640x480 vs Pillow" "${tarvo[pixels-640x480]}" "${pillow[pixels]}" "(goal: under 1)"
ligne "K 9 vs blend" "${tarvo[effect-K9]}" "$imblend" "(goal: under 0.010 s)"
ligne "L posterise vs -posterize" "${tarvo[effect-Lposterise]}" "$imposter" "(goal: under 0.010 s)"
ligne "P 1 vs keyed composite" "${tarvo[effect-P1]}" "$imcle" "(goal: under 0.010 s)"
ligne "U 4 vs keyed composite" "${tarvo[effect-U4]}" "$imcle" "(goal: under 0.010 s)"
ligne "10,000 lines vs ImageDraw" "${tarvo[lines-10000]}" "${pillow[lines]}" "(goal: under 1)"
ligne "10,000 circles vs ImageDraw" "${tarvo[circles-10000]}" "${pillow[circles]}" "(goal: under 1)"
ligne "flood fill 2000x2000 maze" "${tarvo[floodfill-maze]}" "$imfill" ""
ligne "Mandelbrot 800x600 vs Lua" "${tarvo[mandelbrot-800x600]}" "$luafractale" "(goal: under 1.5 s)"
echo "load average: $(cut -d" " -f1-3 /proc/loadavg)"
