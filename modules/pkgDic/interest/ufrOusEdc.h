// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrOusEdc: the edit form of one statutory interest period (MI_OUS): its first and last day (the
// first fixed once saved) and the annual rate in percent.

#include "uxfrEdycja.h"

namespace vyn::widgets {
class CalcEdit;
class DateEdit;
}   // namespace vyn::widgets

class TfrOusEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrOusEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrOusEdc() override;

    void PrzypiszKontrolki() override;

    vyn::widgets::DateEdit *dtData_Od = nullptr;
    vyn::widgets::DateEdit *dtData_Do = nullptr;
    vyn::widgets::CalcEdit *meStawka = nullptr;
};
