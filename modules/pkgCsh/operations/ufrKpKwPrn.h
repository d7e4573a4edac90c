// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrKpKwPrn (PI_KPKW): the slip of one financial operation (V_FINANSE_PRN, MI_FNNPRN), a cash
// receipt or disbursement, over the templates of print group 20 unless the caller names another;
// before each preview the amount in words (the operation's currency and the base one, Polish and
// English), the cashier, the signature caption by the direction and the company's address at the
// operation's date.

#include "uxfrFRWydrukBazowyPrn.h"

class TfrKpKwPrn : public TxfrFRWydrukBazowyPrn
{
    Q_OBJECT

public:
    TfrKpKwPrn(int idRekordu, int identyfikator, const QString &tytul, QWidget *owner, TAppMapa *parametry,
               TAppMapa *zmienne);
    ~TfrKpKwPrn() override;

    void BeforePreview() override;

    // The names the stored templates read: a contract, changed only by adding rows.
    static QString AliasyDokumentu();

    TxfrDaneRaportu *dsDokument = nullptr;
};
