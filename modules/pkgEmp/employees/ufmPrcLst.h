// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The employee lists over LogPrc. TfmPrcLst: the full list (V_PRACOWNICY), " · LISTA PRACOWNIKÓW · ",
// with "Tylko aktywni" and the callers' narrowing parameters (TYLKO_AKTYWNI, NIE_SYSTEMOWY, PRC_IDS,
// PRACOWNICY_UR). TfmPrcLstZal: the small variant other windows embed.

#include "uxfmLista.h"
#include "uxfmListaZalezna.h"

class QCheckBox;

class TfmPrcLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmPrcLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmPrcLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmPrcLst() override;

    void AfterCreate() override;
    void DodajWarunki() override;
    // The restricted mode goes with every add, edit and clone.
    int DodajRekord(TAppMapa *values, TAppMapa *params) override;
    int EdytujRekord(TAppMapa *values, TAppMapa *params) override;
    int KlonujRekord(TAppMapa *values, TAppMapa *params) override;

    void ckAktywnePropertiesChange();

    QCheckBox *ckAktywne = nullptr;

private:
    void zbuduj();
    void przekazTrybUr(TAppMapa *params) const;
};

class TfmPrcLstZal : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmPrcLstZal(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmPrcLstZal(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmPrcLstZal() override;

private:
    void zbuduj();
};
