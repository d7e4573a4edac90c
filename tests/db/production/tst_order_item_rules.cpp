// SPDX-License-Identifier: GPL-3.0-or-later
// What the database keeps of production orders and their items over one scripted history: after every
// step, committed and read back through a connection of its own, the serial numbers' quantities sit
// in their items, the planned quantities, stages, component sums, order and production statuses and
// the stock's ordered quantity agree with the rows. Refused calls change nothing.
#include "DictionarySession.h"
#include "ProdDictSupport.h"
#include "TestDatabase.h"
#include "employees/EmployeeSupport.h"

#include <gtest/gtest.h>

namespace {

using employees_db::Session;

// Three tests share this fixture. The first runs one long history on committed rows and checks it
// after each step with invariants(), the second stays inside one uncommitted transaction, and the
// third lets two connections compete for one item. The helpers below wrap the stored procedures,
// so the tests compare plain result codes: 1 or a new key on success, a negative code on refusal.
class OrderItemRules : public ::testing::Test
{
protected:
    // GoogleTest runs this once, before the first test of the suite, so no test sets it up for
    // itself.
    static void SetUpTestSuite() { proddict::application(); }
};

// The rows of the history: serial numbers A (10, one unattached item with two components whose RPR
// lines of 20 and 5 hold reservations of 4 + 2 and none) and B (1), a recipe of a technology of three
// stages (norms of 30 minutes for 2 products), two work centres of the stages' type.
struct History
{
    // All of these are database keys kept as text, because they go straight into SQL strings. Only
    // rows made by seed() are here: items that later splits create are found through nsrA and
    // nsrB, not through this struct.
    QString nsrA, nsrB, itemA, itemB, lineA1, lineA2, rcp, prd, tgn, gpdDefault, dew;
};

// Builds the rows in dependency order and registers with forget() the deletes for rows that the
// database or the procedures add on their own. It does not commit; the caller has to, before
// another connection can see anything.
History seed(Session &t)
{
    History h;
    DictionarySession &s = t.s;
    h.prd = t.add("G_PRD_ID", "PRODUKTY",
                  QStringLiteral("INSERT INTO PRODUKTY (ID, KOD, KONTROLUJ_STAN) VALUES (%1, 'ZPR-HIST-P', 1)"));
    // The fixture inserts no stock row itself. Rows of STANY for this product come from the
    // database's own bookkeeping, so they need a delete of their own.
    t.forget(QStringLiteral("DELETE FROM STANY WHERE FK_PRD = ") + h.prd);
    h.tgn = t.add("G_TGN_ID", "TYPY_GNIAZD",
                  QStringLiteral("INSERT INTO TYPY_GNIAZD (ID, FK_GPC, KOD) VALUES (%1, 1, 'TGN-HIST')"));
    // This work centre is created first and its code sorts first, yet it is not the default. The
    // stages are later expected on gpdDefault, so a choice by lowest key or by code would fail the
    // test.
    t.add("G_GPRD_ID", "GNIAZDA_PRODUKCYJNE",
          QStringLiteral("INSERT INTO GNIAZDA_PRODUKCYJNE (ID, KOD, FK_TGN) VALUES (%1, 'GPD-HIST-A', ") + h.tgn
              + u')');
    h.gpdDefault = t.add("G_GPRD_ID", "GNIAZDA_PRODUKCYJNE",
                         QStringLiteral("INSERT INTO GNIAZDA_PRODUKCYJNE (ID, KOD, FK_TGN, DOMYSLNE) "
                                        "VALUES (%1, 'GPD-HIST-Z', ")
                             + h.tgn + QStringLiteral(", 1)"));
    const QString otc = t.add("G_OTC_ID", "OPERACJA_TECHNOLOGICZNA",
                              QStringLiteral("INSERT INTO OPERACJA_TECHNOLOGICZNA (ID, FK_TGN, KOD) VALUES (%1, ")
                                  + h.tgn + QStringLiteral(", 'OTC-HIST')"));
    const QString tpr = t.add("G_TPR_ID", "TECHNOLOGIA_PRODUKCJI",
                              QStringLiteral("INSERT INTO TECHNOLOGIA_PRODUKCJI (ID, FK_GPR, KOD) VALUES (%1, 1, "
                                             "'TPR-HIST')"));
    // ILOSC_PRODUKTU = 2 means that a stage's norm covers two products. Every expected stage time
    // in the history is therefore quantity / 2 * 30 minutes.
    h.rcp = t.add("G_RCP_ID", "RECEPTURY",
                  QStringLiteral("INSERT INTO RECEPTURY (ID, FK_TPR, FK_PRD, ILOSC_PRODUKTU) VALUES (%1, ") + tpr + u','
                      + h.prd + QStringLiteral(", 2)"));
    const QString minute = t.add(
        "G_CJM_ID", "CZAS_JM",
        QStringLiteral("INSERT INTO CZAS_JM (ID, KOD, SKROT, PRZELICZNIK_LICZNIK) VALUES (%1, 'MIN-HIST', 'm', 60)"));
    t.forget(QStringLiteral("DELETE FROM NORMY_CZASOWE WHERE FK_CJM = ") + minute);
    // Stages by KOLEJNOSC: E-1, E-2, E-3 (written out of order).
    for (const auto &[code, seq] : {std::pair{"E-3", 3}, std::pair{"E-1", 1}, std::pair{"E-2", 2}}) {
        // The first argument puts the text %1 back in place of itself. The multi-argument arg()
        // replaces all markers in one pass, so this %1 survives for t.add() to fill with the new
        // key.
        const QString top =
            t.add("G_TOP_ID", "TECHNOLOGIE_OPERACJE",
                  QStringLiteral("INSERT INTO TECHNOLOGIE_OPERACJE (ID, FK_TPR, FK_OTC, KOD, KOLEJNOSC, "
                                 "KONTROLA_JAKOSCI) VALUES (%1, %2, %3, '%4', %5, 1)")
                      .arg(QStringLiteral("%1"), tpr, otc, QLatin1String(code), QString::number(seq)));
        // The database made the recipe's norm of the stage; the fixture sets it.
        EXPECT_TRUE(s.run(QStringLiteral("UPDATE NORMY_CZASOWE SET FK_CJM = %3, MINUTA = 30, STAWKA_ZA_AKORD = 1.5 "
                                         "WHERE FK_RCP = %1 AND FK_TOP = %2")
                              .arg(h.rcp, top, minute)));
        // An UPDATE that matches no row is not an error in SQL, so its success alone would not
        // show that the norm existed. The count of 1 proves that the database made exactly one
        // norm for this recipe and stage.
        EXPECT_EQ(
            s.value(
                QStringLiteral("SELECT COUNT(*) FROM NORMY_CZASOWE WHERE FK_RCP = %1 AND FK_TOP = %2").arg(h.rcp, top)),
            QStringLiteral("1"));
    }
    t.forget(QStringLiteral("DELETE FROM NORMY_CZASOWE WHERE FK_RCP = ") + h.rcp);
    h.nsrA = t.add("G_NSR_ID", "NUMERY_SERYJNE",
                   QStringLiteral("INSERT INTO NUMERY_SERYJNE (ID, NUMER_SERYJNY, FK_PRD) VALUES (%1, 'NSR-HIST-A', ")
                       + h.prd + u')');
    h.nsrB = t.add("G_NSR_ID", "NUMERY_SERYJNE",
                   QStringLiteral("INSERT INTO NUMERY_SERYJNE (ID, NUMER_SERYJNY, FK_PRD) VALUES (%1, 'NSR-HIST-B', ")
                       + h.prd + u')');
    // The document kind's key is looked up by its code through INSERT ... SELECT. If no kind had
    // the code RPR, this would insert no row and the lines below would have no document to belong
    // to.
    h.dew = t.add("G_DEW_ID", "DOKUMENTY_EWIDENCJA",
                  QStringLiteral("INSERT INTO DOKUMENTY_EWIDENCJA (ID, KOD, FK_DKM, FK_MGZ, FK_KNT, FK_WLT, "
                                 "DATA_WYSTAWIENIA) SELECT %1, 'RPR/HIST', ID, 1, 1, 1, '2026-03-01' FROM DOKUMENTY "
                                 "WHERE KOD = 'RPR'"));
    // A template for both lines: %1 stays open for the key and %2 fills both ILOSC and ILOSC_JM,
    // so the two quantities of a line start equal.
    const QString line = QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, "
                                        "ILOSC_JM, CENA_WALUTA) VALUES (%1, ")
        + h.dew + u',' + h.prd + QStringLiteral(", 1, 'P', %2, %2, 1)");
    h.lineA1 = t.add("G_DPZ_ID", "DOKUMENTY_POZYCJE", line.arg(QStringLiteral("%1"), QStringLiteral("20")));
    h.lineA2 = t.add("G_DPZ_ID", "DOKUMENTY_POZYCJE", line.arg(QStringLiteral("%1"), QStringLiteral("5")));
    t.forget(QStringLiteral("DELETE FROM DOKUMENTY_POZYCJE WHERE FK_DEW = ") + h.dew);
    // Both reservations sit on the line of 20, in total 6. The line of 5 has none, so the history
    // also covers dividing a line with nothing reserved.
    for (const char *q : {"4", "2"})
        EXPECT_TRUE(s.run(QStringLiteral("INSERT INTO REZERWACJE (ID, FK_RZW_DPZ, RZW_ILOSC) "
                                         "VALUES (NEXT VALUE FOR G_RZW_ID, %1, %2)")
                              .arg(h.lineA1, QLatin1String(q))));
    // The reservations are found through the document, not by key, so that those on lines added by
    // later splits are included. The subselect needs the lines to be there still, so this delete
    // is of use only before theirs.
    t.forget(QStringLiteral("DELETE FROM REZERWACJE WHERE FK_RZW_DPZ IN (SELECT ID FROM DOKUMENTY_POZYCJE "
                            "WHERE FK_DEW = ")
             + h.dew + u')');
    const QString item = QStringLiteral("INSERT INTO ZLECENIE_PRODUKCYJNE_POZYCJE (ID, FK_NSR, NUMER_PARTII, "
                                        "ZPRPZ_ILOSC, FK_ZPRPZ_RCP) VALUES (%1, %2, 'P-HIST', %3, ")
        + h.rcp + u')';
    // The item keys are drawn separately because the delete registered below goes by serial
    // number. That one statement also covers the items which splitting and changing quantities
    // create later.
    h.itemA = sysdict::key(s, "G_ZPRPZ_ID");
    EXPECT_TRUE(s.run(item.arg(h.itemA, h.nsrA, QStringLiteral("10"))));
    h.itemB = sysdict::key(s, "G_ZPRPZ_ID");
    EXPECT_TRUE(s.run(item.arg(h.itemB, h.nsrB, QStringLiteral("1"))));
    // The stages and components have no serial number of their own and are reached through their
    // items. Once the items are deleted this subselect is empty, so the two deletes that use it
    // must run while the items exist.
    const QString items =
        QStringLiteral("(SELECT ID FROM ZLECENIE_PRODUKCYJNE_POZYCJE WHERE FK_NSR IN (%1, %2))").arg(h.nsrA, h.nsrB);
    t.forget(QStringLiteral("DELETE FROM ZLECENIE_PRODUKCYJNE_POZYCJE WHERE FK_NSR IN (%1, %2)").arg(h.nsrA, h.nsrB));
    t.forget(QStringLiteral("DELETE FROM ETAPY_PRODUKCJI WHERE FK_ZPRPZ IN ") + items);
    t.forget(QStringLiteral("DELETE FROM ZUZYCIE_SUROWCOW WHERE FK_ZSR_ZPRPZ IN ") + items);
    // Each component starts with consumption equal to its recipe quantity and is stated for 10
    // products, the whole of item A. A split has to divide all three figures.
    for (const auto &[lineId, q] : {std::pair{h.lineA1, "20"}, std::pair{h.lineA2, "5"}})
        EXPECT_TRUE(s.run(QStringLiteral("INSERT INTO ZUZYCIE_SUROWCOW (ID, FK_ZSR_ZPRPZ, FK_DPZ, ILOSC_RECEPTURA, "
                                         "ILOSC_ZUZYTA, RECEPTURA_DLA_ILOSCI) VALUES (NEXT VALUE FOR G_ZSR_ID, "
                                         "%1, %2, %3, %3, 10)")
                              .arg(h.itemA, lineId, QLatin1String(q))));
    return h;
}

