// SPDX-License-Identifier: GPL-3.0-or-later
// A waybill's issue documents in the database: one draft issue per recipient (or one transfer),
// each line tied to its item once, the refusals with nothing written, a failure on the last line
// undoing every document, two workstations issuing one waybill, and a deleted issue freeing its
// lines.

#include "OrdersDbSupport.h"
#include "TestDatabase.h"
#include "TransportDbSupport.h"

namespace {

// The issue as the program calls it; the kind and warehouse as SQL literals (a key or NULL).
int issueWaybill(DictionarySession &s, const QString &lpe, const QString &dkm = QStringLiteral("NULL"),
                 const QString &mgz = QStringLiteral("0"))
{
    return s
        .value(QStringLiteral("EXECUTE BLOCK RETURNS (R INTEGER) AS BEGIN EXECUTE PROCEDURE P_LPREW_WYDANIE(%1, %2, "
                              "%3) RETURNING_VALUES :R; SUSPEND; END")
                   .arg(lpe, dkm, mgz))
        .toInt();
}

QString issueContractor(DictionarySession &s, const QString &code)
{
    return stockdb::add(
        s, "G_KNT_ID", QStringLiteral("INSERT INTO KONTRAHENCI (ID, KOD) VALUES (%1, '") + code + QStringLiteral("')"));
}

QString issueKind(DictionarySession &s, const char *code)
{
    return s.value(QStringLiteral("SELECT ID FROM DOKUMENTY WHERE KOD = '%1'").arg(QLatin1String(code)));
}

// The waybill's documents, oldest first: kind|warehouse|target|contractor|address|route|status|items.
QString issuedDocuments(DictionarySession &s, const QString &lpe)
{
    return s.value(
        QStringLiteral("SELECT LIST(X, '; ') FROM (SELECT K.KOD || '|' || E.FK_MGZ || '|' || E.FK_MGZ_DOCELOWY_ || '|' "
                       "|| E.FK_KNT || '|' || COALESCE(E.FK_DEW_ADR, '') || '|' || E.FK_TRS || '|' || E.STATUS || '|' "
                       "|| (SELECT COUNT(*) FROM DOKUMENTY_POZYCJE P WHERE P.FK_DEW = E.ID) AS X "
                       "FROM DOKUMENTY_TRANSPORT T JOIN DOKUMENTY_EWIDENCJA E ON E.ID = T.FK_DEW "
                       "JOIN DOKUMENTY K ON K.ID = E.FK_DKM WHERE T.FK_LPREW = %1 ORDER BY E.ID)")
            .arg(lpe));
}

// Each line of the waybill by key: product|quantity|source|batch reserved on its item; "-" unlinked.
QString issuedItems(DictionarySession &s, const QString &lpe)
{
    return s.value(
        QStringLiteral("SELECT LIST(X, '; ') FROM (SELECT COALESCE(P.FK_PRD || '|' || CAST(P.ILOSC AS INTEGER) || '|' "
                       "|| P.FK_DPZ_ZRODLO_ || '|' || COALESCE((SELECT LIST(R.FK_RZW_PRT || 'x' || "
                       "CAST(R.RZW_ILOSC AS INTEGER)) FROM REZERWACJE R WHERE R.FK_RZW_DPZ = P.ID), ''), '-') AS X "
                       "FROM LISTY_PRZEWOZOWE_SPECYFIKACJA S LEFT JOIN LPRSP_2_DPZ L ON L.FK_L2D_LPRSP = S.ID "
                       "LEFT JOIN DOKUMENTY_POZYCJE P ON P.ID = L.FK_L2D_DPZ WHERE S.FK_LPRSP_LPE = %1 ORDER BY S.ID)")
            .arg(lpe));
}

QString issueCount(DictionarySession &s, const char *table, const QString &where)
{
    return s.value(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(QLatin1String(table), where));
}

void setIssueLine(DictionarySession &s, const QString &lprsp, const QString &set)
{
    EXPECT_TRUE(s.run(QStringLiteral("UPDATE LISTY_PRZEWOZOWE_SPECYFIKACJA SET %1 WHERE ID = %2").arg(set, lprsp)));
}

// A waybill of a new vehicle on its own route with three lines: two for contractor A (one of a
// batch of 5 received in warehouse 1, one from an order item), one for contractor B.
struct IssueFixture
{
    QString prd, batch, order, a, b, trs, lpe;
    QStringList lines;
};

IssueFixture issueFixture(DictionarySession &s, const QString &tag)
{
    IssueFixture f;
    f.prd = orddb::keptProduct(s, QStringLiteral("WYD-") + tag);
    f.batch = s.value(QStringLiteral("SELECT ID FROM PARTIE WHERE FK_PRT_DPZ = ")
                      + orddb::received(s, f.prd, QStringLiteral("5")));
    orddb::received(s, f.prd, QStringLiteral("20"));
    f.order = orddb::line(s, stockdb::header(s, "ZO"), f.prd, QStringLiteral("3"));
    f.a = issueContractor(s, QStringLiteral("KA-") + tag);
    f.b = issueContractor(s, QStringLiteral("KB-") + tag);
    f.trs = trpdb::route(s, QStringLiteral("TR-WYD-") + tag);
    f.lpe = trpdb::waybill(s, trpdb::vehicle(s, QStringLiteral("TSM-WYD-") + tag));
    EXPECT_TRUE(
        s.run(QStringLiteral("UPDATE LISTY_PRZEWOZOWE_EWIDENCJA SET FK_TRS = %1 WHERE ID = %2").arg(f.trs, f.lpe)));
    f.lines << trpdb::line(s, f.lpe, f.prd, QStringLiteral("2"))
            << trpdb::line(s, f.lpe, f.prd, QStringLiteral("3"), f.order)
            << trpdb::line(s, f.lpe, f.prd, QStringLiteral("4"));
    setIssueLine(s, f.lines[0], QStringLiteral("FK_LPRSP_KNT = %1, FK_LPRSP_PRT = %2").arg(f.a, f.batch));
    setIssueLine(s, f.lines[1], QStringLiteral("FK_LPRSP_KNT = ") + f.a);
    setIssueLine(s, f.lines[2], QStringLiteral("FK_LPRSP_KNT = ") + f.b);
    return f;
}

}   // namespace

