// SPDX-License-Identifier: GPL-3.0-or-later
// Plain SQL as the program's database role on what stays closed: a closed cash report and its
// operation, the fiscal mark, an approved document's register VAT row and the change history. Each
// write is refused and changes nothing; the procedures that reopen a report and set or clear the
// fiscal mark, the document's valuation and a new history row still work under the same role.

#include "FinanceDesk.h"
#include "ZatwierdzonySql.h"

#include <optional>
#include <vector>

namespace {

const QString kUzytkownik = QStringLiteral("TARVO_STRAZ_ZAMKNIETYCH");

// The committed fixture: a register with a closed report R1 holding one operation and an open R2
// after it, an approved document with a register VAT row, one history row. Deleted when it ends.
struct Zamkniete
{
    FinanceDesk setup;
    QString rbn, r1, r2, fnn, dew, dvt, hst;

    Zamkniete()
    {
        const auto klucz = [this](const char *generator) {
            return setup.value(QStringLiteral("SELECT GEN_ID(%1, 1) FROM RDB$DATABASE").arg(QLatin1String(generator)));
        };
        rbn = klucz("G_RBN_ID");
        r1 = klucz("G_RKB_ID");
        r2 = klucz("G_RKB_ID");
        fnn = klucz("G_FNN_ID");
        dew = klucz("G_DEW_ID");
        dvt = klucz("G_DVT_ID");
        hst = klucz("G_HST_ID");
        const QStringList zapisy = {
            QStringLiteral("INSERT INTO RACHUNKI_BANKOWE (ID, KOD, RODZAJ, FK_KNT, FK_WLT, SALDO_BO) "
                           "VALUES (%1, 'ZAMK-%1', 0, 2, 1, 100)")
                .arg(rbn),
            QStringLiteral("INSERT INTO RAPORTY_KB (ID, FK_RBN, KOD, DATA_WYSTAWIENIA, DATA_ZAMKNIECIA) "
                           "VALUES (%1, %2, 'RK/Z/%1', '2031-01-01', '2031-01-07')")
                .arg(r1, rbn),
            QStringLiteral("INSERT INTO FINANSE (ID, FK_RKB, KIERUNEK, KOD, KWOTA, DATA_WYSTAWIENIA) "
                           "VALUES (%1, %2, 1, 'KP/Z/%1', 40, '2031-01-03')")
                .arg(fnn, r1),
            QStringLiteral("UPDATE RAPORTY_KB SET STATUS = 1 WHERE ID = %1").arg(r1),
            QStringLiteral("INSERT INTO RAPORTY_KB (ID, FK_RBN, KOD, DATA_WYSTAWIENIA, DATA_ZAMKNIECIA) "
                           "VALUES (%1, %2, 'RK/Z/%1', '2031-01-08', '2031-01-14')")
                .arg(r2, rbn),
            QStringLiteral(
                "INSERT INTO DOKUMENTY_EWIDENCJA (ID, KOD, FK_DKM, FK_MGZ, FK_KNT, FK_WLT, DATA_WYSTAWIENIA) "
                "SELECT %1, 'ZAMK/%1', ID, 1, 1, 1, '2031-01-03' FROM DOKUMENTY WHERE KOD = 'PA'")
                .arg(dew),
            vyn::test::ZatwierdzBezKsiegowania(dew),
            vyn::test::ZapisZamknietego(
                QStringLiteral("INSERT INTO DOKUMENTY_VAT (ID, FK_DEW, FK_SVT, RD_SVT_KOD, WARTOSC_NETTO, "
                               "WARTOSC_VAT, WARTOSC_BRUTTO, DOKUMENT, REJESTR) "
                               "SELECT %1, %2, ID, KOD, 100, 23, 123, 1, 1 FROM STAWKI_VAT ROWS 1")
                    .arg(dvt, dew)),
            QStringLiteral("INSERT INTO HISTORIA (ID, MI, ID_REKORDU, KOD_REKORDU, STATUS_ZMIANY, FK_LGW, OPIS) "
                           "VALUES (%1, 1, %2, 'ZAMK', 1, 0, 'zmiana')")
                .arg(hst, dew),
            QStringLiteral("GRANT TARVO_PROGRAM TO %1").arg(kUzytkownik),
        };
        for (const QString &zapis : zapisy)
            EXPECT_TRUE(setup.run(zapis)) << zapis.toStdString() << "\n" << setup.db.lastError().text.toStdString();
        setup.commit();
    }
    ~Zamkniete()
    {
        setup.rollback();
        for (const QString &zapis :
             {QStringLiteral("DELETE FROM HISTORIA WHERE ID = %1").arg(hst), vyn::test::StatusBezKsiegowania(dew, 1),
              QStringLiteral("DELETE FROM DOKUMENTY_EWIDENCJA WHERE ID = %1").arg(dew),
              vyn::test::ZapisZamknietego(QStringLiteral("DELETE FROM RAPORTY_KB WHERE FK_RBN = %1").arg(rbn)),
              QStringLiteral("DELETE FROM RACHUNKI_BANKOWE WHERE ID = %1").arg(rbn)})
            EXPECT_TRUE(setup.run(zapis)) << zapis.toStdString() << "\n" << setup.db.lastError().text.toStdString();
        setup.commit();
    }
    // Everything the refused writes could have touched, as one text.
    QString stan()
    {
        return setup.value(
            QStringLiteral(
                "SELECT (SELECT LIST(ID || ':' || STATUS || ':' || DATA_ZAMKNIECIA || ':' || COALESCE(UWAGI, '-'), "
                "',') "
                "FROM RAPORTY_KB WHERE FK_RBN = %1) || '|' || (SELECT LIST(ID || ':' || KWOTA || ':' || FK_RKB, ',') "
                "FROM FINANSE WHERE FK_RKB IN (%2, %3)) || '|' || (SELECT FISKALIZACJA FROM DOKUMENTY_EWIDENCJA "
                "WHERE ID = %4) || '|' || (SELECT LIST(ID || ':' || WARTOSC_VAT, ',') FROM DOKUMENTY_VAT WHERE FK_DEW "
                "= "
                "%4) || '|' || (SELECT LIST(ID || ':' || OPIS, ',') FROM HISTORIA WHERE ID_REKORDU = %4 AND MI = 1) "
                "FROM RDB$DATABASE")
                .arg(rbn, r1, r2, dew));
    }
};

// A connection as the program's own database user with its role, as a workstation connects; its
// writing transaction waits for no lock.
struct Program
{
    vyn::fb::FbAttachment db = polacz();
    vyn::fb::FbTransaction tr{db};

