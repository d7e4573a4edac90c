// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmKzpLst: the database backups made (V_KOPIE_ZAPASOWE, MI_KZP), oldest first, read-only: when,
// by which workstation, into which folder and file. "Wykonaj kopię teraz" runs the backup operation
// as asked now (no once-a-day check, whatever the automatic backups' setting) and shows the new row.

#include "uxfmLista.h"

class QToolButton;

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
    void sbWykonajKopieClick();

    QToolButton *sbWykonajKopie = nullptr;
};
