// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrZsrPrcPrn (PI_ZSRPRC, template group 34 unless the caller names another): the raw materials of
// a production order with the workers, stages and machines that used them ("lista_surowcow", the
// rows of V_ZSR_PRC the caller's _@FK_FIELD names, ZPR_ID from the order lists). Without a stored
// template the built-in report, the group's default template: one block per worker.

#include "uxfrFRWydrukBazowyPrn.h"

class TfrZsrPrcPrn : public TxfrFRWydrukBazowyPrn
{
    Q_OBJECT
public:
    TfrZsrPrcPrn(int idRekordu, int identyfikator, const QString &tytul, QWidget *owner, TAppMapa *parametry,
                 TAppMapa *zmienne);
    ~TfrZsrPrcPrn() override;

    TxfrDaneRaportu *dsListaSurowcow = nullptr;
};
