// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The stock ledger as the approving procedures call it: a document posted, then its STATUS set, in
// one transaction; and the invariants every step keeps (the stock equals an independent sum of the
// approved moving lines, no batch below zero).

#include "QStringPrint.h"
#include "StockDbSupport.h"

namespace stockdb {

struct Ledger
{
    DictionarySession &s;

    explicit Ledger(DictionarySession &session) : s(session) {}

    // A product whose stock is kept; `extra`/`values` add columns (", TYLKO_1_PARTIA", ", 1").
    QString kept(const QString &extra = QString(), const QString &values = QString())
    {
        return sysdict::product(s, QStringLiteral("KS-%1").arg(key(s, "G_PRD_ID")),
                                QStringLiteral(", KONTROLUJ_STAN") + extra, QStringLiteral(", 1") + values);
    }

    // A header of that kind in warehouse `mgz` dated `day` (DATA_EWIDENCJI).
    QString doc(const char *kind, const char *day = "2025-03-01", const QString &mgz = QStringLiteral("1"),
                const QString &extra = QString(), const QString &values = QString())
    {
        return header(s, kind, QStringLiteral(", DATA_EWIDENCJI") + extra,
                      QStringLiteral(", '%1'").arg(QLatin1String(day)) + values, mgz);
    }

    // A correction (KOREKTA 1) of the document that holds `corrected`, with one line of that kind and signed quantity.
    QString correction(const char *kind, const QString &corrected, const char *ilosc, const char *day = "2025-03-01")
    {
        const QString dew = doc(
            kind, day, s.value(QStringLiteral("SELECT RD_FK_MGZ FROM DOKUMENTY_POZYCJE WHERE ID = %1").arg(corrected)),
            QStringLiteral(", KOREKTA, FK_DEW_KORYGOWANY_"),
            QStringLiteral(", 1, (SELECT FK_DEW FROM DOKUMENTY_POZYCJE WHERE ID = %1)").arg(corrected));
        add(s, "G_DPZ_ID",
            QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM, "
                           "KOREKTA, FK_DPZ_) "
                           "SELECT %1, %2, FK_PRD, 1, 'P', %3, %3, 1, ID FROM DOKUMENTY_POZYCJE WHERE ID = %4")
                .arg(QStringLiteral("%1"), dew, QLatin1String(ilosc), corrected));
        return dew;
    }

    // A document of one line of the product, approved; its line.
    QString posted(const char *kind, const QString &prd, const char *ilosc, const char *day = "2025-03-01",
                   const QString &mgz = QStringLiteral("1"))
    {
        const QString dew = doc(kind, day, mgz);
        const QString line = item(s, dew, prd, QLatin1String(ilosc));
        EXPECT_EQ(approved(dew), 1) << kind << " " << ilosc;
        return line;
    }

    QString docOf(const QString &line)
    {
        return s.value(QStringLiteral("SELECT FK_DEW FROM DOKUMENTY_POZYCJE WHERE ID = %1").arg(line));
    }

