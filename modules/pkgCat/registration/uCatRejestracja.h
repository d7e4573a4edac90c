// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The registration table of the catalogue plug-in: its 28 identifiers in the order registered,
// products with their units, substitutes, suppliers, side records, print and kitting dialog.
// A row marked Czeka waits for its classes; each later change fills in the rows of its own classes.

#include "uvynRejestracjaModulu.h"

#include <vector>

const std::vector<TWierszRejestracji> &CatTabelaRejestracji();
