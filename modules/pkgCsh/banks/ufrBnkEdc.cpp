// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrBnkEdc.h"

#include "EditorTypes.h"
#include "LayoutGroup.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"

namespace w = vyn::widgets;
using vyn::views::Edytor;
using vyn::views::Pozycja;

namespace {

// Builds the form for editing one bank and ties its boxes to database columns. The constructor
// creates the six text boxes and lays them out; PrzypiszKontrolki later reads the same pointers,
// so it relies on the constructor having filled them.
w::TextEdit *tekst(const char *nazwa)
{
    return Edytor<w::TextEdit>(QLatin1String(nazwa), w::EditKind::Text);
}

}   // namespace

TfrBnkEdc::TfrBnkEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    setObjectName(QStringLiteral("frBnkEdc"));
    edKod = tekst("edKod");
    edNazwa = tekst("edNazwa");
    edNazwa2 = tekst("edNazwa2");
    edKod_Pocztowy = tekst("edKod_Pocztowy");
    edMiasto = tekst("edMiasto");
    edAdres = tekst("edAdres");

    Pozycja(lcgMainHeaderControls, QStringLiteral("Kod"), QStringLiteral("Kod"), edKod);
    Pozycja(lcgMainControls, QStringLiteral("Nazwa"), QStringLiteral("Nazwa"), edNazwa);
    // The caption is a single space, so the second name box stands under the first without a label
    // of its own.
    Pozycja(lcgMainControls, QStringLiteral("Nazwa2"), QStringLiteral(" "), edNazwa2);
    // Postal code and city share one horizontal group, which is added between the second name and
    // the street to keep that place in the form.
    auto *adres = new w::LayoutGroup(QStringLiteral("lcgKodMiasto"), w::LayoutGroup::Horizontal);
    Pozycja(adres, QStringLiteral("Kod_Pocztowy"), QStringLiteral("Kod pocztowy"), edKod_Pocztowy);
    Pozycja(adres, QStringLiteral("Miasto"), QStringLiteral("Miasto"), edMiasto);
    lcgMainControls->addItem(adres);
    Pozycja(lcgMainControls, QStringLiteral("Adres"), QStringLiteral("Ulica"), edAdres);

    vyn::views::TytulFormularza(*this,
                                edycja ? QStringLiteral(" · EDYCJA BANKU · ") : QStringLiteral(" · NOWY BANK · "));
}

TfrBnkEdc::~TfrBnkEdc() = default;

void TfrBnkEdc::PrzypiszKontrolki()
{
    // One row for each bound column. The captions repeat those given to the layout in the
    // constructor, so a changed label has to be changed in both places.
    const struct
    {
        const char *pole;
        w::TextEdit *kontrolka;
        const char *podpis;
        int dlugosc;
    } pola[] = {
        {"KOD", edKod, "Kod", 35},          {"NAZWA", edNazwa, "Nazwa", 100},
        {"NAZWA2", edNazwa2, " ", 100},     {"KOD_POCZTOWY", edKod_Pocztowy, "Kod pocztowy", 10},
        {"MIASTO", edMiasto, "Miasto", 50}, {"ADRES", edAdres, "Ulica", 50},
    };
    TvynDbControlLinks2 m;
    // Links are keyed by column name, so a repeated name would replace the earlier entry. The KOD
    // row, for example, links edKod with the caption "Kod" and the length 35.
    for (const auto &p : pola)
        m[QLatin1String(p.pole)] = {new TvynDbControl2(p.kontrolka, QString(), 0), QString::fromUtf8(p.podpis),
                                    p.dlugosc, true};
    RejestrujKontrolki(&m);
}
