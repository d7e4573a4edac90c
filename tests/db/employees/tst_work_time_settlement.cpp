// SPDX-License-Identifier: GPL-3.0-or-later
// Card readings and work-time settlement on the database the program creates: the readings' defaults
// and links, the guard of settled periods, the periods' own checks under their lock, and the
// settlement procedures with the rows they write.

#include "EmployeeSupport.h"
#include "ProdDictSupport.h"
#include "finance/FinanceDesk.h"

#include <span>

using employees_db::Session;

namespace {

// The database exception the desk's last refused statement raised; "" when it raised none.
QString raised(const FinanceDesk &d)
{
    const vyn::fb::FbError &e = d.db.lastError();
    if (e.kind != vyn::fb::FbErrorKind::DatabaseException)
        return QString();
    for (const char *name : {"E_ODC_ROZLICZONY", "E_RZL_DATY_PUSTE", "E_RZL_DATY", "E_RZL_OKRES"})
        if (e.text.contains(QLatin1String(name) + u'\n') || e.text.contains(QLatin1String(name) + u' ')
            || e.text.endsWith(QLatin1String(name)))
            return QLatin1String(name);
    return e.text;
}

// A statement and the database exception that refuses it ("" when it is allowed).
struct Statement
{
    QString sql;
    const char *refusal;
};

// Runs each statement on the desk (committing each when asked) and checks its refusal.
void expectStatements(FinanceDesk &desk, std::span<const Statement> statements, bool commitEach)
{
    for (const Statement &k : statements) {
        SCOPED_TRACE(k.sql.toStdString());
        const bool ok = desk.run(k.sql);
        EXPECT_EQ(ok, !*k.refusal);
        if (!ok) {
            EXPECT_EQ(raised(desk), QLatin1String(k.refusal));
        }
        if (commitEach)
            desk.commit();
    }
}

// Committed rows of a desk, removed again when the test ends.
struct Committed
{
    FinanceDesk desk;
    QStringList cleanup;

    ~Committed()
    {
        desk.rollback();
        for (auto it = cleanup.crbegin(); it != cleanup.crend(); ++it)
            EXPECT_TRUE(desk.run(*it)) << it->toStdString();
        desk.commit();
    }
    QString add(const char *generator, const char *table, const QString &insert)
    {
        const QString id =
            desk.value(QStringLiteral("SELECT GEN_ID(%1, 1) FROM RDB$DATABASE").arg(QLatin1String(generator)));
        EXPECT_TRUE(desk.run(insert.arg(id))) << insert.toStdString();
        cleanup << QStringLiteral("DELETE FROM %1 WHERE ID = %2").arg(QLatin1String(table), id);
        return id;
    }
    QString period(const char *from, const char *to)
    {
        return add("G_RZL_ID", "ROZLICZENIA",
                   QStringLiteral("INSERT INTO ROZLICZENIA (ID, DATA_OD, DATA_DO) VALUES (%1, '%2', '%3')")
                       .arg(QStringLiteral("%1"), QLatin1String(from), QLatin1String(to)));
    }
    QString reading(const QString &columns, const QString &values)
    {
        return add(
            "G_ODC_ID", "ODCZYTY",
            QStringLiteral("INSERT INTO ODCZYTY (ID, %1) VALUES (%2, %3)").arg(columns, QStringLiteral("%1"), values));
    }
};

}   // namespace

