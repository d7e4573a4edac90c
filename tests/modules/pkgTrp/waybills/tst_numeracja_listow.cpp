// SPDX-License-Identifier: GPL-3.0-or-later
// The numbering of waybills by their kind "LPR": consecutive waybills, a header of another kind
// beside them, the form's proposal, a number typed by hand, the kind locked by another transaction,
// and two connections numbering waybills of one kind at once, in turns and with a real wait.

#include "db/LockWait.h"
#include "TakingTurns.h"
#include "LpeTestSupport.h"
#include "EditorTypes.h"
#include "uLogCommon.h"
#include "uvynDbTechIBC.h"

#include <QToolButton>
#include <atomic>
#include <thread>

using namespace trp_test;

namespace {

int numer(const QString &lpe)
{
    return liczba(QStringLiteral("SELECT NUMER FROM LISTY_PRZEWOZOWE_EWIDENCJA WHERE ID = ") + lpe);
}

// A back-end of the test's own on a second connection, in a transaction.
struct Stanowisko
{
    vyn::fb::FbAttachment polaczenie = TestDatabase::instance().openAttachment();
    TvynDbTechIBC dbt;
    Stanowisko()
    {
        dbt.DbEngine = AppDM->DbE;
        dbt.SetMainConnection(&polaczenie);
        dbt.ShowsFailures = false;
        dbt.StartTrans();
    }
};

TEST_F(Trp, NumeracjaListowKolejnoIObokInnegoRodzaju)
{
    magazynZaladunkowy();
    const QString tsm = pojazd(QStringLiteral("NUM-TSM"));
    const QString trs = trasa(QStringLiteral("NUM-TRS"));
    const Utworzenie pierwszy = utworzList(trs.toInt(), tsm.toInt(), true);
    const Utworzenie drugi = utworzList(trs.toInt(), tsm.toInt(), true);
    ASSERT_GT(pierwszy.wynik, 0);
    ASSERT_GT(drugi.wynik, 0);
    EXPECT_EQ(numer(drugi.lpe), numer(pierwszy.lpe) + 1);
    // A header of another kind with a high number does not move the waybills' numbers.
    wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_EWIDENCJA (ID, FK_DKM, FK_MGZ, FK_KNT, FK_WLT, KOD, NUMER, "
                           "DATA_WYSTAWIENIA) SELECT GEN_ID(G_DEW_ID, 1), ID, 1, 1, 1, 'NUM-INNY', 900, CURRENT_DATE "
                           "FROM DOKUMENTY WHERE KOD = 'WZ'"));
    // The form proposes the number the save gives (the button up shows it, down again numbers it).
    int propozycja = -1;
    const Utworzenie trzeci = utworzList(trs.toInt(), tsm.toInt(), true, {}, [&](TfrLpeEdc &f) {
        EXPECT_TRUE(f.sbAutonumerowanie->isChecked());
        f.sbAutonumerowanie->click();
        propozycja = f.meNumer->text().toInt();
        f.sbAutonumerowanie->click();
        zrzutOkna(&f, "trp_list_nowy");
    });
    ASSERT_GT(trzeci.wynik, 0);
    EXPECT_EQ(numer(trzeci.lpe), numer(drugi.lpe) + 1);
    EXPECT_EQ(propozycja, numer(trzeci.lpe));
    EXPECT_EQ(stanListu(trzeci.lpe).section(u'|', 1, 1), kodListu(trzeci.lpe));
    // A number typed by hand with the button up is kept.
    const Utworzenie reczny = utworzList(trs.toInt(), tsm.toInt(), true, {}, [&](TfrLpeEdc &f) {
        f.sbAutonumerowanie->click();
        f.meNumer->setValue(777);
    });
    ASSERT_GT(reczny.wynik, 0);
    EXPECT_EQ(numer(reczny.lpe), 777);
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'\n').toStdString();
}

