// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmLwsLst: the work-time entries of one production line (LINIE_WPISY, MI_LWS). Adding needs the
// line; after an entry is added, changed or deleted the open list of lines is refreshed.

#include "uMchListaZalezna.h"

extern const TOpisListy kOpisLwsLst;

class TfmLwsLst : public TfmMchListaOpisana<kOpisLwsLst>
{
    Q_OBJECT
public:
    using TfmMchListaOpisana::TfmMchListaOpisana;

    void BeforeShow() override;
    int DodajRekord(TAppMapa *values, TAppMapa *params) override;
    int EdytujRekord(TAppMapa *values, TAppMapa *params) override;
    int UsunRekord(int id, TAppMapa *params) override;
};
