// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The registration of the recipes plug-in: the configuration value of raw-material groups in one
// recipe, then its nine identifiers (recipes, all recipes, components, time norms, waste, formulas,
// usage tables, their symbols and their data) and the dialog of usage-table data. A row marked
// Czeka waits for its classes; each later change fills in the rows of its own classes.

#include "uvynRejestracjaModulu.h"

#include <vector>

class TAppInterface;
class TvynInterface;

// The greatest number of a recipe's components that are raw-material groups, kept when set before.
inline constexpr int iGRP_SUR_MAX_COUNT = 10;

const std::vector<TWierszRejestracji> &BomTabelaRejestracji();

// The configuration value of the recipes; one set before stays.
void UstawKonfiguracjeBom(TvynInterface *rejestr);
// The configuration value, then the table.
void RejestrujBom(TvynInterface *rejestr, TAppInterface *app);
