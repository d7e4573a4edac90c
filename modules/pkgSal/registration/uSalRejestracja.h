// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The registration table of the sales plug-in: its 30 identifiers in the order registered, sales
// documents and their items, VAT registers, cashiers, the point of sale, subscriptions, shipments
// and service claims, the VAT dialog, the sales prints and the sales pivot. A row marked Czeka
// waits for its classes; each later change fills in the rows of its own classes.

#include "uvynRejestracjaModulu.h"

#include <vector>

const std::vector<TWierszRejestracji> &SalTabelaRejestracji();
