#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails on product code (platform, the deliverables, the plug-ins; tests, benchmarks, tools and
# generated files aside) that compares an answer code or reads a data map by a bare number:
#  - a literal of -100 or below compared with == or != (either side) or as a case label;
#  - a literal from -1 to -99 compared with == or != to a result: a variable named wynik..., kod,
#    rezultat, odpowiedz, oznaczony, r, rc, ret or result, or the value of a call of the logic, the
#    table or the database (Operacja, OperacjaObiektu, SPExecute, Procedura, Exe, UpdatePk, ...);
#  - a data map read by number: Val(<number>, ...) or Mapa(<number>), of AppData or any TAppData.
# Comments and string literals are not read. Usage: check_codes.sh <top of the source tree>
set -euo pipefail
top=$1
here=$(cd "$(dirname "$0")" && pwd)
found=$("$here/../sizes/scan_units.sh" "$top" '
    while ($text =~ /(?:[=!]=\s*-\s*(\d{3,})\b|(?<![\w.])-\s*(\d{3,})\s*[=!]=(?!=)|\bcase\s+-\s*(\d{3,})\s*:)/g) {
        push @hits, [$at->($-[0]), "answer code -" . ($1 // $2 // $3) . " compared"];
    }
    my $wynik = qr/(?:wynik\w*|Wynik\w*|kod|rezultat|odpowiedz|oznaczony|r|rc|ret|result)/;
    while ($text =~ /(?<![\w.>])$wynik\s*[=!]=\s*-\s*(\d{1,2})\b/g) {
        push @hits, [$at->($-[0]), "answer -$1 compared"];
    }
    my $call = qr/(?:Operacja|OperacjaObiektu|SPExecute|Procedura|ProceduraNazwana|Exe|UpdatePk|InsertRecord|DeleteRecord|Disconnect|Connect|Blad)/;
    while ($text =~ /\b$call\s*(\((?:[^()]++|(?1))*\))(?:\s*\.\s*toInt\s*\(\s*\))?\s*[=!]=\s*-\s*(\d{1,2})\b/g) {
        push @hits, [$at->($-[0]), "answer -$2 compared"];
    }
    while ($text =~ /\b(?:Val\s*\(\s*\d+\s*,|Mapa\s*\(\s*\d)/g) {
        push @hits, [$at->($-[0]), "data map by number"];
    }
')
if [ -n "$found" ]; then
    echo "Answer codes compared or data maps read by a bare number (name them: uOdpowiedzi.h, uAppDataMapy.h,"
    echo "or the unit's own constant):"
    echo "$found"
    exit 1
fi
echo "Every answer code compared and every data map read is named"
