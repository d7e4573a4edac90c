// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrDewCenEdc (MI_DEWCEN): the purchase-price entry of a receipt: the supplier's document number
// and its dates of issue and receipt, and in the tab "Specyfikacja" the document's lines
// (MI_DPZCEN), whose prices are completed one by one before the header is saved.

#include "uxfrEdycja.h"

namespace vyn::widgets {
class DateEdit;
class LayoutGroup;
class TextEdit;
}   // namespace vyn::widgets

class TfrDewCenEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrDewCenEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrDewCenEdc() override;

    void PrzypiszKontrolki() override;
    void RamkiZalezne() override;

    vyn::widgets::TextEdit *edDokument_Kod = nullptr;
    vyn::widgets::DateEdit *dtDokument_Data_Wystawienia = nullptr;
    vyn::widgets::DateEdit *dtDokument_Data_Wplywu = nullptr;
    vyn::widgets::LayoutGroup *lcgZakladki = nullptr;
};
