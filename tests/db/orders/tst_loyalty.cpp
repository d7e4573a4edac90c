// SPDX-License-Identifier: GPL-3.0-or-later
// Loyalty cards and points: the records, the tables' refusals, the balance the database keeps, the two
// lists, and the awarding and use of points on documents written directly.

#include "RecordTestSupport.h"
#include "StockDbSupport.h"
#include "TestDatabase.h"
#include "ZatwierdzonySql.h"

#include <functional>

using namespace vyn::dict;
using namespace sysdict;

namespace loyalty {

// Which card a case passes.
enum class Karta { Named, BuyersCard, NoCard, Inactive, Unknown };

using stockdb::add;

// Writes a loyalty card directly and returns its key. NUMER is unique, so one session cannot make
// two cards with the same number. Status "0" is an active card and "1" an inactive one; the
// default NULL leaves the card without a contractor.
QString kljCard(DictionarySession &s, const QString &numer, const QString &knt = QStringLiteral("NULL"),
                const QString &status = QStringLiteral("0"))
{
    // The text is joined with + so that the %1 for the key stays in it for add. The number goes
    // between the quotes as it is, so it must not hold an apostrophe.
    return add(s, "G_KLJ_ID",
               QStringLiteral("INSERT INTO KARTY_LOJALNOSCIOWE (ID, NUMER, STATUS, FK_KNT) VALUES (%1, '") + numer
                   + QStringLiteral("', ") + status + QStringLiteral(", ") + knt + u')');
}

// Writes a ledger row past the awarding procedures, so none of their checks apply. The count is
// signed: 12 adds to the card and -4 takes from it. The default type 2 with no document gives a
// card an opening balance that counts as no award or use for any document.
QString kljPoints(DictionarySession &s, const QString &klj, int liczba, int typ = 2,
                  const QString &dew = QStringLiteral("NULL"))
{
    // All values go into one arg call, which replaces its markers in a single pass. The "%1" put
    // back for the key therefore survives for add; chained calls would overwrite it with the next
    // value.
    return add(s, "G_PLJ_ID",
               QStringLiteral("INSERT INTO PROGRAM_LOJALNOSCIOWY (ID, TYP_OPERACJI, LICZBA_PUNKTOW, FK_KLJ, FK_DEW) "
                              "VALUES (%1, %2, %3, %4, %5)")
                   .arg(QStringLiteral("%1"), QString::number(typ), QString::number(liczba), klj, dew));
}

QString kljContractor(DictionarySession &s, const QString &kod)
{
    return add(s, "G_KNT_ID",
               QStringLiteral("INSERT INTO KONTRAHENCI (ID, KOD, NAZWA, EMAIL) VALUES (%1, '") + kod
                   + QStringLiteral("', 'Firma ") + kod + QStringLiteral("', '") + kod.toLower()
                   + QStringLiteral("@example.com')"));
}

// A sale line: quantity 1 at the price, net or gross, at the VAT rate.
QString kljLine(DictionarySession &s, const QString &dew, const QString &prd, const QString &cena,
                const QString &svt = QStringLiteral("1"), const QString &brutto = QStringLiteral("0"))
{
    // With quantity 1 the price is also the line's value. CENA_BRUTTO 1 makes the price gross, 0
    // net. Rate 1 is 23 %, so a net price of 100 gives 123.00 gross.
    return add(s, "G_DPZ_ID",
               QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM, "
                              "CENA_WALUTA, CENA_BRUTTO, JM_KOD, JM_BAZOWA_KOD) VALUES (%1, %2, %3, %4, 'P', 1, 1, %5, "
                              "%6, 'SZT', 'SZT')")
                   .arg(QStringLiteral("%1"), dew, prd, svt, cena, brutto));
}

