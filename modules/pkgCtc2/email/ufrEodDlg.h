// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrEodDlg (DI_EOD): the recipient of a message asked for on its own (the test message): the
// address ("Adres e-mail") and the name, filled from the values given; confirmed, the values map
// holds NAZWA_ODBIORCY and ADRES_ODBIORCY as edited.

#include "uEodPola.h"
#include "uxfrDialog.h"

class TfrEodDlg : public TxfrDialog
{
    Q_OBJECT
public:
    TfrEodDlg(TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrEodDlg() override;

    void PrzypiszKontrolki() override;
    void AfterCreate() override;

    TPolaOdbiorcy Pola;
};
