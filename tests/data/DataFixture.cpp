// SPDX-License-Identifier: GPL-3.0-or-later
#include "DataFixture.h"

using namespace vynSqlGlobal;

// Wires two back-ends to one connection and one dialect, so that a test can write through the
// first and look through the second.
DataFixture::DataFixture()
{
    engine.SetDbEngine(TvynDbEngine::IBX6_0);
    for (TvynDbTechIBC *t : {&tech, &other}) {
        t->SetMainConnection(&connection);
        t->DbEngine = &engine;
    }
}

DataFixture::~DataFixture()
{
    // Drops uncommitted writes before the next test; the members, the connection among them, are
    // still alive here.
    tech.RollbackTrans();
    other.RollbackTrans();
}

TvynFieldMap DataFixture::goodsFields()
{
    return {
        {"ID", TvynDbFieldDescription(dbfInteger, true, true, "Id")},
        {"KOD", TvynDbFieldDescription(dbfText, true, true, "Kod")},
        {"NAZWA", TvynDbFieldDescription(dbfText, false, false, "Nazwa")},
        {"GRUPA", TvynDbFieldDescription(dbfInteger, false, false, "Grupa")},
        {"ILOSC", TvynDbFieldDescription(dbfDecimal, false, false, "Ilość")},
        {"DZIEN", TvynDbFieldDescription(dbfDate, false, false, "Dzień")},
    };
}

QString DataFixture::valueSeen(const QString &sql)
{
    // Ends the second back-end's open transaction, so the read below sees rows committed since.
    other.CommitTrans();
    QString value = QStringLiteral("<none>");
    other.SelField(sql, value, false);
    return value;
}
