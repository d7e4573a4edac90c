// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrEczEdc: the edit form of a work-time registration (ETAPY_CZASY, MI_ECZ): the stage and the
// worker shown, the start, the stop behind "Wstrzymano", and "Sprawdz popawność odczytów", which
// tells the logic (SPRAWDZ_ODCZYTY) to test the changed moments against the card readings. Editing
// the start of an operation (RODZAJ_OPERACJI "0") or a period of work ("1") opens only the moments
// the worker may still change.

#include "uxfrEdycja.h"

class TvynEditId2;

namespace vyn::widgets {
class ButtonEdit;
class CalcEdit;
class CheckBoxEdit;
class DateEdit;
class LayoutGroup;
class TimeEdit;
}   // namespace vyn::widgets

class TfrEczEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrEczEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrEczEdc() override;

    void PrzypiszKontrolki() override;
    void BeforeShow() override;

    // True when the edited registration is its worker's last one on its stage.
    bool JesliOstatniEczPracownika();
    void EdycjaRozpoczeto();
    void EdycjaWstrzymajZakoncz();
    void ckStopPropertiesEditValueChanged();
    void ckSprawdzOdczytyClick();

    vyn::widgets::ButtonEdit *edFk_Epr = nullptr;
    vyn::widgets::ButtonEdit *edFk_Prc = nullptr;
    vyn::widgets::DateEdit *dtData_Start = nullptr;
    vyn::widgets::TimeEdit *dtCzas_Start = nullptr;
    vyn::widgets::CheckBoxEdit *ckStop = nullptr;
    vyn::widgets::DateEdit *dtData_Stop = nullptr;
    vyn::widgets::TimeEdit *dtCzas_Stop = nullptr;
    vyn::widgets::CalcEdit *edIlosc = nullptr;
    vyn::widgets::CheckBoxEdit *ckSprawdzOdczyty = nullptr;
    vyn::widgets::LayoutGroup *lcgRozpoczeto = nullptr;
    vyn::widgets::LayoutGroup *lcgWstrzymano = nullptr;

private:
    void stop(bool dostepny);

    bool m_edycja;
    QString m_id;
    TvynEditId2 *m_etap = nullptr;
    TvynEditId2 *m_pracownik = nullptr;
};
