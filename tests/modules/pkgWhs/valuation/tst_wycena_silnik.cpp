// SPDX-License-Identifier: GPL-3.0-or-later
// The valuation engine in the database over documents approved through the ledger: a month of
// three products (one per algorithm) in two warehouses with a transfer, a return and an invoice
// made from an issue; its invariants after valuing day by day, cancelling and valuing again, an
// interrupted run, one run at a time, the simulation and the close with zero prices.

#include "WycenaTestSupport.h"

#include "FbAttachment.h"
#include "TestDatabase.h"

#include <gtest/gtest.h>
#include <functional>

namespace {

using namespace wycena_test;

// The fixture month of one year: receipts at 10,00, 12,00, 11,00 on the 1st to 3rd.
struct Miesiac
{
    QString rok;
    int magazynB = 0;
    int fifo = 0, lifo = 0, partie = 0;
    int fifoWz1 = 0, fifoWz2 = 0, lifoWz = 0, partieWz = 0;
    int mmMinus = 0, mmPlus = 0, wzB = 0, zwrotFifo = 0, faktura = 0, pozneWz = 0;

    QString dzien(int d) const { return QStringLiteral("%1-03-%2").arg(rok).arg(d, 2, 10, QLatin1Char('0')); }

    explicit Miesiac(int r) : rok(QString::number(r))
    {
        magazynB = whs_test::magazyn(QStringLiteral("WRZ-B-%1").arg(r), QStringLiteral("WB%1").arg(r % 100));
        fifo = produkt(1);
        lifo = produkt(2);
        partie = produkt(3);
        for (const int prd : {fifo, lifo}) {
            ruch("PZ", prd, "5", dzien(1), "10");
            ruch("PZ", prd, "5", dzien(2), "12");
            ruch("PZ", prd, "5", dzien(3), "11");
        }
        // The batch product's younger batch expires first: the ledger issues it first.
        ruch("PZ", partie, "5", dzien(1), "10", 1, QStringLiteral("'%1-12-31'").arg(r + 1));
        ruch("PZ", partie, "5", dzien(2), "12", 1, QStringLiteral("'%1-06-30'").arg(r));
        fifoWz1 = ruch("WZ", fifo, "3", dzien(4));
        lifoWz = ruch("WZ", lifo, "3", dzien(4));
        partieWz = ruch("WZ", partie, "7", dzien(4));
        fifoWz2 = ruch("WZ", fifo, "4", dzien(5));
        // The invoice made from the second issue moves nothing and is not valued again.
        const int fv = dokument("FA", 1, dzien(5));
        faktura = pozycja(fv, fifo, "4", "30");
        wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_POWIAZANIA (ID, FK_DEW, FK_DEW_POWIAZANY, RODZAJ_POWIAZANIA) "
                               "VALUES (NEXT VALUE FOR G_DPW_ID, %1, %2, 1)")
                    .arg(dokumentPozycji(fifoWz2))
                    .arg(fv));
        EXPECT_EQ(zatwierdz(fv), 1);
        const int mm = dokument("MM-", 1, dzien(6), magazynB);
        mmMinus = pozycja(mm, fifo, "2");
        EXPECT_EQ(zatwierdz(mm), 1);
        mmPlus =
            wartosc(QStringLiteral("SELECT ID FROM DOKUMENTY_POZYCJE WHERE FK_DPZ_ZRODLO_ = %1").arg(mmMinus)).toInt();
        wzB = ruch("WZ", fifo, "1", dzien(7), "1", magazynB);
        zwrotFifo = zwrot(fifoWz1, "1", dzien(8));
        ruch("PZ", fifo, "2", dzien(17), "13");
        pozneWz = ruch("WZ", fifo, "6", dzien(18));
    }

    // Values the days one by one, posting them; the first failure's answer, else "".
    QString wycenDni(int od, int doDnia) const
    {
        for (int d = od; d <= doDnia; ++d) {
            const QString r = wycen(dzien(d), dzien(d));
            if (!r.startsWith(QLatin1String("1:")))
                return dzien(d) + QStringLiteral(" ") + r;
        }
        return {};
    }

    // A closed run over the days, valued day by day.
    void okres(int od, int doDnia) const
    {
        run(dzien(od), dzien(doDnia));
        ASSERT_EQ(wycenDni(od, doDnia), QString());
        ASSERT_EQ(zamknij(dzien(od), dzien(doDnia)), 1);
    }

    // Per product and warehouse where quantities or values do not add up: receipts up to the day
    // = issues up to it + what remains, quantities against the ledger's stock, values to the grosz.
    QString bilans(int doDnia) const
    {
        return tekst(QStringLiteral(
                         "SELECT COALESCE(LIST(PRD || '/' || MGZ || ': ' || PRZYCHOD || ' <> ' || ROZCHOD || ' + ' || "
                         "RESZTA), '') FROM (SELECT X.PRD, X.MGZ, SUM(IIF(X.M > 0, X.M * X.CENA, 0)) AS PRZYCHOD, "
                         "ROUND(SUM(IIF(X.M < 0, -X.M * X.CENA, 0)), 2) AS ROZCHOD, ROUND(SUM(IIF(X.M > 0, (X.M - "
                         "X.POBRANO) * X.CENA, 0)), 2) AS RESZTA, SUM(X.M) AS ILOSC FROM (SELECT D.FK_PRD AS PRD, "
                         "E.FK_MGZ AS MGZ, F_DPZ_RUCH(D.ID) * D.ILOSC AS M, IIF(F_DPZ_RUCH(D.ID) * D.ILOSC > 0 AND "
                         "F_WRZ_ODBICIE(D.ID) = 0, F_WRZ_CENA_PRZYCHODU(D.ID), D.CENA_ZAKUPU) AS CENA, "
                         "COALESCE((SELECT SUM(S.ILOSC) FROM ROZCHODY_SZCZEGOLY S WHERE S.FK_DPZ_ZRODLO_PRZYCHODU = "
                         "D.ID AND S.RD_DATA_EWIDENCJI <= '%4'), 0) AS POBRANO FROM DOKUMENTY_POZYCJE D JOIN "
                         "DOKUMENTY_EWIDENCJA E ON E.ID = D.FK_DEW "
                         "WHERE D.FK_PRD IN (%1, %2, %3) AND E.STATUS = 2 AND E.DATA_EWIDENCJI <= '%4') X WHERE X.M <> "
                         "0 GROUP BY 1, 2) Y WHERE ROUND(Y.PRZYCHOD, 2) <> Y.ROZCHOD + Y.RESZTA")
                         .arg(fifo)
                         .arg(lifo)
                         .arg(partie)
                         .arg(dzien(doDnia)));
    }

    // The outflow lines whose details do not sum to their quantity.
    QString niepelne() const
    {
        return tekst(
            QStringLiteral(
                "SELECT COALESCE(LIST(D.ID), '') FROM DOKUMENTY_POZYCJE D JOIN DOKUMENTY_EWIDENCJA E ON E.ID = "
                "D.FK_DEW WHERE D.FK_PRD IN (%1, %2, %3) AND E.STATUS = 2 AND F_DPZ_RUCH(D.ID) * D.ILOSC < 0 "
                "AND -F_DPZ_RUCH(D.ID) * D.ILOSC <> COALESCE((SELECT SUM(S.ILOSC) FROM ROZCHODY_SZCZEGOLY S "
                "WHERE S.FK_DPZ = D.ID), 0)")
                .arg(fifo)
                .arg(lifo)
                .arg(partie));
    }
};

