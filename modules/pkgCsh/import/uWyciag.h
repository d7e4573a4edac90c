// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The bank statement as a semicolon-separated text file: its fields, its operation lines and the
// cleaning of their descriptions.
//
// A line's fields end at a semicolon; text after the last one is no field. A field that begins
// with a double quote runs to the next double quote (semicolons inside stay; doubled quotes are no
// escape) and the character after that quote is skipped; an opening quote without a closing one is
// dropped and the rest read as plain text.

#include <QByteArrayView>
#include <QDate>
#include <QString>
#include <QStringList>
#include <map>
#include <set>
#include <vector>

namespace csh {

using TAppMapa = std::map<QString, QString>;

// The header of the operations block and of the account-number block.
inline const QString kZnacznikOperacji =
    QStringLiteral("#Data operacji;#Data księgowania;#Opis operacji;#Kwota;#Saldo po operacji;");
inline const QString kZnacznikRachunku = QStringLiteral("#Numer rachunku;");

// One operation line: its number in the file (from 1) and its values DATA, DATA_KS, TYTUL, KWOTA,
// SALDO (the two numbers without blanks, no-break spaces included).
struct TPozycjaWyciagu
{
    int linia = 0;
    TAppMapa wartosci;
};

// Why a file is refused: the first line that looks like an operation and does not read.
enum class TBladWyciagu { Brak, DataOperacji, DataKsiegowania, Pola, Kwota, Saldo, Kodowanie, DlugaLinia, WielePol };

// Caps of one line with a semicolon: longer lines or more fields refuse the file.
inline constexpr int kMaksDlugoscLinii = 4096;
inline constexpr int kMaksPolLinii = 64;

// The operation lines in file order, after the operations marker (lines before it are the
// statement's header; a text without the marker is read from its start). Marker lines (a first field beginning with "#") and lines that
// do not look like an operation (no date-like first field, no digit in the amount field) are
// skipped. The first line that looks like one and does not read whole (five fields, two dates, two
// amounts of at most two decimals that fit the column, its text readable) stops the parse: its
// number, the reason and the text concerned are given and the lines are left empty.
struct TWyciag
{
    std::vector<TPozycjaWyciagu> pozycje;
    int zlaLinia = 0;
    TBladWyciagu blad = TBladWyciagu::Brak;
    QString zlaLiczba;
};

// The statement file as lines (split at any line break). A UTF-8 file (a byte-order mark, or the
// operations marker written in UTF-8) is decoded line by line: the indexes (from 0) of lines that
// are no valid UTF-8 are given in zleKodowanie; other files are decoded as before.
struct TLinieWyciagu
{
    QStringList linie;
    std::set<qsizetype> zleKodowanie;
};
TLinieWyciagu DekodujWyciag(QByteArrayView bajty);

TWyciag GetValues(const QStringList &linie, const std::set<qsizetype> &zleKodowanie = {});
// The refusal of the file for the user (Polish); empty when the parse was not stopped.
QString OpisBledu(const TWyciag &wyciag);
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
