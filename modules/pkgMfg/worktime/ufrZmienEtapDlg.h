// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrZmienEtapDlg: the terminal's confirmation of a stage change it simulated: the serial number,
// the approving (logged-in) and the assigned worker, with an alert when they differ, and what the
// operation will do.

#include "uxfrDialog.h"

class QLabel;
class TvynEditId2;

namespace vyn::widgets {
class ButtonEdit;
class MemoEdit;
class TextEdit;
}   // namespace vyn::widgets

class TfrZmienEtapDlg : public TxfrDialog
{
    Q_OBJECT
public:
    TfrZmienEtapDlg(TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrZmienEtapDlg() override;

    void PrzypiszKontrolki() override;
    void AfterCreate() override;

    vyn::widgets::TextEdit *edNumer_Seryjny = nullptr;
    vyn::widgets::ButtonEdit *edFk_Prc_Zalogowany = nullptr;
    vyn::widgets::ButtonEdit *edFk_Prc = nullptr;
    vyn::widgets::MemoEdit *meOpis = nullptr;
    QLabel *imgAlert = nullptr;

private:
    TvynEditId2 *m_zalogowany = nullptr;
    TvynEditId2 *m_przydzielony = nullptr;
};
