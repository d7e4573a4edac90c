// SPDX-License-Identifier: GPL-3.0-or-later
// The order items' procedures on real orders: an item added (its refusals writing nothing, its sets,
// two connections adding to one order), an item moved to another order with its units and
// reservations, and the value estimate of a recipe and of an item.

#include "OrdersDbSupport.h"
#include "RecordTestSupport.h"
#include "TestDatabase.h"

using namespace sysdict;
using namespace orddb;

namespace orditems {

// The inputs of an item added: order, product, quantity, recipe, set flag and number.
TvynRecord item(const QString &dew, const QString &prd, const QString &ilosc = QStringLiteral("2"),
                const QString &rcp = QStringLiteral("0"), const QString &komplet = QStringLiteral("0"),
                const QString &numer = QStringLiteral("0"))
{
    // The values are text, as the procedure's parameters are passed by name. The defaults make a
    // plain item: 2 pieces, no recipe, no set. Two values change on the way in, as the written
    // line is checked below: the discount 10 is read back as -10.00, and "_@NULL" as the date
    // leaves the line with its order's own date.
    return {{"PI_DEW_ID", dew},           {"PI_PRD_ID", prd},        {"PI_RCP_ID", rcp},
            {"PI_KOMPLET", komplet},      {"PI_UWAGI", "uwagi"},     {"PI_CENA_SPRZEDAZY", "12.5"},
            {"PI_RABAT", "10"},           {"PI_ILOSC", ilosc},       {"PI_FK_SVT", "0"},
            {"PI_NUMER_KOMPLETU", numer}, {"PI_KONFIGURACJA", "K1"}, {"PI_TERMIN_REALIZACJI", "_@NULL"}};
}

QString recipe(DictionarySession &s, const QString &prd, const QString &ilosc = QStringLiteral("1"))
{
    // The SQL is filled in two passes. This one puts a literal "%1" back in the key's place, and
    // stockdb::add puts the key there later. For product 15 and quantity 2 it hands over "VALUES
    // (%1, 1, 15, 2)". The arguments must go in one arg() call: in a chain of calls the restored
    // "%1" would be replaced by the product.
    return stockdb::add(
        s, "G_RCP_ID",
        QStringLiteral("INSERT INTO RECEPTURY (ID, FK_TPR, FK_PRD, ILOSC_PRODUKTU) VALUES (%1, 1, %2, %3)")
            .arg(QStringLiteral("%1"), prd, ilosc));
}

// What the order's lines and details hold, in LP order: "LP:product:set flag/number".
QString lines(DictionarySession &s, const QString &dew)
{
    // The left join keeps a line that has no detail. Its set columns are NULL, which makes the
    // joined text NULL, so COALESCE shows "-". An item outside a set shows "0/0" instead. The
    // inner ORDER BY gives LIST its order, with the key deciding between two lines of equal LP.
    return s.value(QStringLiteral("SELECT LIST(X, ' ') FROM (SELECT P.LP || ':' || P.FK_PRD || ':' || "
                                  "COALESCE(S.KOMPLET || '/' || S.NUMER_KOMPLETU, '-') AS X FROM DOKUMENTY_POZYCJE P "
                                  "LEFT JOIN ZAMOWIENIA_SZCZEGOLY S ON S.FK_DPZ = P.ID WHERE P.FK_DEW = %1 "
                                  "ORDER BY P.LP, P.ID)")
                       .arg(dew));
}

TEST(OrderItems, AddRefusesAndWritesNothing)
{
    DictionarySession s;
    const QString prd = keptProduct(s, QStringLiteral("ZI-") + key(s, "G_PRD_ID"));
    // Exists to own the recipe that does not fit prd.
    const QString other = keptProduct(s, QStringLiteral("ZJ-") + key(s, "G_PRD_ID"));
    // The one valid target. The product, quantity, recipe and set cases use it, so that each of
    // them has a single wrong input and its code can come from nothing else.
    const QString zo = stockdb::header(s, "ZO");
    const QString approved = stockdb::header(s, "ZO");
    approveOrder(s, approved);
    const QString zd = stockdb::header(s, "ZD");
    const QString foreignRecipe = recipe(s, other);
    const struct
    {
        const char *name;
        TvynRecord in;
        const char *result;
    } cases[] = {
        {"an unknown order", item(QStringLiteral("99999999"), prd), "-701"},
        {"a supplier order", item(zd, prd), "-701"},
        {"an approved order", item(approved, prd), "-111"},
        {"a missing product", item(zo, QStringLiteral("99999999")), "-1331"},
        {"a quantity of 0", item(zo, prd, QStringLiteral("0")), "-1262"},
        {"a negative quantity", item(zo, prd, QStringLiteral("-1")), "-1262"},
        {"another product's recipe", item(zo, prd, QStringLiteral("1"), foreignRecipe), "-1326"},
        {"an unknown recipe", item(zo, prd, QStringLiteral("1"), QStringLiteral("99999999")), "-1326"},
        {"a set the order lacks", item(zo, prd, QStringLiteral("1"), QStringLiteral("0"), "1", "7"), "-431"},
    };
    // Counts both tables as a whole, not one order's rows, so a line written to a wrong order
    // would show as well. RDB$DATABASE is Firebird's one-row table, used here to get both counts
    // in one row.
    const QString count = QStringLiteral("SELECT (SELECT COUNT(*) FROM DOKUMENTY_POZYCJE) || '/' || "
                                         "(SELECT COUNT(*) FROM ZAMOWIENIA_SZCZEGOLY) FROM RDB$DATABASE");
    const QString before = s.value(count);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(run(s, "P_ZSZ_DODAJ", c.in), QLatin1String(c.result));
    }
    // Compared once after all the cases, so a difference says that some refused call wrote a row,
    // but not which one.
    EXPECT_EQ(s.value(count), before);
}

