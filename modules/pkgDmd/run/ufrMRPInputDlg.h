// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrMRPInputDlg (DI_MRPINPUT): the parameters of one MRP run. The value map takes back the horizon,
// the kind of end date, the switches of the run, the production-order statuses and the warehouses of
// the demand and of the stock ("MGZ_ID_LIST_ZPT", "MGZ_ID_LIST_STN": "-1" and the ticked ids).

#include "uxfrDialog.h"

class QListWidget;

namespace vyn::widgets {
class CheckBoxEdit;
class ComboBoxEdit;
class DateEdit;
class LayoutGroup;
class LayoutItem;
}   // namespace vyn::widgets

class TfrMRPInputDlg : public TxfrDialog
{
    Q_OBJECT
public:
    TfrMRPInputDlg(TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrMRPInputDlg() override;

    void PrzypiszKontrolki() override;
    void WczytajWartosci(TMapa *wartosci) override;
    // -1 with a message when the start is after the end; 1 otherwise.
    int SprawdzPoprawnosc() override;
    void AfterCreate() override;

    // Every warehouse into both lists, ticked.
    void WczytajMagazyny();
    QString GetMgzIdZapotrzebowanie() const;
    QString GetMgzIdStany() const;
    // The "Stany" tab shows while the current stock is taken into account.
    void ckUseSZPropertiesChange();

    vyn::widgets::DateEdit *dtDateFrom = nullptr;
    vyn::widgets::DateEdit *dtDateTo = nullptr;
    vyn::widgets::LayoutGroup *lcgZakladki = nullptr;
    vyn::widgets::ComboBoxEdit *cbEndDateType = nullptr;
    vyn::widgets::CheckBoxEdit *ckUseSZ = nullptr;
    vyn::widgets::CheckBoxEdit *ckUseZZ = nullptr;
    vyn::widgets::CheckBoxEdit *ckUseMOQ = nullptr;
    vyn::widgets::CheckBoxEdit *ckUseFOQ = nullptr;
    vyn::widgets::CheckBoxEdit *ckUseLT = nullptr;
    vyn::widgets::CheckBoxEdit *ckUsePD = nullptr;
    vyn::widgets::CheckBoxEdit *ckUsePP = nullptr;
    vyn::widgets::CheckBoxEdit *ckNiezaplanowane = nullptr;
    vyn::widgets::CheckBoxEdit *ckZaplanowane = nullptr;
    vyn::widgets::CheckBoxEdit *ckProdukcjaRozpoczeta = nullptr;
    vyn::widgets::CheckBoxEdit *ckZoBrudnopis = nullptr;
    vyn::widgets::CheckBoxEdit *ckZoZatwierdzone = nullptr;
    vyn::widgets::CheckBoxEdit *ckDebug = nullptr;
    vyn::widgets::LayoutItem *lciDebug = nullptr;
    QListWidget *clbZapotrzebowanie = nullptr;
    QListWidget *clbStany = nullptr;
};
