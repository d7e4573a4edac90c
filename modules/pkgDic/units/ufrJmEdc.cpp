// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrJmEdc.h"

#include "EditorTypes.h"
#include "LayoutGroup.h"
#include "uDicFormy.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"

namespace w = vyn::widgets;
using vyn::views::Edytor;
using vyn::views::Pozycja;

// Builds the form that edits one unit of measure. The constructor creates the two editors,
// PrzypiszKontrolki ties them to SYMBOL and OPIS, and WczytajWartosci adds the code to the
// collected values.
TfrJmEdc::TfrJmEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    setObjectName(QStringLiteral("frJmEdc"));
    edSymbol = Edytor<w::TextEdit>(QStringLiteral("edSymbol"), w::EditKind::Text);
    edOpis = Edytor<w::TextEdit>(QStringLiteral("edOpis"), w::EditKind::Text);
    Pozycja(lcgMainControls, QStringLiteral("Symbol"), QStringLiteral("Symbol"), edSymbol);
    Pozycja(lcgMainControls, QStringLiteral("Opis"), QStringLiteral("Opis"), edOpis);
    vyn::views::TytulFormularza(
        *this, edycja ? QStringLiteral(" · EDYCJA JEDNOSTKI MIARY · ") : QStringLiteral(" · NOWA JEDNOSTKA MIARY · "));
}

TfrJmEdc::~TfrJmEdc() = default;

void TfrJmEdc::PrzypiszKontrolki()
{
    TvynDbControlLinks2 m;
    m[QStringLiteral("SYMBOL")] = {new TvynDbControl2(edSymbol, QString(), 0), QStringLiteral("Symbol"), 7, false};
    m[QStringLiteral("OPIS")] = {new TvynDbControl2(edOpis, QString(), 0), dic::kOpis, 100, true};
    RejestrujKontrolki(&m);
}

// The base call must come first: KOD is copied from the SYMBOL it leaves in the map. With the
// symbol "kg" both SYMBOL and KOD become "kg". KOD has no editor of its own.
void TfrJmEdc::WczytajWartosci(TMapa *wartosci)
{
    TxfrEdycja::WczytajWartosci(wartosci);
    if (wartosci)
        (*wartosci)[QStringLiteral("KOD")] = (*wartosci)[QStringLiteral("SYMBOL")];
}
