// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the complaint reports and their receipts share: keys read as whole numbers, the receipts of a
// report, the contractor of a report and the question window.

#include <QString>

#include <map>

namespace claims {

using Mapa = std::map<QString, QString>;

// The value of the column as a whole number; 0 when absent, empty, the null marker or no number.
int Liczba(const Mapa *wartosci, const char *kolumna);
// The number of receipts of the report (0 without the receipts' table).
int LiczbaRewersow(int raport);
// The reporting contractor of the report; 0 when there is no such report.
int KontrahentZgloszenia(int raport);
// The text as a question; true for "Tak".
bool Pytanie(const QString &tekst);

}   // namespace claims
