// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The registration of the cash-and-bank plug-in: banks, financial operations, registers, accounts,
// the report choice list and the reports, then the slip and report prints, in the order the host
// registers them. A row marked Czeka waits for its classes; each later change fills in the rows of
// its own classes.

#include "uvynRejestracjaModulu.h"

#include <vector>

const std::vector<TWierszRejestracji> &CshTabelaRejestracji();
