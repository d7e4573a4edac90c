// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmOknZalLst: the contact persons of one contractor (MI_OKNZAL over MI_OKN), a dependent list on
// FK_KNT in the contractor's tabs; sorted by surname. "Aktywność" (UPR_CRM_AKT) registers an activity
// with the person under the cursor.

#include "uxfmListaZalezna.h"

class QToolButton;

class TfmOknZalLst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmOknZalLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmOknZalLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmOknZalLst() override;

    void AfterCreate() override;
    void sbAktywnoscClick();

    QToolButton *sbAktywnosc = nullptr;

private:
    void zbuduj();
};
