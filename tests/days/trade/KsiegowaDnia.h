// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The accountant's steps that several walks share, each through the menu and the list's own buttons:
// the reports list of a register, a report edited in its form, the VAT register printed. Every helper
// fails the test when a window it expects does not come or stays open.

#include "FinanseDnia.h"

#include <QDate>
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

// The currency's rate of the day entered on its page of rates in FINANSE › Waluty obce; false when
// the form did not save.
bool notowanie(const QString &waluta, const QDate &dzien, double kurs, const QString &tabela);

// The steps of a new dunning document from FINANSE › Dokumenty: the contractor chosen, the header
// at statutory interest with today's issue date saved (cancelled when refused), the positions the
// database wrote confirmed in their list.
void statutowe(dzien::Okna &kroki, const QString &kontrahent);

// A product of the catalogue with its net price on the basic price list, taken into stock from the
// supplier by a receipt at two thirds of that price: the product's key.
QString towarNaStanie(const QString &dostawca, const QString &kod, const QString &nazwa, double cena,
                      const QString &nazwaPrzyjecia);

// The approved sales document printed from Sprzedaż › Dokumenty "Drukuj" ("Drukuj dokument" of the
// print choices): the print's text.
QString drukFaktury(const QString &dokument, const QString &nazwa);

}   // namespace ksiegowa