// An order at 1 of the built-in kind in warehouse 1; its key.
QString order(Session &t, const QString &code)
{
    // Callers pass codes that begin with ZP-INW. snapshot() and the order check in invariants()
    // select orders by that prefix, so an order with another code would go unchecked.
    const QString id =
        t.add("G_ZPR_ID", "ZLECENIE_PRODUKCYJNE",
              QStringLiteral("INSERT INTO ZLECENIE_PRODUKCYJNE (ID, FK_MGZ, FK_DKM, FK_GPR, KOD, STATUS) "
                             "VALUES (%1, 1, ")
                  + proddict::OrderKind + QStringLiteral(", 1, '") + code + QStringLiteral("', 1)"));
    return id;
}

// Runs a procedure and returns its PO_WYNIK; the full output record is copied to out if the caller
// wants it. toInt() gives 0 for an empty or non-numeric value, and no test expects 0, so a call
// without a result fails its comparison.
int call(DictionarySession &s, const char *proc, TvynRecord in, TvynRecord *out = nullptr)
{
    TvynRecord o;
    s.execute(QLatin1String(proc), std::move(in), &o);
    if (out)
        *out = o;
    return o[QStringLiteral("PO_WYNIK")].toInt();
}

// Puts a whole item on an order. The same procedure also splits: a quantity of 0 together with an
// order key selects attaching. The result is 1 on success and a negative code on refusal.
int attach(DictionarySession &s, const QString &item, const QString &zpr)
{
    return call(s, "P_ZPRPZ_ROZDZIEL_ILOSC",
                {{QStringLiteral("PI_ZPRPZ_ID"), item},
                 {QStringLiteral("PI_ILOSC"), QStringLiteral("0")},
                 {QStringLiteral("PI_ZPR_ID"), zpr},
                 {QStringLiteral("PI_UZT_ID"), QStringLiteral("0")}});
}

