// SPDX-License-Identifier: GPL-3.0-or-later
// The contractor views on fixture settlements, activities and contact persons: the settlement
// sums and status, the activity summary, the price list, manager and creator of V_KONTRAHENCI,
// and the export, place and contact-person views.

#include "RecordTestSupport.h"

#include <functional>

using namespace sysdict;

namespace {

// A contractor with that credit limit and price list, and the further columns given; its key.
QString contractor(DictionarySession &s, const char *code, const char *limit = "0", int priceList = 1,
                   const QString &columns = QString(), const QString &values = QString())
{
    const QString id = key(s, "G_KNT_ID");
    // The separator goes before both the further columns and their values, so the two must be
    // given together and in the same order. For "ODBIORCA, DOSTAWCA" and "1, 0" the statement ends
    // in "FK_CNN, ODBIORCA, DOSTAWCA) VALUES (..., 1, 1, 0)"; with no further columns nothing is
    // added.
    const QString more = columns.isEmpty() ? QString() : QStringLiteral(", ");
    // The values are pasted in as SQL, so a caller has to quote its own texts. This arg overload
    // takes strings, hence QString::number, and replaces all markers in one pass. EXPECT is used
    // because an ASSERT can't return from a function that gives a value; the key is returned even
    // when the insert fails.
    EXPECT_TRUE(
        s.run(QStringLiteral("INSERT INTO KONTRAHENCI (ID, KOD, MAX_KREDYT, FK_CNN%1) VALUES (%2, '%3', %4, %5%6)")
                  .arg(more + columns, id, QLatin1String(code), QLatin1String(limit), QString::number(priceList),
                       more + values)))
        << code << " " << s.lastRefusal().toStdString();
    return id;
}

// A receivable (1) or payable (-1) of the contractor in the currency at that rate, due that many
// days from today, of which `paid` is settled.
void openSettlement(DictionarySession &s, const QString &knt, int direction, const char *value, int currency,
                    const char *rate, int dueIn, const char *paid = "0")
{
    const QString id = key(s, "G_RZR_ID");
    // Chained arg calls fill the lowest marker left, so their order has to follow %1 to %8. %3
    // serves twice: 100 at a rate of 4.5 is stored as WARTOSC 100 and WALUTA_WARTOSC 450. The key
    // is also part of DEW_KOD, which keeps the codes apart, and a negative dueIn puts the due date
    // in the past.
    EXPECT_TRUE(s.run(QStringLiteral("INSERT INTO ROZRACHUNKI (ID, KIERUNEK, DEW_KOD, WARTOSC, FK_SZP, FK_KNT, FK_WLT, "
                                     "WALUTA_KURS, WALUTA_WARTOSC, DEW_TERMIN_ZAPLATY, RD_SUMA_WPLAT) VALUES "
                                     "(%1, %2, 'R%1', %3, 1, %4, %5, %6, %3 * %6, DATEADD(%7 DAY TO CURRENT_DATE), %8)")
                          .arg(id)
                          .arg(direction)
                          .arg(QLatin1String(value), knt)
                          .arg(currency)
                          .arg(QLatin1String(rate))
                          .arg(dueIn)
                          .arg(QLatin1String(paid))))
        << s.lastRefusal().toStdString();
}

// The settlement columns of a contractor's row, '|'-joined.
std::string settlementColumns(DictionarySession &s, const QString &knt)
{
    // The casts fix two decimals, so the expected strings can be matched exactly. The columns
    // aren't guarded against NULL: one NULL would empty the whole row, which means a contractor
    // without settlements must give 0.00.
    return s
        .value(
            QStringLiteral(
                "SELECT STATUS || '|' || CAST(NALEZNOSCI AS NUMERIC(18,2)) || '|' || CAST(NALEZNOSCI_PLN AS "
                "NUMERIC(18,2)) || '|' || CAST(NALEZNOSCI_PO_TERMINIE AS NUMERIC(18,2)) || '|' || "
                "CAST(NALEZNOSCI_PO_TERMINIE_PLN AS NUMERIC(18,2)) || '|' || CAST(ZOBOWIAZANIA AS NUMERIC(18,2)) || "
                "'|' || CAST(ZOBOWIAZANIA_PO_TERMINIE AS NUMERIC(18,2)) || '|' || CAST(SALDO AS NUMERIC(18,2)) || "
                "'|' || CAST(SALDO_PLN AS NUMERIC(18,2)) || '|' || MAKSYMALNA_ZWLOKA FROM V_KONTRAHENCI WHERE ID = %1")
                .arg(knt))
        .toStdString();
}

}   // namespace

