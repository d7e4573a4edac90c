// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrZprPrn (PI_ZPR, template group 6 unless the caller names another): one production order
// ("zlecenie_produkcyjne", V_ZLECENIE_PRODUKCYJNE) with its items ("specyfikacja_zlecenia",
// V_ZLECENIE_PRODUKCYJNE_POZYCJE, the printed order's items only). Without a stored template the
// built-in report "Zlecenie produkcyjne", A4 landscape, the group's default template.

#include "uxfrFRWydrukBazowyPrn.h"

#include <memory>

namespace vyn::rtl {
class DataSource;
}

class TfrZprPrn : public TxfrFRWydrukBazowyPrn
{
    Q_OBJECT
public:
    TfrZprPrn(int idRekordu, int identyfikator, const QString &tytul, QWidget *owner, TAppMapa *parametry,
              TAppMapa *zmienne);
    ~TfrZprPrn() override;

    // The items bound to the printed order again before every preparation.
    void BeforePreview() override;

    // The names stored templates read (a contract: rows are only ever added).
    static QString AliasyZlecenia();
    static QString AliasySpecyfikacji();

    TxfrDaneRaportu *dsZpr = nullptr;
    TxfrDaneRaportu *dsZprPz = nullptr;

private:
    void zwiazSpecyfikacje();

    std::unique_ptr<vyn::rtl::DataSource> ds1;
    std::unique_ptr<vyn::fb::FbQuery> iqZprPz;
};
