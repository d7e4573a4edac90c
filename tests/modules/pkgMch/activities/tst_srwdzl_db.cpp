// SPDX-License-Identifier: GPL-3.0-or-later
// What the database does for scheduled activities and the staff of an order: the defaults of a new
// activity, the staff row's order, planning a definition's parts, shifting planned days and the
// computed columns of the activity and staff views.

#include "RecordTestSupport.h"
#include "TestDatabase.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using sysdict::run;

namespace {

// Rows written directly; each returns its key.
class Dane
{
public:
    // Only a reference to the session is kept, so the session must outlive this object; each test
    // declares the session first and this helper right after it.
    explicit Dane(DictionarySession &s) : m_s(s) {}

    // The key is drawn first and then put into the statement, so the SQL text must arrive with its
    // %1 still open for it. A failed insert is reported but does not stop the test, and the key
    // comes back all the same.
    QString wstaw(const char *generator, const QString &sql)
    {
        const QString id = sysdict::key(m_s, generator);
        EXPECT_TRUE(m_s.run(sql.arg(id))) << sql.toStdString();
        return id;
    }

    QString obiekt(const QString &kod)
    {
        // The code is joined on with + instead of arg(), which leaves the %1 of the key free for
        // wstaw.
        return wstaw("G_MSZ_ID",
                     QStringLiteral("INSERT INTO MASZYNY (ID, KOD) VALUES (%1, '") + kod + QStringLiteral("')"));
    }

    // A definition of `czas` hours, kept by the database from its seconds ("NULL": none given).
    QString czynnosc(const QString &kod, const QString &czas = QStringLiteral("1"))
    {
        // arg() with several values fills all markers in one pass, so handing the text "%1" for
        // the first one leaves a fresh %1 for wstaw to replace with the key. The hours go in as
        // bare SQL: "1.5" is stored as 1.5 * 3600 = 5400 seconds, and "NULL" stays null through
        // the multiplication and the cast.
        return wstaw("G_DZL_ID",
                     QStringLiteral("INSERT INTO DZIALANIA (ID, KOD, OPIS, SEKUNDA) VALUES (%1, '%2', 'Opis %2', "
                                    "CAST(%3 * 3600 AS INTEGER))")
                         .arg(QStringLiteral("%1"), kod, czas));
    }

    QString pracownik(const QString &kod, const QString &stawka = QStringLiteral("0"))
    {
        // The surname repeats the code and the first name is fixed, so the code ADAM reads "Jan
        // ADAM" in the staff view. The rate is money per hour, as the cost in the activity view's
        // test shows.
        return wstaw("G_PRC_ID",
                     QStringLiteral(
                         "INSERT INTO PRACOWNICY (ID, KOD, IMIE, NAZWISKO, STAWKA) VALUES (%1, '%2', 'Jan', '%2', %3)")
                         .arg(QStringLiteral("%1"), kod, stawka));
    }

    // An order of the object planned on that timestamp ("NULL" for none).
    QString zlecenie(const QString &obiekt, const QString &planowana = QStringLiteral("NULL"))
    {
        // The timestamp goes in as bare SQL, so a caller brings the apostrophes with it, and the
        // default puts in a real NULL instead of a text.
        return wstaw("G_SRW_ID",
                     QStringLiteral("INSERT INTO SERWIS (ID, TYP, FK_SRW_MSZ, DATA_PLANOWANA) VALUES (%1, 1, %2, %3)")
                         .arg(QStringLiteral("%1"), obiekt, planowana));
    }

    // An activity with the given columns (names and values, comma-separated), keyed by the trigger.
    QString dzialanie(const QString &kolumny, const QString &wartosci)
    {
        // Both texts are pasted in unchanged: the number of values must match the number of
        // columns, and texts and dates need their own quotes. ID is left out on purpose, since the
        // trigger's key is wanted here.
        EXPECT_TRUE(m_s.run(QStringLiteral("INSERT INTO SERWIS_DZIALANIA (%1) VALUES (%2)").arg(kolumny, wartosci)));
        // The highest key is the new row's only as long as keys rise and nothing else inserts in
        // between. After a failed insert this gives the key of an earlier row, so the expectation
        // above is the failure to look at first.
        return m_s.value(QStringLiteral("SELECT MAX(ID) FROM SERWIS_DZIALANIA"));
    }

