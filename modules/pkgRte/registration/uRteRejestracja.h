// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The registration of the technology plug-in: work centres, operations, activities and their print,
// work-centre types, stages, links, technologies, the wizard and the two trees, in the order the
// host registers them. A row marked Czeka waits for its classes; each later change fills in the rows
// of its own classes.

#include "uvynRejestracjaModulu.h"

#include <vector>

const std::vector<TWierszRejestracji> &RteTabelaRejestracji();
