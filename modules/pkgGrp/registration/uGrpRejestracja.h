// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The registration of the product-groups plug-in: user product groups, product groups, product
// categories, families, family elements and the products of a category, in the order the host
// registers them. A row marked Czeka waits for its classes; each later change fills in the rows of
// its own classes.

#include "uvynRejestracjaModulu.h"

#include <vector>

const std::vector<TWierszRejestracji> &GrpTabelaRejestracji();
