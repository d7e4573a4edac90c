// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the plug-in's print forms share: the alias lists of their report datasets (the names
// stored templates read), the company dataset "firma", the detail queries that follow the
// current row of the print's main query, and the pieces of their built-in layouts.
//
//     const mch::TPoleWydruku kPola[] = {{"ID", "ID", true}, {"KOD", "obiekt_kod"}};
//     dsMaszyny = mch::ZbiorWydruku(*this, "dsMaszyny", "maszyny", iqMain, mch::AliasyWydruku(kPola));
//     m_szczegoly.Dodaj("iqCzesci", QStringLiteral("SELECT * FROM V_SERWIS_CZESCI WHERE FK_SCZ_SRW = :ID"));

#include "ReportModel.h"

#include <QString>

#include <cstddef>
#include <memory>
#include <vector>

class TxfrDaneRaportu;
class TxfrFRWydrukBazowyPrn;

namespace vyn::fb {
class FbQuery;
}
namespace vyn::rtl {
class DataSource;
}

namespace mch {

// A column of a print's dataset and the name templates know it by; a hidden one is usable in
// expressions but not offered in the designer.
struct TPoleWydruku
{
    const char *kolumna;
    const char *nazwa;
    bool ukryte = false;
};

// "COLUMN=name" a line, "-" before a hidden column.
QString AliasyWydruku(const TPoleWydruku *pola, std::size_t liczba);
template <std::size_t N>
QString AliasyWydruku(const TPoleWydruku (&pola)[N])
{
    return AliasyWydruku(pola, N);
}

// A report dataset of the form (component `nazwa`, report name `nazwaUzytkownika`) over the query;
// the main query of a form printed with a negative record id gives no rows.
TxfrDaneRaportu *ZbiorWydruku(TxfrFRWydrukBazowyPrn &form, const char *nazwa, const char *nazwaUzytkownika,
                              vyn::fb::FbQuery *zapytanie, const QString &aliasy);
// The company query as "firma", under the names of the form's own company dataset.
TxfrDaneRaportu *FirmaWydruku(TxfrFRWydrukBazowyPrn &form);

// Detail queries whose parameters take the columns of the master query's current row; they go
// before the master (a member of the form goes before the form's own components).
class TSzczegolyWydruku
{
public:
    explicit TSzczegolyWydruku(vyn::fb::FbQuery *master);
    ~TSzczegolyWydruku();
    TSzczegolyWydruku(const TSzczegolyWydruku &) = delete;
    TSzczegolyWydruku &operator=(const TSzczegolyWydruku &) = delete;

    // On the main connection; an empty text leaves the query to a refresh object.
    vyn::fb::FbQuery *Dodaj(const char *nazwa, const QString &sql = QString());
    // Opens again every query with a text, while the master is open.
    void Otworz();

private:
    vyn::fb::FbQuery *m_master;
    std::unique_ptr<vyn::rtl::DataSource> m_zrodlo;
    std::vector<std::unique_ptr<vyn::fb::FbQuery>> m_zapytania;
};

// Pieces of the built-in layouts (report units, 1/96 inch).
vyn::report::Band Pasmo(const char *nazwa, vyn::report::BandKind rodzaj, double gora, double wysokosc,
                        const QString &dane = QString());
vyn::report::Memo Tekst(const QString &nazwa, double lewo, double gora, double szerokosc, double wysokosc,
                        const QString &tekst, bool pogrubiony = false);
// A text in a frame of four lines, wrapped and growing with its text.
vyn::report::Memo Komorka(const QString &nazwa, double lewo, double szerokosc, double wysokosc, const QString &tekst,
                          bool pogrubiony = false);
vyn::report::Memo KodKreskowy(const QString &nazwa, double lewo, double gora, const QString &dane);
// A title band with the firm's name and a master band over `dane` that prints also without
// details, headed by `naglowek` beside a barcode of `kod`.
void TytulIDane(vyn::report::Page &strona, const QString &dane, const QString &naglowek, const QString &kod);
// Label and value pairs one under another from `gora`: `[dane."field"]` beside each label.
// Returns the top under the last pair.
double Etykiety(vyn::report::Band &pasmo, const QString &dane,
                const std::vector<std::pair<const char *, const char *>> &pary, double gora, double szerokoscEtykiety,
                double szerokoscWartosci);

}   // namespace mch
