// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrMszPrn: the register card of maintained objects (PI_MSZPRN, template group 37): one card per
// object of V_MASZYNY ("maszyny") with its features that have a value ("specyfikacja", following
// the current object) and the firm's data ("firma").

#include "uMchWydruk.h"
#include "uxfrFRWydrukBazowyPrn.h"

class TfrMszPrn : public TxfrFRWydrukBazowyPrn
{
    Q_OBJECT

public:
    TfrMszPrn(int idRekordu, int identyfikator, const QString &tytul, QWidget *owner, TAppMapa *parametry,
              TAppMapa *zmienne);
    ~TfrMszPrn() override;

    void AfterCreate() override;
    void BeforePreview() override;

    static QString AliasyMaszyn();
    static QString AliasySpecyfikacji();
    // The layout the form prints without a template.
    static vyn::report::Design Uklad();

    TxfrDaneRaportu *dsMaszyny = nullptr;
    TxfrDaneRaportu *dsSpecyfikacja = nullptr;
    TxfrDaneRaportu *dsFirma = nullptr;

private:
    mch::TSzczegolyWydruku m_szczegoly;
    vyn::fb::FbQuery *iqSpecyfikacja = nullptr;
};
