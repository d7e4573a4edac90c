// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrEtkEdc: the label editor (MI_ETK): the text and "Niewidoczne w planowaniu produkcji" (STATUS
// 1). A new or cloned label is filed under the register of the caller's _MI: FK_ETK_EWD preset to
// the register row (EWIDENCJA) of that identifier number, empty when there is none.

#include "uxfrEdycja.h"

namespace vyn::widgets {
class CheckBoxEdit;
class TextEdit;
}   // namespace vyn::widgets

class TfrEtkEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrEtkEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrEtkEdc() override;

    void PrzypiszKontrolki() override;

    vyn::widgets::TextEdit *edVyn_Etykieta = nullptr;
    vyn::widgets::TextEdit *edFk_Etk_Ewd = nullptr;
    vyn::widgets::CheckBoxEdit *ckStatus = nullptr;
};