    QString czesc(const QString &dzialanie, const QString &produkt, const QString &ilosc)
    {
        // The product and the quantity are bare SQL too; a product of 0 is accepted by the insert
        // and stands for a part without a product.
        return wstaw(
            "G_DCZ_ID",
            QStringLiteral("INSERT INTO DZIALANIA_CZESCI (ID, FK_DCZ_DZL, FK_DCZ_PRD, ILOSC) VALUES (%1, %2, %3, %4)")
                .arg(QStringLiteral("%1"), dzialanie, produkt, ilosc));
    }

private:
    DictionarySession &m_s;
};

QString wiersz(DictionarySession &s, const QString &kolumny, const QString &id)
{
    // One value is read, so a caller that needs several columns joins them with || in the column
    // text. A null in such a chain makes the whole result null, which is why columns that may be
    // empty are wrapped in COALESCE.
    return s.value(QStringLiteral("SELECT %1 FROM SERWIS_DZIALANIA WHERE ID = %2").arg(kolumny, id));
}

}   // namespace

// Each case inserts an activity with some columns missing or null, then compares the stored row as
// one text. The last part repeats the check for an insert made through a table record.
TEST(ScheduledActivityDatabase, ANewActivityTakesWhatItLeavesOutFromItsOrderAndDefinition)
{
    DictionarySession s;
    Dane d(s);
    const QString obiekt = d.obiekt(QStringLiteral("SDZ-OB"));
    const QString inny = d.obiekt(QStringLiteral("SDZ-INNY"));
    const QString zlecenie = d.zlecenie(obiekt, QStringLiteral("'2026-03-05 14:30:00'"));
    const QString bezDaty = d.zlecenie(obiekt);

    // The minutes come from the hours: 1.5 gives 90, while 0.999 is 3596 seconds or 59.9 minutes
    // and is cut to 59, not rounded to 60. A planned time of 0 that was given stays 0 although the
    // definition says 2 hours. The order's timestamp loses its time of day. Nulls given for the
    // flags and the counter end as zeros, just like columns left out, and an activity with an
    // object but no order has no planned day.
    const struct
    {
        const char *czas;       // hours of the definition
        const char *kolumny;    // columns given beside FK_SDZ_DZL ("" none)
        const char *wartosci;   // their values, {Z} the order, {I} the other object
        const char *wynik;      // object (O: the order's, I: the other) | minutes | planned day | zeros
    } przypadki[] = {
        {"1.5", ", FK_SDZ_SRW", ", {Z}", "O|90|2026-03-05|0 0 0 0.0000"},
        {"0.999", ", FK_SDZ_SRW", ", {Z}", "O|59|2026-03-05|0 0 0 0.0000"},
        {"0", ", FK_SDZ_SRW", ", {Z}", "O|0|2026-03-05|0 0 0 0.0000"},
        {"2", ", FK_SDZ_SRW, CZAS_PLANOWANY", ", {Z}, 0", "O|0|2026-03-05|0 0 0 0.0000"},
        {"2", ", FK_SDZ_SRW, FK_SDZ_MSZ, DATA_PLANOWANA, CZAS_PLANOWANY", ", {Z}, {I}, '2026-04-01', 15",
         "I|15|2026-04-01|0 0 0 0.0000"},
        {"2", ", FK_SDZ_SRW, WYKONANO, GLOWNE, REALIZACJA, STAN_LICZNIKA", ", {Z}, NULL, NULL, NULL, NULL",
         "O|120|2026-03-05|0 0 0 0.0000"},
        {"2", ", FK_SDZ_SRW, WYKONANO, GLOWNE, REALIZACJA, STAN_LICZNIKA", ", {Z}, 2, 1, 1, 7.5",
         "O|120|2026-03-05|2 1 1 7.5000"},
        {"0.25", ", FK_SDZ_MSZ", ", {I}", "I|15||0 0 0 0.0000"},
    };
    for (const auto &p : przypadki) {
        // Several cases use 2 hours and so create definitions with the same code; they differ by
        // key only, and the key is what the activity refers to.
        const QString dzl = d.czynnosc(QStringLiteral("SDZ-%1").arg(QLatin1String(p.czas)), QLatin1String(p.czas));
        // The columns and values of a case begin with a comma because they continue the
        // definition's column and key. The markers {Z} and {I} are replaced here because the keys
        // are known only at run time.
        const QString id = d.dzialanie(QStringLiteral("FK_SDZ_DZL") + QLatin1String(p.kolumny),
                                       dzl
                                           + QString::fromLatin1(p.wartosci)
                                                 .replace(QStringLiteral("{Z}"), zlecenie)
                                                 .replace(QStringLiteral("{I}"), inny));
        // Only the day is guarded by COALESCE. If the database left any other of these columns
        // null, the whole text would be null and the comparison would fail, so a missing default
        // cannot slip through.
        QString wynik = wiersz(
            s,
            QStringLiteral("FK_SDZ_MSZ || '|' || CZAS_PLANOWANY || '|' || COALESCE(DATA_PLANOWANA, '') || '|' || "
                           "WYKONANO || ' ' || GLOWNE || ' ' || REALIZACJA || ' ' || STAN_LICZNIKA"),
            id);
        // Object keys differ from run to run, so the leading one is turned into a letter. The ^
        // and the closing bar make the whole key match: key 1 does not match the start of 12, and
        // equal digits further on stay untouched.
        wynik.replace(QRegularExpression(QStringLiteral("^") + obiekt + QStringLiteral("\\|")), QStringLiteral("O|"));
        wynik.replace(QRegularExpression(QStringLiteral("^") + inny + QStringLiteral("\\|")), QStringLiteral("I|"));
        EXPECT_EQ(wynik, QLatin1String(p.wynik)) << p.czas << p.kolumny;
    }
    // An order without a planned date leaves the day empty.
    const QString id =
        d.dzialanie(QStringLiteral("FK_SDZ_DZL, FK_SDZ_SRW"), d.czynnosc(QStringLiteral("SDZ-BEZ")) + u',' + bezDaty);
    // The dash shows the empty day, and the key right behind it shows that the object is still
    // taken from an order that has no date.
    EXPECT_EQ(wiersz(s, QStringLiteral("COALESCE(DATA_PLANOWANA, '-') || FK_SDZ_MSZ"), id),
              QStringLiteral("-") + obiekt);

    // The insert the activity logic makes through the table record: key, definition, order, minutes.
    TvynRecord wartosci{{QStringLiteral("ID"), sysdict::key(s, "G_SRWDZL_ID")},
                        {QStringLiteral("FK_SDZ_DZL"), d.czynnosc(QStringLiteral("SDZ-LOG"), QStringLiteral("1.5"))},
                        {QStringLiteral("FK_SDZ_SRW"), zlecenie},
                        {QStringLiteral("CZAS_PLANOWANY"), QStringLiteral("90")}};
    QString pole;
    // This stops the test on failure, because the next check reads the row back by the key given
    // in the record.
    ASSERT_EQ(sysdict::insert(s, "SERWIS_DZIALANIA", wartosci, &pole), 1) << pole.toStdString();
    // The record names neither the object nor the day, so both must have come from the order. The
    // 90 minutes were given and agree with the 1.5 hours of the definition.
    EXPECT_EQ(wiersz(s,
                     QStringLiteral("FK_SDZ_MSZ || '|' || CZAS_PLANOWANY || '|' || DATA_PLANOWANA || '|' || WYKONANO"),
                     wartosci[QStringLiteral("ID")]),
              obiekt + QStringLiteral("|90|2026-03-05|0"));
}