TEST(OrderItems, AddWritesTheLineAndItsDetailInSets)
{
    DictionarySession s;
    const QString prd = keptProduct(s, QStringLiteral("ZK-") + key(s, "G_PRD_ID"));
    // The rate set here is the one expected on the line: the item passes PI_FK_SVT 0, and the line
    // is read back with rate 1, the product's. The name is checked as the line's own copy, with
    // its Polish letters intact.
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE PRODUKTY SET NAZWA = 'Stół', FK_SVT_SPRZEDAZ = 1 WHERE ID = ") + prd));
    const QString rcp = recipe(s, prd);
    const QString zo =
        stockdb::header(s, "ZO", QStringLiteral(", TERMIN_REALIZACJI"), QStringLiteral(", '2025-04-10'"));
    TvynRecord out;
    // Two items of a new set, the second naming the first's set; then a second new set.
    EXPECT_GT(run(s, "P_ZSZ_DODAJ", item(zo, prd, QStringLiteral("3"), rcp, "1", "0"), &out).toInt(), 0);
    // Kept at once, because the next call writes its own results into the same record. This is the
    // key of the detail, not of the line, so the later query reaches the line through FK_DPZ.
    const QString first = out[QStringLiteral("PO_WYNIK")];
    EXPECT_EQ(out[QStringLiteral("PO_NUMER_KOMPLETU")], QStringLiteral("1"));
    // Set flag 1 with number 1 joins the set opened above and gets the same number back. With
    // number 0 the flag opens a new set, as the next call does: the order's highest set is 1, so
    // it gets 2.
    EXPECT_GT(run(s, "P_ZSZ_DODAJ", item(zo, prd, QStringLiteral("1"), rcp, "1", "1"), &out).toInt(), 0);
    EXPECT_EQ(out[QStringLiteral("PO_NUMER_KOMPLETU")], QStringLiteral("1"));
    EXPECT_GT(run(s, "P_ZSZ_DODAJ", item(zo, prd, QStringLiteral("1"), rcp, "1", "0"), &out).toInt(), 0);
    EXPECT_EQ(out[QStringLiteral("PO_NUMER_KOMPLETU")], QStringLiteral("2"));
    // With the set flag 0 the item belongs to no set and the number comes back as 0.
    EXPECT_GT(run(s, "P_ZSZ_DODAJ", item(zo, prd, QStringLiteral("1")), &out).toInt(), 0);
    EXPECT_EQ(out[QStringLiteral("PO_NUMER_KOMPLETU")], QStringLiteral("0"));
    // One arg() call replaces every "%1" in the text. For product 15 the expected value begins
    // "1:15:1/1 2:15:1/1". The LP runs on through the order whatever set an item is in.
    EXPECT_EQ(lines(s, zo), QStringLiteral("1:%1:1/1 2:%1:1/1 3:%1:1/2 4:%1:0/0").arg(prd));
    // The first line as written: quantity, prices, discount read back as given, rate, date, detail.
    EXPECT_EQ(
        s.value(QStringLiteral(
                    "SELECT P.PRD_KOD || '|' || P.PRD_NAZWA || '|' || CAST(P.ILOSC AS NUMERIC(18,2)) || '|' || "
                    "CAST(P.ILOSC_ZAMOWIONA AS NUMERIC(18,2)) || '|' || CAST(P.CENA_WALUTA AS NUMERIC(18,2)) || "
                    "'|' || CAST(P.CENA_WALUTA_JM_BAZOWA AS NUMERIC(18,2)) || '|' || CAST(P.RABAT AS "
                    "NUMERIC(18,2)) || '|' || P.FK_SVT || '|' || P.TERMIN_REALIZACJI || '|' || S.FK_RCP || '|' || "
                    "S.UWAGI_DO_PRODUKCJI || '|' || S.KONFIGURACJA || '|' || CAST(S.ZSZ_ILOSC_DO_PRODUKCJI AS "
                    "NUMERIC(18,2)) || '|' || S.NSR_NUMER_POCZATKOWY FROM ZAMOWIENIA_SZCZEGOLY S JOIN "
                    "DOKUMENTY_POZYCJE P ON P.ID = S.FK_DPZ WHERE S.ID = ")
                + first),
        QStringLiteral("%1|Stół|3.00|3.00|12.50|12.50|-10.00|1|2025-04-10|%2|uwagi|K1|3.00|0")
            .arg(s.value(QStringLiteral("SELECT KOD FROM PRODUKTY WHERE ID = ") + prd), rcp));
    // A line takes the header's automatic reservation mode.
    const QString tryb =
        stockdb::header(s, "ZO", QStringLiteral(", DKM_REZERWACJA_AUTOMATYCZNA"), QStringLiteral(", 1"));
    // A positive answer of the procedure is the new detail's key, which the next query uses to
    // find the line.
    const QString zTrybem = run(s, "P_ZSZ_DODAJ", item(tryb, prd, QStringLiteral("1")));
    EXPECT_EQ(s.value(QStringLiteral("SELECT P.RD_REZERWACJA_AUTOMATYCZNA FROM ZAMOWIENIA_SZCZEGOLY S JOIN "
                                     "DOKUMENTY_POZYCJE P ON P.ID = S.FK_DPZ WHERE S.ID = ")
                      + zTrybem),
              QStringLiteral("1"));
    // Shows that the successful calls left no refusal recorded in the session; if one did, its
    // text is printed.
    EXPECT_EQ(s.refusals().size(), 0) << s.lastRefusal().toStdString();
}

