// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The procedure half of the data dictionary: one record per stored procedure, in the
// procedure slots of AppIF (AppIF->Procs) at the number of its SPI_ identifier.

#include "pkgAppBase_export.h"

class PKGAPPBASE_EXPORT TAppSqlP
{
public:
    // Builds every procedure record (the procedure pass).
    TAppSqlP();
    // Destroys every procedure record and empties the slots.
    ~TAppSqlP();
    TAppSqlP(const TAppSqlP &) = delete;
    TAppSqlP &operator=(const TAppSqlP &) = delete;

private:
    void CreateAll();
};

// Set by TAppSql once the procedure pass is done; null before and after the dictionary.
PKGAPPBASE_EXPORT extern TAppSqlP *AppSqlP;
