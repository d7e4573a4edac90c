// SPDX-License-Identifier: GPL-3.0-or-later
// The subscriptions on the test program's database: the date rule (month ends, leap years, periods),
// the placeholders, the validation with its series questions, the issuing procedure (price sources,
// discount, currency, refusals, two connections) and the issue run over real subscribers, read back
// from V_DEW_ABN.

#include "SalTestSupport.h"
#include "uLogAbn.h"
#include "uvynFireBirdErrorCodes.h"
#include "uvynStoredProc.h"

#include <QDate>

#include <algorithm>

#include <gtest/gtest.h>

namespace abonamenty_test {

using namespace sal_test;
using vyn::rtl::MessageAnswer;

// What every case reads: a service at 23 %, a net price list pricing it at 100.00, a contractor on it.
struct Swiat
{
    int usluga = 0;
    int cennik = 0;
    // Priced in currency 2 with gross prices, and given no price for the service, so a subscriber
    // put on it must bring its own price.
    int cennikEur = 0;
    int platnosc = 0;
};

// The keys come from a function-local static: the first call inserts the rows and every later call
// returns the same keys without touching the database. Cases may read these rows but should not
// change them, since later cases rely on the same price and payment term.
const Swiat &swiat()
{
    static const Swiat s = [] {
        Swiat w;
        w.usluga = klucz("G_PRD_ID");
        // arg() replaces every occurrence of the marker, so the key also ends up in the code: key
        // 57 gives 'ABN57'. That keeps codes distinct and lets a case rebuild the expected code
        // from the key alone.
        wykonaj(QStringLiteral("INSERT INTO PRODUKTY (ID, KOD, NAZWA, USLUGA, FK_SVT_SPRZEDAZ) "
                               "VALUES (%1, 'ABN%1', 'Serwis', 1, 1)")
                    .arg(w.usluga));
        w.cennik = klucz("G_CNN_ID");
        wykonaj(
            QStringLiteral("INSERT INTO CENNIKI (ID, FK_WLT, KOD, BRUTTO) VALUES (%1, 1, 'ABNC%1', 0)").arg(w.cennik));
        w.cennikEur = klucz("G_CNN_ID");
        wykonaj(QStringLiteral("INSERT INTO CENNIKI (ID, FK_WLT, KOD, BRUTTO) VALUES (%1, 2, 'ABNE%1', 1)")
                    .arg(w.cennikEur));
        // MATCHING makes the pair of list and service the lookup key: a row already there is
        // updated, otherwise one is inserted. Either way the service costs 100 on this list.
        wykonaj(QStringLiteral("UPDATE OR INSERT INTO CENY (ID, FK_CNN, FK_PRD, CENA, CENA_WALUTA) "
                               "VALUES (NEXT VALUE FOR G_CEN_ID, %1, %2, 100, 100) MATCHING (FK_CNN, FK_PRD)")
                    .arg(w.cennik)
                    .arg(w.usluga));
        // The 14 days are what the procedure case reads back: a document of 2013-05-15 falls due
        // on 2013-05-29.
        w.platnosc = klucz("G_SZP_ID");
        wykonaj(QStringLiteral("INSERT INTO SPOSOB_ZAPLATY (ID, KOD, NAZWA, TERMIN_ZAPLATY) "
                               "VALUES (%1, 'P14_%1', 'Przelew 14', 14)")
                    .arg(w.platnosc));
        return w;
    }();
    return s;
}

// A contractor on the price list with the discount; its key.
int kontrahent(int cennik, double rabat = 0)
{
    const int id = klucz("G_KNT_ID");
    // The discount is stored as a positive percentage. It reaches a document only when the
    // subscriber's own flag asks for it, and there it shows as a negative number.
    wykonaj(QStringLiteral("INSERT INTO KONTRAHENCI (ID, KOD, NAZWA, FK_CNN, RABAT) VALUES (%1, 'AK%1', 'Abonent %1', "
                           "%2, %3)")
                .arg(id)
                .arg(cennik)
                .arg(rabat));
    return id;
}

// A subscription of the service; its key.
int abonament(int okres, int dzien, const QString &nazwa = QStringLiteral("Abonament %M %R"), double ilosc = 1,
              const QString &uwagi = QStringLiteral("Za %DT"))
{
    const int id = klucz("G_ABN_ID");
    // The templates reach the table unexpanded, because arg() only recognises a percent sign
    // followed by digits and leaves %M, %R and %DT alone. A name or note containing something like
    // %7 would be filled by the later arg() calls, so such text must not be passed here. The
    // series 'AB' is the one expected on the issued documents.
    wykonaj(QStringLiteral("INSERT INTO ABONAMENTY (ID, FK_PRD, KOD, NAZWA, OKRES, OKRES_SZCZEGOLY, UWAGI, "
                           "SYGNATURA, FK_SZP, ILOSC) VALUES (%1, %2, 'ABN%1', '%3', %4, %5, '%6', 'AB', %7, %8)")
                .arg(id)
                .arg(swiat().usluga)
                .arg(nazwa)
                .arg(okres)
                .arg(dzien)
                .arg(uwagi)
                .arg(swiat().platnosc)
                .arg(ilosc));
    return id;
}

// One subscriber row, filled by position in the cases, so the order of the fields matters: {0, {},
// {}, 1, list, 50, 0} means an own price of 50 on that list. The defaults describe a subscriber
// with no term, priced from the contractor's list without discount.
struct Abonent
{
    int knt = 0;
    // First day of the term; empty is stored as NULL, meaning no start limit.
    QString od;
    // Last day of the term, itself included. Left empty, the issue run issues nothing unless its
    // parameters bring an end date.
    QString doDnia;
    // Price source: 0 takes the price from the contractor's list, 1 takes cenaWlasna.
    int cena = 0;
    // With an own price, this list decides the currency and whether the price is net or gross. It
    // stays 0 when the contractor's list is used.
    int cnn = 0;
    double cenaWlasna = 0;
    // 1 applies the contractor's discount to the line, 0 ignores it even when the contractor has
    // one.
    int rabatKnt = 0;
};

int abonent(int abn, const Abonent &a)
{
    const int id = klucz("G_ABN2KNT_ID");
    // Builds a complete SQL literal, quotes included, so that an empty string becomes NULL and not
    // an invalid date ''.
    auto data = [](const QString &d) { return d.isEmpty() ? QStringLiteral("NULL") : u'\'' + d + u'\''; };
    // The column order differs from the field order of Abonent: RABAT_KNT comes before
    // CENA_WLASNA. The arg() calls follow the columns, and both dates go in through one
    // two-argument call that fills %5 and %6 together.
    wykonaj(QStringLiteral("INSERT INTO ABN_2_KNT (ID, FK_ABN, FK_KNT, FK_CNN, DATA_OD, DATA_DO, CENA, RABAT_KNT, "
                           "CENA_WLASNA) VALUES (%1, %2, %3, %4, %5, %6, %7, %8, %9)")
                .arg(id)
                .arg(abn)
                .arg(a.knt)
                .arg(a.cnn)
                .arg(data(a.od), data(a.doDnia))
                .arg(a.cena)
                .arg(a.rabatKnt)
                .arg(a.cenaWlasna));
    return id;
}

// The issue dates of the subscription's documents for the contractor, in order.
QStringList daty(int abn, int knt)
{
    // The rows are sorted in the inner query because LIST has no ordering of its own; the cases
    // compare whole lists, so the order matters.
    const QString lista = tekstZBazy(QStringLiteral("SELECT LIST(D, ',') FROM (SELECT CAST(DATA_WYSTAWIENIA AS "
                                                    "VARCHAR(10)) AS D FROM V_DEW_ABN WHERE FK_ABN = %1 AND FK_KNT = "
                                                    "%2 ORDER BY DATA_WYSTAWIENIA)")
                                         .arg(abn)
                                         .arg(knt));
    // Splitting an empty string would give a list with one empty element, which would not equal
    // the empty list expected when no document exists.
    return lista.isEmpty() ? QStringList() : lista.split(u',');
}

// One call of the issuing procedure through the program's record: 1 accepted, -1 refused.
int wystaw(int a2k, const QString &data, const QString &uwagi = QStringLiteral("Uwagi"),
           const QString &nazwa = QStringLiteral("Linia"))
{
    // The date travels as text in year-month-day form, and the first parameter is user 1. Notes
    // and line name are passed ready made: the procedure gets final text, while placeholders are
    // expanded by the issue run.
    TvynRecord we{{QStringLiteral("PI_UZT_ID"), QStringLiteral("1")},
                  {QStringLiteral("PI_A2K_ID"), QString::number(a2k)},
                  {QStringLiteral("PI_DATA"), data},
                  {QStringLiteral("PI_UWAGI"), uwagi},
                  {QStringLiteral("PI_PRD_NAZWA"), nazwa}};
    TvynRecord wy;
    // The output record only has to be there; callers judge by the return value and read the
    // document back from the database.
    return AppIF->Procs.Val(IDX("SPI_P_ABN_WYSTAW_DOKUMENT"))->Execute(&we, &wy);
}

// ---- the date rule ----

TEST(AbonamentyDaty, TheNextIssueDateFollowsThePeriodKindAndDay)
{
    struct Przypadek
    {
        const char *od;
        // 0 weekly, 1 monthly, 2 quarterly, 3 yearly; other values give no date.
        int rodzaj;
        // Its meaning depends on the kind: weekday from 1 for Monday to 7 for Sunday, day of the
        // month, day of the quarter or day of the year.
        int dzien;
        const char *oczekiwana;
    };
    // The kinds treat the starting date differently. Weekly and monthly move past it: the 15th
    // with day 15 gives the 15th of the next month. Quarterly may return the date itself, so a
    // caller looping over dates has to step forward on its own. A February too short for the day
    // is skipped, whereas a quarter too short is cut to its last day: the first quarter of 2013
    // has 90 days, so day 92 gives 31 March.
    const Przypadek przypadki[] = {
        {"2013-05-13", 0, 1, "2013-05-20"},    // a Monday: the next Monday
        {"2013-05-19", 0, 1, "2013-05-20"},    // a Sunday: the day after
        {"2013-05-19", 0, 7, "2013-05-26"},    // Sunday 7 from a Sunday: a week on
        {"2013-01-31", 1, 31, "2013-03-31"},   // February has no 31st
        {"2013-04-15", 1, 15, "2013-05-15"},   // the 15th: the 15th of next month
        {"2013-01-31", 1, 30, "2013-03-30"},   // February has no 30th
        {"2012-01-31", 1, 29, "2012-02-29"},   // a leap February has its 29th
        {"2013-01-31", 1, 29, "2013-03-29"},   // a common one has not
        {"2013-05-15", 1, 0, "2013-05-15"},    // day 0: the date itself
        {"2013-12-20", 1, 5, "2014-01-05"},    // over the year's end
        {"2013-01-01", 2, 92, "2013-03-31"},   // day 92 beyond the first quarter: its last day
        {"2013-04-01", 2, 92, "2013-06-30"},
        {"2013-07-01", 2, 92, "2013-09-30"},
        {"2013-10-01", 2, 92, "2013-12-31"},
        {"2012-01-01", 2, 92, "2012-03-31"},   // leap year: 31 March is day 91
        {"2013-03-31", 2, 92, "2013-03-31"},   // the scan starts on the date itself
        {"2013-02-15", 2, 1, "2013-04-01"},    // past day 1: the next quarter's first day
        {"2013-01-01", 2, 1, "2013-01-01"},
        {"2013-01-01", 3, 60, "2013-03-01"},   // a common year: 1 March
        {"2012-01-01", 3, 60, "2012-02-29"},   // a leap year: 29 February
        {"2013-03-02", 3, 60, "2014-03-01"},   // past the day: next year
        {"2012-01-01", 3, 366, "2012-12-31"},
        {"2013-05-15", 4, 1, ""},   // no such kind
        {"2013-05-15", -1, 1, ""},
        {"", 1, 15, ""},   // no date
    };
    // EXPECT lets the remaining rows run after a mismatch, and the streamed text tells which row
    // failed, since all rows share one source line.
    for (const Przypadek &p : przypadki)
        EXPECT_EQ(LogAbn::WyznaczDate(QLatin1String(p.od), p.rodzaj, p.dzien), QLatin1String(p.oczekiwana))
            << p.od << " kind " << p.rodzaj << " day " << p.dzien;
}

// The quarter's count restarts at its first day. For 2013-10-01 the year's day is 274 and 90 + 91
// + 92 = 273 days have passed in the earlier quarters, which leaves day 1. The leap rows check
// that 29 February moves the year's count: 31 March is day 90 in 2013 and day 91 in 2012.
TEST(AbonamentyDaty, DaysAreCountedWithinTheYearAndTheQuarter)
{
    struct Przypadek
    {
        QDate data;
        int rok;
        int kwartal;
    };
    const Przypadek przypadki[] = {
        {QDate(2013, 1, 1), 1, 1},   {QDate(2013, 12, 31), 365, 92}, {QDate(2012, 12, 31), 366, 92},
        {QDate(2013, 4, 1), 91, 1},  {QDate(2012, 3, 31), 91, 91},   {QDate(2013, 3, 31), 90, 90},
        {QDate(2013, 7, 1), 182, 1}, {QDate(2013, 10, 1), 274, 1},   {QDate(2013, 6, 30), 181, 91},
    };
    for (const Przypadek &p : przypadki) {
        EXPECT_EQ(LogAbn::DayOfYear(p.data), p.rok) << p.data.toString().toStdString();
        EXPECT_EQ(LogAbn::DayOfQuarter(p.data), p.kwartal) << p.data.toString().toStdString();
    }
    // Month 13 makes an invalid QDate, for which the count is -1 and not a usable day number.
    EXPECT_EQ(LogAbn::DayOfQuarter(QDate(2013, 13, 1)), -1);
}

TEST(AbonamentyDaty, TheCountTakesItsPolishNoun)
{
    // The last digit alone does not decide. 2, 3 and 4 take "dokumenty", and so do 22 and 102, but
    // 12 and 112 do not; 21 takes "dokumentów" although it ends in 1. The leading space belongs to
    // the result, because the message puts the noun straight after the number.
    const std::pair<int, const char *> przypadki[] = {
        {0, " dokumentów"},  {1, " dokument"},     {2, " dokumenty"},   {3, " dokumenty"},  {4, " dokumenty"},
        {5, " dokumentów"},  {12, " dokumentów"},  {21, " dokumentów"}, {22, " dokumenty"}, {24, " dokumenty"},
        {25, " dokumentów"}, {112, " dokumentów"}, {102, " dokumenty"},
    };
    // The literals hold UTF-8 bytes, so they need fromUtf8; read as Latin-1, the "ó" would turn
    // into two characters and never match.
    for (const auto &[n, rzeczownik] : przypadki)
        EXPECT_EQ(LogAbn::Rzeczownik(n), QString::fromUtf8(rzeczownik)) << n;
}

// ---- the database ----

class Abonamenty : public ListaTest
{
protected:
    // Prepares what the issue run depends on: the shared rows, the right to issue sales documents
    // and a fixed program date.
    void SetUp() override
    {
        ListaTest::SetUp();
        swiat();
        prawa(QStringLiteral("UPR_SPR_WDK"));
        // Pins the program's today to Wednesday 2013-05-15. The run's expected dates are counted
        // from it for subscribers without an earlier document, so changing it changes those
        // tables.
        AppData->Data = QDateTime(QDate(2013, 5, 15), QTime(12, 0));
    }
    // AppData is shared between cases, so the real time is put back; otherwise cases of other
    // fixtures would run in May 2013.
    void TearDown() override { AppData->Data = QDateTime::currentDateTime(); }
    LogAbn logika;
};

TEST_F(Abonamenty, TheProcedureMakesOneDraftInvoicePricedByTheSubscriberRule)
{
    struct Przypadek
    {
        const char *nazwa;
        int cennikKontrahenta;   // 0: the net list, 1: a list with no price for the service
        double rabat;
        // Its contractor key stays 0 in the table and is filled in the loop, where each row gets a
        // new contractor.
        Abonent abonent;
        double ilosc;
        const char *waluta;
        int brutto;
        double cena;
        // The discount as the document line stores it, negative for a reduction.
        double rabatLinii;
        // Compared only when the list is net; the gross row carries 0 here as a filler.
        double netto;
    };
    // A list without a price for the service. The procedure does not refuse such a subscriber: it
    // issues the document with a price of 0.
    const int bezCeny = klucz("G_CNN_ID");
    wykonaj(QStringLiteral("INSERT INTO CENNIKI (ID, FK_WLT, KOD) VALUES (%1, 1, 'ABNB%1')").arg(bezCeny));
    // The discount row in numbers: 2 pieces at 100 less 10 % give 180 net, and 23 % of that is
    // 41.40 VAT. The row after it has the same contractor discount but the flag left at 0, so it
    // stays at 200.
    const Przypadek przypadki[] = {
        {"the contractor's list", 0, 0, {}, 2, "PLN", 0, 100, 0, 200},
        {"with the contractor's discount", 0, 10, {0, {}, {}, 0, 0, 0, 1}, 2, "PLN", 0, 100, -10, 180},
        {"the discount not applied", 0, 10, {}, 2, "PLN", 0, 100, 0, 200},
        {"the own price in a gross EUR list", 0, 0, {0, {}, {}, 1, swiat().cennikEur, 50, 0}, 1, "EUR", 1, 50, 0, 0},
        {"no price on the contractor's list", 1, 0, {}, 1, "PLN", 0, 0, 0, 0},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        // A new subscription for each row, so that the lookup by FK_ABN below finds exactly one
        // document. Its name differs from the line name passed later, which shows that the line
        // takes the parameter and not the subscription's name.
        const int abn = abonament(1, 15, QStringLiteral("Usługa"), p.ilosc);
        Abonent a = p.abonent;
        a.knt = kontrahent(p.cennikKontrahenta == 0 ? swiat().cennik : bezCeny, p.rabat);
        const int a2k = abonent(abn, a);
        // ASSERT, because everything below reads the document this call makes. The key inside both
        // texts ties them to this row of the table.
        ASSERT_EQ(wystaw(a2k, QStringLiteral("2013-05-15"), QStringLiteral("Uwagi %1").arg(abn),
                         QStringLiteral("Linia %1").arg(abn)),
                  1);
        const QString dew = tekstZBazy(QStringLiteral("SELECT ID FROM V_DEW_ABN WHERE FK_ABN = %1").arg(abn));
        ASSERT_FALSE(dew.isEmpty());
        EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM DEW_2_ABN WHERE FK_ABN = %1").arg(abn)), 1);
        // Joining the columns into one string checks them all in a single comparison.
        // Concatenating a NULL gives NULL in SQL, so a missing value in any column spoils the
        // whole string and fails the check.
        EXPECT_EQ(tekstZBazy(QStringLiteral("SELECT K.KOD || '/' || E.STATUS || '/' || E.DATA_WYSTAWIENIA || '/' || "
                                            "E.TERMIN_ZAPLATY || '/' || E.UWAGI || '/' || E.SERIA || '/' || "
                                            "E.FK_KNT || '/' || W.KOD || '/' || E.DEW_CENY_BRUTTO "
                                            "FROM DOKUMENTY_EWIDENCJA E JOIN DOKUMENTY K ON K.ID = E.FK_DKM "
                                            "JOIN WALUTY W ON W.ID = E.FK_WLT WHERE E.ID = %1")
                                 .arg(dew)),
                  QStringLiteral("FA/1/2013-05-15/2013-05-29/Uwagi %1/AB/%2/%3/%4")
                      .arg(abn)
                      .arg(a.knt)
                      .arg(QLatin1String(p.waluta))
                      .arg(p.brutto));
        // COUNT must be 1, and then each MIN is simply the value on that only line. The numbers
        // are compared as text with four decimals, so 2 pieces must read 2.0000 and a discount of
        // 10 must read -10.0000.
        EXPECT_EQ(
            tekstZBazy(
                QStringLiteral(
                    "SELECT COUNT(*) || '/' || MIN(PRD_NAZWA) || '/' || CAST(MIN(ILOSC) AS NUMERIC(18,4)) || '/' || "
                    "MIN(CENA_WALUTA) || '/' || MIN(RABAT) || '/' || MIN(FK_PRD) "
                    "FROM DOKUMENTY_POZYCJE WHERE FK_DEW = %1")
                    .arg(dew)),
            QStringLiteral("1/Linia %1/%2/%3/%4/%5")
                .arg(abn)
                .arg(QString::number(p.ilosc, 'f', 4), QString::number(p.cena, 'f', 4),
                     QString::number(p.rabatLinii, 'f', 4))
                .arg(swiat().usluga));
        if (p.brutto == 0) {
            EXPECT_DOUBLE_EQ(
                wartoscZBazy(QStringLiteral("SELECT WARTOSC_NETTO FROM V_DEW_ABN WHERE ID = %1").arg(dew)).toDouble(),
                p.netto);
            // EXPECT_DOUBLE_EQ allows for the rounding of the last binary digits, which the
            // product with 0.23 needs.
            EXPECT_DOUBLE_EQ(
                wartoscZBazy(QStringLiteral("SELECT WARTOSC_VAT FROM V_DEW_ABN WHERE ID = %1").arg(dew)).toDouble(),
                p.netto * 0.23);
        }
    }
}

TEST_F(Abonamenty, TheProcedureRefusesADateIssuedAlreadyAndAMissingSubscriber)
{
    const int abn = abonament(1, 15);
    const int knt = kontrahent(swiat().cennik);
    const int a2k = abonent(abn, {knt, {}, {}, 0, 0, 0, 0});
    ASSERT_EQ(wystaw(a2k, QStringLiteral("2013-05-15")), 1);
    // Counted after the first, accepted document, so that the check at the end shows whether any
    // refused call left a document behind.
    const int dokumenty = liczba(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_EWIDENCJA"));
    EXPECT_EQ(wystaw(a2k, QStringLiteral("2013-05-15")), -1);
    // The refusal carries its Polish sentence, which the refusals' table shows as it is.
    QString blad;
    // The call through the program's record only returns -1, so the procedure is run directly here
    // to get at the text of the exception.
    EXPECT_FALSE(wykonajWBazie(
        QStringLiteral("EXECUTE PROCEDURE P_ABN_WYSTAW_DOKUMENT(1, %1, '2013-05-15', '', 'L')").arg(a2k), &blad));
    EXPECT_TRUE(blad.contains(QStringLiteral("Dokument abonamentu z dnia 2013-05-15 już wystawiono.")))
        << blad.toStdString();
    // The sentence reaches the user only if the exception's name is on this list, so renaming the
    // exception in the database means changing the list too.
    EXPECT_TRUE(TvynFireBirdErrorCodes::wyjatkiZTekstem().end()
                != std::find_if(TvynFireBirdErrorCodes::wyjatkiZTekstem().begin(),
                                TvynFireBirdErrorCodes::wyjatkiZTekstem().end(),
                                [](const char *n) { return QLatin1String(n) == u"E_ABN_WYSTAW"; }));
    // The next day has not been issued yet, so the only reason left for a refusal is the missing
    // subscriber: key 0 first, then a key far above the existing ones.
    EXPECT_EQ(wystaw(0, QStringLiteral("2013-05-16")), -1);
    EXPECT_EQ(wystaw(a2k + 100000, QStringLiteral("2013-05-16")), -1);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_EWIDENCJA")), dokumenty);
    EXPECT_EQ(daty(abn, knt), QStringList{QStringLiteral("2013-05-15")});
}

TEST_F(Abonamenty, TwoConnectionsIssuingOneSubscriberDateMakeOneDocument)
{
    const int abn = abonament(1, 15);
    const int knt = kontrahent(swiat().cennik);
    const int a2k = abonent(abn, {knt, {}, {}, 0, 0, 0, 0});
    {
        // The other workstation's issue, not committed yet, holds the subscriber row.
        vyn::fb::FbAttachment db = TestDatabase::instance().attachment();
        // A second transaction, kept open on purpose: until it commits, its document is invisible
        // to the program's connection and only the row lock can stop a duplicate.
        vyn::fb::FbTransaction tr(db);
        ASSERT_TRUE(db.execute(tr,
                               QStringLiteral("EXECUTE PROCEDURE P_ABN_WYSTAW_DOKUMENT(1, %1, '2013-06-15', '', "
                                              "'Linia')")
                                   .arg(a2k)));
        // This must come back with a refusal and not wait for the lock without limit: the commit
        // that frees the row comes later in this same thread.
        EXPECT_EQ(wystaw(a2k, QStringLiteral("2013-06-15")), -1);
        ASSERT_TRUE(tr.commit());
    }
    // Now the lock is gone and the refusal has another ground, the committed document of that
    // date.
    EXPECT_EQ(wystaw(a2k, QStringLiteral("2013-06-15")), -1);
    EXPECT_EQ(daty(abn, knt), QStringList{QStringLiteral("2013-06-15")});
}

TEST_F(Abonamenty, ThePreviousDocumentIsTheLatestBeforeTheDate)
{
    const int abn = abonament(1, 15);
    const int a2k = abonent(abn, {kontrahent(swiat().cennik), {}, {}, 0, 0, 0, 0});
    ASSERT_EQ(wystaw(a2k, QStringLiteral("2013-01-15")), 1);
    ASSERT_EQ(wystaw(a2k, QStringLiteral("2013-02-15")), 1);
    // Asks the procedure for the key of the previous document and turns it into that document's
    // date. The key 0 means there is none and is returned as it is.
    auto poprzedni = [&](const char *data) {
        TAppMapa we{{QStringLiteral("PI_ID_ABN"), QString::number(abn)},
                    {QStringLiteral("PI_DEW_DATA_WYSTAWIENIA"), QLatin1String(data)}};
        TAppMapa wy;
        AppLog::SPExecute(IDX("SPI_P_ABN_PREV_DEW"), &we, &wy);
        const QString dew = AppLog::vynValue(&wy, QStringLiteral("PO_ID_DEW_PREV")).trimmed();
        return dew == u"0"
            ? dew
            : tekstZBazy(
                QStringLiteral("SELECT DATA_WYSTAWIENIA FROM DOKUMENTY_EWIDENCJA WHERE ID = %1").arg(dew.toInt()));
    };
    EXPECT_EQ(poprzedni("2013-03-15"), QStringLiteral("2013-02-15"));
    // Strictly before: a document dated on the given day itself does not count as its own
    // predecessor.
    EXPECT_EQ(poprzedni("2013-02-15"), QStringLiteral("2013-01-15"));
    EXPECT_EQ(poprzedni("2013-01-15"), QStringLiteral("0"));

    struct Przypadek
    {
        // Text, as the parser takes it, so that a key that is not a number can be tried as well.
        QString klucz;
        QString szablon;
        QString data;
        QString oczekiwany;
    };
    const QString k = QString::number(abn);
    // Placeholders are case sensitive, so %m, %r and %dt stay in the text. %DP without an earlier
    // document becomes empty and keeps the words around it. A bad key, an empty template or an
    // empty date gives an empty result as a whole, even where the placeholder would not need the
    // missing value.
    const Przypadek przypadki[] = {
        {k, QStringLiteral("Abonament %M %R"), QStringLiteral("2013-05-15"), QStringLiteral("Abonament Maj 2013")},
        {k, QStringLiteral("%DT"), QStringLiteral("2013-05-15"), QStringLiteral("2013-05-15")},
        {k, QStringLiteral("po %DP"), QStringLiteral("2013-03-15"), QStringLiteral("po 2013-02-15")},
        {k, QStringLiteral("po %DP"), QStringLiteral("2013-01-15"), QStringLiteral("po ")},
        {k, QStringLiteral("%m %r %dt"), QStringLiteral("2013-05-15"), QStringLiteral("%m %r %dt")},
        {k, QStringLiteral("%M"), QStringLiteral("2013-10-01"), QStringLiteral("Październik")},
        {QStringLiteral("abc"), QStringLiteral("%M"), QStringLiteral("2013-10-01"), QString()},
        {QStringLiteral("0"), QStringLiteral("%M"), QStringLiteral("2013-10-01"), QString()},
        {k, QString(), QStringLiteral("2013-10-01"), QString()},
        {k, QStringLiteral("%M"), QString(), QString()},
    };
    for (const Przypadek &p : przypadki)
        EXPECT_EQ(logika.ParsujUwagi(p.klucz, p.szablon, p.data), p.oczekiwany) << p.szablon.toStdString();
}

// Documents issued out of date order (a subscriber added later, a document dated anew): the previous
// one is still the latest before the day, the higher key among documents of one day.
TEST_F(Abonamenty, ThePreviousDocumentFollowsTheDatesNotTheIssueOrder)
{
    const int abn = abonament(1, 15);
    const int a2k = abonent(abn, {kontrahent(swiat().cennik), {}, {}, 0, 0, 0, 0});
    const int pozniej = abonent(abn, {kontrahent(swiat().cennik), {}, {}, 0, 0, 0, 0});
    // For both subscribers the later date is issued first. A procedure that simply took the
    // highest key would find the document of 15 February issued last, where 15 April is expected.
    ASSERT_EQ(wystaw(a2k, QStringLiteral("2013-04-15")), 1);
    ASSERT_EQ(wystaw(a2k, QStringLiteral("2013-02-15")), 1);
    ASSERT_EQ(wystaw(pozniej, QStringLiteral("2013-03-15")), 1);
    ASSERT_EQ(wystaw(pozniej, QStringLiteral("2013-02-15")), 1);
    const QString k = QString::number(abn);
    // Finds a document by subscriber and date. The link table knows only the subscription, so the
    // subscriber is reached through the contractor; this gives one row because each subscriber
    // here has a contractor of its own.
    auto dokument = [&](int a, const char *data) {
        return liczba(QStringLiteral("SELECT E.ID FROM DOKUMENTY_EWIDENCJA E JOIN DEW_2_ABN L ON L.FK_DEW = E.ID "
                                     "JOIN ABN_2_KNT S ON S.FK_ABN = L.FK_ABN AND S.FK_KNT = E.FK_KNT "
                                     "WHERE S.ID = %1 AND E.DATA_WYSTAWIENIA = '%2'")
                          .arg(a)
                          .arg(QLatin1String(data)));
    };
    // Returns the key itself, not the date, because two documents here share a date and only the
    // key tells them apart.
    auto poprzedni = [&](const char *data) {
        TAppMapa we{{QStringLiteral("PI_ID_ABN"), k}, {QStringLiteral("PI_DEW_DATA_WYSTAWIENIA"), QLatin1String(data)}};
        TAppMapa wy;
        AppLog::SPExecute(IDX("SPI_P_ABN_PREV_DEW"), &we, &wy);
        return AppLog::vynValue(&wy, QStringLiteral("PO_ID_DEW_PREV")).trimmed().toInt();
    };
    EXPECT_EQ(poprzedni("2013-05-01"), dokument(a2k, "2013-04-15"));
    EXPECT_EQ(poprzedni("2013-04-15"), dokument(pozniej, "2013-03-15"));
    // Both subscribers have a document on 15 February, so the higher key decides.
    EXPECT_EQ(poprzedni("2013-03-01"), std::max(dokument(a2k, "2013-02-15"), dokument(pozniej, "2013-02-15")));
    EXPECT_EQ(poprzedni("2013-02-15"), 0);
    EXPECT_EQ(logika.ParsujUwagi(k, QStringLiteral("po %DP"), QStringLiteral("2013-04-01")),
              QStringLiteral("po 2013-03-15"));

    // A document dated anew moves its link with it.
    const int przeniesiony = dokument(a2k, "2013-04-15");
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET DATA_WYSTAWIENIA = '2013-01-20' WHERE ID = %1")
                .arg(przeniesiony));
    // With the April document moved to 20 January, the latest one before May is that of 15 March.
    // The moved one is found again for 1 February, so the search has to use the document's current
    // date and not the one it was issued with.
    EXPECT_EQ(poprzedni("2013-05-01"), dokument(pozniej, "2013-03-15"));
    EXPECT_EQ(poprzedni("2013-02-01"), przeniesiony);
    EXPECT_EQ(logika.ParsujUwagi(k, QStringLiteral("po %DP"), QStringLiteral("2013-02-01")),
              QStringLiteral("po 2013-01-20"));
}

// ---- the issue run ----

TEST_F(Abonamenty, TheRunIssuesEveryDueDateUpToTheEndOnce)
{
    struct Przypadek
    {
        const char *nazwa;
        int okres;
        int dzien;
        // When set, the run continues from this date and not from today, so it also issues dates
        // already past: after 31 January it makes the March and April documents although today is
        // 15 May.
        QString ostatni;   // a document issued before the run, "" none
        Abonent abonent;
        // An end date given to the run itself; it replaces the subscriber's own end, even when it
        // lies later.
        QString koniecParametrow;
        QStringList oczekiwane;   // the dates the run issues
    };
    // The end date is included: an end of 15 August still issues 15 August. For day 31 the run
    // skips February but uses the 30th in April and June. The quarterly row guards against a loop
    // on one date, since the date rule may return 31 March for 31 March. Without any end date
    // nothing is issued, as the run would have no limit.
    const Przypadek przypadki[] = {
        {"monthly on the 31st after 31 January",
         1,
         31,
         QStringLiteral("2013-01-31"),
         {0, {}, QStringLiteral("2013-06-30")},
         {},
         {QStringLiteral("2013-03-31"), QStringLiteral("2013-04-30"), QStringLiteral("2013-05-31"),
          QStringLiteral("2013-06-30")}},
        {"monthly on the 15th, none yet, today the 15th",
         1,
         15,
         {},
         {0, {}, QStringLiteral("2013-08-15")},
         {},
         {QStringLiteral("2013-06-15"), QStringLiteral("2013-07-15"), QStringLiteral("2013-08-15")}},
        {"weekly on Mondays",
         0,
         1,
         {},
         {0, {}, QStringLiteral("2013-06-05")},
         {},
         {QStringLiteral("2013-05-20"), QStringLiteral("2013-05-27"), QStringLiteral("2013-06-03")}},
        {"an end before the first date", 1, 15, {}, {0, {}, QStringLiteral("2013-05-20")}, {}, {}},
        {"the run's end date over the subscriber's",
         1,
         15,
         {},
         {0, {}, QStringLiteral("2013-05-20")},
         QStringLiteral("2013-07-31"),
         {QStringLiteral("2013-06-15"), QStringLiteral("2013-07-15")}},
        {"yearly on day 60 over a leap year",
         3,
         60,
         QStringLiteral("2013-03-01"),
         {0, {}, QStringLiteral("2016-12-31")},
         {},
         {QStringLiteral("2014-03-01"), QStringLiteral("2015-03-01"), QStringLiteral("2016-03-01")}},
        {"quarterly on day 92 after 31 March: never that date again",
         2,
         92,
         QStringLiteral("2013-03-31"),
         {0, {}, QStringLiteral("2013-12-31")},
         {},
         {QStringLiteral("2013-06-30"), QStringLiteral("2013-09-30"), QStringLiteral("2013-12-31")}},
        {"nothing before the term starts",
         1,
         15,
         {},
         {0, QStringLiteral("2013-07-01"), QStringLiteral("2013-08-31")},
         {},
         {QStringLiteral("2013-07-15"), QStringLiteral("2013-08-15")}},
        {"no end date", 1, 15, {}, {}, {}, {}},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        const int abn = abonament(p.okres, p.dzien);
        Abonent a = p.abonent;
        a.knt = kontrahent(swiat().cennik);
        const int a2k = abonent(abn, a);
        // What the subscriber should have in the end: the document made beforehand, if any,
        // followed by those of the run.
        QStringList wszystkie;
        if (!p.ostatni.isEmpty()) {
            ASSERT_EQ(wystaw(a2k, p.ostatni), 1);
            wszystkie << p.ostatni;
        }
        wszystkie << p.oczekiwane;
        // Left empty when the row gives no end date, so that the subscriber's own term applies.
        TAppMapa params;
        if (!p.koniecParametrow.isEmpty())
            params[QStringLiteral("DATA_ZAKONCZENIA")] = p.koniecParametrow;
        komunikaty.clear();
        const int n = static_cast<int>(p.oczekiwane.size());
        EXPECT_EQ(logika.Operacja(0, &params, host.get(), abn, nullptr), n);
        EXPECT_EQ(daty(abn, a.knt), wszystkie);
        // The message shows the subscription's name as stored, with %M and %R unexpanded, because
        // it covers documents of several months. For four documents it begins "Wystawiono 4
        // dokumenty".
        EXPECT_EQ(
            komunikaty.texts(),
            QStringList{
                QStringLiteral("Wystawiono %1%2 dla abonamentu Abonament %M %R").arg(n).arg(LogAbn::Rzeczownik(n))});
        // A second run finds everything issued.
        komunikaty.clear();
        // The run must be repeatable: with the same parameters it goes on after the last issued
        // document, finds no date left before the end and reports 0.
        EXPECT_EQ(logika.Operacja(0, &params, host.get(), abn, nullptr), 0);
        EXPECT_EQ(daty(abn, a.knt), wszystkie);
        EXPECT_EQ(komunikaty.lastText(), QStringLiteral("Wystawiono 0 dokumentów dla abonamentu Abonament %M %R"));
    }
}

TEST_F(Abonamenty, TheRunNamesEachDocumentAndSkipsAPeriodOutOfRange)
{
    const int abn = abonament(1, 15, QStringLiteral("Abonament %M %R"), 1, QStringLiteral("Po %DP"));
    const int knt = kontrahent(swiat().cennik);
    abonent(abn, {knt, {}, QStringLiteral("2013-07-15")});
    komunikaty.expect(QStringLiteral("Wystawiono 2 dokumenty dla abonamentu Abonament %M %R"));
    // The parameters may be null; the subscriber's own end date then limits the run.
    EXPECT_EQ(logika.Operacja(0, nullptr, host.get(), abn, nullptr), 2);
    // The second note names 2013-06-15, the document made a moment earlier in the same run. So the
    // dates have to be issued in order, each one visible before the next note is built. COALESCE
    // keeps a missing note from turning the whole row into NULL.
    EXPECT_EQ(tekstZBazy(QStringLiteral("SELECT LIST(N, ';') FROM (SELECT L.PRD_NAZWA || '|' || COALESCE(E.UWAGI, '') "
                                        "AS N FROM V_DEW_ABN V JOIN DOKUMENTY_EWIDENCJA E ON E.ID = V.ID JOIN "
                                        "DOKUMENTY_POZYCJE L ON L.FK_DEW = E.ID WHERE V.FK_ABN = %1 ORDER BY "
                                        "E.DATA_WYSTAWIENIA)")
                             .arg(abn)),
              QStringLiteral("Abonament Czerwiec 2013|Po ;Abonament Lipiec 2013|Po 2013-06-15"));

    // Without the right to issue sales documents the run refuses and issues nothing.
    prawa(QString());
    komunikaty.clear();
    // Everything due was issued above, so 0 would come back even with the right. It is the message
    // below that shows the run stopped at the rights check.
    EXPECT_EQ(logika.Operacja(0, nullptr, host.get(), abn, nullptr), 0);
    EXPECT_EQ(komunikaty.texts(), QStringList{TLog::BrakUprawnien});
    // Given back so that the 0 expected next comes from the period and not from the missing right.
    prawa(QStringLiteral("UPR_SPR_WDK"));

    // Weekday 8 does not exist, so the date rule finds nothing. The run ends as usual with a count
    // of 0 and no separate error message.
    const int zly = abonament(0, 8);
    abonent(zly, {kontrahent(swiat().cennik), {}, QStringLiteral("2013-07-15")});
    komunikaty.clear();
    EXPECT_EQ(logika.Operacja(0, nullptr, host.get(), zly, nullptr), 0);
    EXPECT_EQ(komunikaty.lastText(), QStringLiteral("Wystawiono 0 dokumentów dla abonamentu Abonament %M %R"));
}

TEST_F(Abonamenty, ADocumentTheDatabaseRefusesIsNotCountedAndStopsNothing)
{
    const int abn = abonament(1, 15);
    const int zajety = kontrahent(swiat().cennik);
    const int wolny = kontrahent(swiat().cennik);
    const int a2k = abonent(abn, {zajety, {}, QStringLiteral("2013-07-31")});
    abonent(abn, {wolny, {}, QStringLiteral("2013-07-31")});
    // Another workstation holds the first subscriber's row for the whole run.
    vyn::fb::FbAttachment db = TestDatabase::instance().attachment();
    vyn::fb::FbTransaction tr(db);
    // Setting the column to its own value changes nothing but takes the row lock, which is held
    // until the commit below.
    ASSERT_TRUE(db.execute(tr, QStringLiteral("UPDATE ABN_2_KNT SET CENA = CENA WHERE ID = %1").arg(a2k)));
    komunikaty.clear();
    // Two, not four: both subscribers have 15 June and 15 July due, but only the free one's
    // documents are made and counted.
    EXPECT_EQ(logika.Operacja(0, nullptr, host.get(), abn, nullptr), 2);
    ASSERT_TRUE(tr.commit());
    EXPECT_EQ(daty(abn, zajety), QStringList());
    EXPECT_EQ(daty(abn, wolny), (QStringList{QStringLiteral("2013-06-15"), QStringLiteral("2013-07-15")}));
    EXPECT_EQ(komunikaty.lastText(), QStringLiteral("Wystawiono 2 dokumenty dla abonamentu Abonament %M %R"));
    // Released, the next run issues the refused dates.
    komunikaty.expect(QStringLiteral("Wystawiono 2 dokumenty dla abonamentu Abonament %M %R"));
    // The refused dates are not lost, because the run looks at the documents that exist: the first
    // subscriber still has none, so its dates are counted from today again. The second subscriber
    // is up to date and adds nothing.
    EXPECT_EQ(logika.Operacja(0, nullptr, host.get(), abn, nullptr), 2);
    EXPECT_EQ(daty(abn, zajety), (QStringList{QStringLiteral("2013-06-15"), QStringLiteral("2013-07-15")}));
}

// ---- the views and what deleting does ----

TEST_F(Abonamenty, TheViewsCountTheDocumentsAndNameThePriceSource)
{
    const int abn = abonament(1, 15);
    const int zDokumentami = kontrahent(swiat().cennik);
    const int a2k = abonent(abn, {zDokumentami, {}, {}, 0, 0, 0, 0});
    const int bez = kontrahent(swiat().cennik);
    abonent(abn, {bez, {}, {}, 1, swiat().cennikEur, 50, 0});
    // Issued out of order, so that the youngest and oldest document in the view must come from the
    // dates and not from the order of the keys.
    for (const char *data : {"2013-03-15", "2013-01-15", "2013-02-15"})
        ASSERT_EQ(wystaw(a2k, QLatin1String(data)), 1);
    // Reads one subscriber's row as a single string. The two date columns are NULL without
    // documents and are replaced by a dash, since a NULL would wipe out the whole string.
    auto wiersz = [&](int knt) {
        return tekstZBazy(QStringLiteral("SELECT ILOSC_DOKUMENTOW || '/' || COALESCE(NAJMLODSZY_DOKUMENT, '-') || '/' "
                                         "|| COALESCE(NAJSTARSZY_DOKUMENT, '-') || '/' || CENNIK || '/' || WLT_KOD || "
                                         "'/' || CENA_TYP || '/' || CENA_ZRODLO || '/' || ILOSC || '/' || KOD "
                                         "FROM V_ABN_2_KNT WHERE FK_ABN = %1 AND FK_KNT = %2")
                              .arg(abn)
                              .arg(knt));
    };
    // The youngest document is the one with the latest date. The blank after "netto" belongs to
    // the value: the shorter text is as long as "brutto", and the same holds for the two price
    // source texts, so trimming the expected strings would break the match.
    EXPECT_EQ(wiersz(zDokumentami),
              QStringLiteral("3/2013-03-15/2013-01-15/ABNC%1/PLN/netto /Pobierana z cennika "
                             "kontrahenta/1.0000/AK%2")
                  .arg(swiat().cennik)
                  .arg(zDokumentami));
    EXPECT_EQ(wiersz(bez),
              QStringLiteral("0/-/-/ABNE%1/EUR/brutto/Cena przypisana dla abonamentu /1.0000/AK%2")
                  .arg(swiat().cennikEur)
                  .arg(bez));
    // The first subscriber has three documents; the view must still give one row per subscriber
    // and not one per document.
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM V_ABN_2_KNT WHERE FK_ABN = %1").arg(abn)), 2);
    EXPECT_EQ(tekstZBazy(QStringLiteral("SELECT CZESTOTLIWOSC || '/' || SPOZOB_ZAPLATY || '/' || TERMIN_ZAPLATY || "
                                        "'/' || KOD_USLUGI FROM V_ABONAMENTY WHERE ID = %1")
                             .arg(abn)),
              QStringLiteral("Co miesiąc, dzień 15/P14_%1/14/ABN%2").arg(swiat().platnosc).arg(swiat().usluga));
    // DISTINCT folds the three documents into one entry, so a single result means that all of them
    // agree in currency, purchase value and status.
    EXPECT_EQ(tekstZBazy(QStringLiteral("SELECT LIST(DISTINCT KOD_WLT || '/' || WARTOSC_CENY_ZAKUPU || '/' || STATUS) "
                                        "FROM V_DEW_ABN WHERE FK_ABN = %1")
                             .arg(abn)),
              QStringLiteral("PLN/0.0000/1"));
}

TEST_F(Abonamenty, DeletingASubscriptionKeepsItsDocumentsAndASubscriberKeepsItsContractor)
{
    const int abn = abonament(1, 15);
    const int knt = kontrahent(swiat().cennik);
    const int a2k = abonent(abn, {knt, {}, {}, 0, 0, 0, 0});
    ASSERT_EQ(wystaw(a2k, QStringLiteral("2013-01-15")), 1);
    ASSERT_EQ(wystaw(a2k, QStringLiteral("2013-02-15")), 1);
    // The keys are noted before anything is deleted, because the links that lead from the
    // subscription to its documents are gone by the end.
    const QString dokumenty = tekstZBazy(
        QStringLiteral("SELECT LIST(FK_DEW) FROM (SELECT FK_DEW FROM DEW_2_ABN WHERE FK_ABN = %1 ORDER BY FK_DEW)")
            .arg(abn));
    const QString pierwszy = dokumenty.section(u',', 0, 0);

    QString blad;
    // Must fail while the subscriber and the documents still refer to this contractor.
    EXPECT_FALSE(wykonajWBazie(QStringLiteral("DELETE FROM KONTRAHENCI WHERE ID = %1").arg(knt), &blad));
    // Deleting a document takes its link along: two links become one, and the subscription itself
    // stays.
    wykonaj(QStringLiteral("DELETE FROM DOKUMENTY_EWIDENCJA WHERE ID = %1").arg(pierwszy));
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM DEW_2_ABN WHERE FK_ABN = %1").arg(abn)), 1);
    // Deleting the subscription removes its subscribers and the remaining link, but the second
    // document has to survive, as the last check shows.
    wykonaj(QStringLiteral("DELETE FROM ABONAMENTY WHERE ID = %1").arg(abn));
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM ABN_2_KNT WHERE FK_ABN = %1").arg(abn)), 0);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM DEW_2_ABN WHERE FK_ABN = %1").arg(abn)), 0);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_EWIDENCJA WHERE ID = %1")
                         .arg(dokumenty.section(u',', 1, 1))),
              1);
}