// A draft sale document (FA) of the buyer.
QString kljSale(DictionarySession &s, const QString &knt)
{
    // The buyer matters when card 0 is passed to the award, as the card is then looked up through
    // the document's FK_KNT.
    const QString dew = stockdb::header(s, "FA");
    EXPECT_TRUE(s.run(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET FK_KNT = %1 WHERE ID = %2").arg(knt, dew)));
    return dew;
}

// Sets what both procedures work by: whether the net ("0") or gross ("1") value counts, how many
// PLN make a point, and the highest discount in percent, where 0 means no cap. The UPDATE has no
// WHERE, so it applies to the whole table, and it has to run before the procedure is called.
void kljConfigure(DictionarySession &s, const QString &brutto, const QString &przelicznik,
                  const QString &maksRabat = QStringLiteral("0"))
{
    EXPECT_TRUE(s.run(QStringLiteral("UPDATE KONFIGURACJA SET PLJ_BRUTTO = %1, PLJ_PRZELICZNIK = %2, "
                                     "PLJ_MAKSYMALNY_RABAT = %3")
                          .arg(brutto, przelicznik, maksRabat)));
}

// Reads the balance stored on the card rather than summing the ledger, so the tests check what the
// database itself maintains.
QString kljBalance(DictionarySession &s, const QString &klj)
{
    return s.value(QStringLiteral("SELECT RD_LICZBA_PUNKTOW FROM KARTY_LOJALNOSCIOWE WHERE ID = ") + klj);
}

// Calls either points procedure, as both take the same two parameters. The result is text: the key
// of the new ledger row, 0 when there was nothing to award, or a negative refusal code.
QString kljCall(DictionarySession &s, const char *procedure, const QString &klj, const QString &dew)
{
    return run(s, procedure, {{QStringLiteral("PI_KLJ_ID"), klj}, {QStringLiteral("PI_DEW_ID"), dew}});
}

// Gives the document's ledger rows as type:points@card, separated by spaces, for example "0:12@5"
// for 12 points awarded to card 5. The inner SELECT sorts by key so the text is stable. A document
// without rows compares equal to an empty QString.
QString kljLedger(DictionarySession &s, const QString &dew)
{
    return s.value(QStringLiteral("SELECT LIST(TYP_OPERACJI || ':' || LICZBA_PUNKTOW || '@' || FK_KLJ, ' ') FROM "
                                  "(SELECT * FROM PROGRAM_LOJALNOSCIOWY WHERE FK_DEW = %1 ORDER BY ID)")
                       .arg(dew));
}

}   // namespace loyalty

using namespace loyalty;

// Checks the record descriptions themselves, without opening a session: the number of columns,
// their names, captions and flags, and the parameters of the two procedures.
TEST(LoyaltyRecords, SizesFlagsAndCaptions)
{
    // A column added to or taken from one of these records needs its count changed here too.
    expectColumnCounts({{"KARTY_LOJALNOSCIOWE", 10},
                        {"PROGRAM_LOJALNOSCIOWY", 6},
                        {"V_KARTY_LOJALNOSCIOWE", 12},
                        {"V_PROGRAM_LOJALNOSCIOWY", 14}});
    for (const char *name :
         {"KARTY_LOJALNOSCIOWE", "PROGRAM_LOJALNOSCIOWY", "V_KARTY_LOJALNOSCIOWE", "V_PROGRAM_LOJALNOSCIOWY"}) {
        // A repeated name would fall together among the keys, leaving fewer keys than columns.
        EXPECT_EQ(int(keysOf(name).size()), int(record(name).columns.size())) << name << ": a name twice";
        for (const Column &c : record(name).columns) {
            EXPECT_TRUE(c.caption && *c.caption) << name << "." << c.name;
            // Only the tables' keys and the card's number are unique.
            const bool unique = QLatin1String(c.name) == QLatin1String("ID")
                || (QLatin1String(name) == QLatin1String("KARTY_LOJALNOSCIOWE")
                    && QLatin1String(c.name) == QLatin1String("NUMER"));
            // The first letter tells a view from a table here. In a view no column may be flagged
            // unique, not even ID.
            EXPECT_EQ(c.unique, unique && name[0] != 'V') << name << "." << c.name;
            // A table's captions are its columns' names.
            if (name[0] != 'V') {
                EXPECT_EQ(QLatin1String(c.caption), QLatin1String(c.name));
            }
        }
    }
    expectParameters(
        {{"P_PLJ_RABAT", "PO_WYNIK PI_KLJ_ID PI_DEW_ID"}, {"P_PLJ_WARTOSC", "PO_WYNIK PI_KLJ_ID PI_DEW_ID"}});

    // The expected type, required flag and caption of single columns. The same card column may
    // differ between the table's record and the view's, so each is looked up under its own record.
    const struct
    {
        const char *record, *column;
        FieldType type;
        bool required;
        const char *caption;
    } columns[] = {
        {"KARTY_LOJALNOSCIOWE", "NUMER", tText, true, "NUMER"},
        {"KARTY_LOJALNOSCIOWE", "FK_KNT", tInt, false, "FK_KNT"},
        {"KARTY_LOJALNOSCIOWE", "UZT_ID", tInt, true, "UZT_ID"},
        {"KARTY_LOJALNOSCIOWE", "TYP_KARTY", tInt, true, "TYP_KARTY"},
        {"KARTY_LOJALNOSCIOWE", "DATA_DEAKTYWACJI", tDate, false, "DATA_DEAKTYWACJI"},
        {"PROGRAM_LOJALNOSCIOWY", "DATA", tStamp, false, "DATA"},
        {"V_KARTY_LOJALNOSCIOWE", "NUMER", tInt, true, "Numer karty"},
        {"V_KARTY_LOJALNOSCIOWE", "TYP", tInt, true, "Typ"},
        {"V_KARTY_LOJALNOSCIOWE", "DATA_DEZAKTYWACJI", tDate, false, "Data deaktywacji"},
        {"V_KARTY_LOJALNOSCIOWE", "KONTRAHENT_KOD", tText, true, "Kontrahent"},
        {"V_KARTY_LOJALNOSCIOWE", "KONTRAHENT_NAZWA", tText, false, "Kod kontrahenta"},
        {"V_KARTY_LOJALNOSCIOWE", "RD_LICZBA_PUNKTOW", tInt, true, "Liczba punktów"},
        {"V_PROGRAM_LOJALNOSCIOWY", "NUMER_KARTY", tInt, false, "Numer karty"},
        {"V_PROGRAM_LOJALNOSCIOWY", "TYP_OPERACJI_TXT", tText, false, "Typ operacji"},
        {"V_PROGRAM_LOJALNOSCIOWY", "DEW_WARTOSC_BRUTTO", tNum, true, "Wartość brutto PLN"},
    };
    for (const auto &c : columns) {
        SCOPED_TRACE(std::string(c.record) + "." + c.column);
        // A missing column ends the test here, before the pointer is used below.
        const Column *found = columnOf(c.record, c.column);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->type, c.type);
        EXPECT_EQ(found->required, c.required);
        // Captions such as "Wartość" are not plain ASCII, so both sides are read as UTF-8, unlike
        // the table captions above, which repeat the column names.
        EXPECT_EQ(QString::fromUtf8(found->caption), QString::fromUtf8(c.caption));
    }
    // The two names the table and its view spell differently, and the balance only the view record has.
    EXPECT_EQ(columnOf("KARTY_LOJALNOSCIOWE", "TYP"), nullptr);
    // The table has TYP_KARTY and DATA_DEAKTYWACJI where the view has TYP and DATA_DEZAKTYWACJI; a
    // field name taken from one does not fit the other.
    EXPECT_EQ(columnOf("KARTY_LOJALNOSCIOWE", "DATA_DEZAKTYWACJI"), nullptr);
    EXPECT_EQ(columnOf("KARTY_LOJALNOSCIOWE", "RD_LICZBA_PUNKTOW"), nullptr);
}

