// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrSrwCykliczneDlg: how many cyclic copies of a service order to make (DI_SRW_CYKLICZNE): the
// count ILE_ZLECEN and the step CO_ILE_OKRESOW as typed, and the unit OKRES ("1" hours, "2" days,
// "3" weeks, "4" months, "5" years; "1" when none is selected). The numbers are checked by the
// caller.

#include "uxfrDialog.h"

namespace vyn::widgets {
class ComboBoxEdit;
class TextEdit;
}   // namespace vyn::widgets

class TfrSrwCykliczneDlg : public TxfrDialog
{
    Q_OBJECT
public:
    TfrSrwCykliczneDlg(TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrSrwCykliczneDlg() override;

    void PrzypiszKontrolki() override;
    int SprawdzPoprawnosc() override;

    vyn::widgets::TextEdit *edIleZlecen = nullptr;
    vyn::widgets::TextEdit *edCoIle = nullptr;
    vyn::widgets::ComboBoxEdit *cbOkres = nullptr;
};
