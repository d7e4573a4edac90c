// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmRjsLst: the registering devices of one kind (TYP_URZADZENIA, the parameter of that name; none
// lists nothing): symbol, code and remarks. A device added or copied here takes the list's kind.

#include "uxfmLista.h"

class TfmRjsLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmRjsLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmRjsLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmRjsLst() override;

    void AfterCreate() override;
    void DodajWarunki() override;
    int DodajRekord(TAppMapa *values, TAppMapa *params) override;
    int KlonujRekord(TAppMapa *values, TAppMapa *params) override;

private:
    void zbuduj();
    // The form's parameters with the list's kind, which a new device or a copy takes.
    TAppMapa *rodzajListy(TAppMapa *params) const;
};
