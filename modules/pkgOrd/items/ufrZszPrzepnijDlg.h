// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrZszPrzepnijDlg (DI_ZSZ_PRZEPNIJ): confirms moving an order item from its order ("FK_DEW_ZRODLO")
// to another ("FK_DEW") and takes the reason ("PRZYCZYNA", an empty one accepted). Both orders are
// shown by the customer's own number when the customer-order kind keeps foreign numbers
// (DOKUMENT_OBCY_STATUS above 1), else by their code.

#include "uxfrDialog.h"

class TvynEditId2;

class TfrZszPrzepnijDlg : public TxfrDialog
{
    Q_OBJECT
public:
    TfrZszPrzepnijDlg(TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrZszPrzepnijDlg() override;

    void PrzypiszKontrolki() override;
    void AfterCreate() override;
    int SprawdzPoprawnosc() override;

    // The column both order pickers show: "DOKUMENT_KOD" or "KOD".
    static QString PoleZamowienia();

private:
    TvynEditId2 *m_zrodlo = nullptr;
    TvynEditId2 *m_cel = nullptr;
};