// Two connections adding to one order at once: the second waits for the first's header lock and fails
// with nothing written; once the first committed, its retry takes the next LP and set.
TEST(OrderItems, TwoConnectionsAddToOneOrder)
{
    // Each session gets its own attachment, since the header lock has to be met by a different
    // connection.
    DictionarySession a{TestDatabase::instance().openAttachment()};
    const QString prd = product(a, QStringLiteral("ZW-") + key(a, "G_PRD_ID"));
    const QString zo = stockdb::header(a, "ZO");
    // The product and the order must be committed before the second connection can see or lock
    // them. Each commit in this test is followed by a new transaction for the calls after it.
    a.tech().CommitTrans();
    a.tech().StartTrans();
    // Opened after the commit, so that the rows above are there from its first transaction on.
    DictionarySession b{TestDatabase::instance().openAttachment()};
    // Left uncommitted on purpose: the lock on the order's header lasts until this transaction
    // ends.
    EXPECT_GT(run(a, "P_ZSZ_DODAJ", item(zo, prd, QStringLiteral("1"), QStringLiteral("0"), "1", "0")).toInt(), 0);
    // Both sessions run on one thread, so the first cannot commit while this call waits, and the
    // call has to end by itself without an item. toInt() also gives 0 for text that is not a
    // number, so the check accepts a negative code and an empty answer alike.
    EXPECT_LE(run(b, "P_ZSZ_DODAJ", item(zo, prd, QStringLiteral("1"), QStringLiteral("0"), "1", "0")).toInt(), 0);
    a.tech().CommitTrans();
    a.tech().StartTrans();
    // The same input as the failed attempt. Number 0 asks for a new set, and the committed set 1
    // must be visible for this one to become 2.
    EXPECT_GT(run(b, "P_ZSZ_DODAJ", item(zo, prd, QStringLiteral("1"), QStringLiteral("0"), "1", "0")).toInt(), 0);
    b.tech().CommitTrans();
    b.tech().StartTrans();
    // The first session's transaction began before the second one committed, so this check also
    // needs it to see rows committed in the meantime. A failed attempt that had left something
    // behind would show here as a third line or a skipped number.
    EXPECT_EQ(lines(a, zo), QStringLiteral("1:%1:1/1 2:%1:1/2").arg(prd));
    // The rows were committed, so a rollback would not remove them and the test deletes them
    // itself. Lines go before the header and the product they refer to; their details go with
    // them.
    EXPECT_TRUE(a.run(QStringLiteral("DELETE FROM DOKUMENTY_POZYCJE WHERE FK_DEW = ") + zo));
    EXPECT_TRUE(a.run(QStringLiteral("DELETE FROM DOKUMENTY_EWIDENCJA WHERE ID = ") + zo));
    EXPECT_TRUE(a.run(QStringLiteral("DELETE FROM PRODUKTY WHERE ID = ") + prd));
    a.tech().CommitTrans();
    a.tech().StartTrans();
}

