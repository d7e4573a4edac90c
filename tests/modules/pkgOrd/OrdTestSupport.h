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
    // The current login, which history rows name.
    AppData->Wartosci()[QStringLiteral("ID")] = QStringLiteral("1");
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

// A new key of the generator.
inline QString klucz(const char *generator)
{
    return wartosc(QStringLiteral("SELECT NEXT VALUE FOR %1 FROM RDB$DATABASE").arg(QLatin1String(generator)));
}

// A product, committed.
inline QString produkt()
{
    const QString id = klucz("G_PRD_ID");
    wykonaj(QStringLiteral("INSERT INTO PRODUKTY (ID, KOD) VALUES (%1, 'ZT%1')").arg(id));
    return id;
}

// A committed order of the document kind's code ("ZO", "ZD") as a draft.
inline QString zamowienie(const char *rodzaj)
{
    const QString id = klucz("G_DEW_ID");
    wykonaj(
        QStringLiteral("INSERT INTO DOKUMENTY_EWIDENCJA (ID, KOD, FK_DKM, FK_MGZ, FK_KNT, FK_WLT, KWL_KURS, "
                       "DATA_WYSTAWIENIA, STATUS) VALUES (%1, 'ZT/%1', (SELECT ID FROM DOKUMENTY WHERE KOD = '%2'), "
                       "1, 1, 1, 1, CURRENT_DATE, 1)")
            .arg(id, QLatin1String(rodzaj)));
    return id;
}

// A committed line of the order: `ilosc` pieces of the product at 10.
inline QString linia(const QString &dew, const QString &prd, int ilosc = 1)
{
    const QString id = klucz("G_DPZ_ID");
    wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM, "
                           "CENA_WALUTA, JM_KOD, JM_BAZOWA_KOD) VALUES (%1, %2, %3, 1, 'P', %4, %4, 10, 'SZT', 'SZT')")
                .arg(id, dew, prd)
                .arg(ilosc));
    return id;
}

}   // namespace ord_test
