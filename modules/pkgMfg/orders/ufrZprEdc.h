// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrZprEdc (MI_ZPR): the production order header over the document header base (kind "ZPR" when
// the values name none): the product group (chosen for a new order unless the opener gave one, never
// changed afterwards), the planned start and end (the end follows the start and never lies before
// it), the production week of the start (ISO weeks, hidden), the own number captioned by the kind
// and the priority. Every save writes the default warehouse; a new order is saved at 1.

#include "ufrDokumentyEdc.h"

class TvynComboBoxId2;

namespace vyn::widgets {
class ComboBoxEdit;
class DateEdit;
class TextEdit;
}   // namespace vyn::widgets

class TfrZprEdc : public TfrDokumentyEdc
{
    Q_OBJECT
public:
    TfrZprEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrZprEdc() override;

    void PrzypiszKontrolki() override;
    void AfterCreate() override;
    void BeforeShow() override;
    void UstawKontrolki() override;
    void WczytajWartosci(TMapa *wartosci) override;

    // 1: an end before the start is set back to it; 2: the end set to the start (once created);
    // 3: the production week of the start. Any other section is refused with an error message.
    void ZasadaDat(int sekcja);

    vyn::widgets::ComboBoxEdit *cbFk_Gpr = nullptr;
    vyn::widgets::DateEdit *dtPlanowana_Data_Rozpoczecia = nullptr;
    vyn::widgets::DateEdit *dtPlanowana_Data_Zakonczenia = nullptr;
    vyn::widgets::TextEdit *edNumer_Wewnetrzny = nullptr;
    vyn::widgets::ComboBoxEdit *cbTydzien_Produkcyjny = nullptr;
    vyn::widgets::TextEdit *edPriorytet = nullptr;

private:
    TvynComboBoxId2 *m_grupa = nullptr;
};
