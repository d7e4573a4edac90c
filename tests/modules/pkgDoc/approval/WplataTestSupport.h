// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The cash report a payment taken at approval goes into, on the test database: a cash register of
// the base currency with one report of March 2025, for the real registration (P_FNN_FROM_DEW).

#include "DewTestSupport.h"

#include <QStringList>

namespace dew_test {

// A new register with its one report in `status` (0 open, 1 closed); the report's key.
inline int raportKasowy(int status)
{
    const int rejestr = liczba(QStringLiteral("SELECT NEXT VALUE FOR G_RBN_ID FROM RDB$DATABASE"));
    wykonaj(QStringLiteral("INSERT INTO RACHUNKI_BANKOWE (ID, KOD, RODZAJ, FK_WLT) VALUES (%1, 'ZATW%1', 0, 1)")
                .arg(rejestr));
    const int id = liczba(QStringLiteral("SELECT NEXT VALUE FOR G_RKB_ID FROM RDB$DATABASE"));
    wykonaj(QStringLiteral("INSERT INTO RAPORTY_KB (ID, FK_RBN, KOD, DATA_WYSTAWIENIA, DATA_ZAMKNIECIA, STATUS) "
                           "VALUES (%1, %2, 'ZATW%1', '2025-03-01', '2025-03-31', %3)")
                .arg(id)
                .arg(rejestr)
                .arg(status));
    return id;
}

// The registers of the reports go, with their reports, what was paid into them and what that settled.
inline void usunRaportyKasowe(const QStringList &raporty)
{
    if (raporty.isEmpty())
        return;
    const QString lista = raporty.join(u',');
    const QString rejestry =
        wartosc(QStringLiteral("SELECT LIST(FK_RBN) FROM RAPORTY_KB WHERE ID IN (%1)").arg(lista)).toString();
    // A payment's settlement of its document's receivable holds the payment.
    wykonaj(QStringLiteral("DELETE FROM ROZRACHUNKI_2_FINANSE WHERE FK_FNN IN (SELECT ID FROM FINANSE WHERE FK_RKB IN "
                           "(%1))")
                .arg(lista));
    wykonaj(QStringLiteral("DELETE FROM RAPORTY_KB WHERE ID IN (%1)").arg(lista));
    if (!rejestry.isEmpty())
        wykonaj(QStringLiteral("DELETE FROM RACHUNKI_BANKOWE WHERE ID IN (%1)").arg(rejestry));
}

}   // namespace dew_test