TEST(ScheduledActivityDatabase, AStaffRowOfAnOrderActivityCarriesTheOrder)
{
    DictionarySession s;
    Dane d(s);
    const QString obiekt = d.obiekt(QStringLiteral("SPC-OB"));
    const QString zlecenie = d.zlecenie(obiekt);
    const QString drugie = d.zlecenie(obiekt);
    const QString dzl = d.czynnosc(QStringLiteral("SPC-DZL"));
    // Two activities of one definition: this one belongs to an order, the next one only to an
    // object, so the staff rows differ just in whether there is an order to inherit.
    const QString wZleceniu = d.dzialanie(QStringLiteral("FK_SDZ_DZL, FK_SDZ_SRW"), dzl + u',' + zlecenie);
    const QString wHarmonogramie = d.dzialanie(QStringLiteral("FK_SDZ_DZL, FK_SDZ_MSZ"), dzl + u',' + obiekt);
    const QString prc = d.pracownik(QStringLiteral("SPC-P"));

    const struct
    {
        QString kolumny, wartosci;
        QString zlecenieWiersza;   // FK_SPC_SRW after the insert ("" NULL)
    } przypadki[] = {
        {QStringLiteral("FK_SPC_SDZ"), wZleceniu, zlecenie},                             // the list's assignment
        {QStringLiteral("FK_SPC_SDZ, FK_SPC_SRW"), wZleceniu + u',' + drugie, drugie},   // a given order stays
        {QStringLiteral("FK_SPC_SDZ"), wHarmonogramie, QString()},                       // an activity of no order
        {QStringLiteral("FK_SPC_SRW"), zlecenie, zlecenie},                              // staff of the order alone
        {QStringLiteral("FK_SPC_SDZ, STATUS"), wZleceniu + QStringLiteral(", NULL"), zlecenie},
    };
    for (const auto &p : przypadki) {
        // The values of a case may hold several items separated by commas, matching its columns
        // one for one; the employee always comes first.
        ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO SERWIS_PRACOWNICY (FK_SPC_PRC, %1) VALUES (%2, %3)")
                              .arg(p.kolumny, prc, p.wartosci)));
        // The row just inserted is the one with the highest key. All cases expect status 0, also
        // the one that gives NULL, and a positive key although none was given.
        EXPECT_EQ(
            s.value(QStringLiteral("SELECT COALESCE(FK_SPC_SRW, '') || '|' || STATUS || '|' || IIF(ID > 0, 'key', '-') "
                                   "FROM SERWIS_PRACOWNICY WHERE ID = (SELECT MAX(ID) FROM SERWIS_PRACOWNICY)")),
            p.zlecenieWiersza + QStringLiteral("|0|key"))
            << p.kolumny.toStdString();
    }
    // An activity given later to a row without an order brings its order too.
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO SERWIS_PRACOWNICY (FK_SPC_PRC) VALUES (%1)").arg(prc)));
    // This row starts with neither an activity nor an order, so the order found after the update
    // can only come from the activity.
    const QString bezDzialania = s.value(QStringLiteral("SELECT MAX(ID) FROM SERWIS_PRACOWNICY"));
    ASSERT_TRUE(s.run(
        QStringLiteral("UPDATE SERWIS_PRACOWNICY SET FK_SPC_SDZ = %1 WHERE ID = %2").arg(wZleceniu, bezDzialania)));
    EXPECT_EQ(s.value(QStringLiteral("SELECT FK_SPC_SRW FROM V_SERWIS_PRACOWNICY WHERE ID = ") + bezDzialania),
              zlecenie);
    // The three rows are the first case, the case with the null status and the row updated above.
    // The second case went to the other order, the third has no order, and the staff of the order
    // alone has no activity and so no definition code.
    EXPECT_EQ(
        s.value(QStringLiteral("SELECT COUNT(*) FROM V_SERWIS_PRACOWNICY WHERE FK_SPC_SRW = %1 AND DZL_KOD = 'SPC-DZL'")
                    .arg(zlecenie)),
        QStringLiteral("3"));
}

