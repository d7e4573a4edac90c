// SPDX-License-Identifier: GPL-3.0-or-later
// The stocktaking in the database: the fill (groups, initial values, batch positions), the rules
// of its tables (start date, counts never negative, the entry as the sum of its batch positions,
// one running count per warehouse, a deleted count freeing its warehouse) and the close over
// stock made through the ledger: exactly the differences, the stock equal to the count, receipt
// prices, all or nothing, once, as of the close, and its refusals.

#include "InwTestSupport.h"

#include "FbAttachment.h"
#include "TestDatabase.h"

#include <gtest/gtest.h>

namespace {

using namespace inw_test;

int g_numer = 0;

// A warehouse of its own: A 10, B 10 (bought at 3 then 4), C 10, D in batches D1 5 and D2 4
// (D2 at 7.5), a template product with 5, a product of another group with 2, and one not kept
// in stock.
struct Magazyn
{
    int mgz = 0, grupa = 0, podgrupa = 0, inna = 0;
    int a = 0, b = 0, c = 0, d = 0, szablon = 0, obcy = 0, niekontrolowany = 0;
    int d1 = 0, d2 = 0;

    Magazyn()
    {
        ++g_numer;
        mgz = whs_test::magazyn(QStringLiteral("INW-%1").arg(g_numer), QStringLiteral("I%1").arg(g_numer));
        grupa = inw_test::grupa(QStringLiteral("G"));
        podgrupa = inw_test::grupa(QStringLiteral("G2"), grupa);
        inna = inw_test::grupa(QStringLiteral("H"));
        a = produkt(QStringLiteral("A"), {}, grupa);
        b = produkt(QStringLiteral("B"), {}, podgrupa);
        c = produkt(QStringLiteral("C"), {}, grupa);
        d = produkt(QStringLiteral("D"), QStringLiteral("PARTIE_MAGAZYNOWE = 1"), grupa);
        szablon = produkt(QStringLiteral("S"), QStringLiteral("PRODUKT_DEFINIOWALNY_SZABLON = 1"), grupa);
        obcy = produkt(QStringLiteral("O"), {}, inna);
        niekontrolowany = produkt(QStringLiteral("N"), QStringLiteral("KONTROLUJ_STAN = 0"), grupa);
        przyjecie(mgz, a, "10");
        przyjecie(mgz, b, "5", "3");
        przyjecie(mgz, b, "5", "4");
        przyjecie(mgz, c, "10");
        d1 = przyjecie(mgz, d, "5", "2");
        d2 = przyjecie(mgz, d, "4", "7.5");
        wykonaj(QStringLiteral("UPDATE PARTIE SET NUMER_PARTII = 'D1-' || ID WHERE ID = %1").arg(d1));
        wykonaj(QStringLiteral("UPDATE PARTIE SET NUMER_PARTII = 'D2-' || ID, TERMIN_WAZNOSCI = '2027-06-30' WHERE ID "
                               "= %1")
                    .arg(d2));
        przyjecie(mgz, szablon, "5");
        przyjecie(mgz, obcy, "2");
    }

    // The count of the fixture: A 7, B 12, C as in the system, D1 3, D2 6, the template 2.
    int policzony(int grupaGpu = 0)
    {
        const int inw = rozpocznij(mgz, grupaGpu);
        policz(inw, a, "7");
        policz(inw, b, "12");
        policzPartie(inw, d1, "3");
        policzPartie(inw, d2, "6");
        policz(inw, szablon, "2");
        return inw;
    }
};

class InwentaryzacjaBaza : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { whs_test::aplikacja(); }
    void SetUp() override { wycena_test::odNowa(); }
};

