// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrDdpDlg (DI_DDP): the choice before a document's duplicate is printed (" · DUPLIKAT DOKUMENTU · "):
// a new duplicate with its date of issue, or one issued before, picked from the list of the
// document's duplicates (MI_DDP, parameter DEW_ID). Confirmed, the values map carries TRYB ("0"
// new, "1" earlier), DATA and DDP_ID.

#include "uxfrDialog.h"

class TvynEditId2;

namespace vyn::widgets {
class ButtonEdit;
class DateEdit;
class RadioGroupEdit;
}   // namespace vyn::widgets

class TfrDdpDlg : public TxfrDialog
{
    Q_OBJECT
public:
    TfrDdpDlg(TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrDdpDlg() override;

    void PrzypiszKontrolki() override;
    // 1; -201 after "Nie wybrano dokumentu do druku!" when an earlier duplicate is asked for and
    // none is picked.
    int SprawdzPoprawnosc() override;
    void AfterCreate() override;

    void rg1Click();
    // Button 0 opens the duplicates list in choose mode; the chosen id goes into the picker.
    void edId_DdpPropertiesButtonClick(int przycisk);
    // The date edit only for a new duplicate, the picker only for an earlier one.
    void xRefresh();

    vyn::widgets::RadioGroupEdit *rg1 = nullptr;
    vyn::widgets::DateEdit *dtDataWystawienia = nullptr;
    vyn::widgets::ButtonEdit *edId_Ddp = nullptr;

private:
    TvynEditId2 *m_duplikat = nullptr;   // owned by the bound controls
};
