// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrRspPrn (PI_RSP, template group 44): the print of a service receipt, its row of V_RSP
// ("rewers_zgloszeniowy") and the company ("firma"). The data-set names and aliases are a contract
// with stored templates; the built-in layout is the group's default template
// (db/templates/contractors/service_receipt.xml).

#include "uxfrFRWydrukBazowyPrn.h"

class TfrRspPrn : public TxfrFRWydrukBazowyPrn
{
    Q_OBJECT
public:
    TfrRspPrn(int idRekordu, int identyfikator, const QString &tytul, QWidget *owner, TAppMapa *parametry,
              TAppMapa *zmienne);
    ~TfrRspPrn() override;

    // The preview refreshed, then the base's step (templates, data, preparation).
    void AfterCreate() override;

    // The names stored templates read (rows are only ever added).
    static QString AliasyRewersu();

    TxfrDaneRaportu *dsRewers = nullptr;
    TxfrDaneRaportu *dsFirma = nullptr;
};
