// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The stock lists' cell rules (over the shared per-cell look of views) and their editor items.

#include "uvynWygladKomorek.h"

#include <QString>

#include <initializer_list>
#include <memory>
#include <vector>

namespace vyn::widgets {
class EditItem;
class GridTableView;
struct EditChoice;
}   // namespace vyn::widgets

namespace whs {

using vyn::views::PoleWiersza;
using vyn::views::RegulaWygladu;
using vyn::views::ustawWyglad;
using vyn::views::Wyglad;
using vyn::views::wygladKomorki;

// Stock-kept products short of stock by ILOSC_CALKOWITA and the minimum field: red at nothing with
// no minimum, fuchsia below the minimum; others and products not stock-kept keep their colour.
RegulaWygladu regulaBrakow(const QString &poleMinimum);

// A read-only image combo of the grid over the 16-pixel action images: its values with their
// pictures, with or without their descriptions.
std::shared_ptr<vyn::widgets::EditItem> obrazki(const char *nazwa, std::vector<vyn::widgets::EditChoice> wartosci,
                                                bool tylkoObrazki);

// The data module's editor items and the given ones applied to the view's columns.
void zastosujEdytory(vyn::widgets::GridTableView &widok,
                     std::initializer_list<std::shared_ptr<vyn::widgets::EditItem>> wlasne);

}   // namespace whs
