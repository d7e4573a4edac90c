// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The view half of the data dictionary: one record per view, in the view
// slots of AppIF (AppIF->Views) at the number of its MI_ identifier.

#include "pkgAppBase_export.h"

class PKGAPPBASE_EXPORT TAppSqlV
{
public:
    // Builds every view record (the view pass).
    TAppSqlV();
    // Destroys every view record and empties the slots.
    ~TAppSqlV();
    TAppSqlV(const TAppSqlV &) = delete;
    TAppSqlV &operator=(const TAppSqlV &) = delete;

private:
    void CreateAll();
};

// Set by TAppSql once the view pass is done; null before and after the dictionary.
PKGAPPBASE_EXPORT extern TAppSqlV *AppSqlV;
