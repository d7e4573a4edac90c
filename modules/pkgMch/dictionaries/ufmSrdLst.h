// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmSrdLst: the list of service-order kinds (SERWIS_RODZAJE, MI_SRD): code and description. Opened
// with the parameter TYP it shows the kinds of that order type only, under the type's title, and a
// kind added there gets that type.

#include "uxfmLista.h"

class TfmSrdLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmSrdLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmSrdLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);

    void AfterCreate() override;
    int DodajRekord(TAppMapa *values, TAppMapa *params) override;

    // The list title of the kinds of an order type; empty for an unknown type.
    static QString TytulTypu(int typ);

private:
    void zbuduj();
    // The type the list was opened with; -1 without one.
    int typ() const;
};
