// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrW2kEdc: the edit form of one defect entry of a quality control (MI_W2K): the defect chosen
// before the form (shown, never changed here), the defective quantity with the batch product's unit,
// and remarks.

#include "uxfrEdycja.h"

class QLabel;
class TvynEditId2;

namespace vyn::widgets {
class ButtonEdit;
class CalcEdit;
class LabelEdit;
class MemoEdit;
}   // namespace vyn::widgets

class TfrW2kEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrW2kEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrW2kEdc() override;

    void PrzypiszKontrolki() override;
    // The unit of the controlled batch's product beside the quantity.
    void AfterCreate() override;
    // Every bound field, also when several records are edited at once.
    void WczytajWartosci(TMapa *wartosci) override;

    vyn::widgets::CalcEdit *meIlosc = nullptr;
    vyn::widgets::MemoEdit *meUwagi = nullptr;
    vyn::widgets::ButtonEdit *edFk_Wkn = nullptr;
    vyn::widgets::LabelEdit *laFk_Kjk = nullptr;
    QLabel *laJm = nullptr;
    // The defect picker, owned by the form's bindings.
    TvynEditId2 *Wada = nullptr;
};
