// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrKartaPrdPrn (PI_KRTPRD, template group 41 unless the caller names another): the card of each
// made product the caller names ("numery_seryjne", the rows of V_NUMERY_SERYJNE whose _@FK_FIELD
// is the record id, FK_ZPRPZ from the card) with, following each serial number, its batch
// ("zlecenia_produkcyjne"), the batch's stages in LP order ("etapy_produkcji"), the raw materials
// consumed for it ("zuzycie_surowcow", each with its warehouse batch, "partie") and its transport
// ("transport"). Without a stored template the built-in report, the group's default template.

#include "uxfrFRWydrukBazowyPrn.h"

#include <memory>

namespace vyn::rtl {
class DataSource;
}

class TfrKartaPrdPrn : public TxfrFRWydrukBazowyPrn
{
    Q_OBJECT
public:
    TfrKartaPrdPrn(int idRekordu, int identyfikator, const QString &tytul, QWidget *owner, TAppMapa *parametry,
                   TAppMapa *zmienne);
    ~TfrKartaPrdPrn() override;

    // The detail queries opened again on the serial numbers before every preparation.
    void BeforePreview() override;

    TxfrDaneRaportu *dsNumerySeryjne = nullptr;
    TxfrDaneRaportu *dsZleceniaProdukcyjne = nullptr;
    TxfrDaneRaportu *dsEtapyProdukcji = nullptr;
    TxfrDaneRaportu *dsZuzycieSurowcow = nullptr;
    TxfrDaneRaportu *dsTransport = nullptr;
    TxfrDaneRaportu *dsPartie = nullptr;

private:
    // Declared before the queries that follow them.
    std::unique_ptr<vyn::rtl::DataSource> m_numery;
    std::unique_ptr<vyn::rtl::DataSource> m_zuzycie;
    std::unique_ptr<vyn::fb::FbQuery> iqZlecenia;
    std::unique_ptr<vyn::fb::FbQuery> iqEtapy;
    std::unique_ptr<vyn::fb::FbQuery> iqZuzycie;
    std::unique_ptr<vyn::fb::FbQuery> iqTransport;
    std::unique_ptr<vyn::fb::FbQuery> iqPartie;
};
