// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two lists of issue valuation: TfmWrzLst, the valuation runs (MI_WRZ over WYCENA_ROZCHODU)
// with the commands that value, cancel, analyse and export; TfmTwcrzLst, the findings of the
// analysis (MI_TWCRZ over V_TESTY_WYCENA_ROZCHODU), narrowed to one login by FK_LGW above 0.
// Both are read-only unless the caller passes _@DISABLE_EDITING "0"; their titles are set only
// by the constructor from numbers, and only when the caller gave none.
//
// The commands (parameter map empty, owner the list, no result map):
//     Wyceń    LogWrz 0 (id 0)            above 0: the list re-read
//     Anuluj   LogWrz 1 (the current id)  above 0: the list re-read
//     Analiza  LogWrz 2 (id 0)            -2: the open test list re-read
//     Eksport  LogMgz 5 (the current id)  above 0: the list re-read

#include "uxfmLista.h"

class QToolButton;

class TfmWrzLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmWrzLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmWrzLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);

    void AfterCreate() override;

    void sbWycenClick();
    void sbAnulujClick();
    void sbSymulacjaClick();
    void sbEksportClick();

    QToolButton *sbWycen = nullptr;
    QToolButton *sbAnuluj = nullptr;
    QToolButton *sbSymulacja = nullptr;
    QToolButton *sbEksport = nullptr;
    QWidget *bvlEksport = nullptr;

private:
    void zbuduj();
    int operacja(int k, int id);
};

class TfmTwcrzLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmTwcrzLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmTwcrzLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);

    void AfterCreate() override;

private:
    void zbuduj();
};
