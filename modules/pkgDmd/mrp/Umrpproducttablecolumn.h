// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One period of a planned item: gross requirement, scheduled receipts, projected stock, net
// requirement, planned order receipt and planned order release.

struct TMRPProductTableColumn
{
    double PB = 0.0;
    double PD = 0.0;
    double SZ = 0.0;
    double PN = 0.0;
    double PP = 0.0;
    double PU = 0.0;
};
