// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two prints of warehouse-side documents over the document print base. TfrDewWzPrn (PI_DEWWZ,
// template group 16 unless the caller names one) prints an issue: its lines (V_DPZ_WD, services
// left out when MGZ_USLUGI_NA_WYDANIACH is "0"), their batches (issued ones from V_PARTIE_DPZ for
// an approved document, reserved ones from V_REZERWACJE_DPZ otherwise), the customer orders it was
// made for (V_DEW_WZ_ZO) and the VAT amounts of the register. TfrDewZdPrn (PI_DEWZD, the group
// its caller names) prints a receipt-side document: its lines at the base price list (V_DPZ_DS)
// with their batches. A data set over a view the database lacks yet prints no rows (a log line
// says which).

#include "ufrDokumentBazowyPrn.h"

#include <memory>

class TfrDewWzPrn : public TfrDokumentBazowyPrn
{
    Q_OBJECT

public:
    TfrDewWzPrn(int idRekordu, int identyfikator, const QString &tytul, QWidget *owner, TAppMapa *parametry,
                TAppMapa *zmienne);
    ~TfrDewWzPrn() override;

    // The lines and the batches bound to the document, then the base's.
    void BeforePreview() override;

    // The names the stored templates read: a contract, changed only by adding rows.
    static QString AliasyDokumentuWz();
    static QString AliasySpecyfikacji();
    static QString AliasyZamowien();
    static QString AliasyPartii();
    static QString AliasyPartiiSpecyfikacji();
    static QString AliasyVatPomniejszonego();

    TxfrDaneRaportu *dsDokumentyZamowienia = nullptr;
    TxfrDaneRaportu *dsPartie = nullptr;
    TxfrDaneRaportu *dsPartieSpecyfikacja = nullptr;
    TxfrDaneRaportu *dsVatPomniejszone = nullptr;
    vyn::fb::FbQuery *iqZamowienia = nullptr;
    vyn::fb::FbQuery *iqPartie = nullptr;
    vyn::fb::FbQuery *iqPartieSpecyfikacja = nullptr;
    vyn::fb::FbQuery *iqVatPomniejszony = nullptr;

private:
    std::unique_ptr<vyn::rtl::DataSource> m_pozycja;   // the current line, master of its batches
};

class TfrDewZdPrn : public TfrDokumentBazowyPrn
{
    Q_OBJECT

public:
    TfrDewZdPrn(int idRekordu, int identyfikator, const QString &tytul, QWidget *owner, TAppMapa *parametry,
                TAppMapa *zmienne);
    ~TfrDewZdPrn() override;

    // The lines at the base price list bound to the document, then the base's.
    void BeforePreview() override;

    static QString AliasyDokumentuZd();
    static QString AliasySpecyfikacji();
    static QString AliasyPartii();

    TxfrDaneRaportu *dsPartie = nullptr;
    vyn::fb::FbQuery *iqPartie = nullptr;

private:
    std::unique_ptr<vyn::rtl::DataSource> m_pozycja;
};
