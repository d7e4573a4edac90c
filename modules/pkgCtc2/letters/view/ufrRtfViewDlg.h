// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrRtfViewDlg (DI_RTFVIEW): the current rich-text content stored for a record (params MI and
// ID_REKORDU, the attachment header's pair). "Drukuj" prints it and closes; with ZMIENNE_PSM = 1
// the letter's variable values are filled in; with ALLOW_EDIT = 1 it is editable and "Zatwierdź"
// stores it in place of the newest attachment row (a first one when there is none). Without both
// identifiers nothing is stored.

#include "uxfrDialog.h"

class QPushButton;
class TfmRtfEditor;

class TfrRtfViewDlg : public TxfrDialog
{
    Q_OBJECT
public:
    TfrRtfViewDlg(TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrRtfViewDlg() override;

    void AfterCreate() override;
    void btZatwierdzClick() override;
    void btOkClick();

    TfmRtfEditor *Edytor = nullptr;   // a child of the dialog
    QPushButton *btOk = nullptr;
    int Mi = 0;
    int IdRekordu = 0;
};