// Another transaction holds the kind past the tries: the save is refused with the lock's text, the
// form stays open, and when it is cancelled nothing is left.
TEST_F(Trp, NumeracjaListowRodzajZablokowany)
{
    magazynZaladunkowy();
    const QString tsm = pojazd(QStringLiteral("NUM-TSM-BLOK"));
    const QString trs = trasa(QStringLiteral("NUM-TRS-BLOK"));
    Stanowisko inne;
    ASSERT_EQ(LogCommon::ZablokujNumeracje(&inne.dbt, QString::number(LogLpe::RodzajListu())), 1);
    ListaZastepcza trasy("MI_TRS"), pojazdy("MI_TSM");
    trasy.wynik = trs.toInt();
    pojazdy.wynik = tsm.toInt();
    const int przed = liczba(QStringLiteral("SELECT COUNT(*) FROM LISTY_PRZEWOZOWE_EWIDENCJA"));
    ModalDriver kierowca;
    int otwartaPoOdmowie = 0;
    kierowca.press(QStringLiteral("btZatwierdz"))
        .then([&](QWidget *w) { otwartaPoOdmowie = w->isVisible() ? 1 : 0; })
        .press(QStringLiteral("btAnuluj"));
    TAppMapa params, wartosci;
    EXPECT_LE(logika<LogLpe>(kLpe).Dodaj(&params, &wartosci, nullptr), 0);
    EXPECT_EQ(kierowca.pending(), 0);
    EXPECT_EQ(otwartaPoOdmowie, 1);
    ASSERT_EQ(komunikaty.count(), 1);
    EXPECT_EQ(komunikaty.texts()[0],
              QStringLiteral("Nie można dokończyć operacji. Inny użytkownik programu TARVO "
                             "wykonuje operacje na wybranym rekordzie."));
    inne.dbt.RollbackTrans();
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM LISTY_PRZEWOZOWE_EWIDENCJA")), przed);
}

// The program saves waybills numbered by the database while a second connection, in a thread,
// inserts and numbers waybills of the same kind: every number and code taken once. The two take
// turns (neither waits on the other's lock, so no try runs out however slow the machine): each of
// the worker's transactions starts before a save of the program and numbers after that save's commit.
TEST_F(Trp, NumeracjaListowDwaStanowiskaJednoczesnie)
{
    constexpr int kZapisow = 20;
    magazynZaladunkowy();
    const QString tsm = pojazd(QStringLiteral("NUM-TSM-DWA"));
    const QString rodzaj = wiersz("G_DKM_ID", QStringLiteral("DOKUMENTY"),
                                  QStringLiteral("KOD, SYGNATURA, NAZWA, GRUPA, FK_DKM_DGR, FORMAT, AUTONUMEROWANIE"),
                                  QStringLiteral("'LPD', 'LPD', 'Test', 8, 6, '%S %N/%G/%R', 1"));
    std::vector<QString> bledy;
    vyn::test::TakingTurns tury;   // even: the worker starts its transaction; odd: the program saves
    std::thread drugi([&] {
        Stanowisko s;
        const QString numeruj = QStringLiteral("EXECUTE BLOCK RETURNS (R INTEGER) AS BEGIN "
                                               "INSERT INTO LISTY_PRZEWOZOWE_EWIDENCJA (ID, FK_DKM, FK_TSM, FK_TRS, "
                                               "FK_MGZ) VALUES (%1, %2, %3, 1, 1); EXECUTE PROCEDURE "
                                               "P_LPE_NUMERUJ(%1) RETURNING_VALUES :R; SUSPEND; END");
        for (int i = 0; i < kZapisow; ++i) {
            tury.waitFor(2 * i);
            QString klucz, wynik;
            s.dbt.SelField(QStringLiteral("SELECT GEN_ID(G_LPE_ID, 1) FROM RDB$DATABASE"), klucz, false);
            tury.pass();
            tury.waitFor(2 * i + 2);
            const QString sql = numeruj.arg(QString::number(klucz.toInt()), rodzaj, tsm);
            if (klucz.toInt() > 0 && s.dbt.SelField(sql, wynik, false) == 1 && wynik.toInt() > 0) {
                s.dbt.CommitTrans();
            } else {
                s.dbt.RollbackTrans();
                bledy.push_back(QStringLiteral("zapis %1: %2").arg(i).arg(wynik));
            }
            s.dbt.StartTrans();
        }
    });
    for (int i = 0; i < kZapisow; ++i) {
        tury.waitFor(2 * i + 1);
        TAppMapa w{{"FK_DKM", rodzaj}, {"FK_TSM", tsm}, {"FK_TRS", "1"}, {"FK_MGZ", "1"}, {"NUMER", "-1"}};
        QString pole;
        EXPECT_GT(logika<LogLpe>(kLpe).Zapisz(false, QStringLiteral("0"), pole, &w, true, true), 0)
            << i << komunikaty.lastText().toStdString();
        tury.pass();
    }
    drugi.join();
    EXPECT_TRUE(bledy.empty()) << bledy.front().toStdString();
    EXPECT_EQ(tekst(QStringLiteral("SELECT COUNT(*) || '|' || COUNT(DISTINCT NUMER) || '|' || MIN(NUMER) || '|' || "
                                   "MAX(NUMER) || '|' || COUNT(DISTINCT KOD) FROM LISTY_PRZEWOZOWE_EWIDENCJA WHERE "
                                   "FK_DKM = ")
                    + rodzaj),
              QStringLiteral("40|40|1|40|40"));
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.lastText().toStdString();
}

