// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrZsrEdc: the consumption correction of one component (MI_ZSR), filled from the component view:
// the material and its norm shown, never changed; the consumption, purpose and reason edited; the stage
// changed only where the opener allows it. The box "Rezerwuj/zwolnij rezerwację automatycznie" is
// offered for a line reserved by hand; on confirmation the consumption and the box go back to the
// component logic in the parameters, which reserves or releases after the form.

#include "uxfrEdycja.h"

class QLabel;
class TvynComboBoxId2;
class TvynEditId2;

namespace vyn::widgets {
class ButtonEdit;
class CalcEdit;
class CheckBoxEdit;
class ComboBoxEdit;
class LabelEdit;
class MemoEdit;
class TextEdit;
}   // namespace vyn::widgets

class TfrZsrEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrZsrEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrZsrEdc() override;

    void PrzypiszKontrolki() override;
    // "Rezerwacja" shown (and ticked) only for a line reserved by hand.
    void AfterCreate() override;
    // The material's unit beside both quantities; the stage enabled by "FK_ZSR_EPR_ENABLED".
    void BeforeShow() override;
    // The bound values but the norm and the recipe flags; the consumption and the box into the params.
    void WczytajWartosci(TMapa *wartosci) override;

    vyn::widgets::ButtonEdit *edFk_Prd = nullptr;
    vyn::widgets::CalcEdit *meIlosc_Receptura = nullptr;
    vyn::widgets::CalcEdit *meIlosc_Zuzyta = nullptr;
    vyn::widgets::TextEdit *edPrzeznaczenie = nullptr;
    vyn::widgets::LabelEdit *laFk_Dpz = nullptr;
    vyn::widgets::MemoEdit *meUwagi = nullptr;
    vyn::widgets::LabelEdit *laFk_Zsr_Zprpz = nullptr;
    vyn::widgets::ComboBoxEdit *cbFk_Zsr_Epr = nullptr;
    vyn::widgets::CheckBoxEdit *ckRezerwuj = nullptr;
    QLabel *laJm1 = nullptr;
    QLabel *laJm2 = nullptr;
    // The material picker and the stage combo, owned by the form's bindings.
    TvynEditId2 *Produkt = nullptr;
    TvynComboBoxId2 *Etap = nullptr;
};
