// SPDX-License-Identifier: GPL-3.0-or-later
// What the database keeps of an order's costs: the cost types, the automatic cost row of every
// work time (made, changed and removed with it, rebuilt by P_SRW_PRZYDZIEL_KOSZTY), the overlap
// check of an employee's work times, the stock of the parts warehouse of the parts view and the
// issue of an executed order's parts with their cost rows.

#include "KosztyTestSupport.h"
#include "Convert.h"

#include <QDateTime>

namespace {

using namespace koszty_test;

class KosztyBazy : public Logika
{};

QString kosztyAutomatyczne(int zlecenie)
{
    return wiersz(
        QStringLiteral("SELECT LIST(T, ' ') FROM (SELECT FK_SSZ_SST || ':' || RZECZYWISTY || ':' || FK_SSZ_PRC || ':' "
                       "|| KOSZT || ':' || FK_SSZ_SDZ || ':' || FK_SSZ_MSZ AS T FROM SERWIS_SZCZEGOLY "
                       "WHERE AUTOMAT = 1 AND FK_SSZ_SRW = %1 ORDER BY ID)")
            .arg(zlecenie));
}

TEST_F(KosztyBazy, TypyKosztowSaWierszamiSystemowymi)
{
    EXPECT_EQ(wiersz(QStringLiteral(
                  "SELECT LIST(ID || ':' || KOD || ':' || SYSTEMOWY, ' ') FROM (SELECT * FROM SERWIS_SZCZEGOLY_TYPY "
                  "WHERE ID < 4 ORDER BY ID)")),
              QStringLiteral("1:PRACOWNIK:1 2:CZĘŚĆ:1 3:INNE:1"));
    EXPECT_GT(nowyKlucz("G_SST_ID"), 3);
}

TEST_F(KosztyBazy, CzasPracyMaJedenKosztAutomatycznyZmienianyIUsuwanyZNim)
{
    const Zlecenie z = noweZlecenie(QStringLiteral("KDB-1"));
    const int prc = pracownikZeStawka(QStringLiteral("KDB-P1"), QStringLiteral("60"));
    const QString sdz = QString::number(z.czynnosc), msz = QString::number(z.obiekt), p = QString::number(prc);
    const int czas = czasPracy(QString::number(z.id), z.czynnosc, prc, 30);
    EXPECT_EQ(kosztyAutomatyczne(z.id), QStringLiteral("1:1:%1:30.0000:%2:%3").arg(p, sdz, msz));
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM SERWIS_SZCZEGOLY WHERE FK_SSZ_SCS = %1").arg(czas)), 1);
    EXPECT_EQ(
        wiersz(
            QStringLiteral("SELECT KOSZT || '|' || CZAS || '|' || KOSZT_PLAN FROM V_SERWIS WHERE ID = %1").arg(z.id)),
        QStringLiteral("30.0000|30|0.0000"));

    wykonaj(QStringLiteral("UPDATE SERWIS_CZASY SET CZAS = 60 WHERE ID = %1").arg(czas));
    EXPECT_EQ(kosztyAutomatyczne(z.id), QStringLiteral("1:1:%1:60.0000:%2:%3").arg(p, sdz, msz));
    EXPECT_EQ(wiersz(QStringLiteral("SELECT '' || KOSZT FROM V_SERWIS_CZASY WHERE ID = %1").arg(czas)),
              QStringLiteral("60.00"));

    wykonaj(QStringLiteral("DELETE FROM SERWIS_CZASY WHERE ID = %1").arg(czas));
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM SERWIS_SZCZEGOLY WHERE FK_SSZ_SRW = %1").arg(z.id)), 0);
}

TEST_F(KosztyBazy, ZlecenieCzasuBezKluczaToZlecenieCzynnosciAKwotaWGroszach)
{
    const Zlecenie z = noweZlecenie(QStringLiteral("KDB-2"));
    const int prc = pracownikZeStawka(QStringLiteral("KDB-P2"), QStringLiteral("10"));
    // 7 minutes at 10 an hour: 1.1666... rounds to 1.17, in the row and in the view of the time.
    const int czas = czasPracy(QStringLiteral("NULL"), z.czynnosc, prc, 7);
    EXPECT_EQ(kosztyAutomatyczne(z.id), QStringLiteral("1:1:%1:1.1700:%2:%3").arg(prc).arg(z.czynnosc).arg(z.obiekt));
    EXPECT_EQ(wiersz(QStringLiteral("SELECT '' || KOSZT FROM V_SERWIS_CZASY WHERE ID = %1").arg(czas)),
              QStringLiteral("1.17"));
    // A time of no order (its activity has none) costs nothing; moving a time out of the order
    // takes its row away.
    const int bezZlecenia =
        dodaj(QStringLiteral("INSERT INTO SERWIS_DZIALANIA (ID, FK_SDZ_DZL, FK_SDZ_MSZ) VALUES (%1, ")
                  + QString::number(dzialanie(QStringLiteral("KDB-WOLNA"), 1)) + QStringLiteral(", ")
                  + QString::number(z.obiekt) + u')',
              "G_SRWDZL_ID");
    const int wolny = czasPracy(QStringLiteral("NULL"), bezZlecenia, prc, 15);
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM SERWIS_SZCZEGOLY WHERE FK_SSZ_SCS = %1").arg(wolny)), 0);
    wykonaj(QStringLiteral("UPDATE SERWIS_CZASY SET FK_SCS_SDZ = %1 WHERE ID = %2").arg(bezZlecenia).arg(czas));
    EXPECT_EQ(kosztyAutomatyczne(z.id), QString());
}

TEST_F(KosztyBazy, PrzydzielKosztyOdbudowujeWierszeAutomatyczneCzasow)
{
    const Zlecenie z = noweZlecenie(QStringLiteral("KDB-3"));
    const int prc = pracownikZeStawka(QStringLiteral("KDB-P3"), QStringLiteral("60"));
    czasPracy(QString::number(z.id), z.czynnosc, prc, 30);
    czasPracy(QString::number(z.id), z.czynnosc, prc, 90);
    const int reczny = koszt(z.id, QStringLiteral("100"), 1);
    const int planowany = koszt(z.id, QStringLiteral("40"), 0);
    // A rate changed after the times; a cost row of a time edited by hand in the database.
    wykonaj(QStringLiteral("UPDATE PRACOWNICY SET STAWKA = 120 WHERE ID = %1").arg(prc));
    wykonaj(QStringLiteral("UPDATE SERWIS_SZCZEGOLY SET KOSZT = 1 WHERE AUTOMAT = 1 AND FK_SSZ_SRW = %1").arg(z.id));

    const auto przydziel = [](int zlecenie) {
        TAppMapa params{{QStringLiteral("PI_SRW_ID"), QString::number(zlecenie)}};
        return AppLog::SPExecute(IDX("SPI_P_SRW_PRZYDZIEL_KOSZTY"), &params);
    };
    EXPECT_EQ(przydziel(z.id), 1);
    EXPECT_EQ(
        wiersz(QStringLiteral("SELECT LIST(KOSZT, ' ') FROM (SELECT KOSZT FROM SERWIS_SZCZEGOLY WHERE AUTOMAT = 1 "
                              "AND FK_SSZ_SRW = %1 ORDER BY KOSZT)")
                   .arg(z.id)),
        QStringLiteral("60.0000 180.0000"));
    EXPECT_EQ(
        ile(QStringLiteral("SELECT COUNT(*) FROM SERWIS_SZCZEGOLY WHERE ID IN (%1, %2)").arg(reczny).arg(planowany)),
        2);
    EXPECT_EQ(wiersz(QStringLiteral("SELECT KOSZT || '|' || KOSZT_PLAN FROM V_SERWIS WHERE ID = %1").arg(z.id)),
              QStringLiteral("340.0000|40.0000"));
    EXPECT_EQ(przydziel(-5), -911);
}

TEST_F(KosztyBazy, SprawdzCzasNakladajacySieOkresTegoSamegoPracownika)
{
    const Zlecenie z = noweZlecenie(QStringLiteral("KDB-4"));
    const int prc = pracownikZeStawka(QStringLiteral("KDB-P4"), QStringLiteral("0"));
    const int inny = pracownikZeStawka(QStringLiteral("KDB-P5"), QStringLiteral("0"));
    const int istniejacy =
        czasPracy(QString::number(z.id), z.czynnosc, prc, 60, znacznik("10:00:00"), znacznik("11:00:00"));
    czasPracy(QString::number(z.id), z.czynnosc, prc, 45, QStringLiteral("NULL"), QStringLiteral("NULL"));
    const struct
    {
        int id, pracownik;
        const char *od, *doGodziny;
        int wynik;
    } przypadki[] = {
        {0, prc, "10:30:00", "11:30:00", -1851},        // overlaps the end
        {0, prc, "09:00:00", "10:01:00", -1851},        // overlaps the start
        {0, prc, "10:10:00", "10:20:00", -1851},        // inside
        {0, prc, "09:00:00", "12:00:00", -1851},        // around
        {0, prc, "10:30:00", nullptr, -1851},           // a start without an end inside the period
        {0, prc, "11:00:00", "12:00:00", 1},            // starts when the other ends
        {0, prc, "09:00:00", "10:00:00", 1},            // ends when the other starts
        {istniejacy, prc, "10:15:00", "10:45:00", 1},   // the time itself
        {0, inny, "10:15:00", "10:45:00", 1},           // another employee
        {0, prc, nullptr, nullptr, 1},                  // no start: nothing to compare
    };
    const auto chwila = [](const char *czas) {
        return czas ? vyn::rtl::DateTimeToStr(
                   QDateTime(QDate(2026, 5, 4), QTime::fromString(QLatin1String(czas), QStringLiteral("hh:mm:ss"))))
                    : QStringLiteral("_@NULL");
    };
    for (const auto &p : przypadki) {
        TAppMapa params{{QStringLiteral("PI_SCS_ID"), QString::number(p.id)},
                        {QStringLiteral("PI_DATA_OD"), chwila(p.od)},
                        {QStringLiteral("PI_DATA_DO"), chwila(p.doGodziny)},
                        {QStringLiteral("PI_PRC_ID"), QString::number(p.pracownik)}};
        EXPECT_EQ(AppLog::SPExecute(IDX("SPI_P_SCS_SPRAWDZ"), &params), p.wynik)
            << (p.od ? p.od : "-") << ' ' << (p.doGodziny ? p.doGodziny : "-") << " id " << p.id;
    }
}

TEST_F(KosztyBazy, StanCzesciToStanMagazynuCzesci)
{
    const Zlecenie z = noweZlecenie(QStringLiteral("KDB-5"));
    const int prd = dodaj(QStringLiteral("INSERT INTO PRODUKTY (ID, KOD, CZESC) VALUES (%1, 'KDB-CZ', 1)"), "G_PRD_ID");
    const int scz =
        dodaj(QStringLiteral("INSERT INTO SERWIS_CZESCI (ID, FK_SCZ_SRW, FK_SCZ_PRD, ILOSC, FK_SCZ_SDZ) VALUES (%1, ")
                  + QString::number(z.id) + QStringLiteral(", ") + QString::number(prd) + QStringLiteral(", 2, ")
                  + QString::number(z.czynnosc) + u')',
              "G_SCZ_ID");
    const QString stan = QStringLiteral("SELECT '' || STN_ILOSC FROM V_SERWIS_CZESCI WHERE ID = %1").arg(scz);
    wykonaj(QStringLiteral("UPDATE MAGAZYNY SET MAGAZYN_CZESCI = 0"));
    const int czesci = dodaj(
        QStringLiteral(
            "INSERT INTO MAGAZYNY (ID, KOD, SYGNATURA, SYSTEMOWY, MAGAZYN_CZESCI) VALUES (%1, 'KDB-MC', 'MC', 1, 1)"),
        "G_MGZ_ID");
    for (const auto &[magazyn, ilosc] : {std::pair{1, "7"}, std::pair{czesci, "12.5"}})
        wykonaj(QStringLiteral("INSERT INTO STANY (ID, FK_PRD, FK_MGZ, ILOSC, ILOSC_REZ) VALUES (NEXT VALUE FOR "
                               "G_STN_ID, %1, %2, %3, 1)")
                    .arg(prd)
                    .arg(magazyn)
                    .arg(QLatin1String(ilosc)));
    EXPECT_EQ(wiersz(stan), QStringLiteral("12.5000"));
    // Without a parts warehouse there is no stock to show.
    wykonaj(QStringLiteral("UPDATE MAGAZYNY SET MAGAZYN_CZESCI = 0 WHERE ID = %1").arg(czesci));
    EXPECT_EQ(wiersz(stan), QStringLiteral("0.0000"));
}

}   // namespace

