// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmDewAbnLst: the documents issued for one subscription (V_DEW_ABN, MI_DEWABN), a dependent list on
// FK_ABN. Documents come only from the issue run: no add, no clone; edit, delete, approve and print
// go to the document logic of MI_DEW with the document's key.

#include "uxfmListaZalezna.h"

class QToolButton;

class TfmDewAbnLst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmDewAbnLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmDewAbnLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);

    int EdytujRekord(TAppMapa *values, TAppMapa *params) override;
    int UsunRekord(int id, TAppMapa *params) override;

    QToolButton *sbZatwierdzDokument = nullptr;

private:
    void zbuduj();
};
