// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrUrpEdc: the edit form of a leave (URLOPY, MI_URP): the employee (fixed), the first and last
// day and, counted on every change of a day, the calendar days, the leave days (saved) and the free
// days of the period: Saturdays, Sundays and days off in the employee's calendar.

#include "uxfrEdycja.h"

class TvynComboBoxId2;

namespace vyn::widgets {
class ComboBoxEdit;
class DateEdit;
class TextEdit;
}   // namespace vyn::widgets

class TfrUrpEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrUrpEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrUrpEdc() override;

    void PrzypiszKontrolki() override;
    void BeforeShow() override;

    // The three counts of the period; nothing while a day is missing, all "0" for a reversed one.
    void ObliczDniWolne();

    vyn::widgets::ComboBoxEdit *cbFk_Prc = nullptr;
    vyn::widgets::DateEdit *dtOd = nullptr;
    vyn::widgets::DateEdit *dtDo = nullptr;
    vyn::widgets::TextEdit *edUrlop = nullptr;
    vyn::widgets::TextEdit *edIloscDni = nullptr;
    vyn::widgets::TextEdit *edWolne = nullptr;

private:
    // The employee whose calendar days count: the caller's, else the edited leave's; "0" for none.
    QString pracownikDni() const;

    TvynComboBoxId2 *m_pracownik = nullptr;
};
