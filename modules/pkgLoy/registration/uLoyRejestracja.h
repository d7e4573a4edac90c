// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The registration of the loyalty plug-in: the cards, the operations of one card, the points ledger
// and the card-number dialog, in the order the host registers them.

#include "uvynRejestracjaModulu.h"

#include <vector>

const std::vector<TWierszRejestracji> &LoyTabelaRejestracji();
