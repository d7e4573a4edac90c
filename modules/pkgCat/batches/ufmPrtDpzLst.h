// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmPrtDpzLst: batches with their stock quantities (the view of MI_PDK, V_PARTIE_DOKUMENTY, the
// batch logic of MI_PRT), registered under MI_PRTDPZ: the batches a document received, or a picker
// of a product's batches in a warehouse. Edits only; a batch is split through the batch logic
// (the list then shows the new batch) and the selected batches' labels are printed.

#include "uxfmListaZalezna.h"

class QToolButton;

class TfmPrtDpzLst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmPrtDpzLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmPrtDpzLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);

    void BeforeShow() override;

    void sbPrtRozdzielClick();
    void sbDrukujPartieClick();

    QToolButton *sbPrtRozdziel = nullptr;
    QToolButton *sbDrukujPartie = nullptr;

private:
    void zbuduj();
};