// The counterpart of attach(): a quantity with order key 0 takes q off the item into a new item.
// On success the result is the new item's key, not 1, so callers test for a value above 0.
int split(DictionarySession &s, const QString &item, const QString &q)
{
    return call(s, "P_ZPRPZ_ROZDZIEL_ILOSC",
                {{QStringLiteral("PI_ZPRPZ_ID"), item},
                 {QStringLiteral("PI_ILOSC"), q},
                 {QStringLiteral("PI_ZPR_ID"), QStringLiteral("0")},
                 {QStringLiteral("PI_UZT_ID"), QStringLiteral("0")}});
}

// The caller states both the old and the new quantity. The tests make no separate UPDATE of the
// item, so this one call has to change the item, its stages, its components and the unattached
// remainder.
int changeQuantity(DictionarySession &s, const QString &item, const char *from, const char *to)
{
    return call(s, "P_ZPRPZ_STATUS_ETAPOW",
                {{QStringLiteral("PI_ILOSC_OLD"), QLatin1String(from)},
                 {QStringLiteral("PI_ILOSC_NEW"), QLatin1String(to)},
                 {QStringLiteral("PI_ZPRPZ_ID"), item},
                 {QStringLiteral("PI_UZT_ID"), QStringLiteral("0")}});
}

// Everything the history's rows hold, as one text: a refused call must leave it as it was.
QString snapshot(DictionarySession &s, const History &h)
{
    // Reads through the calling session, so it also sees changes that are not committed yet, such
    // as those a refused call might leave half done. COALESCE on FK_ZPR matters: text joined with
    // NULL is NULL and LIST skips it, so an unattached item would vanish from the text. The letter
    // prefixes keep the kinds of row apart, and the ORDER BY makes two snapshots comparable.
    return s.value(
        QStringLiteral("SELECT LIST(T, ' | ') FROM ("
                       "SELECT I.ID || ':' || COALESCE(I.FK_ZPR, 0) || ':' || I.STATUS || ':' || I.ZPRPZ_ILOSC || ':'"
                       " || I.RD_ILOSC_ETAPOW AS T FROM ZLECENIE_PRODUKCYJNE_POZYCJE I WHERE I.FK_NSR IN (%1, %2)"
                       " UNION ALL SELECT 'E' || E.ID || ':' || E.LP || ':' || E.NORMA_CZASOWA || ':' || E.ZAKONCZONY"
                       " FROM ETAPY_PRODUKCJI E JOIN ZLECENIE_PRODUKCYJNE_POZYCJE I ON I.ID = E.FK_ZPRPZ"
                       " WHERE I.FK_NSR IN (%1, %2)"
                       " UNION ALL SELECT 'S' || Z.ID || ':' || Z.ILOSC_RECEPTURA || ':' || Z.FK_DPZ"
                       " FROM ZUZYCIE_SUROWCOW Z JOIN ZLECENIE_PRODUKCYJNE_POZYCJE I ON I.ID = Z.FK_ZSR_ZPRPZ"
                       " WHERE I.FK_NSR IN (%1, %2)"
                       " UNION ALL SELECT 'L' || L.ID || ':' || L.ILOSC FROM DOKUMENTY_POZYCJE L WHERE L.FK_DEW = %3"
                       " UNION ALL SELECT 'R' || R.ID || ':' || R.FK_RZW_DPZ || ':' || R.RZW_ILOSC FROM REZERWACJE R"
                       " JOIN DOKUMENTY_POZYCJE L ON L.ID = R.FK_RZW_DPZ WHERE L.FK_DEW = %3"
                       " UNION ALL SELECT 'N' || N.ID || ':' || N.RD_ILOSC_ZAPLANOWANA || ':' || N.STATUS_PRODUKCJI"
                       " FROM NUMERY_SERYJNE N WHERE N.ID IN (%1, %2)"
                       " UNION ALL SELECT 'Z' || O.ID || ':' || O.STATUS FROM ZLECENIE_PRODUKCYJNE O"
                       " WHERE O.KOD STARTING WITH 'ZP-INW' ORDER BY 1)")
            .arg(h.nsrA, h.nsrB, h.dew));
}