TEST_F(InwentaryzacjaBaza, FillTakesTheGroupAndTheInitialValue)
{
    Magazyn m;
    const struct
    {
        const char *nazwa;
        int grupa;   // 0 all, 1 the fixture's group, 2 its subgroup
        int zero;
        const char *wpisy;   // "code=counted" in code order
    } przypadki[] = {
        {"all groups", 0, 0, "A=10.00 B=10.00 C=10.00 D=9.00 O=2.00 S=5.00"},
        {"a group and its subgroups", 1, 0, "A=10.00 B=10.00 C=10.00 D=9.00 S=5.00"},
        {"a subgroup", 2, 0, "B=10.00"},
        {"zero", 0, 1, "A=0.00 B=0.00 C=0.00 D=0.00 O=0.00 S=0.00"},
    };
    for (const auto &p : przypadki) {
        wykonaj(QStringLiteral("DELETE FROM INWENTARYZACJE WHERE FK_MGZ = %1").arg(m.mgz));
        const int g = p.grupa == 0 ? 0 : (p.grupa == 1 ? m.grupa : m.podgrupa);
        const int inw = rozpocznij(m.mgz, g, p.zero);
        EXPECT_EQ(
            tekst(QStringLiteral("SELECT LIST(X, ' ') FROM (SELECT LEFT(P.KOD, 1) || '=' || CAST(W.ILOSC_RZECZYWISTA "
                                 "AS NUMERIC(18,2)) AS X FROM INWENTARYZACJE_WPISY W JOIN PRODUKTY P ON P.ID = "
                                 "W.FK_PRD WHERE W.FK_INW = %1 ORDER BY P.KOD)")
                      .arg(inw)),
            QLatin1String(p.wpisy))
            << p.nazwa;
        // The batches of D in their positions, preset as their entry.
        const QString partie = tekst(QStringLiteral("SELECT COALESCE(LIST(CAST(A.ILOSC_RZECZYWISTA AS NUMERIC(18,2)), "
                                                    "' '), '') FROM (SELECT X.ILOSC_RZECZYWISTA FROM "
                                                    "INWENTARYZACJE_PARTIE X JOIN INWENTARYZACJE_WPISY W ON W.ID = "
                                                    "X.FK_IWP WHERE W.FK_INW = %1 ORDER BY X.FK_PRT) A")
                                         .arg(inw));
        EXPECT_EQ(partie, QLatin1String(p.grupa == 2 ? "" : (p.zero ? "0.00 0.00" : "5.00 4.00"))) << p.nazwa;
        EXPECT_EQ(tekst(QStringLiteral("SELECT DATA FROM INWENTARYZACJE WHERE ID = %1").arg(inw)),
                  QDate::currentDate().toString(Qt::ISODate))
            << p.nazwa;
    }
}

TEST_F(InwentaryzacjaBaza, TablesKeepTheirRules)
{
    Magazyn m;
    const int inw = rozpocznij(m.mgz);
    // The entry follows its batch positions.
    policzPartie(inw, m.d1, "1.5");
    EXPECT_EQ(
        tekst(
            QStringLiteral(
                "SELECT CAST(CAST(ILOSC_RZECZYWISTA AS NUMERIC(18,2)) AS VARCHAR(20)) FROM INWENTARYZACJE_WPISY WHERE "
                "ID = %1")
                .arg(wpis(inw, m.d))),
        QStringLiteral("5.50"));
    wykonaj(QStringLiteral("DELETE FROM INWENTARYZACJE_PARTIE WHERE FK_PRT = %1").arg(m.d2));
    EXPECT_EQ(
        tekst(
            QStringLiteral(
                "SELECT CAST(CAST(ILOSC_RZECZYWISTA AS NUMERIC(18,2)) AS VARCHAR(20)) FROM INWENTARYZACJE_WPISY WHERE "
                "ID = %1")
                .arg(wpis(inw, m.d))),
        QStringLiteral("1.50"));
    // Refused: counts below 0, another count's key over the running one.
    const QString odmowy[] = {
        QStringLiteral("UPDATE INWENTARYZACJE_WPISY SET ILOSC_RZECZYWISTA = -1 WHERE FK_INW = %1").arg(inw),
        QStringLiteral("UPDATE INWENTARYZACJE_PARTIE SET ILOSC_RZECZYWISTA = -1 WHERE FK_PRT = %1").arg(m.d1),
        QStringLiteral("UPDATE MAGAZYNY SET INWENTARYZACJA = %1 WHERE ID = %2").arg(inw + 1000).arg(m.mgz),
    };
    for (const QString &sql : odmowy)
        EXPECT_FALSE(wykonajWBazie(sql)) << sql.toStdString();
    EXPECT_EQ(ile(QStringLiteral("SELECT INWENTARYZACJA FROM MAGAZYNY WHERE ID = %1").arg(m.mgz)), inw);
    // Deleting the running count frees the warehouse and takes its entries.
    wykonaj(QStringLiteral("DELETE FROM INWENTARYZACJE WHERE ID = %1").arg(inw));
    EXPECT_EQ(ile(QStringLiteral("SELECT INWENTARYZACJA FROM MAGAZYNY WHERE ID = %1").arg(m.mgz)), 0);
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM INWENTARYZACJE_WPISY WHERE FK_INW = %1").arg(inw)), 0);
}