TEST(WaybillIssue, OneDraftIssuePerRecipientEachLineTiedOnce)
{
    DictionarySession s;
    const IssueFixture f = issueFixture(s, QStringLiteral("WZ"));
    EXPECT_EQ(issueWaybill(s, f.lpe, issueKind(s, "WZ")), 2);
    EXPECT_EQ(issuedDocuments(s, f.lpe), QStringLiteral("WZ|1|0|%1||%3|1|2; WZ|1|0|%2||%3|1|1").arg(f.a, f.b, f.trs));
    EXPECT_EQ(issuedItems(s, f.lpe), QStringLiteral("%1|2|0|%2x2; %1|3|%3|; %1|4|0|").arg(f.prd, f.batch, f.order));
    EXPECT_EQ(issueCount(s, "LPRSP_2_DPZ", QStringLiteral("FK_L2D_LPRSP IN (%1)").arg(f.lines.join(u','))),
              QStringLiteral("3"));
    EXPECT_EQ(s.value(QStringLiteral("SELECT STATUS_ZALADUNKU FROM V_LISTY_PRZEWOZOWE_EWIDENCJA WHERE ID = ") + f.lpe),
              QStringLiteral("2"));
    // Drafts move no stock: the 25 received stay, 2 of the batch reserved.
    EXPECT_EQ(s.value(QStringLiteral("SELECT CAST(ILOSC AS INTEGER) || '|' || CAST(ILOSC_REZ_PARTIE AS INTEGER) FROM "
                                     "STANY WHERE FK_MGZ = 1 AND FK_PRD = ")
                      + f.prd),
              QStringLiteral("25|2"));

    // Nothing left: refused, nothing more made.
    EXPECT_EQ(issueWaybill(s, f.lpe, issueKind(s, "WZ")), -864);
    EXPECT_EQ(issueCount(s, "DOKUMENTY_TRANSPORT", QStringLiteral("FK_LPREW = ") + f.lpe), QStringLiteral("2"));

    // Deleting one issue frees its lines, which the next issue takes again.
    const QString first =
        s.value(QStringLiteral("SELECT MIN(FK_DEW) FROM DOKUMENTY_TRANSPORT WHERE FK_LPREW = ") + f.lpe);
    EXPECT_EQ(sysdict::run(s, "P_DEW_USUN", {{QStringLiteral("PI_DEW_ID"), first}}), QStringLiteral("1"));
    EXPECT_EQ(issuedItems(s, f.lpe), QStringLiteral("-; -; %1|4|0|").arg(f.prd));
    EXPECT_EQ(issueWaybill(s, f.lpe), 1) << "no kind: WZ";
    EXPECT_EQ(issuedDocuments(s, f.lpe), QStringLiteral("WZ|1|0|%2||%3|1|1; WZ|1|0|%1||%3|1|2").arg(f.a, f.b, f.trs));
}

