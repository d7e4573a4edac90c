// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrRejestryVatDlg (DI_REJESTRY_VAT): the period of the VAT registers and, by the caller, the
// registers (WYBOR_REJESTROW "1") and the export type (shown unless DODAJ is "1"). Confirmed, the
// values hold DATA_OD, DATA_DO, REJZAK, REJSPR and TYP_EKS, hidden controls included; nothing is
// checked.

#include "uxfrDialog.h"

namespace vyn::widgets {
class CheckBoxEdit;
class ComboBoxEdit;
class DateEdit;
class LayoutGroup;
class LayoutItem;
}   // namespace vyn::widgets

class TfrRejestryVatDlg : public TxfrDialog
{
    Q_OBJECT
public:
    TfrRejestryVatDlg(TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrRejestryVatDlg() override;

    void PrzypiszKontrolki() override;
    void AfterCreate() override;

    vyn::widgets::DateEdit *dtData1 = nullptr;
    vyn::widgets::DateEdit *dtData2 = nullptr;
    vyn::widgets::CheckBoxEdit *ckRejSpr = nullptr;
    vyn::widgets::CheckBoxEdit *ckRejZak = nullptr;
    vyn::widgets::ComboBoxEdit *cbTypEks = nullptr;
    vyn::widgets::LayoutGroup *lcgWyborRejestrow = nullptr;
    vyn::widgets::LayoutItem *lccTypEks = nullptr;
};