// Status, sums in both currencies, overdue parts, balance and delay over fixture settlements.
TEST(ContractorView, SettlementsStatusAndSums)
{
    // All cases run in one session, one contractor apiece, so the sums also show that the view
    // doesn't mix in the settlements of others.
    DictionarySession s;
    struct Case
    {
        const char *name;
        const char *limit;
        // List 1 is in PLN and list 2 in EUR; the status depends on whether the receivables are in
        // the list's currency.
        int priceList;
        // Takes the key as an argument because the contractor is created later, in the loop.
        std::function<void(DictionarySession &, const QString &)> fixture;
        // STATUS|NALEZNOSCI|_PLN|PO_TERMINIE|PO_TERMINIE_PLN|ZOBOWIAZANIA|ZOB. PO TERMINIE|SALDO|SALDO_PLN|ZWLOKA
        std::string expected;
    };
    // The status as the cases pin it: 0 without a limit, even with receivables; 1 with a limit and
    // nothing owed; 2 within the limit; 3 above it, as 1200 against 1000; -1 when receivables are
    // in a currency other than the price list's. A part payment counts: 800 less 400 paid leaves
    // 400.
    const Case cases[] = {
        {"no receivables, no limit", "0", 1, [](DictionarySession &, const QString &) {},
         "0|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0"},
        {"a limit and no receivables", "1000", 1, [](DictionarySession &, const QString &) {},
         "1|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0"},
        {"receivables within the limit", "1000", 1,
         [](DictionarySession &d, const QString &k) {
             openSettlement(d, k, 1, "300", 1, "1", 5);
             // Due today is not yet overdue: 300 + 100 gives 400 owed, with 0.00 past due and a
             // delay of 0.
             openSettlement(d, k, 1, "100", 1, "1", 0);
         },
         "2|400.00|400.00|0.00|0.00|0.00|0.00|400.00|400.00|0"},
        {"receivables above the limit", "1000", 1,
         [](DictionarySession &d, const QString &k) { openSettlement(d, k, 1, "1200", 1, "1", 5); },
         "3|1200.00|1200.00|0.00|0.00|0.00|0.00|1200.00|1200.00|0"},
        {"a receivable half settled", "1000", 1,
         [](DictionarySession &d, const QString &k) { openSettlement(d, k, 1, "800", 1, "1", 5, "400"); },
         "2|400.00|400.00|0.00|0.00|0.00|0.00|400.00|400.00|0"},
        {"one 10 days past due, one 3 days", "0", 1,
         [](DictionarySession &d, const QString &k) {
             openSettlement(d, k, 1, "250", 1, "1", -10);
             openSettlement(d, k, 1, "50", 1, "1", -3);
             // Fully paid, so it adds nothing to the sums and its 20 days don't count: the overdue
             // total stays 250 + 50 = 300 and the delay stays 10, the longest among the unpaid
             // ones.
             openSettlement(d, k, 1, "70", 1, "1", -20, "70");
         },
         "0|300.00|300.00|300.00|300.00|0.00|0.00|300.00|300.00|10"},
        {"receivables in EUR on a PLN price list", "1000", 1,
         [](DictionarySession &d, const QString &k) { openSettlement(d, k, 1, "100", 2, "4.5", -2); },
         "-1|100.00|450.00|100.00|450.00|0.00|0.00|100.00|450.00|2"},
        {"receivables in EUR on the EUR price list", "1000", 2,
         [](DictionarySession &d, const QString &k) { openSettlement(d, k, 1, "100", 2, "4.5", 2); },
         "2|100.00|450.00|0.00|0.00|0.00|0.00|100.00|450.00|0"},
        {"receivables in two currencies", "1000", 1,
         [](DictionarySession &d, const QString &k) {
             openSettlement(d, k, 1, "100", 1, "1", 2);
             // The plain sum adds amounts regardless of currency, 100 + 10 = 110, while the PLN
             // one applies the rates, 100 * 1 + 10 * 4 = 140. One foreign receivable among those
             // in PLN is enough for status -1.
             openSettlement(d, k, 1, "10", 2, "4", 2);
         },
         "-1|110.00|140.00|0.00|0.00|0.00|0.00|110.00|140.00|0"},
        {"payables lower the balance", "1000", 1,
         [](DictionarySession &d, const QString &k) {
             openSettlement(d, k, 1, "400", 1, "1", 2);
             // Lowers the balance to 400 - 150 = 250 and is itself overdue by a day, yet the delay
             // stays 0, as that column looks at receivables. The overdue payable appears in
             // ZOBOWIAZANIA_PO_TERMINIE instead.
             openSettlement(d, k, -1, "150", 1, "1", -1);
         },
         "2|400.00|400.00|0.00|0.00|150.00|150.00|250.00|250.00|0"},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A code of its own for each case, ROZ-1, ROZ-2 and so on, as the contractors stay in the
        // table until the test ends.
        const std::string code = "ROZ-" + std::to_string(++n);
        const QString knt = contractor(s, code.c_str(), c.limit, c.priceList);
        // Has to follow the contractor's insert, since the settlements refer to its key.
        c.fixture(s, knt);
        EXPECT_EQ(settlementColumns(s, knt), c.expected);
    }
}

