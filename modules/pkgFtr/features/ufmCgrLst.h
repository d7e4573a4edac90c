// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmCgrLst: the feature groups (CECHY_GRUPY, MI_CGR), titled " · GRUPY CECH ASORTYMENTU · ", with
// the values of the focused group in the dependent tab "Cechy" (MI_CWR by FK_CGR).

#include "uxfmLista.h"

class TfmCgrLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmCgrLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmCgrLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmCgrLst() override;

    void AfterCreate() override;
    void RamkiZalezne() override;

    QWidget *tsCechy = nullptr;

private:
    void zbuduj();
};
