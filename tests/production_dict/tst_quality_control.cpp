// SPDX-License-Identifier: GPL-3.0-or-later
// The life of a quality control on the database: a batch received through the document approval is
// started, given defects, split, finished, withdrawn and deleted by the control procedures, with the
// invariants checked after every step (defects never above what the control covers, a started
// control's batch never issued, the batch and its split parts keep their total, one control per
// batch), and the defect-line rules against plain SQL and a second workstation.
#include "ProdDictSupport.h"
#include "TestDatabase.h"
#include "stock/StockDbSupport.h"

#include <gtest/gtest.h>

namespace {

class QualityControl : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { proddict::application(); }
};

const QString kBatchRefused =
    QStringLiteral("Suma ilości asortymentu niedopuszczonego nie może być większa niż ilość w partii asortymentu.");
const QString kItemRefused = QStringLiteral("Suma ilości asortymentu niedopuszczonego nie może być większa niż "
                                            "ilość wynikająca z pozycji zlecenia produkcyjnego.");
const QString kStatusRefused = QStringLiteral("Nieodpowiedni status do tego typu operacji.");

// A kept product under quality control with a batch of `ilosc` received on an approved receipt
// in warehouse 1, a defect of its group, and the steps a control takes through its procedures.
struct Controlled
{
    DictionarySession &s;
    QString prd;
    QString batch;
    QString defect;

    // The same rows seen from another session.
    Controlled(DictionarySession &session, const Controlled &other)
        : s(session),
          prd(other.prd),
          batch(other.batch),
          defect(other.defect)
    {}

    explicit Controlled(DictionarySession &session, const char *ilosc = "10")
        : s(session),
          prd(sysdict::product(s, QStringLiteral("KJK-%1").arg(sysdict::key(s, "G_PRD_ID")),
                               QStringLiteral(", KONTROLUJ_STAN, KONTROLA_JAKOSCI"), QStringLiteral(", 1, 1")))
    {
        const QString pz = doc("PZ");
        stockdb::item(s, pz, prd, QLatin1String(ilosc));
        EXPECT_EQ(approve(pz), QStringLiteral("1"));
        batch = s.value(QStringLiteral("SELECT ID FROM PARTIE WHERE RD_FK_PRT_PRD = ") + prd);
        const QString group = proddict::add(
            s, "G_WKG_ID", QStringLiteral("INSERT INTO WYNIKI_KONTROLI_GRUPY (ID, KOD) VALUES (%1, 'GR-%1')"));
        defect = proddict::add(s, "G_WKN_ID",
                               QStringLiteral("INSERT INTO WYNIKI_KONTROLI (ID, KOD, FK_WKG) VALUES (%1, 'WADA-%1', ")
                                   + group + u')');
    }

    QString doc(const char *kind)
    {
        return stockdb::header(s, kind, QStringLiteral(", DATA_EWIDENCJI, STATUS"),
                               QStringLiteral(", '2025-03-01', 1"));
    }

    QString approve(const QString &dew)
    {
        return sysdict::run(s, "P_DEW_1TO2", {{"PI_DEW_ID", dew}, {"PI_DATA_ZATWIERDZENIA", "2025-03-01"}});
    }

    // An issue of one unit of the product from warehouse 1: its approval's answer; an approved one
    // goes back to draft, so the batches stay as they were.
    QString issue()
    {
        const QString wz = doc("WZ");
        stockdb::item(s, wz, prd, QStringLiteral("1"));
        const QString r = approve(wz);
        if (r == QLatin1String("1")) {
            EXPECT_EQ(sysdict::run(s, "P_DEW_2TO1", {{"PI_DEW_ID", wz}}), QStringLiteral("1"));
        }
        return r;
    }

    // The control started as the logic starts it: the empty record, its filling, the batch linked.
    QString start()
    {
        const QString k = proddict::add(s, "G_KJK_ID",
                                        QStringLiteral("INSERT INTO KONTROLA_JAKOSCI (ID, FK_PRT, FK_UZT) VALUES (%1, ")
                                            + batch + u",5)");
        EXPECT_EQ(call("P_KJK_WYPELNIJ", k), QStringLiteral("1"));
        EXPECT_TRUE(s.runBesideLedger(
            QStringLiteral("UPDATE PARTIE SET FK_PRT_KJK = %1, FK_PRT_SPR = 3 WHERE ID = %2").arg(k, batch)));
        return k;
    }

