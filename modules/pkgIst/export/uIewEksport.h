// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The CSV file of one Intrastat declaration for the outside Intrastat program: one line per goods
// list position in the order of its dispatch or arrival date, 11 fields split by ";" and ended by
// CR LF, in Windows-1250 without a byte-order mark. The line and the proposed file name are built
// from the record maps alone, apart from the query and the dialog.

#include <map>

#include <QString>
#include <QVariant>

class TvynParametry;

namespace vyn::fb {
class FbTransaction;
}

using TAppMapa = std::map<QString, QString>;

namespace ist {

// The description column the setting IEW_OPIS_TOWARU chooses: 0 PRD_KOD, 2 PRD_OPIS, 3 KCN_OPIS,
// anything else (1, empty, not a number) PRD_NAZWA.
QString KolumnaOpisu(const QString &ustawienie);

// One line of the file, CR LF included: the declaration's TYP decides whether the origin country is
// written (1 only). A line break inside a value becomes one blank, so a position stays one line.
QString LiniaEksportu(const TAppMapa &deklaracja, const TAppMapa &pozycja, const QString &kolumnaOpisu);

// "P_" (or "W_" for TYP 0) + ROK + "_" + MIESIAC + "_" + NUMER with every "/" as "_".
QString NazwaPlikuEksportu(const TAppMapa &deklaracja);

// The lines of the declaration's positions read on the transaction, in the order of their dispatch
// or arrival date: none when the query does not run (an error then logged), or with the name of a
// column the view lacks.
struct TLiniePozycji
{
    bool przeczytane = false;
    QString brakujacaKolumna;
    QString tresc;
};
TLiniePozycji LiniePozycji(vyn::fb::FbTransaction &transakcja, int id, const TAppMapa &deklaracja,
                           const QString &kolumnaOpisu);

// The named function: the declaration "INTRASTAT_EWIDENCJA.ID" of the parameters written to the
// file the user chooses. The integer 0 when there is no such declaration, otherwise nothing.
QVariant EksportujDeklaracje(TvynParametry *params);

}   // namespace ist
