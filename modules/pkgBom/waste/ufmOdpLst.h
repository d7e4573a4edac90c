// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmOdpLst: the waste of one recipe (V_ODPADY, MI_ODP), on the recipe form's page "Odpady"; no copy.

#include "uxfmListaZalezna.h"

class TfmOdpLst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmOdpLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmOdpLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);

    // The recipe's key (0 when it is no number) in the values, then the logic's product choice.
    int DodajRekord(TAppMapa *values, TAppMapa *params) override;

private:
    void zbuduj();
};