// Kind of contractor, price list, currency, manager and creator.
TEST(ContractorView, ContractorKindPriceListAndUsers)
{
    DictionarySession s;
    // Three different users, so that the names read from the view tell the manager, the creator
    // and the last editor apart.
    const QString manager =
        s.addUser(QStringLiteral("opiekun"), {{QStringLiteral("NAZWA"), QStringLiteral("Anna Opiekun")}});
    const QString author = s.addUser(QStringLiteral("autor"), {{QStringLiteral("NAZWA"), QStringLiteral("Jan Autor")}});
    const QString editor =
        s.addUser(QStringLiteral("edytor"), {{QStringLiteral("NAZWA"), QStringLiteral("Ewa Edytor")}});
    const struct
    {
        const char *code, *columns, *values;
        int priceList;
    } kinds[] = {
        {"ODB", "ODBIORCA, DOSTAWCA", "1, 0", 1},
        {"DOST", "ODBIORCA, DOSTAWCA", "0, 1", 2},
        {"OBA", "ODBIORCA, DOSTAWCA", "1, 1", 1},
    };
    QStringList rows;
    for (const auto &k : kinds)
        contractor(s, k.code, "0", k.priceList, QLatin1String(k.columns), QLatin1String(k.values));
    // Read back after all three are stored, in the order of the table above, which the expected
    // list relies on.
    for (const auto &k : kinds)
        rows << s.value(QStringLiteral("SELECT TYP_KONTRAHENTA || '|' || CENNIK_KOD || '|' || CENNIK_FK_WLT || '|' || "
                                       "WLT_KOD FROM V_KONTRAHENCI WHERE KOD = '%1'")
                            .arg(QLatin1String(k.code)));
    // The kind comes from the two flags: recipient alone is 0, supplier alone 1, both 2. The
    // currency follows the price list, so DOST on list 2 answers EUR.
    EXPECT_EQ(rows, QStringList({"0|PODSTAWOWY|1|PLN", "1|EURO|2|EUR", "2|PODSTAWOWY|1|PLN"}));

    // The creator: UZT_ID's user without history, else the user of the first history row.
    const QString knt =
        contractor(s, "HIST", "0", 1, QStringLiteral("FK_UZT, UZT_ID"), manager + QStringLiteral(", ") + editor);
    // Run twice, before and after the history rows, so that the change in the answer can come from
    // them alone. UZT_NAZWA is the manager, KNT_UZT_NAZWA the creator.
    const QString nameQuery =
        QStringLiteral("SELECT UZT_NAZWA || '|' || KNT_UZT_NAZWA FROM V_KONTRAHENCI WHERE ID = ") + knt;
    EXPECT_EQ(s.value(nameQuery), QStringLiteral("Anna Opiekun|Ewa Edytor"));
    const QString workstation = s.addWorkstation(QStringLiteral("KMP-HIST"));
    // The order matters: the author's history row must come first. The editor comes second and is
    // also the UZT_ID user, so an answer taken from the last row or from the fallback would read
    // Ewa Edytor and fail.
    for (const QString &user : {author, editor}) {
        // A history row names its user through a login, so the login has to exist first.
        const QString login = key(s, "G_LGW_ID");
        ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO LOGOWANIA (ID, UZT_ID, KMP_ID) VALUES (%1, %2, %3)")
                              .arg(login, user, workstation)))
            << s.lastRefusal().toStdString() << " "
            << s.value(QStringLiteral("SELECT COUNT(*) || '/' || (SELECT COUNT(*) FROM V_KONTRAHENCI_EXPORT) || '/' || "
                                      "MAX(DEALER) || '/' || MAX(INTERNET) FROM KONTRAHENCI WHERE ID = ")
                       + knt)
                   .toStdString();
        // MI 10 is the number under which KONTRAHENCI is registered; together with ID_REKORDU it
        // ties the row to this contractor.
        ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO HISTORIA (ID, MI, ID_REKORDU, STATUS_ZMIANY, FK_LGW) VALUES "
                                         "(NEXT VALUE FOR G_HST_ID, 10, %1, 1, %2)")
                              .arg(knt, login)))
            << s.lastRefusal().toStdString();
    }
    // The creator changes from Ewa Edytor to Jan Autor, while the manager stays as it was.
    EXPECT_EQ(s.value(nameQuery), QStringLiteral("Anna Opiekun|Jan Autor"));
}

