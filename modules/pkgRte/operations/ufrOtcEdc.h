// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrOtcEdc: the edit form of a technological operation (MI_OTC): code, name, kind, work-centre
// type (picked in the type list), description and the norm factor, editable only while the norms
// are to be updated by it.

#include "uxfrEdycja.h"

class TvynEditId2;

namespace vyn::widgets {
class ButtonEdit;
class CalcEdit;
class CheckBoxEdit;
class MemoEdit;
class RadioGroupEdit;
class TextEdit;
}   // namespace vyn::widgets

class TfrOtcEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrOtcEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrOtcEdc() override;

    void PrzypiszKontrolki() override;
    void AfterCreate() override;
    void BeforeShow() override;
    // 1: the factor enabled exactly while the norm update is ticked.
    void ControlsDep(int sekcja);
    // The type picked in the type list, placed on the current one; a cancelled pick keeps it.
    void edFk_TgnButtonClick();

    TvynEditId2 *Typ() const { return m_typ; }

    vyn::widgets::TextEdit *edKod = nullptr;
    vyn::widgets::TextEdit *edNazwa = nullptr;
    vyn::widgets::RadioGroupEdit *rgTyp = nullptr;
    vyn::widgets::ButtonEdit *edFk_Tgn = nullptr;
    vyn::widgets::MemoEdit *meOpis = nullptr;
    vyn::widgets::CheckBoxEdit *ckAktualizacja_Norm = nullptr;
    vyn::widgets::CalcEdit *meWsp_Aktualizacji_Norm = nullptr;

private:
    TvynEditId2 *m_typ = nullptr;
};
