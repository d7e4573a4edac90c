// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmTstLst: the database consistency tests of MI_TST. Each opening clears this login's earlier
// findings (TESTY.FK_LGW), runs the two test procedures (stock, batches) and lists what they left
// for this login in V_TESTY; a refresh only re-reads the view.

#include "pkgXTarvo_export.h"
#include "uxfmLista.h"

class PKGXTARVO_EXPORT TfmTstLst : public TxfmLista
{
    Q_OBJECT

public:
    TfmTstLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmTstLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmTstLst() override;

    // The title and no editing (over the opener's values), the tests, the login's condition.
    void AfterCreate() override;

private:
    void zbudujKolumny();
};
