// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrTpzEdc: the edit form of one route stop (MI_TPZ): its place (chosen in the place list) and
// the distance from the previous stop in km. The route and the position come from the values and
// are not shown; a new stop has no position (-1) until the list numbers the route again.

#include "uxfrEdycja.h"

class TvynEditId2;

namespace vyn::widgets {
class ButtonEdit;
class CalcEdit;
}   // namespace vyn::widgets

class TfrTpzEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrTpzEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrTpzEdc() override;

    void PrzypiszKontrolki() override;
    // 1: the place chosen in the place list (cancelling keeps the current one).
    void ControlsDep(int sekcja);
    void edFk_MjsPropertiesButtonClick(int przycisk);

    TvynEditId2 *Miejscowosc() const { return m_miejscowosc; }

    vyn::widgets::ButtonEdit *edFk_Mjs = nullptr;
    vyn::widgets::ButtonEdit *edFk_Trs = nullptr;
    vyn::widgets::CalcEdit *meOdleglosc_Od_Poprzednika = nullptr;
    vyn::widgets::CalcEdit *meKolejnosc = nullptr;

private:
    TvynEditId2 *m_miejscowosc = nullptr;
    TvynEditId2 *m_trasa = nullptr;
};
