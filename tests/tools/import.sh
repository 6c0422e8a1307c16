#!/bin/sh
# outil_import on a copy of the sample school: a file of teachers and rooms imported through a
# format file, the counts printed, the base saved; the same files imported again into the saved base
# change nothing, and a line without name nor identifier is counted as ignored.
# Usage: import.sh OUTIL DOSSIER_DE_LA_BASE
set -eu
outil=$1
base=$2
d=$(mktemp -d)
trap 'rm -rf "$d"' EXIT
echec() { echo "FAILED: $*"; exit 1; }
cp -r "$base" "$d/base"
# Every field of the data type unplaced, then the columns named (field number = column).
format() {
  groupe=$1; shift
  printf '[General]\nAvecEntete=0\nType=2\nSeparateur=59\nModeImport=0\n[Groupe%s]\n' "$groupe"
  n=1
  while [ $n -le 140 ]; do
    c=1; p=0
    for champ in "$@"; do [ "$champ" -eq $n ] && p=$c; c=$((c + 1)); done
    printf 'Col%s_0=%s\n' $n $p
    n=$((n + 1))
  done
}
# Teachers: name, first name, code, e-mail.
format 1 3 11 10 12 > "$d/enseignants.FIM"
printf 'Importe;Jeanne;IMJ;jeanne@lycee.fr\r\nImporte;Marc;IMM;\r\n;;;x@y.fr\r\n' > "$d/enseignants.txt"
"$outil" "$d/base/Exemple.SMP" "$d/enseignants.FIM" 1 "$d/enseignants.txt" > "$d/sortie" || echec "run: $(cat "$d/sortie")"
grep -qx 'enseignants_crees=2' "$d/sortie" || echec "created: $(cat "$d/sortie")"
grep -qx 'lignes_ignorees=1' "$d/sortie" || echec "ignored: $(cat "$d/sortie")"
"$outil" "$d/base/Exemple.SMP" "$d/enseignants.FIM" 1 "$d/enseignants.txt" > "$d/sortie2" || echec "again: $(cat "$d/sortie2")"
grep -qx 'enseignants_crees=0' "$d/sortie2" || echec "created again: $(cat "$d/sortie2")"
grep -qx 'enseignants_modifies=0' "$d/sortie2" || echec "updated again: $(cat "$d/sortie2")"
# Rooms: name, code, capacity.
format 4 2 9 5 > "$d/salles.FIM"
printf 'Salle importee;SI;28\r\n' > "$d/salles.txt"
"$outil" "$d/base/Exemple.SMP" "$d/salles.FIM" 4 "$d/salles.txt" > "$d/sortie3" || echec "rooms: $(cat "$d/sortie3")"
grep -qx 'salles_creees=1' "$d/sortie3" || echec "rooms created: $(cat "$d/sortie3")"
echo ok
