// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrPrdPrn: the product labels (PI_PRD, template group 17 unless the caller names its own): one
// label per row of the caller's data ("produkty", V_PRD_ETYKIETA by default) with the firm's data;
// with WYMAGANY_KOD_KRESKOWY "1" only products that have a barcode.

#include "uxfrFRWydrukBazowyPrn.h"

class TfrPrdPrn : public TxfrFRWydrukBazowyPrn
{
    Q_OBJECT

public:
    TfrPrdPrn(int idRekordu, int identyfikator, const QString &tytul, QWidget *owner, TAppMapa *parametry,
              TAppMapa *zmienne);
    ~TfrPrdPrn() override;

    // "COLUMN=name" a line, "-" before a hidden one: the names the templates read.
    static QString AliasyProduktow();

    TxfrDaneRaportu *dsProdukty = nullptr;
};