    Program()
    {
        tr.setLockTimeout(0);
        tr.start();
    }
    static vyn::fb::FbAttachment polacz()
    {
        vyn::fb::FbConnectParams p = TestDatabase::instance().params();
        p.user = kUzytkownik;
        p.password.clear();
        p.role = QStringLiteral("TARVO_PROGRAM");
        vyn::fb::FbAttachment a;
        EXPECT_TRUE(a.attach(p)) << a.lastError().text.toStdString();
        return a;
    }
    bool run(const QString &sql) { return db.execute(tr, sql); }
    QString value(const QString &sql) { return db.selectValue(tr, sql).toString(); }
    // The first output of the procedure call ("P(args)") that has `wyjscia` outputs; "" when it failed.
    QString answer(const QString &wywolanie, int wyjscia = 1)
    {
        QString reszta;
        for (int i = 1; i < wyjscia; ++i)
            reszta += QStringLiteral(", :X");
        return value(QStringLiteral("EXECUTE BLOCK RETURNS (W INTEGER) AS DECLARE X VARCHAR(50); BEGIN "
                                    "EXECUTE PROCEDURE %1 RETURNING_VALUES :W%2; SUSPEND; END")
                         .arg(wywolanie, reszta));
    }
    void rollback()
    {
        EXPECT_TRUE(tr.rollback());
        tr.start();
    }
    void commit()
    {
        EXPECT_TRUE(tr.commit()) << db.lastError().text.toStdString();
        tr.start();
    }
};

struct Zapis
{
    const char *opis;
    QString sql;
    const char *odmowa;   // the exception or the engine's words of the refusal
};

}   // namespace