    QString call(const char *procedure, const QString &k)
    {
        TvynRecord in{{QStringLiteral("PI_KJK_ID"), k}};
        if (QLatin1String(procedure) == QLatin1String("P_KJK_WYPELNIJ"))
            for (const char *name : {"PI_EPR_ID", "PI_ZPRPZ_ID", "PI_PRT_ID"})
                in[QLatin1String(name)] = QStringLiteral("0");
        return sysdict::run(s, procedure, std::move(in));
    }

    bool entry(const QString &k, const char *ilosc)
    {
        return s.runBesideLedger(QStringLiteral("INSERT INTO WKN_2_KJK (FK_WKN, FK_KJK, ILOSC) VALUES (%1, %2, %3)")
                                     .arg(defect, k, QLatin1String(ilosc)));
    }

    double remainder(const QString &k)
    {
        TvynRecord out;
        EXPECT_EQ(sysdict::run(s, "P_KJK_SPRAWDZ", {{"PI_KJK_ID", k}}, &out), QStringLiteral("1"));
        bool ok = false;
        const double left = out[QStringLiteral("PO_ILOSC_POZOSTALA")].replace(u',', u'.').toDouble(&ok);
        EXPECT_TRUE(ok) << out[QStringLiteral("PO_ILOSC_POZOSTALA")].toStdString();
        return left;
    }

    // Each batch of the product: quantity, issued, control, status and block.
    QString batches()
    {
        return s.value(
            QStringLiteral(
                "SELECT LIST(X, ' ') FROM (SELECT CAST(PRT_ILOSC AS INTEGER) || '/' || CAST(PRT_ILOSC_MAX AS "
                "INTEGER) || '/' || COALESCE(FK_PRT_KJK, 0) || '/' || COALESCE(FK_PRT_SPR, 0) || '/' || "
                "PRT_BLOKADA AS X FROM PARTIE WHERE RD_FK_PRT_PRD = %1 ORDER BY ID)")
                .arg(prd));
    }

    // The invariants of a batch control of 10.
    void holds(const QString &k, const char *step)
    {
        SCOPED_TRACE(step);
        if (!k.isEmpty() && !s.value(QStringLiteral("SELECT ID FROM KONTROLA_JAKOSCI WHERE ID = ") + k).isEmpty()) {
            EXPECT_GE(remainder(k), 0.0);
        }
        if (!k.isEmpty()
            && s.value(QStringLiteral("SELECT KJK_STATUS FROM KONTROLA_JAKOSCI WHERE ID = ") + k)
                == QLatin1String("0")) {
            EXPECT_EQ(issue(), QStringLiteral("-378"));
        }
        EXPECT_EQ(
            s.value(QStringLiteral("SELECT CAST(SUM(PRT_ILOSC) AS INTEGER) FROM PARTIE WHERE RD_FK_PRT_PRD = ") + prd),
            QStringLiteral("10"));
        EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM KONTROLA_JAKOSCI WHERE FK_PRT = ") + batch),
                  k.isEmpty() ? QStringLiteral("0") : QStringLiteral("1"));
    }
};

