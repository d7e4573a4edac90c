// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrZsrEdc_ (MI_ZSR_): the new total consumption of one raw material over the items of
// "ZPRPZ_ID_LIST", shown with the group's sums. Confirming hands it to the database's correction,
// which spreads it over the items' components; "Zmień" books the reason of the memo with it. The box
// "Rezerwuj/zwolnij rezerwację automatycznie" is offered (and ticked) for a material not reserved by
// batches or reserved by batches automatically.

#include "uxfrEdycja.h"

class QLabel;
class TvynEditId2;

namespace vyn::widgets {
class ButtonEdit;
class CalcEdit;
class CheckBoxEdit;
class MemoEdit;
}   // namespace vyn::widgets

class TfrZsrEdc_ : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrZsrEdc_(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrZsrEdc_() override;

    // The correction through the database (nothing saved through the component logic): its result.
    int Zatwierdz() override;
    void PrzypiszKontrolki() override;
    void WczytajWartosci(TMapa *wartosci) override;
    void AfterCreate() override;
    void BeforeShow() override;
    // Section 1: the reason editable exactly while "Zmień" is ticked.
    void ControlsDep(int sekcja);
    void ckPrzyczyna_KorektyClick();

    vyn::widgets::ButtonEdit *edFk_Prd = nullptr;
    vyn::widgets::CalcEdit *meIlosc_Receptura = nullptr;
    vyn::widgets::CalcEdit *meIlosc_Zuzyta = nullptr;
    vyn::widgets::CheckBoxEdit *ckPrzyczyna_Korekty = nullptr;
    vyn::widgets::MemoEdit *meUwagi = nullptr;
    vyn::widgets::CheckBoxEdit *ckRezerwuj = nullptr;
    QLabel *laJm1 = nullptr;
    QLabel *laJm2 = nullptr;
    TvynEditId2 *Produkt = nullptr;
};
