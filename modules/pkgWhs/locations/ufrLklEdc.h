// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrLklEdc: the edit form of one storage location (MI_LKL): its code, and the warehouse it belongs
// to in a hidden label, taken from the values the warehouse's list presets. The order is never
// written here: the list's move buttons change it.

#include "uxfrEdycja.h"

namespace vyn::widgets {
class LabelEdit;
class TextEdit;
}   // namespace vyn::widgets

class TfrLklEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrLklEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrLklEdc() override;

    void PrzypiszKontrolki() override;
    void BeforeShow() override;
    void WczytajWartosci(TMapa *wartosci) override;

    vyn::widgets::TextEdit *edKod = nullptr;
    vyn::widgets::LabelEdit *laFk_Lkl_Mgz = nullptr;
};