// A reading written with its codes alone takes the server's time, kind 0 and the links its codes
// name: the first card of the code with its holder, the first device of the code; a single space or
// an unknown code names nothing, and links and times the writer gives stay.
TEST(CardReadings, DefaultsAndLinksFromTheCodes)
{
    Committed c;
    const QString p =
        c.add("G_PRC_ID", "PRACOWNICY", QStringLiteral("INSERT INTO PRACOWNICY (ID, KOD) VALUES (%1, 'ODC-P')"));
    const QString card =
        c.add("G_KRT_ID", "KARTY",
              QStringLiteral("INSERT INTO KARTY (ID, KOD, SYMBOL, FK_KRT_PRC) VALUES (%1, 'K-ODC', 'A', ") + p + u')');
    c.add("G_KRT_ID", "KARTY", QStringLiteral("INSERT INTO KARTY (ID, KOD, SYMBOL) VALUES (%1, 'K-ODC', 'B')"));
    const QString nobodys =
        c.add("G_KRT_ID", "KARTY", QStringLiteral("INSERT INTO KARTY (ID, KOD, SYMBOL) VALUES (%1, 'K-NIKT', 'C')"));
    const QString device =
        c.add("G_RJS_ID", "REJESTRATORY",
              QStringLiteral("INSERT INTO REJESTRATORY (ID, KOD, SYMBOL) VALUES (%1, 'R-ODC', 'R')"));

    const struct
    {
        QString columns, values;
        QString links;   // card, employee, device as "card/employee/device" ("-" for none)
        QString times;   // "same" when the registration time is the saving time, else the registration time
    } cases[] = {
        {QStringLiteral("KOD_KRT, KOD_RJS, TYP"), QStringLiteral("'K-ODC', 'R-ODC', 1"),
         card + u'/' + p + u'/' + device, QStringLiteral("same")},
        {QStringLiteral("KOD_KRT, KOD_RJS"), QStringLiteral("' ', ' '"), QStringLiteral("-/-/-"),
         QStringLiteral("same")},
        {QStringLiteral("KOD_KRT, KOD_RJS"), QStringLiteral("'K-BRAK', 'R-BRAK'"), QStringLiteral("-/-/-"),
         QStringLiteral("same")},
        {QStringLiteral("KOD_KRT, KOD_RJS, DATACZAS_RJS"), QStringLiteral("'K-NIKT', ' ', '2023-05-06 07:00'"),
         nobodys + QStringLiteral("/-/-"), QStringLiteral("2023-05-06 07:00:00.0000")},
        {QStringLiteral("KOD_KRT, KOD_RJS, FK_ODC_KRT, FK_ODC_PRC, FK_ODC_RJS"),
         QStringLiteral("'K-ODC', 'R-ODC', ") + nobodys + QStringLiteral(", 77, 78"),
         nobodys + QStringLiteral("/77/78"), QStringLiteral("same")},
    };
    QStringList keys;
    for (const auto &k : cases)
        keys << c.reading(k.columns, k.values);
    c.desk.commit();

    DictionarySession other(TestDatabase::instance().openAttachment());
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].values.toStdString());
        const QString row = QStringLiteral(" FROM ODCZYTY WHERE ID = ") + keys[int(i)];
        EXPECT_EQ(
            other.value(QStringLiteral("SELECT COALESCE(FK_ODC_KRT, '-') || '/' || COALESCE(FK_ODC_PRC, '-') || '/' "
                                       "|| COALESCE(FK_ODC_RJS, '-')")
                        + row),
            cases[i].links);
        EXPECT_EQ(
            other.value(QStringLiteral("SELECT RODZAJ || '/' || IIF(DATACZAS_ZAPIS IS NULL, 'brak', 'jest')") + row),
            QStringLiteral("0/jest"));
        EXPECT_EQ(other.value(QStringLiteral("SELECT IIF(DATACZAS_RJS = DATACZAS_ZAPIS, 'same', DATACZAS_RJS)") + row),
                  cases[i].times);
    }
}

// A time recorder writes its readings without a key: each takes the next of the readings' generator,
// and a key the writer gives stays.
TEST(CardReadings, AReadingWithoutAKeyTakesOneFromItsGenerator)
{
    DictionarySession s;
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO ODCZYTY (TYP, KOD_KRT, KOD_RJS) VALUES (0, ' ', ' ')")));
        EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM ODCZYTY WHERE ID = GEN_ID(G_ODC_ID, 0)")),
                  QStringLiteral("1"));
    }
    const QString given = s.value(QStringLiteral("SELECT GEN_ID(G_ODC_ID, 1) FROM RDB$DATABASE"));
    ASSERT_TRUE(
        s.run(QStringLiteral("INSERT INTO ODCZYTY (ID, TYP, KOD_KRT, KOD_RJS) VALUES (%1, 1, ' ', ' ')").arg(given)));
    EXPECT_EQ(s.value(QStringLiteral("SELECT TYP FROM ODCZYTY WHERE ID = ") + given), QStringLiteral("1"));
    EXPECT_EQ(s.value(QStringLiteral("SELECT GEN_ID(G_ODC_ID, 0) FROM RDB$DATABASE")), given);
}

