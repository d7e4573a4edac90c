// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmMszZalLst: the objects of a master record (MI_MSZZAL). Opened by a production line with
// LISTA_LNE "1" it manages which objects belong to the line: adding picks an object and moves it
// onto the line, deleting unlinks it; no object is created or removed there.

#include "uMchListaZalezna.h"

extern const TOpisListy kOpisMszZalLst;

class TfmMszZalLst : public TfmMchListaOpisana<kOpisMszZalLst>
{
    Q_OBJECT
public:
    using TfmMchListaOpisana::TfmMchListaOpisana;

    void AfterCreate() override;
    int DodajRekord(TAppMapa *values, TAppMapa *params) override;
    int UsunRekord(int id, TAppMapa *params) override;

private:
    bool trybLinii() const;
};