TEST(ClosedRecords, PlainSqlAsTheProgramsRoleIsRefused)
{
    Zamkniete z;
    Program program;
    ASSERT_EQ(program.value(QStringLiteral("SELECT CURRENT_ROLE FROM RDB$DATABASE")), QStringLiteral("TARVO_PROGRAM"));
    const QString przed = z.stan();
    const char *const kBrakPrawa = "no permission";
    const std::vector<Zapis> zapisy = {
        {"the closed report reopened", QStringLiteral("UPDATE RAPORTY_KB SET STATUS = 0 WHERE ID = %1").arg(z.r1),
         "E_RKB_ZAMKNIETY"},
        {"the closed report's period changed",
         QStringLiteral("UPDATE RAPORTY_KB SET DATA_ZAMKNIECIA = '2031-01-06' WHERE ID = %1").arg(z.r1),
         "E_RKB_ZAMKNIETY"},
        {"the closed report's remark", QStringLiteral("UPDATE RAPORTY_KB SET UWAGI = 'x' WHERE ID = %1").arg(z.r1),
         "E_RKB_ZAMKNIETY"},
        {"the closed report deleted", QStringLiteral("DELETE FROM RAPORTY_KB WHERE ID = %1").arg(z.r1),
         "E_RKB_ZAMKNIETY"},
        {"its operation's amount", QStringLiteral("UPDATE FINANSE SET KWOTA = 999 WHERE ID = %1").arg(z.fnn),
         "E_FNN_RAPORT_ZAMKNIETY"},
        {"its operation moved to the open report",
         QStringLiteral("UPDATE FINANSE SET FK_RKB = %1 WHERE ID = %2").arg(z.r2, z.fnn), "E_FNN_RAPORT_ZAMKNIETY"},
        {"its operation deleted", QStringLiteral("DELETE FROM FINANSE WHERE ID = %1").arg(z.fnn),
         "E_FNN_RAPORT_ZAMKNIETY"},
        {"an operation added to it",
         QStringLiteral("INSERT INTO FINANSE (ID, FK_RKB, KIERUNEK, KOD, KWOTA, DATA_WYSTAWIENIA) "
                        "VALUES (NEXT VALUE FOR G_FNN_ID, %1, -1, 'KW/Z', 5, '2031-01-04')")
             .arg(z.r1),
         "E_FNN_RAPORT_ZAMKNIETY"},
        {"the fiscal mark set",
         QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET FISKALIZACJA = 1 WHERE ID = %1").arg(z.dew),
         "E_DEW_FISKALIZACJA"},
        {"a document made fiscalised",
         QStringLiteral("INSERT INTO DOKUMENTY_EWIDENCJA (ID, KOD, FK_DKM, FK_MGZ, FK_KNT, FK_WLT, DATA_WYSTAWIENIA, "
                        "FISKALIZACJA) SELECT NEXT VALUE FOR G_DEW_ID, 'ZAMK/F', ID, 1, 1, 1, '2031-01-03', 1 "
                        "FROM DOKUMENTY WHERE KOD = 'PA'"),
         "E_DEW_FISKALIZACJA"},
        {"the approved document's VAT changed",
         QStringLiteral("UPDATE DOKUMENTY_VAT SET WARTOSC_VAT = 0 WHERE ID = %1").arg(z.dvt), "E_DVT_ZATWIERDZONY"},
        {"the approved document's VAT row deleted",
         QStringLiteral("DELETE FROM DOKUMENTY_VAT WHERE ID = %1").arg(z.dvt), "E_DVT_ZATWIERDZONY"},
        {"a VAT row added to the approved document",
         QStringLiteral("INSERT INTO DOKUMENTY_VAT (ID, FK_DEW, FK_SVT, RD_SVT_KOD, WARTOSC_VAT, REJESTR) "
                        "SELECT NEXT VALUE FOR G_DVT_ID, %1, ID, KOD, 5, 1 FROM STAWKI_VAT ROWS 1")
             .arg(z.dew),
         "E_DVT_ZATWIERDZONY"},
        {"history rows deleted", QStringLiteral("DELETE FROM HISTORIA WHERE ID = %1").arg(z.hst), kBrakPrawa},
        {"a history row changed", QStringLiteral("UPDATE HISTORIA SET OPIS = 'inaczej' WHERE ID = %1").arg(z.hst),
         kBrakPrawa},
        {"history rows deleted through a view",
         QStringLiteral("DELETE FROM V_HISTORIA_LICZBA WHERE ID = %1").arg(z.hst), kBrakPrawa},
    };
    for (const Zapis &zapis : zapisy) {
        SCOPED_TRACE(zapis.opis);
        EXPECT_FALSE(program.run(zapis.sql));
        EXPECT_TRUE(program.db.lastError().text.contains(QLatin1String(zapis.odmowa), Qt::CaseInsensitive))
            << program.db.lastError().text.toStdString();
        program.rollback();
    }
    EXPECT_EQ(z.stan(), przed);
}

