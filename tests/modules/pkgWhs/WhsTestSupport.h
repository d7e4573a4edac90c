// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The warehouse plug-in on the test program's database: the application as the login leaves it
// (data module, dictionary records, the logged-in user) and the plug-in's registration table applied.

#include "AppDmTestSupport.h"
#include "FbTransaction.h"
#include "uAppData.h"
#include "uAppSql.h"
#include "uWhsRejestracja.h"
#include "uvynInterface.h"

#include <gtest/gtest.h>

namespace whs_test {

// Once per test program, before any plug-in is loaded.
inline void aplikacja()
{
    if (AppSql)
        return;
    aplikacjaPoZalogowaniu();
    RejestrujModul(IF, AppIF, WhsTabelaRejestracji());
}

inline void prawa(const QString &kody)
{
    AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = kody;
}

inline void wykonaj(const QString &sql)
{
    QString blad;
    ASSERT_TRUE(wykonajWBazie(sql, &blad)) << blad.toStdString();
}

// What is committed, through a connection of the test's own.
inline QVariant wartosc(const QString &sql)
{
    return wartoscZBazy(sql);
}

// A warehouse written directly, the other columns the database's defaults.
inline int magazyn(const QString &kod, const QString &sygnatura, bool czesci = false)
{
    const int id = wartosc(QStringLiteral("SELECT NEXT VALUE FOR G_MGZ_ID FROM RDB$DATABASE")).toInt() + 100;
    wykonaj(QStringLiteral("INSERT INTO MAGAZYNY (ID, KOD, SYGNATURA, MAGAZYN_CZESCI) VALUES (%1, '%2', '%3', %4)")
                .arg(id)
                .arg(kod, sygnatura)
                .arg(czesci ? 1 : 0));
    return id;
}

} // namespace whs_test
