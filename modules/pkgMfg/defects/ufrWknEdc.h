// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrWknEdc: the edit form of one product defect (MI_WKN): code and description. Its group is never
// picked here: the picker sits hidden in the hidden header, a new defect takes the group from the
// preset values (the defects tab of a group), a stored defect keeps its own.

#include "uxfrEdycja.h"

class TvynEditId2;

namespace vyn::widgets {
class ButtonEdit;
class MemoEdit;
class TextEdit;
}   // namespace vyn::widgets

class TfrWknEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrWknEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrWknEdc() override;

    void PrzypiszKontrolki() override;
    // Editing: the stored group, whatever the caller's values put into the picker.
    void WczytajWartosci(TMapa *wartosci) override;

    vyn::widgets::TextEdit *edKod = nullptr;
    vyn::widgets::MemoEdit *meOpis = nullptr;
    vyn::widgets::ButtonEdit *edFk_Wkg = nullptr;
    // The group picker, owned by the form's bindings.
    TvynEditId2 *Grupa = nullptr;
};
