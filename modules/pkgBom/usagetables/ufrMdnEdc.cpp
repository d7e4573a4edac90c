// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrMdnEdc.h"

#include "EditorTypes.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "uvynPomocLogiki.h"
#include "uvynTable.h"

namespace w = vyn::widgets;
using vyn::views::Edytor;
using vyn::views::Pozycja;

// Builds the form for one usage row and ties its editors to database columns. The constructor
// creates the editors and lays them out. PrzypiszKontrolki then wraps them in control objects and
// hands them to the base class, so it can run only once the constructor has made the editors. The
// three key editors are bound just like the quantity, but they are disabled and their layout items
// hidden, which leaves the quantity as the one value the user can reach.
TfrMdnEdc::TfrMdnEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    setObjectName(QStringLiteral("frMdnEdc"));
    vyn::views::TytulFormularza(*this, edycja ? QStringLiteral(" EDYCJA ZUŻYCIA ") : QStringLiteral(" NOWE ZUŻYCIE "));
    edMdn_Zuzycie_Ilosc = vyn::views::Kalkulator(QStringLiteral("edMdn_Zuzycie_Ilosc"), "cxerIlosc");
    edFk_Mpz = Edytor<w::ButtonEdit>(QStringLiteral("edFk_Mpz"), w::EditKind::ButtonEdit, 1);
    edFk_Src = Edytor<w::ButtonEdit>(QStringLiteral("edFk_Src"), w::EditKind::ButtonEdit, 1);
    edZmienna = Edytor<w::TextEdit>(QStringLiteral("edZmienna"), w::EditKind::Text);
    Pozycja(lcgMainControls, QStringLiteral("Mdn_Zuzycie_Ilosc"), QStringLiteral("Ilość"), edMdn_Zuzycie_Ilosc);
    // Bound so that a new row keeps what the caller gives; never changed here.
    struct Ukryta
    {
        // Used twice: as the layout item's name and, behind the prefix "lci", as the key for
        // hiding it, so "Fk_Mpz" is hidden as "lciFk_Mpz".
        const char *nazwa;
        const char *podpis;
        QWidget *edytor;
    };
    for (const Ukryta &u : {Ukryta{"Fk_Mpz", "Przedział", edFk_Mpz}, Ukryta{"Fk_Src", "Składnik", edFk_Src},
                            Ukryta{"Zmienna", "Zmienna", edZmienna}}) {
        u.edytor->setEnabled(false);
        Pozycja(lcgMainControls, QLatin1String(u.nazwa), QString::fromUtf8(u.podpis), u.edytor);
        // Hiding works by name, so it has to follow the Pozycja call that adds the item.
        w::LayoutGroup::setItemVisible(this, QStringLiteral("lci") + QLatin1String(u.nazwa), false);
    }
}

// The map is a local that holds pointers to the control objects; RejestrujKontrolki has to take
// what it needs from it during the call.
void TfrMdnEdc::PrzypiszKontrolki()
{
    auto *symbol = new TvynEditId2(edFk_Mpz, QStringLiteral("0"));
    symbol->SetView(vyn::views::Tabela(IDX("MI_MPZ")), QStringLiteral("MPZ_PRZEDZIAL"), QString());
    auto *skladnik = new TvynEditId2(edFk_Src, QStringLiteral("0"));
    // Without an application interface a null view is passed instead of the lookup being
    // attempted.
    skladnik->SetView(AppIF ? AppIF->Views.Val(IDX("MI_SRC")) : nullptr, QStringLiteral("PRD_KOD"), QString());
    const QString opis = QStringLiteral("opis...");
    TvynDbControlLinks2 m;
    m[QStringLiteral("MDN_ZUZYCIE_ILOSC")] = {new TvynDbControl2(edMdn_Zuzycie_Ilosc, QStringLiteral("0"), 0),
                                              QStringLiteral("Ilość"), 18, true};
    m[QStringLiteral("FK_MDN_MPZ")] = {symbol, opis, 10, false};
    m[QStringLiteral("FK_MDN_SRC")] = {skladnik, opis, 10, false};
    m[QStringLiteral("ZMIENNA")] = {new TvynDbControl2(edZmienna, QString(), 0), opis, 50, false};
    RejestrujKontrolki(&m);
}