// No path changes or deletes a reading of a settled period, nor moves one into it; inserts stay
// allowed, and readings outside every period change freely.
TEST(CardReadings, SettledPeriodsKeepTheirReadings)
{
    Committed c;
    c.period("2024-01-01", "2024-01-31");
    const QString inside =
        c.reading(QStringLiteral("KOD_KRT, KOD_RJS, DATACZAS_RJS"), QStringLiteral("' ', ' ', '2024-01-15 08:00'"));
    const QString lastMinute =
        c.reading(QStringLiteral("KOD_KRT, KOD_RJS, DATACZAS_RJS"), QStringLiteral("' ', ' ', '2024-01-31 23:59'"));
    const QString after =
        c.reading(QStringLiteral("KOD_KRT, KOD_RJS, DATACZAS_RJS"), QStringLiteral("' ', ' ', '2024-02-01 00:00'"));
    c.desk.commit();

    const Statement cases[] = {
        {QStringLiteral("UPDATE ODCZYTY SET UWAGI = 'x' WHERE ID = ") + inside, "E_ODC_ROZLICZONY"},
        {QStringLiteral("UPDATE ODCZYTY SET DATACZAS_RJS = '2024-02-10 08:00' WHERE ID = ") + lastMinute,
         "E_ODC_ROZLICZONY"},
        {QStringLiteral("DELETE FROM ODCZYTY WHERE ID = ") + inside, "E_ODC_ROZLICZONY"},
        {QStringLiteral("DELETE FROM ODCZYTY WHERE ID IN (%1, %2)").arg(inside, after), "E_ODC_ROZLICZONY"},
        {QStringLiteral("UPDATE ODCZYTY SET DATACZAS_RJS = '2024-01-31 23:59' WHERE ID = ") + after,
         "E_ODC_ROZLICZONY"},
        {QStringLiteral("UPDATE ODCZYTY SET UWAGI = 'po okresie' WHERE ID = ") + after, ""},
    };
    expectStatements(c.desk, cases, true);
    EXPECT_EQ(Session::seen(QStringLiteral("SELECT COUNT(*) || '/' || MAX(UWAGI) FROM ODCZYTY WHERE ID IN (%1, %2, %3)")
                                .arg(inside, lastMinute, after)),
              QStringLiteral("3/po okresie"));
    // A new reading inside the settled period is written.
    c.reading(QStringLiteral("KOD_KRT, KOD_RJS, DATACZAS_RJS"), QStringLiteral("' ', ' ', '2024-01-20 08:00'"));
    c.desk.commit();
    EXPECT_EQ(Session::seen(QStringLiteral("SELECT COUNT(*) FROM ODCZYTY WHERE DATACZAS_RJS = '2024-01-20 08:00'")),
              QStringLiteral("1"));
    // The period's removal frees its readings (the cleanup deletes them after it).
    c.cleanup.move(0, c.cleanup.size() - 1);
}