TEST(OrderItems, MoveTakesTheLineItsUnitsAndReservations)
{
    DictionarySession s;
    const QString prd = keptProduct(s, QStringLiteral("ZP-") + key(s, "G_PRD_ID"));
    received(s, prd, QStringLiteral("10"));
    const QString src = stockdb::header(s, "ZO");
    const QString dst = stockdb::header(s, "ZO");
    TvynRecord out;
    QString ids[3];
    // Each item asks for a new set, so the source holds LP 1 to 3 in sets 1 to 3. The array keeps
    // the keys of the details.
    for (QString &id : ids) {
        run(s, "P_ZSZ_DODAJ", item(src, prd, QStringLiteral("2"), QStringLiteral("0"), "1", "0"), &out);
        id = out[QStringLiteral("PO_WYNIK")];
    }
    // Gives the target a line and a set 1 of its own, so that the moved item has to be numbered
    // after them.
    run(s, "P_ZSZ_DODAJ", item(dst, prd, QStringLiteral("1"), QStringLiteral("0"), "1", "0"), &out);
    // The middle item, so that its leaving opens a gap at LP 2 which the third line must close.
    const QString moved = ids[1];
    // Reservations hang on the line, while the move is asked for by the detail's key, so both keys
    // are needed.
    const QString line = s.value(QStringLiteral("SELECT FK_DPZ FROM ZAMOWIENIA_SZCZEGOLY WHERE ID = ") + moved);
    reserve(s, line, QStringLiteral("2"));
    // The unit names both its item and its order. The item's key stays the same in a move, so the
    // order column is the one the procedure has to rewrite.
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO NUMERY_SERYJNE (ID, NUMER_SERYJNY, FK_PRD, FK_ZSZ, "
                                     "FK_DEW_ZAMOWIENIE) VALUES (NEXT VALUE FOR G_NSR_ID, 'N-1', %1, %2, %3)")
                          .arg(prd, moved, src)));
    const QString done = s.value(QStringLiteral("SELECT FK_DPZ FROM ZAMOWIENIA_SZCZEGOLY WHERE ID = ") + ids[2]);
    // Holds a WZ header: a document that exists but is of the wrong type for a target.
    const QString approved = stockdb::header(s, "WZ");

    // Refusals first: nothing moves.
    const struct
    {
        const char *name;
        QString zsz, target;
        const char *result;
    } refusals[] = {
        {"an unknown item", QStringLiteral("99999999"), dst, "-1326"},
        {"its own order", moved, src, "-1326"},
        {"an unknown target", moved, QStringLiteral("99999999"), "-701"},
        {"an issue as the target", moved, approved, "-701"},
    };
    for (const auto &c : refusals) {
        SCOPED_TRACE(c.name);
        // PI_OPIS is "x" in every refused move and a different text in the accepted one, so an
        // entry left by a refusal would stand out in the history checked at the end.
        EXPECT_EQ(run(s, "P_ZSZ_PRZEPNIJ",
                      {{"PI_ZSZ_ID", c.zsz}, {"PI_DEW_ID_DOCELOWE", c.target}, {"PI_OPIS", "x"}, {"PI_UZT_ID", "1"}}),
                  QLatin1String(c.result));
    }
    // Realises 1 of the item's 2 pieces. A partly realised item can no longer be moved, hence -111
    // from the call below. It is done on the third item to leave the middle one movable.
    realise(s, done, QStringLiteral("1"));
    EXPECT_EQ(run(s, "P_ZSZ_PRZEPNIJ",
                  {{"PI_ZSZ_ID", ids[2]}, {"PI_DEW_ID_DOCELOWE", dst}, {"PI_OPIS", "x"}, {"PI_UZT_ID", "1"}}),
              QStringLiteral("-111"));
    // Taken after all the refusals and before the accepted move, so it covers both the table and
    // the realised item.
    EXPECT_EQ(lines(s, src), QStringLiteral("1:%1:1/1 2:%1:1/2 3:%1:1/3").arg(prd));

    // The answer is the key that was passed in: the detail is moved, not copied to a new row.
    EXPECT_EQ(
        run(s, "P_ZSZ_PRZEPNIJ",
            {{"PI_ZSZ_ID", moved}, {"PI_DEW_ID_DOCELOWE", dst}, {"PI_OPIS", "Klient zmienił"}, {"PI_UZT_ID", "1"}}),
        moved);
    // The source numbered gap-free, the item at the end of the target in a new set.
    EXPECT_EQ(lines(s, src), QStringLiteral("1:%1:1/1 2:%1:1/3").arg(prd));
    // Lines are renumbered in the source but sets are not: its last item goes from LP 3 to 2 and
    // stays in set 3. In the target the moved item takes the next free numbers, LP 2 and set 2,
    // after the item already there.
    EXPECT_EQ(lines(s, dst), QStringLiteral("1:%1:1/1 2:%1:1/2").arg(prd));
    EXPECT_EQ(s.value(QStringLiteral("SELECT FK_DEW_ZAMOWIENIE FROM NUMERY_SERYJNE WHERE FK_ZSZ = ") + moved), dst);
    // Looked up by the line's old key, so it proves two things: the line kept its key, and the
    // reservation is still attached to it in the new order.
    EXPECT_EQ(s.value(QStringLiteral("SELECT P.FK_DEW FROM REZERWACJE R JOIN DOKUMENTY_POZYCJE P ON P.ID = "
                                     "R.FK_RZW_DPZ WHERE R.FK_RZW_DPZ = ")
                      + line),
              dst);
    // Both orders' values are the sums of their lines.
    for (const QString &dew : {src, dst}) {
        // Gives "tak" when the stored value equals the sum, and otherwise the stored value itself,
        // so that a failure prints the wrong amount.
        EXPECT_EQ(s.value(QStringLiteral("SELECT IIF(E.RD_WARTOSC = (SELECT SUM(P.RD__WB_WALUTA) FROM "
                                         "DOKUMENTY_POZYCJE P WHERE P.FK_DEW = E.ID), 'tak', E.RD_WARTOSC) FROM "
                                         "DOKUMENTY_EWIDENCJA E WHERE E.ID = ")
                          + dew),
                  QStringLiteral("tak"));
        // Each of the two orders must have exactly one entry. LIST would join a second one with a
        // comma, and the text would no longer match.
        EXPECT_EQ(s.value(QStringLiteral("SELECT LIST(OPIS || '/' || STATUS_ZMIANY) FROM HISTORIA WHERE MI = 22 AND "
                                         "ID_REKORDU = ")
                          + dew),
                  QStringLiteral("Klient zmienił/3"));
    }
}

