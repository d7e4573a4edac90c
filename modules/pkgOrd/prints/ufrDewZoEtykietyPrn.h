// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two parcel labels of a shipment, two to a page with the postal receipt part and the address
// label: TfrDewZoPobraniePrn (PI_DEWZOPOB, template group 31) of a cash-on-delivery shipment, with
// the amount in words and the company's bank account; TfrDewZoWysylkaPrn (PI_DEWZOWYS, group 30) of
// an ordinary one.

#include "uxfrWysylkaPrn.h"

class TfrDewZoPobraniePrn : public TxfrWysylkaPrn
{
    Q_OBJECT

public:
    TfrDewZoPobraniePrn(int idRekordu, int identyfikator, const QString &tytul, QWidget *owner, TAppMapa *parametry,
                        TAppMapa *zmienne);
    ~TfrDewZoPobraniePrn() override;

    // The amount in words, then the base's.
    void BeforePreview() override;
};

class TfrDewZoWysylkaPrn : public TxfrWysylkaPrn
{
    Q_OBJECT

public:
    TfrDewZoWysylkaPrn(int idRekordu, int identyfikator, const QString &tytul, QWidget *owner, TAppMapa *parametry,
                       TAppMapa *zmienne);
    ~TfrDewZoWysylkaPrn() override;
};