// Tries the same rules twice, first through the table layer with its result codes, then with plain
// SQL, where the database has to refuse by itself.
TEST(LoyaltyTables, TheTableLayersRefusals)
{
    DictionarySession s;
    // Takes the number K-100 first, so that both later attempts to use it collide.
    kljCard(s, QStringLiteral("K-100"));
    const TvynRecord nowa{{QStringLiteral("STATUS"), QStringLiteral("0")},
                          {QStringLiteral("TYP_KARTY"), QStringLiteral("0")},
                          {QStringLiteral("UZT_ID"), QStringLiteral("1")}};
    // The two cards differ only in NUMER, so a refusal of one and not the other can come only from
    // the number.
    TvynRecord used = nowa, free = nowa;
    used[QStringLiteral("NUMER")] = QStringLiteral("K-100");
    free[QStringLiteral("NUMER")] = QStringLiteral("K-101");
    const TvynRecord row{{QStringLiteral("TYP_OPERACJI"), QStringLiteral("2")},
                         {QStringLiteral("LICZBA_PUNKTOW"), QStringLiteral("5")},
                         {QStringLiteral("FK_KLJ"), emptyValue(s, "PROGRAM_LOJALNOSCIOWY", "FK_KLJ")}};
    // Each row names the table, the generator and the expected result: 1 for a stored row, -103
    // for a value already used, -102 for a required field left empty, followed by the field
    // concerned.
    expectInserts(s,
                  {
                      {"a used number", "KARTY_LOJALNOSCIOWE", "G_KLJ_ID", used, -103, "NUMER", "NUMER"},
                      {"a card without contractor", "KARTY_LOJALNOSCIOWE", "G_KLJ_ID", free, 1, ""},
                      {"a ledger row without card", "PROGRAM_LOJALNOSCIOWY", "G_PLJ_ID", row, -102, "FK_KLJ", "FK_KLJ"},
                  });
    // COALESCE is needed because joining a NULL with || would make the whole text NULL. The
    // accepted card has no contractor (-1) and starts at balance 0.
    EXPECT_EQ(s.value(QStringLiteral("SELECT COALESCE(FK_KNT, -1) || '/' || RD_LICZBA_PUNKTOW FROM "
                                     "KARTY_LOJALNOSCIOWE WHERE NUMER = 'K-101'")),
              QStringLiteral("-1/0"));

    // Past the table layer the database refuses the same, and a contractor 0 is taken as none.
    stockdb::refusalsInPolish(s);
    // The three refused inserts must stay in this order: the message list below is compared as a
    // whole, one text for each.
    EXPECT_FALSE(s.run(QStringLiteral("INSERT INTO KARTY_LOJALNOSCIOWE (NUMER) VALUES ('K-100')")));
    EXPECT_FALSE(s.run(QStringLiteral("INSERT INTO KARTY_LOJALNOSCIOWE (NUMER, FK_KNT) VALUES ('K-102', 999999)")));
    EXPECT_FALSE(
        s.run(QStringLiteral("INSERT INTO PROGRAM_LOJALNOSCIOWY (LICZBA_PUNKTOW, FK_KLJ) VALUES (1, 999999)")));
    EXPECT_EQ(s.messages().texts(),
              (QStringList{QStringLiteral("Rekord o takiej wartości już istnieje."),
                           QStringLiteral("Nie można zapisać rekordu, ponieważ wartość pola „kontrahenci” nie wskazuje "
                                          "istniejącego rekordu."),
                           QStringLiteral("Nie można zapisać rekordu, ponieważ wartość pola „karty lojalnosciowe” nie "
                                          "wskazuje istniejącego rekordu.")}));
    // Contractor 999999 was refused above as not existing, while 0 is accepted and stored as NULL.
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO KARTY_LOJALNOSCIOWE (NUMER, FK_KNT) VALUES ('K-103', 0)")));
    EXPECT_EQ(s.value(QStringLiteral("SELECT COALESCE(FK_KNT, -1) FROM KARTY_LOJALNOSCIOWE WHERE NUMER = 'K-103'")),
              QStringLiteral("-1"));
}