// The invariants, read through a connection of its own after the step was committed.
void invariants(const History &h, const char *step)
{
    // The step's name is added to each failure message below, which is needed because the same
    // checks run after many steps.
    SCOPED_TRACE(step);
    // A separate connection sees committed data only. A caller that forgets to commit first would
    // have the previous step checked again.
    DictionarySession o(TestDatabase::instance().openAttachment());
    // The totals 10 and 1 are fixed for the whole history: splitting, attaching and releasing may
    // move quantity between items but never add or lose any. A later step that changes a total has
    // to change this table too.
    for (const auto &[nsr, total] : {std::pair{h.nsrA, "10"}, std::pair{h.nsrB, "1"}}) {
        const QString items = QStringLiteral(" FROM ZLECENIE_PRODUKCYJNE_POZYCJE WHERE FK_NSR = ") + nsr;
        // I1: the items add up to the serial number's quantity; one unattached item at most.
        EXPECT_EQ(o.value(QStringLiteral("SELECT CAST(SUM(ZPRPZ_ILOSC) AS INTEGER)") + items), QLatin1String(total));
        EXPECT_LE(o.value(QStringLiteral("SELECT COUNT(*)") + items + QStringLiteral(" AND FK_ZPR IS NULL")).toInt(),
                  1);
        // I2: the planned quantity is the items' on orders.
        EXPECT_EQ(
            o.value(QStringLiteral("SELECT IIF(N.RD_ILOSC_ZAPLANOWANA = (SELECT COALESCE(SUM(ZPRPZ_ILOSC), 0)") + items
                    + QStringLiteral(" AND FK_ZPR IS NOT NULL), 1, 0) FROM NUMERY_SERYJNE N WHERE N.ID = ") + nsr),
            QStringLiteral("1"));
        // I6: the production status as the items derive it.
        EXPECT_EQ(o.value(QStringLiteral(
                              "SELECT IIF(N.STATUS_PRODUKCJI = CASE WHEN X.NA = 0 THEN 0 WHEN X.Z4 = X.NA THEN 4 "
                              "WHEN X.Z3 = X.NA THEN 3 WHEN X.Z2 > 0 THEN 2 ELSE 1 END, 1, 0) FROM NUMERY_SERYJNE N, "
                              "(SELECT COUNT(FK_ZPR) AS NA, SUM(IIF(FK_ZPR IS NOT NULL AND STATUS >= 2, 1, 0)) AS Z2, "
                              "SUM(IIF(FK_ZPR IS NOT NULL AND STATUS >= 3, 1, 0)) AS Z3, "
                              "SUM(IIF(FK_ZPR IS NOT NULL AND STATUS = 4, 1, 0)) AS Z4")
                          + items + QStringLiteral(") X WHERE N.ID = ") + nsr),
                  QStringLiteral("1"));
    }
    // I3: every item on an order has its stages LP 1..n, n its RD_ILOSC_ETAPOW.
    EXPECT_EQ(
        o.value(QStringLiteral(
                    "SELECT COUNT(*) FROM ZLECENIE_PRODUKCYJNE_POZYCJE I WHERE I.FK_NSR IN (%1, %2) "
                    "AND I.FK_ZPR IS NOT NULL AND NOT (I.RD_ILOSC_ETAPOW = (SELECT COUNT(*) FROM ETAPY_PRODUKCJI "
                    "E WHERE E.FK_ZPRPZ = I.ID) AND I.RD_ILOSC_ETAPOW = (SELECT COALESCE(MAX(LP), 0) FROM "
                    "ETAPY_PRODUKCJI E WHERE E.FK_ZPRPZ = I.ID) AND (SELECT COALESCE(MIN(LP), 1) FROM "
                    "ETAPY_PRODUKCJI E WHERE E.FK_ZPRPZ = I.ID) = 1 AND I.RD_ILOSC_ETAPOW = (SELECT COUNT(DISTINCT "
                    "LP) FROM ETAPY_PRODUKCJI E WHERE E.FK_ZPRPZ = I.ID))")
                    .arg(h.nsrA, h.nsrB)),
        QStringLiteral("0"));
    // I5: an order's status agrees with its items (2 while one is below 3 once started, 3 when none is).
    EXPECT_EQ(o.value(QStringLiteral(
                  "SELECT COUNT(*) FROM ZLECENIE_PRODUKCYJNE Z WHERE Z.KOD STARTING WITH 'ZP-INW' AND "
                  "((Z.STATUS = 3 AND EXISTS (SELECT 1 FROM ZLECENIE_PRODUKCYJNE_POZYCJE I WHERE I.FK_ZPR = Z.ID AND "
                  "I.STATUS < 3)) OR (Z.STATUS = 2 AND EXISTS (SELECT 1 FROM ZLECENIE_PRODUKCYJNE_POZYCJE I WHERE "
                  "I.FK_ZPR = Z.ID) AND NOT EXISTS (SELECT 1 FROM ZLECENIE_PRODUKCYJNE_POZYCJE I WHERE I.FK_ZPR = "
                  "Z.ID AND I.STATUS < 3)) OR (Z.STATUS < 2 AND EXISTS (SELECT 1 FROM ZLECENIE_PRODUKCYJNE_POZYCJE I "
                  "WHERE I.FK_ZPR = Z.ID AND I.STATUS >= 2)))")),
              QStringLiteral("0"));
    // I7: the stock's quantity ordered for production as the planned and started items still miss.
    EXPECT_EQ(
        o.value(QStringLiteral("SELECT IIF(COALESCE((SELECT ILOSC_ZLEC_DO_PRODUKCJI FROM STANY WHERE FK_PRD = "
                               "%1 AND FK_MGZ = 1), 0) = COALESCE((SELECT "
                               "SUM(I.ZPRPZ_ILOSC - I.ZPRPZ_ILOSC_WYPRODUKOWANA) FROM ZLECENIE_PRODUKCYJNE_POZYCJE "
                               "I JOIN ZLECENIE_PRODUKCYJNE Z ON Z.ID = I.FK_ZPR WHERE I.FK_ZPRPZ_RCP = %2 AND "
                               "I.STATUS IN (1, 2)), 0), 0, 1) FROM RDB$DATABASE")
                    .arg(h.prd, h.rcp)),
        QStringLiteral("0"));
}

