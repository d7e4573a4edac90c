// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrOdcDlg (DI_ODC): a card code and the direction of a reading ("Wejście" chosen); the base
// dialog's approval puts KOD_KRT and TYP into the caller's values.

#include "uxfrDialog.h"

namespace vyn::widgets {
class RadioGroupEdit;
class TextEdit;
}   // namespace vyn::widgets

class TfrOdcDlg : public TxfrDialog
{
    Q_OBJECT
public:
    TfrOdcDlg(TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrOdcDlg() override;

    void PrzypiszKontrolki() override;

    vyn::widgets::TextEdit *edKod_Krt = nullptr;
    vyn::widgets::RadioGroupEdit *rgTyp = nullptr;
};