// The activity summary over the activities of a contractor's contact persons.
TEST(ContractorView, ActivitiesOfTheContactPersons)
{
    DictionarySession s;
    const QString first =
        s.addUser(QStringLiteral("handlowiec1"), {{QStringLiteral("NAZWA"), QStringLiteral("Piotr Handel")}});
    const QString second =
        s.addUser(QStringLiteral("handlowiec2"), {{QStringLiteral("NAZWA"), QStringLiteral("Olga Handel")}});
    const QString knt = contractor(s, "AKT");
    // Has neither contact persons nor activities, and shows what the summary gives for an empty
    // set.
    const QString quiet = contractor(s, "BEZ-AKT");
    QStringList persons;
    for (const char *surname : {"Kowalski", "Nowak"}) {
        const QString id = key(s, "G_OKN_ID");
        ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO OSOBY_KONTAKTOWE (ID, FK_KNT, NAZWISKO) VALUES (%1, %2, '%3')")
                              .arg(id, knt, QLatin1String(surname))));
        // The position in this list is what the activities below use as their person: 0 is
        // Kowalski, 1 is Nowak.
        persons << id;
    }
    const struct
    {
        int person;
        const char *kind, *date, *time, *chance, *satisfaction;
        // A reference to one of the two users above, which outlive this array.
        const QString &user;
    } activities[] = {
        {0, "Telefon", "2026-03-01", "10:00:00", "40", "NULL", first},
        {1, "Spotkanie", "2026-03-05", "09:30:00", "NULL", "NULL", first},
        {1, "E-mail", "2026-03-05", "16:15:00", "80", "3", second},
    };
    // Dates, times and kinds are quoted in the statement, but chance and satisfaction are not, so
    // that the text NULL reaches the database as a real NULL.
    for (const auto &a : activities)
        ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO AKTYWNOSC (ID, FK_OKN, RODZAJ_KONTAKTU, FK_UZT, DATA_KONTAKTU, "
                                         "CZAS_KONTAKTU, SZANSE_SPRZEDAZY, POZIOM_ZADOWOLENIA) VALUES (NEXT VALUE FOR "
                                         "G_AKT_ID, %1, '%2', %3, '%4', '%5', %6, %7)")
                              .arg(persons[a.person], QLatin1String(a.kind), a.user, QLatin1String(a.date),
                                   QLatin1String(a.time), QLatin1String(a.chance), QLatin1String(a.satisfaction))))
            << s.lastRefusal().toStdString();

    // Columns that may be NULL are replaced by '-', as a single NULL would wipe out the whole
    // string. The three counts have no such guard and must therefore be 0 when there is nothing to
    // count. The text ends at "ID = " so that either key can be appended.
    const QString summary = QStringLiteral(
        "SELECT AKT_LICZBA_AKTYWNOSCI || '|' || AKT_SZANSE_SPRZEDAZY_L_OCEN || '|' || "
        "COALESCE(CAST(AKT_SZANSE_SPRZEDAZY_SREDNIA AS NUMERIC(18,2)), '-') || '|' || AKT_POZIOM_ZADOWOLENIA_L_OCEN || "
        "'|' || COALESCE(CAST(AKT_POZIOM_ZADOWOLENIA_SREDNIA AS NUMERIC(18,2)), '-') || '|' || COALESCE(AKT_OST_DATA, "
        "'-') || '|' || COALESCE(CAST(AKT_OST_SZANSA_SPRZEDAZY AS INTEGER), '-') || '|' || "
        "COALESCE(CAST(AKT_OST_POZIOM_ZADOWOLENIA AS INTEGER), '-') || '|' || COALESCE(AKT_OST_RODZAJ_KONTAKTU, '-') "
        "|| '|' || COALESCE(UZT_OST_UZT_KOD, '-') || '|' || COALESCE(UZT_OST_UZT_NAZWA, '-') FROM V_KONTRAHENCI "
        "WHERE ID = ");
    // Missing ratings are left out, not taken as zero: 40 and 80 make two ratings averaging 60.00,
    // and the single 3 averages 3.00. Two activities fall on 5 March, so the time decides that the
    // one at 16:15 is the last, and its kind, ratings and user are reported.
    EXPECT_EQ(s.value(summary + knt),
              QStringLiteral("3|2|60.00|1|3.00|2026-03-05 16:15:00.0000|80|3|E-mail|handlowiec2|Olga Handel"));
    EXPECT_EQ(s.value(summary + quiet), QStringLiteral("0|0|-|0|-|-|-|-|-|-|-"));
}