TEST(ClosedRecords, TheProceduresStillWorkUnderTheProgramsRole)
{
    Zamkniete z;
    Program program;
    const auto pole = [&](const char *kolumna, const char *tabela, const QString &id) {
        return program.value(
            QStringLiteral("SELECT %1 FROM %2 WHERE ID = %3").arg(QLatin1String(kolumna), QLatin1String(tabela), id));
    };

    // The fiscal mark, set and cleared by its procedure; a missing document answers 0.
    EXPECT_EQ(program.answer(QStringLiteral("P_DEW_FISKALIZACJA(%1, 1)").arg(z.dew)), QStringLiteral("1"));
    EXPECT_EQ(pole("FISKALIZACJA", "DOKUMENTY_EWIDENCJA", z.dew), QStringLiteral("1"));
    EXPECT_EQ(program.answer(QStringLiteral("P_DEW_FISKALIZACJA(%1, 0)").arg(z.dew)), QStringLiteral("1"));
    EXPECT_EQ(pole("FISKALIZACJA", "DOKUMENTY_EWIDENCJA", z.dew), QStringLiteral("0"));
    EXPECT_EQ(program.answer(QStringLiteral("P_DEW_FISKALIZACJA(-1, 1)")), QStringLiteral("0"));
    // The mark of a receipt's print begun (2): taken only by an unmarked document; while it stands the
    // document is neither deleted nor taken back to draft, until the print's end sets or clears it.
    EXPECT_EQ(program.answer(QStringLiteral("P_DEW_FISKALIZACJA(%1, 2)").arg(z.dew)), QStringLiteral("1"));
    EXPECT_EQ(pole("FISKALIZACJA", "DOKUMENTY_EWIDENCJA", z.dew), QStringLiteral("2"));
    EXPECT_EQ(program.answer(QStringLiteral("P_DEW_FISKALIZACJA(%1, 2)").arg(z.dew)), QStringLiteral("-712"));
    EXPECT_EQ(program.answer(QStringLiteral("P_DEW_USUN(%1)").arg(z.dew), 2), QStringLiteral("-712"));
    EXPECT_EQ(program.answer(QStringLiteral("P_DEW_2TO1(%1)").arg(z.dew), 2), QStringLiteral("-712"));
    EXPECT_EQ(pole("STATUS", "DOKUMENTY_EWIDENCJA", z.dew), QStringLiteral("2"));
    EXPECT_EQ(program.answer(QStringLiteral("P_DEW_FISKALIZACJA(-1, 2)")), QStringLiteral("0"));
    EXPECT_EQ(program.answer(QStringLiteral("P_DEW_FISKALIZACJA(%1, 0)").arg(z.dew)), QStringLiteral("1"));
    EXPECT_EQ(program.answer(QStringLiteral("P_DEW_FISKALIZACJA(%1, 1)").arg(z.dew)), QStringLiteral("1"));
    EXPECT_EQ(program.answer(QStringLiteral("P_DEW_FISKALIZACJA(%1, 2)").arg(z.dew)), QStringLiteral("-712"));
    EXPECT_EQ(program.answer(QStringLiteral("P_DEW_FISKALIZACJA(%1, 0)").arg(z.dew)), QStringLiteral("1"));

    // The document's valuation rewrites its VAT summary; a new history row is written.
    EXPECT_EQ(program.answer(QStringLiteral("P_DEW_WARTOSC(%1)").arg(z.dew), 2), QStringLiteral("1"))
        << program.db.lastError().text.toStdString();
    EXPECT_EQ(pole("COUNT(*)", "DOKUMENTY_VAT", z.dvt), QStringLiteral("0"));
    EXPECT_TRUE(program.run(
        QStringLiteral("INSERT INTO HISTORIA (MI, ID_REKORDU, STATUS_ZMIANY, FK_LGW) VALUES (1, %1, 0, 0)").arg(z.dew)))
        << program.db.lastError().text.toStdString();

    // The closed report reopened by its procedure, then its operation changed and both reports closed;
    // behind a closed next report it stays closed (-906); an open or unknown report answers 0.
    EXPECT_EQ(program.answer(QStringLiteral("P_RKB_OTWORZ(%1)").arg(z.r2)), QStringLiteral("0"));
    EXPECT_EQ(program.answer(QStringLiteral("P_RKB_OTWORZ(-1)")), QStringLiteral("0"));
    EXPECT_EQ(program.answer(QStringLiteral("P_RKB_OTWORZ(%1)").arg(z.r1)), QStringLiteral("1"));
    EXPECT_EQ(pole("STATUS", "RAPORTY_KB", z.r1), QStringLiteral("0"));
    EXPECT_TRUE(program.run(QStringLiteral("UPDATE FINANSE SET KWOTA = 41 WHERE ID = %1").arg(z.fnn)))
        << program.db.lastError().text.toStdString();
    EXPECT_TRUE(program.run(QStringLiteral("UPDATE RAPORTY_KB SET STATUS = 1 WHERE ID IN (%1, %2)").arg(z.r1, z.r2)))
        << program.db.lastError().text.toStdString();
    EXPECT_EQ(program.answer(QStringLiteral("P_RKB_OTWORZ(%1)").arg(z.r1)), QStringLiteral("-906"));
    EXPECT_EQ(pole("STATUS", "RAPORTY_KB", z.r1), QStringLiteral("1"));
    EXPECT_EQ(program.answer(QStringLiteral("P_RKB_OTWORZ(%1)").arg(z.r2)), QStringLiteral("1"));
    program.rollback();
}

