// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrNsrPrn (PI_NSR, template group 10): the serial-number labels of production order items
// ("produkty", V_NUMER_SERYJNY) of the current archive, narrowed by the parameter FK_PRC (a worker)
// and, with TYLKO_PRODUKCJA_NIEZAKONCZONA "1", to items whose production has not ended. Without a
// stored template the built-in 100 x 50 mm label, the group's default template.

#include "uxfrFRWydrukBazowyPrn.h"

class TfrNsrPrn : public TxfrFRWydrukBazowyPrn
{
    Q_OBJECT
public:
    TfrNsrPrn(int idRekordu, int identyfikator, const QString &tytul, QWidget *owner, TAppMapa *parametry,
              TAppMapa *zmienne);
    ~TfrNsrPrn() override;

    // The names stored templates read (a contract: rows are only ever added).
    static QString AliasyProduktow();

    TxfrDaneRaportu *dsProdukty = nullptr;
};