// A recipe of two fixed components (2 x 3.50, 1 x 10) and one norm (piece rate 4, 30 minutes at the
// default employee's rate 40); an item of it for 2 products holds half of each.
TEST(OrderItems, EstimateOfARecipeAndAnItem)
{
    DictionarySession s;
    const QString n = key(s, "G_PRD_ID");
    const QString prd = keptProduct(s, QStringLiteral("ZS-") + n);
    const QString a =
        product(s, QStringLiteral("ZSA-") + n, QStringLiteral(", BAZOWA_CENA_ZAKUPU"), QStringLiteral(", 3.5"));
    const QString b =
        product(s, QStringLiteral("ZSB-") + n, QStringLiteral(", BAZOWA_CENA_ZAKUPU"), QStringLiteral(", 10"));
    // The recipe makes 2 products. Its own estimate is for the full batch, and an item of 1 piece
    // gets half of it.
    const QString rcp = recipe(s, prd, QStringLiteral("2"));
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO SKLADNIKI_RECEPTURY (FK_RCP, ILOSC, KATEGORIA_PRD, FK_PRD_SKLADNIK) "
                                     "VALUES (%1, 2, 0, %2)")
                          .arg(rcp, a)));
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO SKLADNIKI_RECEPTURY (FK_RCP, ILOSC, KATEGORIA_PRD, FK_PRD_SKLADNIK) "
                                     "VALUES (%1, 1, 0, %2)")
                          .arg(rcp, b)));
    // The rows from here on form the chain by which the norm finds a wage: the stage names an
    // operation, the operation a workplace type, and the type's default workplace a default
    // employee with a rate of 40.
    const QString tgn = stockdb::add(s, "G_TGN_ID",
                                     QStringLiteral("INSERT INTO TYPY_GNIAZD (ID, FK_GPC, KOD) VALUES (%1, 1, 'TG%2')")
                                         .arg(QStringLiteral("%1"), n));
    const QString otc = stockdb::add(s, "G_OTC_ID",
                                     QStringLiteral("INSERT INTO OPERACJA_TECHNOLOGICZNA (ID, FK_TGN, KOD) VALUES "
                                                    "(%1, %2, 'OT%3')")
                                         .arg(QStringLiteral("%1"), tgn, n));
    const QString top = stockdb::add(
        s, "G_TOP_ID",
        QStringLiteral("INSERT INTO TECHNOLOGIE_OPERACJE (ID, FK_TPR, FK_OTC, KOD) VALUES (%1, 1, %2, 'T%3')")
            .arg(QStringLiteral("%1"), otc, n));
    const QString prc = stockdb::add(
        s, "G_PRC_ID",
        QStringLiteral("INSERT INTO PRACOWNICY (ID, KOD, STAWKA) VALUES (%1, 'P%2', 40)").arg(QStringLiteral("%1"), n));
    // DOMYSLNE 1 and the default employee are what tie the rate to the workplace type.
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO GNIAZDA_PRODUKCYJNE (ID, KOD, FK_TGN, DOMYSLNE, FK_PRC_DOMYSLNY) "
                                     "VALUES (NEXT VALUE FOR G_GPRD_ID, 'G%1', %2, 1, %3)")
                          .arg(n, tgn, prc)));
    const QString cjm = stockdb::add(
        s, "G_CJM_ID",
        QStringLiteral("INSERT INTO CZAS_JM (ID, KOD, SKROT, PRZELICZNIK_LICZNIK) VALUES (%1, 'S%2', 's', 1)")
            .arg(QStringLiteral("%1"), n));
    // The stage's norm row may already exist (the recipe takes one for each stage of its technology).
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE OR INSERT INTO NORMY_CZASOWE (FK_RCP, FK_TOP, FK_CJM, STAWKA_ZA_AKORD, "
                                     "MINUTA) VALUES (%1, %2, %3, 4, 30) MATCHING (FK_RCP, FK_TOP)")
                          .arg(rcp, top, cjm)))
        << s.lastRefusal().toStdString();

    TvynRecord out;
    // With item 0 the recipe itself is estimated, and the results come back in the output record.
    EXPECT_EQ(run(s, "P_ZSZ_SZACUJ_WARTOSC", {{"PI_ZSZ_ID", "0"}, {"PI_RCP_ID", rcp}}, &out), QStringLiteral("1"));
    // Captures the record by reference, so it reads whatever the latest call left there. Two fixed
    // decimals make the comparison independent of how the database writes the number.
    const auto money = [&](const char *key) { return QString::number(out[QLatin1String(key)].toDouble(), 'f', 2); };
    // 2 x 3.50 + 1 x 10.00 = 17.00.
    EXPECT_EQ(money("PO_WARTOSC_SKLADNIKOW_STALYCH"), QStringLiteral("17.00"));
    EXPECT_EQ(money("PO_ROBOCIZNA_AKORD"), QStringLiteral("4.00"));
    // 30 minutes are half an hour, so 0.5 x 40 = 20.00. The piece rate above does not depend on
    // time.
    EXPECT_EQ(money("PO_ROBOCIZNA_NORMA"), QStringLiteral("20.00"));

    const QString zo = stockdb::header(s, "ZO");
    const QString zsz = run(s, "P_ZSZ_DODAJ", item(zo, prd, QStringLiteral("1"), rcp));
    // With recipe 0 the item's own recipe is used, and the results are also stored on the item's
    // detail.
    EXPECT_EQ(run(s, "P_ZSZ_SZACUJ_WARTOSC", {{"PI_ZSZ_ID", zsz}, {"PI_RCP_ID", "0"}}, &out), QStringLiteral("1"));
    // One piece of a recipe for 2: 17.00 / 2 = 8.50, 4.00 / 2 = 2.00 and 20.00 / 2 = 10.00. The
    // last word tells that the date of the estimate was set as well; a date left NULL would give
    // "inny".
    EXPECT_EQ(s.value(QStringLiteral("SELECT CAST(WARTOSC_SZACUNKOWA AS NUMERIC(18,2)) || ' ' || "
                                     "CAST(ROBOCIZNA_AKORD AS NUMERIC(18,2)) || ' ' || CAST(ROBOCIZNA_NORMA AS "
                                     "NUMERIC(18,2)) || ' ' || IIF(DATA_SZACOWANIA_WARTOSCI = CURRENT_DATE, 'dziś', "
                                     "'inny') FROM ZAMOWIENIA_SZCZEGOLY WHERE ID = ")
                      + zsz),
              QStringLiteral("8.50 2.00 10.00 dziś"));
    // An unknown recipe and an unknown item give the same code.
    EXPECT_EQ(run(s, "P_ZSZ_SZACUJ_WARTOSC", {{"PI_ZSZ_ID", "0"}, {"PI_RCP_ID", "99999999"}}), QStringLiteral("-1326"));
    EXPECT_EQ(run(s, "P_ZSZ_SZACUJ_WARTOSC", {{"PI_ZSZ_ID", "99999999"}, {"PI_RCP_ID", "0"}}), QStringLiteral("-1326"));
}