// A period has both dates in order and shares no day with another; its own row is left out when it
// is saved again.
TEST(SettlementPeriods, DatesInOrderAndNoSharedDay)
{
    Committed c;
    const QString march = c.period("2024-03-01", "2024-03-31");
    c.desk.commit();
    const Statement cases[] = {
        {QStringLiteral("INSERT INTO ROZLICZENIA (ID, DATA_OD, DATA_DO) VALUES (-1, '2024-03-31', '2024-04-05')"),
         "E_RZL_OKRES"},
        {QStringLiteral("INSERT INTO ROZLICZENIA (ID, DATA_OD, DATA_DO) VALUES (-1, '2024-03-10', '2024-03-12')"),
         "E_RZL_OKRES"},
        {QStringLiteral("INSERT INTO ROZLICZENIA (ID, DATA_OD, DATA_DO) VALUES (-1, '2024-02-01', '2024-04-30')"),
         "E_RZL_OKRES"},
        {QStringLiteral("INSERT INTO ROZLICZENIA (ID, DATA_OD, DATA_DO) VALUES (-1, '2024-02-20', '2024-03-01')"),
         "E_RZL_OKRES"},
        {QStringLiteral("INSERT INTO ROZLICZENIA (ID, DATA_OD, DATA_DO) VALUES (-1, '2024-04-05', '2024-04-01')"),
         "E_RZL_DATY"},
        {QStringLiteral("INSERT INTO ROZLICZENIA (ID, DATA_OD) VALUES (-1, '2024-04-05')"), "E_RZL_DATY_PUSTE"},
        {QStringLiteral("INSERT INTO ROZLICZENIA (ID, DATA_DO) VALUES (-1, '2024-04-05')"), "E_RZL_DATY_PUSTE"},
        {QStringLiteral("UPDATE ROZLICZENIA SET DATA_DO = '2024-02-28' WHERE ID = ") + march, "E_RZL_DATY"},
        {QStringLiteral("INSERT INTO ROZLICZENIA (ID, DATA_OD, DATA_DO) VALUES (-1, '2024-04-01', '2024-04-01')"), ""},
        {QStringLiteral("UPDATE ROZLICZENIA SET DATA_OD = DATA_OD WHERE ID = ") + march, ""},
        {QStringLiteral("UPDATE ROZLICZENIA SET UWAGI = 'marzec' WHERE ID = ") + march, ""},
    };
    expectStatements(c.desk, cases, false);
    c.cleanup << QStringLiteral("DELETE FROM ROZLICZENIA WHERE ID = -1");
    c.desk.commit();
    EXPECT_EQ(Session::seen(
                  QStringLiteral("SELECT LIST(T, ',') FROM (SELECT DATA_OD || '..' || DATA_DO || ' ' || "
                                 "COALESCE(UWAGI, '-') AS T FROM ROZLICZENIA WHERE ID IN (-1, %1) ORDER BY DATA_OD)")
                      .arg(march)),
              QStringLiteral("2024-03-01..2024-03-31 marzec,2024-04-01..2024-04-01 -"));
}

// Two workstations saving overlapping periods at once: the second meets the first's lock, and once
// the first committed it is refused by the overlap; exactly one period is saved.
TEST(SettlementPeriods, TwoWorkstationsAtOnceSaveOne)
{
    Committed first;
    FinanceDesk second;
    first.period("2024-05-01", "2024-05-10");
    EXPECT_FALSE(second.run(
        QStringLiteral("INSERT INTO ROZLICZENIA (ID, DATA_OD, DATA_DO) VALUES (-2, '2024-05-05', '2024-05-15')")));
    EXPECT_TRUE(second.lockRefused());
    second.rollback();
    first.desk.commit();
    EXPECT_FALSE(second.run(
        QStringLiteral("INSERT INTO ROZLICZENIA (ID, DATA_OD, DATA_DO) VALUES (-2, '2024-05-05', '2024-05-15')")));
    EXPECT_EQ(raised(second), QStringLiteral("E_RZL_OKRES"));
    second.rollback();
    EXPECT_EQ(Session::seen(QStringLiteral(
                  "SELECT COUNT(*) FROM ROZLICZENIA WHERE DATA_OD <= '2024-05-31' AND DATA_DO >= '2024-05-01'")),
              QStringLiteral("1"));
}

namespace {

// Employee A of the worked week with the order of the production rows; registrations E1..E7 on
// its stage, each under its label.
struct WorkedWeek
{
    DictionarySession s;
    std::map<QString, QString> keys = proddict::productionRows(s);
    QString employee = proddict::add(
        s, "G_PRC_ID", QStringLiteral("INSERT INTO PRACOWNICY (ID, KOD, STAWKA) VALUES (%1, 'RCP-A', 30)"));
    // E1's stage of its own, recording a rate of 40; the others on the production rows' stage.
    QString ownStage = proddict::add(s, "G_EPR_ID",
                                     QStringLiteral("INSERT INTO ETAPY_PRODUKCJI (ID, FK_ZPRPZ, FK_OTC, KOD, STAWKA) "
                                                    "VALUES (%1, ")
                                         + keys[QStringLiteral("@ZPRPZ")] + QStringLiteral(", 1, 'E-RCP1', 40)"));
    std::map<QString, QString> registrations;   // label -> key

