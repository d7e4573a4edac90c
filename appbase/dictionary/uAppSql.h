// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The data dictionary builder: one record for every stored procedure, table and view the
// program works with, placed in AppIF at its identifier's number. Built once, while the main
// window is created and before any plug-in is loaded; it runs no SQL. The records themselves
// are data (dictionary/generated/Dict*.cpp, one file per subsystem).
//
//     AppSql = new TAppSql;   // procedures, then P_CNN_ID and the tables, then the views

#include "pkgAppBase_export.h"

#include <memory>

class TAppSqlP;
class TAppSqlV;

class PKGAPPBASE_EXPORT TAppSql
{
public:
    // Builds the procedure records (AppSqlP), the P_CNN_ID record and the table records, then
    // the view records (AppSqlV). An exception (out of memory) propagates.
    TAppSql();
    // Destroys the P_CNN_ID record and every table record, then the view records (AppSqlV
    // becomes null), then the procedure records (AppSqlP becomes null). AppSql is the caller's.
    ~TAppSql();
    TAppSql(const TAppSql &) = delete;
    TAppSql &operator=(const TAppSql &) = delete;

private:
    // The P_CNN_ID record, then the table pass.
    void CreateAll();
    void DestroyTables();

    std::unique_ptr<TAppSqlP> m_procedures;
    std::unique_ptr<TAppSqlV> m_views;
};

// The finished builder; null until the caller stores it.
PKGAPPBASE_EXPORT extern TAppSql *AppSql;
