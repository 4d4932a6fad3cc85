#!/usr/bin/env bash
# The 3-D engine against outside programs on the same scenes, in one run:
# - the ray tracer (640 x 480, 20 spheres, 2 capped cylinders, 3 lights
#   with shadows, mirrors and glass, depth 8, one ray a pixel, every core)
#   against POV-Ray 3.7 on the same scene as a .pov file (+W640 +H480 -A,
#   the same threads; POV-Ray 3.7 takes the depth 8 from the scene's
#   global_settings max_trace_level, having no command-line switch for it):
#   Tarvo's wall time must be at most twice POV-Ray's;
# - RENDER3D C of a 10,000-face torus at 800 x 600 in flat shading against
#   Pillow drawing the same projected, sorted triangles: Tarvo must be
#   faster; and the smooth-shaded redraws a second while the camera orbits:
#   at least 25.
# Prints the ratios (Tarvo / other; below 1: Tarvo is faster); exits 1
# when a target is missed.
#
#   bench/3d/compare.sh [build folder] [runs]
set -euo pipefail

ici=$(cd "$(dirname "$0")" && pwd)
. "$ici/../commun.sh"
build=${1:-$ici/../../build}
runs=${2:-3}
traceur="$build/bin/bench_3d_traceur"
maillage="$build/bin/bench_3d_maillage"
for outil in "$traceur" "$maillage"; do
    [ -x "$outil" ] || { echo "$(basename "$outil") not built in $build" >&2; exit 1; }
done
povray=$(command -v povray) || { echo "POV-Ray is missing (Debian's povray)" >&2; exit 1; }
/usr/bin/python3 -c "import PIL" 2>/dev/null || { echo "Pillow is missing (Debian's python3-pil)" >&2; exit 1; }
fils=$(nproc)

travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT
manque=0

# ---- Ray tracing.
tarvo=$("$traceur" "$travail/scene.pov" "$runs" "$fils" | awk '/^tarvo/ { print $2 }')
# POV-Ray's best wall time at W x H; at 1 x 1 it is its start-up and the
# reading of the scene, printed so that the render alone can be told apart.
povray_temps() {
    meilleur "$povray" +I"$travail/scene.pov" +O"$travail/scene.png" +W"$1" +H"$2" -A +WT"$fils" -D +FN -GA
}
pov=$(povray_temps 640 480)
depart=$(povray_temps 1 1)
ratio=$(awk -v p="$pov" -v t="$tarvo" 'BEGIN { printf "%.2f", t / p }')
seul=$(awk -v p="$pov" -v d="$depart" -v t="$tarvo" 'BEGIN { printf "%.2f", t / (p - d) }')
echo "ray tracing 640 x 480, $fils threads: Tarvo ${tarvo}s, POV-Ray ${pov}s, Tarvo / POV-Ray = $ratio (at most 2)"
echo "  POV-Ray's start-up and parsing (1 x 1): ${depart}s; Tarvo / its render alone = $seul"
awk -v t="$tarvo" -v p="$pov" 'BEGIN { exit !(t > 2 * p) }' && manque=1

# ---- Mesh rendering.
sortie=$("$maillage" "$travail/triangles.txt" "$((runs + 2))")
plat=$(echo "$sortie" | awk '/^tarvo-plat/ { print $2 }')
ips=$(echo "$sortie" | awk '/^tarvo-lisse-ips/ { print $2 }')
pillow=$(/usr/bin/python3 "$ici/pillow_triangles.py" "$travail/triangles.txt" "$((runs + 2))" | awk '{ print $2 }')
ratio=$(awk -v p="$pillow" -v t="$plat" 'BEGIN { printf "%.2f", t / p }')
echo "$sortie" | grep '^faces'
echo "torus, flat shading, 800 x 600: Tarvo ${plat}s (whole render), Pillow ${pillow}s (drawing), Tarvo / Pillow = $ratio (below 1)"
awk -v t="$plat" -v p="$pillow" 'BEGIN { exit !(t >= p) }' && manque=1
echo "torus, smooth shading while the camera orbits: $ips redraws a second (at least 25)"
awk -v r="$ips" 'BEGIN { exit !(r < 25) }' && manque=1
exit "$manque"