// The balance follows every change of the ledger, read back from a second connection after each commit;
// a write of the card itself cannot set it.
TEST(LoyaltyTables, TheBalanceFollowsTheLedger)
{
    // Uses its own attachment, since this test really commits and the second connection can see
    // only committed rows.
    DictionarySession s{TestDatabase::instance().openAttachment()};
    const QString klj = kljCard(s, QStringLiteral("SALDO-1"));
    const QString other = kljCard(s, QStringLiteral("SALDO-2"));
    // Filled by the first two steps and used by the later ones, which change, move or delete those
    // very rows. The lambdas capture by reference, so they see the keys once set.
    QString twelve, five;
    // A new transaction is started at once, so the next step has one to write in.
    const auto commit = [&] {
        s.tech().CommitTrans();
        s.tech().StartTrans();
    };
    // The steps build on each other and cannot be reordered: 0 + 12 = 12, + 5 = 17, the 5 deleted
    // leaves 12, the 12 changed to 10 leaves 10, and the move takes 10 from one card and gives it
    // to the other.
    const struct
    {
        const char *name;
        std::function<void()> change;
        const char *balance, *otherBalance;
    } steps[] = {
        {"award 12", [&] { twelve = kljPoints(s, klj, 12); }, "12", "0"},
        {"then 5", [&] { five = kljPoints(s, klj, 5); }, "17", "0"},
        {"the 5 deleted",
         [&] { EXPECT_TRUE(s.run(QStringLiteral("DELETE FROM PROGRAM_LOJALNOSCIOWY WHERE ID = ") + five)); }, "12",
         "0"},
        {"12 changed to 10",
         [&] {
             EXPECT_TRUE(
                 s.run(QStringLiteral("UPDATE PROGRAM_LOJALNOSCIOWY SET LICZBA_PUNKTOW = 10 WHERE ID = ") + twelve));
         },
         "10", "0"},
        {"the row moved to the other card",
         [&] {
             // A move has to change two balances: the old card loses the points and the new one
             // gains them.
             EXPECT_TRUE(s.run(
                 QStringLiteral("UPDATE PROGRAM_LOJALNOSCIOWY SET FK_KLJ = %1 WHERE ID = %2").arg(other, twelve)));
         },
         "0", "10"},
        {"the balance written directly",
         [&] { EXPECT_TRUE(s.run(QStringLiteral("UPDATE KARTY_LOJALNOSCIOWE SET RD_LICZBA_PUNKTOW = 99"))); }, "0",
         "10"},
    };
    // In the last step the UPDATE of RD_LICZBA_PUNKTOW itself succeeds, yet 99 must not stay: the
    // balances read 0 and 10 as before.
    for (const auto &step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        commit();
        // A fresh connection for each step begins reading after the commit, so it cannot show an
        // older state.
        DictionarySession reader{TestDatabase::instance().openAttachment()};
        EXPECT_EQ(kljBalance(reader, klj), QLatin1String(step.balance));
        EXPECT_EQ(kljBalance(reader, other), QLatin1String(step.otherBalance));
    }
    // Committed rows have to be removed by hand. The ledger rows go first, because a card that
    // still has points cannot be deleted. The checks above are EXPECTs, so a failed one still
    // reaches this cleanup.
    EXPECT_TRUE(s.run(QStringLiteral("DELETE FROM PROGRAM_LOJALNOSCIOWY WHERE FK_KLJ IN (%1, %2)").arg(klj, other)));
    EXPECT_TRUE(s.run(QStringLiteral("DELETE FROM KARTY_LOJALNOSCIOWE WHERE ID IN (%1, %2)").arg(klj, other)));
    commit();
}

