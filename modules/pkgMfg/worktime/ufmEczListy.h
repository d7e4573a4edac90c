// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The work-time registers: TfmEczZalLst (MI_ECZ, V_ETAPY_CZASY), one order item's operations as the
// item list's "RCP" tab, and TfmEczLst (MI_GLBECZ, V_RCP), every operation, unfinished production only
// while "Tylko niezakończona produkcja" is ticked. A registration shows as its start row (kind 0) and
// its stop row (1) under its key, a quantity as a row of kind 2 with EIL_ID: the edit and the delete
// of the current row go by its kind to LogEcz (the kind in RODZAJ_OPERACJI) or to LogEil.

#include "uxfmLista.h"
#include "uxfmListaZalezna.h"

class QCheckBox;

class TfmEczZalLst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmEczZalLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmEczZalLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmEczZalLst() override;

    int EdytujRekord(TAppMapa *values, TAppMapa *params) override;
    int UsunRekord(int id, TAppMapa *params) override;

private:
    void zbuduj();
};

class TfmEczLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmEczLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmEczLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmEczLst() override;

    void AfterCreate() override;
    void DodajWarunki() override;
    // A successful edit re-reads the whole list: both rows of the registration change.
    int EdytujRekord(TAppMapa *values, TAppMapa *params) override;
    int UsunRekord(int id, TAppMapa *params) override;

    void ckTylkoNiezakonczonePropertiesChange();

    QCheckBox *ckTylkoNiezakonczone = nullptr;

private:
    void zbuduj();
};
