// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrKjkEdc (MI_KJK): the quality-control document over the document header base (kind "KJK"): the
// controlled subject (batch shown; stage and order item kept hidden), the inspector, the date of the
// control, its result and remarks, and the tab of the control's defect entries, read through the
// open transaction of the control's logic. Every save clears NOWY, writes the inspector as UZT_ID
// and NULL for a subject key below 1.

#include "ufrDokumentyEdc.h"

class TvynEditId2;

namespace vyn::widgets {
class ButtonEdit;
class DateEdit;
class LayoutGroup;
class RadioGroupEdit;
}   // namespace vyn::widgets

class TfrKjkEdc : public TfrDokumentyEdc
{
    Q_OBJECT
public:
    TfrKjkEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrKjkEdc() override;

    void RamkiZalezne() override;
    // A cell being edited in the defects tab is taken first.
    int Zatwierdz() override;
    void PrzypiszKontrolki() override;
    void WczytajWartosci(TMapa *wartosci) override;
    void AfterCreate() override;
    void UstawKontrolki() override;

    vyn::widgets::ButtonEdit *edFk_Epr = nullptr;
    vyn::widgets::ButtonEdit *edFk_Uzt = nullptr;
    vyn::widgets::DateEdit *dtData_Kontroli = nullptr;
    vyn::widgets::RadioGroupEdit *rgWynik = nullptr;
    vyn::widgets::ButtonEdit *edFk_Prt = nullptr;
    vyn::widgets::ButtonEdit *edFk_Zprpz = nullptr;
    vyn::widgets::LayoutGroup *lcgDetails = nullptr;

private:
    void tytul();
    // The pickers, owned by the form's bindings.
    TvynEditId2 *m_etap = nullptr;
    TvynEditId2 *m_kontroler = nullptr;
    TvynEditId2 *m_partia = nullptr;
    TvynEditId2 *m_pozycja = nullptr;
};