TEST(ScheduledActivityDatabase, PartsOfTheDefinitionArePlannedOnTheOrderOnce)
{
    DictionarySession s;
    Dane d(s);
    const QString obiekt = d.obiekt(QStringLiteral("CZ-OB"));
    const QString zlecenie = d.zlecenie(obiekt);
    const QString dzl = d.czynnosc(QStringLiteral("CZ-DZL"));
    const QString bezCzesci = d.czynnosc(QStringLiteral("CZ-PUSTA"));
    const QString filtr = sysdict::product(s, QStringLiteral("FILTR"));
    const QString olej = sysdict::product(s, QStringLiteral("OLEJ"));
    const QString uszczelka = sysdict::product(s, QStringLiteral("USZCZELKA"));
    d.czesc(dzl, filtr, QStringLiteral("2"));
    d.czesc(dzl, olej, QStringLiteral("1.5"));
    d.czesc(dzl, uszczelka, QStringLiteral("4"));
    d.czesc(dzl, QStringLiteral("0"), QStringLiteral("9"));   // no product: nothing to plan

    const QString sdz = d.dzialanie(QStringLiteral("FK_SDZ_DZL, FK_SDZ_SRW"), dzl + u',' + zlecenie);
    // This activity shares the order but its definition has no parts, so planning it must leave
    // the order's list as it is.
    const QString inne = d.dzialanie(QStringLiteral("FK_SDZ_DZL, FK_SDZ_SRW"), bezCzesci + u',' + zlecenie);
    // The gasket was planned for the activity by hand already.
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO SERWIS_CZESCI (ID, FK_SCZ_SRW, FK_SCZ_PRD, ILOSC, FK_SCZ_SDZ) "
                                     "VALUES (NEXT VALUE FOR G_SCZ_ID, %1, %2, 1, %3)")
                          .arg(zlecenie, uszczelka, sdz)));
    // All parts of the order are listed, not just those of one activity, so a row planned for the
    // wrong activity would show up too. Each reads code:quantity:quantity used:activity, with the
    // tested activity's key replaced by 'sdz'. Sorting inside the subquery gives the text a fixed
    // order.
    const auto czesci = [&] {
        return s.value(
            QStringLiteral(
                "SELECT LIST(T, ' ') FROM (SELECT P.KOD || ':' || CAST(C.ILOSC AS VARCHAR(20)) || ':' || "
                "CAST(C.ILOSC_WYKONANA AS INTEGER) || ':' || IIF(C.FK_SCZ_SDZ = %2, 'sdz', C.FK_SCZ_SDZ) AS T "
                "FROM SERWIS_CZESCI C JOIN PRODUKTY P ON P.ID = C.FK_SCZ_PRD WHERE C.FK_SCZ_SRW = %1 ORDER BY 1)")
                .arg(zlecenie, sdz));
    };
    // The filter and the oil take the definition's quantities. The gasket keeps the 1 entered by
    // hand instead of the definition's 4 and gets no second row, and the part without a product is
    // absent.
    const QString oczekiwane = QStringLiteral("FILTR:2.0000:0:sdz OLEJ:1.5000:0:sdz USZCZELKA:1.0000:0:sdz");
    for (int raz = 0; raz < 2; ++raz) {   // a second run doubles nothing
        EXPECT_EQ(run(s, "P_SDZ_PRZYDZIEL_CZESCI", {{QStringLiteral("PI_SDZ_ID"), sdz}}), QStringLiteral("1"));
        EXPECT_EQ(czesci(), oczekiwane);
    }
    // Having nothing to plan counts as success, not as an error.
    EXPECT_EQ(run(s, "P_SDZ_PRZYDZIEL_CZESCI", {{QStringLiteral("PI_SDZ_ID"), inne}}), QStringLiteral("1"));
    EXPECT_EQ(czesci(), oczekiwane);

    // An activity of the schedule (no order) adds nothing; a missing one is refused.
    const QString harmonogram = d.dzialanie(QStringLiteral("FK_SDZ_DZL, FK_SDZ_MSZ"), dzl + u',' + obiekt);
    // The whole table is counted here, because a part added for an activity without an order would
    // not appear in the list of this order's parts.
    const QString przed = s.value(QStringLiteral("SELECT COUNT(*) FROM SERWIS_CZESCI"));
    // The definition is the one with parts, so the missing order is the only reason why nothing is
    // added.
    EXPECT_EQ(run(s, "P_SDZ_PRZYDZIEL_CZESCI", {{QStringLiteral("PI_SDZ_ID"), harmonogram}}), QStringLiteral("1"));
    // No activity has a negative key, so this stands for a missing one; the refusal is told by its
    // own result code.
    EXPECT_EQ(run(s, "P_SDZ_PRZYDZIEL_CZESCI", {{QStringLiteral("PI_SDZ_ID"), QStringLiteral("-5")}}),
              QStringLiteral("-911"));
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM SERWIS_CZESCI")), przed);
}

