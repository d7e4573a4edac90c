// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lists of the letter groups (TfmPgrLst) and the template kinds (TfmPsrLst): the dictionary as
// a tree in place of the grid, a hidden ID and "Nazwa" (the groups also "Opis"); clone copies the
// one focused record. The kind list offers no clone button.

#include "uxfmListaDrzewo.h"

struct TSlownikPism;

class TfmPismaSlownikLst : public TxfmListaDrzewo
{
    Q_OBJECT
public:
    TfmPismaSlownikLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner, const TSlownikPism &slownik);
    TfmPismaSlownikLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner,
                       const TSlownikPism &slownik);
    ~TfmPismaSlownikLst() override;

    void AfterCreate() override;
    int KlonujRekord(TAppMapa *values, TAppMapa *params) override;

private:
    void zbuduj();

    const TSlownikPism &m_slownik;
};

class TfmPgrLst : public TfmPismaSlownikLst
{
    Q_OBJECT
public:
    TfmPgrLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmPgrLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
};

class TfmPsrLst : public TfmPismaSlownikLst
{
    Q_OBJECT
public:
    TfmPsrLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmPsrLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
};
