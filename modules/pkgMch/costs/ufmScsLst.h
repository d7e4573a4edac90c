// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmScsLst: the work times (V_SERWIS_CZASY, MI_SCS) of an order (execution form) or of an activity
// (the activity list's tab). A time added, changed or deleted here refreshes the open activity list
// of the order (MI_SDZ), whose progress and minutes follow the times; the list then stands on the
// saved time.

#include "uMchListaZalezna.h"

extern const TOpisListy kOpisScsLst;

class TfmScsLst : public TfmMchListaOpisana<kOpisScsLst>
{
    Q_OBJECT
public:
    using TfmMchListaOpisana::TfmMchListaOpisana;

    int DodajRekord(TAppMapa *values, TAppMapa *params) override;
    int EdytujRekord(TAppMapa *values, TAppMapa *params) override;
    int UsunRekord(int id, TAppMapa *params) override;

private:
    // Refreshes the open activity list with the key; stands on the saved time.
    int poZapisie(int wynik, int master);
};
