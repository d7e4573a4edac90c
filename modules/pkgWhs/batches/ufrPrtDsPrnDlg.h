// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrPrtDsPrnDlg (DI_PRT_DS_PRN): how many labels of a batch to print (LICZBA_KOPII) and the
// quantity per package printed on them (ILOSC_W_OPAKOWANIU, a free text).

#include "uxfrDialog.h"

namespace vyn::widgets {
class CalcEdit;
class TextEdit;
}   // namespace vyn::widgets

class TfrPrtDsPrnDlg : public TxfrDialog
{
    Q_OBJECT
public:
    TfrPrtDsPrnDlg(TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrPrtDsPrnDlg() override;

    void PrzypiszKontrolki() override;

    vyn::widgets::CalcEdit *edIloscKopii = nullptr;
    vyn::widgets::TextEdit *edIloscWOpakowaniu = nullptr;
};