class WycenaSilnik : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { whs_test::aplikacja(); }
    void SetUp() override { odNowa(); }
};

TEST_F(WycenaSilnik, MiesiacDzienPoDniuTrzymaNiezmienniki)
{
    const Miesiac m(2031);
    m.okres(1, 31);

    // exactly once, conservation
    EXPECT_EQ(m.niepelne(), QString());
    for (const int d : {4, 8, 31})
        EXPECT_EQ(m.bilans(d), QString()) << d;

    // algorithm and mirrored lines: "quantity@price" of each receipt taken, the line's price
    struct Przypadek
    {
        const char *co;
        int dpz;
        QString szczegoly;
        QString cena;
    };
    const Przypadek przypadki[] = {
        {"FIFO's first issue", m.fifoWz1, "3.00@10.00", "10.00"},
        {"FIFO's second issue", m.fifoWz2, "2.00@10.00 2.00@12.00", "11.00"},
        {"LIFO's issue", m.lifoWz, "3.00@11.00", "11.00"},
        {"each batch its own price", m.partieWz, "2.00@10.00 5.00@12.00", "11.43"},
        {"the transfer's issue", m.mmMinus, "2.00@12.00", "12.00"},
        {"the transfer's receipt", m.mmPlus, "", "12.00"},
        {"an issue from the transferred goods", m.wzB, "1.00@12.00", "12.00"},
        {"the return", m.zwrotFifo, "", "10.00"},
        {"the invoice made from an issue", m.faktura, "", "0.00"},
        {"the oldest that is left first", m.pozneWz, "1.00@12.00 5.00@11.00", "11.17"},
    };
    for (const Przypadek &p : przypadki) {
        EXPECT_EQ(szczegoly(p.dpz), p.szczegoly) << p.co;
        EXPECT_EQ(cena(p.dpz), p.cena) << p.co;
    }

    // a second valuation of a closed day changes nothing
    const QString przed = stan(m.rok);
    EXPECT_EQ(wycen(m.dzien(5), m.dzien(5)), QStringLiteral("-1266:0:"));
    EXPECT_EQ(stan(m.rok), przed);
    EXPECT_EQ(wartosc(QStringLiteral("EXECUTE PROCEDURE P_DEW_RZ_WYCEN_DATA_OD")).toDate().toString(Qt::ISODate),
              m.rok + QStringLiteral("-04-01"));
}

}   // namespace