// A deleted document leaves its points on the card, the row no longer naming it; a card with points is
// not deleted.
TEST(LoyaltyTables, ADeletedDocumentLeavesThePoints)
{
    DictionarySession s;
    const QString klj = kljCard(s, QStringLiteral("DOK-1"));
    const QString dew = stockdb::header(s, "FA");
    // Type 0 is an award for a document, so this row refers to both the card and the document.
    const QString row = kljPoints(s, klj, 7, 0, dew);
    ASSERT_TRUE(s.run(QStringLiteral("DELETE FROM DOKUMENTY_EWIDENCJA WHERE ID = ") + dew));
    EXPECT_EQ(s.value(QStringLiteral("SELECT COALESCE(FK_DEW, -1) FROM PROGRAM_LOJALNOSCIOWY WHERE ID = ") + row),
              QStringLiteral("-1"));
    EXPECT_EQ(kljBalance(s, klj), QStringLiteral("7"));
    // The ledger row still refers to the card, even though its document is gone.
    EXPECT_FALSE(s.run(QStringLiteral("DELETE FROM KARTY_LOJALNOSCIOWE WHERE ID = ") + klj));
}

// Reads both views for a card with a contractor and one without, and for operations with and
// without a document; missing partners must not drop the row.
TEST(LoyaltyViews, CardsAndOperationsWithTheirContractorAndDocument)
{
    DictionarySession s;
    const QString knt = kljContractor(s, QStringLiteral("KLIENT-L"));
    const QString klj = kljCard(s, QStringLiteral("AB-12"), knt);
    const QString bare = kljCard(s, QStringLiteral("77"));
    const QString dew = kljSale(s, knt);
    kljLine(s, dew, product(s, QStringLiteral("L-PRD")), QStringLiteral("100"));
    // The three rows add up to the balance expected below: 10 - 4 + 3 = 9.
    kljPoints(s, klj, 10, 0, dew);
    kljPoints(s, klj, -4, 1, dew);
    // Type 5 without a document is listed as "Inna operacja", with an empty document code and
    // values of 0.00.
    kljPoints(s, klj, 3, 5);
    EXPECT_EQ(
        s.value(QStringLiteral("SELECT NUMER || '|' || KONTRAHENT_KOD || '|' || KONTRAHENT_NAZWA || '|' || "
                               "KONTRAHENT_EMAIL || '|' || RD_LICZBA_PUNKTOW FROM V_KARTY_LOJALNOSCIOWE WHERE ID = ")
                + klj),
        QStringLiteral("AB-12|KLIENT-L|Firma KLIENT-L|klient-l@example.com|9"));
    // For a card without contractor the code comes back as an empty text but the name as NULL.
    // Only the name has a COALESCE; a NULL code would turn the whole result into NULL.
    EXPECT_EQ(
        s.value(QStringLiteral("SELECT NUMER || '|' || KONTRAHENT_KOD || '|' || COALESCE(KONTRAHENT_NAZWA, '-') || "
                               "'|' || RD_LICZBA_PUNKTOW FROM V_KARTY_LOJALNOSCIOWE WHERE ID = ")
                + bare),
        QStringLiteral("77||-|0"));
    // Rows are compared in key order. The one line of net 100 at 23 % gives 100.00 and 123.00, and
    // both %1 in the expected text take the document's key.
    EXPECT_EQ(
        s.value(QStringLiteral("SELECT LIST(TYP_OPERACJI_TXT || '|' || LICZBA_PUNKTOW || '|' || NUMER_KARTY || '|' "
                               "|| KNT_KOD || '|' || KNT_MAIL || '|' || DEW_KOD || '|' || "
                               "CAST(DEW_WARTOSC_NETTO AS NUMERIC(18,2)) || '|' || "
                               "CAST(DEW_WARTOSC_BRUTTO AS NUMERIC(18,2)), ';') FROM "
                               "(SELECT * FROM V_PROGRAM_LOJALNOSCIOWY WHERE FK_KLJ = %1 ORDER BY ID)")
                    .arg(klj)),
        QStringLiteral("Naliczenie punktów za dokument|10|AB-12|KLIENT-L|klient-l@example.com|T/%1|100.00|123.00;"
                       "Wykorzystanie punktów|-4|AB-12|KLIENT-L|klient-l@example.com|T/%1|100.00|123.00;"
                       "Inna operacja|3|AB-12|KLIENT-L|klient-l@example.com||0.00|0.00")
            .arg(dew));
    // A join that matched more than one row would repeat an ID and make the two counts differ.
    for (const char *view : {"V_KARTY_LOJALNOSCIOWE", "V_PROGRAM_LOJALNOSCIOWY"}) {
        const QString counts =
            s.value(QStringLiteral("SELECT COUNT(*) || '=' || COUNT(DISTINCT ID) FROM %1").arg(QLatin1String(view)));
        EXPECT_EQ(counts.section(u'=', 0, 0), counts.section(u'=', 1, 1)) << view;
    }
}

