#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs dbindex over a tree of a few files and checks the tests its rows list for each object: every
# test naming the object or its identifier, and apart every other test naming the class of a plug-in
# file that names it (LogAbn, TLogAbn, the header uLogAbn), but not a registration table's class
# nor a class outside the plug-ins.
# Usage: check_index_tests.sh <dbindex>
set -euo pipefail
dbindex=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

put() {   # put <path> <text>
    mkdir -p "$tree/$(dirname "$1")"
    printf '%s\n' "$2" > "$tree/$1"
}
put db/main/subscriptions.sql 'CREATE TABLE ABONAMENTY (ID INTEGER);
CREATE TABLE KURSY (ID INTEGER);
CREATE TABLE PUSTA (ID INTEGER);'
put tools/dictgen/data/dictionary.json '[{"name": "ABONAMENTY", "identifier": "MI_ABN"}]'
put modules/pkgSal/subscriptions/uLogAbn.cpp 'const char *q = "SELECT ID FROM ABONAMENTY";'
put modules/pkgSal/registration/uSalRejestracja.cpp 'const char *r = "MI_ABN KURSY";'
put main/window/uOkno.cpp 'const char *q = "SELECT ID FROM ABONAMENTY, KURSY";'
put tests/db/tst_abonamenty.cpp 'const char *q = "DELETE FROM ABONAMENTY";'
put tests/db/tst_identyfikator.cpp 'int n = IDX("MI_ABN");'
put tests/db/tst_oba.cpp 'LogAbn l; const char *q = "DELETE FROM ABONAMENTY";'
put tests/logic/tst_logika.cpp 'LogAbn logika;'
put tests/logic/tst_t.cpp 'TLogAbn *logika = nullptr;'
put tests/logic/Naglowek.h '#include "uLogAbn.h"'
put tests/other/tst_rejestracja.cpp 'TSalRejestracja r; uSalRejestracja s;'
put tests/other/tst_okno.cpp 'TOkno o; Okno p;'
put tests/other/tst_podobna.cpp 'LogAbnLst l; TLogAbnX x;'

"$dbindex" --root "$tree" --out "$tree/INDEX.md"

# object | its tests | its tests through the C++
cases=(
    'ABONAMENTY|`tests/db/` tst_abonamenty.cpp, tst_identyfikator.cpp, tst_oba.cpp|`tests/logic/` Naglowek.h, tst_logika.cpp, tst_t.cpp'
    'KURSY||'
    'PUSTA||'
)
status=0
for c in "${cases[@]}"; do
    IFS='|' read -r object tests through <<< "$c"
    row=$(grep -F "| \`$object\` |" "$tree/INDEX.md" || true)
    [ -n "$row" ] || { echo "$object: no row"; status=1; continue; }
    got_tests=$(awk -F ' [|] ' '{ print $6 }' <<< "$row")
    got_through=$(awk -F ' [|] ' '{ sub(/ ?[|]$/, "", $7); print $7 }' <<< "$row")
    if [ "$got_tests" != "$tests" ]; then
        printf '%s: tests\n  expected: %s\n  listed:   %s\n' "$object" "$tests" "$got_tests"; status=1
    fi
    if [ "$got_through" != "$through" ]; then
        printf '%s: tests through the C++\n  expected: %s\n  listed:   %s\n' "$object" "$through" "$got_through"
        status=1
    fi
done
[ $status -eq 0 ] && echo "${#cases[@]} objects: their tests as the rule lists them"
exit $status
