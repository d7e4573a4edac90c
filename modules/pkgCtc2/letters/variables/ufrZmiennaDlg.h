// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrZmiennaDlg (DI_ZMIENNA): asks for the name of a variable to be written into a template text
// ("Nazwa"). Confirming hands NAZWA back as typed, an empty name too (the caller then writes no
// marker); cancelling gives 0.

#include "uxfrDialog.h"

namespace vyn::widgets {
class TextEdit;
}

class TfrZmiennaDlg : public TxfrDialog
{
    Q_OBJECT
public:
    TfrZmiennaDlg(TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrZmiennaDlg() override;

    void PrzypiszKontrolki() override;

    vyn::widgets::TextEdit *edNazwa = nullptr;
};
