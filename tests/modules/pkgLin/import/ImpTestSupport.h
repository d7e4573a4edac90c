// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the tests of imported receipt lines share.

#include "LinTestSupport.h"
#include "uAppData.h"

namespace lin_test {

// A column of the staging line, as committed.
inline QString polePbfImp(const QString &id, const char *kolumna)
{
    return tekst(QStringLiteral("SELECT %1 FROM PRZYCHODY_BUFOR_IMPORT WHERE ID = %2").arg(QLatin1String(kolumna), id));
}

// The current login's key, made up when the test's application has none.
inline QString logowanie()
{
    if (AppData->Val(8, QStringLiteral("ID")).isEmpty())
        AppData->Wartosci()["ID"] = QStringLiteral("77");
    return AppData->Val(8, QStringLiteral("ID"));
}

}   // namespace lin_test
