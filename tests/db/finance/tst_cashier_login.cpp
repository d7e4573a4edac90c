// SPDX-License-Identifier: GPL-3.0-or-later
// The point-of-sale cashiers: their table's checks and salted passwords, log-in and log-out under a
// login (also two workstations at once), the login list and the change history naming the cashier.

#include "FbAttachment.h"
#include "FbTransaction.h"
#include "RecordTestSupport.h"
#include "TestDatabase.h"
#include "uAppLog.h"
#include "uvynTable.h"


namespace {

struct Cashiers
{
    DictionarySession &s;
    QString user = s.addUser(QStringLiteral("KASA-UZT"));

    QString cashier(const char *login, const char *password, int inactive = 0)
    {
        const QString id = sysdict::key(s, "G_KSJ_ID");
        EXPECT_EQ(sysdict::insert(s, "KASJERZY",
                                  {{QStringLiteral("ID"), id},
                                   {QStringLiteral("FK_UZT"), user},
                                   {QStringLiteral("KOD"), QLatin1String(login)},
                                   {QStringLiteral("NAZWA"), QStringLiteral("Kasjer ") + QLatin1String(login)},
                                   {QStringLiteral("HASLO"), AppLog::SkrotHasla(QLatin1String(password))},
                                   {QStringLiteral("NIEAKTYWNY"), QString::number(inactive)},
                                   {QStringLiteral("UZT_ID"), user}}),
                  1);
        return id;
    }
    // A login of a user of its own (a user is logged in at one workstation at a time).
    QString login(const char *workstation)
    {
        TvynRecord out;
        s.execute(QStringLiteral("P_LGW_LOGUJ"),
                  {{QStringLiteral("PI_UZT_ID"), s.addUser(QStringLiteral("U-") + QLatin1String(workstation))},
                   {QStringLiteral("PI_KMP_ID"), s.addWorkstation(QLatin1String(workstation))}},
                  &out);
        return out[QStringLiteral("PO_WYNIK")];
    }
    QString logIn(const QString &lgw, const QString &ksj)
    {
        return sysdict::run(s, "P_KSJ_LOGUJ", {{QStringLiteral("PI_LGW_ID"), lgw}, {QStringLiteral("PI_KSJ_ID"), ksj}});
    }
    QString logOut(const QString &lgw)
    {
        return sysdict::run(s, "P_KSJ_WYLOGUJ", {{QStringLiteral("PI_LGW_ID"), lgw}});
    }
    QString cashierOf(const QString &lgw)
    {
        return s.value(QStringLiteral("SELECT COALESCE(FK_KSJ, 0) || '|' || COALESCE(KSJ_KOD, '') FROM V_LOGOWANIA "
                                      "WHERE ID = ")
                       + lgw);
    }
};

}   // namespace

// The table layer: a used login is refused naming "Login"; equal passwords are stored as different
// salted digests (no unique key could tell one cashier another's password); an update leaving the
// password out keeps it.
TEST(Cashiers, TableChecksAndSaltedPasswords)
{
    DictionarySession s;
    Cashiers c{s};
    const QString anna = c.cashier("ANNA", "tajne");
    const QString ewa = c.cashier("EWA", "tajne");
    const QString annaDigest = s.value(QStringLiteral("SELECT HASLO FROM KASJERZY WHERE ID = ") + anna);
    const QString ewaDigest = s.value(QStringLiteral("SELECT HASLO FROM KASJERZY WHERE ID = ") + ewa);
    EXPECT_NE(annaDigest, ewaDigest);
    EXPECT_TRUE(AppLog::HasloZgodne(QStringLiteral("tajne"), annaDigest));
    EXPECT_TRUE(AppLog::HasloZgodne(QStringLiteral("tajne"), ewaDigest));
    EXPECT_FALSE(AppLog::HasloZgodne(QStringLiteral("inne"), annaDigest));

    sysdict::expectInserts(s,
                           {{"used login",
                             "KASJERZY",
                             "G_KSJ_ID",
                             {{QStringLiteral("FK_UZT"), c.user},
                              {QStringLiteral("KOD"), QStringLiteral("ANNA")},
                              {QStringLiteral("HASLO"), AppLog::SkrotHasla(QStringLiteral("inne"))},
                              {QStringLiteral("UZT_ID"), c.user}},
                             -103,
                             "KOD",
                             "Login"}});

    TvynRecord values{{QStringLiteral("NAZWA"), QStringLiteral("Anna Nowak")}};
    QString field;
    EXPECT_EQ(s.table(QStringLiteral("KASJERZY")).UpdatePk(&values, field, anna, true, true), 1) << field.toStdString();
    EXPECT_EQ(s.value(QStringLiteral("SELECT HASLO FROM KASJERZY WHERE ID = ") + anna), annaDigest);
}

