// SPDX-License-Identifier: GPL-3.0-or-later
// A new header numbered by the database in the save's transaction under the lock of its kind: the
// numbers and codes of a kind, a manual code already used, a rolled-back transaction, the database's
// header maker and a second connection saving at the same time, and a kind held past the tries.

#include "DewTestSupport.h"

#include "FbAttachment.h"
#include "FbTransaction.h"
#include "db/LockWait.h"
#include "TakingTurns.h"
#include "TestDatabase.h"
#include "uAppDM.h"
#include "uvynDbTechIBC.h"
#include "uvynFireBirdErrorCodes.h"

#include <QTimer>

#include <thread>

using namespace dew_test;

namespace {

QString kodINumer(int id)
{
    return wartosc(QStringLiteral("SELECT NUMER || '|' || KOD FROM DOKUMENTY_EWIDENCJA WHERE ID = %1").arg(id))
        .toString();
}

// The kind "PZ" numbered by year with the pattern "%S/%N4/%R"; its saves in 2037 (a year no other
// test writes, so their headers of the kind do not count) numbered 1, 2, 3 as P_DEW_NUMERUJ
// numbers them, each with its history row under its code.
TEST_F(Rejestr, AutomatyczneNumeryRoczne)
{
    const QString pz = rodzaj("PZ");
    wykonaj(QStringLiteral("UPDATE DOKUMENTY SET FORMAT = '%S/%N4/%R', SEPARATOR = '/', NUMERACJA = 0 WHERE ID = ")
            + pz);
    ASSERT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_EWIDENCJA WHERE FK_DKM = %1 AND "
                                    "EXTRACT(YEAR FROM DATA_WYSTAWIENIA) = 2037")
                         .arg(pz)),
              0);
    for (int n = 1; n <= 3; ++n) {
        const int id = zapisz(naglowek(pz, QStringLiteral("2037-0%1-15").arg(n)));
        ASSERT_GT(id, 0) << komunikaty.lastText().toStdString();
        const QString kod = QStringLiteral("PZ/%1/2037").arg(n, 4, 10, QLatin1Char('0'));
        EXPECT_EQ(kodINumer(id), QString::number(n) + u'|' + kod);
        EXPECT_EQ(wartosc(QStringLiteral("SELECT KOD_REKORDU FROM HISTORIA WHERE MI = %1 AND ID_REKORDU = %2 "
                                         "AND STATUS_ZMIANY = 0")
                              .arg(IDX("MI_DEW"))
                              .arg(id))
                      .toString(),
                  kod);
    }
    // A kind without headers starts at its first number; an update never renumbers.
    const QString nowy = nowyRodzaj({QStringLiteral("NUMER_POCZATKOWY = 40")});
    const int id = zapisz(naglowek(nowy));
    EXPECT_EQ(kodINumer(id), QStringLiteral("40|T%1/0040/2025").arg(nowy));
    TAppMapa zmiana{{QStringLiteral("DATA_WYSTAWIENIA"), QStringLiteral("2025-06-01")}};
    QString pole;
    EXPECT_EQ(logika()->Zapisz(true, QString::number(id), pole, &zmiana, false, true), id);
    EXPECT_EQ(kodINumer(id), QStringLiteral("40|T%1/0040/2025").arg(nowy));
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.lastText().toStdString();
}

// A header moved to another year keeps its code, so the year it left would give that code again:
// the numbering passes over codes already held. A pattern without the number cannot pass over, and
// the second header is refused by the code's uniqueness (told once) instead of looping.
TEST_F(Rejestr, NumeracjaOmijaKodyZajete)
{
    const QString r = nowyRodzaj();
    const int przeniesiony = zapisz(naglowek(r, QStringLiteral("2026-01-05")));
    ASSERT_GT(przeniesiony, 0);
    TAppMapa zmiana{{QStringLiteral("DATA_WYSTAWIENIA"), QStringLiteral("2025-06-01")}};
    QString pole;
    ASSERT_EQ(logika()->Zapisz(true, QString::number(przeniesiony), pole, &zmiana, false, true), przeniesiony);
    const int nastepny = zapisz(naglowek(r, QStringLiteral("2026-02-01")));
    ASSERT_GT(nastepny, 0) << komunikaty.lastText().toStdString();
    EXPECT_EQ(kodINumer(przeniesiony), QStringLiteral("1|T%1/0001/2026").arg(r));
    EXPECT_EQ(kodINumer(nastepny), QStringLiteral("2|T%1/0002/2026").arg(r));
    // The year it moved to counts its number.
    EXPECT_EQ(kodINumer(zapisz(naglowek(r, QStringLiteral("2025-07-01")))), QStringLiteral("2|T%1/0002/2025").arg(r));
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.lastText().toStdString();

    const QString staly = nowyRodzaj();
    wykonaj(QStringLiteral("UPDATE DOKUMENTY SET FORMAT = '%S/%R' WHERE ID = ") + staly);
    const int pierwszy = zapisz(naglowek(staly));
    EXPECT_EQ(kodINumer(pierwszy), QStringLiteral("1|T%1/2025").arg(staly));
    EXPECT_EQ(zapisz(naglowek(staly)), -1);
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Rekord o takiej wartości pola „Numer” już istnieje.")});
    EXPECT_EQ(ileNaglowkow(staly), 1);
}