TEST_F(QualityControl, TheLifeOfABatchControlKeepsItsInvariants)
{
    DictionarySession s;
    Controlled c(s);
    const QString before = c.batches();
    EXPECT_EQ(before, QStringLiteral("10/0/0/0/1"));

    // Started: numbered by its kind, dated today, with the result positive and the controller as
    // the last to change it; the batch under control.
    const QString k = c.start();
    EXPECT_EQ(s.value(QStringLiteral("SELECT KJK_STATUS || ':' || WYNIK || ':' || UZT_ID || ':' || IIF(NUMER > 0, 'n', "
                                     "'-') || ':' || IIF(DATA_WYSTAWIENIA = CURRENT_DATE AND DATA_KONTROLI = "
                                     "CURRENT_DATE, 'dziś', '-') || ':' || NOWY FROM KONTROLA_JAKOSCI WHERE ID = ")
                      + k),
              QStringLiteral("0:1:5:n:dziś:1"));
    EXPECT_TRUE(
        s.value(QStringLiteral("SELECT KOD FROM KONTROLA_JAKOSCI WHERE ID = ") + k).startsWith(QStringLiteral("KJK ")));
    EXPECT_EQ(c.batches(), QStringLiteral("10/0/%1/3/1").arg(k));
    c.holds(k, "started");
    // A second control of the batch is refused by its key.
    EXPECT_FALSE(
        s.runBesideLedger(QStringLiteral("INSERT INTO KONTROLA_JAKOSCI (FK_PRT, FK_UZT) VALUES (%1, 5)").arg(c.batch)));
    EXPECT_TRUE(s.lastRefusal().contains(QStringLiteral("UQ_KJK_FK_PRT"))) << s.lastRefusal().toStdString();
    c.holds(k, "second start");

    // Defects of 6 and 4 fill it; 10.0001 more is refused, by plain SQL as by the logic.
    ASSERT_TRUE(c.entry(k, "6"));
    ASSERT_TRUE(c.entry(k, "4"));
    EXPECT_DOUBLE_EQ(c.remainder(k), 0.0);
    s.clearRefusals();
    EXPECT_FALSE(c.entry(k, "0.0001"));
    EXPECT_TRUE(s.lastRefusal().contains(kBatchRefused)) << s.lastRefusal().toStdString();
    c.holds(k, "defects");
    // An entry edited counts its new quantity instead of its stored one: 4 lowered to 3, then 6
    // raised to 7 fits the batch of 10, to 8 it does not.
    const QString six = s.value(QStringLiteral("SELECT ID FROM WKN_2_KJK WHERE ILOSC = 6 AND FK_KJK = ") + k);
    const QString four = s.value(QStringLiteral("SELECT ID FROM WKN_2_KJK WHERE ILOSC = 4 AND FK_KJK = ") + k);
    ASSERT_TRUE(s.runBesideLedger(QStringLiteral("UPDATE WKN_2_KJK SET ILOSC = 3 WHERE ID = ") + four));
    EXPECT_TRUE(s.runBesideLedger(QStringLiteral("UPDATE WKN_2_KJK SET ILOSC = 7 WHERE ID = ") + six));
    EXPECT_FALSE(s.runBesideLedger(QStringLiteral("UPDATE WKN_2_KJK SET ILOSC = 8 WHERE ID = ") + six));
    ASSERT_TRUE(s.runBesideLedger(QStringLiteral("UPDATE WKN_2_KJK SET ILOSC = 6 WHERE ID = ") + six));
    ASSERT_TRUE(s.runBesideLedger(QStringLiteral("UPDATE WKN_2_KJK SET ILOSC = 4 WHERE ID = ") + four));

    // 4 split off with the status "WYDZIELONA" under the control: the control still covers 10.
    TvynRecord out;
    ASSERT_EQ(sysdict::run(s, "P_PRT_ROZDZIEL",
                           {{"PI_PRT_ID", c.batch}, {"PI_ILOSC", "4"}, {"PI_SPR_ID", "1"}, {"PI_KJK_ID", k}}, &out),
              QStringLiteral("1"));
    const QString part = out[QStringLiteral("PO_PRT_ID")];
    EXPECT_EQ(c.batches(), QStringLiteral("6/0/%1/3/1 4/0/%1/1/1").arg(k));
    EXPECT_DOUBLE_EQ(c.remainder(k), 0.0);
    c.holds(k, "split");

    // Finished with a positive result: dated, the batch released and issued from again; the split
    // part keeps its status. No entry is written on it, and it is not finished twice.
    ASSERT_TRUE(s.runBesideLedger(QStringLiteral("UPDATE KONTROLA_JAKOSCI SET DATA_KONTROLI = NULL WHERE ID = ") + k));
    EXPECT_EQ(c.call("P_KJK_ZAKONCZ", k), QStringLiteral("1"));
    EXPECT_EQ(s.value(QStringLiteral("SELECT KJK_STATUS || ':' || IIF(DATA_KONTROLI = CURRENT_DATE, 'dziś', '-') FROM "
                                     "KONTROLA_JAKOSCI WHERE ID = ")
                      + k),
              QStringLiteral("1:dziś"));
    EXPECT_EQ(c.batches(), QStringLiteral("6/0/%1/0/0 4/0/%1/1/1").arg(k));
    EXPECT_EQ(c.issue(), QStringLiteral("1"));
    s.clearRefusals();
    EXPECT_FALSE(c.entry(k, "0"));
    EXPECT_TRUE(s.lastRefusal().contains(kStatusRefused)) << s.lastRefusal().toStdString();
    EXPECT_FALSE(s.runBesideLedger(QStringLiteral("UPDATE WKN_2_KJK SET ILOSC = 1 WHERE ID = ") + six));
    EXPECT_EQ(c.call("P_KJK_ZAKONCZ", k), QStringLiteral("-2021"));
    EXPECT_EQ(c.call("P_KJK_USUN", k), QStringLiteral("-2021"));
    c.holds(k, "finished");

    // Withdrawn: started again, the batch under control once more; only once.
    EXPECT_EQ(c.call("P_KJK_1_TO_0", k), QStringLiteral("1"));
    EXPECT_EQ(c.call("P_KJK_1_TO_0", k), QStringLiteral("-2021"));
    EXPECT_EQ(s.value(QStringLiteral("SELECT KJK_STATUS FROM KONTROLA_JAKOSCI WHERE ID = ") + k), QStringLiteral("0"));
    EXPECT_EQ(c.batches(), QStringLiteral("6/0/%1/3/0 4/0/%1/1/1").arg(k));
    c.holds(k, "withdrawn");

    // A split part reserved since refuses the deletion with the batch's code; nothing is deleted.
    const QString line = s.value(QStringLiteral("SELECT FK_PRT_DPZ FROM PARTIE WHERE ID = ") + part);
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO REZERWACJE (ID, FK_RZW_DPZ, FK_RZW_PRT, RZW_ILOSC) VALUES "
                                     "(NEXT VALUE FOR G_RZW_ID, %1, %2, 1)")
                          .arg(line, part)));
    EXPECT_EQ(c.call("P_KJK_USUN", k), QStringLiteral("-1228"));
    EXPECT_EQ(c.batches(), QStringLiteral("6/0/%1/3/0 4/0/%1/1/1").arg(k));
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM WKN_2_KJK WHERE FK_KJK = ") + k), QStringLiteral("2"));
    ASSERT_TRUE(s.run(QStringLiteral("DELETE FROM REZERWACJE WHERE FK_RZW_PRT = ") + part));

    // Deleted: the entries go, the part is merged back, the batch is as received.
    EXPECT_EQ(c.call("P_KJK_USUN", k), QStringLiteral("1"));
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM WKN_2_KJK WHERE FK_KJK = ") + k), QStringLiteral("0"));
    EXPECT_EQ(c.batches(), before);
    EXPECT_EQ(c.call("P_KJK_USUN", k), QStringLiteral("-2081"));
    EXPECT_EQ(c.call("P_KJK_ZAKONCZ", k), QStringLiteral("-2081"));
    EXPECT_EQ(c.call("P_KJK_WYPELNIJ", k), QStringLiteral("-2081"));
    c.holds(QString(), "deleted");

    // A negative result keeps the batch blocked without a status; withdrawn it is under control again.
    const QString again = c.start();
    ASSERT_TRUE(s.runBesideLedger(QStringLiteral("UPDATE KONTROLA_JAKOSCI SET WYNIK = 0 WHERE ID = ") + again));
    EXPECT_EQ(c.call("P_KJK_ZAKONCZ", again), QStringLiteral("1"));
    EXPECT_EQ(c.batches(), QStringLiteral("10/0/%1/0/1").arg(again));
    EXPECT_EQ(c.issue(), QStringLiteral("-378"));
    EXPECT_EQ(c.call("P_KJK_1_TO_0", again), QStringLiteral("1"));
    EXPECT_EQ(c.batches(), QStringLiteral("10/0/%1/3/1").arg(again));
    EXPECT_EQ(s.value(QStringLiteral("SELECT KJK_WYNIK FROM V_PARTIE_KONTROLA_JAKOSCI WHERE ID = ") + c.batch),
              QStringLiteral("Negatywny"));
}

