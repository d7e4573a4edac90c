// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrKrtEdc: the edit form of an identity card (KARTY, MI_KRT): code, symbol, remarks, the inactive
// flag and the holding employee, picked among the active ones (one made inactive meanwhile is
// refused) or cleared; a card without an employee is stored with none (NULL).

#include "uxfrEdycja.h"

class TvynEditId2;

namespace vyn::widgets {
class ButtonEdit;
class CheckBoxEdit;
class MemoEdit;
class TextEdit;
}   // namespace vyn::widgets

class TfrKrtEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrKrtEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrKrtEdc() override;

    void PrzypiszKontrolki() override;
    void WczytajWartosci(TMapa *wartosci) override;
    // Button 0 picks an active employee, button 1 clears the field.
    void edFk_Krt_PrcPropertiesButtonClick(int przycisk);

    vyn::widgets::TextEdit *edKod = nullptr;
    vyn::widgets::TextEdit *edSymbol = nullptr;
    vyn::widgets::MemoEdit *meUwagi = nullptr;
    vyn::widgets::CheckBoxEdit *ckNieaktywny = nullptr;
    vyn::widgets::ButtonEdit *edFk_Krt_Prc = nullptr;

private:
    TvynEditId2 *m_pracownik = nullptr;
};
