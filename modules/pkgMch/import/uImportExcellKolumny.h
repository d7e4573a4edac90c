// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The targets of the spreadsheet import ("TABELA"): each a table of its columns in key order, with
// the rule that turns a cell into fields of the saved record, the logic object that saves it, the
// table records the run moves onto its own back-end and the fields every record gets.

#include <QString>
#include <utility>
#include <vector>

// How a column's value is checked and where it goes.
enum class TRegulaImportu {
    Kod,             // the record's code: length, non-empty and unique in the target
    Tekst,           // length check, then the field
    Data,            // a date in the short date format, or the default when empty
    Calkowita,       // a whole number, null when empty
    Liczba,          // a number with the regional separator, "0" when empty
    Slownik,         // looked up in a dictionary by a field, the entry created when missing
    Rodzaj,          // the kind of a maintained object, never refuses
    KodKreskowy,     // text, unique in the target when not empty
    Waluta,          // a currency by code, "PLN" when empty
    NazwaProduktu,   // text into NAZWA, its first 40 characters into NAZWA_FISKALNA
    Dostawca,        // the supplier of a product and its contractor-product link
    Nip,             // text; a tax number already stored only warns
};

struct TKolumnaImportu
{
    const char *klucz;    // "01_KOD": the two-digit prefix fixes the order
    const char *podpis;   // caption in the binding grid
    TRegulaImportu regula;
    const char *pole;             // field of the target's record
    int maks = 0;                 // maximum length; 0: none
    const char *komunikat = "";   // refusal text; for dictionaries the text before the value
    const char *domyslna = "";    // value of an empty cell: text, "_@NULL", or a marker below
    const char *slownik = "";     // dictionary identifier
    const char *poleSlownika = "";
    const char *nowyWpis = "";       // fields of a new entry: "KOD;UZT_ID=0" (a field without "=" takes the value)
    const char *warunekPusty = "";   // a field of the dictionary that must be NULL
};

// Default markers: the system constant "KNT_NIEOKRESLONY"; day 0 of the date system.
inline constexpr const char *kDomyslnyKontrahent = "@KNT_NIEOKRESLONY";
inline constexpr const char *kDzienZero = "@DZIEN_ZERO";
// An empty cell leaves the field to the table's default (a column that takes no NULL).
inline constexpr const char *kDomyslnaTabeli = "@DOMYSLNA_TABELI";

struct TCelImportu
{
    const char *tabela;                                         // "MASZYNY"
    const char *logika;                                         // identifier of the logic object that saves a record
    std::vector<const char *> rekordy;                          // table records moved onto the run's back-end
    const char *komunikatKodu;                                  // refusal of an empty or repeated code
    int pierwszyNumer;                                          // log number of the sheet's first row
    std::vector<std::pair<const char *, const char *>> stale;   // fields every record gets
    std::vector<TKolumnaImportu> kolumny;
};

// The target of "TABELA"; null for any other value.
const TCelImportu *CelImportu(const QString &tabela);
