// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrAbn2KntEdc: the edit form of a subscriber (ABN_2_KNT, MI_ABN2KNT): the subscription (fixed), the
// contractor (hidden when several were chosen: one row is saved for each), the term, which a new
// subscriber gets from today over the subscription's number of periods, and the price rule: the
// contractor's price list, or a price of its own in a chosen list with its currency, unit and net or
// gross beside it.

#include "uxfrEdycja.h"

class QLabel;
class TvynComboBoxId2;

namespace vyn::widgets {
class CalcEdit;
class CheckBoxEdit;
class ComboBoxEdit;
class DateEdit;
class LayoutGroup;
class LayoutItem;
class RadioGroupEdit;
}   // namespace vyn::widgets

class TfrAbn2KntEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrAbn2KntEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrAbn2KntEdc() override;

    void PrzypiszKontrolki() override;
    void AfterCreate() override;
    void BeforeShow() override;
    // Every bound control, enabled or not: the several-contractors save needs the subscription.
    void WczytajWartosci(TMapa *wartosci) override;

    // 0: the own price off (no list, price 0); 1: on.
    void rgCenaPropertiesChange();
    // The chosen list's currency and net or gross, the subscription's unit.
    void cbCennikiPropertiesChange();

    vyn::widgets::ComboBoxEdit *cbFkAbn = nullptr;
    vyn::widgets::ComboBoxEdit *cbFkKnt = nullptr;
    vyn::widgets::RadioGroupEdit *rgCena = nullptr;
    vyn::widgets::LayoutGroup *lcgCenaWlasna = nullptr;
    vyn::widgets::ComboBoxEdit *cbCenniki = nullptr;
    vyn::widgets::CalcEdit *edCenaWlasna = nullptr;
    QLabel *laWaluta = nullptr;
    QLabel *laJm = nullptr;
    QLabel *laCena = nullptr;
    vyn::widgets::CheckBoxEdit *ckRabat = nullptr;
    vyn::widgets::DateEdit *dtDataOd = nullptr;
    vyn::widgets::DateEdit *dtDataDo = nullptr;
    vyn::widgets::LayoutItem *lciAbn = nullptr;
    vyn::widgets::LayoutItem *lcKnt = nullptr;

    TvynComboBoxId2 *Abonament() const { return m_abonament; }
    TvynComboBoxId2 *Kontrahent() const { return m_kontrahent; }
    TvynComboBoxId2 *Cennik() const { return m_cennik; }

private:
    TvynComboBoxId2 *m_abonament = nullptr;
    TvynComboBoxId2 *m_kontrahent = nullptr;
    TvynComboBoxId2 *m_cennik = nullptr;
};
