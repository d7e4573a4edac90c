// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrUstEdc: the optional feature switches (row 1 of USTAWIENIA), thirteen check boxes on the tabs
// "Asortyment", "Produkcja", "Pracownicy" and "Logistyka". PRD_SKROTY and TRN_TRASY are neither
// shown nor written.

#include "uxfrEdycja.h"

class TfrUstEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrUstEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrUstEdc() override;

    void PrzypiszKontrolki() override;
};