// Log-in and log-out under a login, the refusals with their codes, the login list and the history.
TEST(Cashiers, LogInAndOutUnderALogin)
{
    DictionarySession s;
    Cashiers c{s};
    const QString anna = c.cashier("ANNA", "a");
    const QString inactive = c.cashier("BYLY", "b", 1);
    const QString l1 = c.login("KASA-L1");
    const QString l2 = c.login("KASA-L2");

    EXPECT_EQ(c.logIn(l1, anna), QStringLiteral("1"));
    EXPECT_EQ(c.cashierOf(l1), anna + QStringLiteral("|ANNA"));
    const struct
    {
        const char *name;
        QString lgw, ksj;
        const char *result;
    } refused[] = {
        {"at work under another live login", l2, anna, "-273"},
        {"inactive cashier", l2, inactive, "-736"},
        {"unknown cashier", l2, QStringLiteral("999999"), "-736"},
        {"unknown login", QStringLiteral("999999"), anna, "-736"},
    };
    for (const auto &r : refused) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(c.logIn(r.lgw, r.ksj), QLatin1String(r.result));
        EXPECT_EQ(c.cashierOf(l2), QStringLiteral("0|"));
    }
    // Once L1's keep-alive has expired (a crashed session), L2 may take the cashier.
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE LOGOWANIA SET ZALOGOWANO = DATEADD(-1 DAY TO CURRENT_TIMESTAMP), "
                                     "AKTYWNY = DATEADD(-11 MINUTE TO CURRENT_TIMESTAMP) WHERE ID = ")
                      + l1));
    EXPECT_EQ(c.logIn(l2, anna), QStringLiteral("1"));
    EXPECT_EQ(c.cashierOf(l2), anna + QStringLiteral("|ANNA"));

    // A change recorded under L2 names the cashier in the history.
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO HISTORIA (MI, ID_REKORDU, KOD_REKORDU, STATUS_ZMIANY, FK_LGW, DATA) "
                                     "VALUES (1, 1, 'X', 1, %1, TIMESTAMP '2025-03-04 10:11:12')")
                          .arg(l2)));
    EXPECT_EQ(s.value(QStringLiteral("SELECT KSJ_KOD || '|' || KSJ_NAZWA || '|' || UZT_KOD || '|' || KMP_KOD || '|' "
                                     "|| DATA || '|' || GODZINA FROM V_HISTORIA WHERE FK_LGW = ")
                      + l2),
              QStringLiteral("ANNA|Kasjer ANNA|U-KASA-L2|KASA-L2|2025-03-04|10:11:12.0000"));

    EXPECT_EQ(c.logOut(l2), QStringLiteral("1"));
    EXPECT_EQ(c.cashierOf(l2), QStringLiteral("0|"));
    EXPECT_EQ(c.logOut(l2), QStringLiteral("1"));
    EXPECT_EQ(c.logOut(QStringLiteral("999999")), QStringLiteral("-736"));
}

// Two workstations log one cashier in at once, each transaction held open: the second finds the
// cashier's row held and is refused (-273) at once; after the first commits it is refused as the
// cashier is at work there.
TEST(Cashiers, TwoWorkstationsLoggingOneCashierInAtOnceAcceptOne)
{
    DictionarySession setup{TestDatabase::instance().openAttachment()};
    Cashiers c{setup};
    const QString anna = c.cashier("ANNA2", "a");
    const QString l1 = c.login("KASA-R1");
    const QString l2 = c.login("KASA-R2");
    setup.tech().CommitTrans();
    setup.tech().StartTrans();

    vyn::fb::FbAttachment a = TestDatabase::instance().openAttachment();
    vyn::fb::FbAttachment b = TestDatabase::instance().openAttachment();
    vyn::fb::FbTransaction ta(a);
    vyn::fb::FbTransaction tb(b);
    ta.setLockTimeout(0);
    tb.setLockTimeout(0);
    const auto logIn = [&](vyn::fb::FbAttachment &db, vyn::fb::FbTransaction &tr, const QString &lgw) {
        return db.selectValue(tr, QStringLiteral("EXECUTE PROCEDURE P_KSJ_LOGUJ(%1, %2)").arg(lgw, anna)).toString();
    };
    EXPECT_EQ(logIn(a, ta, l1), QStringLiteral("1"));
    EXPECT_EQ(logIn(b, tb, l2), QStringLiteral("-273"));
    tb.rollback();
    ASSERT_TRUE(ta.commit());
    EXPECT_EQ(logIn(b, tb, l2), QStringLiteral("-273"));
    tb.rollback();

    DictionarySession reader{TestDatabase::instance().openAttachment()};
    EXPECT_EQ(reader.value(QStringLiteral("SELECT COUNT(*) FROM LOGOWANIA WHERE FK_KSJ = ") + anna),
              QStringLiteral("1"));
    EXPECT_TRUE(setup.run(QStringLiteral("UPDATE LOGOWANIA SET FK_KSJ = NULL WHERE FK_KSJ = ") + anna));
    EXPECT_TRUE(setup.run(QStringLiteral("DELETE FROM KASJERZY WHERE ID = ") + anna));
    EXPECT_TRUE(setup.run(QStringLiteral("DELETE FROM LOGOWANIA WHERE ID IN (%1, %2)").arg(l1, l2)));
    EXPECT_TRUE(setup.run(QStringLiteral("DELETE FROM KOMPUTERY WHERE KOD IN ('KASA-R1', 'KASA-R2')")));
    EXPECT_TRUE(
        setup.run(QStringLiteral("DELETE FROM UZYTKOWNICY WHERE KOD IN ('KASA-UZT', 'U-KASA-R1', 'U-KASA-R2')")));
    setup.tech().CommitTrans();
    setup.tech().StartTrans();
}
