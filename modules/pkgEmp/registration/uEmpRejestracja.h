// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The registration of the employees plug-in: time registrations, settlements, employees with their
// multi-record edit and the second identity of the full list, groups, the employee prints, readings,
// leave, calendar days, cards, absence reasons and the work calendar, in the order the host
// registers them.

#include "uvynRejestracjaModulu.h"

#include <vector>

const std::vector<TWierszRejestracji> &EmpTabelaRejestracji();
