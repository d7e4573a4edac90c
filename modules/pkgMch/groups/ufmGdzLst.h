// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmGdzLst: the list of activity groups (GRUPY_DZIALAN, MI_GDZ): name and description.

#include "uxfmLista.h"

class TfmGdzLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmGdzLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmGdzLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);

    // The title " · GRUPY CZYNNOŚCI · " unless the opener gave one.
    void AfterCreate() override;

private:
    void zbuduj();
};
