// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrGpuEdc: the edit form of one warehouse group (MI_GPU): its code, its parent group picked in
// the groups' choice window (first button) or cleared (second button), and its description. A
// group without a parent ("0") is saved with FK_GPU NULL.

#include "uxfrEdycja.h"

class TvynEditId2;

namespace vyn::widgets {
class ButtonEdit;
class MemoEdit;
class TextEdit;
}   // namespace vyn::widgets

class TfrGpuEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrGpuEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrGpuEdc() override;

    void PrzypiszKontrolki() override;
    void WczytajWartosci(TMapa *wartosci) override;

    // 0 picks the parent in the groups' choice window, 1 clears it.
    void edFk_GpuPropertiesButtonClick(int przycisk);

    vyn::widgets::TextEdit *edKod = nullptr;
    vyn::widgets::ButtonEdit *edFk_Gpu = nullptr;
    vyn::widgets::MemoEdit *meOpis = nullptr;

private:
    TvynEditId2 *m_rodzic = nullptr;   // owned by the form's bindings
};
