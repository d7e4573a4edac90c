// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmKzpLst: the database backups made (V_KOPIE_ZAPASOWE, MI_KZP), oldest first, read-only: when,
// by which workstation, into which folder and file.

#include "uxfmLista.h"

class TfmKzpLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmKzpLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmKzpLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmKzpLst() override;

    void AfterCreate() override;
    void BeforeShow() override;

private:
    void zbuduj();
};
