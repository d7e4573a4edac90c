// SPDX-License-Identifier: GPL-3.0-or-later
#include "uxPrintableGrid.h"

// Virtual, so a grid can be deleted through this interface.
TxPrintableGrid::~TxPrintableGrid() = default;
