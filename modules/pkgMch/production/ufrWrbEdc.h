// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrWrbEdc: the edit form of a product: code, name, description, and its stages in the tab
// "Operacje" (the list of MI_WET, inside the product's transaction when the product is new).

#include "ufrSlownikMszEdc.h"

namespace vyn::widgets {
class LayoutGroup;
}   // namespace vyn::widgets

class TfrWrbEdc : public TfrSlownikMszEdc
{
    Q_OBJECT
public:
    TfrWrbEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);

    // The title by NOWY: a product added in its own transaction opens in edit mode as new.
    void AfterCreate() override;
    void BeforeShow() override;
    void RamkiZalezne() override;

    vyn::widgets::LayoutGroup *lcgDetails = nullptr;
};
