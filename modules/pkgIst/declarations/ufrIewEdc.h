// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrIewEdc: the edit form of an Intrastat declaration (INTRASTAT_EWIDENCJA, MI_IEW): the reporting
// month and year (the month before today's for a new declaration, the stored period otherwise, and
// then fixed, as the flow is), the flow, the version and partial numbers, the correction flag and
// the date of filling. The period is saved as its first and last day.

#include "uxfrEdycja.h"

class QSpinBox;

namespace vyn::widgets {
class CalcEdit;
class CheckBoxEdit;
class DateEdit;
class RadioGroupEdit;
}   // namespace vyn::widgets

class TfrIewEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrIewEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrIewEdc() override;

    void PrzypiszKontrolki() override;
    void WczytajWartosci(TMapa *wartosci) override;
    void BeforeShow() override;

    QSpinBox *edMiesiac = nullptr;
    QSpinBox *edRok = nullptr;
    vyn::widgets::RadioGroupEdit *rgTyp = nullptr;
    vyn::widgets::CalcEdit *meNumer_Wersji = nullptr;
    vyn::widgets::CalcEdit *meNumer_Deklaracji = nullptr;
    vyn::widgets::CheckBoxEdit *ckDeklaracja_Korygujaca = nullptr;
    vyn::widgets::DateEdit *dtData_Wystawienia = nullptr;
    vyn::widgets::DateEdit *dtOd_Dnia = nullptr;
    vyn::widgets::DateEdit *dtDo_Dnia = nullptr;
};
