// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrNczEdc: the edit form of a time norm: hours, minutes and seconds in one row under "Norma
// czasowa", the tolerance, the piecework rate and the number of activities. Its time unit is kept
// out of sight: a new norm takes the default unit, a stored one keeps its own.

#include "uxfrEdycja.h"

class TvynComboBoxId2;

namespace vyn::widgets {
class CalcEdit;
class ComboBoxEdit;
}   // namespace vyn::widgets

class TfrNczEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrNczEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);

    void PrzypiszKontrolki() override;
    void BeforeShow() override;

    vyn::widgets::CalcEdit *meGodzina = nullptr;
    vyn::widgets::CalcEdit *meMinuta = nullptr;
    vyn::widgets::CalcEdit *meSekunda = nullptr;
    vyn::widgets::CalcEdit *meTolerancja = nullptr;
    vyn::widgets::CalcEdit *meStawkaZaAkord = nullptr;
    vyn::widgets::CalcEdit *meIlosc_Czynnosci = nullptr;
    vyn::widgets::ComboBoxEdit *cbFk_Cjm = nullptr;

private:
    TvynComboBoxId2 *m_jednostka = nullptr;
};