// Points awarded for a document, each case with its configuration; the points booked are the figure the
// card-number dialog shows: floor(the header's value the setting names / PLJ_PRZELICZNIK).
TEST(LoyaltyPoints, AwardedForADocument)
{
    // The division is rounded down: 123.45 / 10 gives 12 and 95.50 / 10 gives 9. With 9.99 / 10
    // the result is 0, and then no ledger row is written at all. A setting of 0 awards nothing
    // instead of dividing by it.
    const struct
    {
        const char *name;
        const char *brutto, *przelicznik;
        const char *cena, *cenaBrutto;   // the document's one line at VAT 23 %
        Karta karta;
        const char *wynik;   // "key" for a new row
        int punkty;          // booked on the card
    } cases[] = {
        {"gross 123.45 by 10", "1", "10", "123.45", "1", Karta::Named, "key", 12},
        {"net 100 by 10", "0", "10", "100", "0", Karta::Named, "key", 10},
        {"net 95.50 by 10", "0", "10", "95.50", "0", Karta::Named, "key", 9},
        {"setting 0", "0", "0", "100", "0", Karta::Named, "0", 0},
        {"value below one point", "0", "10", "9.99", "0", Karta::Named, "0", 0},
        {"card 0, the buyer's active card", "0", "10", "100", "0", Karta::BuyersCard, "key", 10},
        {"card 0, the buyer has none", "0", "10", "100", "0", Karta::NoCard, "0", 0},
        {"an inactive card", "0", "10", "100", "0", Karta::Inactive, "-913", 0},
        {"an unknown card", "0", "10", "100", "0", Karta::Unknown, "-912", 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Every case writes the same unique card numbers, so each needs a session in which nothing
        // of the case before remains.
        DictionarySession s;
        kljConfigure(s, QLatin1String(c.brutto), QLatin1String(c.przelicznik));
        const QString knt = kljContractor(s, QStringLiteral("PKT"));
        // The buyer's inactive card comes first: card 0 takes the first active one.
        kljCard(s, QStringLiteral("PKT-0"), knt, QStringLiteral("1"));
        // For NoCard this card is made without a contractor, which leaves the buyer only the
        // inactive PKT-0.
        const QString klj = kljCard(s, QStringLiteral("PKT-1"), c.karta == Karta::NoCard ? QStringLiteral("NULL") : knt,
                                    c.karta == Karta::Inactive ? QStringLiteral("1") : QStringLiteral("0"));
        const QString dew = kljSale(s, knt);
        kljLine(s, dew, product(s, QStringLiteral("PKT-PRD")), QLatin1String(c.cena), QStringLiteral("1"),
                QLatin1String(c.cenaBrutto));
        // BuyersCard and NoCard both pass 0, and the procedure then looks for the buyer's card;
        // what differs is whether it finds an active one. 999999 stands for a key no card has.
        const QString arg = c.karta == Karta::Named || c.karta == Karta::Inactive ? klj
            : c.karta == Karta::Unknown                                           ? QStringLiteral("999999")
                                                                                  : QStringLiteral("0");
        const QString wynik = kljCall(s, "P_PLJ_WARTOSC", arg, dew);
        if (QLatin1String(c.wynik) == QLatin1String("key")) {
            // The row just written has the highest key, so the result must equal it.
            EXPECT_EQ(wynik, s.value(QStringLiteral("SELECT MAX(ID) FROM PROGRAM_LOJALNOSCIOWY")));
            // The row must name PKT-1 even when 0 was passed, which shows that the active card was
            // chosen.
            EXPECT_EQ(kljLedger(s, dew), QStringLiteral("0:%1@%2").arg(c.punkty).arg(klj));
        } else {
            EXPECT_EQ(wynik, QLatin1String(c.wynik));
            EXPECT_EQ(kljLedger(s, dew), QString());
        }
        EXPECT_EQ(kljBalance(s, klj), QString::number(c.punkty));
        // The dialog's figure from the header as the document's record reads it.
        if (c.karta != Karta::Inactive && c.karta != Karta::Unknown && c.karta != Karta::NoCard) {
            // A setting of 0 is answered without the query, which would otherwise divide by zero.
            const QString shown = QLatin1String(c.przelicznik) == QLatin1String("0")
                ? QStringLiteral("0")
                : s.value(
                    QStringLiteral("SELECT CAST(FLOOR(%1 / %2) AS INTEGER) FROM V_DOKUMENTY_EWIDENCJA WHERE ID = %3")
                        .arg(QLatin1String(c.brutto) == QLatin1String("1") ? QStringLiteral("WARTOSC_BRUTTO_PLN")
                                                                           : QStringLiteral("WATROSC_NETTO_PLN"),
                             QLatin1String(c.przelicznik), dew));
            EXPECT_EQ(QString::number(c.punkty), shown);
        }
    }
}

// Covers a repeated award and documents that do not exist. The card has no contractor and is still
// accepted, as it is passed by its key.
TEST(LoyaltyPoints, AwardRefusals)
{
    DictionarySession s;
    kljConfigure(s, QStringLiteral("0"), QStringLiteral("10"));
    const QString klj = kljCard(s, QStringLiteral("RAZ-1"));
    const QString dew = kljSale(s, QStringLiteral("1"));
    kljLine(s, dew, product(s, QStringLiteral("RAZ-PRD")), QStringLiteral("50"));
    EXPECT_GT(kljCall(s, "P_PLJ_WARTOSC", klj, dew).toInt(), 0);
    // A repeated request would double the points of one sale.
    EXPECT_EQ(kljCall(s, "P_PLJ_WARTOSC", klj, dew), QStringLiteral("-914"));
    // Still a single row after the refusal: 50 / 10 = 5 points.
    EXPECT_EQ(kljLedger(s, dew), QStringLiteral("0:5@%1").arg(klj));
    EXPECT_EQ(kljBalance(s, klj), QStringLiteral("5"));
    // An unknown document is refused with -911, whereas document 0 just gives 0; neither touches
    // the balance.
    EXPECT_EQ(kljCall(s, "P_PLJ_WARTOSC", klj, QStringLiteral("999999")), QStringLiteral("-911"));
    EXPECT_EQ(kljCall(s, "P_PLJ_WARTOSC", klj, QStringLiteral("0")), QStringLiteral("0"));
    EXPECT_EQ(kljBalance(s, klj), QStringLiteral("5"));
}

// Points spent as a discount: balance 50, one point worth 1 PLN, at most 10 % of the document's 200 → 20
// points, the discount 20 shared 15/5 by the two rates' values 150/50.
TEST(LoyaltyPoints, UsedAsADiscountSharedByTheRates)
{
    DictionarySession s;
    kljConfigure(s, QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("10"));
    const QString klj = kljCard(s, QStringLiteral("RAB-1"));
    // These points name no document, so they do not count as an earlier use for the sale below.
    kljPoints(s, klj, 50);
    const QString dew = kljSale(s, QStringLiteral("1"));
    kljLine(s, dew, product(s, QStringLiteral("RAB-A")), QStringLiteral("150"), QStringLiteral("1"));
    kljLine(s, dew, product(s, QStringLiteral("RAB-B")), QStringLiteral("50"), QStringLiteral("2"));
    const QString wynik = kljCall(s, "P_PLJ_RABAT", klj, dew);
    EXPECT_EQ(wynik, s.value(QStringLiteral("SELECT MAX(ID) FROM PROGRAM_LOJALNOSCIOWY")));
    // 10 % of 200 is 20 PLN, less than the balance of 50, so 20 points are spent and booked as a
    // negative count of type 1.
    EXPECT_EQ(kljLedger(s, dew), QStringLiteral("1:-20@%1").arg(klj));
    EXPECT_EQ(kljBalance(s, klj), QStringLiteral("30"));
    // Discount lines are found by the system product. There is one for each VAT rate with a
    // negative price, in proportion to that rate's value: 20 * 150 / 200 = 15 and 20 * 50 / 200 =
    // 5.
    const QString discountLines =
        QStringLiteral(
            "SELECT LIST(FK_SVT || ':' || CAST(CENA_WALUTA AS NUMERIC(18,2)) || ':' || CAST(RD__WN_WALUTA_SYSTEMOWA AS "
            "NUMERIC(18,2)), ' ') FROM (SELECT * FROM DOKUMENTY_POZYCJE WHERE FK_DEW = %1 AND FK_PRD = (SELECT "
            "PRD_SYSTEMOWY FROM STALE_SYSTEMOWE WHERE ID = 1) ORDER BY FK_SVT)")
            .arg(dew);
    EXPECT_EQ(s.value(discountLines), QStringLiteral("1:-15.00:-15.00 2:-5.00:-5.00"));
    // The discount lowers the document's own total: 200 - 20 = 180.
    EXPECT_EQ(s.value(QStringLiteral("SELECT CAST(RD_WARTOSC_NETTO AS NUMERIC(18,2)) FROM DOKUMENTY_EWIDENCJA "
                                     "WHERE ID = ")
                      + dew),
              QStringLiteral("180"));

    // A second call for the document is refused and writes nothing.
    EXPECT_EQ(kljCall(s, "P_PLJ_RABAT", klj, dew), QStringLiteral("-914"));
    // Two sale lines and two discount lines, none added by the refused call.
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_POZYCJE WHERE FK_DEW = ") + dew),
              QStringLiteral("4"));
    EXPECT_EQ(kljBalance(s, klj), QStringLiteral("30"));
}

