// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The registration table of the prices plug-in: its nine identifiers, the price lists and sale prices,
// the bulk price edit, the price approvals and the price groups. Nothing is registered for MI_GCNCN.

#include "uvynRejestracjaModulu.h"

#include <vector>

const std::vector<TWierszRejestracji> &PrlTabelaRejestracji();
