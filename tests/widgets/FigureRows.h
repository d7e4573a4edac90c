// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rows of T_FIGURY (a quantity, an amount, a price and a count per row, in a small tree) over
// a read-only query, with the price precision of two decimals they are shown with.

#include "DataSet.h"
#include "FbQuery.h"
#include "Figures.h"
#include "TestDatabase.h"

struct FigureRows
{
    FigureRows() { vyn::rtl::setPriceDecimals(2, 2); }

    vyn::fb::FbAttachment db = TestDatabase::instance().attachment();
    vyn::fb::FbTransaction reading{db, vyn::fb::FbTransactionMode::ReadOnly};
    vyn::fb::FbQuery query{reading, QStringLiteral("SELECT * FROM T_FIGURY ORDER BY ID")};
    vyn::rtl::DataSource source{&query};
};
