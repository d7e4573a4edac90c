#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# check_codes.sh on a small tree: it names each bare comparison and map number, and passes over
# what compares no answer (a direction, an index), comments, texts, tests and named codes.
# Usage: check_codes_selftest.sh <folder of check_codes.sh>
set -euo pipefail
here=$(cd "$1" && pwd)
source "$here/../sizes/check_on_tree.sh"
new_tree
mkdir -p "$tree/modules/pkgX" "$tree/tests/pkgX" "$tree/views/generated"
cat > "$tree/modules/pkgX/uLogX.cpp" <<'CPP'
int f(int kod, int wynik, int kierunek, int index)
{
    if (kod == -105 || -110 != kod)
        return 0;
    switch (kod) {
    case -201: return 1;
    case kNazwany: return 2;
    case -1: return 3;
    }
    if (wynik == -1 || kierunek == -1 || index != -1)
        return 4;
    if (TLog::OperacjaObiektu(n, sloty::x::kY, &p, owner, 0, nullptr) != -2)
        return 5;
    if (IF->Exe(QStringLiteral("DB_DELETE"), &usun).toInt() != -1)
        return 6;
    const QString a = AppData->Val(4, QStringLiteral("ID")) + AppData->Val(mapy::kSesja, k) + dane.Val(3, k) + p.iVal(2, k);
    // kod == -105 in a comment, AppData->Val(1, k) too
    const QString t = QStringLiteral("kod == -105");
    return kod == odpowiedz::kBrakRekordu && kierunek == -1 ? *AppData->Mapa(1) : -300;
}
CPP
printf 'bool g(int kod) { return kod == -105 || AppData->Val(1, k); }\n' > "$tree/tests/pkgX/tst_x.cpp"
printf 'bool g(int kod) { return kod == -105; }\n' > "$tree/views/generated/x.cpp"
expected='modules/pkgX/uLogX.cpp:3: answer code -105 compared
modules/pkgX/uLogX.cpp:3: answer code -110 compared
modules/pkgX/uLogX.cpp:6: answer code -201 compared
modules/pkgX/uLogX.cpp:10: answer -1 compared
modules/pkgX/uLogX.cpp:12: answer -2 compared
modules/pkgX/uLogX.cpp:14: answer -1 compared
modules/pkgX/uLogX.cpp:16: data map by number
modules/pkgX/uLogX.cpp:16: data map by number
modules/pkgX/uLogX.cpp:19: data map by number'
expect_findings "$here/check_codes.sh" "$expected"
printf 'int h(int kod) { return kod == odpowiedz::kBrakRekordu ? AppData->Val(mapy::kFirma, k) : -1; }\n' \
    > "$tree/modules/pkgX/uLogX.cpp"
expect_clean "$here/check_codes.sh"
echo "check_codes.sh names every bare code and map number, and nothing else"
