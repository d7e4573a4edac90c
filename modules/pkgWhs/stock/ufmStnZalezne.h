// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The read-only dependent lists of a product's stock under the stock-level list, each narrowed to
// the master's warehouse by "aktualizuj_warunki" (uStnListy.h):
//     TfmSjnLst     MI_SJN over V_STANY_JEDNOSTKI: the stock in the warehouse in each auxiliary unit
//                   (never the base unit); the command sets FK_MGZ = warehouse
//     TfmSmgLstZal  MI_SMGZAL over V_STANY: the stock in every other warehouse; FK_MGZ <> warehouse
//     TfmZmnStnLst  MI_ZMNSTN over V_ZAMIENNIKI_STANY: the product's substitutes with their stock per
//                   warehouse; any non-empty MGZ_PRODUKCJA keeps production warehouses only

#include "uxfmListaZalezna.h"

class TfmSjnLst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmSjnLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmSjnLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmSjnLst() override;

    void AfterCreate() override;
    int ExecCmd(const QString &command, TAppMapa *values) override;

private:
    void zbuduj();
};

class TfmSmgLstZal : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmSmgLstZal(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmSmgLstZal(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmSmgLstZal() override;

    int ExecCmd(const QString &command, TAppMapa *values) override;

private:
    void zbuduj();
};

class TfmZmnStnLst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmZmnStnLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmZmnStnLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmZmnStnLst() override;

    void DodajWarunki() override;

private:
    void zbuduj();
};
