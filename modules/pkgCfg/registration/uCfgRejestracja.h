// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The registration table of the configuration plug-in: its 15 identifiers in the order registered,
// the administration of an installation and the system's general list MI_MAIN. A row marked Czeka
// waits for its classes; each later change fills in the rows of its own classes.

#include "uvynRejestracjaModulu.h"

#include <vector>

const std::vector<TWierszRejestracji> &CfgTabelaRejestracji();
