// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmNczLstZal: the time norms of one recipe (V_NORMY_CZASOWE, MI_NCZ) in the order of their stages,
// on the recipe form's page "Normy produkcji". The database makes the rows: only editing is offered.
// The recipe's technology ("FK_TPR") and unit ("JM") are handed on to the form.

#include "uxfmListaZalezna.h"

class TfmNczLstZal : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmNczLstZal(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmNczLstZal(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);

    void BeforeShow() override;
    int DodajRekord(TAppMapa *values, TAppMapa *params) override;
    int EdytujRekord(TAppMapa *values, TAppMapa *params) override;
    int KlonujRekord(TAppMapa *values, TAppMapa *params) override;

private:
    void zbuduj();
    TAppMapa *przekaz(TAppMapa *params, TAppMapa &wlasne) const;
};
