// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrDpdEdc.h"

#include "Editors.h"
#include "uvynFormularz.h"

#include <QLabel>

namespace w = vyn::widgets;

// The one editor stands for the column KOD but is captioned "Nazwa", so the user sees the code as
// the party's name. The title depends on edycja, and the label is resized after its text is set.
TfrDpdEdc::TfrDpdEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    edKod = vyn::views::Edytor<w::TextEdit>(QStringLiteral("edKod"), w::EditKind::Text);
    vyn::views::Pozycja(lcgMainControls, QStringLiteral("Kod"), QStringLiteral("Nazwa"), edKod);
    stxTytul->setText(edycja ? QStringLiteral(" · EDYCJA PODMIOTU · ") : QStringLiteral(" · NOWY PODMIOT · "));
    stxTytul->adjustSize();
}

// Links KOD to the editor made in the constructor.
void TfrDpdEdc::PrzypiszKontrolki()
{
    TvynDbControlLinks2 m;
    m[QStringLiteral("KOD")] = {new TvynDbControl2(edKod, QString(), 0), QStringLiteral("opis..."), 35, true};
    RejestrujKontrolki(&m);
}