    void reading(const char *at, int type)
    {
        proddict::add(
            s, "G_ODC_ID",
            QStringLiteral(
                "INSERT INTO ODCZYTY (ID, KOD_KRT, KOD_RJS, FK_ODC_PRC, TYP, DATACZAS_RJS) VALUES (%1, ' ', ' ', ")
                + employee + QStringLiteral(", %2, '%3')").arg(type).arg(QLatin1String(at)));
    }
    void registration(const char *label, const char *start, int minutes)
    {
        registrations[QLatin1String(label)] = proddict::add(
            s, "G_ECZ_ID",
            QStringLiteral("INSERT INTO ETAPY_CZASY (ID, FK_ECZ_PRC, FK_ECZ_EPR, FK_ECZ_ZPRPZ, FK_ECZ_ZPR, "
                           "DATA_START, DATA_STOP) VALUES (%1, ")
                + employee + u',' + (qstrcmp(label, "E1") == 0 ? ownStage : keys[QStringLiteral("@EPR")]) + u','
                + keys[QStringLiteral("@ZPRPZ")] + u',' + keys[QStringLiteral("@ZPR")]
                + QStringLiteral(", '%3', DATEADD(%2 MINUTE TO TIMESTAMP '%3'))")
                      .arg(minutes)
                      .arg(QLatin1String(start)));
    }
    WorkedWeek()
    {
        const std::pair<const char *, int> readings[] = {
            {"2024-03-04 07:55", 0}, {"2024-03-04 12:00", 1}, {"2024-03-04 12:30", 0}, {"2024-03-04 16:05", 1},
            {"2024-03-05 22:00", 0}, {"2024-03-06 06:00", 1}, {"2024-03-06 08:00", 0}, {"2024-03-06 08:05", 0},
            {"2024-03-06 16:00", 1}, {"2024-03-07 16:00", 1}, {"2024-03-08 08:00", 0}, {"2024-03-09 08:00", 0},
            {"2024-03-09 10:00", 1},
        };
        for (const auto &[at, type] : readings)
            reading(at, type);
        const struct
        {
            const char *label, *start;
            int minutes;
        } regs[] = {
            {"E1", "2024-03-04 08:00", 180}, {"E2", "2024-03-04 12:30", 180}, {"E3", "2024-03-05 22:00", 420},
            {"E4", "2024-03-06 08:05", 100}, {"E5", "2024-03-06 10:00", 100}, {"E6", "2024-03-06 12:00", 100},
            {"E7", "2024-03-07 08:00", 300},
        };
        for (const auto &r : regs)
            registration(r.label, r.start, r.minutes);
    }
    // A's rows of a session as "day label presence share unpaired", in order of day and label.
    QString rows(const QString &session)
    {
        QString list;
        for (const auto &[label, key] : registrations)
            list += QStringLiteral(" WHEN %1 THEN '%2'").arg(key, label);
        return s.value(QStringLiteral("SELECT LIST(T, ', ') FROM (SELECT EXTRACT(DAY FROM DATA) || ' ' || "
                                      "TRIM(COALESCE(CASE FK_ECZ%1 END, '-')) || ' ' || CZAS_ODC || ' ' || "
                                      "CZAS_ECZ_RZECZYWISTY || ' ' || ODCZYTY_NIESPAROWANE AS T, DATA, FK_ECZ "
                                      "FROM ROZLICZENIA_WYNIKI WHERE FK_PRC = %2 AND SESJA_ROZLICZENIE = %3 "
                                      "ORDER BY DATA, FK_ECZ NULLS FIRST)")
                           .arg(list, employee, session));
    }
    QString settle(const QString &period, const char *from, const char *to)
    {
        return sysdict::run(s, "P_ERZ_ROZLICZ_OD_DO",
                            {{QStringLiteral("PI_FK_RZL"), period},
                             {QStringLiteral("PI_DATA_OD"), QLatin1String(from)},
                             {QStringLiteral("PI_DATA_DO"), QLatin1String(to)},
                             {QStringLiteral("PI_SESJA"), QStringLiteral("12")}});
    }
    QString prepare(const char *from, const char *to, const QString &session)
    {
        return sysdict::run(s, "P_ERZ_ROZLICZ_PRZEDZIALY",
                            {{QStringLiteral("PI_DATA_OD"), QLatin1String(from)},
                             {QStringLiteral("PI_DATA_DO"), QLatin1String(to)},
                             {QStringLiteral("PI_SESJA"), session}});
    }
};

const QString kWorkedWeek = QStringLiteral("4 E1 460 230 0, 4 E2 460 230 0, 5 E3 480 480 0, 6 E4 475 159 1, "
                                           "6 E5 475 158 1, 6 E6 475 158 1, 7 E7 0 0 1, 8 - 0 0 1, 9 - 120 0 0");

}   // namespace