TEST(LoyaltyPoints, DiscountCasesAndRefusals)
{
    // The two lines total 240 in the value the setting names. A cap of 10 % is 24 PLN: 24 points
    // at 1 PLN each, or 12 at 2 PLN. Without a cap all 50 points go, as they are worth less than
    // 240.
    const struct
    {
        const char *name;
        const char *brutto, *przelicznik, *maks;
        int saldo;
        const char *status;   // the card's
        bool approved;
        const char *wynik;   // "key" or the refusal
        int spent;
    } cases[] = {
        {"no cap: the whole balance", "0", "1", "0", 50, "0", false, "key", 50},
        {"the cap by gross value", "1", "1", "10", 50, "0", false, "key", 24},
        {"two PLN a point", "0", "2", "10", 50, "0", false, "key", 12},
        {"no balance", "0", "1", "10", 0, "0", false, "-916", 0},
        {"a setting not above 0", "0", "0", "10", 50, "0", false, "-910", 0},
        {"an inactive card", "0", "1", "10", 50, "1", false, "-913", 0},
        {"an approved document", "0", "1", "10", 50, "0", true, "-376", 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        DictionarySession s;
        kljConfigure(s, QLatin1String(c.brutto), QLatin1String(c.przelicznik), QLatin1String(c.maks));
        const QString klj = kljCard(s, QStringLiteral("RBC-1"), QStringLiteral("NULL"), QLatin1String(c.status));
        // A balance of 0 is tested with no ledger row on the card at all.
        if (c.saldo)
            kljPoints(s, klj, c.saldo);
        const QString dew = kljSale(s, QStringLiteral("1"));
        // The price is marked gross or net by the same setting as the configuration, which keeps
        // the total at 240 in each case.
        kljLine(s, dew, product(s, QStringLiteral("RBC-A")), QStringLiteral("200"), QStringLiteral("1"),
                QLatin1String(c.brutto));
        kljLine(s, dew, product(s, QStringLiteral("RBC-B")), QStringLiteral("40"), QStringLiteral("2"),
                QLatin1String(c.brutto));
        // Approval comes after the lines are written, so what gets refused is the discount and not
        // the preparation.
        if (c.approved) {
            ASSERT_TRUE(s.run(vyn::test::ZatwierdzBezKsiegowania(dew)));
        }
        const QString lines = QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_POZYCJE WHERE FK_DEW = ") + dew;
        const QString wynik = kljCall(s, "P_PLJ_RABAT", klj, dew);
        if (QLatin1String(c.wynik) == QLatin1String("key")) {
            EXPECT_GT(wynik.toInt(), 0);
            // Spent points are booked negative, so the case's positive figure is turned round
            // here.
            EXPECT_EQ(kljLedger(s, dew), QStringLiteral("1:%1@%2").arg(-c.spent).arg(klj));
            // The discount lines add up to the points' worth, in the value the setting names.
            EXPECT_EQ(
                s.value(QStringLiteral("SELECT CAST(-SUM(IIF(%1 = 1, RD__WB, RD__WN_WALUTA_SYSTEMOWA)) AS "
                                       "NUMERIC(18,2)) FROM DOKUMENTY_POZYCJE WHERE FK_DEW = %2 AND CENA_WALUTA < 0")
                            .arg(QLatin1String(c.brutto), dew)),
                QString::number(c.spent * QString::fromLatin1(c.przelicznik).toInt()));
        } else {
            EXPECT_EQ(wynik, QLatin1String(c.wynik));
            EXPECT_EQ(kljLedger(s, dew), QString());
            // A refusal must leave just the two sale lines, with no discount line half written.
            EXPECT_EQ(s.value(lines), QStringLiteral("2"));
        }
        // Refused cases have spent 0, so here the balance must equal the opening one.
        EXPECT_EQ(kljBalance(s, klj), QString::number(c.saldo - c.spent));
    }
}
