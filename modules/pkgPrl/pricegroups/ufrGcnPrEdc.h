// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrGcnPrEdc: the form of a price group of a product (MI_GCNPR), filled from the list's view by the
// price row's key: the code, the price list with its currency and price type, and the price in it.
// It writes nothing: its confirmation leaves the bound values in the caller's map (LogGcnPr writes).

#include "uxfrEdycja.h"

class TvynEditId2;

namespace vyn::widgets {
class ButtonEdit;
class CalcEdit;
class LabelEdit;
class TextEdit;
}   // namespace vyn::widgets

class TfrGcnPrEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrGcnPrEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrGcnPrEdc() override;

    int Zatwierdz() override;
    void PrzypiszKontrolki() override;
    void AfterCreate() override;
    void edFk_CnnChange();

    TvynEditId2 *Cennik() const { return m_cennik; }

    vyn::widgets::TextEdit *edKod = nullptr;
    vyn::widgets::ButtonEdit *edFk_Cnn = nullptr;
    vyn::widgets::CalcEdit *meCena = nullptr;
    vyn::widgets::TextEdit *edWlt_Kod = nullptr;
    vyn::widgets::TextEdit *edBrutto = nullptr;
    vyn::widgets::LabelEdit *laFk_Prd = nullptr;
    vyn::widgets::LabelEdit *laFk_GcnPr = nullptr;

private:
    TvynEditId2 *m_cennik = nullptr;
};
