// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrZmnEdc: the edit form of a substitute: the fixed pair of products, the consumption conversion
// "1 <unit> asortymentu" "=" the fraction "<unit> zamiennika" (a common one or a decimal number)
// and the flag for always using the substitute. Switching the fraction type starts all three values
// at 1, on a new row and an existing one alike.

#include "uCatUlamek.h"
#include "uxfrEdycja.h"

class QLabel;
class TvynEditId2;

namespace vyn::widgets {
class ButtonEdit;
class CheckBoxEdit;
}   // namespace vyn::widgets

class TfrZmnEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrZmnEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);

    void PrzypiszKontrolki() override;
    void WczytajWartosci(TMapa *wartosci) override;
    void BeforeShow() override;

    // Shows the type's items; changes no value.
    void PrzelaczTypUlamka(int typ);
    void rgRodzajClick();

    cat::Ulamek ulamek;
    vyn::widgets::ButtonEdit *edFk_Prd_Zamiennik = nullptr;
    vyn::widgets::ButtonEdit *edFk_Prd = nullptr;
    vyn::widgets::CheckBoxEdit *ckStaly = nullptr;
    vyn::widgets::CheckBoxEdit *ckZmienny = nullptr;
    QLabel *lclJmBazowa = nullptr;
    QLabel *lclJmZamiennik = nullptr;

private:
    TvynEditId2 *m_zamiennik = nullptr;
    TvynEditId2 *m_produkt = nullptr;
};