// I4: A's components, lines and reservations: "norms:consumption:recipe quantity:lines:reservations".
QString componentSums(const History &h)
{
    // The sums run over all of A's items, so a split must leave them unchanged. The line quantity
    // is added once per component: if two parts of a split shared one undivided line of 20, it
    // would count as 40. The LEFT JOIN keeps a component that has no line, with 0.
    DictionarySession o(TestDatabase::instance().openAttachment());
    return o.value(
        QStringLiteral(
            "SELECT SUM(S.ILOSC_RECEPTURA) || ':' || SUM(S.ILOSC_ZUZYTA) || ':' || "
            "SUM(S.RECEPTURA_DLA_ILOSCI) || ':' || CAST(SUM(COALESCE(L.ILOSC, 0)) AS NUMERIC(18,4)) || ':' || "
            "(SELECT COALESCE(SUM(R.RZW_ILOSC), 0) FROM REZERWACJE R JOIN DOKUMENTY_POZYCJE D ON "
            "D.ID = R.FK_RZW_DPZ WHERE D.FK_DEW = %2) FROM ZUZYCIE_SUROWCOW S "
            "JOIN ZLECENIE_PRODUKCYJNE_POZYCJE I ON I.ID = S.FK_ZSR_ZPRPZ LEFT JOIN "
            "DOKUMENTY_POZYCJE L ON L.ID = S.FK_DPZ WHERE I.FK_NSR = %1")
            .arg(h.nsrA, h.dew));
}

// A short name for the committed view of the data. In the history test each use follows a commit,
// since the changes of the open transaction would not show.
QString seen(const QString &sql)
{
    return Session::seen(sql);
}

