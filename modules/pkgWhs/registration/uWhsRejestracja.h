// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The registration table of the warehouse plug-in: its 36 identifiers in the order registered,
// warehouses, locations, stock levels and values with batches, reservations and stocktaking.
// A row marked Czeka waits for its classes; each later change fills in the rows of its own classes.

#include "uvynRejestracjaModulu.h"

#include <vector>

const std::vector<TWierszRejestracji> &WhsTabelaRejestracji();
