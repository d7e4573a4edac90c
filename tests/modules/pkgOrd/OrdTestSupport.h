// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The orders plug-in on the test program's database: the application as the login leaves it (data
// module, dictionary records, the logged-in user holding the logic's rights) and the plug-in's
// registration table applied; committed values read and fixtures written through a connection of
// the test's own.

#include "AppDmTestSupport.h"
#include "Identifiers.h"
#include "PrawaGrupy.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppSql.h"
#include "uOrdRejestracja.h"
#include "uvynInterface.h"

#include <gtest/gtest.h>

namespace ord_test {

// Once per test program, before any plug-in is loaded.
inline void aplikacja()
{
    if (AppSql)
        return;
    aplikacjaPoZalogowaniu();
    // The system constant the order logic reads, as the login loads it.
    AppData->Systemowe()[QStringLiteral("GPR_ND")] =
        wartoscZBazy(QStringLiteral("SELECT GPR_ND FROM STALE_SYSTEMOWE")).toString();
    RejestrujModul(IF, AppIF, OrdTabelaRejestracji());
}

inline void wykonaj(const QString &sql)
{
    QString blad;
    ASSERT_TRUE(wykonajWBazie(sql, &blad)) << blad.toStdString() << "\n" << sql.toStdString();
}

// What is committed, through a connection of the test's own.
inline QString wartosc(const QString &sql)
{
    return wartoscZBazy(sql).toString();
}

inline int liczba(const QString &sql)
{
    return wartoscZBazy(sql).toInt();
}

}   // namespace ord_test
