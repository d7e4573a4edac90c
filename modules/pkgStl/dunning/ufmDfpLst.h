// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The positions of dunning documents (V_DOKUMENTY_FINANSE_POZYCJE, logic MI_DFP): TfmDfpLstZal the
// positions of one document (MI_DFPZAL: the documents' tab and the confirmation window of a new
// document; only deleting), TfmDfpLst all positions as a plain list (MI_DFP).

#include "uxfmLista.h"
#include "uxfmListaZalezna.h"

class TfmDfpLstZal : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmDfpLstZal(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmDfpLstZal(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmDfpLstZal() override;

    void AfterCreate() override;

private:
    void zbuduj();
};

class TfmDfpLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmDfpLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmDfpLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmDfpLst() override;

private:
    void zbuduj();
};
