// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrSrwWykEdc: the form in which a service order is carried out (MI_SRWWYK). The order logic opens
// it with the order's identifier inside the execution's transaction, so it saves the order through
// the order logic: status, the date and hour of execution (kept only for an executed order), who
// took the work over and who did it; its tabs record the work times, parts used, real costs and
// actual downtimes into the same transaction.

#include "ufrSrwBaza.h"

class TfrSrwWykEdc : public TfrSrwBaza
{
    Q_OBJECT
public:
    TfrSrwWykEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrSrwWykEdc() override;

    void BeforeShow() override;
    void WczytajWartosci(TMapa *wartosci) override;

protected:
    void Wybierz(const QString &pole, int przycisk) override;
    void ParametryWyboru(const QString &pole, TMapa &params) const override;
};
