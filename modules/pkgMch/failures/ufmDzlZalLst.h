// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmDzlZalLst: the active failures assigned to one object with how often each was reported
// (MI_DZLZAL over V_DZIALANIA_AWARIE), where a failure of an object is chosen. Adding offers failure
// activities only and links the chosen ones to the object.

#include "uMchListaZalezna.h"

extern const TOpisListy kOpisDzlZalLst;

class TfmDzlZalLst : public TfmMchListaOpisana<kOpisDzlZalLst>
{
    Q_OBJECT
public:
    TfmDzlZalLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmDzlZalLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);

    void AfterCreate() override;
    int DodajRekord(TAppMapa *values, TAppMapa *params) override;

private:
    void zbuduj();
};
