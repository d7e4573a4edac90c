// SPDX-License-Identifier: GPL-3.0-or-later
#include "uAppSqlV.h"

#include "DictionaryPass.h"
#include "uvynView.h"

// Fills AppIF->Views on construction through the shared build pass and clears it on destruction.
TAppSqlV *AppSqlV = nullptr;

TAppSqlV::TAppSqlV()
{
    CreateAll();
}

TAppSqlV::~TAppSqlV()
{
    vyn::dict::clear(AppIF->Views);
    // Another instance's global stays as it is.
    if (AppSqlV == this)
        AppSqlV = nullptr;
}

void TAppSqlV::CreateAll()
{
    vyn::dict::buildPass(vyn::dict::RecordKind::View, AppIF->Views, &vyn::dict::makeView);
}
