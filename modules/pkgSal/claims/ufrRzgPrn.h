// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrRzgPrn (PI_RZG, template group 43): the print of a complaint report, its row of V_RZG
// ("zgloszenia_reklamacyjne") with its service receipts of V_RSP ("rewersy_zgloszeniowe", a detail of
// the report's ID) and the company ("firma"). The data-set names and aliases are a contract with
// stored templates; the built-in layout is the group's default template
// (db/templates/contractors/complaint_report.xml).

#include "uxfrFRWydrukBazowyPrn.h"

#include <memory>

namespace vyn::rtl {
class DataSource;
}

class TfrRzgPrn : public TxfrFRWydrukBazowyPrn
{
    Q_OBJECT
public:
    TfrRzgPrn(int idRekordu, int identyfikator, const QString &tytul, QWidget *owner, TAppMapa *parametry,
              TAppMapa *zmienne);
    ~TfrRzgPrn() override;

    // The preview refreshed, then the base's step (templates, data, preparation).
    void AfterCreate() override;
    // The receipts opened again for the printed report.
    void BeforePreview() override;

    // The names stored templates read (rows are only ever added).
    static QString AliasyZgloszen();
    static QString AliasyRewersow();

    TxfrDaneRaportu *dsZgloszenia = nullptr;
    TxfrDaneRaportu *dsRewersy = nullptr;
    TxfrDaneRaportu *dsFirma = nullptr;

private:
    std::unique_ptr<vyn::rtl::DataSource> m_zrodlo;
    std::unique_ptr<vyn::fb::FbQuery> iqRewersy;
};
