// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrCgrEdc.h"

#include "EditorTypes.h"
#include "Editors.h"
#include "LayoutGroup.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"

namespace w = vyn::widgets;

// Edits a feature group through a single text field. The constructor builds the editor and picks
// the title for a new or an existing group; PrzypiszKontrolki then ties the editor to its column,
// so it relies on edNazwa being there.
TfrCgrEdc::TfrCgrEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    setObjectName(QStringLiteral("frCgrEdc"));
    setMinimumSize(331, 162);
    edNazwa = vyn::views::Edytor<w::TextEdit>(QStringLiteral("edNazwa"), w::EditKind::Text);
    vyn::views::Pozycja(lcgMainControls, QStringLiteral("Nazwa"), QStringLiteral("Nazwa grupy"), edNazwa);
    vyn::views::TytulFormularza(
        *this, edycja ? QStringLiteral(" · EDYCJA GRUPY CECH · ") : QStringLiteral(" · NOWA GRUPA CECH · "));
}

TfrCgrEdc::~TfrCgrEdc() = default;

void TfrCgrEdc::PrzypiszKontrolki()
{
    // The map is local and passed by address, so it lives only until this method ends.
    TvynDbControlLinks2 m;
    m[QStringLiteral("NAZWA")] = {new TvynDbControl2(edNazwa, QString(), 0), QStringLiteral("Nazwa"), 50, true};
    RejestrujKontrolki(&m);
}