// A manual code is the caller's: one another header holds is refused naming KOD, nothing saved.
TEST_F(Rejestr, RecznyKodZajety)
{
    const QString r = nowyRodzaj();
    const int pierwszy = zapisz(naglowek(r));
    ASSERT_GT(pierwszy, 0);
    TAppMapa reczny = naglowek(r);
    reczny[QStringLiteral("KOD")] = QStringLiteral("RĘCZNY/7");
    reczny[QStringLiteral("NUMER")] = QStringLiteral("7");
    const int drugi = zapisz(reczny);
    ASSERT_GT(drugi, 0);
    EXPECT_EQ(kodINumer(drugi), QStringLiteral("7|RĘCZNY/7"));
    const int historia = liczba(QStringLiteral("SELECT COUNT(*) FROM HISTORIA"));
    TAppMapa powtorzony = naglowek(r);
    powtorzony[QStringLiteral("KOD")] = QStringLiteral("RĘCZNY/7");
    QString pole;
    EXPECT_EQ(logika()->Zapisz(false, QStringLiteral("0"), pole, &powtorzony, false, true), -103);
    EXPECT_EQ(pole, QStringLiteral("KOD"));
    EXPECT_EQ(ileNaglowkow(r), 2);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM HISTORIA")), historia);
    // The caller's values are left as they were given.
    EXPECT_EQ(powtorzony.count(QStringLiteral("NUMER")), 0u);
}

// An empty text for a number of the header: a nullable column saves NULL; a column that must hold a
// value is refused by the table's check naming it (the edit form shows that), or without the checks
// by the server, told in Polish once, the table leaving the last column it checked (the last of the
// values). A refused save keeps no header, no history and no number: the next header takes it.
TEST_F(Rejestr, PustaLiczbaWNaglowku)
{
    const QString r = nowyRodzaj();
    struct Przypadek
    {
        const char *kolumna;
        bool sprawdzaj;
        int wynik;   // 1: saved
        const char *pole;
        const char *tekst;
    } const przypadki[] = {
        {"FK_DEW_ADR", true, 1, nullptr, nullptr},
        {"FK_KNT2_", true, -102, "FK_KNT2_", nullptr},
        {"KURS_EURO", true, -102, "KURS_EURO", nullptr},
        {"FK_KNT2_", false, -1, "UZT_ID", "Pole ewidencji „dokumenty ewidencja” musi mieć wartość."},
        {"KOD_TRANSAKCJI", false, -1, "UZT_ID", "Pole ewidencji „dokumenty ewidencja” musi mieć wartość."},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(std::string(p.kolumna) + (p.sprawdzaj ? " checked" : " unchecked"));
        komunikaty.clear();
        TAppMapa w = naglowek(r);
        w[QLatin1String(p.kolumna)] = QString();
        const int naglowki = ileNaglowkow(r);
        const int historia = liczba(QStringLiteral("SELECT COUNT(*) FROM HISTORIA"));
        QString pole;
        const int wynik = logika()->Zapisz(false, QStringLiteral("0"), pole, &w, false, p.sprawdzaj);
        EXPECT_EQ(komunikaty.texts(), p.tekst ? QStringList{QString::fromUtf8(p.tekst)} : QStringList());
        if (p.wynik > 0) {
            ASSERT_GT(wynik, 0);
            EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_EWIDENCJA WHERE ID = %1 AND %2 IS NULL")
                                 .arg(wynik)
                                 .arg(QLatin1String(p.kolumna))),
                      1);
            continue;
        }
        EXPECT_EQ(wynik, p.wynik);
        EXPECT_EQ(pole, QLatin1String(p.pole));
        EXPECT_EQ(ileNaglowkow(r), naglowki);
        EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM HISTORIA")), historia);
    }
    const int nastepny = zapisz(naglowek(r));
    EXPECT_EQ(kodINumer(nastepny), QStringLiteral("2|T%1/0002/2025").arg(r)) << "no number was used up";
}

