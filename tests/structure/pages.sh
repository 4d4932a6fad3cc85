#!/usr/bin/env bash
# The shipped documentation, keyword help pages and example programs are the
# ones the manual and the examples give: both writers run into a scratch
# folder, whose every file must match the shipped one.
set -euo pipefail
racine=${1:?repository root}
vers=$(mktemp -d)
trap 'rm -rf "$vers"' EXIT
TARVO_PAGES="$vers" python3 "$racine/scripts/pages_motscles.py" >/dev/null
TARVO_PAGES="$vers" python3 "$racine/scripts/pages_documentation.py" >/dev/null
statut=0
for d in keywords documentation exemples bureau; do
  if ! diff -rq "$vers/$d" "$racine/assets/user/default/$d"; then
    statut=1
  fi
done
if [ "$statut" != 0 ]; then
  echo "The shipped pages differ from the manual: run scripts/pages_motscles.py and scripts/pages_documentation.py." >&2
fi
exit "$statut"
