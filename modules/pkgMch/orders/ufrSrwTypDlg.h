// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrSrwTypDlg: the kind of a new service order (DI_SRW_TYP), with its object, which the user may
// change. Values in and out: FK_SRW_MSZ (the object, "0" when none), TYP (the kind: "Przegląd" 1,
// "Naprawa" 0, "Remont" 2, "Konserwacja" 3; 1 when none came in, -1 when none is selected); the
// other values (FK_SRW_SZG) come back as they came in.

#include "uxfrDialog.h"

class TvynEditId2;

namespace vyn::widgets {
class ButtonEdit;
class RadioGroupEdit;
}   // namespace vyn::widgets

class TfrSrwTypDlg : public TxfrDialog
{
    Q_OBJECT
public:
    TfrSrwTypDlg(TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrSrwTypDlg() override;

    void PrzypiszKontrolki() override;
    void WczytajWartosci(TMapa *wartosci) override;
    int SprawdzPoprawnosc() override;
    void AfterCreate() override;

    // The object chosen in the list window of the objects; nothing chosen leaves it.
    void WybierzObiekt();

    vyn::widgets::ButtonEdit *beObiekt = nullptr;
    vyn::widgets::RadioGroupEdit *rgTyp = nullptr;

private:
    TvynEditId2 *m_obiekt = nullptr;   // the binding of beObiekt, owned by Kontrolki
};