// A second workstation numbers a waybill of the kind and holds the kind's row uncommitted; the
// program's save of the same kind really waits on that row (seen waiting by the monitoring tables,
// the barrier that lets the workstation commit) and then takes the next number.
TEST_F(Trp, NumeracjaListuCzekaNaRodzajTrzymanyPrzezDrugieStanowisko)
{
    magazynZaladunkowy();
    const QString tsm = pojazd(QStringLiteral("NUM-TSM-CZEKA"));
    const QString rodzaj = wiersz("G_DKM_ID", QStringLiteral("DOKUMENTY"),
                                  QStringLiteral("KOD, SYGNATURA, NAZWA, GRUPA, FK_DKM_DGR, FORMAT, AUTONUMEROWANIE"),
                                  QStringLiteral("'LPC', 'LPC', 'Test', 8, 6, '%S %N/%G/%R', 1"));
    QString program;
    AppDM->DbT->SelField(QStringLiteral("SELECT CURRENT_CONNECTION FROM RDB$DATABASE"), program, false);
    ASSERT_GT(program.toLongLong(), 0);
    const vyn::test::UnboundedLockWait czekanieBezLimitu;
    vyn::test::TakingTurns tury;   // 1: the workstation holds the kind's row
    std::atomic<bool> zapisSkonczony = false;
    qint64 czekajacy = 0;
    QString wynikDrugiego;
    std::thread drugi([&] {
        Stanowisko s;
        vyn::fb::FbAttachment monitor = TestDatabase::instance().openAttachment();
        QString ja, klucz;
        s.dbt.SelField(QStringLiteral("SELECT CURRENT_CONNECTION FROM RDB$DATABASE"), ja, false);
        s.dbt.SelField(QStringLiteral("SELECT GEN_ID(G_LPE_ID, 1) FROM RDB$DATABASE"), klucz, false);
        s.dbt.SelField(QStringLiteral("EXECUTE BLOCK RETURNS (R INTEGER) AS BEGIN INSERT INTO "
                                      "LISTY_PRZEWOZOWE_EWIDENCJA (ID, FK_DKM, FK_TSM, FK_TRS, FK_MGZ) VALUES (%1, "
                                      "%2, %3, 1, 1); EXECUTE PROCEDURE P_LPE_NUMERUJ(%1) RETURNING_VALUES :R; "
                                      "SUSPEND; END")
                           .arg(QString::number(klucz.toInt()), rodzaj, tsm),
                       wynikDrugiego, false);
        tury.pass();
        if (wynikDrugiego.toInt() > 0) {
            czekajacy = vyn::test::waitForRowLockWait(monitor, ja.toLongLong(), zapisSkonczony);
            s.dbt.CommitTrans();
        } else {
            s.dbt.RollbackTrans();
        }
    });
    tury.waitFor(1);
    int wynik = -1;
    if (wynikDrugiego.toInt() > 0) {
        TAppMapa w{{"FK_DKM", rodzaj}, {"FK_TSM", tsm}, {"FK_TRS", "1"}, {"FK_MGZ", "1"}, {"NUMER", "-1"}};
        QString pole;
        wynik = logika<LogLpe>(kLpe).Zapisz(false, QStringLiteral("0"), pole, &w, true, true);
    }
    zapisSkonczony = true;
    drugi.join();
    ASSERT_GT(wynikDrugiego.toInt(), 0);
    EXPECT_EQ(czekajacy, program.toLongLong()) << "the program's save did not wait on the held kind";
    ASSERT_GT(wynik, 0) << komunikaty.lastText().toStdString();
    EXPECT_EQ(tekst(QStringLiteral("SELECT COUNT(*) || '|' || COUNT(DISTINCT NUMER) || '|' || MIN(NUMER) || '|' || "
                                   "MAX(NUMER) || '|' || COUNT(DISTINCT KOD) FROM LISTY_PRZEWOZOWE_EWIDENCJA WHERE "
                                   "FK_DKM = ")
                    + rodzaj),
              QStringLiteral("2|2|1|2|2"));
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.lastText().toStdString();
}

}   // namespace
