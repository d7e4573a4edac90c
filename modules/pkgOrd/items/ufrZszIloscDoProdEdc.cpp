// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrZszIloscDoProdEdc.h"

#include "EditItem.h"
#include "EditorTypes.h"
#include "Editors.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"

namespace w = vyn::widgets;
namespace v = vyn::views;

namespace {

// Lets the user set how much of an order item goes to production, with the product and the ordered
// quantity shown for reference. The constructor creates the three controls, and PrzypiszKontrolki
// binds them from this one table, so the control names here must match those given there.
// WczytajWartosci then adjusts the collected values, and BeforeShow closes the two reference
// fields.
constexpr v::PoleFormularza kPolaIlosci[] = {
    {"PRD_KOD", "edKod", v::RodzajPola::Tekst, "", 10, true},
    {"ILOSC", "meIlosc", v::RodzajPola::Kalkulator, "0", 10, true},
    {"ILOSC_DO_PRODUKCJI", "meIloscDoProd", v::RodzajPola::Kalkulator, "0", 10, true},
};

}   // namespace

TfrZszIloscDoProdEdc::TfrZszIloscDoProdEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params,
                                           QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    setObjectName(QStringLiteral("frZszIloscDoProdEdc"));
    w::LayoutGroup::setItemVisible(this, QStringLiteral("lcMainGroupHeader"), false);
    v::Pozycja(lcgMainControls, QStringLiteral("PrdKod"), QStringLiteral("Asortyment"),
               v::Edytor<w::TextEdit>(QStringLiteral("edKod"), w::EditKind::Text));
    v::Pozycja(lcgMainControls, QStringLiteral("Ilosc"), QStringLiteral("Ilość zamówiona"),
               v::Kalkulator(QStringLiteral("meIlosc"), "cxerIlosc"));
    v::Pozycja(lcgMainControls, QStringLiteral("IloscDoProd"), QStringLiteral("Ilość do produkcji"),
               v::Kalkulator(QStringLiteral("meIloscDoProd"), "cxerIlosc"));
    v::TytulFormularza(*this,
                       edycja ? QStringLiteral(" · EDYCJA ILOŚCI DO PRODUKCJI · ")
                              : QStringLiteral(" · ILOŚĆ DO PRODUKCJI · "));
    // The form has its own index, so the order items' index is named here as the source to fill
    // from.
    if (Params)
        (*Params)[QStringLiteral("_@MI_FOR_FILL")] = QString::number(IDX("MI_ZSZ"));
}

void TfrZszIloscDoProdEdc::PrzypiszKontrolki()
{
    TvynDbControlLinks2 m;
    for (const v::PoleFormularza &pole : kPolaIlosci)
        m[QLatin1String(pole.kolumna)] = {v::WiazaniePola(*this, pole), QStringLiteral("opis..."), pole.dlugosc,
                                          pole.wlaczona};
    RejestrujKontrolki(&m);
}

void TfrZszIloscDoProdEdc::WczytajWartosci(TMapa *wartosci)
{
    // The base call comes first because it collects the bound values; the product's code can only
    // be taken out once it is there.
    TxfrEdycja::WczytajWartosci(wartosci);
    if (!wartosci)
        return;
    wartosci->erase(QStringLiteral("PRD_KOD"));
    (*wartosci)[QStringLiteral("UZT_ID")] = QStringLiteral("-1");
}

void TfrZszIloscDoProdEdc::BeforeShow()
{
    TxfrEdycja::BeforeShow();
    // All three fields are bound as enabled, so the two reference fields are closed here through
    // their layout items, leaving only the production quantity to edit.
    for (const char *pozycja : {"lciIlosc", "lciPrdKod"})
        if (auto *p = findChild<w::LayoutItem *>(QLatin1String(pozycja)))
            p->setEnabled(false);
}
