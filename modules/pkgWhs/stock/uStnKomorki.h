// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Cells of the stock lists drawn by a rule over their row: a text colour, or a text in place of
// the value. The rule reads the row's other fields by name (null when the grid has no column
// bound to that field); the cells keep their editor items.

#include <QColor>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>

#include <initializer_list>
#include <memory>
#include <vector>

namespace vyn::widgets {
class EditItem;
class GridTableView;
struct EditChoice;
}   // namespace vyn::widgets

namespace whs {

struct Wyglad
{
    QColor kolor;                   // invalid: the default
    std::optional<QString> tekst;   // none: the value's own text
};

// The value of a field of the row; `jest` false when no grid column is bound to it.
using PoleWiersza = std::function<QVariant(const QString &pole, bool *jest)>;
using RegulaWygladu = std::function<Wyglad(const PoleWiersza &wiersz)>;

// Puts the rule on the view's columns bound to those fields; run after the editors are applied.
void ustawWyglad(vyn::widgets::GridTableView &widok, const QStringList &pola, RegulaWygladu regula);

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

// The look of a cell as the rule gives it for the view's row (for tests and exports).
Wyglad wygladKomorki(const vyn::widgets::GridTableView &widok, int wiersz, const QString &pole);

}   // namespace whs
