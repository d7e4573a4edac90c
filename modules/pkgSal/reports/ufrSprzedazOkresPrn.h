// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrSprzedazOkresPrn (PI_SPROKR): the approved sales of a period by product and, inside a product,
// by buyer ("Raport sprzedaży według asortymentu"), from V_DPZ_RAPORT_SPRZEDAZY_PRD under the
// parameters DATA_OD, DATA_DO and FK_GPU ("0": every warehouse group); its layout is built in, no
// template is loaded. Footers and the summary sum the quantity, purchase and sales values and the
// profit and give the margin and markup of those sums (0 for a zero divisor).

#include "uSprzedazOkres.h"

class TfrSprzedazOkresPrn : public TfrSprzedazOkresBazowyPrn
{
    Q_OBJECT
public:
    TfrSprzedazOkresPrn(int idRekordu, int identyfikator, const QString &tytul, QWidget *owner, TAppMapa *parametry,
                        TAppMapa *zmienne);

    // The row's report names.
    static QString Aliasy();
};
