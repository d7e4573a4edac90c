// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrEodDlg.h"

#include <QLabel>

namespace {

// Asks for one recipient in a dialog: the constructor builds the fields into Pola,
// PrzypiszKontrolki binds them to the values, and AfterCreate sets the width once the base class
// has finished.
constexpr int kSzerokoscDialoguOdbiorcy = 420;

}   // namespace

TfrEodDlg::TfrEodDlg(TMapa *wartosci, TMapa *params, QWidget *owner) : TxfrDialog(wartosci, params, owner)
{
    setObjectName(QStringLiteral("frEodDlg"));
    Pola = PolaOdbiorcy(lcMainGroupControls, QStringLiteral("Adres e-mail"));
    stxTytul->setText(QStringLiteral(" · ODBIORCA WIADOMOŚCI · "));
    // The label was measured for its former text, so it is sized again after the change.
    stxTytul->adjustSize();
}

TfrEodDlg::~TfrEodDlg() = default;

void TfrEodDlg::PrzypiszKontrolki()
{
    TvynDbControlLinks2 m;
    PowiazPolaOdbiorcy(m, Pola, QStringLiteral("Nazwa odbiorcy"), QStringLiteral("Adres odbiorcy"));
    RejestrujKontrolki(&m);
}

void TfrEodDlg::AfterCreate()
{
    TxfrDialog::AfterCreate();
    setMinimumWidth(kSzerokoscDialoguOdbiorcy);
    SetFormWeightAndHeight();
}
