// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrDekompletacjaPrn (PI_DEWDKM, template group 45): the approved de-kitting documents of one
// warehouse ("dekompletacja", V_DEW_DEKOMPLETACJA) whose linked receipt is approved, issued from
// DATA_OD to DATA_DO (either may be empty), each with the batches its linked receipt made
// ("specyfikacja", V_PARTIE_DOKUMENTY by DEW_ID = FK_DEW_POWIAZANY). Parameters MGZ_ID, DATA_OD,
// DATA_DO; the two dates also as report variables. Without a template the built-in report
// "RAPORT Z DEKOMPLETACJI".

#include "uxfrFRWydrukBazowyPrn.h"

#include <memory>

namespace vyn::report {
struct Design;
}
namespace vyn::rtl {
class DataSource;
}

class TfrDekompletacjaPrn : public TxfrFRWydrukBazowyPrn
{
    Q_OBJECT
public:
    TfrDekompletacjaPrn(int idRekordu, int identyfikator, const QString &tytul, QWidget *owner, TAppMapa *parametry,
                        TAppMapa *zmienne);
    ~TfrDekompletacjaPrn() override;

    // The detail rows of every document read; the company data step of the base is not needed.
    void BeforePreview() override;

    static QString AliasyDekompletacji();
    static QString AliasySpecyfikacji();
    // The layout printed without a template.
    static vyn::report::Design Uklad();

    TxfrDaneRaportu *dsDekompletacja = nullptr;
    TxfrDaneRaportu *dsSpecyfikacja = nullptr;

private:
    std::unique_ptr<vyn::rtl::DataSource> m_master;
    std::unique_ptr<vyn::fb::FbQuery> iqSpecyfikacja;
};