// The issue of an executed order's parts: an approved "RW" of the parts warehouse that takes the
// stock through the ledger, one automatic cost row per line worth the line; a part short refused
// with "1" and issued as far as it goes with "0"; nothing when the warehouse holds none.
TEST_F(KosztyBazy, WydanieCzesciToZatwierdzonyRwZKosztemCzesci)
{
    const auto wydaj = [](int zlecenie, const char *tylkoWszystko) {
        TAppMapa params{{QStringLiteral("PI_SRW_ID"), QString::number(zlecenie)},
                        {QStringLiteral("PI_TYLKO_WSZYSTKO"), QLatin1String(tylkoWszystko)}};
        return AppLog::SPExecute(IDX("SPI_P_SCZ_WYDAJ_CZESCI"), &params);
    };
    const auto sprawdz = [](int zlecenie) {
        TAppMapa params{{QStringLiteral("PI_SRW_ID"), QString::number(zlecenie)}};
        return AppLog::SPExecute(IDX("SPI_P_SCZ_SPRAWDZ_WYDANIE_CZESCI"), &params);
    };
    const auto wykonane = [](const char *kod) {
        const Zlecenie z = noweZlecenie(QLatin1String(kod));
        wykonaj(QStringLiteral("UPDATE SERWIS SET STATUS = 2 WHERE ID = %1").arg(z.id));
        return z;
    };
    const auto slad = [] {
        return wiersz(QStringLiteral("SELECT (SELECT MAX(ID) FROM DOKUMENTY_EWIDENCJA) || '|' || (SELECT COUNT(*) FROM "
                                     "DOKUMENTY_POZYCJE) || '|' || (SELECT COUNT(*) FROM SERWIS_SZCZEGOLY) FROM "
                                     "RDB$DATABASE"));
    };

    // 3 used of a part with 5.
    const Zlecenie z = wykonane("KDB-CZ1");
    const int czesc = czescPrzyjeta(QStringLiteral("KDB-CZ1-P"), "5");
    czescUzyta(z, czesc, "3");
    EXPECT_EQ(sprawdz(z.id), 1);
    const int rw = wydaj(z.id, "1");
    ASSERT_GT(rw, 0);
    EXPECT_EQ(wiersz(QStringLiteral("SELECT K.KOD || '|' || E.STATUS || '|' || E.FK_MGZ FROM DOKUMENTY_EWIDENCJA E "
                                    "JOIN DOKUMENTY K ON K.ID = E.FK_DKM WHERE E.ID = %1")
                         .arg(rw)),
              QStringLiteral("RW|2|%1").arg(magazynCzesci()));
    const QString pozycja = wiersz(QStringLiteral("SELECT ID FROM DOKUMENTY_POZYCJE WHERE FK_DEW = %1").arg(rw));
    EXPECT_EQ(wiersz(QStringLiteral("SELECT FK_PRD || '|' || CAST(ILOSC AS INTEGER) || '|' || FK_DPZ_SRW || '|' || "
                                    "FK_DPZ_MSZ FROM DOKUMENTY_POZYCJE WHERE ID = ")
                     + pozycja),
              QStringLiteral("%1|3|%2|%3").arg(czesc).arg(z.id).arg(z.obiekt));
    EXPECT_EQ(stanCzesci(czesc), QStringLiteral("2"));
    EXPECT_EQ(wiersz(QStringLiteral("SELECT LIST(FK_SSZ_SST || ':' || AUTOMAT || ':' || RZECZYWISTY || ':' || "
                                    "FK_SSZ_DPZ || ':' || FK_SSZ_PRD || ':' || FK_SSZ_SDZ || ':' || FK_SSZ_MSZ || ':' "
                                    "|| KOSZT) FROM SERWIS_SZCZEGOLY WHERE FK_SSZ_SRW = %1")
                         .arg(z.id)),
              QStringLiteral("2:1:1:%1:%2:%3:%4:12.0000").arg(pozycja).arg(czesc).arg(z.czynnosc).arg(z.obiekt));
    EXPECT_EQ(sprawdz(z.id), 0);
    EXPECT_EQ(wydaj(z.id, "1"), 0);   // nothing left to issue

    // 7 used of a part with 5: refused with "1", nothing written; "0" issues the 5.
    const Zlecenie krotko = wykonane("KDB-CZ2");
    const int mniej = czescPrzyjeta(QStringLiteral("KDB-CZ2-P"), "5");
    czescUzyta(krotko, mniej, "7");
    const QString przed = slad();
    EXPECT_EQ(wydaj(krotko.id, "1"), -1681);
    EXPECT_EQ(slad(), przed);
    EXPECT_GT(wydaj(krotko.id, "0"), 0);
    EXPECT_EQ(stanCzesci(mniej), QStringLiteral("0"));
    EXPECT_EQ(ile(QStringLiteral("SELECT CAST(SUM(ILOSC) AS INTEGER) FROM DOKUMENTY_POZYCJE WHERE FK_DPZ_SRW = %1")
                      .arg(krotko.id)),
              5);
    EXPECT_EQ(sprawdz(krotko.id), 1);   // 2 still to issue

    // The warehouse holds none of the part: nothing made; an order not executed is refused.
    const Zlecenie brak = wykonane("KDB-CZ3");
    czescUzyta(brak, czescPrzyjeta(QStringLiteral("KDB-CZ3-P"), "0"), "1");
    const QString przedBrakiem = slad();
    EXPECT_EQ(wydaj(brak.id, "1"), 0);
    EXPECT_EQ(slad(), przedBrakiem);
    const Zlecenie otwarte = noweZlecenie(QStringLiteral("KDB-CZ4"));
    czescUzyta(otwarte, czescPrzyjeta(QStringLiteral("KDB-CZ4-P"), "2"), "1");
    EXPECT_EQ(sprawdz(otwarte.id), 0);
    EXPECT_EQ(wydaj(otwarte.id, "1"), -241);
    EXPECT_EQ(wydaj(-5, "1"), -911);
}