TEST_F(OrderItemRules, OneHistoryKeepsEveryInvariantAfterEachStep)
{
    Session t;
    DictionarySession &s = t.s;
    const History h = seed(t);
    t.commit();
    invariants(h, "seeded");
    const QString seeded = componentSums(h);
    EXPECT_EQ(seeded, QStringLiteral("25.0000:25.0000:20.0000:25.0000:6.0000"));
    const QString zpr = order(t, QStringLiteral("ZP-INW-O"));
    t.commit();

    // Attach A and B: both on O with three stages each, norms in hours, A no longer unattached.
    EXPECT_EQ(attach(s, h.itemA, zpr), 1);
    // B is attached to the same order so that later the order depends on an item of another serial
    // number, while A's own status does not.
    EXPECT_EQ(attach(s, h.itemB, zpr), 1);
    t.commit();
    invariants(h, "attached");
    // 10 products / 2 per norm * 30 minutes = 150 minutes, so 2.5 hours on each stage. The stages
    // must come as E-1, E-2, E-3 although seed() inserted E-3 first.
    EXPECT_EQ(
        seen(QStringLiteral("SELECT LIST(KOD || '/' || LP || '/' || NORMA_CZASOWA || '/' || STAWKA_ZA_AKORD || "
                            "'/' || FK_GPD || '/' || KONTROLA_JAKOSCI, ' ') FROM (SELECT * FROM ETAPY_PRODUKCJI "
                            "WHERE FK_ZPRPZ = ")
             + h.itemA + QStringLiteral(" ORDER BY LP)")),
        QStringLiteral("E-1/1/2.5000/1.5000/%1/1 E-2/2/2.5000/1.5000/%1/1 E-3/3/2.5000/1.5000/%1/1").arg(h.gpdDefault));
    EXPECT_EQ(
        seen(QStringLiteral("SELECT RD_ILOSC_ZAPLANOWANA || ':' || STATUS_PRODUKCJI FROM NUMERY_SERYJNE WHERE ID = ")
             + h.nsrA),
        QStringLiteral("10.0000:1"));
    EXPECT_EQ(
        seen(QStringLiteral("SELECT COUNT(*) FROM ZLECENIE_PRODUKCYJNE_POZYCJE WHERE FK_ZPR IS NULL AND FK_NSR = ")
             + h.nsrA),
        QStringLiteral("0"));
    // The refusal applies even though the order named is the one the item is already on: attaching
    // twice is not treated as a harmless repeat.
    EXPECT_EQ(attach(s, h.itemA, zpr), -475);   // already on an order

    // Split 4 off A's item: 6 and 4, components, lines and reservations 60 : 40, stages copied.
    const int fresh = split(s, h.itemA, QStringLiteral("4"));
    // This stops the test instead of going on, because a refusal code would otherwise be used as
    // an item key in all the steps below.
    ASSERT_GT(fresh, 0);
    const QString itemA4 = QString::number(fresh);
    t.commit();
    invariants(h, "split 4");
    EXPECT_EQ(componentSums(h), seeded);
    // One group per component of an item: recipe quantity / line quantity / quantity reserved on
    // that line. Sorting by recipe quantity, largest first, keeps the text stable.
    const QString parts = QStringLiteral(
        "SELECT LIST(X, ' ') FROM (SELECT S.ILOSC_RECEPTURA || '/' || CAST(L.ILOSC AS NUMERIC(18,4)) || '/' || (SELECT "
        "COALESCE(SUM(RZW_ILOSC), "
        "0) FROM REZERWACJE WHERE FK_RZW_DPZ = L.ID) AS X FROM ZUZYCIE_SUROWCOW S JOIN DOKUMENTY_POZYCJE L ON L.ID = "
        "S.FK_DPZ WHERE S.FK_ZSR_ZPRPZ = %1 ORDER BY S.ILOSC_RECEPTURA DESC)");
    // The item keeps 6 of 10: 20 * 0.6 = 12, 5 * 0.6 = 3 and 6 * 0.6 = 3.6 reserved.
    EXPECT_EQ(seen(parts.arg(h.itemA)), QStringLiteral("12.0000/12.0000/3.6000 3.0000/3.0000/0.0000"));
    // The new item takes 4 of 10: 8 and 2, with 2.4 reserved. Each part has lines of its own.
    EXPECT_EQ(seen(parts.arg(itemA4)), QStringLiteral("8.0000/8.0000/2.4000 2.0000/2.0000/0.0000"));
    // 4 / 2 * 30 = 60 minutes, so the copied stages are recalculated for the new quantity, here 1
    // hour. Both flags, started and finished, are 0.
    EXPECT_EQ(
        seen(QStringLiteral("SELECT LIST(LP || '/' || NORMA_CZASOWA || '/' || ROZPOCZETY || ZAKONCZONY, ' ') FROM "
                            "(SELECT * FROM ETAPY_PRODUKCJI WHERE FK_ZPRPZ = ")
             + itemA4 + QStringLiteral(" ORDER BY LP)")),
        QStringLiteral("1/1.0000/00 2/1.0000/00 3/1.0000/00"));
    EXPECT_EQ(seen(QStringLiteral("SELECT ZPRPZ_ILOSC || ':' || STATUS || ':' || FK_ZPR FROM "
                                  "ZLECENIE_PRODUKCYJNE_POZYCJE WHERE ID = ")
                   + itemA4),
              QStringLiteral("4.0000:1:") + zpr);

    // Refused splits of the item of 6 change nothing.
    const QString before = snapshot(s, h);
    // The values sit on both edges of the allowed range. 0 and -1 are not quantities to split off;
    // 6 is the whole item and would leave nothing behind, so it is refused with the same code as
    // 7.
    const std::pair<const char *, int> refused[] = {{"0", -1079}, {"-1", -1079}, {"6", -1076}, {"7", -1076}};
    for (const auto &[q, code] : refused) {
        EXPECT_EQ(split(s, h.itemA, QLatin1String(q)), code) << q;
        EXPECT_EQ(snapshot(s, h), before) << q;
    }
    EXPECT_EQ(split(s, QStringLiteral("-5"), QStringLiteral("1")), -1078);

    // 6 -> 5: A's unattached item of 1 appears; the share of the components and lines goes with it.
    EXPECT_EQ(changeQuantity(s, h.itemA, "6", "5"), 1);
    t.commit();
    invariants(h, "6 -> 5");
    EXPECT_EQ(componentSums(h), seeded);
    EXPECT_EQ(seen(QStringLiteral("SELECT ZPRPZ_ILOSC || ':' || STATUS FROM ZLECENIE_PRODUKCYJNE_POZYCJE WHERE "
                                  "FK_ZPR IS NULL AND FK_NSR = ")
                   + h.nsrA),
              QStringLiteral("1.0000:1"));
    // 12 * 5/6 = 10 and 3 * 5/6 = 2.5, while the reservation stays whole at 3.6, which the line of
    // 10 still covers. This differs from a split, which divides the reservations too.
    EXPECT_EQ(seen(parts.arg(h.itemA)), QStringLiteral("10.0000/10.0000/3.6000 2.5000/2.5000/0.0000"));
    // 5 / 2 * 30 = 75 minutes, so 1.25 hours: the existing stages follow the item's new quantity.
    EXPECT_EQ(seen(QStringLiteral("SELECT LIST(NORMA_CZASOWA, ' ') FROM ETAPY_PRODUKCJI WHERE FK_ZPRPZ = ") + h.itemA),
              QStringLiteral("1.2500 1.2500 1.2500"));

    // 5 -> 7 takes more than the unattached 1: refused alone.
    const QString atFive = snapshot(s, h);
    // The growth from 5 to 7 needs 2 more, and only the unattached item may supply them. The 4
    // split off earlier is on an order and is not drawn on.
    EXPECT_EQ(changeQuantity(s, h.itemA, "5", "7"), -485);
    EXPECT_EQ(snapshot(s, h), atFive);

    // Approve O: O and its three items at 2, started today; again refused.
    TvynRecord out;
    EXPECT_EQ(call(s, "P_ZPR_1TO2", {{QStringLiteral("PI_ZPR_ID"), zpr}}, &out), 1);
    // The three items are A's 5, A's 4 and B's 1. A's unattached item of 1 is on no order and is
    // not counted.
    EXPECT_EQ(out[QStringLiteral("PO_LICZNIK")], QStringLiteral("3"));
    t.commit();
    invariants(h, "approved");
    EXPECT_EQ(seen(QStringLiteral("SELECT Z.STATUS || ':' || (SELECT COUNT(*) FROM ZLECENIE_PRODUKCYJNE_POZYCJE I "
                                  "WHERE I.FK_ZPR = Z.ID AND I.STATUS = 2 AND I.DATA_ROZPOCZECIA = CURRENT_DATE) FROM "
                                  "ZLECENIE_PRODUKCYJNE Z WHERE Z.ID = ")
                   + zpr),
              QStringLiteral("2:3"));
    const QString approved = snapshot(s, h);
    EXPECT_EQ(call(s, "P_ZPR_1TO2", {{QStringLiteral("PI_ZPR_ID"), zpr}}, &out), -481);
    EXPECT_EQ(snapshot(s, h), approved);

    // The delete of O is refused by the database.
    EXPECT_FALSE(s.runBesideLedger(QStringLiteral("DELETE FROM ZLECENIE_PRODUKCYJNE WHERE ID = ") + zpr));
    EXPECT_EQ(snapshot(s, h), approved);

    // O2: A's unattached 1 attached, O2 deleted: the item unattached again, its stages gone.
    const QString zpr2 = order(t, QStringLiteral("ZP-INW-O2"));
    // The key is read before attaching, because afterwards the item can no longer be found by its
    // empty FK_ZPR. It is used again below, once the item has been released.
    const QString unattached = s.value(
        QStringLiteral("SELECT ID FROM ZLECENIE_PRODUKCYJNE_POZYCJE WHERE FK_ZPR IS NULL AND FK_NSR = ") + h.nsrA);
    EXPECT_EQ(attach(s, unattached, zpr2), 1);
    t.commit();
    invariants(h, "on O2");
    // 5 + 4 + 1 = 10: all of A is on orders again. The text has no decimals here because the
    // column is fetched as it is, not joined to other text in SQL as above.
    EXPECT_EQ(seen(QStringLiteral("SELECT RD_ILOSC_ZAPLANOWANA FROM NUMERY_SERYJNE WHERE ID = ") + h.nsrA),
              QStringLiteral("10"));
    // The delete succeeds for an order at 1, whereas the same statement was refused for the
    // approved order. The item must survive it, and only its link and its stages go.
    EXPECT_TRUE(s.runBesideLedger(QStringLiteral("DELETE FROM ZLECENIE_PRODUKCYJNE WHERE ID = ") + zpr2));
    t.commit();
    invariants(h, "O2 deleted");
    EXPECT_EQ(seen(QStringLiteral("SELECT ZPRPZ_ILOSC || ':' || RD_ILOSC_ETAPOW || ':' || (SELECT COUNT(*) FROM "
                                  "ETAPY_PRODUKCJI WHERE FK_ZPRPZ = I.ID) FROM ZLECENIE_PRODUKCYJNE_POZYCJE I WHERE "
                                  "FK_ZPR IS NULL AND FK_NSR = ")
                   + h.nsrA),
              QStringLiteral("1.0000:0:0"));
    // The components belong to the item, not to the order, so deleting the order must leave them
    // alone.
    EXPECT_EQ(componentSums(h), seeded);

    // No attaching to an order at 2, nor to one that does not exist.
    EXPECT_EQ(attach(s, unattached, zpr), -482);
    EXPECT_EQ(attach(s, unattached, QStringLiteral("999999")), -470);

    // A's items on O to 2, 3, 4 by plain updates: the serial number's and the order's status follow.
    const struct
    {
        // In the update text %1 stands for A's item of 5 and %2 for A's item of 4. After the three
        // steps these two are at 3 and 2, then 3 and 3, then 4 and 4, which gives the serial
        // number 2, 3 and 4. The order stays at 2 because B's item is still there.
        const char *update;
        const char *nsrStatus;
        const char *orderStatus;
    } statuses[] = {
        {"STATUS = 3 WHERE ID = %1", "2", "2"},   // one still at 2, the unattached 1 aside
        {"STATUS = 3 WHERE ID = %2", "3", "2"},   // B's item is still at 2
        {"STATUS = 4 WHERE ID IN (%1, %2)", "4", "2"},
    };
    for (const auto &st : statuses) {
        // The markers are replaced by name, not with arg(), which assigns arguments from the
        // lowest marker present: in the step that has only %2 it would insert the first key, that
        // of the wrong item.
        EXPECT_TRUE(s.runBesideLedger(QStringLiteral("UPDATE ZLECENIE_PRODUKCYJNE_POZYCJE SET ")
                                      + QString::fromLatin1(st.update)
                                            .replace(QStringLiteral("%1"), h.itemA)
                                            .replace(QStringLiteral("%2"), itemA4)));
        t.commit();
        invariants(h, st.update);
        EXPECT_EQ(seen(QStringLiteral("SELECT STATUS_PRODUKCJI FROM NUMERY_SERYJNE WHERE ID = ") + h.nsrA),
                  QLatin1String(st.nsrStatus))
            << st.update;
        EXPECT_EQ(seen(QStringLiteral("SELECT STATUS FROM ZLECENIE_PRODUKCYJNE WHERE ID = ") + zpr),
                  QLatin1String(st.orderStatus))
            << st.update;
    }
    // B's item at 3: every item of O is at 3 or 4, O is finished; back to 2 reopens it.
    const std::pair<const char *, const char *> orderSteps[] = {{"3", "3"}, {"2", "2"}};
    for (const auto &[itemStatus, orderStatus] : orderSteps) {
        EXPECT_TRUE(
            s.runBesideLedger(QStringLiteral("UPDATE ZLECENIE_PRODUKCYJNE_POZYCJE SET STATUS = %1 WHERE ID = %2")
                                  .arg(QLatin1String(itemStatus), h.itemB)));
        t.commit();
        invariants(h, itemStatus);
        EXPECT_EQ(seen(QStringLiteral("SELECT STATUS FROM ZLECENIE_PRODUKCYJNE WHERE ID = ") + zpr),
                  QLatin1String(orderStatus));
    }
    // The cleanup deletes the items before their order.
    EXPECT_TRUE(
        s.runBesideLedger(QStringLiteral("UPDATE ZLECENIE_PRODUKCYJNE_POZYCJE SET STATUS = 1 WHERE FK_ZPR = ") + zpr));
    t.commit();
}

