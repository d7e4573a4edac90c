// SPDX-License-Identifier: GPL-3.0-or-later
#include "uAppWidoki.h"

#include "uAppDM.h"
#include "uAppInterface.h"
#include "uvynDbTechIBC.h"
#include "uvynStoredProc.h"

namespace {

// The names of the list that the system table's name column holds, in the list's order.
QStringList istniejace(const QStringList &nazwy, const char *tabela, const char *kolumna)
{
    // With no names, no data module or no database object the list comes back unchanged, and a
    // failed query below does the same: doubt keeps a name rather than dropping it.
    if (nazwy.isEmpty() || !AppDM || !AppDM->DbT)
        return nazwy;
    // The names are the program's own constants, quoted as SQL literals.
    QStringList literaly;
    for (const QString &n : nazwy)
        literaly << u'\'' + QString(n).replace(u'\'', QStringLiteral("''")) + u'\'';
    TvynRecordSet wiersze;
    // One arg call fills all three places, so a "%1" inside a name is not taken for a placeholder.
    // TRIM drops the blanks that pad names in the system tables; the exact comparison below would
    // fail on them.
    if (AppDM->DbT->SelRecordSet(QStringLiteral("SELECT TRIM(%2) AS NAZWA FROM %1 WHERE %2 IN (%3)")
                                     .arg(QLatin1String(tabela), QLatin1String(kolumna), literaly.join(u',')),
                                 &wiersze, false)
        < 0)
        return nazwy;
    QStringList sa;
    for (const TvynRecord &w : wiersze)
        if (const auto it = w.find(QStringLiteral("NAZWA")); it != w.end())
            sa << it->second;
    QStringList wynik;
    // Walking the caller's list keeps its order and its duplicates; SaProcedury's count relies on
    // the duplicates.
    for (const QString &n : nazwy)
        if (sa.contains(n))
            wynik << n;
    return wynik;
}

}   // namespace

QStringList IstniejaceWidoki(const QStringList &nazwy)
{
    return istniejace(nazwy, "RDB$RELATIONS", "RDB$RELATION_NAME");
}

QStringList IstniejaceProcedury(const QStringList &nazwy)
{
    return istniejace(nazwy, "RDB$PROCEDURES", "RDB$PROCEDURE_NAME");
}

bool SaProcedury(std::initializer_list<int> identyfikatory)
{
    QStringList nazwy;
    for (const int n : identyfikatory) {
        const TvynStoredProc *p = AppIF ? AppIF->Procs.Val(n) : nullptr;
        if (!p)
            return false;
        // The system tables hold unquoted names in upper case, and the comparison is
        // case-sensitive.
        nazwy << p->getName().toUpper();
    }
    // Equal sizes mean no name was dropped. No identifiers at all give 0 == 0, so true.
    return IstniejaceProcedury(nazwy).size() == nazwy.size();
}
