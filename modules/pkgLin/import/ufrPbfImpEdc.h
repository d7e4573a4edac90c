// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrPbfImpEdc (MI_PBFIMP): the edit form of one imported receipt line: the supplier's code, name,
// barcode, quantity, price and the unit it was matched to (shown, not changed on edit). Saving is
// the base's, through the imported lines' logic.

#include "uxfrEdycja.h"

class TvynComboBoxId2;

namespace vyn::widgets {
class CalcEdit;
class ComboBoxEdit;
class TextEdit;
}   // namespace vyn::widgets

class TfrPbfImpEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrPbfImpEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrPbfImpEdc() override;

    void PrzypiszKontrolki() override;

    vyn::widgets::TextEdit *edKod_U_Dostawcy = nullptr;
    vyn::widgets::TextEdit *edNazwa = nullptr;
    vyn::widgets::TextEdit *edKod_Kreskowy = nullptr;
    vyn::widgets::CalcEdit *edIlosc = nullptr;
    vyn::widgets::CalcEdit *edCena_Zakupu = nullptr;
    vyn::widgets::ComboBoxEdit *cbFk_Jm = nullptr;

private:
    TvynComboBoxId2 *m_jednostka = nullptr;
};
