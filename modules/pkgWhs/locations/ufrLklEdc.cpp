// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrLklEdc.h"

#include "EditorTypes.h"
#include "LayoutGroup.h"
#include "uvynFormularz.h"

#include <QLabel>

namespace w = vyn::widgets;

namespace {

// Edits one storage location through a visible code field and a hidden label that carries the
// warehouse key. The constructor builds both controls, PrzypiszKontrolki ties them to KOD and
// FK_LKL_MGZ, and WczytajWartosci collects their contents for the caller.
const QString kOpis = QStringLiteral("opis...");
// Wide enough for the title and the fields.
constexpr int kSzerokosc = 380;

}   // namespace

TfrLklEdc::TfrLklEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    setObjectName(QStringLiteral("frLklEdc"));
    edKod = vyn::views::Edytor<w::TextEdit>(QStringLiteral("edKod"), w::EditKind::Text);
    vyn::views::Pozycja(lcgMainHeaderControls, QStringLiteral("Kod"), QStringLiteral("Kod"), edKod);
    laFk_Lkl_Mgz = vyn::views::Edytor<w::LabelEdit>(QStringLiteral("laFk_Lkl_Mgz"), w::EditKind::Label);
    // Only the layout item is hidden; the label still exists, so PrzypiszKontrolki can bind it and
    // the key travels with the record.
    vyn::views::Pozycja(lcgMainHeaderControls, QStringLiteral("Fk_Lkl_Mgz"), QString(), laFk_Lkl_Mgz)->hide();
    stxTytul->setText(edycja ? QStringLiteral(" · EDYCJA LOKALIZACJI · ") : QStringLiteral(" · NOWA LOKALIZACJA · "));
    stxTytul->adjustSize();
}

TfrLklEdc::~TfrLklEdc() = default;

void TfrLklEdc::PrzypiszKontrolki()
{
    TvynDbControlLinks2 linki;
    linki[QStringLiteral("KOD")] = {new TvynDbControl2(edKod, QString(), 0), kOpis, 35, true};
    linki[QStringLiteral("FK_LKL_MGZ")] = {new TvynDbControl2(laFk_Lkl_Mgz, QStringLiteral("0")), kOpis, 10, true};
    RejestrujKontrolki(&linki);
}

void TfrLklEdc::WczytajWartosci(TMapa *wartosci)
{
    // The assignment replaces the whole map, so entries the caller had put there do not survive.
    // Without Kontrolki the map is left as it was.
    if (wartosci && Kontrolki)
        *wartosci = Kontrolki->GetValuesFromControls(false);
}

void TfrLklEdc::BeforeShow()
{
    TxfrEdycja::BeforeShow();
    setMinimumWidth(kSzerokosc);
    SetFormWeightAndHeight();
}
