#!/bin/sh
# outil_page_ancienne on a copy of the sample school, printed by the fake printers: the PDF's pages
# against the count the tool gives, the teacher's name in the title above the course blocks, and
# their subjects, read back by poppler's tools.
# Usage: page_ancienne.sh OUTIL DOSSIER_DE_LA_BASE
set -eu
outil=$1
base=$2
for t in pdfinfo pdftotext; do
  command -v "$t" >/dev/null 2>&1 || { echo "$t is missing (poppler-utils)"; exit 1; }
done
d=$(mktemp -d)
trap 'rm -rf "$d"' EXIT
echec() { echo "FAILED: $*"; exit 1; }
cp -r "$base" "$d/base"
export VELCOR_IMPRIMANTE_FACTICE="$d/imprimante"
"$outil" "$d/base/Exemple.SMP" "$d/imprimante" > "$d/sortie"
grep -Eq '^.*/001\.pdf	[0-9]+$' "$d/sortie" || echec "output: $(cat "$d/sortie")"
pages=$(cut -f2 "$d/sortie")
pdfinfo "$d/imprimante/001.pdf" > "$d/info"
grep -Eq "^Pages: +$pages\$" "$d/info" || echec "pages: $(cat "$d/info")"
pdftotext -bbox -f 1 -l 1 "$d/imprimante/001.pdf" "$d/mots.html"
# The first named teacher of the sample school heads the page; a block below the title names him
# again with his subject.
titre=$(grep -o 'yMin="[0-9.]*"[^>]*>Andre<' "$d/mots.html" | head -1 | sed -E 's/yMin="([0-9.]+)".*/\1/')
[ -n "$titre" ] || echec "no title"
grep -o 'yMin="[0-9.]*"[^>]*>Espagnol<' "$d/mots.html" > "$d/blocs" || echec "no subject in the blocks"
awk -v t="$titre" -F'"' '$2 <= t { exit 1 }' "$d/blocs" || echec "a block above the title"
[ "$(wc -l < "$d/blocs")" -ge 5 ] || echec "fewer than five blocks: $(wc -l < "$d/blocs")"
