// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrZlnEdc: the edit form of a production order: code, product, quantity, the optional earliest
// start and latest finish (unticked: NULL), status and remarks.

#include "uxfrEdycja.h"

class TvynEditId2;

namespace vyn::widgets {
class ButtonEdit;
class CalcEdit;
class CheckBoxEdit;
class DateEdit;
class MemoEdit;
class RadioGroupEdit;
class TextEdit;
}   // namespace vyn::widgets

class TfrZlnEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrZlnEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);

    void PrzypiszKontrolki() override;

    // The chosen product replaces the shown one; a cancelled choice keeps it.
    void edFk_Zln_WrbPropertiesButtonClick(int przycisk);

    vyn::widgets::TextEdit *edKod = nullptr;
    vyn::widgets::ButtonEdit *edFk_Zln_Wrb = nullptr;
    vyn::widgets::CalcEdit *edIlosc = nullptr;
    vyn::widgets::CheckBoxEdit *ckData_Min = nullptr;
    vyn::widgets::DateEdit *dtData_Min = nullptr;
    vyn::widgets::CheckBoxEdit *ckData_Max = nullptr;
    vyn::widgets::DateEdit *dtData_Max = nullptr;
    vyn::widgets::RadioGroupEdit *rgStatus = nullptr;
    vyn::widgets::MemoEdit *meUwagi = nullptr;

private:
    TvynEditId2 *m_wyrob = nullptr;
};
