#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# check_slots.sh on a small tree: it names each slot registered, listed or called by a number, and
# passes over named slots, declarations, other tables, comments, texts and tests.
# Usage: check_slots_selftest.sh <folder of check_slots.sh>
set -euo pipefail
here=$(cd "$1" && pwd)
source "$here/../sizes/check_on_tree.sh"
new_tree
mkdir -p "$tree/modules/pkgX" "$tree/views" "$tree/tests/pkgX"
cat > "$tree/modules/pkgX/uLogX.cpp" <<'CPP'
const Slot kSloty[] = {
    {sloty::x::kA, &LogX::A, TLog::TylkoOdczyt},
    {1, "B", &LogX::B, TLog::TylkoOdczyt},
    {2, &LogX::C, P::Edytuj},
};
const Zakladka kZakladki[] = {{0, &TfmX::tsA, "tsA"}};
LogX::LogX() : TLog(IDX("MI_X"))
{
    UstawOperacje(sloty::x::kA, &LogX::A, TylkoOdczyt);
    UstawOperacje(3, &LogX::D, TylkoOdczyt);
}
int LogX::Operacja(int k, TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik) const;
int f()
{
    // UstawOperacje(4, &LogX::E) in a comment
    const QString t = QStringLiteral("Operacja(5, &p)");
    TLog::OperacjaObiektu(IDX("MI_Y"), 6, &p, owner, 0, nullptr);
    TLog::OperacjaObiektu(IDX("MI_Y"), sloty::y::kB, &p, owner, 7, nullptr);
    return log->Operacja(8, &p, owner, 0, nullptr) + Operacja(sloty::x::kA, &p, owner, 9, nullptr);
}
CPP
printf 'int g() { return log->Operacja(TLog::iZMIEN_LP, &p, this, 0, nullptr) + log->Operacja( 0 , &p); }\n' \
    > "$tree/views/uxX.cpp"
printf 'int g() { return log->Operacja(1, &p, this, 0, nullptr); }\n' > "$tree/tests/pkgX/tst_x.cpp"
expected='modules/pkgX/uLogX.cpp:3: slot 1 registered by number in a table
modules/pkgX/uLogX.cpp:4: slot 2 registered by number in a table
modules/pkgX/uLogX.cpp:10: UstawOperacje by slot 3
modules/pkgX/uLogX.cpp:17: OperacjaObiektu by slot 6
modules/pkgX/uLogX.cpp:19: Operacja by slot 8
views/uxX.cpp:1: Operacja by slot 0'
expect_findings "$here/check_slots.sh" "$expected"
echo 'int h() { return log->Operacja(sloty::x::kA, &p, this, 0, nullptr); }' > "$tree/modules/pkgX/uLogX.cpp"
echo 'int g() { return 0; }' > "$tree/views/uxX.cpp"
expect_clean "$here/check_slots.sh"
echo "check_slots.sh names every slot registered or called by a number, and nothing else"
