// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Rows the stock tests build on: document headers, items, buffer lines, batches and warehouses
// written directly, each with its key from its generator.

#include "FbError.h"
#include "MessageBox.h"
#include "RecordTestSupport.h"
#include "uvynFireBirdErrorCodes.h"

namespace stockdb {

// The session's refusals of the database are shown as the program's data module shows them: the
// Polish sentence for the kind of refusal.
inline void refusalsInPolish(DictionarySession &s)
{
    s.tech().OnError = [&s](const vyn::fb::FbError &e) {
        vyn::rtl::showMessage(TvynFireBirdErrorCodes::odmowa(e, [&s](const QString &tabela, const QString &kolumna) {
            return TvynFireBirdErrorCodes::tabelaWskazywana(*s.tech().MainConnection(), tabela, kolumna);
        }));
    };
}

using sysdict::key;

// A header of the kind with that code in warehouse `mgz`, in PLN unless a currency and rate are given.
inline QString header(DictionarySession &s, const char *kind, const QString &extra = QString(),
                      const QString &values = QString(), const QString &mgz = QStringLiteral("1"))
{
    const QString id = key(s, "G_DEW_ID");
    EXPECT_TRUE(s.run(QStringLiteral("INSERT INTO DOKUMENTY_EWIDENCJA (ID, KOD, FK_DKM, FK_MGZ, FK_KNT, FK_WLT, "
                                     "DATA_WYSTAWIENIA%1) SELECT %2, 'T/%2', ID, %5, 1, 1, '2025-03-01'%3 "
                                     "FROM DOKUMENTY WHERE KOD = '%4'")
                          .arg(extra, id, values, QLatin1String(kind), mgz)));
    return id;
}

// A buffer line ("PRZYCHODY_BUFOR" prices by CENA_ZAKUPU_JM, "ROZCHODY_BUFOR" by CENA_WALUTA).
inline QString bufferLine(DictionarySession &s, const char *table, const QString &dew, const QString &prd,
                          const QString &ilosc, const QString &cena, const QString &rabat = QStringLiteral("0"),
                          const QString &svt = QStringLiteral("1"), const QString &brutto = QStringLiteral("0"),
                          const QString &lp = QStringLiteral("NULL"))
{
    const bool receipt = QLatin1String(table) == QLatin1String("PRZYCHODY_BUFOR");
    const QString id = key(s, receipt ? "G_PBF_ID" : "G_RBF_ID");
    EXPECT_TRUE(
        s.run(QStringLiteral("INSERT INTO %1 (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM, %2, RABAT, "
                             "CENA_BRUTTO, LP) VALUES (%3, %4, %5, %6, 'P', %7, %7, %8, %9, %10, %11)")
                  .arg(QLatin1String(table), receipt ? QStringLiteral("CENA_ZAKUPU_JM") : QStringLiteral("CENA_WALUTA"),
                       id, dew, prd, svt, ilosc, cena, rabat)
                  .arg(brutto, lp)));
    return id;
}

// An item of the document: quantity and price, VAT rate 1.
inline QString item(DictionarySession &s, const QString &dew, const QString &prd, const QString &ilosc,
                    const QString &cena = QStringLiteral("1"), const QString &rabat = QStringLiteral("0"),
                    const QString &brutto = QStringLiteral("0"))
{
    const QString id = key(s, "G_DPZ_ID");
    EXPECT_TRUE(
        s.run(QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM, "
                             "CENA_WALUTA, RABAT, CENA_BRUTTO) VALUES (%1, %2, %3, 1, 'P', %4, %4, %5, %6, %7)")
                  .arg(id, dew, prd, ilosc, cena, rabat, brutto)));
    return id;
}

// The key of a new row written directly in the session; the statement's "%1" takes the key.
inline QString add(DictionarySession &s, const char *generator, const QString &insert)
{
    const QString id = sysdict::key(s, generator);
    EXPECT_TRUE(s.run(insert.arg(id))) << insert.toStdString() << " " << s.messages().lastText().toStdString();
    return id;
}

inline QString warehouse(DictionarySession &s, const QString &code)
{
    return add(s, "G_MGZ_ID",
               QStringLiteral("INSERT INTO MAGAZYNY (ID, KOD, SYGNATURA) VALUES (%1, '") + code + QStringLiteral("', '")
                   + code.left(10) + QStringLiteral("')"));
}

}   // namespace stockdb
