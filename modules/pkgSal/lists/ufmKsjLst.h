// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmKsjLst: the cashiers of one system user (MI_KSJ over KASJERZY), " · LISTA KASJERÓW · ", a
// dependent list the user edit form fills with FK_UZT and the user's key. Sorted by KOD, the row
// count in the footer.

#include "uxfmListaZalezna.h"

class TfmKsjLst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmKsjLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmKsjLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);

    void AfterCreate() override;

private:
    void zbuduj();
};
