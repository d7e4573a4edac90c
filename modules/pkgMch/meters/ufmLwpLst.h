// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmLwpLst: the readings of meters (V_LICZNIKI_WPISY, MI_LWP), always under a master: a meter
// (FK_LWP_LCZ), an object (FK_LCZ_MSZ), a work-time entry of a line (FK_LWP_LWS, the correction
// window, which alone shows the object columns) or a service. After a reading is added, changed or
// deleted the open meter list is refreshed so that its states follow.

#include "uMchListaZalezna.h"

extern const TOpisListy kOpisLwpLst;

class TfmLwpLst : public TfmMchListaOpisana<kOpisLwpLst>
{
    Q_OBJECT
public:
    using TfmMchListaOpisana::TfmMchListaOpisana;

    void BeforeShow() override;
    int DodajRekord(TAppMapa *values, TAppMapa *params) override;
    int EdytujRekord(TAppMapa *values, TAppMapa *params) override;
    int UsunRekord(int id, TAppMapa *params) override;
};

namespace mch {
// Refreshes the open list frame of the identifier when the result is above 0; the result.
int OdswiezOtwarta(int identyfikator, int wynik);
}   // namespace mch
