// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrPrzWplataPrn (PI_PRZWPLATA, template group 33): the pay-in form of a cash-on-delivery
// shipment: the amount and its words, the company's account number as one run of digits and the
// numbers of the documents the shipment carries.

#include "uxfrWysylkaPrn.h"

class TfrPrzWplataPrn : public TxfrWysylkaPrn
{
    Q_OBJECT

public:
    TfrPrzWplataPrn(int idRekordu, int identyfikator, const QString &tytul, QWidget *owner, TAppMapa *parametry,
                    TAppMapa *zmienne);
    ~TfrPrzWplataPrn() override;

    // The amount in words, the account number, the document numbers, then the base's.
    void BeforePreview() override;

    // The text trimmed and every space inside it removed.
    static QString TrimSpaces(const QString &tekst);
};
