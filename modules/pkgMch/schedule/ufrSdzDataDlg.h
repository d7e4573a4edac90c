// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrSdzDataDlg: how to move the planned dates of scheduled activities (DI_SDZ_DATA): to one day
// ("Przenieś na dzień", DATA) or by a number of periods of a unit ("Przenieś o", ILOSC_OKRESOW of
// FK_DZL_OJD from OKRESY_JEDNOSTKI). The result map carries all three values and RODZAJ ("0" to the
// day, "1" by periods) whichever way was chosen.

#include "uxfrDialog.h"

class QRadioButton;
class TvynComboBoxId2;

namespace vyn::widgets {
class CalcEdit;
class ComboBoxEdit;
class DateEdit;
class LayoutGroup;
class LayoutItem;
}   // namespace vyn::widgets

class TfrSdzDataDlg : public TxfrDialog
{
    Q_OBJECT
public:
    TfrSdzDataDlg(TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrSdzDataDlg() override;

    void AfterCreate() override;
    void PrzypiszKontrolki() override;
    // "Przenieś o" with 0 periods: the error and -300 (the dialog stays open); otherwise 1.
    int SprawdzPoprawnosc() override;
    void WczytajWartosci(TMapa *wartosci) override;

    void rbDataClick();
    void rbOkresClick();

    QRadioButton *rbData = nullptr;
    QRadioButton *rbOkres = nullptr;
    vyn::widgets::DateEdit *dtData = nullptr;
    vyn::widgets::CalcEdit *edIlosc_Okresow = nullptr;
    vyn::widgets::ComboBoxEdit *cbFk_Dzl_Ojd = nullptr;
    vyn::widgets::LayoutItem *lciDzien = nullptr;
    vyn::widgets::LayoutGroup *lcgOkresy = nullptr;

private:
    TvynComboBoxId2 *m_jednostki = nullptr;   // the binding of cbFk_Dzl_Ojd, owned by Kontrolki
};