// The export, membership, place and contact-person views.
TEST(ContractorViews, ExportPlacesAndContactPersons)
{
    DictionarySession s;
    // The text is turned into a number where possible: " 12 " loses its spaces and gives 12. Text
    // that is not a number, an empty one, or 9999999999, which exceeds a 32-bit integer, gives 0
    // instead of an error that would break the export.
    const struct
    {
        const char *dealer, *expected;
    } dealers[] = {{"1", "1"}, {"0", "0"}, {"abc", "0"}, {"", "0"}, {" 12 ", "12"}, {"9999999999", "0"}};
    for (const auto &d : dealers) {
        SCOPED_TRACE(d.dealer);
        const QString knt = contractor(s, "EXP", "0", 1, QStringLiteral("DEALER, INTERNET"),
                                       QStringLiteral("'%1', 1").arg(QLatin1String(d.dealer)));
        EXPECT_EQ(
            s.value(QStringLiteral("SELECT DEALER || '|' || INTERNET FROM V_KONTRAHENCI_EXPORT WHERE ID = ") + knt),
            QString(QLatin1String(d.expected) + QStringLiteral("|1")))
            << s.lastRefusal().toStdString();
        // Removed before the next round, which inserts a contractor with the same code EXP.
        ASSERT_TRUE(s.run(QStringLiteral("DELETE FROM KONTRAHENCI WHERE ID = ") + knt));
    }
    // Equal counts guard against joins in the view that drop or multiply contractors.
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM V_KONTRAHENCI_EXPORT")),
              s.value(QStringLiteral("SELECT COUNT(*) FROM KONTRAHENCI")));

    // Voivodeship 7 is one of the built-in rows, so its name can be expected without inserting it.
    const QString place = key(s, "G_MJS_ID");
    ASSERT_TRUE(
        s.run(QStringLiteral("INSERT INTO MIEJSCOWOSCI (ID, KOD, FK_WJW) VALUES (%1, 'Wieliczka', 7)").arg(place)));
    EXPECT_EQ(s.value(QStringLiteral("SELECT KOD || '|' || FK_WJW || '|' || WJW_KOD FROM V_MIEJSCOWOSCI WHERE ID = ")
                      + place),
              QStringLiteral("Wieliczka|7|małopolskie"));

    const QString knt =
        contractor(s, "OSOBY", "0", 1, QStringLiteral("NAZWA, NIEAKTYWNY"), QStringLiteral("'Firma Osób', 1"));
    // No ID is given, so the database supplies the key. One flag is set and the other cleared, to
    // see both forms the view gives them.
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO OSOBY_KONTAKTOWE (FK_KNT, NAZWISKO, IMIE, PRZETW_DANYCH_OSOBOWYCH, "
                                     "UPOWAZN_DO_ODBIOR_FAKT) VALUES (%1, 'Kowalski', 'Jan', 1, 0)")
                          .arg(knt)));
    // A set flag reads TAK and a cleared one an empty text, not NULL, which would blank the whole
    // row; the brackets make that empty text visible. The contractor's name, code and inactive
    // flag come along with the person.
    EXPECT_EQ(s.value(QStringLiteral("SELECT IMIE_I_NAZWISKO || '|' || PRZETW_DANYCH_OSOBOWYCH || '|[' || "
                                     "UPOWAZN_DO_ODBIOR_FAKT || ']|' || KNT_NAZWA || '|' || KNT_KOD || '|' || "
                                     "KNT_NIEAKTYWNY FROM V_OSOBY_KONTAKTOWE WHERE FK_KNT = ")
                      + knt),
              QStringLiteral("Jan Kowalski|TAK|[]|Firma Osób|OSOBY|1"));
}