TEST(WaybillIssue, ATransferToTheReceivingWarehouse)
{
    DictionarySession s;
    const IssueFixture f = issueFixture(s, QStringLiteral("MM"));
    const QString m2 = stockdb::warehouse(s, QStringLiteral("M2-WYD"));
    EXPECT_EQ(issueWaybill(s, f.lpe, issueKind(s, "MM-"), m2), 1);
    EXPECT_EQ(issuedDocuments(s, f.lpe),
              QStringLiteral("MM-|1|%1|%2||%3|1|3")
                  .arg(m2, s.value(QStringLiteral("SELECT KNT_NIEOKRESLONY FROM STALE_SYSTEMOWE")), f.trs));
}

TEST(WaybillIssue, RefusalsWriteNothing)
{
    DictionarySession s;
    stockdb::refusalsInPolish(s);
    const IssueFixture f = issueFixture(s, QStringLiteral("ODM"));
    const QString wz = issueKind(s, "WZ");
    const QString mm = issueKind(s, "MM-");
    const struct
    {
        const char *name;
        int status;
        QString dkm, mgz;
        int expected;
    } cases[] = {
        {"status 0", 0, wz, QStringLiteral("0"), -861},
        {"returned", 3, wz, QStringLiteral("0"), -861},
        {"another kind", 1, issueKind(s, "PZ"), QStringLiteral("0"), -1326},
        {"a kind that is none", 1, QStringLiteral("0"), QStringLiteral("0"), -1326},
        {"transfer without a warehouse", 1, mm, QStringLiteral("0"), -1326},
        {"transfer to the loading warehouse", 1, mm, QStringLiteral("1"), -1326},
        {"transfer to no warehouse", 1, mm, QStringLiteral("987654321"), -1326},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        trpdb::setStatus(s, f.lpe, c.status);
        EXPECT_EQ(issueWaybill(s, f.lpe, c.dkm, c.mgz), c.expected);
        EXPECT_EQ(issuedDocuments(s, f.lpe), QString());
        EXPECT_EQ(issuedItems(s, f.lpe), QStringLiteral("-; -; -"));
    }
    EXPECT_EQ(issueWaybill(s, QStringLiteral("987654321"), wz), -856);
    const QString empty = trpdb::waybill(s, trpdb::vehicle(s, QStringLiteral("TSM-PUSTY")));
    EXPECT_EQ(issueWaybill(s, empty, wz), -864) << "a waybill without lines";
    // On the road the waybill still issues.
    trpdb::setStatus(s, f.lpe, 2);
    EXPECT_EQ(issueWaybill(s, f.lpe, wz), 2);
}