TEST_F(InwentaryzacjaBaza, CloseBooksExactlyTheDifferences)
{
    Magazyn m;
    const int inw = m.policzony();
    // A receipt in another warehouse during the count does not change the differences.
    const int inny = whs_test::magazyn(QStringLiteral("INW-X%1").arg(g_numer), QStringLiteral("X%1").arg(g_numer));
    przyjecie(inny, m.a, "3");
    const QStringList wynik = zamknij(inw);
    ASSERT_EQ(wynik.size(), 4);
    EXPECT_EQ(wynik[0].toInt(), inw);
    const int rw = wynik[1].toInt(), pw = wynik[2].toInt();
    ASSERT_GT(rw, 0);
    ASSERT_GT(pw, 0);
    EXPECT_EQ(linie(rw), QStringLiteral("A-%1=3.00 D-%2=2.00").arg(m.a).arg(m.d));
    EXPECT_EQ(linie(pw), QStringLiteral("B-%1=2.00 D-%2=2.00").arg(m.b).arg(m.d));
    // Both approved, numbered in their kinds, in the warehouse, named by the count.
    EXPECT_EQ(tekst(QStringLiteral("SELECT LIST(K.KOD || ':' || E.STATUS || ':' || IIF(E.NUMER > 0 AND E.KOD NOT "
                                   "STARTING WITH '#', 'n', '-') || ':' || IIF(E.FK_MGZ = %3, 'm', '-') || ':' || "
                                   "IIF(E.DATA_WYSTAWIENIA = CURRENT_DATE, 'd', '-'), ' ') FROM DOKUMENTY_EWIDENCJA E "
                                   "JOIN DOKUMENTY K ON K.ID = E.FK_DKM WHERE E.ID IN (%1, %2)")
                        .arg(rw)
                        .arg(pw)
                        .arg(m.mgz)),
              QStringLiteral("RW:2:n:m:d PW:2:n:m:d"));
    EXPECT_EQ(tekst(QStringLiteral("SELECT FK_DEW_ROZCHOD || ':' || FK_DEW_PRZYCHOD || ':' || STATUS FROM "
                                   "V_INWENTARYZACJE WHERE ID = %1")
                        .arg(inw)),
              QStringLiteral("%1:%2:1").arg(rw).arg(pw));
    EXPECT_EQ(ile(QStringLiteral("SELECT INWENTARYZACJA FROM MAGAZYNY WHERE ID = %1").arg(m.mgz)), 0);
    // The stock equals the count; D1 issued from D1, D2's surplus a new batch of its number.
    EXPECT_EQ(stan(m.mgz, m.a), QStringLiteral("7.00"));
    EXPECT_EQ(stan(m.mgz, m.b), QStringLiteral("12.00"));
    EXPECT_EQ(stan(m.mgz, m.c), QStringLiteral("10.00"));
    EXPECT_EQ(stan(m.mgz, m.d), QStringLiteral("9.00"));
    EXPECT_EQ(stan(m.mgz, m.szablon), QStringLiteral("5.00"));
    EXPECT_EQ(reszta(m.d1), QStringLiteral("3.00"));
    EXPECT_EQ(reszta(m.d2), QStringLiteral("4.00"));
    EXPECT_EQ(tekst(QStringLiteral("SELECT LIST(B.NUMER_PARTII || ':' || B.TERMIN_WAZNOSCI || ':' || CAST(B.PRT_ILOSC "
                                   "AS NUMERIC(18,2)) || ':' || IIF(B.FK_PRT_ZRODLO = B.ID, 'own', 'part')) FROM "
                                   "PARTIE B JOIN DOKUMENTY_POZYCJE D ON D.ID = B.FK_PRT_DPZ WHERE D.FK_DEW = %1 AND "
                                   "D.FK_PRD = %2")
                        .arg(pw)
                        .arg(m.d)),
              QStringLiteral("D2-%1:2027-06-30:2.00:own").arg(m.d2));
    // Receipt prices: D2's own, B's last purchase price.
    EXPECT_EQ(tekst(QStringLiteral("SELECT LIST(CAST(CENA_ZAKUPU AS NUMERIC(18,2)), ' ') FROM (SELECT CENA_ZAKUPU FROM "
                                   "DOKUMENTY_POZYCJE WHERE FK_DEW = %1 ORDER BY LP)")
                        .arg(pw)),
              QStringLiteral("4.00 7.50"));
    // The ledger's own tests find nothing.
    for (const int prd : {m.a, m.b, m.c, m.d}) {
        wykonaj(QStringLiteral("EXECUTE PROCEDURE P__TEST_STANY(%1, %2, 0, 1, 1, 1, 0)").arg(prd).arg(m.mgz));
        wykonaj(QStringLiteral("EXECUTE PROCEDURE P__TEST_PARTIE"));
    }
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM TESTY WHERE PRD_ID IN (%1, %2, %3, %4)")
                      .arg(m.a)
                      .arg(m.b)
                      .arg(m.c)
                      .arg(m.d)),
              0);
    // Once: a second close books nothing more.
    EXPECT_EQ(zamknij(inw)[0].toInt(), -1256);
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_EWIDENCJA WHERE FK_MGZ = %1 AND ID >= %2")
                      .arg(m.mgz)
                      .arg(rw)),
              2);
}

