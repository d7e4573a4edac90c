// SPDX-License-Identifier: GPL-3.0-or-later
#include "uAppWidoki.h"

#include "uAppDM.h"
#include "uAppInterface.h"
#include "uvynDbTechIBC.h"

QStringList IstniejaceWidoki(const QStringList &nazwy)
{
    if (nazwy.isEmpty() || !AppDM || !AppDM->DbT)
        return nazwy;
    // The names are the program's own constants, quoted as SQL literals.
    QStringList literaly;
    for (const QString &n : nazwy)
        literaly << u'\'' + QString(n).replace(u'\'', QStringLiteral("''")) + u'\'';
    TvynRecordSet wiersze;
    if (AppDM->DbT->SelRecordSet(
            QStringLiteral("SELECT TRIM(RDB$RELATION_NAME) AS NAZWA FROM RDB$RELATIONS WHERE RDB$RELATION_NAME IN (%1)")
                .arg(literaly.join(u',')),
            &wiersze, false)
        < 0)
        return nazwy;
    QStringList sa;
    for (const TvynRecord &w : wiersze)
        if (const auto it = w.find(QStringLiteral("NAZWA")); it != w.end())
            sa << it->second;
    QStringList wynik;
    for (const QString &n : nazwy)
        if (sa.contains(n))
            wynik << n;
    return wynik;
}

bool IstniejeProcedura(const QString &nazwa)
{
    if (!AppDM || !AppDM->DbT)
        return true;
    // The name is the program's own constant, quoted as an SQL literal.
    TvynRecordSet wiersze;
    if (AppDM->DbT->SelRecordSet(QStringLiteral("SELECT 1 AS JEST FROM RDB$PROCEDURES WHERE RDB$PROCEDURE_NAME = '%1'")
                                     .arg(nazwa.toUpper().replace(u'\'', QStringLiteral("''"))),
                                 &wiersze, false)
        < 0)
        return true;
    return !wiersze.empty();
}
