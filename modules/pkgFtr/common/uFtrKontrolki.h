// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The forms' rows of an editor with a label beside it ("%", a unit's symbol).

class QLabel;
class QString;
class QWidget;

namespace vyn::widgets {
class LayoutGroup;
class LayoutItem;
}   // namespace vyn::widgets

namespace ftr {

// The captioned editor in the group with the label `napis` (component `nazwaNapisu`) after it, in a
// horizontal group "lcg" + nazwa; that group's item (to show or hide the whole row) is returned, the
// label through `etykieta` when asked.
vyn::widgets::LayoutGroup *ZNapisem(vyn::widgets::LayoutGroup *grupa, const QString &nazwa, const QString &podpis,
                                    QWidget *edytor, const QString &nazwaNapisu, const QString &napis,
                                    QLabel **etykieta = nullptr);

}   // namespace ftr
