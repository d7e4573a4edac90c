// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The stock dictionaries' tests: rows written directly in a DictionarySession.

#include "RecordTestSupport.h"

namespace stockdb {

// The key of a new row written directly in the session; the statement's "%1" takes the key.
inline QString add(DictionarySession &s, const char *generator, const QString &insert)
{
    const QString id = sysdict::key(s, generator);
    EXPECT_TRUE(s.run(insert.arg(id))) << insert.toStdString() << " " << s.messages().lastText().toStdString();
    return id;
}

inline QString warehouse(DictionarySession &s, const QString &code)
{
    return add(s, "G_MGZ_ID", QStringLiteral("INSERT INTO MAGAZYNY (ID, KOD, SYGNATURA) VALUES (%1, '") + code + QStringLiteral("', '") + code.left(10) + QStringLiteral("')"));
}

} // namespace stockdb
