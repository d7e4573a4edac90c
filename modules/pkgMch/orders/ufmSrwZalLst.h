// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmSrwZalLst: the service orders of one object (MI_SRWZAL over V_SERWIS, "_@FK_FIELD"
// FK_SRW_MSZ), the tab "Zlecenia" of the object lists, with the sums of costs and times.

#include "uMchListaZalezna.h"

extern const TOpisListy kOpisSrwZalLst;

class TfmSrwZalLst : public TfmMchListaOpisana<kOpisSrwZalLst>
{
    Q_OBJECT
public:
    TfmSrwZalLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmSrwZalLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);

private:
    void zbuduj();
};
