// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the complaint reports and their receipts share: keys read as whole numbers, the receipts of a
// report, the contractor of a report and the question window.

#include "uLog.h"

#include <QString>

#include <map>

namespace claims {

using Mapa = std::map<QString, QString>;

// The rights of the reports and their receipts: those of the sales documents.
inline const TLog::TPrawa kPrawa{QStringLiteral("UPR_SPR_WDK"), QStringLiteral("UPR_SPR_EDK"),
                                 QStringLiteral("UPR_SPR_UDK"), 0};

// The value of the column as a whole number; 0 when absent, empty, the null marker or no number.
int Liczba(const Mapa *wartosci, const char *kolumna);
// The number of receipts of the report (0 without the receipts' table).
int LiczbaRewersow(int raport);
// The reporting contractor of the report; 0 when there is no such report.
int KontrahentZgloszenia(int raport);
// The text as a question; true for "Tak".
bool Pytanie(const QString &tekst);

}   // namespace claims

class QWidget;

namespace claims {

// The print of the identifier (PI_...) for the record of the entity (MI_...) under the title; nothing
// for a key below 1, the missing-function message without the print.
void Drukuj(const char *wydruk, const char *encja, const char *tytul, int id, QWidget *owner);

}   // namespace claims

class TfrDokumentyEdc;

namespace claims {

// The form's title: the text of a new or an edited record, then the kind's signature and name; the
// automatic numbering pressed for a new record, released and disabled for an edited one.
void TytulINumeracja(TfrDokumentyEdc &forma, const char *nowy, const char *edycja);

}   // namespace claims

#include <functional>

namespace claims {

// The insert of a report or a receipt: with automatic numbering (no NUMER in the values) the kind's
// numbering is locked, the next number and its code put into the values and the row written, all
// in one transaction; with a typed number the row alone. The row's key or the refusal.
int WstawNumerowany(TLog &log, Mapa *wartosci, const std::function<int()> &zapis);

}   // namespace claims

#include <cstddef>

class TxfrDaneRaportu;
class TxfrFRWydrukBazowyPrn;

namespace vyn::fb {
class FbQuery;
}

namespace claims {

// The alias list of a print's data set from its lines ("COLUMN=name", "-" before a hidden column).
QString Aliasy(const char *const *linie, std::size_t liczba);
template <std::size_t N>
QString Aliasy(const char *const (&linie)[N])
{
    return Aliasy(linie, N);
}
// A data set of the print (component `nazwa`, report name `raportowa`) over the query.
TxfrDaneRaportu *ZbiorWydruku(TxfrFRWydrukBazowyPrn &form, const char *nazwa, const char *raportowa,
                              vyn::fb::FbQuery *zapytanie, const QString &aliasy);
// The company as "firma", with the base's company aliases.
TxfrDaneRaportu *FirmaWydruku(TxfrFRWydrukBazowyPrn &form);
// The prints' AfterCreate: the preview refreshed, then the base's step (templates, data, preparation);
// the template choice is offered whatever the group holds, editing templates keeps the base's rule.
void PrzygotujWydruk(TxfrFRWydrukBazowyPrn &form);

}   // namespace claims
