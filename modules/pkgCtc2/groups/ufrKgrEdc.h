// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrKgrEdc: the edit form of one contractor group (MI_KGR): its code, its parent group picked in
// the group tree's choice window (first button) or cleared (second button), and its description.
// A parent below 1 (none, "0", empty, not a number) is saved as NULL.

#include "uxfrEdycja.h"

class TvynEditId2;

namespace vyn::widgets {
class ButtonEdit;
class MemoEdit;
class TextEdit;
}   // namespace vyn::widgets

class TfrKgrEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrKgrEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrKgrEdc() override;

    void PrzypiszKontrolki() override;
    void WczytajWartosci(TMapa *wartosci) override;
    void BeforeShow() override;

    // 0 picks the parent in the group tree, 1 clears it.
    void edFk_GpuPropertiesButtonClick(int przycisk);

    vyn::widgets::TextEdit *edKod = nullptr;
    vyn::widgets::ButtonEdit *edFk_Kgr = nullptr;
    vyn::widgets::MemoEdit *meOpis = nullptr;

private:
    TvynEditId2 *m_rodzic = nullptr;   // owned by the form's bindings
};
