// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmSprLst: the batch statuses (MI_SPR), titled " · STATUSY PARTII · " unless its caller names a
// title; no dependent tab of its own. System statuses are neither edited nor deleted (LogSpr).

#include "uxfmLista.h"

class TfmSprLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmSprLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmSprLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmSprLst() override;

    void AfterCreate() override;
    void RamkiZalezne() override;

private:
    void zbuduj();
};
