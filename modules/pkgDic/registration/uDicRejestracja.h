// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The registration table of the dictionaries plug-in: its nine identifiers in the order of
// registration, units, rates, places, statutory interest, VAT rates, payment methods, rate types
// (with the rate types of a currency, a list only) and currencies. A row marked Czeka waits for its
// classes; each later change fills in the rows of its own classes.

#include "uvynRejestracjaModulu.h"

#include <vector>

const std::vector<TWierszRejestracji> &DicTabelaRejestracji();
