// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrSprEdc.h"

#include "EditorTypes.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uMfgFormy.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"

namespace w = vyn::widgets;

// Builds the edit form of a batch status and ties its controls to the record. The constructor
// creates the three editors and lays them out; PrzypiszKontrolki later binds them to the fields
// KOD, UWAGI and BLOKUJ_WYDANIA, and WczytajWartosci reads the values back through those bindings.
// The editors must therefore exist before the binding is made.
TfrSprEdc::TfrSprEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    setObjectName(QStringLiteral("frSprEdc"));
    edKod = vyn::views::Edytor<w::TextEdit>(QStringLiteral("edKod"), w::EditKind::Text);
    meOpis = vyn::views::Edytor<w::MemoEdit>(QStringLiteral("meOpis"), w::EditKind::Memo);
    ckBlokuj = vyn::views::Edytor<w::CheckBoxEdit>(
        QStringLiteral("ckBlokuj"), w::EditKind::CheckBox,
        [](w::EditProperties &e) { e.extra[QStringLiteral("Caption")] = QStringLiteral("Blokowanie wydań"); });
    vyn::views::Pozycja(lcgMainControls, QStringLiteral("Kod"), QStringLiteral("Kod"), edKod);
    vyn::views::Pozycja(lcgMainControls, QStringLiteral("Opis"), QStringLiteral("Uwagi"), meOpis)
        ->setFillsVertically(true);
    // The box draws its own caption, so the layout item's is hidden.
    vyn::views::Pozycja(lcgMainControls, QStringLiteral("Blokuj"), QString(), ckBlokuj)->setCaptionVisible(false);
    mfg::BezNaglowka(*this);
    mfg::Tytul(*this, edycja ? " · EDYCJA STATUSU PARTII · " : " · NOWY STATUS PARTII · ");
}

TfrSprEdc::~TfrSprEdc() = default;

void TfrSprEdc::PrzypiszKontrolki()
{
    TvynDbControlLinks2 m;
    m[QStringLiteral("KOD")] = {new TvynDbControl2(edKod, QString(), 0), QStringLiteral("Kod"), 35, true};
    m[QStringLiteral("UWAGI")] = {new TvynDbControl2(meOpis, QString(), 0), QStringLiteral("Uwagi"), 500, true};
    // This control has no caption in the layout, so messages use the shared label instead.
    m[QStringLiteral("BLOKUJ_WYDANIA")] = {new TvynDbControl2(ckBlokuj, &TAppInterface::CheckBoxStd, false),
                                           mfg::kEtykietaOpisu, 10, true};
    RejestrujKontrolki(&m);
}

void TfrSprEdc::WczytajWartosci(TMapa *wartosci)
{
    // Before the bindings exist the caller's map is left untouched; afterwards its whole content
    // is replaced.
    if (wartosci && Kontrolki)
        *wartosci = Kontrolki->GetValuesFromControls(false);
}

#include "moc_ufrSprEdc.cpp"
