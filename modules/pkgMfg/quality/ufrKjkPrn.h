// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrKjkPrn (PI_KJKRAPORT, template group 36 unless the caller names another): the quality control
// report of one batch ("dokumenty", the row of the identifier's view, V_PARTIE_KONTROLA_JAKOSCI
// from the batch list) with the control's defects ("specyfikacja", V_WKN_2_KJK) and the batches
// split off under it ("partie", V_PARTIE_KONTROLA without the emptied ones), both following the
// batch's KJK_ID. Without a stored template the built-in report, the group's default template.

#include "uxfrFRWydrukBazowyPrn.h"

#include <memory>

namespace vyn::rtl {
class DataSource;
}

class TfrKjkPrn : public TxfrFRWydrukBazowyPrn
{
    Q_OBJECT
public:
    TfrKjkPrn(int idRekordu, int identyfikator, const QString &tytul, QWidget *owner, TAppMapa *parametry,
              TAppMapa *zmienne);
    ~TfrKjkPrn() override;

    // The two detail queries bound to the printed batch's control again before every preparation.
    void BeforePreview() override;

    TxfrDaneRaportu *dsDokumenty = nullptr;
    TxfrDaneRaportu *dsSpecyfikacja = nullptr;
    TxfrDaneRaportu *dsPartie = nullptr;

private:
    void zwiaz();

    std::unique_ptr<vyn::rtl::DataSource> m_zrodlo;
    std::unique_ptr<vyn::fb::FbQuery> iqSpecyfikacja;
    std::unique_ptr<vyn::fb::FbQuery> iqPartie;
};
