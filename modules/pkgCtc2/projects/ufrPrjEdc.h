// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrPrjEdc: the edit form of one CRM project (MI_PRJ): code and name, planned dates (today for a new
// project, an emptied one stored as none), the type chosen from those already used or typed anew,
// the budget and the description.

#include "uxfrEdycja.h"

namespace vyn::widgets {
class CalcEdit;
class ComboBoxEdit;
class DateEdit;
class MemoEdit;
class TextEdit;
}   // namespace vyn::widgets

class TfrPrjEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrPrjEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrPrjEdc() override;

    void PrzypiszKontrolki() override;

    vyn::widgets::TextEdit *edKod = nullptr;
    vyn::widgets::TextEdit *edNazwa = nullptr;
    vyn::widgets::MemoEdit *meOpis = nullptr;
    vyn::widgets::DateEdit *dtData_Rozpoczecia_Planowana = nullptr;
    vyn::widgets::DateEdit *dtData_Zakonczenia_Planowana = nullptr;
    vyn::widgets::ComboBoxEdit *cbTyp_Projektu = nullptr;
    vyn::widgets::CalcEdit *meBudzet = nullptr;
};
