// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The forms' rows of an editor with a label beside it ("%", a unit's symbol); the kinds of a
// variant's price modifier and their names, as its list and form show them.

#include <array>
#include <utility>

class QLabel;
class QString;
class QWidget;

namespace vyn::widgets {
class LayoutGroup;
class LayoutItem;
}   // namespace vyn::widgets

namespace ftr {

// MODYFIKATOR of a features row: 0 a percentage, 1 an amount, 2 a fixed value.
inline constexpr int iPROCENTOWY = 0;
inline constexpr std::array<std::pair<int, const char *>, 3> kRodzajeModyfikatora = {
    {{0, "Procentowy"}, {1, "Kwotowy"}, {2, "Stała wartość"}}};

// The captioned editor in the group with the label `napis` (component `nazwaNapisu`) after it, in a
// horizontal group "lcg" + nazwa; that group's item (to show or hide the whole row) is returned, the
// label through `etykieta` when asked.
vyn::widgets::LayoutGroup *ZNapisem(vyn::widgets::LayoutGroup *grupa, const QString &nazwa, const QString &podpis,
                                    QWidget *edytor, const QString &nazwaNapisu, const QString &napis,
                                    QLabel **etykieta = nullptr);

}   // namespace ftr
