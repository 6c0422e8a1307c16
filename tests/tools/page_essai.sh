#!/bin/sh
# outil_page_essai on the fake printers: the list, the document the 600-dot printer keeps, and the
# PDF, PNG and GIF files of the page, read back by pdfinfo, pdftotext and giftext.
# Usage: page_essai.sh OUTIL DOSSIER_DES_CAPTURES
set -eu
outil=$1
captures=$2
for t in pdfinfo pdftotext giftext; do
  command -v "$t" >/dev/null 2>&1 || { echo "$t is missing (poppler-utils, giflib-tools)"; exit 1; }
done
d=$(mktemp -d)
trap 'rm -rf "$d"' EXIT
echec() { echo "FAILED: $*"; exit 1; }
export VELCOR_IMPRIMANTE_FACTICE="$d/imprimante"

"$outil" --liste > "$d/liste"
printf '0* Factice 300\n1 Factice 600\n' | cmp -s - "$d/liste" || echec "list: $(cat "$d/liste")"

"$outil" --imprimante 1 "$d/sortie" > "$d/chemins"
printf '%s\n' "$d/sortie/page-essai.pdf" "$d/sortie/page-essai.png" "$d/sortie/page-essai.gif" | cmp -s - "$d/chemins" \
  || echec "paths: $(cat "$d/chemins")"

# The printed document, kept by the fake printer: one A4 page titled page-essai, and its image.
pdfinfo "$d/imprimante/001.pdf" > "$d/info"
grep -Eq '^Pages: +1$' "$d/info" || echec "pages: $(cat "$d/info")"
grep -Eq '^Title: +page-essai$' "$d/info" || echec "title: $(cat "$d/info")"
grep -Eq '^Page size: +59[56](\.[0-9]+)? x 84[12](\.[0-9]+)? pts' "$d/info" || echec "paper: $(cat "$d/info")"
pdftotext "$d/imprimante/001.pdf" - | grep -q 'Factice 600' || echec "no device name in the printed page"
[ -s "$d/imprimante/001-1.png" ] || echec "no page image"

# The files: the PDF at the sheet's size with the device name, the PNG and the GIF at 96 pixels per inch
# of the printable area (4761 x 6816 dots at 600: 761 x 1090).
pdfinfo "$d/sortie/page-essai.pdf" | grep -Eq '^Page size: +59[56](\.[0-9]+)? x 84[12](\.[0-9]+)? pts' || echec "PDF paper"
pdftotext "$d/sortie/page-essai.pdf" - | grep -q 'Factice 600' || echec "no device name in the PDF"
[ "$(head -c 8 "$d/sortie/page-essai.png" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] || echec "PNG signature"
giftext "$d/sortie/page-essai.gif" > "$d/gif" 2>&1 || echec "giftext: $(cat "$d/gif")"
grep -q 'Screen Size - Width = 761, Height = 1090' "$d/gif" || echec "GIF size: $(head -5 "$d/gif")"
mkdir -p "$captures"
cp "$d/sortie/page-essai.png" "$captures/page-essai.png"
echo "page-essai: ok"