// Inside a dedicated transaction the save does not commit: a rollback takes the header and frees its
// number for the next save.
TEST_F(Rejestr, WycofanaTransakcjaZwalniaNumer)
{
    const QString r = nowyRodzaj();
    ASSERT_GT(zapisz(naglowek(r)), 0);
    TvynDbTechIBC *t = AppDM->NewDbT<TvynDbTechIBC>(false);
    ASSERT_EQ(logika()->Transakcja(true, false, t), 1);
    const int wycofany = zapisz(naglowek(r));
    EXPECT_EQ(kodINumer(wycofany), QString());   // not committed yet
    logika()->Transakcja(false, false, t);
    AppDM->DeleteDbT(t);
    EXPECT_EQ(ileNaglowkow(r), 1);
    EXPECT_EQ(ileHistorii(wycofany), 0);
    const int nastepny = zapisz(naglowek(r));
    EXPECT_EQ(kodINumer(nastepny), QStringLiteral("2|T%1/0002/2025").arg(r));
}

// The database's header maker waits for the program's save of the same kind (it is refused while
// the save's transaction holds the kind) and then takes the next number.
TEST_F(Rejestr, ZapisProgramuIProceduraBioraKolejneNumery)
{
    const QString r = nowyRodzaj();
    vyn::fb::FbAttachment baza = TestDatabase::instance().openAttachment();
    const QString utworz =
        QStringLiteral("EXECUTE BLOCK RETURNS (R VARCHAR(40)) AS DECLARE W INTEGER; DECLARE D INTEGER; BEGIN "
                       "EXECUTE PROCEDURE P_DEW_UTWORZ(%1, 1, 0, '2025-03-11', 0, '') RETURNING_VALUES :W, :D; "
                       "R = W || '|' || COALESCE((SELECT NUMER FROM DOKUMENTY_EWIDENCJA WHERE ID = :D), 0); "
                       "SUSPEND; END")
            .arg(r);
    TvynDbTechIBC *t = AppDM->NewDbT<TvynDbTechIBC>(false);
    ASSERT_EQ(logika()->Transakcja(true, false, t), 1);
    const int id = zapisz(naglowek(r));
    ASSERT_GT(id, 0);
    {
        vyn::fb::FbTransaction tr(baza);
        EXPECT_EQ(baza.selectValue(tr, utworz).toString(), QStringLiteral("-110|0"));
        tr.rollback();
    }
    ASSERT_EQ(logika()->Transakcja(false, true, t), 1);
    AppDM->DeleteDbT(t);
    vyn::fb::FbTransaction tr(baza);
    EXPECT_EQ(baza.selectValue(tr, utworz).toString(), QStringLiteral("1|2"));
    tr.commit();
    EXPECT_EQ(kodINumer(id), QStringLiteral("1|T%1/0001/2025").arg(r));
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.lastText().toStdString();
}

