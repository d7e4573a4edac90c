// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The registration table of the production plug-in: its 64 identifiers, production orders and their
// items, materials, stages and work time, the terminal, quality control with its defects and batch
// statuses, the reports, serial numbers and the product card. A row marked Czeka waits for its
// classes; each later change fills in the rows of its own classes.

#include "uvynRejestracjaModulu.h"

#include <vector>

const std::vector<TWierszRejestracji> &MfgTabelaRejestracji();

class TvynInterface;

// The plug-in's actions beyond its identifiers' steps: RAPORT_PRODUKCJI opens the production report
// (TfrRaportPrdFF) modally over the active window for a user with the right UPR_PRD (else the rights
// message); its answer 0, -1 when refused or the form failed.
void MfgRejestrujAkcje(TvynInterface *rejestr);
