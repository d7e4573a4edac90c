// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrEprIloscDlg: the quantity done and its activity when work on a stage ends. The stage and the
// order item are shown; the activity is typed (its key, looked up on Enter) or picked; the quantity,
// locked with EDYCJA_ILOSCI "0", must be above 0 at the 4 decimal places kept. ILOSC and CZN_ID go
// back in the values.

#include "uxfrDialog.h"

class TvynEditId2;

namespace vyn::widgets {
class ButtonEdit;
class CalcEdit;
}   // namespace vyn::widgets

class TfrEprIloscDlg : public TxfrDialog
{
    Q_OBJECT
public:
    TfrEprIloscDlg(TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrEprIloscDlg() override;

    void PrzypiszKontrolki() override;
    void AfterCreate() override;
    int SprawdzPoprawnosc() override;

    void edCzn_KodEnter();
    // Enter in the activity field: the activity of the typed key, or "Czynność nie istnieje!".
    void edCzn_KodKeyDown();

    vyn::widgets::ButtonEdit *edEpr = nullptr;
    vyn::widgets::ButtonEdit *edPrd = nullptr;
    vyn::widgets::ButtonEdit *edCzn_Kod = nullptr;
    vyn::widgets::CalcEdit *meIlosc = nullptr;

protected:
    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override;

private:
    void domyslnyZatwierdz(bool domyslny);

    TvynEditId2 *m_etap = nullptr;
    TvynEditId2 *m_produkt = nullptr;
    TvynEditId2 *m_czynnosc = nullptr;
};
