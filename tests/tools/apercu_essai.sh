#!/bin/sh
# outil_apercu_essai on the fake printers: the preview of a 4-page test report opens, is saved as a
# screenshot under the screens folder, and closes without printing.
# Usage: apercu_essai.sh OUTIL DOSSIER_DES_CAPTURES
set -eu
outil=$1
captures=$2
d=$(mktemp -d)
trap 'rm -rf "$d"' EXIT
export VELCOR_IMPRIMANTE_FACTICE="$d/imprimante"
mkdir -p "$captures"
"$outil" --pages 4 --capture "$captures/apercu-rapport-essai.png" > "$d/sortie"
grep -q '^4 page(s), non imprim' "$d/sortie" || { echo "FAILED: $(cat "$d/sortie")"; exit 1; }
[ -s "$captures/apercu-rapport-essai.png" ] || { echo "FAILED: no screenshot"; exit 1; }
[ ! -e "$d/imprimante/001.pdf" ] || { echo "FAILED: printed"; exit 1; }
