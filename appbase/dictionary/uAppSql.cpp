// SPDX-License-Identifier: GPL-3.0-or-later
#include "uAppSql.h"

#include "DictionaryPass.h"
#include "uAppSqlP.h"
#include "uAppSqlV.h"
#include "uvynStoredProc.h"
#include "uvynTable.h"

// Drives the whole dictionary through its lifetime: the constructor runs the procedure, table and
// view passes in turn, and the destructor empties the slots of AppIF again.
TAppSql *AppSql = nullptr;

namespace {

using namespace vyn::dict;

// The key procedure: its one output is the new key.
constexpr Param cnnIdParams[] = {
    {"PO_ID", pOut, tInt},
};

}   // namespace

TAppSql::TAppSql()
{
    m_procedures = std::make_unique<TAppSqlP>();
    AppSqlP = m_procedures.get();
    // A constructor that throws gets no destructor call, and the tables sit in AppIF as raw
    // pointers, so they are destroyed here by hand. Resetting m_procedures also clears AppSqlP.
    try {
        CreateAll();
        m_views = std::make_unique<TAppSqlV>();
    } catch (...) {
        DestroyTables();
        m_procedures.reset();
        throw;
    }
    AppSqlV = m_views.get();
}

TAppSql::~TAppSql()
{
    DestroyTables();
    m_views.reset();
    m_procedures.reset();
}

void TAppSql::CreateAll()
{
    delete AppIF->ProcCnnId;
    AppIF->ProcCnnId = new TvynStoredProc(QStringLiteral("P_CNN_ID"), paramMap(cnnIdParams), AppDM->DbE, AppDM->DbT);
    buildPass(RecordKind::Table, AppIF->Tables, &makeTable);
}

void TAppSql::DestroyTables()
{
    delete AppIF->ProcCnnId;
    AppIF->ProcCnnId = nullptr;
    clear(AppIF->Tables);
}