// A second connection numbers a header of the kind and holds the kind's row uncommitted; the
// program's save of the same kind waits for it with the event loop running (the holder commits from
// that loop, so the save was still waiting then) and then numbers after it: numbers 1 and 2, two
// codes, nothing told.
TEST_F(Rejestr, ZapisCzekaNaRodzajTrzymanyPrzezDrugiePolaczenie)
{
    const QString r = nowyRodzaj();
    const vyn::test::UnboundedLockWait czekanieBezLimitu;   // the holder's commit ends the wait, no clock
    vyn::fb::FbAttachment baza = TestDatabase::instance().openAttachment();
    TvynDbTechIBC dbt;
    dbt.DbEngine = AppDM->DbE;
    dbt.SetMainConnection(&baza);
    dbt.ShowsFailures = false;
    dbt.StartTrans();
    QString klucz;
    dbt.SelField(QStringLiteral("SELECT GEN_ID(G_DEW_ID, 1) FROM RDB$DATABASE"), klucz, false);
    TAppMapa w = naglowek(r);
    const int wynikDrugiego = LogDew::NumerujNowy(&dbt, klucz, w, [&] {
        const QVariantList wartosci{
            klucz.toInt(), r.toInt(), 1, 1, 1, QStringLiteral("2025-03-10"), w.at(QStringLiteral("KOD"))};
        return dbt.ModSql(QStringLiteral("INSERT INTO DOKUMENTY_EWIDENCJA (ID, FK_DKM, FK_MGZ, FK_KNT, FK_WLT, "
                                         "DATA_WYSTAWIENIA, KOD) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                          wartosci)
                > 0
            ? klucz.toInt()
            : -1;
    });
    ASSERT_GT(wynikDrugiego, 0);
    bool zapisany = false;
    bool zwolnionyWTrakcie = false;
    QTimer zwolnienie;
    zwolnienie.setInterval(0);
    QObject::connect(&zwolnienie, &QTimer::timeout, [&] {
        if (zapisany || zwolnionyWTrakcie)
            return;
        zwolnionyWTrakcie = true;
        dbt.CommitTrans();
    });
    zwolnienie.start();
    const int id = zapisz(naglowek(r));
    zapisany = true;
    zwolnienie.stop();
    if (!zwolnionyWTrakcie)
        dbt.RollbackTrans();
    EXPECT_TRUE(zwolnionyWTrakcie) << "the program's save did not wait on the held kind";
    ASSERT_GT(id, 0) << komunikaty.lastText().toStdString();
    EXPECT_EQ(kodINumer(wynikDrugiego), QStringLiteral("1|T%1/0001/2025").arg(r));
    EXPECT_EQ(kodINumer(id), QStringLiteral("2|T%1/0002/2025").arg(r));
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.lastText().toStdString();
}

// A kind whose row another connection holds past the tries: the lock-conflict text once, -1, no
// header and no history row.
TEST_F(Rejestr, RodzajZablokowanyPrzezInnego)
{
    const QString r = nowyRodzaj();
    vyn::fb::FbAttachment baza = TestDatabase::instance().openAttachment();
    vyn::fb::FbTransaction blokada(baza);
    ASSERT_EQ(
        baza.selectValue(blokada, QStringLiteral("SELECT ID FROM DOKUMENTY WHERE ID = %1 WITH LOCK").arg(r)).toString(),
        r);
    const int historia = liczba(QStringLiteral("SELECT COUNT(*) FROM HISTORIA"));
    EXPECT_EQ(zapisz(naglowek(r)), -1);
    ASSERT_EQ(komunikaty.count(), 1);
    EXPECT_EQ(komunikaty.lastText(), TvynFireBirdErrorCodes::komunikatBledu(-901, vyn::fb::gds::LockConflict));
    blokada.rollback();
    EXPECT_EQ(ileNaglowkow(r), 0);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM HISTORIA")), historia);
}

// The numbering from a second connection in a worker thread while the program saves: 50 saves each
// take the numbers 1 to 100 once each, with 100 different codes. The two take turns (neither waits
// on the other's lock, so no try runs out however slow the machine): each of the worker's
// transactions starts before a save of the program and numbers after that save's commit.
TEST_F(Rejestr, DwaPolaczeniaNumerujaJednoczesnie)
{
    constexpr int kZapisow = 50;
    const QString r = nowyRodzaj();
    std::vector<QString> bledy;
    vyn::test::TakingTurns tury;   // even: the worker starts its transaction; odd: the program saves
    std::thread drugi([&] {
        vyn::fb::FbAttachment baza = TestDatabase::instance().openAttachment();
        TvynDbTechIBC dbt;
        dbt.DbEngine = AppDM->DbE;
        dbt.SetMainConnection(&baza);
        dbt.ShowsFailures = false;
        const QString wstaw = QStringLiteral("INSERT INTO DOKUMENTY_EWIDENCJA (ID, FK_DKM, FK_MGZ, FK_KNT, FK_WLT, "
                                             "DATA_WYSTAWIENIA, KOD) VALUES (?, ?, ?, ?, ?, ?, ?)");
        for (int i = 0; i < kZapisow; ++i) {
            tury.waitFor(2 * i);
            dbt.StartTrans();
            QString klucz;
            dbt.SelField(QStringLiteral("SELECT GEN_ID(G_DEW_ID, 1) FROM RDB$DATABASE"), klucz, false);
            tury.pass();
            tury.waitFor(2 * i + 2);
            TAppMapa w = naglowek(r);
            const int wynik = LogDew::NumerujNowy(&dbt, klucz, w, [&] {
                const QVariantList wartosci{
                    klucz.toInt(), r.toInt(), 1, 1, 1, QStringLiteral("2025-03-10"), w.at(QStringLiteral("KOD"))};
                return dbt.ModSql(wstaw, wartosci) > 0 ? klucz.toInt() : -1;
            });
            if (wynik > 0)
                dbt.CommitTrans();
            else {
                dbt.RollbackTrans();
                bledy.push_back(QStringLiteral("zapis %1: %2").arg(i).arg(wynik));
            }
        }
    });
    for (int i = 0; i < kZapisow; ++i) {
        tury.waitFor(2 * i + 1);
        EXPECT_GT(zapisz(naglowek(r)), 0) << i << komunikaty.lastText().toStdString();
        tury.pass();
    }
    drugi.join();
    EXPECT_TRUE(bledy.empty()) << bledy.front().toStdString();
    EXPECT_EQ(wartosc(QStringLiteral("SELECT COUNT(*) || '|' || COUNT(DISTINCT NUMER) || '|' || MIN(NUMER) || '|' "
                                     "|| MAX(NUMER) || '|' || COUNT(DISTINCT KOD) FROM DOKUMENTY_EWIDENCJA "
                                     "WHERE FK_DKM = ")
                      + r)
                  .toString(),
              QStringLiteral("100|100|1|100|100"));
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.lastText().toStdString();
}

}   // namespace
