// SPDX-License-Identifier: GPL-3.0-or-later
// The consignment numbers the database draws from the configuration's pools, as a table of cases:
// the number of the next pool entry with its check digit and the pool advanced, the refused pools,
// a drawing undone with its transaction, two connections on one pool; a shipment made for a sales
// document and the database's refusal of a second shipment under one number.

#include "PrzesylkiTestSupport.h"

#include <QSet>

#include <gtest/gtest.h>

namespace przesylki_test {
namespace {

// Sets both pools back to ten unused numbers before each test and deletes the shipments after it,
// so tests that use up or misconfigure a pool, or insert a fixed number, don't affect the next
// one. Drawings go through wywolaj on the test's own connections, while pula and nastepnyZPuli set
// and read the pool outside those transactions. A drawing therefore has to be committed, or rolled
// back, before the pool's next number is compared.
class NumeracjaPrzesylek : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { aplikacja(); }
    void SetUp() override { pulePoDziesiec(); }
    void TearDown() override { wykonaj(QStringLiteral("DELETE FROM PRZESYLKI")); }

    // One drawing committed at once, through a connection of the test's own.
    static std::pair<int, QString> pobierz(int sposob)
    {
        // Each call attaches anew and commits even after a refusal, so no lock on the
        // configuration row outlives it. The commit is checked with EXPECT because ASSERT can't be
        // used in a function that returns a value.
        vyn::fb::FbAttachment db = TestDatabase::instance().attachment();
        vyn::fb::FbTransaction tr(db);
        const auto wynik = wywolaj(db, tr, QStringLiteral("EXECUTE PROCEDURE P_PRZ_POBIERZ_NUMER(%1)").arg(sposob));
        EXPECT_TRUE(tr.commit());
        return wynik;
    }
};

TEST_F(NumeracjaPrzesylek, DrawsThePoolsNextNumberWithItsCheckDigitOrRefusesThePool)
{
    struct Przypadek
    {
        const char *opis;
        int sposob;
        qint64 od;
        qint64 do_;
        // Equal to the end plus 1 it means a used-up pool (-1083). Below the start or further
        // beyond the end it is out of range (-1082).
        qint64 nastepny;
        int wynik;
        // 20 digits: "00", the 17 digits of the pool entry and the check digit; empty when the
        // drawing is refused.
        const char *numer;
        qint64 potem;   // the pool's next number afterwards
    };
    const qint64 p = kPulaPaczekOd;
    const qint64 b = kPulaPobraniaOd;
    // The check digit completes the sum of the 17 digits, weighted 3, 1, 3 and so on, to a
    // multiple of 10. The first parcel entry has 1 and 3 at odd places: 3 + 9 = 12, so 8. The
    // second adds a final 1: 15, so 5. The last adds a final 9: 39, so 1. The pool's bounds are
    // judged before its next number: the 16-digit pool has the ninth digit 5 that method 2 needs
    // and fails on length alone, and the crossing pool starts with a valid 3 but ends with a 5.
    const Przypadek przypadki[] = {
        {"the first parcel number", 1, p, p + 9, p, 1, "00100000003000000008", p + 1},
        {"the second", 1, p, p + 9, p + 1, 1, "00100000003000000015", p + 2},
        {"the last of the pool", 1, p, p + 9, p + 9, 1, "00100000003000000091", p + 10},
        {"the pool used up", 1, p, p + 9, p + 10, -1083, "", p + 10},
        {"the next number beyond the pool", 1, p, p + 9, p + 11, -1082, "", p + 11},
        {"the next number below the pool", 1, p + 1, p + 9, p, -1082, "", p},
        {"a start above its end", 1, p + 9, p, p + 9, -1081, "", p + 9},
        {"a start of 0", 1, 0, p + 9, p, -1081, "", p},
        {"the parcel pool of the cash-on-delivery digit", 1, b, b + 9, b, -1081, "", b},
        {"the first cash-on-delivery number", 2, b, b + 9, b, 1, "00100000005000000002", b + 1},
        {"the cash-on-delivery pool of the parcel digit", 2, p, p + 9, p, -1081, "", p},
        {"a pool of 16 digits", 2, 1000000050000000, 1000000050000009, 1000000050000000, -1081, "", 1000000050000000},
        {"a pool crossing to another ninth digit", 1, 10000000399999999, 10000000599999999, 10000000400000000, -1081,
         "", 10000000400000000},
    };
    // A refused pool must keep its next number, so potem equals nastepny in those rows; a
    // successful drawing moves it by exactly one, even past the end after the last entry.
    for (const Przypadek &c : przypadki) {
        SCOPED_TRACE(c.opis);
        pula(c.sposob, c.od, c.do_, c.nastepny);
        const auto [wynik, numer] = pobierz(c.sposob);
        EXPECT_EQ(wynik, c.wynik) << numer.toStdString();
        EXPECT_EQ(numer, QLatin1String(c.numer));
        EXPECT_EQ(nastepnyZPuli(c.sposob), c.potem);
    }
    // No pool for another method or none, the pools untouched.
    pulePoDziesiec();
    for (const int sposob : {0, 3, -1}) {
        EXPECT_EQ(pobierz(sposob).first, -1101) << sposob;
    }
    // Both pools were reset just before the loop, so the starting values show that the refused
    // methods advanced neither.
    EXPECT_EQ(nastepnyZPuli(1), p);
    EXPECT_EQ(nastepnyZPuli(2), b);
}

TEST_F(NumeracjaPrzesylek, NumbersOfOnePoolAreUniqueAndIncreasingUntilUsedUp)
{
    QStringList numery;
    // Ten drawings take the whole pool, which makes the eleventh, after the loop, the first to be
    // refused.
    for (int i = 0; i < 10; ++i) {
        const auto [wynik, numer] = pobierz(2);
        ASSERT_EQ(wynik, 1) << i;
        EXPECT_EQ(numer.size(), 20);
        // Index 10 is the ninth digit of the pool entry, after the two leading zeros.
        EXPECT_EQ(numer.at(10), QLatin1Char('5'));
        if (!numery.isEmpty()) {
            // Comparing text works as comparing numbers because the lengths are equal. The check
            // digit comes last, so it can't upset the order: ...0002 is followed by ...0019.
            EXPECT_GT(numer, numery.last());
        }
        numery << numer;
    }
    EXPECT_EQ(QSet<QString>(numery.begin(), numery.end()).size(), 10);
    EXPECT_EQ(pobierz(2).first, -1083);
}

TEST_F(NumeracjaPrzesylek, ADrawingRolledBackIsDrawnAgain)
{
    QString pierwszy;
    {
        vyn::fb::FbAttachment db = TestDatabase::instance().attachment();
        vyn::fb::FbTransaction tr(db);
        // The next number is a column of the configuration row, so a rollback restores it; a
        // Firebird sequence would keep its advance and leave a gap in the numbers.
        const auto wynik = wywolaj(db, tr, QStringLiteral("EXECUTE PROCEDURE P_PRZ_POBIERZ_NUMER(1)"));
        ASSERT_EQ(wynik.first, 1);
        pierwszy = wynik.second;
        ASSERT_TRUE(tr.rollback());
    }
    EXPECT_EQ(nastepnyZPuli(1), kPulaPaczekOd);
    EXPECT_EQ(pobierz(1).second, pierwszy);
}

TEST_F(NumeracjaPrzesylek, AnotherConnectionIsRefusedWhileThePoolIsHeldThenGetsTheFollowingNumber)
{
    vyn::fb::FbAttachment pierwsza = TestDatabase::instance().attachment();
    // Stays open across the inner block: its uncommitted update of the configuration row is what
    // the second connection runs into.
    vyn::fb::FbTransaction tr1(pierwsza);
    const auto numer1 = wywolaj(pierwsza, tr1, QStringLiteral("EXECUTE PROCEDURE P_PRZ_POBIERZ_NUMER(1)"));
    ASSERT_EQ(numer1.first, 1);
    {
        vyn::fb::FbAttachment druga = TestDatabase::instance().attachment();
        vyn::fb::FbTransaction tr2(druga);
        // Without waiting, the conflict is reported at once. A lock that waits would stall the
        // test, since tr1 is committed further down in this same thread.
        tr2.setLockTimeout(0);
        // The conflict comes back as a result code of the procedure; a failed statement would give
        // wywolaj's -99999 instead.
        EXPECT_EQ(wywolaj(druga, tr2, QStringLiteral("EXECUTE PROCEDURE P_PRZ_POBIERZ_NUMER(1)")).first, -1084);
        // The other pool's row is the same row: held too.
        EXPECT_EQ(wywolaj(druga, tr2, QStringLiteral("EXECUTE PROCEDURE P_PRZ_POBIERZ_NUMER(2)")).first, -1084);
        ASSERT_TRUE(tr2.rollback());
    }
    ASSERT_TRUE(tr1.commit());
    const auto numer2 = pobierz(1);
    ASSERT_EQ(numer2.first, 1);
    EXPECT_NE(numer2.second, numer1.second);
    // The pool's second entry: the refused attempts in between used up no number.
    EXPECT_EQ(numer2.second, QStringLiteral("00100000003000000015"));
}

TEST_F(NumeracjaPrzesylek, AShipmentIsMadeForADocumentWithItsMethodAmountAddresseeAndLink)
{
    struct Przypadek
    {
        const char *opis;
        // Counts when sposob is 0; otherwise sposob takes precedence.
        int sposobPlatnosci;   // the payment method's shipping method, 0 none
        int sposob;            // PI_SWS_ID
        const char *metoda;    // the shipment's method, "" NULL
        const char *kwota;
        bool numer;
    };
    const Przypadek przypadki[] = {
        {"cash on delivery by the payment method", 2, 0, "2", "123.45", true},
        {"a parcel by the payment method", 1, 0, "1", "0", true},
        {"a payment method without shipping method", 0, 0, "", "0", false},
        {"the method given overrides the payment method's", 1, 2, "2", "123.45", true},
        {"a third method given: no number", 0, 3, "3", "0", false},
    };
    // Method 3 must exist for the last case. The condition lets the insert run again on a database
    // that already has it.
    wykonaj(QStringLiteral("INSERT INTO SPOSOBY_WYSYLKI (ID, NAZWA) SELECT 3, 'Kurier' FROM RDB$DATABASE "
                           "WHERE NOT EXISTS (SELECT 1 FROM SPOSOBY_WYSYLKI WHERE ID = 3)"));
    for (const Przypadek &c : przypadki) {
        SCOPED_TRACE(c.opis);
        // The gross value is 123.45 in each case, but it becomes the amount to collect only when
        // the resulting method is 2; for the others 0.00 is expected.
        const Dokument d = dokumentSprzedazy(c.sposobPlatnosci, "123.45");
        vyn::fb::FbAttachment db = TestDatabase::instance().attachment();
        vyn::fb::FbTransaction tr(db);
        const auto [wynik, numer] =
            wywolaj(db, tr, QStringLiteral("EXECUTE PROCEDURE P_PRZ_GENERUJ(%1, %2, 7)").arg(d.id).arg(c.sposob));
        ASSERT_TRUE(tr.commit());
        // A positive result is the new shipment's ID, used in the queries below; refusals are
        // negative.
        ASSERT_GT(wynik, 0) << numer.toStdString();
        // One NULL turns the whole concatenated text into NULL, so the method and number, which
        // may be missing, are wrapped in COALESCE. A NULL in another column makes the comparison
        // fail. The 7 is the third argument of the call.
        EXPECT_EQ(tekstZBazy(QStringLiteral("SELECT COALESCE(FK_SWS, '') || '|' || KWOTA_POBRANIA || '|' || "
                                            "COALESCE(NUMER, '') || '|' || FK_KNT || '|' || PRIORYTET || '|' || "
                                            "UZT_ID || '|' || ADRESAT_NAZWA || '|' || ADRESAT_ULICA || '|' || "
                                            "ADRESAT_KODP || '|' || ADRESAT_MIASTO || '|' || ADRESAT_TELEFON || "
                                            "'|' || IIF(DATA = CURRENT_DATE, 'dziś', '') FROM PRZESYLKI WHERE ID = %1")
                                 .arg(wynik)),
                  QStringLiteral("%1|%2|%3|%4|1|7|Odbiorca %4|Polna 1|00-950|Warszawa|500600700|dziś")
                      .arg(QLatin1String(c.metoda))
                      .arg(QString::fromLatin1(c.kwota) == u"0" ? QStringLiteral("0.00") : QLatin1String(c.kwota))
                      .arg(numer)
                      .arg(d.kontrahent));
        EXPECT_EQ(numer.isEmpty(), !c.numer);
        if (c.numer) {
            EXPECT_EQ(numer.size(), 20);
            // The pools aren't reset between cases, so the number's exact value depends on earlier
            // rows; the length and the pool's digit are checked instead.
            EXPECT_EQ(numer.at(10), QLatin1Char(c.metoda[0] == '1' ? '3' : '5'));
        }
        EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM PRZ_2_DEW WHERE FK_PRZ = %1 AND FK_DEW = %2")
                             .arg(wynik)
                             .arg(d.id)),
                  1);
    }
}

