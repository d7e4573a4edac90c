// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmLklLst: the storage locations of one warehouse (MI_LKL), a dependent list in the warehouse's
// order (KOLEJNOSC). sbGora and sbDol move the current location one place up or down through the
// database's P_LKL_KOLEJNOSC; the list is read again, on the moved location, only when it moved.

#include "uxfmListaZalezna.h"

class TfmLklLst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmLklLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmLklLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmLklLst() override;

    void AfterCreate() override;
    void sbGoraClick();
    void sbDolClick();

    QToolButton *sbGora = nullptr;
    QToolButton *sbDol = nullptr;

private:
    void zbuduj();
    // -1 up, 1 down.
    void ZmienKolejnosc(int zmiana);
};