TEST(ScheduledActivityDatabase, ShiftingMovesThePlannedDaysOfTheListedOpenActivities)
{
    DictionarySession s;
    Dane d(s);
    const QString obiekt = d.obiekt(QStringLiteral("DT-OB"));
    const QString dzl = d.czynnosc(QStringLiteral("DT-DZL"));
    // Both dates are bare SQL, quoted by the caller. An activity with DATA filled counts as
    // executed; the default NULL leaves it open.
    const auto nowe = [&](const char *dzien, const char *data = "NULL") {
        return d.dzialanie(
            QStringLiteral("FK_SDZ_DZL, FK_SDZ_MSZ, DATA_PLANOWANA, DATA"),
            QStringLiteral("%1, %2, %3, %4").arg(dzl, obiekt, QLatin1String(dzien), QLatin1String(data)));
    };

    // Kind 1 shifts by a number of units and kind 0 sets a given day. From 2026-01-31, one unit 3
    // ends on 2026-02-28, the month's last day; two units 2 add 14 days, minus two units 1 go back
    // two days, and one unit 4 adds a year. With kind 0 a number and a unit are ignored. An
    // activity without a day stays without one when shifted, but receives the day that is set.
    const struct
    {
        const char *rodzaj, *ilosc, *jednostka, *data;   // "" leaves the input out
        const char *wynik;
        const char *dni;   // the open, executed, unlisted and undated activity's days after the call
    } przypadki[] = {
        {"1", "1", "3", "", "1", "2026-02-28 2026-01-31 2026-01-31 -"},
        {"1", "-1", "3", "", "1", "2025-12-31 2026-01-31 2026-01-31 -"},
        {"1", "2", "2", "", "1", "2026-02-14 2026-01-31 2026-01-31 -"},
        {"1", "-2", "1", "", "1", "2026-01-29 2026-01-31 2026-01-31 -"},
        {"1", "1", "4", "", "1", "2027-01-31 2026-01-31 2026-01-31 -"},
        {"0", "", "", "2026-06-15", "1", "2026-06-15 2026-01-31 2026-01-31 2026-06-15"},
        {"0", "5", "3", "2026-06-15", "1", "2026-06-15 2026-01-31 2026-01-31 2026-06-15"},
        // Refused, nothing moves: an unknown kind, no day, no number, an unknown unit.
        {"2", "1", "3", "2026-06-15", "-736", "2026-01-31 2026-01-31 2026-01-31 -"},
        {"", "1", "3", "", "-736", "2026-01-31 2026-01-31 2026-01-31 -"},
        {"0", "", "", "", "-736", "2026-01-31 2026-01-31 2026-01-31 -"},
        {"1", "", "3", "", "-736", "2026-01-31 2026-01-31 2026-01-31 -"},
        {"1", "1", "9", "", "-736", "2026-01-31 2026-01-31 2026-01-31 -"},
        {"1", "1", "", "", "-736", "2026-01-31 2026-01-31 2026-01-31 -"},
    };
    for (const auto &p : przypadki) {
        // New activities are made for each case, so every one starts from the same days and no
        // shift builds on an earlier one.
        const QString otwarte = nowe("'2026-01-31'");
        const QString wykonane = nowe("'2026-01-31'", "'2026-01-30 10:00:00'");
        const QString pominiete = nowe("'2026-01-31'");
        const QString bezDnia = nowe("NULL");
        // The spaces and the empty item between the two commas are deliberate: the procedure must
        // accept them. The third activity is missing from the list and must keep its day in all
        // cases.
        TvynRecord we{{QStringLiteral("PI_SDZ_IDS"), QStringLiteral(" %1, %2,,%3 ").arg(otwarte, wykonane, bezDnia)}};
        const std::pair<const char *, const char *> wejscia[] = {
            {"PI_RODZAJ", p.rodzaj}, {"PI_ILOSC_OKRESOW", p.ilosc}, {"PI_OJD_ID", p.jednostka}, {"PI_DATA", p.data}};
        for (const auto &[nazwa, wartosc] : wejscia)
            if (*wartosc)
                we[QLatin1String(nazwa)] = QLatin1String(wartosc);
        EXPECT_EQ(run(s, "P_SDZ_ZMIEN_DATY", we), QLatin1String(p.wynik))
            << p.rodzaj << " " << p.ilosc << " " << p.jednostka;
        QStringList dni;
        // The days are gathered in the order the expected text uses: open, executed, unlisted,
        // undated.
        for (const QString &id : {otwarte, wykonane, pominiete, bezDnia})
            dni << wiersz(s, QStringLiteral("COALESCE(DATA_PLANOWANA, '-')"), id);
        EXPECT_EQ(dni.join(u' '), QLatin1String(p.dni)) << p.rodzaj << " " << p.ilosc << " " << p.jednostka;
    }

    // A list item that is not a key refuses the whole call before anything moves.
    const QString otwarte = nowe("'2026-01-31'");
    // Every list begins with a valid key, so a procedure that worked item by item would already
    // have moved that activity when it met the bad one. The bad items are a letter, a wrong
    // separator, a number beyond 32 bits, a negative number and a piece of SQL.
    for (const QString &lista : {QStringLiteral("%1,x"), QStringLiteral("%1;5"), QStringLiteral("%1,99999999999"),
                                 QStringLiteral("%1,-3"), QStringLiteral("%1,1 OR 1=1")}) {
        EXPECT_EQ(run(s, "P_SDZ_ZMIEN_DATY",
                      {{QStringLiteral("PI_SDZ_IDS"), lista.arg(otwarte)},
                       {QStringLiteral("PI_RODZAJ"), QStringLiteral("0")},
                       {QStringLiteral("PI_DATA"), QStringLiteral("2026-06-15")}}),
                  QStringLiteral("-736"))
            << lista.toStdString();
        // The day is still the original one, not the requested 2026-06-15, so the refusal came
        // before the valid key was handled.
        EXPECT_EQ(wiersz(s, QStringLiteral("DATA_PLANOWANA"), otwarte), QStringLiteral("2026-01-31"));
    }
    // An empty list moves nothing and succeeds.
    EXPECT_EQ(run(s, "P_SDZ_ZMIEN_DATY",
                  {{QStringLiteral("PI_SDZ_IDS"), QString()},
                   {QStringLiteral("PI_RODZAJ"), QStringLiteral("0")},
                   {QStringLiteral("PI_DATA"), QStringLiteral("2026-06-15")}}),
              QStringLiteral("1"));
}

