// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Cells of a grid drawn by a rule over their row: a text colour, or a text in place of the value.
// The rule reads the row's other fields by name (null when the grid has no column bound to that
// field); the cells keep their editor items and display formats.

#include "pkgXViews_export.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>

namespace vyn::widgets {
class GridTableView;
}   // namespace vyn::widgets

namespace vyn::views {

struct Wyglad
{
    QColor kolor;                   // invalid: the default
    std::optional<QString> tekst;   // none: the value's own text
};

// The value of a field of the row; `jest` false when no grid column is bound to it.
using PoleWiersza = std::function<QVariant(const QString &pole, bool *jest)>;
using RegulaWygladu = std::function<Wyglad(const PoleWiersza &wiersz)>;

// The column of the view bound to the field, -1 when none.
PKGXVIEWS_EXPORT int kolumnaPola(const vyn::widgets::GridTableView &widok, const QString &pole);

// Puts the rule on the view's columns bound to those fields; run after the editors are applied.
PKGXVIEWS_EXPORT void ustawWyglad(vyn::widgets::GridTableView &widok, const QStringList &pola, RegulaWygladu regula);

// The look of a cell as the rule gives it for the view's row (for tests and exports).
PKGXVIEWS_EXPORT Wyglad wygladKomorki(const vyn::widgets::GridTableView &widok, int wiersz, const QString &pole);

// Red text where the field's value is below zero.
PKGXVIEWS_EXPORT RegulaWygladu czerwoneGdyUjemne(const QString &pole);

}   // namespace vyn::views
