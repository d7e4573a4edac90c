// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrPccEdc: the price modifier of one variant (PRODUKTY_CECHY, MI_PCC): its base product and value
// shown, the kind of modifier and its value (shown only for a percentage), and in the tab
// "Modyfikatory dla cenników" the variant's modifiers per price list (MI_MCN).

#include "uxfrEdycja.h"

class TvynEditId2;

namespace vyn::widgets {
class ButtonEdit;
class CalcEdit;
class LayoutGroup;
class LayoutItem;
class RadioGroupEdit;
}   // namespace vyn::widgets

class TfrPccEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrPccEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrPccEdc() override;

    void PrzypiszKontrolki() override;
    void RamkiZalezne() override;
    void BeforeShow() override;
    // The value row shown for a percentage only.
    void rgModyfikatorClick();

    vyn::widgets::ButtonEdit *edFk_Prd_Bazowy = nullptr;
    vyn::widgets::ButtonEdit *edFk_Cwr = nullptr;
    vyn::widgets::RadioGroupEdit *rgModyfikator = nullptr;
    vyn::widgets::CalcEdit *meModyfikator_Wartosc = nullptr;
    vyn::widgets::LayoutGroup *lcgModyfikator_Wartosc = nullptr;
    vyn::widgets::LayoutGroup *lcgTabbed = nullptr;
    vyn::widgets::LayoutItem *lciModyfikatory = nullptr;
};
