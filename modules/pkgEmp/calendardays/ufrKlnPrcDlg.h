// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrKlnPrcDlg (DI_KLN_PRC): the properties of one work day or a run of days: status, working hours
// with their total (past midnight too), colour, remarks and, when the caller gives a first day, the
// period. The values map brings the template as FK_KZP_KPS (an integer, else nothing opens and the
// opener answers -1) and takes back exactly the nine bound keys, the template as FK_KSZ_KPS.
// With the parameter TRYB = "KDN" it asks for an employee's calendar day: no template, the statuses
// of the calendar days, and the absence reason while "Nieobecny" is chosen.

#include "uxfrDialog.h"

#include <QColor>

class QLabel;
class QPushButton;
class TvynComboBoxId2;
class TvynEditId2;

namespace vyn::widgets {
class ButtonEdit;
class ComboBoxEdit;
class DateEdit;
class LayoutItem;
class MemoEdit;
class RadioGroupEdit;
class TextEdit;
class TimeEdit;
}   // namespace vyn::widgets

class TfrKlnPrcDlg : public TxfrDialog
{
    Q_OBJECT
public:
    TfrKlnPrcDlg(TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrKlnPrcDlg() override;

    void PrzypiszKontrolki() override;
    int SprawdzPoprawnosc() override;
    void AfterCreate() override;

    // The calendar-day variant (TRYB = "KDN").
    bool TrybDnia() const { return m_trybDnia; }
    // The hours (and the reason in the day variant) follow the chosen status.
    void rgStatusPropertiesChange();
    // " Łącznie: " and the working time, past midnight when the end is not after the start.
    void ObliczCzasPracy();
    // The picker's colour into KOLOR as its decimal number (red in the low byte).
    void UstawKolor(const QColor &kolor);
    QColor Kolor() const { return m_kolor; }
    // The reasons list chooses the reason.
    void cxButtonEdit1PropertiesButtonClick();

    vyn::widgets::ComboBoxEdit *cbSzablon = nullptr;
    vyn::widgets::DateEdit *dtDataOd = nullptr;
    vyn::widgets::DateEdit *dtDataDo = nullptr;
    vyn::widgets::RadioGroupEdit *rgStatus = nullptr;
    vyn::widgets::TimeEdit *dtGodzina_Pracy_Od = nullptr;
    vyn::widgets::TimeEdit *dtGodzina_Pracy_Do = nullptr;
    QLabel *laPracuje = nullptr;
    vyn::widgets::TextEdit *edKolor = nullptr;
    QPushButton *cbKolor = nullptr;
    vyn::widgets::ButtonEdit *edFkPbn = nullptr;
    vyn::widgets::MemoEdit *meUwagi = nullptr;

    QWidget *lcgSzablon = nullptr;
    QWidget *lcgOkres = nullptr;
    QWidget *lcgGodziny = nullptr;
    QWidget *lcgPowod = nullptr;

private:
    void zbudujGodziny();
    void wybierzKolor();

    bool m_trybDnia = false;
    int m_szablon = 0;
    QColor m_kolor;
    TvynComboBoxId2 *m_szablony = nullptr;
    TvynEditId2 *m_powod = nullptr;
};
