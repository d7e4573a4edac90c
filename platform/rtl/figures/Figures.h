// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One way to show each kind of figure, for grids, forms and prints alike. Money: two decimals with
// thousands grouping. Prices: the price precision's decimals (2 unless the configuration says more),
// further stored decimals only where the price has them. Quantities and other numbers: no decimals
// for a whole value, else the stored ones without trailing zeros. Percents: two decimals.

#include "vynrtl_export.h"

#include <QString>
#include <QStringView>

namespace vyn::rtl {

enum class Figure { Number, Money, SalePrice, PurchasePrice, Quantity, Percent };

// The kind of figure a column holds, read from its name ("CENA_NETTO" a sale price,
// "CENA_ZAKUPU" a purchase price, "ILOSC_JM" a quantity, "WARTOSC_BRUTTO" money, "RABAT" a percent).
VYNRTL_EXPORT Figure figureOfField(QStringView field);

// The FormatFloat pattern of a figure whose values keep `scale` decimals.
VYNRTL_EXPORT QString figureFormat(Figure kind, int scale = 4);

// The pattern of prices shown with at least `decimals` decimals and at most `scale`.
VYNRTL_EXPORT QString priceFormat(int decimals, int scale);

// The text of a figure: `scale` is the number of decimals the value is stored with.
VYNRTL_EXPORT QString formatFigure(Figure kind, double value, int scale = 4);

// The decimals every sale or purchase price shows (the configuration's price precisions, 0 to 6;
// anything else counts as 2). Set once after login.
VYNRTL_EXPORT void setPriceDecimals(int sale, int purchase);
VYNRTL_EXPORT int priceDecimals(Figure kind);

}   // namespace vyn::rtl