// A draft carrying the mark of a receipt's print begun is refused its delete by the delete's own check
// (an approved one's delete meets the return to draft's refusal first).
TEST(ClosedRecords, ADraftWhosePrintBeganIsNotDeleted)
{
    Zamkniete z;
    Program program;
    const QString szkic = program.value(QStringLiteral("SELECT GEN_ID(G_DEW_ID, 1) FROM RDB$DATABASE"));
    ASSERT_TRUE(program.run(
        QStringLiteral("INSERT INTO DOKUMENTY_EWIDENCJA (ID, KOD, FK_DKM, FK_MGZ, FK_KNT, FK_WLT, DATA_WYSTAWIENIA, "
                       "STATUS) SELECT %1, 'SZKIC/%1', ID, 1, 1, 1, '2031-01-03', 1 FROM DOKUMENTY WHERE KOD = 'PA'")
            .arg(szkic)))
        << program.db.lastError().text.toStdString();
    EXPECT_EQ(program.answer(QStringLiteral("P_DEW_FISKALIZACJA(%1, 2)").arg(szkic)), QStringLiteral("1"));
    EXPECT_EQ(program.answer(QStringLiteral("P_DEW_USUN(%1)").arg(szkic), 2), QStringLiteral("-712"));
    EXPECT_EQ(program.value(QStringLiteral("SELECT STATUS || '|' || FISKALIZACJA FROM DOKUMENTY_EWIDENCJA WHERE ID = "
                                           "%1")
                                .arg(szkic)),
              QStringLiteral("1|2"));
    program.rollback();
}

