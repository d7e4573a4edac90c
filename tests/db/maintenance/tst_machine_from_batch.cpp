// SPDX-License-Identifier: GPL-3.0-or-later
// The maintained object of a product batch: made once, coded by the batch number (or the product
// code and batch key), named as the product; an unknown batch makes nothing.

#include "DictionarySession.h"

#include <gtest/gtest.h>

namespace {

QString pumpProduct(DictionarySession &s, const QString &code)
{
    const QString id = s.value(QStringLiteral("SELECT NEXT VALUE FOR G_PRD_ID FROM RDB$DATABASE"));
    EXPECT_TRUE(
        s.run(QStringLiteral("INSERT INTO PRODUKTY (ID, KOD, NAZWA) VALUES (%1, '%2', 'Pompa %2')").arg(id, code)));
    return id;
}

// A batch of `prd` with the number given (SQL text: a quoted number or NULL); its key.
QString productBatch(DictionarySession &s, const QString &prd, const QString &number)
{
    const QString id = s.value(QStringLiteral("SELECT NEXT VALUE FOR G_PRT_ID FROM RDB$DATABASE"));
    EXPECT_TRUE(s.run(QStringLiteral("INSERT INTO PARTIE (ID, NUMER_PARTII, RD_FK_PRT_PRD) VALUES (%1, %2, %3)")
                          .arg(id, number, prd)));
    return id;
}

// "result/object" the procedure answers for the batch key.
QString objectOfBatch(DictionarySession &s, const QString &prt)
{
    return s.value(QStringLiteral("EXECUTE BLOCK RETURNS (R VARCHAR(30)) AS DECLARE W INTEGER; DECLARE M INTEGER; "
                                  "BEGIN EXECUTE PROCEDURE P_PRT_GENERUJ_MSZ(%1, 0, 0) RETURNING_VALUES :W, :M; "
                                  "R = W || '/' || M; SUSPEND; END")
                       .arg(prt));
}

TEST(MachineFromBatch, MadeOnceCodedByTheBatchAndNamedAsTheProduct)
{
    DictionarySession s;
    const QString prd = pumpProduct(s, QStringLiteral("PMP-7"));
    const struct
    {
        const char *what;
        QString number;   // as SQL
        QString code;     // the object's expected code, "" for the product's code and batch key
    } cases[] = {
        {"numbered", QStringLiteral("'SN-2026-14'"), QStringLiteral("SN-2026-14")},
        {"without a number", QStringLiteral("NULL"), QString()},
        {"blank number", QStringLiteral("'  '"), QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QString prt = productBatch(s, prd, c.number);
        const QString first = objectOfBatch(s, prt);
        ASSERT_TRUE(first.startsWith(QStringLiteral("1/"))) << first.toStdString();
        const QString msz = first.mid(2);
        const QString code = c.code.isEmpty() ? QStringLiteral("PMP-7/") + prt : c.code;
        EXPECT_EQ(s.value(QStringLiteral("SELECT KOD || '|' || NAZWA || '|' || COALESCE(NUMER_FABRYCZNY, '-') || '|' "
                                         "|| FK_MSZ_PRT || '|' || IIF(FK_KNT_PRODUCENT = (SELECT KNT_NIEOKRESLONY FROM "
                                         "STALE_SYSTEMOWE WHERE ID = 1), 1, 0) FROM MASZYNY WHERE ID = %1")
                              .arg(msz)),
                  code + QStringLiteral("|Pompa PMP-7|") + (c.code.isEmpty() ? QStringLiteral("-") : c.code) + u'|'
                      + prt + QStringLiteral("|1"));
        // Asked again: the same object, no second one.
        EXPECT_EQ(objectOfBatch(s, prt), first);
        EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM MASZYNY WHERE FK_MSZ_PRT = %1").arg(prt)),
                  QStringLiteral("1"));
    }
}

TEST(MachineFromBatch, AnExistingObjectOfTheBatchIsAnsweredAndAnUnknownBatchMakesNothing)
{
    DictionarySession s;
    const QString prt = productBatch(s, pumpProduct(s, QStringLiteral("PMP-8")), QStringLiteral("'SN-8'"));
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO MASZYNY (KOD, FK_MSZ_PRT) VALUES ('RECZNY-8', %1)").arg(prt)));
    const QString own = s.value(QStringLiteral("SELECT ID FROM MASZYNY WHERE KOD = 'RECZNY-8'"));
    EXPECT_EQ(objectOfBatch(s, prt), QStringLiteral("1/") + own);

    const QString objects = s.value(QStringLiteral("SELECT COUNT(*) FROM MASZYNY"));
    EXPECT_EQ(objectOfBatch(s, QStringLiteral("-77")), QStringLiteral("0/0"));
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM MASZYNY")), objects);
}

}   // namespace
