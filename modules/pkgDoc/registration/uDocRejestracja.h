// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The registration table of the documents plug-in: its 28 identifiers in the order registered.
// A row marked Czeka waits for its classes; each later change fills in the rows of its own classes.
// "MI_DEW" gets only its edit form and logic object here: the CRM plug-in, loaded first, registers
// its list.

#include "uvynRejestracjaModulu.h"

#include <vector>

const std::vector<TWierszRejestracji> &DocTabelaRejestracji();
