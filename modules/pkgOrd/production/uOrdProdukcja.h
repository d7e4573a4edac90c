// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the lists of ordered products in production share: a parameter set only when the opener
// has not given it, and the picture list of production states.

#include <initializer_list>
#include <memory>

class QString;
class TxfmListaBazowa;

namespace vyn::widgets {
class EditItem;
}   // namespace vyn::widgets

namespace ord {

void WstawJesliBrak(TxfmListaBazowa &lista, const char *klucz, const QString &wartosc);

// The production states "Niezaplanowana" … "Zakończona" (3 "Produkt gotowy") with `nieDotyczy`
// ("Nie dotyczy": -1 for a unit, 255 for a summary) first; the pictures of the states 1 to 4.
std::shared_ptr<vyn::widgets::EditItem> StatusyProdukcji(const char *nazwa, int nieDotyczy,
                                                         std::initializer_list<int> obrazki = {});

}   // namespace ord