// Two workstations' programs: A's login marks its print begun; while that login lives, B can neither
// set nor clear the mark (-713) and is told A's workstation; A's own attachment and a later run on
// A's workstation are not "elsewhere"; once A's login is gone, B clears it.
TEST(ClosedRecords, TheMarkOfAPrintALiveLoginRunsElsewhereStays)
{
    Zamkniete z;
    const auto klucz = [&z](const char *generator) {
        return z.setup.value(QStringLiteral("SELECT GEN_ID(%1, 1) FROM RDB$DATABASE").arg(QLatin1String(generator)));
    };
    const QString kmpA = klucz("G_KMP_ID"), kmpB = klucz("G_KMP_ID"), uztA = klucz("G_UZT_ID"),
                  uztB = klucz("G_UZT_ID");
    for (const QString &zapis :
         {QStringLiteral("INSERT INTO KOMPUTERY (ID, KOD) VALUES (%1, 'KASA-%1')").arg(kmpA),
          QStringLiteral("INSERT INTO KOMPUTERY (ID, KOD) VALUES (%1, 'KASA-%1')").arg(kmpB),
          QStringLiteral("INSERT INTO UZYTKOWNICY (ID, KOD) VALUES (%1, 'KASJER-%1')").arg(uztA),
          QStringLiteral("INSERT INTO UZYTKOWNICY (ID, KOD) VALUES (%1, 'KASJER-%1')").arg(uztB)})
        ASSERT_TRUE(z.setup.run(zapis)) << zapis.toStdString();
    z.setup.commit();
    std::optional<Program> a(std::in_place);
    Program b;
    const QString loginA = a->answer(QStringLiteral("P_LGW_LOGUJ(%1, %2)").arg(uztA, kmpA), 2);
    a->commit();
    ASSERT_GT(loginA.toInt(), 0);
    ASSERT_GT(b.answer(QStringLiteral("P_LGW_LOGUJ(%1, %2)").arg(uztB, kmpB), 2).toInt(), 0);
    b.commit();
    ASSERT_EQ(a->answer(QStringLiteral("P_DEW_FISKALIZACJA(%1, 2)").arg(z.dew)), QStringLiteral("1"));
    a->commit();
    const QString stanowisko =
        QStringLiteral("SELECT COALESCE(F_DEW_WYDRUK_STANOWISKO(%1), '-') FROM RDB$DATABASE").arg(z.dew);
    const QString znacznik =
        QStringLiteral("SELECT FISKALIZACJA || '|' || COALESCE(FK_LGW_FISKALIZACJA, 0) FROM DOKUMENTY_EWIDENCJA "
                       "WHERE ID = %1")
            .arg(z.dew);
    EXPECT_EQ(b.value(znacznik), QStringLiteral("2|") + loginA);
    EXPECT_EQ(a->value(stanowisko), QStringLiteral("-")) << "A's own print";
    EXPECT_EQ(b.value(stanowisko), QStringLiteral("KASA-") + kmpA);
    for (const char *wartosc : {"0", "1", "2"})
        EXPECT_EQ(b.answer(QStringLiteral("P_DEW_FISKALIZACJA(%1, %2)").arg(z.dew, QLatin1String(wartosc))),
                  wartosc == QLatin1String("2") ? QStringLiteral("-712") : QStringLiteral("-713"))
            << wartosc;
    EXPECT_EQ(b.answer(QStringLiteral("P_DEW_USUN(%1)").arg(z.dew), 2), QStringLiteral("-712"));
    b.commit();
    EXPECT_EQ(b.value(znacznik), QStringLiteral("2|") + loginA);

    // A's program gone without logging out: its login row signed of life lately still speaks for it.
    a.reset();
    EXPECT_EQ(b.value(stanowisko), QStringLiteral("KASA-") + kmpA);
    // A new run on A's workstation: an earlier run's print there is its own to settle.
    {
        Program nowyA;
        EXPECT_GT(nowyA.answer(QStringLiteral("P_LGW_LOGUJ(%1, %2)").arg(uztA, kmpA), 2).toInt(), 0);
        EXPECT_EQ(nowyA.value(stanowisko), QStringLiteral("-"));
        nowyA.rollback();
    }
    // Ten minutes after its last sign of life A's login is gone: B ends the mark.
    ASSERT_TRUE(
        z.setup.run(QStringLiteral("UPDATE LOGOWANIA SET ZALOGOWANO = DATEADD(-11 MINUTE TO CURRENT_TIMESTAMP), "
                                   "AKTYWNY = DATEADD(-11 MINUTE TO CURRENT_TIMESTAMP) WHERE ID = %1")
                        .arg(loginA)));
    z.setup.commit();
    EXPECT_EQ(b.value(stanowisko), QStringLiteral("-"));
    EXPECT_EQ(b.answer(QStringLiteral("P_DEW_FISKALIZACJA(%1, 0)").arg(z.dew)), QStringLiteral("1"));
    EXPECT_EQ(b.value(znacznik), QStringLiteral("0|0"));
    b.commit();
    for (const QString &zapis : {QStringLiteral("DELETE FROM LOGOWANIA WHERE UZT_ID IN (%1, %2)").arg(uztA, uztB),
                                 QStringLiteral("DELETE FROM KOMPUTERY WHERE ID IN (%1, %2)").arg(kmpA, kmpB),
                                 QStringLiteral("DELETE FROM UZYTKOWNICY WHERE ID IN (%1, %2)").arg(uztA, uztB)})
        EXPECT_TRUE(z.setup.run(zapis)) << zapis.toStdString();
    z.setup.commit();
}

