// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmDpw2DkmLst: the documents linked to the master document (MI_DPW2DKM over
// V_DOKUMENTY_POWIAZANIA), one row per link with its kind. A user without UPR_SPR_DKM_IMD sees no
// documents of the kind groups 1 and 9, one without UPR_SPR_WSZ only trading documents. The linked
// document is approved (then what follows an approval) or printed by the document logic of MI_DEW.

#include "uxfmListaZalezna.h"

class TfmDpw2DkmLst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmDpw2DkmLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmDpw2DkmLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);

    void AfterCreate() override;

    void sbZatwierdzDokumentClick();
    void sbDrukujClick();

    QToolButton *sbZatwierdzDokument = nullptr;

private:
    void zbuduj();
};