// The worked week settled as a period: presence by paired readings, shares of the registrations
// adding up to it, unpaired readings counted; a second run replaces the rows, a period whose dates
// differ writes nothing.
TEST(WorkTimeSettlement, WorkedWeekOfAPeriod)
{
    WorkedWeek w;
    const QString period = proddict::add(
        w.s, "G_RZL_ID",
        QStringLiteral("INSERT INTO ROZLICZENIA (ID, DATA_OD, DATA_DO) VALUES (%1, '2024-03-04', '2024-03-09')"));
    EXPECT_EQ(w.settle(period, "2024-03-04", "2024-03-09"), QStringLiteral("1"));
    EXPECT_EQ(w.rows(QStringLiteral("0")), kWorkedWeek);
    // The registrations keep their time in hours; the settlement counts it in minutes.
    EXPECT_EQ(w.s.value(QStringLiteral("SELECT LIST(CZAS, ' ') FROM (SELECT CZAS FROM ETAPY_CZASY WHERE ID IN "
                                       "(%1, %2, %3) ORDER BY DATA_START)")
                            .arg(w.registrations[QStringLiteral("E1")], w.registrations[QStringLiteral("E3")],
                                 w.registrations[QStringLiteral("E4")])),
              QStringLiteral("3.0000 7.0000 1.6666"));
    EXPECT_EQ(
        w.s.value(QStringLiteral("SELECT COUNT(*) FROM ROZLICZENIA_WYNIKI WHERE FK_RZL = ") + period),
        w.s.value(QStringLiteral("SELECT COUNT(*) FROM ROZLICZENIA_WYNIKI WHERE SESJA_ROZLICZENIE = 0 AND FK_RZL = ")
                  + period));
    EXPECT_EQ(w.settle(period, "2024-03-04", "2024-03-09"), QStringLiteral("1"));
    EXPECT_EQ(w.rows(QStringLiteral("0")), kWorkedWeek);

    // The settlement print's rows of A: his stages with the hours he registered and the hours of his
    // settled shares, the rate the stage records or else his own; a stage he is the employee of,
    // without registrations, has its row too.
    const QString stageOfA = proddict::add(w.s, "G_EPR_ID",
                                           QStringLiteral("INSERT INTO ETAPY_PRODUKCJI (ID, FK_ZPRPZ, FK_OTC, KOD, "
                                                          "FK_PRC, NORMA_CZASOWA) VALUES (%1, ")
                                               + w.keys[QStringLiteral("@ZPRPZ")] + u','
                                               + QStringLiteral("1, 'E-RCP2', ") + w.employee + QStringLiteral(", 2)"));
    EXPECT_EQ(w.s.value(QStringLiteral(
                            "SELECT LIST(T, ', ') FROM (SELECT EPR_KOD || ' ' || IIF(ID = %1, 'E1', ID) || ' ' "
                            "|| CZAS_PRACY || ' ' || CZAS_TRWANIA_ETAPU || ' ' || CZAS_RCP || ' ' || STAWKA || "
                            "' ' || KOSZT || ' ' || KOSZT_WG_NORM || ' ' || COALESCE(FK_PRC_ZAPLANOWANY, '-') AS T "
                            "FROM V_ROZLICZENIE_PRACOWNIKOW WHERE FK_PRC = %2 ORDER BY EPR_KOD)")
                            .arg(w.registrations[QStringLiteral("E1")], w.employee)),
              QStringLiteral("E-BAZA %1 20.0000 20:00 19.7500 30.0000 600.0000 0.0000 -, "
                             "E-RCP1 E1 3.0000 3:00 3.8333 40.0000 120.0000 0.0000 -, "
                             "E-RCP2 -%2 0.0000 0:00 0.0000 30.0000 0.0000 60.0000 %3")
                  .arg(w.registrations[QStringLiteral("E2")], stageOfA, w.employee));

    // Another period's dates, or no such period: refused, nothing written.
    const QString before = w.s.value(QStringLiteral("SELECT COUNT(*) FROM ROZLICZENIA_WYNIKI"));
    EXPECT_EQ(w.settle(period, "2024-03-04", "2024-03-10"), QStringLiteral("-312"));
    EXPECT_EQ(w.settle(QStringLiteral("-77"), "2024-03-04", "2024-03-09"), QStringLiteral("-312"));
    EXPECT_EQ(w.s.value(QStringLiteral("SELECT COUNT(*) FROM ROZLICZENIA_WYNIKI")), before);

    // The period's removal takes its rows with it.
    EXPECT_TRUE(w.s.run(QStringLiteral("DELETE FROM ROZLICZENIA WHERE ID = ") + period));
    EXPECT_EQ(w.s.value(QStringLiteral("SELECT COUNT(*) FROM ROZLICZENIA_WYNIKI WHERE FK_RZL = ") + period),
              QStringLiteral("0"));
}

