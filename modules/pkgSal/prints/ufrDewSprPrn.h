// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrDewSprPrn (PI_DEWSPR): the print of a sales document (invoice, receipt and the like) over the
// document print base, in the template group its caller names. Beside the base's data sets it
// offers the document's items and their sold batches (detail sources over the sales views, bound
// to the row's MASTER_ID), the VAT amounts reduced by advances, the issue documents it was made
// from, the customer orders behind it and, for a final invoice, the advance invoices of its order.

#include "ufrDokumentBazowyPrn.h"

class TfrDewSprPrn : public TfrDokumentBazowyPrn
{
    Q_OBJECT

public:
    TfrDewSprPrn(int idRekordu, int identyfikator, const QString &tytul, QWidget *owner, TAppMapa *parametry,
                 TAppMapa *zmienne);
    ~TfrDewSprPrn() override;

    // The items and the sold batches bound to the document, then the base's.
    void BeforePreview() override;

    // The names the stored templates read: a contract, changed only by adding rows.
    static QString AliasyDokumentuSpr();
    static QString AliasySpecyfikacji();
    static QString AliasyFakturZaliczkowych();
    static QString AliasyPartii();
    static QString AliasyZamowien();
    static QString AliasyVatPomniejszonego();

    vyn::fb::FbQuery *iqVatPomniejszony = nullptr;
    vyn::fb::FbQuery *iqZamowienia = nullptr;
    vyn::fb::FbQuery *iqFakturyZaliczkowe = nullptr;
    vyn::fb::FbQuery *iqPartie = nullptr;
    TxfrDaneRaportu *dsVatPomniejszone = nullptr;
    TxfrDaneRaportu *dsDokumentyZamowienia = nullptr;
    TxfrDaneRaportu *dsFakturyZaliczkowe = nullptr;
    TxfrDaneRaportu *dsPartie = nullptr;
};