// An opening count: a product stored in the warehouse that has never been received there gets an
// entry from 0, and its count is received; a product stored elsewhere, an inactive one and one not
// kept in stock get none.
TEST_F(InwentaryzacjaBaza, OpeningCountTakesProductsStoredWithoutStock)
{
    Magazyn m;
    const QString tutaj = QStringLiteral("FK_MGZ = %1").arg(m.mgz);
    const int nowy = produkt(QStringLiteral("E"), tutaj, m.grupa);
    const int nieaktywny = produkt(QStringLiteral("F"), tutaj + QStringLiteral(", NIEAKTYWNY = 1"), m.grupa);
    const int niestanowy = produkt(QStringLiteral("G"), tutaj + QStringLiteral(", KONTROLUJ_STAN = 0"), m.grupa);
    const int gdzieIndziej = produkt(QStringLiteral("H"), {}, m.grupa);
    for (const int zero : {0, 1}) {
        SCOPED_TRACE(zero);
        wykonaj(QStringLiteral("DELETE FROM INWENTARYZACJE WHERE FK_MGZ = %1").arg(m.mgz));
        const int inw = rozpocznij(m.mgz, 0, zero);
        const auto wpisow = [inw](int prd) {
            return ile(QStringLiteral("SELECT COUNT(*) FROM INWENTARYZACJE_WPISY WHERE FK_INW = %1 AND FK_PRD = %2")
                           .arg(inw)
                           .arg(prd));
        };
        EXPECT_EQ(wpisow(nowy), 1);
        EXPECT_EQ(tekst(QStringLiteral("SELECT CAST(ILOSC_BAZA AS NUMERIC(18,2)) || ':' || CAST(ILOSC_RZECZYWISTA AS "
                                       "NUMERIC(18,2)) FROM V_INWENTARYZACJE_WPISY WHERE FK_INW = %1 AND FK_PRD = %2")
                            .arg(inw)
                            .arg(nowy)),
                  QStringLiteral("0.00:0.00"));
        for (const int bez : {nieaktywny, niestanowy, gdzieIndziej})
            EXPECT_EQ(wpisow(bez), 0) << bez;
    }
    const int inw = ile(QStringLiteral("SELECT MAX(ID) FROM INWENTARYZACJE WHERE FK_MGZ = %1").arg(m.mgz));
    policz(inw, nowy, "4");
    const QStringList wynik = zamknij(inw);
    ASSERT_EQ(wynik.size(), 4);
    ASSERT_GT(wynik[2].toInt(), 0) << qPrintable(wynik.join(u' '));
    EXPECT_EQ(stan(m.mgz, nowy), QStringLiteral("4.00"));
}

TEST_F(InwentaryzacjaBaza, SideWithoutDifferenceGetsNoDocument)
{
    Magazyn m;
    const int inw = rozpocznij(m.mgz);
    policz(inw, m.c, "11");
    const QStringList wynik = zamknij(inw);
    EXPECT_EQ(wynik[1], QStringLiteral("0"));
    EXPECT_EQ(linie(wynik[2].toInt()), QStringLiteral("C-%1=1.00").arg(m.c));
    EXPECT_EQ(tekst(QStringLiteral("SELECT COALESCE(FK_DEW_ROZCHOD, 0) FROM INWENTARYZACJE WHERE ID = %1").arg(inw)),
              QStringLiteral("0"));
}