// The stage-time analysis reads every registration once, with its order, employee and operation.
TEST(WorkTimeSettlement, TheStageTimeAnalysisReadsEachRegistrationWithItsOrderEmployeeAndOperation)
{
    WorkedWeek w;
    EXPECT_EQ(w.s.value(QStringLiteral("SELECT COUNT(*) FROM V_ECZ_ZESTAWIENIE WHERE FK_PRC = ") + w.employee),
              QStringLiteral("7"));
    const QString order =
        w.s.value(QStringLiteral("SELECT KOD FROM ZLECENIE_PRODUKCYJNE WHERE ID = ") + w.keys[QStringLiteral("@ZPR")]);
    const QString operation = w.s.value(QStringLiteral("SELECT KOD FROM OPERACJA_TECHNOLOGICZNA WHERE ID = 1"));
    ASSERT_FALSE(order.isEmpty());
    EXPECT_EQ(w.s.value(QStringLiteral("SELECT ZPR_KOD || '|' || PRC_KOD || '|' || COALESCE(OTC_KOD, '-') || '|' || "
                                       "CZAS || '|' || CAST(DATA_STOP AS VARCHAR(24)) || '|' || FK_ZPRPZ "
                                       "FROM V_ECZ_ZESTAWIENIE WHERE ID = ")
                        + w.registrations[QStringLiteral("E1")]),
              QStringLiteral("%1|RCP-A|%2|3.0000|2024-03-04 11:00:00.0000|%3")
                  .arg(order, operation, w.keys[QStringLiteral("@ZPRPZ")]));
}