    // "code:line" of the posting; on success the document is approved.
    QString approve(const QString &dew)
    {
        const QString r =
            s.value(QStringLiteral("SELECT PO_WYNIK || ':' || PO_DPZ_ID FROM P_STN_ZAKSIEGUJ(%1)").arg(dew));
        if (r.section(QLatin1Char(':'), 0, 0).toInt() > 0) {
            EXPECT_TRUE(s.run(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET STATUS = 2 WHERE ID = %1").arg(dew)));
        }
        return r;
    }
    int approved(const QString &dew) { return approve(dew).section(QLatin1Char(':'), 0, 0).toInt(); }

    // The same back to draft.
    QString draft(const QString &dew)
    {
        const QString r =
            s.value(QStringLiteral("SELECT PO_WYNIK || ':' || PO_DPZ_ID FROM P_STN_WYCOFAJ(%1)").arg(dew));
        if (r.section(QLatin1Char(':'), 0, 0).toInt() > 0) {
            EXPECT_TRUE(s.run(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET STATUS = 1 WHERE ID = %1").arg(dew)));
        }
        return r;
    }
    int drafted(const QString &dew) { return draft(dew).section(QLatin1Char(':'), 0, 0).toInt(); }

    QString stock(const QString &prd, const QString &mgz = QStringLiteral("1"))
    {
        return s.value(
            QStringLiteral("SELECT COALESCE((SELECT CAST(ILOSC AS NUMERIC(18,4)) FROM STANY WHERE FK_PRD = %1 AND "
                           "FK_MGZ = %2), 'none') FROM RDB$DATABASE")
                .arg(prd, mgz));
    }

    // What a document's lines hold of batches: "quantity" of each PARTIE_DPZ row in order.
    QString drawn(const QString &dew)
    {
        return s.value(
            QStringLiteral(
                "SELECT COALESCE(LIST(X, ' '), '') FROM (SELECT CAST(R.ILOSC AS NUMERIC(18,4)) AS X "
                "FROM PARTIE_DPZ R JOIN DOKUMENTY_POZYCJE D ON D.ID = R.FK_DPZ WHERE D.FK_DEW = %1 ORDER BY R.ID)")
                .arg(dew));
    }

    // Every row of the ledger that concerns the product, to compare states row by row.
    QString snapshot(const QString &prd)
    {
        return s.value(
            QStringLiteral(
                "SELECT (SELECT LIST(FK_MGZ || '=' || ILOSC || '/' || ILOSC_REZ || '/' || ILOSC_REZ_PARTIE, ',') FROM "
                "STANY "
                "WHERE FK_PRD = %1) || '|' || (SELECT LIST(ID || '=' || PRT_ILOSC || '/' || PRT_ILOSC_MAX || '/' || "
                "COALESCE(FK_PRT_DPZ, 0), ',') FROM PARTIE WHERE RD_FK_PRT_PRD = %1) || '|' || COALESCE((SELECT "
                "LIST(R.ID || "
                "'=' || R.FK_PRT || '/' || R.FK_DPZ || '/' || R.ILOSC, ',') FROM PARTIE_DPZ R JOIN PARTIE P ON P.ID = "
                "R.FK_PRT "
                "WHERE P.RD_FK_PRT_PRD = %1), '') || '|' || COALESCE((SELECT LIST(Z.FK_RZW_DPZ || '=' || "
                "COALESCE(Z.FK_RZW_PRT, 0) || '/' || Z.RZW_ILOSC, ',') FROM REZERWACJE Z JOIN DOKUMENTY_POZYCJE D ON "
                "D.ID = "
                "Z.FK_RZW_DPZ WHERE D.FK_PRD = %1), '') FROM RDB$DATABASE")
                .arg(prd));
    }

    // What the ledger's own stock and batch tests find of the product ("" when silent).
    QString tests(const QString &prd)
    {
        EXPECT_EQ(s.execute(QStringLiteral("P__TEST_STANY"),
                            {{"PI_PRD_ID", prd},
                             {"PI_MGZ_ID", "0"},
                             {"PI_NAPRAW", "0"},
                             {"PI_TEST_ILOSC", "1"},
                             {"PI_TEST_REZERWACJI", "1"},
                             {"PI_TEST_ILOSC_ZABLOKOWANA", "1"},
                             {"PI_TEST_ZAPOTRZEBOWANIA", "1"}}),
                  1);
        EXPECT_EQ(s.execute(QStringLiteral("P__TEST_PARTIE"), {}), 1);
        return s.value(QStringLiteral("SELECT COALESCE(LIST(TEST_ID, ' '), '') FROM TESTY WHERE PRD_ID = %1").arg(prd));
    }

    // "" while the invariants hold for the product, else what broke.
    QString broken(const QString &prd)
    {
        QStringList out;
        const QString sums = s.value(
            QStringLiteral(
                "SELECT COALESCE(LIST(S.FK_MGZ || ': ' || S.ILOSC || ' <> ' || X.SUMA), '') FROM STANY S LEFT JOIN "
                "(SELECT "
                "D.RD_FK_MGZ AS MGZ, CAST(SUM(D.RD_DKM_KIERUNEK * ROUND(D.ILOSC, 4)) AS NUMERIC(18,4)) AS SUMA FROM "
                "DOKUMENTY_POZYCJE D JOIN PRODUKTY P ON P.ID = D.FK_PRD WHERE D.FK_PRD = %1 AND D.RD_STATUS = 2 AND "
                "P.KONTROLUJ_STAN = 1 AND P.USLUGA = 0 AND D.RD_DKM_GRUPA = 0 AND D.KOREKTA NOT IN (2, 3) GROUP BY 1) "
                "X ON "
                "X.MGZ = S.FK_MGZ WHERE S.FK_PRD = %1 AND S.ILOSC <> COALESCE(X.SUMA, 0)")
                .arg(prd));
        if (!sums.isEmpty())
            out << QStringLiteral("stock differs from the approved lines: ") + sums;
        const QString negative = s.value(QStringLiteral("SELECT COUNT(*) FROM PARTIE WHERE RD_FK_PRT_PRD = %1 AND "
                                                        "(PRT_ILOSC_MAX < 0 OR PRT_ILOSC < PRT_ILOSC_MAX)")
                                             .arg(prd));
        if (negative != QLatin1String("0"))
            out << QStringLiteral("a batch below zero");
        return out.join(QStringLiteral("; "));
    }
};

}   // namespace stockdb