TEST_F(NumeracjaPrzesylek, TheDocumentsDeliveryAddressIsTheAddressee)
{
    const Dokument d = dokumentSprzedazy(0, "10");
    const int adres = klucz("G_ADR_ID");
    // Each field differs from the contractor's own address set by dokumentSprzedazy, so a value
    // taken from the wrong place would show.
    wykonaj(QStringLiteral("INSERT INTO ADRESY (ID, FK_ADR_KNT, NAZWA, ADRES, KOD_POCZTOWY, MIASTO, TEL) VALUES "
                           "(%1, %2, 'Magazyn', 'Leśna 5', '30-001', 'Kraków', '123')")
                .arg(adres)
                .arg(d.kontrahent));
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET FK_DEW_ADR = %1 WHERE ID = %2").arg(adres).arg(d.id));
    vyn::fb::FbAttachment db = TestDatabase::instance().attachment();
    vyn::fb::FbTransaction tr(db);
    const int wynik = wywolaj(db, tr, QStringLiteral("EXECUTE PROCEDURE P_PRZ_GENERUJ(%1, 0, 1)").arg(d.id)).first;
    ASSERT_TRUE(tr.commit());
    ASSERT_GT(wynik, 0);
    EXPECT_EQ(tekstZBazy(QStringLiteral("SELECT ADRESAT_NAZWA || '|' || ADRESAT_ULICA || '|' || ADRESAT_KODP || '|' "
                                        "|| ADRESAT_MIASTO || '|' || ADRESAT_TELEFON FROM PRZESYLKI WHERE ID = %1")
                             .arg(wynik)),
              QStringLiteral("Magazyn|Leśna 5|30-001|Kraków|123"));
}