TEST_F(QualityControl, ControlsNumberInTurnAndCoverTheirSubject)
{
    DictionarySession s;
    Controlled c(s, "3.3");
    const QString k = c.start();
    const QString first = s.value(QStringLiteral("SELECT NUMER FROM KONTROLA_JAKOSCI WHERE ID = ") + k);
    auto keys = proddict::productionRows(s, QStringLiteral("ZP-KJK-%1").arg(k));
    const QString &item = keys.at(QStringLiteral("@ZPRPZ"));
    const QString &stage = keys.at(QStringLiteral("@EPR"));

    // A control of a stage takes its item and covers the item's 10; one of nothing covers nothing.
    const auto control = [&](const QString &column, const QString &subject) {
        const QString id =
            proddict::add(s, "G_KJK_ID",
                          QStringLiteral("INSERT INTO KONTROLA_JAKOSCI (ID, FK_UZT, %1) VALUES (%2, 5, %3)")
                              .arg(column, QStringLiteral("%1"), subject));
        EXPECT_EQ(c.call("P_KJK_WYPELNIJ", id), QStringLiteral("1"));
        return id;
    };
    const QString ofStage = control(QStringLiteral("FK_EPR"), stage);
    const QString ofItem = control(QStringLiteral("FK_ZPRPZ"), item);
    const QString ofNothing = control(QStringLiteral("FK_PRT"), QStringLiteral("0"));
    EXPECT_EQ(
        s.value(QStringLiteral("SELECT LIST((NUMER - %1) || ':' || COALESCE(FK_ZPRPZ, 0), ' ') FROM (SELECT * FROM "
                               "KONTROLA_JAKOSCI WHERE ID IN (%2, %3, %4) ORDER BY ID)")
                    .arg(first, ofStage, ofItem, ofNothing)),
        QStringLiteral("1:%1 2:%1 3:0").arg(item));
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(DISTINCT KOD) FROM KONTROLA_JAKOSCI WHERE ID IN (%1, %2, %3, %4)")
                          .arg(k, ofStage, ofItem, ofNothing)),
              QStringLiteral("4"));

    const struct
    {
        const QString &control;
        const char *fits, *over;
        double left;
        const QString &refusal;
    } cases[] = {
        {k, "3.2999", "0.0002", 0.0001, kBatchRefused},
        {ofStage, "10", "0.0001", 0.0, kItemRefused},
        {ofItem, "9.9999", "0.0002", 0.0001, kItemRefused},
    };
    for (const auto &t : cases) {
        SCOPED_TRACE(t.control.toStdString());
        EXPECT_TRUE(c.entry(t.control, t.fits));
        s.clearRefusals();
        EXPECT_FALSE(c.entry(t.control, t.over));
        EXPECT_TRUE(s.lastRefusal().contains(t.refusal)) << s.lastRefusal().toStdString();
        EXPECT_DOUBLE_EQ(c.remainder(t.control), t.left);
    }
    EXPECT_TRUE(c.entry(ofNothing, "1000000"));
    EXPECT_DOUBLE_EQ(c.remainder(ofNothing), -1000000.0);
    // The procedure's record hands the remainder on with its four places, in the user's notation.
    TvynRecord out;
    EXPECT_EQ(sysdict::run(s, "P_KJK_SPRAWDZ", {{"PI_KJK_ID", k}}, &out), QStringLiteral("1"));
    EXPECT_EQ(out[QStringLiteral("PO_ILOSC_POZOSTALA")], QStringLiteral("0,0001"));
    EXPECT_EQ(sysdict::run(s, "P_KJK_SPRAWDZ", {{"PI_KJK_ID", "-1"}}), QStringLiteral("-2081"));
}