namespace {

using namespace wycena_test;

// A second attachment carrying a login mark, as a workstation's connection does.
struct Stanowisko
{
    vyn::fb::FbAttachment db = TestDatabase::instance().openAttachment();

    explicit Stanowisko(int login)
    {
        vyn::fb::FbTransaction tr(db);
        db.selectValue(
            tr, QStringLiteral("SELECT RDB$SET_CONTEXT('USER_SESSION', 'LGW_ID', %1) FROM RDB$DATABASE").arg(login));
        tr.commit();
    }
    // The statement committed; the engine's text when refused.
    QString wykonaj(const QString &sql)
    {
        vyn::fb::FbTransaction tr(db);
        if (!db.execute(tr, sql))
            return db.lastError().toString();
        tr.commit();
        return {};
    }
};

QString liczba(const QString &sql)
{
    return tekst(sql);
}

// The valuation writes the lines' prices under its mark, which the line triggers pass over, and moves
// the headers' purchase values itself: every header's value equals the sum over its lines after the
// month is valued, cancelled from a day and valued again; the lines' copies and amounts stay as the
// line triggers left them; the mark is gone once the call returns.
TEST_F(WycenaSilnik, CenyWycenyZgadzajaSieZSumamiNaglowkowIKopiamiPozycji)
{
    const Miesiac m(2047);
    const QString rok = QStringLiteral("EXTRACT(YEAR FROM E.DATA_EWIDENCJI) = ") + m.rok;
    const QString naglowki = QStringLiteral("SELECT COALESCE(LIST(E.ID || '=' || E.RD_WARTOSC_CENY_ZAKUPU || '<>' || "
                                            "S.ZAKUP), '') FROM DOKUMENTY_EWIDENCJA "
                                            "E JOIN (SELECT FK_DEW, SUM(CAST(ILOSC * CENA_ZAKUPU AS NUMERIC(18,4))) AS "
                                            "ZAKUP FROM DOKUMENTY_POZYCJE GROUP "
                                            "BY FK_DEW) S ON S.FK_DEW = E.ID WHERE ")
        + rok + QStringLiteral(" AND E.RD_WARTOSC_CENY_ZAKUPU <> S.ZAKUP");
    // Every copy and amount the line triggers keep, NULL shown as '~'.
    QStringList kolumny;
    for (const char *c : {"RD_STATUS", "RD_FK_MGZ", "RD_DATA_EWIDENCJI", "RD_DKM_KIERUNEK", "RD_SVT_KOD",
                          "RD__CENA_NETTO", "RD__WN_WALUTA", "RD__WB_WALUTA", "RD__WN_WALUTA_SYSTEMOWA", "RD__WV",
                          "RD__WB", "FK_PRD_BAZOWY", "ILOSC_DO_KOREKTY"})
        kolumny << QStringLiteral("COALESCE(CAST(D.%1 AS VARCHAR(40)), '~')").arg(QLatin1String(c));
    const QString kopie = QStringLiteral("SELECT LIST(X, ',') FROM (SELECT D.ID || ':' || ")
        + kolumny.join(QStringLiteral(" || ':' || "))
        + QStringLiteral(" AS X FROM DOKUMENTY_POZYCJE D JOIN DOKUMENTY_EWIDENCJA E ON E.ID = D.FK_DEW WHERE ") + rok
        + QStringLiteral(" ORDER BY D.ID)");
    const QString sumy =
        QStringLiteral("SELECT LIST(X, ',') FROM (SELECT E.ID || ':' || E.RD_WARTOSC || ':' || "
                       "E.RD_WARTOSC_WALUTA_SYSTEMOWA || ':' || "
                       "E.RD_WARTOSC_NETTO || ':' || E.RD_WARTOSC_NETTO_WALUTA AS X FROM DOKUMENTY_EWIDENCJA E WHERE ")
        + rok + QStringLiteral(" ORDER BY E.ID)");
    // The sales report's kept rows that differ from their lines' figures (or are missing).
    QStringList rozne;
    for (const char *c : {"FK_DEW", "FK_PRD", "JM_KOD", "ILOSC", "FK_SVT", "CENA_ZAKUPU", "CENA_SPRZEDAZY_BAZOWA",
                          "CENA_SPRZEDAZY", "RABAT", "KWOTA_RABATU_JM", "KWOTA_RABATU", "WARTOSC_ZAKUPU",
                          "WARTOSC_SPRZEDAZY", "ZYSK", "ZYSK_JM", "MARZA", "NARZUT", "LP"})
        rozne << QStringLiteral("R.%1 IS DISTINCT FROM V.%1").arg(QLatin1String(c));
    const QString raport = QStringLiteral("SELECT COALESCE(LIST(V.ID), '') FROM V_DPZ_RAPORT_WYLICZENIA V "
                                          "LEFT JOIN DPZ_RAPORT_POZYCJE R ON R.ID = V.ID WHERE R.ID IS NULL OR ")
        + rozne.join(QStringLiteral(" OR "));
    const QString kopiePrzed = tekst(kopie);
    const QString sumyPrzed = tekst(sumy);
    ASSERT_FALSE(kopiePrzed.isEmpty());
    EXPECT_EQ(tekst(naglowki), QString());
    EXPECT_EQ(tekst(raport), QString());

    m.okres(1, 31);
    EXPECT_NE(cena(m.pozneWz), QStringLiteral("0.00"));
    EXPECT_EQ(tekst(naglowki), QString()) << "valued";
    EXPECT_EQ(tekst(kopie), kopiePrzed);
    EXPECT_EQ(tekst(sumy), sumyPrzed);
    EXPECT_EQ(tekst(raport), QString()) << "valued";
    const QString wycenione = tekst(QStringLiteral("SELECT SUM(E.RD_WARTOSC_CENY_ZAKUPU) FROM DOKUMENTY_EWIDENCJA E "
                                                   "WHERE ")
                                    + rok);
    EXPECT_NE(wycenione.toDouble(), 0.0);

    EXPECT_EQ(anuluj(m.dzien(5)), 1);
    EXPECT_EQ(cena(m.pozneWz), QStringLiteral("0.00"));
    EXPECT_EQ(tekst(naglowki), QString()) << "cancelled from the 5th";
    EXPECT_EQ(tekst(kopie), kopiePrzed);
    EXPECT_EQ(tekst(sumy), sumyPrzed) << "cancelled from the 5th";
    EXPECT_EQ(tekst(raport), QString()) << "cancelled from the 5th";

    // Valued again in one transaction with a line write after it: the mark no longer holds, so the
    // line's trigger recomputes its amounts and its header's sums.
    run(m.dzien(5), m.dzien(31));
    EXPECT_EQ(
        tekst(QStringLiteral(
                  "EXECUTE BLOCK RETURNS (R VARCHAR(60)) AS DECLARE W INTEGER; DECLARE N INTEGER; DECLARE D INTEGER; "
                  "BEGIN EXECUTE PROCEDURE P_DEW_WYCENA_ROZCHODU('%1', '%2', 1) RETURNING_VALUES :W, :N, :D; "
                  "R = W || ':' || COALESCE(RDB$GET_CONTEXT('USER_TRANSACTION', 'WRZ_CENA'), '-'); "
                  "UPDATE DOKUMENTY_POZYCJE SET CENA_ZAKUPU = CENA_ZAKUPU + 1 WHERE ID = %3; SUSPEND; END")
                  .arg(m.dzien(5), m.dzien(31))
                  .arg(m.faktura)),
        QStringLiteral("1:-"));
    EXPECT_EQ(tekst(naglowki), QString()) << "valued again, then a line's price written";
    EXPECT_EQ(tekst(raport), QString()) << "valued again, then a line's price written";
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET CENA_ZAKUPU = CENA_ZAKUPU - 1 WHERE ID = %1").arg(m.faktura));
    EXPECT_EQ(tekst(QStringLiteral("SELECT SUM(E.RD_WARTOSC_CENY_ZAKUPU) FROM DOKUMENTY_EWIDENCJA E WHERE ") + rok),
              wycenione);
    EXPECT_EQ(tekst(kopie), kopiePrzed);
}

TEST_F(WycenaSilnik, NiepokrytyRozchodZatrzymujeDzienINicZNiegoNieZostaje)
{
    const QString dzien = QStringLiteral("2032-03-05");
    const int kept = produkt(1);
    ruch("PZ", kept, "5", QStringLiteral("2032-03-01"), "10");
    const int pokryte = ruch("WZ", kept, "2", dzien);
    // Switched to stock control after its issue: no receipt covers it.
    const int pozniej = produkt(1, 0);
    const int niepokryte = ruch("WZ", pozniej, "1", dzien);
    wykonaj(QStringLiteral("UPDATE PRODUKTY SET KONTROLUJ_STAN = 1 WHERE ID = %1").arg(pozniej));

    EXPECT_EQ(wycen(dzien, dzien), QStringLiteral("-1271:0:%1").arg(niepokryte));
    EXPECT_EQ(
        liczba(QStringLiteral("SELECT COUNT(*) FROM ROZCHODY_SZCZEGOLY WHERE RD_DATA_EWIDENCJI = '%1'").arg(dzien)),
        QStringLiteral("0"));
    EXPECT_EQ(cena(pokryte), QStringLiteral("0.00"));
    EXPECT_EQ(
        liczba(
            QStringLiteral("SELECT ZAKSIEGOWANY FROM DOKUMENTY_EWIDENCJA WHERE ID = %1").arg(dokumentPozycji(pokryte))),
        QStringLiteral("0"));
}

// A draft warehouse document keeps its day from being valued only while it would move stock: one
// of a product whose stock is not kept lets the day through, one of a kept product stops it.
TEST_F(WycenaSilnik, TylkoSzkicRuszajacyStanWstrzymujeDzien)
{
    const QString dzien = QStringLiteral("2032-04-05");
    const int kept = produkt(1);
    ruch("PZ", kept, "5", QStringLiteral("2032-04-01"), "10");
    ruch("WZ", kept, "2", dzien);
    pozycja(dokument("WZ", 1, dzien), produkt(1, 0), "1");
    EXPECT_EQ(wycen(dzien, dzien).section(u':', 0, 0), QStringLiteral("1"));
    EXPECT_EQ(anuluj(dzien), 1);
    pozycja(dokument("WZ", 1, dzien), kept, "1");
    EXPECT_EQ(wycen(dzien, dzien).section(u':', 0, 0), QStringLiteral("-1267"));
}

TEST_F(WycenaSilnik, AnulowanieOdDniaCofaDokladnieIPonownaWycenaDajeToSamo)
{
    const Miesiac m(2033);
    const int pierwsza = klucz("G_WRZ_ID") + 1;
    m.okres(1, 10);
    m.okres(11, 20);
    m.okres(21, 31);
    const QString przed = stan(m.rok);

    EXPECT_EQ(anuluj(m.dzien(15)), 1);
    EXPECT_EQ(
        liczba(QStringLiteral("SELECT LIST(CAST(DATA_OD AS VARCHAR(10)) || '..' || CAST(DATA_DO AS VARCHAR(10)), "
                              "' ') FROM (SELECT DATA_OD, DATA_DO FROM WYCENA_ROZCHODU WHERE ID >= %1 ORDER BY ID)")
                   .arg(pierwsza)),
        QStringLiteral("2033-03-01..2033-03-10 2033-03-11..2033-03-14"));
    EXPECT_EQ(
        liczba(
            QStringLiteral("SELECT COUNT(*) FROM ROZCHODY_SZCZEGOLY WHERE RD_DATA_EWIDENCJI >= '%1'").arg(m.dzien(15))),
        QStringLiteral("0"));
    EXPECT_EQ(cena(m.pozneWz), QStringLiteral("0.00"));
    EXPECT_EQ(wartosc(QStringLiteral("EXECUTE PROCEDURE P_DEW_RZ_WYCEN_DATA_OD")).toDate(), QDate(2033, 3, 15));

    m.okres(15, 31);
    EXPECT_EQ(stan(m.rok), przed);
}

TEST_F(WycenaSilnik, PrzerwanaWycenaZaczynaSieOdTegoSamegoDniaBezPodwojnychSzczegolow)
{
    const Miesiac m(2034);
    // The valuations so far end with February.
    wykonaj(QStringLiteral("INSERT INTO WYCENA_ROZCHODU (ID, DATA_OD, DATA_DO, ZAMKNIETA) VALUES (NEXT VALUE FOR "
                           "G_WRZ_ID, '2034-02-01', '2034-02-28', 1)"));
    {
        Stanowisko przerwane(7001);
        ASSERT_EQ(przerwane.wykonaj(QStringLiteral("INSERT INTO WYCENA_ROZCHODU (ID, DATA_OD, DATA_DO) VALUES (NEXT "
                                                   "VALUE FOR G_WRZ_ID, '%1', '%2')")
                                        .arg(m.dzien(1), m.dzien(31))),
                  QString());
        for (const int d : {4, 5})
            ASSERT_EQ(przerwane.wykonaj(
                          QStringLiteral("EXECUTE PROCEDURE P_DEW_WYCENA_ROZCHODU('%1', '%1', 1)").arg(m.dzien(d))),
                      QString());
    }   // the connection is gone without closing its run
    EXPECT_EQ(wartosc(QStringLiteral("EXECUTE PROCEDURE P_DEW_RZ_WYCEN_DATA_OD")).toDate(), QDate(2034, 3, 1));

    m.okres(1, 31);
    EXPECT_EQ(m.niepelne(), QString());
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM (SELECT FK_DPZ, FK_DPZ_ZRODLO_PRZYCHODU FROM "
                                    "ROZCHODY_SZCZEGOLY GROUP BY 1, 2 HAVING COUNT(*) > 1)")),
              QStringLiteral("0"));
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM WYCENA_ROZCHODU")), QStringLiteral("2"));
}

