// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrSrwEdc: the edit form of a service order (MI_SRW). The order logic inserts the order before it
// opens the form, so the form always edits a stored row inside the order's transaction, with its
// activities, parts, costs and downtimes in dependent tabs. "Zatwierdź cyklicznie" and "Zatwierdź
// i wykonaj" confirm as "Zatwierdź" and leave CYKLICZNIE = "1" or WYKONAJ = "1" in the params map
// the form was opened with, for the logic to act on after the form has closed.

#include "ufrSrwBaza.h"

class QPushButton;

class TfrSrwEdc : public TfrSrwBaza
{
    Q_OBJECT
public:
    TfrSrwEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrSrwEdc() override;

    void BeforeShow() override;
    void WczytajWartosci(TMapa *wartosci) override;

    // Confirms as "Zatwierdź" with the flag (CYKLICZNIE or WYKONAJ) in the params map; a refused
    // save takes the flag back.
    void ZatwierdzZFlaga(const QString &flaga);

    QPushButton *btZatwierdzCyklicznie = nullptr;
    QPushButton *btZatwierdzIWykonaj = nullptr;

protected:
    void Wybierz(const QString &pole, int przycisk) override;
    void ParametryWyboru(const QString &pole, TMapa &params) const override;
    void ParametrAwarii() override;
};
