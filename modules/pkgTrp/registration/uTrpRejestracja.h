// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The registration of the transport plug-in: waybills with their drivers, units, delivery list,
// dialog and print; routes with their stops; vehicles, in the order the host registers them. A row
// marked Czeka waits for its classes; each later change fills in the rows of its own classes.

#include "uvynRejestracjaModulu.h"

#include <vector>

const std::vector<TWierszRejestracji> &TrpTabelaRejestracji();
