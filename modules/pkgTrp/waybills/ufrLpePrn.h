// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrLpePrn (PI_LPE, template group 9 unless the caller names another): one waybill
// ("list_przewozowy", V_LISTY_PRZEWOZOWE_EWIDENCJA) with its load list ("specyfikacja",
// V_LISTY_PRZEWOZOWE_SPECYFIKACJA, the printed waybill's lines only) and the firm's data ("firma").
// Without a template the built-in report "List przewozowy", A4 landscape.

#include "uxfrFRWydrukBazowyPrn.h"

#include <memory>

namespace vyn::report {
struct Design;
}
namespace vyn::rtl {
class DataSource;
}

class TfrLpePrn : public TxfrFRWydrukBazowyPrn
{
    Q_OBJECT
public:
    TfrLpePrn(int idRekordu, int identyfikator, const QString &tytul, QWidget *owner, TAppMapa *parametry,
              TAppMapa *zmienne);
    ~TfrLpePrn() override;

    // The load list bound to the printed waybill again before every preparation.
    void BeforePreview() override;

    // The names stored templates read (a contract: rows are only ever added).
    static QString AliasyListu();
    static QString AliasySpecyfikacji();
    // The layout printed without a template.
    static vyn::report::Design Uklad();

    TxfrDaneRaportu *dsLpe = nullptr;
    TxfrDaneRaportu *dsLprPz = nullptr;
    TxfrDaneRaportu *dsFirma = nullptr;

private:
    void zwiazSpecyfikacje();

    std::unique_ptr<vyn::rtl::DataSource> ds1;
    std::unique_ptr<vyn::fb::FbQuery> iqLprPz;
};
