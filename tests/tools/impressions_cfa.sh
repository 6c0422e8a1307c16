#!/bin/sh
# outil_impressions_cfa on a copy of the sample school: each teacher has one row in the statutory
# base, the time-not-used and the recapitulation tables, and 52 week rows and 3 totals rows in the
# weekly table, numbered from 1 in each table.
# Usage: impressions_cfa.sh OUTIL DOSSIER_DE_LA_BASE
set -eu
outil=$1
base=$2
d=$(mktemp -d)
trap 'rm -rf "$d"' EXIT
echec() { echo "FAILED: $*"; exit 1; }
cp -r "$base" "$d/base"
"$outil" "$d/base/Exemple.SMP" > "$d/sortie"
n=$(grep -c '^20900 ' "$d/sortie" || true)
[ "$n" -gt 0 ] || echec "no teacher row: $(head -3 "$d/sortie")"
[ "$(grep -c '^21100 ' "$d/sortie")" -eq "$n" ] || echec "time not used rows"
[ "$(grep -c '^21200 ' "$d/sortie")" -eq "$n" ] || echec "recapitulation rows"
[ "$(grep -c '^21000 [0-9]* 0 ' "$d/sortie")" -eq $((52 * n)) ] || echec "week rows"
[ "$(grep -c '^21000 [0-9]* 1 ' "$d/sortie")" -eq $((3 * n)) ] || echec "totals rows"
grep -q "^21000 $((55 * n)) 1 " "$d/sortie" || echec "the weekly rows are not numbered 1 to $((55 * n))"
grep -q "^20900 $n 0 " "$d/sortie" || echec "the base rows are not numbered 1 to $n"
echo "ok: $n teachers"
