// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmLgw2KmpLst: the login history of one workstation (V_LOGOWANIA, MI_LGW2KMP), a dependent tab
// of the workstations list bound by FK_KMP: who logged in, when, when the session ended, and a
// picture for a session still alive; newest logins first.

#include "uxfmListaZalezna.h"

class TfmLgw2KmpLst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmLgw2KmpLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmLgw2KmpLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmLgw2KmpLst() override;

private:
    void zbuduj();
};
