// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The registration of the Intrastat plug-in: the declarations register, the report of
// intra-Community acquisitions and supplies, a declaration's goods list and the CN codes, in the
// order the host registers them.

#include "uvynRejestracjaModulu.h"

#include <vector>

const std::vector<TWierszRejestracji> &IstTabelaRejestracji();