TEST_F(OrderItemRules, ApprovalRefusalsAndTheWithdrawnStatusOfASerialNumber)
{
    // This test never commits, so all its checks read through the same session; another connection
    // would not see these rows.
    DictionarySession s;
    const QString empty = proddict::add(
        s, "G_ZPR_ID",
        QStringLiteral("INSERT INTO ZLECENIE_PRODUKCYJNE (ID, FK_MGZ, FK_DKM, FK_GPR, KOD, STATUS) VALUES (%1, 1, ")
            + proddict::OrderKind + QStringLiteral(", 1, 'ZP-PUSTE', 1)"));
    TvynRecord out;
    // An order without items cannot be approved. The refusal leaves it at 1, and the last part of
    // this test relies on that to attach an item to it.
    EXPECT_EQ(call(s, "P_ZPR_1TO2", {{QStringLiteral("PI_ZPR_ID"), empty}}, &out), -480);
    EXPECT_EQ(s.value(QStringLiteral("SELECT STATUS FROM ZLECENIE_PRODUKCYJNE WHERE ID = ") + empty),
              QStringLiteral("1"));
    // An order that does not exist gives the same code as one already approved, so the caller
    // cannot tell the two cases apart by the code alone.
    EXPECT_EQ(call(s, "P_ZPR_1TO2", {{QStringLiteral("PI_ZPR_ID"), QStringLiteral("999999")}}, &out), -481);

    // -1 "Nie dotyczy" stays while the serial number has no item, and gives way to the first one.
    const QString nsr = proddict::add(
        s, "G_NSR_ID",
        QStringLiteral("INSERT INTO NUMERY_SERYJNE (ID, NUMER_SERYJNY, STATUS_PRODUKCJI) VALUES (%1, 'NSR-ND', -1)"));
    const QString item = proddict::add(s, "G_ZPRPZ_ID",
                                       QStringLiteral("INSERT INTO ZLECENIE_PRODUKCYJNE_POZYCJE (ID, FK_NSR, "
                                                      "NUMER_PARTII, ZPRPZ_ILOSC) VALUES (%1, ")
                                           + nsr + QStringLiteral(", 'P-ND', 2)"));
    // The new item is on no order, so the derived status is 0. Inserting the item is enough to
    // replace the -1; no procedure is called.
    EXPECT_EQ(s.value(QStringLiteral("SELECT STATUS_PRODUKCJI FROM NUMERY_SERYJNE WHERE ID = ") + nsr),
              QStringLiteral("0"));
    // The last item gone: no item on an order, 0 (the withdrawal's -1 is written after it by its procedure).
    EXPECT_TRUE(s.run(QStringLiteral("DELETE FROM ZLECENIE_PRODUKCYJNE_POZYCJE WHERE ID = ") + item));
    // The status is derived from the items again after the delete and does not fall back to the
    // earlier -1.
    EXPECT_EQ(s.value(QStringLiteral("SELECT STATUS_PRODUKCJI FROM NUMERY_SERYJNE WHERE ID = ") + nsr),
              QStringLiteral("0"));

    // An item without a recipe gets the one stage of the built-in operation.
    EXPECT_EQ(attach(s,
                     proddict::add(s, "G_ZPRPZ_ID",
                                   QStringLiteral("INSERT INTO ZLECENIE_PRODUKCYJNE_POZYCJE (ID, FK_NSR, "
                                                  "NUMER_PARTII, ZPRPZ_ILOSC) VALUES (%1, ")
                                       + nsr + QStringLiteral(", 'P-ND', 3)")),
                     empty),
              1);
    // The serial number has just this item, since the first one was deleted, so the list holds one
    // entry: operation 1, LP 1, work centre 1, one stage counted. A second stage would add a comma
    // and another entry.
    EXPECT_EQ(s.value(QStringLiteral("SELECT LIST(E.FK_OTC || '/' || E.LP || '/' || E.FK_GPD || '/' || "
                                     "I.RD_ILOSC_ETAPOW) FROM ETAPY_PRODUKCJI E JOIN ZLECENIE_PRODUKCYJNE_POZYCJE I ON "
                                     "I.ID = E.FK_ZPRPZ WHERE I.FK_NSR = ")
                      + nsr),
              QStringLiteral("1/1/1/1"));
}

