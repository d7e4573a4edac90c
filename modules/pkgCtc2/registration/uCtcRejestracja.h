// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The registration table of the CRM plug-in: its 51 identifiers in the order registered, the
// contractors with their groups, contact persons and addresses, the calendars and work schedules,
// the activities, projects, e-mail and letters. A row marked Czeka waits for its classes; each
// later change fills in the rows of its own classes.

#include "uvynRejestracjaModulu.h"

#include <vector>

const std::vector<TWierszRejestracji> &CtcTabelaRejestracji();
