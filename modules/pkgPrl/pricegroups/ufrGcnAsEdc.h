// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrGcnAsEdc: the form of a price group by assortment (MI_GCNAS), filled from the list's view by the
// amount row's key: the code and the band "Od" (shown) to "Do" in the row's currency. It writes
// nothing: its confirmation leaves in the caller's map the code, category, product group, amount and
// currency of a new group, or the group's key, code and amount of an edited one (LogGcnAs writes).

#include "uxfrEdycja.h"

class QLabel;
class TvynEditId2;

namespace vyn::widgets {
class ButtonEdit;
class CalcEdit;
class TextEdit;
}   // namespace vyn::widgets

class TfrGcnAsEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrGcnAsEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrGcnAsEdc() override;

    int Zatwierdz() override;
    void PrzypiszKontrolki() override;
    void WczytajWartosci(TMapa *wartosci) override;
    void AfterCreate() override;
    void edFk_WltChange();

    vyn::widgets::TextEdit *edKod = nullptr;
    vyn::widgets::CalcEdit *meKwota_Od = nullptr;
    vyn::widgets::CalcEdit *meKwota = nullptr;
    QLabel *laWlt_Kod = nullptr;
    vyn::widgets::ButtonEdit *edFk_GcnAs = nullptr;
    vyn::widgets::ButtonEdit *edFk_Kpr = nullptr;
    vyn::widgets::ButtonEdit *edFk_Gpr = nullptr;
    vyn::widgets::ButtonEdit *edFk_Wlt = nullptr;

private:
    TvynEditId2 *m_grupa = nullptr;
    TvynEditId2 *m_kategoria = nullptr;
    TvynEditId2 *m_grupaProduktow = nullptr;
    TvynEditId2 *m_waluta = nullptr;
};
