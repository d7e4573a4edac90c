// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrDplDlg: the period dialog (DI_DPL): the dates DATA_OD ("Od") and DATA_DO ("Do") as short-date
// texts. A start later than the end is refused; equal dates are a one-day period.

#include "uxfrDialog.h"

namespace vyn::widgets {
class DateEdit;
} // namespace vyn::widgets

class TfrDplDlg : public TxfrDialog
{
    Q_OBJECT
public:
    TfrDplDlg(TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrDplDlg() override;

    void PrzypiszKontrolki() override;
    int SprawdzPoprawnosc() override;

    vyn::widgets::DateEdit *dtOd = nullptr;
    vyn::widgets::DateEdit *dtDo = nullptr;
};
