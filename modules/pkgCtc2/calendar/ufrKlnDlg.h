// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrKlnDlg (DI_KLN): the go-to-date dialog of the calendars: a date (DATA, "yyyy-mm-dd" in) and a
// view name (TYP_WIDOKU, free text: "Dzienny", "Tygodniowy", "Miesięczny", "Dni robocze" or empty).
// Confirmed, the values map holds the date box's text and the name as typed; cancelled, it stays.

#include "uxfrDialog.h"

namespace vyn::widgets {
class ComboBoxEdit;
class DateEdit;
}   // namespace vyn::widgets

class TfrKlnDlg : public TxfrDialog
{
    Q_OBJECT
public:
    TfrKlnDlg(TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrKlnDlg() override;

    void PrzypiszKontrolki() override;
    void AfterCreate() override;

    vyn::widgets::DateEdit *dtData = nullptr;
    vyn::widgets::ComboBoxEdit *cbTyp_Widoku = nullptr;
};
