// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrAbnEdc: the edit form of a subscription (ABONAMENTY, MI_ABN): code, series, the service (chosen
// from the services without stock control, which fills the name, the quantity and its unit), the
// frequency "Co tydzień" .. "Co rok" (cbOkres, the face of the hidden OKRES) with its day, refilled
// on every change of frequency, the number of periods, the payment method and the remarks.

#include "uxfrEdycja.h"

class QLabel;
class TvynComboBoxId2;
class TvynEditId2;

namespace vyn::widgets {
class ButtonEdit;
class CalcEdit;
class ComboBoxEdit;
class MemoEdit;
class TextEdit;
}   // namespace vyn::widgets

class TfrAbnEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrAbnEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrAbnEdc() override;

    void PrzypiszKontrolki() override;
    void BeforeShow() override;

    // The frequency's index into edOkres; the day list 1 .. its limit, "1" chosen, and its label.
    void cbOkresPropertiesChange();
    // The product list in choose mode (services without stock control): name, quantity and unit.
    void edFk_PrdClick();

    vyn::widgets::TextEdit *edKod = nullptr;
    vyn::widgets::TextEdit *edSygnatura = nullptr;
    vyn::widgets::ButtonEdit *edFk_Prd = nullptr;
    vyn::widgets::TextEdit *edNazwa = nullptr;
    vyn::widgets::CalcEdit *ceIlosc = nullptr;
    QLabel *laJm = nullptr;
    vyn::widgets::ComboBoxEdit *cbOkres = nullptr;
    vyn::widgets::ComboBoxEdit *cbOkresSzczegoly = nullptr;
    QLabel *laOpis = nullptr;
    vyn::widgets::CalcEdit *ceOkres = nullptr;
    vyn::widgets::ComboBoxEdit *cbFk_Szp = nullptr;
    vyn::widgets::MemoEdit *meUwagi = nullptr;
    vyn::widgets::TextEdit *edOkres = nullptr;

    TvynEditId2 *Usluga() const { return m_usluga; }

private:
    TvynEditId2 *m_usluga = nullptr;
    TvynComboBoxId2 *m_platnosc = nullptr;
};
