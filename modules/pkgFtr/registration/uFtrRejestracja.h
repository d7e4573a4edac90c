// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The registration of the features plug-in: feature groups and their values, the features of
// products with their picker, the price-list modifiers, the variant form and the amount dialog, in
// the order the host registers them. A row marked Czeka waits for its classes; each later change
// fills in the rows of its own classes.

#include "uvynRejestracjaModulu.h"

#include <vector>

const std::vector<TWierszRejestracji> &FtrTabelaRejestracji();
