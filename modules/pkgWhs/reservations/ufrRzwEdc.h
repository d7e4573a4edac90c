// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrRzwEdc: the edit form of one reservation (MI_RZW): the batch number and the quantity. It saves
// nothing itself: its values go to operation 0 of the reservation logic, which changes the
// reservation through the reservation procedure (insert mode adds the entered quantity to what the
// line holds of the batch, edit mode makes it the new total). Parameters: KOREKTA ("1": the
// quantity may not exceed KOREKTA_ILOSC_MAX) and REZERWUJ_ILOSC_ZABLOKOWANA (passed on).

#include "uxfrEdycja.h"

class TvynEditId2;

namespace vyn::widgets {
class ButtonEdit;
class CalcEdit;
class LabelEdit;
}   // namespace vyn::widgets

class TfrRzwEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrRzwEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrRzwEdc() override;

    void PrzypiszKontrolki() override;
    void AfterCreate() override;
    void WczytajWartosci(TMapa *wartosci) override;
    int Zatwierdz() override;

    vyn::widgets::ButtonEdit *edFk_Rzw_Prt = nullptr;
    vyn::widgets::CalcEdit *meRzw_Ilosc = nullptr;
    vyn::widgets::LabelEdit *laFk_Rzw_Dpz = nullptr;
    vyn::widgets::LabelEdit *laFk_Rzw_Rbf = nullptr;
    vyn::widgets::LabelEdit *laKorekta_Ilosc_Max = nullptr;

private:
    TvynEditId2 *m_partia = nullptr;
};
