// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrKwotaDlg.h"

#include "Editors.h"
#include "LayoutGroup.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"

#include <QLabel>

// Builds a dialog around a single calculator editor and ties it to the KWOTA entry of the values
// map. The constructor must have created meKwota before PrzypiszKontrolki runs, because the link
// wraps that editor.
TfrKwotaDlg::TfrKwotaDlg(TMapa *wartosci, TMapa *params, QWidget *owner) : TxfrDialog(wartosci, params, owner)
{
    setObjectName(QStringLiteral("frKwotaDlg"));
    stxTytul->setText(QStringLiteral("  WPROWADŹ WARTOŚĆ  "));
    stxTytul->adjustSize();
    meKwota = vyn::views::Kalkulator(QStringLiteral("meKwota"), "cxerFrCena_Sprzedazy");
    vyn::views::Pozycja(lcMainGroupControls, QStringLiteral("Kwota"), QStringLiteral("Wartość modyfikatora"), meKwota);
}

TfrKwotaDlg::~TfrKwotaDlg() = default;

void TfrKwotaDlg::PrzypiszKontrolki()
{
    TvynDbControlLinks2 m;
    // TfmMcnLst::sbAktualizujClick fills and reads the map under this same key, so the two must
    // change together.
    m[QStringLiteral("KWOTA")] = {new TvynDbControl2(meKwota, QStringLiteral("0"), 0), QStringLiteral("Kwota"), 20,
                                  true};
    RejestrujKontrolki(&m);
}