// A history row written as the program's role takes the database's key, time and the session's login
// whatever the insert gives: a row forged on the key the sequence gives next, in 2001 and as another
// login, stays in the history as this session's row of today, and the next ordinary row is written.
TEST(ClosedRecords, AHistoryRowTakesTheDatabasesKeyTimeAndSessionLogin)
{
    Zamkniete z;
    Program program;
    ASSERT_FALSE(program
                     .value(QStringLiteral("SELECT RDB$SET_CONTEXT('USER_SESSION', 'LGW_ID', 4711) "
                                           "FROM RDB$DATABASE"))
                     .isEmpty());
    const QString nastepny = program.value(QStringLiteral("SELECT GEN_ID(G_HST_ID, 0) + 1 FROM RDB$DATABASE"));
    for (const QString &klucz : {nastepny, QString::number(nastepny.toInt() + 50)})
        EXPECT_TRUE(program.run(QStringLiteral("INSERT INTO HISTORIA (ID, MI, ID_REKORDU, STATUS_ZMIANY, DATA, FK_LGW, "
                                               "OPIS) VALUES (%1, 1, %2, 1, '2001-05-05 10:00:00', 999, 'podrobiony')")
                                    .arg(klucz, z.dew)))
            << program.db.lastError().text.toStdString();
    EXPECT_TRUE(program.run(
        QStringLiteral(
            "INSERT INTO HISTORIA (MI, ID_REKORDU, STATUS_ZMIANY, FK_LGW, OPIS) VALUES (1, %1, 0, 999, 'zwykły')")
            .arg(z.dew)))
        << program.db.lastError().text.toStdString();
    EXPECT_EQ(program.value(QStringLiteral("SELECT LIST(OPIS || ':' || (ID - %1) || ':' || FK_LGW || ':' "
                                           "|| IIF(CAST(DATA AS DATE) = CURRENT_DATE, 'dziś', DATA), ',') "
                                           "FROM (SELECT * FROM HISTORIA WHERE MI = 1 AND ID_REKORDU = %2 "
                                           "AND OPIS <> 'zmiana' ORDER BY ID)")
                                .arg(nastepny, z.dew)),
              QStringLiteral("podrobiony:0:4711:dziś,podrobiony:1:4711:dziś,zwykły:2:4711:dziś"));
    program.rollback();
}
