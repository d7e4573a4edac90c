// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The registration table of the maintenance plug-in: its 85 identifiers in the order registered.
// A row marked Czeka waits for its classes; each later change fills in the rows of its own classes.

#include "uvynRejestracjaModulu.h"

#include <vector>

class QWidget;

const std::vector<TWierszRejestracji> &MchTabelaRejestracji();

// The plug-in's prints with the data identifier and the title its lists pass.
const std::vector<TOpisWydruku> &MchWydruki();
// Runs the plug-in's print of that identifier ("PI_...") with its data identifier and title; -1
// when it is not one of them.
int MchDrukuj(const char *wydruk, int idRekordu, QWidget *owner, TAppMapa *parametry);