TEST_F(WycenaSilnik, DrugaWycenaInnegoStanowiskaJestOdrzucanaPokiPierwszaTrwa)
{
    const QString wstaw = QStringLiteral(
        "INSERT INTO WYCENA_ROZCHODU (ID, DATA_OD, DATA_DO) VALUES (NEXT VALUE FOR G_WRZ_ID, '2035-03-01', "
        "'2035-03-31')");
    {
        Stanowisko pierwsze(7002);
        ASSERT_EQ(pierwsze.wykonaj(wstaw), QString());
        Stanowisko drugie(7003);
        EXPECT_TRUE(drugie.wykonaj(wstaw).contains(QLatin1String("UQ_WYCENA_ROZCHODU_W_TOKU")));
        EXPECT_EQ(liczba(QStringLiteral("SELECT LIST(FK_LGW) FROM WYCENA_ROZCHODU")), QStringLiteral("7002"));
        // A closed run lets the next one start.
        EXPECT_EQ(pierwsze.wykonaj(QStringLiteral("UPDATE WYCENA_ROZCHODU SET ZAMKNIETA = 1")), QString());
        EXPECT_EQ(drugie.wykonaj(wstaw), QString());
        EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM WYCENA_ROZCHODU")), QStringLiteral("2"));
    }
}

