// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrDplEdc: the edit form of a plan row (MI_DPL): its planned day and planned time in minutes.
// The object and the activity are the generation's and stay as they are.

#include "uxfrEdycja.h"

namespace vyn::widgets {
class DateEdit;
class TextEdit;
}   // namespace vyn::widgets

class TfrDplEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrDplEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);

    void PrzypiszKontrolki() override;
    // The controls' values, never as a multi-record edit, merged into the map.
    void WczytajWartosci(TMapa *wartosci) override;

    vyn::widgets::DateEdit *deDataPlanowana = nullptr;
    vyn::widgets::TextEdit *edCzasPlanowany = nullptr;
};