TEST_F(NumeracjaPrzesylek, ARefusedDrawingOrAMissingDocumentMakesNothing)
{
    // Counts are compared before and after, as the tables needn't be empty: TearDown deletes from
    // PRZESYLKI alone.
    const int przed = liczba(QStringLiteral("SELECT COUNT(*) FROM PRZESYLKI"));
    const int linkow = liczba(QStringLiteral("SELECT COUNT(*) FROM PRZ_2_DEW"));
    // The next number is the end plus 1, the used-up state, so the document's method 2 has nothing
    // to draw.
    pula(2, kPulaPobraniaOd, kPulaPobraniaOd + 9, kPulaPobraniaOd + 10);
    const Dokument d = dokumentSprzedazy(2, "5");
    vyn::fb::FbAttachment db = TestDatabase::instance().attachment();
    vyn::fb::FbTransaction tr(db);
    EXPECT_EQ(wywolaj(db, tr, QStringLiteral("EXECUTE PROCEDURE P_PRZ_GENERUJ(%1, 0, 1)").arg(d.id)),
              std::make_pair(-1083, QString()));
    EXPECT_EQ(wywolaj(db, tr, QStringLiteral("EXECUTE PROCEDURE P_PRZ_GENERUJ(-5, 0, 1)")),
              std::make_pair(-463, QString()));
    // The number for the document's payment method: used up, or no pool for the method.
    EXPECT_EQ(wywolaj(db, tr, QStringLiteral("EXECUTE PROCEDURE P_DEW_GEN_NUMER_PRZESYLKI(%1)").arg(d.id)).first,
              -1083);
    // Committed, not rolled back: rows left behind by the refused calls would then show in the
    // counts.
    ASSERT_TRUE(tr.commit());
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM PRZESYLKI")), przed);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM PRZ_2_DEW")), linkow);
    const Dokument bezPuli = dokumentSprzedazy(0, "5");
    const Dokument paczka = dokumentSprzedazy(1, "5");
    vyn::fb::FbTransaction tr2(db);
    EXPECT_EQ(wywolaj(db, tr2, QStringLiteral("EXECUTE PROCEDURE P_DEW_GEN_NUMER_PRZESYLKI(%1)").arg(bezPuli.id)).first,
              -1101);
    // Nothing has drawn from the parcel pool since SetUp, so this is its first number; the
    // rollback below gives it back.
    EXPECT_EQ(wywolaj(db, tr2, QStringLiteral("EXECUTE PROCEDURE P_DEW_GEN_NUMER_PRZESYLKI(%1)").arg(paczka.id)),
              std::make_pair(1, QStringLiteral("00100000003000000008")));
    ASSERT_TRUE(tr2.rollback());
}

TEST_F(NumeracjaPrzesylek, TheDatabaseRefusesASecondShipmentOfOneNumberButNotOfEmptyOnes)
{
    // The number is passed as SQL text with its own quotes, so that NULL can be inserted as well
    // as a string.
    const auto wstaw = [](const QString &numer) {
        return wykonajWBazie(
            QStringLiteral("INSERT INTO PRZESYLKI (ID, NUMER, FK_KNT) VALUES (NEXT VALUE FOR G_PRZ_ID, "
                           "%1, 1)")
                .arg(numer));
    };
    EXPECT_TRUE(wstaw(QStringLiteral("'%1'").arg(kNumerPaczki)));
    EXPECT_FALSE(wstaw(QStringLiteral("'%1'").arg(kNumerPaczki)));
    // Each value comes twice because it is the second insert that would collide. A plain unique
    // key in Firebird accepts repeated NULLs but not repeated empty strings, so both are tried.
    for (const char *pusty : {"''", "''", "NULL", "NULL"}) {
        EXPECT_TRUE(wstaw(QLatin1String(pusty))) << pusty;
    }
}

}   // namespace
}   // namespace przesylki_test
