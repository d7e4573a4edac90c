// SPDX-License-Identifier: GPL-3.0-or-later
// Workstations and logins: the silent registration, and a login record opened, kept alive and
// closed through the procedures and the table record, as the login logic does.

#include "DictionarySession.h"
#include "uvynStoredProc.h"
#include "uvynTable.h"

#include <QDate>
#include <gtest/gtest.h>

namespace {

// Opens a login record; PO_WYNIK, with PO_INFO in *info. PI_OKN_ID is left out, as every caller does.
int logIn(DictionarySession &s, const QString &user, const QString &workstation, QString *info = nullptr)
{
    // The output parameters land in this record and the procedure's result comes back as the
    // return value, so a caller can compare the two.
    TvynRecord out;
    const int result =
        s.execute(QStringLiteral("P_LGW_LOGUJ"),
                  {{QStringLiteral("PI_UZT_ID"), user}, {QStringLiteral("PI_KMP_ID"), workstation}}, &out);
    // PO_INFO is copied before the result is looked at, so a refused login also hands its value
    // back; the refusal cases below rely on that.
    if (info)
        *info = out[QStringLiteral("PO_INFO")];
    return result;
}

// Renews the login's sign of life through the procedure. The tests expect 1 for an open record and
// 0 once WYLOGOWANO is filled.
int keepAlive(DictionarySession &s, const QString &login)
{
    return s.execute(QStringLiteral("P_LGW_AKTYWNY"), {{QStringLiteral("PI_LGW_ID"), login}});
}

// The logout: the server's time selected on the login row, written into WYLOGOWANO.
int logOut(DictionarySession &s, const QString &login)
{
    TvynTable &logins = s.table(QStringLiteral("LOGOWANIA"));
    QString now;
    // The time is fetched as text in a first step and written in a second, so the logout is
    // stamped by the server's clock and not by that of the workstation.
    logins.SelectFieldPk(now, QStringLiteral("CURRENT_TIMESTAMP"), login);
    TvynRecord values{{QStringLiteral("WYLOGOWANO"), now}};
    QString field;
    return logins.UpdatePk(&values, field, login, false, false);
}

// Reads the whole row afresh on each call, so a value asked for after a procedure or an update
// shows what that step left in the table.
QString columnWorkstationsLogins(DictionarySession &s, const QString &login, const char *name)
{
    TvynRecord row;
    s.table(QStringLiteral("LOGOWANIA")).SelectRecordPk(&row, login, true);
    return row[QLatin1String(name)];
}

}   // namespace

TEST(Workstations, TheSilentRegistrationGivesOnlyItsColumnsAndTheDatabaseFillsTheRest)
{
    DictionarySession s;
    const QString first = s.addWorkstation(QStringLiteral("KASA-1"));
    const QString second = s.addWorkstation(QStringLiteral("KASA-2"));
    ASSERT_FALSE(first.isEmpty());
    // The keys are compared as numbers: if the first workstation got 7, the second must get 8.
    EXPECT_EQ(second.toInt(), first.toInt() + 1);

    TvynRecord row;
    ASSERT_GT(s.table(QStringLiteral("KOMPUTERY")).SelectRecordPk(&row, first, true), 0);
    EXPECT_FALSE(row[QStringLiteral("DATA_DODANIA")].isEmpty());
    EXPECT_EQ(row[QStringLiteral("KOPIE_AUTOMATYCZNE")], QStringLiteral("2"));   // backups: never
    EXPECT_EQ(row[QStringLiteral("DRUKUJ_AUTOMATYCZNIE")], QStringLiteral("0"));
    // In Qt a null QString equals an empty one, so this check accepts either form of an unset
    // column.
    EXPECT_EQ(row[QStringLiteral("FK_GPD")], QString());

    TvynRecord listed;
    ASSERT_GT(s.view(QStringLiteral("V_KOMPUTERY")).SelectRecordPk(&listed, first, true), 0);
    // The view shows the table's DATA_DODANIA under another name. Both values are read through
    // SelectRecordPk, so the texts can be compared directly.
    EXPECT_EQ(listed[QStringLiteral("DATA_REJESTRACJI")], row[QStringLiteral("DATA_DODANIA")]);
    // Nobody has logged in on this workstation yet, so the view has no last login to show. The
    // next test covers the filled case.
    EXPECT_EQ(listed[QStringLiteral("DATA_OSTATNIEGO_LOGOWANIA")], QString());
    EXPECT_TRUE(s.refusals().isEmpty()) << s.refusals().join(QLatin1Char('\n')).toStdString();
}

