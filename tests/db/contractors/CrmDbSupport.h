// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Rows the CRM tests write directly: contractors, contact persons, projects, calendar entries.

#include "RecordTestSupport.h"

namespace crmdb {

inline QString contractor(DictionarySession &s, const QString &code, const QString &name = QString())
{
    const QString id = sysdict::key(s, "G_KNT_ID");
    EXPECT_TRUE(s.run(QStringLiteral("INSERT INTO KONTRAHENCI (ID, KOD, NAZWA) VALUES (%1, '%2', NULLIF('%3', ''))")
                          .arg(id, code, name)))
        << s.lastRefusal().toStdString();
    return id;
}

inline QString person(DictionarySession &s, const QString &contractor, const QString &surname,
                      const QString &firstName = QString(), const QString &position = QString())
{
    const QString id = sysdict::key(s, "G_OKN_ID");
    EXPECT_TRUE(s.run(QStringLiteral("INSERT INTO OSOBY_KONTAKTOWE (ID, FK_KNT, NAZWISKO, IMIE, STANOWISKO) "
                                     "VALUES (%1, %2, '%3', NULLIF('%4', ''), NULLIF('%5', ''))")
                          .arg(id, contractor, surname, firstName, position)))
        << s.lastRefusal().toStdString();
    return id;
}

inline QString project(DictionarySession &s, const QString &code, const QString &name = QString())
{
    const QString id = sysdict::key(s, "G_PRJ_ID");
    EXPECT_TRUE(s.run(QStringLiteral("INSERT INTO PROJEKTY (ID, KOD, NAZWA) VALUES (%1, '%2', NULLIF('%3', ''))")
                          .arg(id, code, name)))
        << s.lastRefusal().toStdString();
    return id;
}

// A calendar entry with the given further columns and values ("" for none).
inline QString entry(DictionarySession &s, const QString &columns, const QString &values)
{
    const QString id = sysdict::key(s, "G_KLN_ID");
    EXPECT_TRUE(s.run(QStringLiteral("INSERT INTO KALENDARZ (ID%1) VALUES (%2%3)")
                          .arg(columns.isEmpty() ? QString() : QStringLiteral(", ") + columns, id,
                               values.isEmpty() ? QString() : QStringLiteral(", ") + values)))
        << s.lastRefusal().toStdString();
    return id;
}

// The link rows of one key and a list of keys as the multi-insert writes them: through the table
// record, only the two keys, and only for pairs not stored yet; the number of rows written.
inline int multiInsert(DictionarySession &s, const char *table, const QString &column1, const QString &value1,
                       const QString &column2, const QStringList &keys)
{
    TvynTable &t = s.table(QLatin1String(table));
    int written = 0;
    for (const QString &k : keys) {
        TvynRecord pair{{column1, value1}, {column2, k}};
        TvynRecord existing;
        if (t.SelectRecordWhere(&existing, t.MakeWhere(&pair, QString()), true) != 0)
            continue;
        QString field;
        if (t.Insert(&pair, field, true, true) > 0)
            ++written;
    }
    return written;
}

}   // namespace crmdb
