// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmMainZalLst (MI_MAINZAL): the dependent counterpart of the board's main lists; the parameter
// MAINLSTID chooses its columns. It knows "ML_ECZ", the work-time registrations (stage, employee,
// start and stop); any other kind, or none, is a caller's fault told in a plain message box. Rows
// are only viewed here: add, clone and delete are hidden.

#include "uxfmListaZalezna.h"

class TfmMainZalLst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmMainZalLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmMainZalLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmMainZalLst() override;

    void BeforeShow() override;

private:
    void zbuduj();
};
