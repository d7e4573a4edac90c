// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The activity labels (PI_CZNPRN, print group 38) over the print form base: the selected activities
// ("czynnosci", the rows of the list's _@PK_LIST) and the company ("firma"). The data-set names and
// aliases are a contract with stored templates; the built-in layout is the default template the
// group holds (db/templates/production/activity_labels.xml).

#include "uxfrFRWydrukBazowyPrn.h"

class TfrCznPrn : public TxfrFRWydrukBazowyPrn
{
    Q_OBJECT
public:
    TfrCznPrn(int idRekordu, int identyfikator, const QString &tytul, QWidget *owner, TAppMapa *parametry,
              TAppMapa *zmienne);
    ~TfrCznPrn() override;

    void BeforePreview() override;

    TxfrDaneRaportu *dsCzynnosci = nullptr;
    TxfrDaneRaportu *dsFirma = nullptr;
};