TEST_F(OrderItemRules, TwoWorkstationsAttachOneItemToTwoOrdersAtOnce)
{
    // Unlike the test before, this one commits its rows, because the two other connections could
    // not find them otherwise.
    Session t;
    const QString nsr = t.add("G_NSR_ID", "NUMERY_SERYJNE",
                              QStringLiteral("INSERT INTO NUMERY_SERYJNE (ID, NUMER_SERYJNY) VALUES (%1, 'NSR-DWA')"));
    const QString item = sysdict::key(t.s, "G_ZPRPZ_ID");
    EXPECT_TRUE(
        t.s.runBesideLedger(QStringLiteral("INSERT INTO ZLECENIE_PRODUKCYJNE_POZYCJE (ID, FK_NSR, NUMER_PARTII, "
                                           "ZPRPZ_ILOSC) VALUES (%1, %2, 'P-DWA', 2)")
                                .arg(item, nsr)));
    t.forget(QStringLiteral("DELETE FROM ZLECENIE_PRODUKCYJNE_POZYCJE WHERE FK_NSR = ") + nsr);
    t.forget(QStringLiteral("DELETE FROM ETAPY_PRODUKCJI WHERE FK_ZPRPZ = ") + item);
    const QString first = order(t, QStringLiteral("ZP-INW-DWA-1"));
    const QString second = order(t, QStringLiteral("ZP-INW-DWA-2"));
    t.commit();

    // Each session has its own connection and so its own transaction, as two workstations would.
    // Being declared after t, both are destroyed before it.
    DictionarySession a(TestDatabase::instance().openAttachment());
    DictionarySession b(TestDatabase::instance().openAttachment());
    // This is left uncommitted on purpose: the open transaction holds the item's row, and that is
    // what the second call runs into.
    EXPECT_EQ(attach(a, item, first), 1);
    // The second waits for the held row until its lock timeout and is refused.
    EXPECT_EQ(attach(b, item, second), -475);
    EXPECT_TRUE(a.tech().CommitTrans());
    // The refused session is committed, not rolled back. Anything its failed call had written
    // would become visible to the checks below.
    EXPECT_TRUE(b.tech().CommitTrans());
    a.tech().StartTrans();
    b.tech().StartTrans();
    // The item must be on the first order with one stage, as it has no recipe. Two stages would
    // mean that both calls had created theirs.
    EXPECT_EQ(Session::seen(QStringLiteral("SELECT FK_ZPR || ':' || (SELECT COUNT(*) FROM ETAPY_PRODUKCJI WHERE "
                                           "FK_ZPRPZ = I.ID) FROM ZLECENIE_PRODUKCYJNE_POZYCJE I WHERE I.ID = ")
                            + item),
              first + QStringLiteral(":1"));
    EXPECT_EQ(
        Session::seen(QStringLiteral("SELECT COUNT(*) FROM ZLECENIE_PRODUKCYJNE_POZYCJE WHERE FK_ZPR = ") + second),
        QStringLiteral("0"));
}

}   // namespace
