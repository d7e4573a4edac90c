// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The bank statement as a semicolon-separated text file: its fields, its operation lines and the
// cleaning of their descriptions.
//
// A line's fields end at a semicolon; text after the last one is no field. A field that begins
// with a double quote runs to the next double quote (semicolons inside stay; doubled quotes are no
// escape) and the character after that quote is skipped; an opening quote without a closing one is
// dropped and the rest read as plain text.

#include <QDate>
#include <QString>
#include <QStringList>
#include <map>
#include <vector>

namespace csh {

using TAppMapa = std::map<QString, QString>;

// One operation line: its number in the file (from 1) and its values DATA, DATA_KS, TYTUL, KWOTA,
// SALDO (the two numbers without blanks, no-break spaces included).
struct TPozycjaWyciagu
{
    int linia = 0;
    TAppMapa wartosci;
};

// The operation lines in file order. Lines without a semicolon, without five fields or whose two
// dates do not read are no operation lines and are skipped. A line whose dates read but whose
// amount or balance is no number stops the parse: its number and that text are given, and the
// lines are left empty (money on the statement is never dropped silently).
struct TWyciag
{
    std::vector<TPozycjaWyciagu> pozycje;
    int zlaLinia = 0;
    QString zlaLiczba;
};

TWyciag GetValues(const QStringList &linie);
// Field number index (from 0) of the line; "XXX" when the line has fewer fields.
QString GetLineValue(const QString &linia, int indeks);
// The fields of the line.
QStringList PolaLinii(const QString &linia);
// Leading and trailing blanks and control characters removed, every run of blanks inside made one.
QString DelWhiteChars(const QString &tekst);
// The account number of the statement: the first field of the first line after the account-number
// marker (or what follows the marker on its own line); empty when there is none.
QString NumerRachunku(const QStringList &linie);
// A day as the records, the user or the statement write it: the regional short form, else ISO (a
// time cut off); invalid when it is neither.
QDate Dzien(const QString &tekst);

}   // namespace csh