TEST_F(QualityControl, TwoWorkstationsShareOneControlAndItsRemainder)
{
    DictionarySession first(TestDatabase::instance().openAttachment());
    DictionarySession second(TestDatabase::instance().openAttachment());
    Controlled a(first);
    first.tech().CommitTrans();
    first.tech().StartTrans();
    Controlled b(second, a);

    // Both start the batch at once: the second waits on the first's key and is refused.
    const QString k = a.start();
    EXPECT_FALSE(second.runBesideLedger(
        QStringLiteral("INSERT INTO KONTROLA_JAKOSCI (FK_PRT, FK_UZT) VALUES (%1, 5)").arg(a.batch)));
    first.tech().CommitTrans();
    first.tech().StartTrans();
    second.tech().RollbackTrans();
    second.tech().StartTrans();
    second.clearRefusals();
    EXPECT_FALSE(second.runBesideLedger(
        QStringLiteral("INSERT INTO KONTROLA_JAKOSCI (FK_PRT, FK_UZT) VALUES (%1, 5)").arg(a.batch)));
    EXPECT_TRUE(second.lastRefusal().contains(QStringLiteral("UQ_KJK_FK_PRT"))) << second.lastRefusal().toStdString();
    EXPECT_EQ(second.value(QStringLiteral("SELECT COUNT(*) FROM KONTROLA_JAKOSCI WHERE FK_PRT = ") + a.batch),
              QStringLiteral("1"));

    // Defects: the first's open entry holds the control; once it is in, the second's share is what is left.
    ASSERT_TRUE(a.entry(k, "6"));
    EXPECT_FALSE(b.entry(k, "5"));
    first.tech().CommitTrans();
    first.tech().StartTrans();
    second.clearRefusals();
    EXPECT_FALSE(b.entry(k, "5"));
    EXPECT_TRUE(second.lastRefusal().contains(kBatchRefused)) << second.lastRefusal().toStdString();
    EXPECT_TRUE(b.entry(k, "4"));
    EXPECT_DOUBLE_EQ(b.remainder(k), 0.0);
    // Finished on the second workstation, the first can no longer add.
    EXPECT_EQ(b.call("P_KJK_ZAKONCZ", k), QStringLiteral("1"));
    second.tech().CommitTrans();
    second.tech().StartTrans();
    EXPECT_FALSE(a.entry(k, "0"));
    EXPECT_EQ(
        first.value(QStringLiteral(
                        "SELECT LIST(X, ' ') FROM (SELECT CAST(ILOSC AS INTEGER) AS X FROM WKN_2_KJK WHERE FK_KJK = ")
                    + k + u')'),
        QStringLiteral("6 4"));
}

}   // namespace
