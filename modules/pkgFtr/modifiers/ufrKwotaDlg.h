// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrKwotaDlg (DI_KWOTA): one amount (KWOTA, default 0) entered with the sale-price editor. It checks
// nothing of its own: confirmed, it closes with 1 and the values map holds exactly KWOTA; cancelled,
// 0 and the map as it was.

#include "uxfrDialog.h"

namespace vyn::widgets {
class CalcEdit;
}   // namespace vyn::widgets

class TfrKwotaDlg : public TxfrDialog
{
    Q_OBJECT
public:
    TfrKwotaDlg(TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrKwotaDlg() override;

    void PrzypiszKontrolki() override;

    vyn::widgets::CalcEdit *meKwota = nullptr;
};