// The receipt kind's row held by another workstation: its header cannot be numbered.
TEST_F(InwentaryzacjaBaza, FailingCloseLeavesEverythingAsItWas)
{
    Magazyn m;
    const int inw = m.policzony();
    const int dokumenty = ile(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_EWIDENCJA"));
    {
        vyn::fb::FbAttachment inne = TestDatabase::instance().openAttachment();
        vyn::fb::FbTransaction t(inne);
        ASSERT_TRUE(inne.execute(t, QStringLiteral("UPDATE DOKUMENTY SET UZT_ID = UZT_ID WHERE KOD = 'PW'")));
        EXPECT_EQ(zamknij(inw)[0].toInt(), -110);
        t.rollback();
    }
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_EWIDENCJA")), dokumenty);
    EXPECT_EQ(stan(m.mgz, m.a), QStringLiteral("10.00"));
    EXPECT_EQ(reszta(m.d1), QStringLiteral("5.00"));
    EXPECT_EQ(ile(QStringLiteral("SELECT INWENTARYZACJA FROM MAGAZYNY WHERE ID = %1").arg(m.mgz)), inw);
    EXPECT_EQ(ile(QStringLiteral("SELECT STATUS FROM V_INWENTARYZACJE WHERE ID = %1").arg(inw)), 0);
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM REZERWACJE R JOIN PARTIE B ON B.ID = R.FK_RZW_PRT WHERE "
                                 "B.RD_FK_PRT_PRD = %1")
                      .arg(m.d)),
              0);
    // Released, the close goes through.
    EXPECT_EQ(zamknij(inw)[0].toInt(), inw);
}

TEST_F(InwentaryzacjaBaza, TwoClosesAtOnceBookOnce)
{
    Magazyn m;
    const int inw = m.policzony();
    vyn::fb::FbAttachment pierwsze = TestDatabase::instance().openAttachment();
    vyn::fb::FbAttachment drugie = TestDatabase::instance().openAttachment();
    vyn::fb::FbTransaction t1(pierwsze);
    vyn::fb::FbTransaction t2(drugie);
    EXPECT_EQ(pierwsze.selectValue(t1, zamknijSql(inw)).toString().section(':', 0, 0).toInt(), inw);
    EXPECT_EQ(drugie.selectValue(t2, zamknijSql(inw)).toString().section(':', 0, 0).toInt(), -1256);
    EXPECT_TRUE(t1.commit());
    t2.rollback();
    EXPECT_EQ(zamknij(inw)[0].toInt(), -1256);
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_EWIDENCJA WHERE FK_MGZ = %1 AND FK_DKM IN (SELECT "
                                 "ID FROM DOKUMENTY WHERE KOD IN ('RW', 'PW'))")
                      .arg(m.mgz)),
              2);
}

TEST_F(InwentaryzacjaBaza, CloseRefusesReservationsAndUnmatchedBatches)
{
    Magazyn m;
    const int inw = m.policzony();
    // A reservation of 8 of A, counted 7: flagged and refused.
    const int dew = wycena_test::dokument("RW", m.mgz, QLatin1String(kDzien));
    const int dpz = wycena_test::pozycja(dew, m.a, "8");
    wykonaj(QStringLiteral("INSERT INTO REZERWACJE (ID, FK_RZW_DPZ, RZW_ILOSC) VALUES (NEXT VALUE FOR G_RZW_ID, %1, 8)")
                .arg(dpz));
    EXPECT_EQ(ile(QStringLiteral("SELECT NIEZGODNOSC FROM V_INWENTARYZACJE_WPISY WHERE ID = %1").arg(wpis(inw, m.a))),
              1);
    EXPECT_EQ(zamknij(inw)[0].toInt(), -1251);
    wykonaj(QStringLiteral("DELETE FROM REZERWACJE WHERE FK_RZW_DPZ = %1").arg(dpz));
    // An entry kept in batches that is not the sum of them: -1253, or -1252 for numbered units.
    wykonaj(QStringLiteral("UPDATE INWENTARYZACJE_WPISY SET ILOSC_RZECZYWISTA = 1 WHERE ID = %1").arg(wpis(inw, m.d)));
    EXPECT_EQ(zamknij(inw), (QStringList{"-1253", "0", "0", QString::number(wpis(inw, m.d))}));
    wykonaj(QStringLiteral("UPDATE PRODUKTY SET NSR_FORMAT = '[KOD]' WHERE ID = %1").arg(m.d));
    EXPECT_EQ(zamknij(inw)[0].toInt(), -1252);
    EXPECT_EQ(ile(QStringLiteral("SELECT INWENTARYZACJA FROM MAGAZYNY WHERE ID = %1").arg(m.mgz)), inw);
}

}   // namespace
