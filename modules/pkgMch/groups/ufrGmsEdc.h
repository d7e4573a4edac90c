// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrGmsEdc: the edit form of an object group: name and description, under them the tab "Cechy" with
// the group's features (MI_MCC) written in the transaction the group logic opened for the form, so
// that a cancelled new group leaves no features behind. A group made by the logic is edited as an
// existing record; NOWY = "1" gives it the title of a new group. The form is at least 400 pixels high.

#include "ufrSlownikMszEdc.h"

namespace vyn::widgets {
class LayoutGroup;
class LayoutItem;
}   // namespace vyn::widgets

class TfrGmsEdc : public TfrSlownikMszEdc
{
    Q_OBJECT
public:
    TfrGmsEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrGmsEdc() override;

    void AfterCreate() override;
    void BeforeShow() override;
    void RamkiZalezne() override;

    vyn::widgets::LayoutGroup *lcgTabbed = nullptr;
    vyn::widgets::LayoutGroup *lcgMcc = nullptr;
    vyn::widgets::LayoutItem *lciCechy = nullptr;
};