// A failure on the last line, a refusal (the batch of the last line holds too little) or an
// error (the last link's key already taken), leaves no document, item, reservation or link.
TEST(WaybillIssue, AFailureOnTheLastLineUndoesEverything)
{
    DictionarySession s;
    const IssueFixture f = issueFixture(s, QStringLiteral("AWR"));
    // Another waybill's line and an issue item for it, loaded below.
    const QString otherLine = trpdb::line(s, trpdb::waybill(s, trpdb::vehicle(s, QStringLiteral("TSM-WYD-AWR2"))),
                                          f.prd, QStringLiteral("1"));
    const QString otherItem = orddb::line(s, stockdb::header(s, "WZ"), f.prd, QStringLiteral("1"));
    const QString documentsBefore = issueCount(s, "DOKUMENTY_EWIDENCJA", QStringLiteral("1 = 1"));
    const auto untouched = [&] {
        EXPECT_EQ(issuedItems(s, f.lpe), QStringLiteral("-; -; -"));
        EXPECT_EQ(issuedDocuments(s, f.lpe), QString());
        EXPECT_EQ(issueCount(s, "DOKUMENTY_EWIDENCJA", QStringLiteral("1 = 1")), documentsBefore);
        EXPECT_EQ(issueCount(s, "REZERWACJE", QStringLiteral("FK_RZW_PRT = ") + f.batch), QStringLiteral("0"));
    };
    // The first line's batch asked for more than it holds: the reservation's refusal.
    setIssueLine(s, f.lines[0], QStringLiteral("ILOSC = 6"));
    const int refused = issueWaybill(s, f.lpe);
    EXPECT_LT(refused, 0);
    EXPECT_NE(refused, -864);
    untouched();
    setIssueLine(s, f.lines[0], QStringLiteral("ILOSC = 2"));

    // Another waybill's line loaded under a key written ahead of its sequence (as an import writes
    // its own keys): the third link the issue makes meets it, and the statement fails as a whole.
    const qint64 taken = s.value(QStringLiteral("SELECT GEN_ID(G_L2D_ID, 0) + 3 FROM RDB$DATABASE")).toLongLong();
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO LPRSP_2_DPZ (ID, FK_L2D_LPRSP, FK_L2D_DPZ) VALUES (%1, %2, %3)")
                          .arg(taken)
                          .arg(otherLine, otherItem)));
    EXPECT_EQ(issueWaybill(s, f.lpe), 0) << "the statement failed: no result";
    untouched();
    EXPECT_EQ(s.value(QStringLiteral("SELECT GEN_ID(G_L2D_ID, 0) FROM RDB$DATABASE")).toLongLong(), taken)
        << "the first two links were made, the last one refused";
    // The sequence past the taken key: the issue goes through.
    EXPECT_EQ(issueWaybill(s, f.lpe), 2);
}

TEST(WaybillIssue, TwoWorkstationsIssuingOneWaybill)
{
    DictionarySession first(TestDatabase::instance().openAttachment());
    DictionarySession second(TestDatabase::instance().openAttachment());
    const IssueFixture f = issueFixture(first, QStringLiteral("DWA"));
    ASSERT_TRUE(first.tech().CommitTrans());
    first.tech().StartTrans();

    EXPECT_EQ(issueWaybill(first, f.lpe), 2);
    EXPECT_EQ(issueWaybill(second, f.lpe), -110) << "the waybill is held by the first issue";
    ASSERT_TRUE(first.tech().CommitTrans());
    first.tech().StartTrans();
    second.tech().RollbackTrans();
    second.tech().StartTrans();
    EXPECT_EQ(issueWaybill(second, f.lpe), -864) << "every line issued once";
    EXPECT_EQ(issueCount(second, "LPRSP_2_DPZ", QStringLiteral("FK_L2D_LPRSP IN (%1)").arg(f.lines.join(u','))),
              QStringLiteral("3"));
    // The committed rows go again: the waybill with its links, the documents with their items.
    const QString dews =
        second.value(QStringLiteral("SELECT LIST(FK_DEW) FROM DOKUMENTY_TRANSPORT WHERE FK_LPREW = ") + f.lpe);
    for (const QString &dew : dews.split(u','))
        EXPECT_EQ(sysdict::run(second, "P_DEW_USUN", {{QStringLiteral("PI_DEW_ID"), dew}}), QStringLiteral("1"));
    EXPECT_TRUE(second.run(QStringLiteral("DELETE FROM LISTY_PRZEWOZOWE_EWIDENCJA WHERE ID = ") + f.lpe));
    EXPECT_TRUE(second.tech().CommitTrans());
    second.tech().StartTrans();
}
