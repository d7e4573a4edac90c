// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The row checks of the order items' spreadsheet import. The six import fields in their fixed
// order; the products (not instances, not system ones) with their groups' definable flag, the
// recipes and the units read once per import; per sheet row either the inputs of the item
// procedure (P_ZSZ_DODAJ) or why the row is refused, the first failing field only.
//
//     TSlownikiImportuZsz s;
//     if (s.Wczytaj(dbt)) { TWierszImportuZsz w = s.Sprawdz(komorki, kolumny); ... }

#include <QString>
#include <array>
#include <map>
#include <memory>

class TvynDbTech;

namespace zsz_import {

enum Pole { kKod, kReceptura, kJednostka, kIlosc, kCena, kData, kLiczbaPol };

struct TPoleImportu
{
    const char *klucz;
    const char *podpis;
};

// The fields in their key order, as the binding grid lists them.
extern const std::array<TPoleImportu, kLiczbaPol> kPola;

// One value per field: a row's trimmed cell texts, or the captions of the bound sheet columns.
using TPola = std::array<QString, kLiczbaPol>;

struct TWierszImportuZsz
{
    bool dobry = false;
    // The log line of a refusal (the cell text for the product, the sheet column, the reason);
    // empty for a good row or one refused without a line.
    QString linia;
    // The procedure inputs of a good row, the order's key aside.
    std::map<QString, QString> wejscie;
};

}   // namespace zsz_import

class TSlownikiImportuZsz
{
public:
    TSlownikiImportuZsz();
    ~TSlownikiImportuZsz();
    TSlownikiImportuZsz(const TSlownikiImportuZsz &) = delete;
    TSlownikiImportuZsz &operator=(const TSlownikiImportuZsz &) = delete;

    // Reads what the checks look up through the back-end, one statement each; false when one
    // failed (the back-end has told why).
    bool Wczytaj(TvynDbTech *dbt);
    zsz_import::TWierszImportuZsz Sprawdz(const zsz_import::TPola &komorki, const zsz_import::TPola &kolumny) const;

private:
    struct Dane;
    std::unique_ptr<Dane> d;
};
