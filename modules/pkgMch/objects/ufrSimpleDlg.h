// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrSimpleDlg: one line of text (DI_SIMPLE), the name of an additional object field: TEXT of the
// values map in and out, at most 100 characters, anything accepted. Enter in the field confirms as
// the confirm button does.

#include "uxfrDialog.h"

namespace vyn::widgets {
class TextEdit;
}   // namespace vyn::widgets

class TfrSimpleDlg : public TxfrDialog
{
    Q_OBJECT
public:
    TfrSimpleDlg(TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrSimpleDlg() override;

    void PrzypiszKontrolki() override;
    // Enter (13) confirms; other keys pass. Whether the key was taken.
    bool edTextKeyDown(int klawisz);

    vyn::widgets::TextEdit *edText = nullptr;

protected:
    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override;
};
