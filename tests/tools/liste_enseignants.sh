#!/bin/sh
# outil_liste_enseignants on a copy of the sample school, printed by the fake printers: the PDF's
# pages, its title, the column titles and the first teacher's code, read back by poppler's tools.
# Usage: liste_enseignants.sh OUTIL DOSSIER_DE_LA_BASE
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
"$outil" "$d/base/Exemple.SMP" > "$d/sortie"
grep -Eq '^[0-9]+ enseignants, [0-9]+ page\(s\)$' "$d/sortie" || echec "output: $(cat "$d/sortie")"
pages=$(sed -E 's/^[0-9]+ enseignants, ([0-9]+) page.*/\1/' "$d/sortie")
pdfinfo "$d/imprimante/001.pdf" > "$d/info"
grep -Eq "^Pages: +$pages\$" "$d/info" || echec "pages: $(cat "$d/info")"
grep -Eq '^Title: +Enseignants$' "$d/info" || echec "title: $(cat "$d/info")"
pdftotext "$d/imprimante/001.pdf" "$d/texte"
for mot in Enseignants Code Nom 'Page : 1' Exemple; do
  grep -q "$mot" "$d/texte" || echec "no '$mot' in the list"
done