TEST(Logins, ARecordIsOpenedKeptAliveAndClosed)
{
    DictionarySession s;
    const QString user = s.addUser(QStringLiteral("KOWALSKI"));
    const QString workstation = s.addWorkstation(QStringLiteral("BIURO"));

    QString login;
    const int opened = logIn(s, user, workstation, &login);
    ASSERT_GT(opened, 0);
    // The new record's key comes back twice, as the result and as PO_INFO: a result of 12 must go
    // with the text "12".
    EXPECT_EQ(QString::number(opened), login);
    EXPECT_EQ(columnWorkstationsLogins(s, login, "UZT_ID"), user);
    EXPECT_EQ(columnWorkstationsLogins(s, login, "KMP_ID"), workstation);
    EXPECT_FALSE(columnWorkstationsLogins(s, login, "ZALOGOWANO").isEmpty());
    EXPECT_EQ(columnWorkstationsLogins(s, login, "WYLOGOWANO"), QString());

    // The sign of life is pushed five minutes back first. Without this step a value that was
    // already recent could pass the check below even if keepAlive changed nothing.
    s.run(QStringLiteral("UPDATE LOGOWANIA SET AKTYWNY = DATEADD(-5 MINUTE TO CURRENT_TIMESTAMP) WHERE ID = ") + login);
    EXPECT_EQ(keepAlive(s, login), 1);
    // The server itself compares the times and returns 1 or 0, so no timestamp text is parsed
    // here. The value set above, five minutes old, would give 0; only a renewal within the last
    // minute gives 1.
    EXPECT_EQ(s.value(QStringLiteral("SELECT IIF(AKTYWNY > DATEADD(-1 MINUTE TO CURRENT_TIMESTAMP), 1, 0) "
                                     "FROM LOGOWANIA WHERE ID = ")
                      + login),
              QStringLiteral("1"));

    TvynRecord listed;
    s.view(QStringLiteral("V_KOMPUTERY")).SelectRecordPk(&listed, workstation, true);
    // This is the only login made on the workstation in this test, so the last login shown by the
    // view must be the opening time of this very record.
    EXPECT_EQ(listed[QStringLiteral("DATA_OSTATNIEGO_LOGOWANIA")], columnWorkstationsLogins(s, login, "ZALOGOWANO"));

    EXPECT_EQ(logOut(s, login), 1);
    EXPECT_FALSE(columnWorkstationsLogins(s, login, "WYLOGOWANO").isEmpty());
    EXPECT_EQ(keepAlive(s, login), 0);   // a closed login is not renewed

    // The date check at start: the newest login's date and the server's date.
    TvynRecord dates;
    // The cast drops the time of day, so a login opened today matches the server's date. With no
    // logins at all MAX gives null and COALESCE falls back to the current time. The alias matters,
    // because the value is looked up as ZALOGOWANO below.
    s.table(QStringLiteral("LOGOWANIA"))
        .SelectRecordWhereFields(&dates,
                                 QStringLiteral("CAST( COALESCE( MAX( ZALOGOWANO ), CURRENT_TIMESTAMP ) AS DATE ) AS "
                                                "ZALOGOWANO, CURRENT_DATE"),
                                 QString(), true);
    EXPECT_EQ(dates[QStringLiteral("ZALOGOWANO")], dates[QStringLiteral("CURRENT_DATE")]);
    EXPECT_TRUE(s.refusals().isEmpty()) << s.refusals().join(QLatin1Char('\n')).toStdString();
}