// A run whose login is alive in the login table counts as running though no attachment the
// monitoring tables show carries its mark (a workstation of another database user sees none of
// them); once that login is logged out, the next run removes it and starts.
TEST_F(WycenaSilnik, ZywyLoginZTabeliLogowanTrzymaOtwartaWycene)
{
    const QString wstaw = QStringLiteral(
        "INSERT INTO WYCENA_ROZCHODU (ID, DATA_OD, DATA_DO) VALUES (NEXT VALUE FOR G_WRZ_ID, '2035-06-01', "
        "'2035-06-30')");
    wykonaj(QStringLiteral("INSERT INTO LOGOWANIA (ID, UZT_ID, KMP_ID) VALUES (7010, 1, 1)"));
    {
        Stanowisko niewidoczne(7010);
        ASSERT_EQ(niewidoczne.wykonaj(wstaw), QString());
    }   // its attachment is gone, its login stays open
    Stanowisko drugie(7011);
    EXPECT_TRUE(drugie.wykonaj(wstaw).contains(QLatin1String("UQ_WYCENA_ROZCHODU_W_TOKU")));
    EXPECT_EQ(liczba(QStringLiteral("SELECT LIST(FK_LGW) FROM WYCENA_ROZCHODU WHERE W_TOKU = 1")),
              QStringLiteral("7010"));
    wykonaj(QStringLiteral("UPDATE LOGOWANIA SET WYLOGOWANO = CURRENT_TIMESTAMP WHERE ID = 7010"));
    EXPECT_EQ(drugie.wykonaj(wstaw), QString());
    EXPECT_EQ(liczba(QStringLiteral("SELECT LIST(FK_LGW) FROM WYCENA_ROZCHODU WHERE W_TOKU = 1")),
              QStringLiteral("7011"));
    wykonaj(QStringLiteral("DELETE FROM WYCENA_ROZCHODU WHERE DATA_OD = '2035-06-01'"));
}

