// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrDplDlg: the period dialog (DI_DPL): the dates DATA_OD ("Od") and DATA_DO ("Do") as short-date
// texts, none proposed. A start later than the end is refused; equal dates are a one-day period.
// The period dialog of the application forms with its own title.

#include "ufrOkresDlg.h"

class TfrDplDlg : public TfrOkresDlg
{
    Q_OBJECT
public:
    TfrDplDlg(TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrDplDlg() override;
};
