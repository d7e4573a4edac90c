// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The registration table of the line-items plug-in: its 9 identifiers in the order registered (the
// import dialog stands between the receipt lines' edit form and their logic object). A row marked
// Czeka waits for its classes; each later change fills in the rows of its own classes.

#include "uvynRejestracjaModulu.h"

#include <vector>

const std::vector<TWierszRejestracji> &LinTabelaRejestracji();
