// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrSzgPrn: the print of a failure report (PI_SZGPRN, template group 39): the report of
// V_SERWIS_ZGLOSZENIA ("zgloszenia") and the firm's data ("firma").

#include "uxfrFRWydrukBazowyPrn.h"

class TfrSzgPrn : public TxfrFRWydrukBazowyPrn
{
    Q_OBJECT

public:
    TfrSzgPrn(int idRekordu, int identyfikator, const QString &tytul, QWidget *owner, TAppMapa *parametry,
              TAppMapa *zmienne);
    ~TfrSzgPrn() override;

    void AfterCreate() override;
    void BeforePreview() override;

    static QString AliasyZgloszen();

    TxfrDaneRaportu *dsZgloszenia = nullptr;
    TxfrDaneRaportu *dsFirma = nullptr;
};