// An analysis over a settled week and the week after: the settled days from the period's rows, the
// others computed for the login, each day once; another login's rows stay, a repeated preparation
// replaces the login's own, and a reading added later into the settled week changes no settled row.
TEST(WorkTimeSettlement, AnalysisBesideASettledPeriod)
{
    WorkedWeek w;
    w.reading("2024-03-11 08:00", 0);
    w.reading("2024-03-11 15:00", 1);
    const QString period = proddict::add(
        w.s, "G_RZL_ID",
        QStringLiteral("INSERT INTO ROZLICZENIA (ID, DATA_OD, DATA_DO) VALUES (%1, '2024-03-01', '2024-03-07')"));
    ASSERT_EQ(w.settle(period, "2024-03-01", "2024-03-07"), QStringLiteral("1"));
    EXPECT_TRUE(w.s.run(QStringLiteral("INSERT INTO ROZLICZENIA_WYNIKI (ID, SESJA_ROZLICZENIE, DATA, FK_PRC) "
                                       "VALUES (NEXT VALUE FOR G_RZLW_ID, 13, '2024-03-08', ")
                        + w.employee + u')'));
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        EXPECT_EQ(w.prepare("2024-03-01", "2024-03-14", QStringLiteral("12")), QStringLiteral("1"));
        EXPECT_EQ(w.rows(QStringLiteral("0")),
                  QStringLiteral("4 E1 460 230 0, 4 E2 460 230 0, 5 E3 480 480 0, "
                                 "6 E4 475 159 1, 6 E5 475 158 1, 6 E6 475 158 1, 7 E7 0 0 1"));
        EXPECT_EQ(w.rows(QStringLiteral("12")), QStringLiteral("8 - 0 0 1, 9 - 120 0 0, 11 - 420 0 0"));
        EXPECT_EQ(w.rows(QStringLiteral("13")), QStringLiteral("8 - 0 0 0"));
    }
    // Each day of A once over the settled rows and the login's.
    EXPECT_EQ(
        w.s.value(QStringLiteral(
                      "SELECT COUNT(*) FROM (SELECT DATA FROM ROZLICZENIA_WYNIKI WHERE FK_PRC = %1 "
                      "AND SESJA_ROZLICZENIE IN (0, 12) GROUP BY DATA HAVING COUNT(DISTINCT SESJA_ROZLICZENIE) > 1)")
                      .arg(w.employee)),
        QStringLiteral("0"));

    // The analysis view under the launcher's condition: each of A's days once, a registration's row
    // with its production columns.
    EXPECT_EQ(
        w.s.value(QStringLiteral("SELECT LIST(T, ',') FROM (SELECT EXTRACT(DAY FROM DATA) || ':' || COUNT(DISTINCT "
                                 "SESJA_ROZLICZENIE) AS T, DATA FROM V_ECZ_ROZLICZENIE WHERE "
                                 "SESJA_ROZLICZENIE IN (0, 12) AND PRC_KOD = 'RCP-A' GROUP BY DATA ORDER BY DATA)")),
        QStringLiteral("4:1,5:1,6:1,7:1,8:1,9:1,11:1"));
    EXPECT_EQ(w.s.value(QStringLiteral(
                            "SELECT V.EPR_KOD || ' ' || V.ZPR_KOD || ' ' || V.CZAS || ' ' || V.CZAS_ODC || ' ' || "
                            "V.CZAS_ECZ || ' ' || V.CZAS_ECZ_RZECZYWISTY || ' ' || V.CZAS_ECZ_EPR || ' ' || V.SESJA "
                            "FROM V_ECZ_ROZLICZENIE V JOIN ROZLICZENIA_WYNIKI R ON R.ID = V.ID WHERE R.FK_ECZ = ")
                        + w.registrations[QStringLiteral("E1")]),
              QStringLiteral("E-RCP1 ZP-BAZA 180 460 360 230 180 0"));

    const QString settled = w.rows(QStringLiteral("0"));
    w.reading("2024-03-05 09:00", 0);
    EXPECT_EQ(w.rows(QStringLiteral("0")), settled);

    // No login, or a range ending before it starts: refused, the login's rows kept.
    for (const auto &[from, to, session] :
         {std::tuple{"2024-03-01", "2024-03-14", "0"}, std::tuple{"2024-03-14", "2024-03-01", "12"}}) {
        EXPECT_EQ(w.prepare(from, to, QLatin1String(session)), QStringLiteral("-313"));
    }
    EXPECT_EQ(w.rows(QStringLiteral("0")), settled);
    EXPECT_EQ(w.rows(QStringLiteral("12")), QStringLiteral("8 - 0 0 1, 9 - 120 0 0, 11 - 420 0 0"));
}

// One registration 08:00-09:30 within presence of the same span: 1.5 hours in the registration,
// 90 minutes in the settlement's share and in the analysis.
TEST(WorkTimeSettlement, HoursOfARegistrationAreMinutesOfTheSettlement)
{
    WorkedWeek w;
    w.reading("2024-03-12 08:00", 0);
    w.reading("2024-03-12 09:30", 1);
    w.registration("E8", "2024-03-12 08:00", 90);
    const QString key = w.registrations[QStringLiteral("E8")];
    EXPECT_EQ(w.s.value(QStringLiteral("SELECT '' || CZAS FROM ETAPY_CZASY WHERE ID = ") + key),
              QStringLiteral("1.5000"));
    EXPECT_EQ(w.prepare("2024-03-12", "2024-03-12", QStringLiteral("12")), QStringLiteral("1"));
    EXPECT_EQ(w.rows(QStringLiteral("12")), QStringLiteral("12 E8 90 90 0"));
    EXPECT_EQ(w.s.value(QStringLiteral("SELECT V.CZAS || ' ' || V.CZAS_ODC || ' ' || V.CZAS_ECZ || ' ' || "
                                       "V.CZAS_ECZ_RZECZYWISTY FROM V_ECZ_ROZLICZENIE V JOIN ROZLICZENIA_WYNIKI R "
                                       "ON R.ID = V.ID WHERE R.FK_ECZ = ")
                        + key),
              QStringLiteral("90 90 90 90"));
}
