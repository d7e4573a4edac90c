// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrDewZoPrn (PI_DEWZO, template group 24 unless the caller names one): a customer order with its
// items (V_DPZ_ZO bound to the printed header) over the document print base: sets, recipes, due
// dates, estimated values and labour of each item.

#include "ufrDokumentBazowyPrn.h"

class TfrDewZoPrn : public TfrDokumentBazowyPrn
{
    Q_OBJECT

public:
    TfrDewZoPrn(int idRekordu, int identyfikator, const QString &tytul, QWidget *owner, TAppMapa *parametry,
                TAppMapa *zmienne);
    ~TfrDewZoPrn() override;

    // The items bound to the header, then the base's.
    void BeforePreview() override;

    // The names the stored templates read: a contract, changed only by adding rows.
    static QString AliasyDokumentuZo();
    static QString AliasySpecyfikacji();
};
