// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The registration table of the orders plug-in: its 24 identifiers, the order windows (customer and
// supplier orders, their items and details, the e-shop link, imports, prints and the value estimate)
// and the order logic. A row marked Czeka waits for its classes; each later change fills in the rows
// of its own classes.

#include "uvynRejestracjaModulu.h"

#include <vector>

const std::vector<TWierszRejestracji> &OrdTabelaRejestracji();
