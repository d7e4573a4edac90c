// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The registration of the settlements plug-in: settlements (with their list over the view, a frame
// alone), the contractor's receivables, receivables and payables, dunning documents with their
// positions and print, in the order the host registers them. A row marked Czeka waits for its
// classes; the logic of settlements and receivables is built, their lists and forms wait.

#include "uvynRejestracjaModulu.h"

#include <vector>

const std::vector<TWierszRejestracji> &StlTabelaRejestracji();
