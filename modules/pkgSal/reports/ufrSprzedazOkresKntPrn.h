// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrSprzedazOkresKntPrn (PI_SPROKRKNT): the approved sales of a period by buyer and, inside a buyer,
// by document ("Raport sprzedaży według kontrahentów"), from V_DPZ_RAPORT_SPRZEDAZY_KNT under the
// parameters DATA_OD and DATA_DO; the layout and its sums as the product report's.

#include "uSprzedazOkres.h"

class TfrSprzedazOkresKntPrn : public TfrSprzedazOkresBazowyPrn
{
    Q_OBJECT
public:
    TfrSprzedazOkresKntPrn(int idRekordu, int identyfikator, const QString &tytul, QWidget *owner, TAppMapa *parametry,
                           TAppMapa *zmienne);

    // The row's report names.
    static QString Aliasy();
};
