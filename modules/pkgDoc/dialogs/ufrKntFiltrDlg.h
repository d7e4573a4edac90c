// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrKntFiltrDlg (DI_KNT_FILTR): a fragment of a contractor's code or name and of its tax number,
// asked before the contractor list is shown (" · WYSZUKAJ KONTRAHENTA · "). Confirmed, the values
// map carries KOD_NAZWA and NIP (empty texts when left empty).

#include "uxfrDialog.h"

namespace vyn::widgets {
class TextEdit;
}

class TfrKntFiltrDlg : public TxfrDialog
{
    Q_OBJECT
public:
    static constexpr int iDLUGOSC_KODU_NAZWY = 100;
    static constexpr int iDLUGOSC_NIP = 20;

    TfrKntFiltrDlg(TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrKntFiltrDlg() override;

    void PrzypiszKontrolki() override;

    vyn::widgets::TextEdit *edKod_Nazwa = nullptr;
    vyn::widgets::TextEdit *edNIP = nullptr;
};