// A variant's formula-variable values: stored on the variant row, read with the whole row, shown by
// the stock list for the variant product only.
TEST(OrderItems, VariantCarriesItsVariableValues)
{
    DictionarySession s;
    const QString n = key(s, "G_PRD_ID");
    const QString szablon = keptProduct(s, QStringLiteral("ZWS-") + n);
    const QString wariant = keptProduct(s, QStringLiteral("ZWW-") + n);
    // The values are text: "12,5" must come back with its comma. ZM3_WARTOSC is left out and so
    // stays NULL, and the long value shows that nothing is cut off.
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO PRODUKTY_EGZEMPLARZE (ID, FK_PRD_SZABLON, FK_PRD_EGZEMPLARZ, "
                                     "ZM1_WARTOSC, ZM2_WARTOSC, ZM10_WARTOSC) VALUES (NEXT VALUE FOR G_PEG_ID, %1, "
                                     "%2, '2000', '12,5', 'PRZEDZIAL-35-ZNAKOW-DLUGI-SYMBOL-XY')")
                          .arg(szablon, wariant)))
        << s.lastRefusal().toStdString();
    EXPECT_EQ(s.value(QStringLiteral("SELECT ZM1_WARTOSC || '|' || ZM2_WARTOSC || '|' || COALESCE(ZM3_WARTOSC, '-') "
                                     "|| '|' || ZM10_WARTOSC FROM PRODUKTY_EGZEMPLARZE WHERE FK_PRD_EGZEMPLARZ = %1")
                          .arg(wariant)),
              QStringLiteral("2000|12,5|-|PRZEDZIAL-35-ZNAKOW-DLUGI-SYMBOL-XY"));
    // Keeps its "%1" open, since arg() returns a new string and the query is used for both
    // products. FIRST 1 limits the answer to one row should the view list a product more than
    // once.
    const QString stock = QStringLiteral("SELECT FIRST 1 COALESCE(ZM1_WARTOSC, '-') || '|' || COALESCE(ZM2_WARTOSC, "
                                         "'-') || '|' || COALESCE(ZM3_WARTOSC, '-') FROM V_STANY_MAGAZYNOWE "
                                         "WHERE ID = %1");
    EXPECT_EQ(s.value(stock.arg(wariant)), QStringLiteral("2000|12,5|-"));
    // The template is named in the same row as the variant, so a view that matched either column
    // would show the values here too.
    EXPECT_EQ(s.value(stock.arg(szablon)), QStringLiteral("-|-|-"));
}

}   // namespace orditems
