// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmAcsLst: the proposals of one product (V_AKTUALIZACJA_CEN_SPRZEDAZY, MI_ACS), the dependent list
// of the approval window. Only the edit stays (it edits the sale price, LogAcs::Edytuj);
// "Zatwierdź" and "Odrzuć" handle the current proposal. When a refresh leaves no proposal, the open
// product list moves on to its next product.

#include "uxfmListaZalezna.h"

class TfmAcsLst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmAcsLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmAcsLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmAcsLst() override;

    void Refresh(int id) override;

    // The current proposal approved or rejected through LogAcs; the operation's result, 0 without a row.
    int sbZatwierdzClick();
    int sbAnulujClick();

    QToolButton *sbZatwierdz = nullptr;
    QToolButton *sbAnuluj = nullptr;

private:
    void zbuduj();
    int obsluz(bool zatwierdz);
    // The product list refreshed from here refreshes this list again: once is enough.
    bool m_przesuwa = false;
};
