// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrDewFzaPrn (PI_DEWFZA): the print of an advance invoice, in template group 25 unless its
// caller names one: its advance items (a detail source over the advance view), the order it
// belongs to with the order's VAT amounts, and the order's advance invoices issued before it (an
// earlier issue date, or the same date and a lower number).

#include "ufrDokumentBazowyPrn.h"

#include <memory>

class TfrDewFzaPrn : public TfrDokumentBazowyPrn
{
    Q_OBJECT

public:
    TfrDewFzaPrn(int idRekordu, int identyfikator, const QString &tytul, QWidget *owner, TAppMapa *parametry,
                 TAppMapa *zmienne);
    ~TfrDewFzaPrn() override;

    // The advance items bound to the document, the order and the earlier advances, then the base's.
    void BeforePreview() override;

    static QString AliasyDokumentuFza();
    static QString AliasySpecyfikacji();
    static QString AliasyZamowienia();   // zamowienie and faktury_zaliczkowe
    static QString AliasyKwotZamowienia();

    vyn::fb::FbQuery *iqZamowienie = nullptr;
    vyn::fb::FbQuery *iqFakturyZaliczkowe = nullptr;
    vyn::fb::FbQuery *iqKwotyZamowienia = nullptr;
    TxfrDaneRaportu *dsZamowienie = nullptr;
    TxfrDaneRaportu *dsFakturyZaliczkowe = nullptr;
    TxfrDaneRaportu *dsKwotyZamowienia = nullptr;

private:
    std::unique_ptr<vyn::rtl::DataSource> m_zamowienie;   // the order row, master of its VAT amounts
};
