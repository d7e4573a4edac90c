// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrDpzSprRaportDlg: the options of the sales reports (" · RAPORT HANDLOWY · "): the period
// (DATA_OD, DATA_DO, empty for no bound), the grouping (TYP "0" by product, "1" by contractor) and,
// for the product grouping only, the warehouse group FK_GPU (0 and "WSZYSTKIE" for every group,
// chosen in the list of MI_GPU). Nothing is checked. No dialog identifier is registered for it.

#include "uxfrDialog.h"

class QPushButton;
class TvynEditId2;

namespace vyn::widgets {
class ButtonEdit;
class ComboBoxEdit;
class DateEdit;
class LayoutItem;
class TextEdit;
}   // namespace vyn::widgets

class TfrDpzSprRaportDlg : public TxfrDialog
{
    Q_OBJECT
public:
    TfrDpzSprRaportDlg(TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrDpzSprRaportDlg() override;

    void PrzypiszKontrolki() override;
    int SprawdzPoprawnosc() override;
    void AfterCreate() override;

    void cbTypSelect();
    void btGpuClick();
    void btCzyscClick();
    void edFk_GpuPropertiesButtonClick(int przycisk);

    vyn::widgets::DateEdit *dtData1 = nullptr;
    vyn::widgets::DateEdit *dtData2 = nullptr;
    vyn::widgets::ComboBoxEdit *cbTyp = nullptr;
    vyn::widgets::TextEdit *edTyp = nullptr;
    vyn::widgets::ButtonEdit *edFk_Gpu = nullptr;
    QPushButton *btGpu = nullptr;
    QPushButton *btCzysc = nullptr;
    vyn::widgets::LayoutItem *lciGpu = nullptr;
    TvynEditId2 *Gpu = nullptr;
};
