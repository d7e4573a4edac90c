// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrSzpEdc: the edit form of one payment method (MI_SZP): code, printed name, default term, display
// position, the default register of the firm (and whether it may be changed), the default shipping
// method, description and accounting identifier. When shown it notes the position it shows under
// PI_STARA_WART in the caller's parameters, for the renumbering after the save. A copy starts with
// position 0, so that it goes last unless the user gives it a place.

#include "uxfrEdycja.h"

class TvynComboBoxId2;

namespace vyn::widgets {
class CalcEdit;
class CheckBoxEdit;
class ComboBoxEdit;
class MemoEdit;
class TextEdit;
}   // namespace vyn::widgets

class TfrSzpEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrSzpEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrSzpEdc() override;

    void PrzypiszKontrolki() override;
    void AfterCreate() override;
    void WczytajWartosci(TMapa *wartosci) override;
    void FormShow();

    vyn::widgets::TextEdit *edKod = nullptr;
    vyn::widgets::TextEdit *edNazwa = nullptr;
    vyn::widgets::CalcEdit *meTermin_Zaplaty = nullptr;
    vyn::widgets::MemoEdit *meOpis = nullptr;
    vyn::widgets::CalcEdit *meKolejnosc = nullptr;
    vyn::widgets::CheckBoxEdit *ckZmiana_Rbn = nullptr;
    vyn::widgets::ComboBoxEdit *cbFk_Rbn = nullptr;
    vyn::widgets::ComboBoxEdit *cbFk_Sws = nullptr;
    vyn::widgets::TextEdit *edSzp_Ksiegowosc = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    TvynComboBoxId2 *m_rejestr = nullptr;   // the pickers are owned by the bindings
    TvynComboBoxId2 *m_wysylka = nullptr;
};
