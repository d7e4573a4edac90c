// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrSpsEdc: the edit form of a downtime: its start and end (date, hours and minutes); the order
// and the kind (planned or actual) come preset and stay hidden.

#include "uxfrEdycja.h"

namespace vyn::widgets {
class DateEdit;
class LabelEdit;
class TimeEdit;
}   // namespace vyn::widgets

class TfrSpsEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrSpsEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);

    void PrzypiszKontrolki() override;

    vyn::widgets::DateEdit *dtData_Od = nullptr;
    vyn::widgets::TimeEdit *dtCzas_Od = nullptr;
    vyn::widgets::DateEdit *dtData_Do = nullptr;
    vyn::widgets::TimeEdit *dtCzas_Do = nullptr;
    vyn::widgets::LabelEdit *laFk_Sps_Srw = nullptr;
    vyn::widgets::LabelEdit *laRzeczywisty = nullptr;
};
