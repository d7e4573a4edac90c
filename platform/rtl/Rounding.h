// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Rounding of amounts, prices and quantities as the database's ROUND does on NUMERIC: to a number of
// decimal places, halves away from zero, on the decimal value the number stands for (1.005 is
// 1.01, not the 1.00 of its nearest binary value).

#include "vynrtl_export.h"

namespace vyn::rtl {

// The value rounded to `places` decimal places (0..15), halves away from zero. The value is read at
// 15 significant digits, what a double holds for certain, so a result of arithmetic such as
// 2.6749999999999998 counts as 2.675. Infinities and NaN come back unchanged.
VYNRTL_EXPORT double roundHalfAway(double value, int places);

}   // namespace vyn::rtl