// ---- validation ----

TEST_F(Abonamenty, ValidationReportsTheFirstFailingRuleAndAsksAboutAUsedSeries)
{
    const int uzyta = abonament(1, 15);
    wykonaj(QStringLiteral("UPDATE ABONAMENTY SET SYGNATURA = 'UZY' WHERE ID = %1").arg(uzyta));
    // Two documents of different kinds, each with a series of its own. Only the FA one should
    // raise the question; the PA one shows that the search is limited by kind.
    const int faktura = dokument("FA", 1);
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET SERIA = 'FAS' WHERE ID = %1").arg(faktura));
    const int inny = dokument("PA", 1);
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET SERIA = 'PAS' WHERE ID = %1").arg(inny));
    const QString pytanieAbn = QStringLiteral("Wprowadzona seria jest już użyta w abonamentach, czy kontynuować?");
    const QString pytanieDew = QStringLiteral(
        "Wprowadzona seria została użyta na wystawionych wcześniej dokumentach sprzedaży, czy kontynuować?");
    struct Przypadek
    {
        const char *nazwa;
        TAppMapa wartosci;
        // Answers queued for the questions the validation is expected to ask; empty when it should
        // ask nothing.
        std::vector<MessageAnswer> odpowiedzi;
        // 1 when the values are accepted, 0 when the user answers no, a negative code when a rule
        // fails.
        int wynik;
        QStringList teksty;
    };
    const TAppMapa dobre{{QStringLiteral("KOD"), QStringLiteral("K")},
                         {QStringLiteral("SYGNATURA"), QStringLiteral("NOW")},
                         {QStringLiteral("FK_PRD"), QString::number(swiat().usluga)},
                         {QStringLiteral("NAZWA"), QStringLiteral("N")}};
    // Copies the valid set and overwrites only the named fields, so that each row differs from a
    // correct subscription just in what it tests.
    auto z = [&](std::initializer_list<std::pair<const QString, QString>> zmiany) {
        TAppMapa m = dobre;
        for (const auto &[k, v] : zmiany)
            m[k] = v;
        return m;
    };
    // In the first row both code and name are empty, yet only the code is reported: validation
    // stops at the first failing rule and shows one message. A service that is not a number is
    // treated like service 0.
    const Przypadek przypadki[] = {
        {"empty code and name",
         z({{QStringLiteral("KOD"), {}}, {QStringLiteral("NAZWA"), {}}}),
         {},
         -204,
         {QStringLiteral("Proszę wpisać kod abonamentu!")}},
        {"empty series", z({{QStringLiteral("SYGNATURA"), {}}}), {}, -203, {QStringLiteral("Proszę wpisać serię!")}},
        {"a subscription's series, no",
         z({{QStringLiteral("SYGNATURA"), QStringLiteral("UZY")}}),
         {MessageAnswer::No},
         0,
         {pytanieAbn}},
        {"a subscription's series, yes",
         z({{QStringLiteral("SYGNATURA"), QStringLiteral("UZY")}}),
         {MessageAnswer::Yes},
         1,
         {pytanieAbn}},
        {"an invoice's series, no",
         z({{QStringLiteral("SYGNATURA"), QStringLiteral("FAS")}}),
         {MessageAnswer::No},
         0,
         {pytanieDew}},
        {"another kind's series", z({{QStringLiteral("SYGNATURA"), QStringLiteral("PAS")}}), {}, 1, {}},
        {"service 0",
         z({{QStringLiteral("FK_PRD"), QStringLiteral("0")}}),
         {},
         -202,
         {QStringLiteral("Proszę wybrać usługę!")}},
        {"service not a number",
         z({{QStringLiteral("FK_PRD"), QStringLiteral("x")}}),
         {},
         -202,
         {QStringLiteral("Proszę wybrać usługę!")}},
        {"empty name",
         z({{QStringLiteral("NAZWA"), {}}}),
         {},
         -201,
         {QStringLiteral("Proszę o wpisanie nazwy abonamentu!")}},
        {"everything right", dobre, {}, 1, {}},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        komunikaty.clear();
        // The answers have to be queued before the call, because the questions come up while the
        // validation is running.
        for (const MessageAnswer a : p.odpowiedzi)
            komunikaty.answer(a);
        // A copy, since the method takes a pointer to a map it could change, while the table is
        // const.
        TAppMapa w = p.wartosci;
        QString pole;
        EXPECT_EQ(logika.SprawdzPoprawnosc(QStringLiteral("0"), &w, pole, false, false), p.wynik);
        EXPECT_EQ(komunikaty.texts(), p.teksty);
    }
    // Saving the stored subscription with its own series asks too, and "Nie" saves nothing.
    TAppMapa wlasna =
        z({{QStringLiteral("SYGNATURA"), QStringLiteral("UZY")}, {QStringLiteral("KOD"), QStringLiteral("ZMIANA")}});
    komunikaty.clear();
    komunikaty.answer(MessageAnswer::No);
    QString pole;
    // The answer no surfaces as 0 from saving as well, and the code read back below must still be
    // the one from before the attempt.
    EXPECT_EQ(logika.Zapisz(true, QString::number(uzyta), pole, &wlasna, true, false), 0);
    EXPECT_EQ(komunikaty.texts(), QStringList{pytanieAbn});
    EXPECT_EQ(tekstZBazy(QStringLiteral("SELECT KOD FROM ABONAMENTY WHERE ID = %1").arg(uzyta)),
              QStringLiteral("ABN%1").arg(uzyta));
    // A code without a text of its own gives an empty string.
    EXPECT_EQ(logika.ListaBledow(-101, QString()), QString());
}

}   // namespace abonamenty_test
