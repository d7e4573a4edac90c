// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrGcnGrEdc: the form of a price group of a product group (MI_GCNGR): its code and the switch that
// carries it to the products of the product group, ticked for a new group. The product group comes
// from the list's master (no visible control); the form saves through LogGcnGr.

#include "uxfrEdycja.h"

namespace vyn::widgets {
class CheckBoxEdit;
class LabelEdit;
class TextEdit;
}   // namespace vyn::widgets

class TfrGcnGrEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrGcnGrEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrGcnGrEdc() override;

    void PrzypiszKontrolki() override;

    vyn::widgets::TextEdit *edKod = nullptr;
    vyn::widgets::CheckBoxEdit *ckAktualizuj = nullptr;
    vyn::widgets::LabelEdit *laFk_Gpr = nullptr;
};