TEST_F(WycenaSilnik, SymulacjaPiszeTylkoWierszeTestowSwojegoLogowania)
{
    const Miesiac m(2036);
    const int zerowy = produkt(1);
    ruch("PZ", zerowy, "2", m.dzien(1), "0");
    const int zeroweWz = ruch("WZ", zerowy, "1", m.dzien(2));
    const int pozniej = produkt(1, 0);
    const int niepokryte = ruch("WZ", pozniej, "1", m.dzien(3));
    wykonaj(QStringLiteral("UPDATE PRODUKTY SET KONTROLUJ_STAN = 1 WHERE ID = %1").arg(pozniej));
    wykonaj(QStringLiteral("DELETE FROM TESTY"));
    wykonaj(QStringLiteral("INSERT INTO TESTY (TEST_ID, CO_KOD, CO_ID, ILOSC, CENA, FK_LGW) VALUES ('WYCENA', 'DPZ', "
                           "1, 1, 1, 7005)"));
    const QString przed = stan(m.rok);

    EXPECT_EQ(
        wartosc(
            QStringLiteral("EXECUTE PROCEDURE P_DEW_RZ_WYCEN2('%1', '%2', 1, 7004, 0)").arg(m.dzien(1), m.dzien(31)))
            .toInt(),
        1);
    EXPECT_EQ(
        liczba(QStringLiteral("SELECT LIST(CO_ID || ':' || CAST(ILOSC AS NUMERIC(18,2)), ' ') FROM (SELECT CO_ID, "
                              "ILOSC FROM TESTY WHERE FK_LGW = 7004 AND TEST_ID = 'WYCENA' AND CO_KOD = 'DPZ' "
                              "ORDER BY CO_ID)")),
        QStringLiteral("%1:1.00 %2:1.00").arg(zeroweWz).arg(niepokryte));
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM TESTY WHERE FK_LGW = 7005")), QStringLiteral("1"));
    EXPECT_EQ(stan(m.rok), przed);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_EWIDENCJA WHERE ZAKSIEGOWANY = 1 AND "
                                    "EXTRACT(YEAR FROM DATA_EWIDENCJI) = 2036")),
              QStringLiteral("0"));
    EXPECT_EQ(
        liczba(QStringLiteral("SELECT COUNT(*) FROM V_TESTY_WYCENA_ROZCHODU WHERE FK_LGW = 7004 AND DEW_KOD <> ''")),
        QStringLiteral("2"));
}