// A part issued to an order on an RW made by hand (its line naming the order): the approval gives
// the order its actual cost worth the line at its purchase price, as the order's own issue does; the
// cost follows the line to another order and goes when the RW returns to draft. A cost row entered
// by hand for the line is never touched.
TEST_F(KosztyBazy, WydanieRecznieDlaZleceniaDajeKosztCzesci)
{
    const auto zatwierdz = [](int rw) {
        TAppMapa we{{QStringLiteral("PI_DEW_ID"), QString::number(rw)},
                    {QStringLiteral("PI_DATA_ZATWIERDZENIA"), QStringLiteral("_@NULL")}};
        return AppLog::SPExecute(IDX("SPI_P_DEW_1TO2"), &we);
    };
    const auto koszty = [](int zlecenie) {
        return wiersz(
            QStringLiteral(
                "SELECT KOSZT || '|' || (SELECT COALESCE(LIST(FK_SSZ_SST || ':' || AUTOMAT || ':' "
                "|| RZECZYWISTY || ':' || COALESCE(FK_SSZ_PRD, '') || ':' || COALESCE(FK_SSZ_SDZ, '') || ':' || "
                "COALESCE(FK_SSZ_MSZ, '')), "
                "'') FROM SERWIS_SZCZEGOLY WHERE FK_SSZ_SRW = V.ID) FROM V_SERWIS V WHERE ID = %1")
                .arg(zlecenie));
    };
    const Zlecenie z = noweZlecenie(QStringLiteral("KDB-RR1"));
    const Zlecenie inne = noweZlecenie(QStringLiteral("KDB-RR2"));
    const int czesc = czescPrzyjeta(QStringLiteral("KDB-RR1-P"), "5");
    czescUzyta(z, czesc, "2");
    const int rw = wartosc(QStringLiteral("EXECUTE BLOCK RETURNS (D INTEGER) AS DECLARE W INTEGER; BEGIN EXECUTE "
                                          "PROCEDURE P_DEW_UTWORZ((SELECT ID FROM DOKUMENTY WHERE KOD = 'RW'), %1, 0, "
                                          "CURRENT_DATE, 0, NULL) RETURNING_VALUES :W, :D; SUSPEND; END")
                               .arg(magazynCzesci()))
                       .toInt();
    ASSERT_GT(rw, 0);
    wykonaj(
        QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM, "
                       "CENA_ZAKUPU, FK_DPZ_SRW) VALUES (NEXT VALUE FOR G_DPZ_ID, %1, %2, 1, 'KDB-RR1-P', 2, 2, 4, %3)")
            .arg(rw)
            .arg(czesc)
            .arg(z.id));
    EXPECT_EQ(koszty(z.id), QStringLiteral("0.0000|")) << "a draft costs nothing";

    ASSERT_EQ(zatwierdz(rw), 1);
    EXPECT_EQ(stanCzesci(czesc), QStringLiteral("3"));
    const QString kosztZlecenia = QStringLiteral("8.0000|2:1:1:%1:%2:%3").arg(czesc).arg(z.czynnosc).arg(z.obiekt);
    EXPECT_EQ(koszty(z.id), kosztZlecenia);

    wykonaj(QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET FK_DPZ_SRW = %1 WHERE FK_DEW = %2").arg(inne.id).arg(rw));
    EXPECT_EQ(koszty(z.id), QStringLiteral("0.0000|"));
    EXPECT_EQ(koszty(inne.id), QStringLiteral("8.0000|2:1:1:%1::%2").arg(czesc).arg(inne.obiekt));

    TAppMapa doBrudnopisu{{QStringLiteral("PI_DEW_ID"), QString::number(rw)}};
    ASSERT_EQ(AppLog::SPExecute(IDX("SPI_P_DEW_2TO1"), &doBrudnopisu), 1);
    EXPECT_EQ(koszty(inne.id), QStringLiteral("0.0000|"));

    // A cost row entered by hand that names the line stays as it was entered.
    const QString linia = wiersz(QStringLiteral("SELECT ID FROM DOKUMENTY_POZYCJE WHERE FK_DEW = %1").arg(rw));
    wykonaj(QStringLiteral("INSERT INTO SERWIS_SZCZEGOLY (ID, FK_SSZ_SRW, KOSZT, FK_SSZ_SST, AUTOMAT, RZECZYWISTY, "
                           "FK_SSZ_DPZ) VALUES (NEXT VALUE FOR G_SSZ_ID, %1, 5, 3, 0, 1, %2)")
                .arg(inne.id)
                .arg(linia));
    ASSERT_EQ(zatwierdz(rw), 1);
    EXPECT_EQ(koszty(inne.id), QStringLiteral("5.0000|3:0:1:::"));
}
