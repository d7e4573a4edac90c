// SPDX-License-Identifier: GPL-3.0-or-later
#include "uAppSqlP.h"

#include "DictionaryPass.h"
#include "uvynStoredProc.h"

// Fills AppIF->Procs on construction through the shared build pass and clears it on destruction.
TAppSqlP *AppSqlP = nullptr;

TAppSqlP::TAppSqlP()
{
    CreateAll();
}

TAppSqlP::~TAppSqlP()
{
    vyn::dict::clear(AppIF->Procs);
    // Another instance's global stays as it is.
    if (AppSqlP == this)
        AppSqlP = nullptr;
}

void TAppSqlP::CreateAll()
{
    vyn::dict::buildPass(vyn::dict::RecordKind::Procedure, AppIF->Procs, &vyn::dict::makeProc);
}