TEST_F(WycenaSilnik, ZamkniecieZZerowaCenaTylkoZAkceptacja)
{
    const QString od = QStringLiteral("2037-03-01");
    const QString doDnia = QStringLiteral("2037-03-31");
    const int zerowy = produkt(1);
    ruch("PZ", zerowy, "2", od, "0");
    const int wz = ruch("WZ", zerowy, "1", QStringLiteral("2037-03-02"));
    run(od, doDnia);
    EXPECT_EQ(wycen(od, doDnia), QStringLiteral("1:1:"));
    EXPECT_EQ(szczegoly(wz), QStringLiteral("1.00@0.00"));
    EXPECT_EQ(zamknij(od, doDnia, 0), -1277);
    EXPECT_EQ(zamknij(od, doDnia, 1), 1);
    EXPECT_EQ(liczba(QStringLiteral("SELECT ZAMKNIETA FROM WYCENA_ROZCHODU")), QStringLiteral("1"));
    EXPECT_EQ(wycen(od, od), QStringLiteral("-1266:0:"));
}

}   // namespace

namespace {

using namespace wycena_test;

// The layers the valuation keeps between its days give what reading them from the lines gives: a
// month valued in one call, day by day, partly each way and day by day with the kept layers
// dropped before each day agree row by row, also after a receipt approved back inside valued days.
TEST_F(WycenaSilnik, OkresJednymWywolaniemIDzienPoDniuDajaToSamo)
{
    const Miesiac m(2046);
    const auto dniBezWarstw = [&m](int od, int doDnia) {
        for (int d = od; d <= doDnia; ++d) {
            wykonaj(QStringLiteral("UPDATE WYCENA_WARSTWY_STAN SET DZIEN = NULL"));
            ASSERT_TRUE(wycen(m.dzien(d), m.dzien(d)).startsWith(QLatin1String("1:"))) << d;
        }
    };
    const auto jednym = [&m](int od, int doDnia) {
        ASSERT_TRUE(wycen(m.dzien(od), m.dzien(doDnia)).startsWith(QLatin1String("1:"))) << od << ".." << doDnia;
    };
    ASSERT_EQ(m.wycenDni(1, 31), QString());
    const QString dzienPoDniu = stan(m.rok);
    EXPECT_EQ(m.niepelne(), QString());
    EXPECT_EQ(tekst(QStringLiteral("SELECT DZIEN FROM WYCENA_WARSTWY_STAN")), m.dzien(31));

    struct Przebieg
    {
        const char *co;
        int od;
        std::function<void()> wycena;
    };
    const Przebieg przebiegi[] = {
        {"the month in one call", 1, [&] { jednym(1, 31); }},
        {"the layers read from the lines each day", 1, [&] { dniBezWarstw(1, 31); }},
        {"ten days one by one, the rest in one call", 1,
         [&] {
             ASSERT_EQ(m.wycenDni(1, 10), QString());
             jednym(11, 31);
         }},
        {"a rerun from the 12th in one call", 12, [&] { jednym(12, 31); }},
        {"a rerun from the 6th day by day", 6, [&] { ASSERT_EQ(m.wycenDni(6, 31), QString()); }},
    };
    for (const Przebieg &p : przebiegi) {
        ASSERT_EQ(anuluj(m.dzien(p.od)), 1) << p.co;
        p.wycena();
        EXPECT_EQ(stan(m.rok), dzienPoDniu) << p.co;
    }

    // A receipt approved back on the 3rd while the days up to the 10th stay valued: the later days
    // take from it as from any layer (4 at 9,00, the return's 1 at 10,00, 1 of the 17th's at 13,00).
    // A rerun from the 19th gives back to the 17th's layer what the 20th took while it kept a rest.
    ASSERT_EQ(anuluj(m.dzien(11)), 1);
    ruch("PZ", m.fifo, "4", m.dzien(3), "9");
    const int wz = ruch("WZ", m.fifo, "6", m.dzien(20));
    const int ostatnie = ruch("WZ", m.fifo, "1", m.dzien(25));
    ASSERT_EQ(m.wycenDni(11, 22), QString());
    ASSERT_EQ(anuluj(m.dzien(19)), 1);
    ASSERT_EQ(m.wycenDni(19, 31), QString());
    const QString zWarstwami = stan(m.rok);
    EXPECT_EQ(cena(wz), QStringLiteral("9.83"));
    EXPECT_EQ(szczegoly(ostatnie), QStringLiteral("1.00@13.00"));
    ASSERT_EQ(anuluj(m.dzien(11)), 1);
    dniBezWarstw(11, 31);
    EXPECT_EQ(stan(m.rok), zWarstwami);
}

}   // namespace
