// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmPwdLst: the notifications (V_POWIADOMIENIA, MI_PWD). They come from the database: the list
// offers no add, edit or clone; "Generuj" runs the notification procedure and "Zlecenie" makes a
// service order from the selected notifications (LogSrw's operation 4), which closes them.
// Refreshes show no wait window. The banded and card views have layouts of their own.

#include "uxfmLista.h"

class QToolButton;

class TfmPwdLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmPwdLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmPwdLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);

    void AfterCreate() override;
    void BeforeShow() override;
    void RamkiZalezne() override;
    void Refresh(int id) override;

    void sbGenerujClick();
    // The new order's key; 0 when nothing is selected, the operation's failure otherwise.
    int sbZlecenieClick();

    QToolButton *sbGeneruj = nullptr;
    QToolButton *sbZlecenie = nullptr;

private:
    void zbuduj();
};
