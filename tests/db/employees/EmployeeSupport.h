// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The employee dictionary's tests: rows written in a DictionarySession, committed where a test reads
// them back through a connection of its own, and removed again when the test ends.

#include "DictionarySession.h"
#include "RecordTestSupport.h"
#include "TestDatabase.h"

#include <QStringList>
#include <utility>
#include <vector>

namespace employees_db {

// A session whose committed rows are deleted when it ends (the statements given to forget, in
// reverse order), so that the test program's other tests find the tables as the scripts left them.
class Session
{
public:
    ~Session()
    {
        s.tech().RollbackTrans();
        s.tech().StartTrans();
        // A cleanup statement refused would leave the case's rows for the next cases: a failure.
        for (auto it = m_cleanup.rbegin(); it != m_cleanup.rend(); ++it) {
            s.clearRefusals();
            EXPECT_TRUE(s.runBesideLedger(*it)) << it->toStdString() << ": " << s.refusals().join(u'|').toStdString();
        }
        s.tech().CommitTrans();
        s.tech().StartTrans();
    }

    // A row inserted directly ("%1" takes the generator's key); its key. `table` names the row to
    // delete at the end.
    QString add(const char *generator, const char *table, const QString &insert)
    {
        const QString id = sysdict::key(s, generator);
        EXPECT_TRUE(s.runBesideLedger(insert.arg(id))) << insert.toStdString();
        forget(QStringLiteral("DELETE FROM %1 WHERE ID = %2").arg(QLatin1String(table), id));
        return id;
    }
    QString employee(const QString &code, const QString &extraColumns = QString(),
                     const QString &extraValues = QString())
    {
        return add("G_PRC_ID", "PRACOWNICY",
                   QStringLiteral("INSERT INTO PRACOWNICY (ID, KOD%1) VALUES (%2, '%3'%4)")
                       .arg(extraColumns, QStringLiteral("%1"), code, extraValues));
    }
    QString templ(const QString &code)
    {
        return add("G_KPS_ID", "KALENDARZ_PRACY_SZABLONY",
                   QStringLiteral("INSERT INTO KALENDARZ_PRACY_SZABLONY (ID, KOD) VALUES (%1, '") + code
                       + QStringLiteral("')"));
    }
    void forget(const QString &deleteStatement) { m_cleanup.push_back(deleteStatement); }

    void commit()
    {
        s.tech().CommitTrans();
        s.tech().StartTrans();
    }
    // One value read through a connection of its own, which sees only what was committed.
    static QString seen(const QString &sql)
    {
        DictionarySession other(TestDatabase::instance().openAttachment());
        return other.value(sql);
    }

    DictionarySession s;

private:
    std::vector<QString> m_cleanup;
};

// The query of a template's rows as "first-last" days (dd.mm), in date order, comma-separated.
inline QString templateDays(const QString &templ)
{
    return QStringLiteral("SELECT LIST(T, ',') FROM (SELECT LPAD(EXTRACT(DAY FROM DZIEN), 2, '0') || '.' || "
                          "LPAD(EXTRACT(MONTH FROM DZIEN), 2, '0') || '-' || LPAD(EXTRACT(DAY FROM DZIEN_DO), 2, '0') "
                          "|| '.' || LPAD(EXTRACT(MONTH FROM DZIEN_DO), 2, '0') AS T FROM KALENDARZ_PRACY_SZCZEGOLY "
                          "WHERE FK_KSZ_KPS = %1 ORDER BY DZIEN)")
        .arg(templ);
}

}   // namespace employees_db
