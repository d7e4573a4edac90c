// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrNsrDlg (DI_NSR): one field that reads a code from a barcode reader or the keyboard into the
// value NUMER_SERYJNY (at most 20 characters); Enter approves it with 1. Parameters: PASSWORD "1"
// masks the typed characters, XHINT the field's hint; the title and buttons as the base dialog.

#include "uxfrDialog.h"

namespace vyn::widgets {
class TextEdit;
}

class TfrNsrDlg : public TxfrDialog
{
    Q_OBJECT
public:
    TfrNsrDlg(TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrNsrDlg() override;

    void AfterCreate() override;
    void PrzypiszKontrolki() override;

    vyn::widgets::TextEdit *edNsr = nullptr;

protected:
    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override;
};
