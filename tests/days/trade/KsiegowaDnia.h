// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The accountant's steps that several walks share, each through the menu and the list's own buttons:
// the reports list of a register, a report edited in its form, the VAT register printed. Every helper
// fails the test when a window it expects does not come or stays open.

#include "FinanseDnia.h"

#include <QString>

class TxfmListaBazowa;

namespace ksiegowa {

// The reports tab of FINANSE › Rejestry K/B on the register, its current row the report; null when
// the list is not offered.
TxfmListaBazowa *raporty(const finanse::Rejestr &rejestr, const QString &raport);

// The report edited from that list ("Edytuj"): its form's fields set and saved, the form expected to
// close (saved).
void edytujRaport(const finanse::Rejestr &rejestr, const QString &raport, const QString &nazwa,
                  const dzien::Pola &pola);

// The VAT registers of this month printed from Sprzedaż › Rejestry VAT "Drukuj", the sales or the
// purchase register as chosen, after the month's documents were posted ("Dodaj"): the print's text
// (the PDF the printer got).
QString drukRejestru(const QString &nazwa, bool sprzedaz);

}   // namespace ksiegowa
