// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrPrtDsPrnDlg.h"

#include "Editors.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"

namespace w = vyn::widgets;

// Two editors are placed in the base dialog's main layout group and then tied to the value keys
// LICZBA_KOPII and ILOSC_W_OPAKOWANIU. The constructor has to run first, because PrzypiszKontrolki
// hands the editor pointers to the links it registers.
TfrPrtDsPrnDlg::TfrPrtDsPrnDlg(TMapa *wartosci, TMapa *params, QWidget *owner) : TxfrDialog(wartosci, params, owner)
{
    setObjectName(QStringLiteral("frPrtDsPrnDlg"));
    namespace v = vyn::views;
    edIloscKopii = v::Edytor<w::CalcEdit>(QStringLiteral("edIloscKopii"), w::EditKind::Calc);
    v::Pozycja(lcMainGroupControls, QStringLiteral("IloscKopii"), QStringLiteral("Liczba etykiet"), edIloscKopii);
    edIloscWOpakowaniu = v::Edytor<w::TextEdit>(QStringLiteral("edIloscWOpakowaniu"), w::EditKind::Text);
    v::Pozycja(lcMainGroupControls, QStringLiteral("IloscWOpakowaniu"), QStringLiteral("Ilość w opakowaniu"),
               edIloscWOpakowaniu);
}

TfrPrtDsPrnDlg::~TfrPrtDsPrnDlg() = default;

void TfrPrtDsPrnDlg::PrzypiszKontrolki()
{
    // The keys are the names the values travel under, not the editors' object names.
    // TfrPrtNsrDsPrn looks up ILOSC_W_OPAKOWANIU by this exact spelling, so neither side can be
    // renamed alone.
    TvynDbControlLinks2 m;
    m[QStringLiteral("LICZBA_KOPII")] = {new TvynDbControl2(edIloscKopii, QStringLiteral("0"), 0),
                                         QStringLiteral("Liczba kopii"), 5, true};
    m[QStringLiteral("ILOSC_W_OPAKOWANIU")] = {new TvynDbControl2(edIloscWOpakowaniu, QString(), 0),
                                               QStringLiteral("Ilość w opakowaniu"), 20, true};
    RejestrujKontrolki(&m);
}
