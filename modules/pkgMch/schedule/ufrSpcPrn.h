// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrSpcPrn: "Czynności do wykonania" (PI_SPCPRC, template group 47): the open activities (result
// 0) of V_SPC_PRACOWNICY planned inside the period of DATA_OD and DATA_DO (date texts, either may
// be empty), ordered by employee ("czynnosci"), each employee on pages of their own, and the firm's
// data ("firma").

#include "uxfrFRWydrukBazowyPrn.h"

namespace vyn::report {
struct Design;
}

class TfrSpcPrn : public TxfrFRWydrukBazowyPrn
{
    Q_OBJECT

public:
    TfrSpcPrn(int idRekordu, int identyfikator, const QString &tytul, QWidget *owner, TAppMapa *parametry,
              TAppMapa *zmienne);
    ~TfrSpcPrn() override;

    void AfterCreate() override;
    void BeforePreview() override;

    static QString AliasyCzynnosci();
    // The layout the form prints without a template.
    static vyn::report::Design Uklad();

    TxfrDaneRaportu *dsCzynnosci = nullptr;
    TxfrDaneRaportu *dsFirma = nullptr;
};
