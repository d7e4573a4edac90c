// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrPrd2JmEdc: the edit form of an auxiliary unit: "1" unit "=" the fraction (a common one or a
// decimal number) and the symbol of the product's base unit, which the unit picker never offers;
// the unit's use on receipts and on issues, each with its default flag, which is open only while
// the unit is used on that side.

#include "uCatUlamek.h"
#include "uxfrEdycja.h"

class QLabel;
class TvynComboBoxId2;
class TvynEditId2;

namespace vyn::widgets {
class ButtonEdit;
class CheckBoxEdit;
class ComboBoxEdit;
}   // namespace vyn::widgets

class TfrPrd2JmEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrPrd2JmEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);

    void PrzypiszKontrolki() override;
    void WczytajWartosci(TMapa *wartosci) override;
    void BeforeShow() override;

    // Shows the type's items; a new row's values of that type start at 1.
    void PrzelaczTypUlamka(int typ, bool edycja);
    // Section 1: the receipt default follows the receipt use; section 2 the same on issues.
    void ControlsDep(int sekcja);

    void rgRodzajClick();
    void ckPrzychodowaClick();
    void ckRozchodowaClick();
    void edFk_PrdPropertiesChange();

    cat::Ulamek ulamek;
    vyn::widgets::ButtonEdit *edFk_Prd = nullptr;
    vyn::widgets::ComboBoxEdit *cbFk_Jm = nullptr;
    vyn::widgets::CheckBoxEdit *ckPrzychodowa = nullptr;
    vyn::widgets::CheckBoxEdit *ckDomyslna = nullptr;
    vyn::widgets::CheckBoxEdit *ckRozchodowa = nullptr;
    vyn::widgets::CheckBoxEdit *ckDomyslna_Rozchod = nullptr;
    QLabel *laJm_Bazowa = nullptr;

private:
    // The product's key: the preset value of a new row, else the row's.
    QString produkt() const;

    TvynEditId2 *m_produkt = nullptr;
    TvynComboBoxId2 *m_jednostka = nullptr;
};
