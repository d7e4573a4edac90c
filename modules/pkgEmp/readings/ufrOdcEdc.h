// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrOdcEdc: the edit form of a card reading (ODCZYTY, MI_ODC): the card and recorder codes, the
// registration and save times (date and hours:minutes, now by default), the direction, remarks and
// the employee, card and recorder picked from their lists (active employees, time recorders); a link
// left empty is stored as NULL. Saves through LogOdc, whose settlement-period rule refuses a reading
// of a settled day.

#include "uxfrEdycja.h"

class TvynEditId2;

namespace vyn::widgets {
class ButtonEdit;
class DateEdit;
class MemoEdit;
class RadioGroupEdit;
class TextEdit;
class TimeEdit;
}   // namespace vyn::widgets

class TfrOdcEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrOdcEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrOdcEdc() override;

    void PrzypiszKontrolki() override;
    void WczytajWartosci(TMapa *wartosci) override;

    // Button 0 of each picker chooses from the linked entity's list; other buttons do nothing.
    void edFk_Odc_PrcPropertiesButtonClick(int przycisk);
    void edFk_Odc_KrtPropertiesButtonClick(int przycisk);
    void edFk_Odc_RjsPropertiesButtonClick(int przycisk);

    vyn::widgets::TextEdit *edKod_Krt = nullptr;
    vyn::widgets::TextEdit *edKod_Rjs = nullptr;
    vyn::widgets::DateEdit *dtData_Rej = nullptr;
    vyn::widgets::TimeEdit *dtCzas_Rej = nullptr;
    vyn::widgets::DateEdit *dtData_Zapis = nullptr;
    vyn::widgets::TimeEdit *dtCzas_Zapis = nullptr;
    vyn::widgets::ButtonEdit *edFk_Odc_Prc = nullptr;
    vyn::widgets::ButtonEdit *edFk_Odc_Krt = nullptr;
    vyn::widgets::ButtonEdit *edFk_Odc_Rjs = nullptr;
    vyn::widgets::RadioGroupEdit *rgTyp = nullptr;
    vyn::widgets::MemoEdit *meUwagi = nullptr;

private:
    struct Wybor;
    void wybierz(int przycisk, const Wybor &wybor);

    TvynEditId2 *m_pracownik = nullptr;
    TvynEditId2 *m_karta = nullptr;
    TvynEditId2 *m_rejestrator = nullptr;
};