TEST(Logins, AUserCountsAsLoggedInOnlyWhileTheLastSignOfLifeIsRecent)
{
    // The user's earlier login on another workstation (unless said otherwise), and what it does to a
    // new one.
    const struct
    {
        // Label printed when a check of this case fails.
        const char *what;
        const char *setUp;   // applied to the earlier login
        bool sameWorkstation;
        // Whether the new login must succeed. Nine minutes without a sign is still refused and
        // eleven is let through, so the limit lies between them. With AKTYWNY null the opening
        // time counts instead: one minute refuses, sixty allows.
        bool allowed;
    } cases[] = {
        {"alive two minutes ago", "AKTYWNY = DATEADD(-2 MINUTE TO CURRENT_TIMESTAMP)", false, false},
        {"alive nine minutes ago", "AKTYWNY = DATEADD(-9 MINUTE TO CURRENT_TIMESTAMP)", false, false},
        {"crashed eleven minutes ago", "AKTYWNY = DATEADD(-11 MINUTE TO CURRENT_TIMESTAMP)", false, true},
        {"never renewed, started a minute ago", "AKTYWNY = NULL, ZALOGOWANO = DATEADD(-1 MINUTE TO CURRENT_TIMESTAMP)",
         false, false},
        {"never renewed, started an hour ago", "AKTYWNY = NULL, ZALOGOWANO = DATEADD(-60 MINUTE TO CURRENT_TIMESTAMP)",
         false, true},
        {"logged out", "WYLOGOWANO = CURRENT_TIMESTAMP", false, true},
        {"left open on this workstation", "AKTYWNY = CURRENT_TIMESTAMP", true, true},
    };
    for (const auto &c : cases) {
        // Each case has its own session and adds the same user and workstation codes again.
        DictionarySession s;
        const QString user = s.addUser(QStringLiteral("KOWALSKI"));
        const QString here = s.addWorkstation(QStringLiteral("TU"));
        // For the same-workstation case both names hold one key and TAM is not added.
        const QString there = c.sameWorkstation ? here : s.addWorkstation(QStringLiteral("TAM"));
        QString earlier;
        ASSERT_GT(logIn(s, user, there, &earlier), 0) << c.what;
        // The text is a whole SET list, so a case may change two columns at once. For the
        // logged-out case and key 5 the statement ends in "SET WYLOGOWANO = CURRENT_TIMESTAMP
        // WHERE ID = 5".
        s.run(QStringLiteral("UPDATE LOGOWANIA SET %1 WHERE ID = %2").arg(QLatin1String(c.setUp), earlier));

        QString info;
        const int result = logIn(s, user, here, &info);
        // Only the sign of the result is checked; the exact number is printed on failure.
        EXPECT_EQ(result > 0, c.allowed) << c.what << ": " << result;
        // toInt gives 0 for empty or non-numeric text, so a refusal may leave PO_INFO empty, zero
        // or negative, but must not return a positive key.
        EXPECT_EQ(info.toInt() > 0, c.allowed) << c.what;
        EXPECT_TRUE(s.refusals().isEmpty()) << s.refusals().join(QLatin1Char('\n')).toStdString();
    }

    DictionarySession s;
    const QString user = s.addUser(QStringLiteral("KOWALSKI"));
    // An unknown workstation and an unknown user give the same code. Each call pairs the unknown
    // key with a valid one, so only one of the two can cause the refusal.
    EXPECT_EQ(logIn(s, user, QStringLiteral("99999")), -235);
    EXPECT_EQ(logIn(s, QStringLiteral("99999"), s.addWorkstation(QStringLiteral("TU"))), -235);
}
