// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrEilEdc.h"

#include "EditorTypes.h"
#include "LayoutGroup.h"
#include "uMfgFormy.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"

namespace w = vyn::widgets;
using vyn::views::Edytor;
using vyn::views::Pozycja;

// Builds the form in the constructor and links its quantity to the record in PrzypiszKontrolki,
// which needs edIlosc to exist already. The flag edycja changes only the title here; the rest of
// the editing is left to the base class.
TfrEilEdc::TfrEilEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    setObjectName(QStringLiteral("frEilEdc"));
    edFk_Eil_Ecz = Edytor<w::ButtonEdit>(QStringLiteral("edFk_Eil_Ecz"), w::EditKind::ButtonEdit, 0);
    Pozycja(lcgMainControls, QStringLiteral("Fk_Eil_Ecz"), QStringLiteral("Etapy czasy"), edFk_Eil_Ecz);
    edFk_Eil_Czn = Edytor<w::ButtonEdit>(QStringLiteral("edFk_Eil_Czn"), w::EditKind::ButtonEdit, 0);
    Pozycja(lcgMainControls, QStringLiteral("Fk_Eil_Czn"), QStringLiteral("Czynność"), edFk_Eil_Czn);
    edIlosc = vyn::views::Kalkulator(QStringLiteral("edIlosc"), "erFrKwota");
    Pozycja(lcgMainControls, QStringLiteral("Ilosc"), QStringLiteral("Ilość"), edIlosc);
    // Items are found by name, "lci" followed by the name given to Pozycja, so renaming an item
    // above means renaming it here too.
    for (const char *ukryta : {"lciFk_Eil_Ecz", "lciFk_Eil_Czn"})
        w::LayoutGroup::setItemVisible(this, QLatin1String(ukryta), false);
    mfg::BezNaglowka(*this);
    mfg::Tytul(*this, edycja ? " EDYCJA ILOŚCI WYKONANEJ " : " NOWA ILOŚĆ WYKONANA ");
}

TfrEilEdc::~TfrEilEdc() = default;

void TfrEilEdc::PrzypiszKontrolki()
{
    // The two button editors get no link, so what they hold takes no part in the values registered
    // here.
    TvynDbControlLinks2 m;
    m[QStringLiteral("ILOSC")] = {new TvynDbControl2(edIlosc, QStringLiteral("0"), 0), QStringLiteral("Ilość"), 18,
                                  true};
    RejestrujKontrolki(&m);
}

#include "moc_ufrEilEdc.cpp"
