// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// KnfReguly: the rules that values of the company configuration (KONFIGURACJA) must pass before
// they are saved: the parcel and cash-on-delivery number pools, the two price precisions and the
// names of the formula variables ZM1 … ZM10. The configuration logic runs them before its save
// and reports the first failure by its code:
//
//     QString pole;
//     const int wynik = KnfReguly::SprawdzPoprawnosc(wartosci, [&] { return wzoryWUzyciu(); }, pole);
//     if (wynik < 1)
//         pokaz(KnfReguly::Komunikat(wynik));   // pole: the failing slot ZM1 … ZM10, or ""
//
// Values are the record map of the save (column name to text); a missing value counts as empty.

#include "pkgAppBase_export.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <map>

class PKGAPPBASE_EXPORT KnfReguly
{
public:
    using TMapa = std::map<QString, QString>;

    KnfReguly() = delete;

    enum Kod : int {
        PaczkiPoczatek = -207,      // WYS_NUMER_OD not a 17-digit number
        PobraniaPoczatek = -208,    // WYS_NUMERPOB_OD not a 17-digit number
        PaczkiKoniec = -209,        // WYS_NUMER_DO not a 17-digit number
        PobraniaKoniec = -210,      // WYS_NUMERPOB_DO not a 17-digit number
        PaczkiNastepna = -211,      // WYS_NUMER outside its pool
        PobraniaNastepna = -212,    // WYS_NUMERPOB outside its pool
        PaczkiKolejnosc = -213,     // WYS_NUMER_DO below WYS_NUMER_OD
        PobraniaKolejnosc = -214,   // WYS_NUMERPOB_DO below WYS_NUMERPOB_OD
        PrecyzjaSprzedazy = -215,   // CENY_SPRZEDAZY_PRECYZJA outside 2 … 6
        PrecyzjaZakupu = -216,      // CENY_ZAKUPU_PRECYZJA outside 2 … 6
        ZmiennaDluga = -217,        // a variable name longer than DlugoscZmiennej
        ZmiennaPowtorzona = -219,   // another slot holds the same name
        ZmiennaWUzyciu = -220,      // a formula in use names no variable any more
        ZmiennaNieLitery = -221,    // a variable name holds more than letters
    };

    // The longest variable name (the width of ZM1 … ZM10).
    static constexpr int DlugoscZmiennej = 4;
    // The letters of variable names, also those by which formulas are split into names.
    static const QString LiteryZmiennych;
    // Set to anything but "0" by the variables editor: only the variable rules apply.
    static const QString TylkoZmienne;   // "SPRAWDZ_POPRAWNOSC_WSZYSTKICH_VALUES"

    // The pools, then the precisions: 1, or the code of the first failing check.
    static int SprawdzPuleIPrecyzje(const TMapa &wartosci);
    // The name of one slot (its column, ZM1 … ZM10): 0, or -221, -217, -219. An empty name passes;
    // blanks around a name do not count.
    static int ZmiennaOk(const TMapa &wartosci, const QString &kolumna);
    // The distinct runs of LiteryZmiennych in the text, in the order they first occur.
    static QStringList NazwyZmiennych(const QString &tekst);
    // True when every name that the formulas (one text) use is the name of a slot.
    static bool SprawdzModyfikacjeZmiennych(const TMapa &wartosci, const QString &wzory);

    // Every rule in order; 1 when the values may be saved, else the first failing code, with `pole`
    // naming the failing slot of a name rule. `wzory` gives the formulas in use (read only when the
    // names pass). Values carrying TylkoZmienne other than "0" get the variable rules alone and
    // lose that key, which is no column.
    static int SprawdzPoprawnosc(TMapa &wartosci, const std::function<QString()> &wzory, QString &pole);

    // The message of a code of these rules; "" for any other code.
    static QString Komunikat(int kod);
};