TEST(ScheduledActivityDatabase, TheActivityViewSumsTheStaffAndTheirWorkTimes)
{
    DictionarySession s;
    Dane d(s);
    const QString obiekt = d.obiekt(QStringLiteral("V-OB"));
    const QString zlecenie = d.zlecenie(obiekt, QStringLiteral("'2026-03-05 14:30:00'"));
    const QString dzl = d.czynnosc(QStringLiteral("V-DZL"), QStringLiteral("2"));
    // The 1 in WYKONANO is what the view is expected to show as "Pozytywny".
    const QString sdz =
        d.dzialanie(QStringLiteral("FK_SDZ_DZL, FK_SDZ_SRW, WYKONANO"), dzl + u',' + zlecenie + QStringLiteral(", 1"));
    const QString pusta = d.dzialanie(QStringLiteral("FK_SDZ_DZL, FK_SDZ_MSZ"), dzl + u',' + obiekt);
    // Zenon is created and assigned before Adam, so the expected "ADAM, ZENON" cannot come from
    // the order of insertion.
    const QString zenon = d.pracownik(QStringLiteral("ZENON"), QStringLiteral("30"));
    const QString adam = d.pracownik(QStringLiteral("ADAM"), QStringLiteral("45.5"));
    // Only the activity is given; the order is filled in by the database, and the last check of
    // this test finds these rows by it.
    for (const QString &prc : {zenon, adam})
        ASSERT_TRUE(s.run(
            QStringLiteral("INSERT INTO SERWIS_PRACOWNICY (FK_SPC_PRC, FK_SPC_SDZ) VALUES (%1, %2)").arg(prc, sdz)));
    // Zenon works 20 + 40 minutes, Adam 50.
    for (const auto &[prc, minuty] : {std::pair{zenon, "20"}, std::pair{zenon, "40"}, std::pair{adam, "50"}})
        ASSERT_TRUE(s.run(
            QStringLiteral("INSERT INTO SERWIS_CZASY (ID, FK_SCS_SRW, FK_SCS_PRC, FK_SCS_GPR, CZAS, FK_SCS_SDZ, WYNIK) "
                           "VALUES (NEXT VALUE FOR G_SCS_ID, %1, %2, 1, %3, %4, 0)")
                .arg(zlecenie, prc, QLatin1String(minuty), sdz)));

    // The real time is the sum of all entries, 20 + 40 + 50 = 110. The maximum is taken over each
    // employee's total, so it is Zenon's 20 + 40 = 60 and not the longest single entry of 50. The
    // cast rounds the cost to two places for a stable comparison.
    const QString kolumny = QStringLiteral(
        "PRACOWNICY_PRZYDZIELENI || '|' || CZAS_RZECZYWISTY || '|' || CZAS_RZECZYWISTY_MAX || '|' || "
        "CAST(KOSZT_PRACOWNIKOW AS NUMERIC(18,2)) || '|' || SDZ_TXT || '|' || DZL_KOD || '|' || MSZ_KOD || '|' || "
        "CZAS_PLANOWANY || '|' || DATA_PLANOWANA || '|' || COALESCE(SRW_NUMER, '-') || '|' || "
        "COALESCE(SRW_DATA_PLANOWANA, '-')");
    // The insert gave no number, so the stored one is read and compared with what the view shows.
    const QString numer = s.value(QStringLiteral("SELECT NUMER FROM SERWIS WHERE ID = ") + zlecenie);
    // Cost: 60 / 60 x 30 + 50 / 60 x 45.5 = 30 + 37.92.
    EXPECT_EQ(s.value(QStringLiteral("SELECT %1 FROM V_SERWIS_DZIALANIA WHERE ID = %2").arg(kolumny, sdz)),
              QStringLiteral("ADAM, ZENON|110|60|67.92|Pozytywny|V-DZL|V-OB|120|2026-03-05|%1|2026-03-05 14:30:00.0000")
                  .arg(numer));
    // An activity of the schedule without staff or times.
    EXPECT_EQ(
        s.value(
            QStringLiteral(
                "SELECT COALESCE(PRACOWNICY_PRZYDZIELENI, '-') || '|' || CZAS_RZECZYWISTY || '|' || "
                "CZAS_RZECZYWISTY_MAX "
                "|| '|' || KOSZT_PRACOWNIKOW || '|' || COALESCE(SRW_NUMER, '-') FROM V_SERWIS_DZIALANIA WHERE ID = ")
            + pusta),
        QStringLiteral("-|0|0|0.0000|-"));
    // Zenon has two time entries but appears once, so work times do not multiply the staff rows.
    EXPECT_EQ(s.value(QStringLiteral("SELECT LIST(T, ' ') FROM (SELECT PRC_KOD || ':' || PRC_IMIE_NAZWISKO || ':' || "
                                     "STATUS || ':' || DZL_KOD AS T "
                                     "FROM V_SERWIS_PRACOWNICY WHERE FK_SPC_SRW = %1 ORDER BY PRC_KOD)")
                          .arg(zlecenie)),
              QStringLiteral("ADAM:Jan ADAM:0:V-DZL ZENON:Jan ZENON:0:V-DZL"));
}
