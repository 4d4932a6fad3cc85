#!/usr/bin/env bash
# No program of the build links Qt's printing library, directly or through
# another library: it comes with the printing system's module only.
# Usage: liens_impression.sh BIN_FOLDER
set -uo pipefail
echec=0
vus=0
for programme in "$1"/*; do
  [ -f "$programme" ] && [ -x "$programme" ] || continue
  head -c 4 "$programme" | grep -q "ELF" || continue
  vus=$((vus + 1))
  if ldd "$programme" | grep -q "libQt6PrintSupport"; then
    echo "FAILED: $(basename "$programme") links libQt6PrintSupport"
    echec=1
  fi
done
[ "$vus" -gt 0 ] || { echo "FAILED: no program in $1"; exit 1; }
[ "$echec" = 0 ] && echo "no program links libQt6PrintSupport"
exit "$echec"
