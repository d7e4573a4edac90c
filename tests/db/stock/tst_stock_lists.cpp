// SPDX-License-Identifier: GPL-3.0-or-later
// The stock lists and pickers, the warehouses' list, the stock-value lines of warehouse documents,
// the warehouse-document lists and the substitutes' stock, read from a database the program makes,
// with stock moved by approving real documents through the ledger.

#include "LedgerSupport.h"

#include <vector>

using namespace stockdb;
using sysdict::kindsUnder;
using sysdict::record;

namespace {

// "STAN_STATUS:BRAK_NA_STANIE" of a product in a warehouse (basic price list).
QString stockStatus(DictionarySession &s, const QString &prd, const QString &mgz = QStringLiteral("1"))
{
    // FK_CNN = 1 is needed because the view repeats a product and warehouse pair for each price
    // list. Both columns go into one text, so a NULL in either would make the whole result NULL
    // and fail the comparison.
    return s.value(QStringLiteral("SELECT STAN_STATUS || ':' || BRAK_NA_STANIE FROM V_STANY_MAGAZYNOWE "
                                  "WHERE ID = %1 AND FK_MGZ = %2 AND FK_CNN = 1")
                       .arg(prd, mgz));
}

// Sets a product's price in a price list, the basic one unless `cnn` names another. A new product
// may already have a price row, so the statement updates the row of the same list and product, or
// inserts one if there is none.
QString price(DictionarySession &s, const QString &prd, const char *cena, const QString &cnn = QStringLiteral("1"))
{
    // `add` fills %1 with the generated key, so the literal text "%1" is passed as the first
    // argument to keep that marker in place while the other three are filled. The price goes into
    // both CENA and CENA_WALUTA.
    return add(
        s, "G_CEN_ID",
        QStringLiteral("UPDATE OR INSERT INTO CENY (ID, FK_CNN, FK_PRD, CENA, CENA_WALUTA) VALUES (%1, %2, %3, %4, %4)"
                       " MATCHING (FK_CNN, FK_PRD)")
            .arg(QStringLiteral("%1"), cnn, prd, QLatin1String(cena)));
}

// Makes a contractor named "Firma <code>" and returns its key. The code is pasted into the SQL
// text as it is, so it must hold no apostrophe.
QString contractor(DictionarySession &s, const char *code)
{
    // The statement is joined from pieces rather than filled with arg(), which leaves %1 free for
    // `add`.
    return add(s, "G_KNT_ID",
               QStringLiteral("INSERT INTO KONTRAHENCI (ID, KOD, NAZWA) VALUES (%1, '") + QLatin1String(code)
                   + QStringLiteral("', 'Firma ") + QLatin1String(code) + QStringLiteral("')"));
}

// Two products of a recipient: "<prefix>-1" for all with the recipient's code X-1 for it, and
// "<prefix>-2" kept for its recipients only.
std::pair<QString, QString> recipientsProducts(DictionarySession &s, const QString &customer, const char *prefix)
{
    // Made without TYLKO_DLA_ODBIORCOW, so it keeps the column's default. The issue choice is
    // later expected to show it both to the unspecified contractor and to this customer.
    const QString linked = sysdict::product(s, QLatin1String(prefix) + QStringLiteral("-1"));
    add(s, "G_POD_ID",
        QStringLiteral("INSERT INTO PRODUKTY_ODBIORCY (ID, FK_POD_PRD, FK_POD_KNT, KOD, NAZWA) VALUES (%1, %2, %3, "
                       "'X-1', 'Nazwa X')")
            .arg(QStringLiteral("%1"), linked, customer));
    // The last two arguments carry on the column list and the value list of the product's INSERT,
    // so each begins with a comma and they must match one for one.
    const QString reserved = sysdict::product(s, QLatin1String(prefix) + QStringLiteral("-2"),
                                              QStringLiteral(", TYLKO_DLA_ODBIORCOW"), QStringLiteral(", 1"));
    // No KOD or NAZWA here: the recipient's own code stays NULL, which the issue choice test reads
    // back as "-".
    add(s, "G_POD_ID",
        QStringLiteral("INSERT INTO PRODUKTY_ODBIORCY (ID, FK_POD_PRD, FK_POD_KNT) VALUES (%1, %2, %3)")
            .arg(QStringLiteral("%1"), reserved, customer));
    // Callers unpack the pair by position: the product open to all comes first, the reserved one
    // second.
    return {linked, reserved};
}

// The stock and sale price of a row of product P, warehouse M and price list L, as the stock views
// give them (written out, not read from the views), and their joins.
const QString kStockAndPrice = QStringLiteral(
    "CAST(COALESCE(S.ILOSC, 0) AS NUMERIC(18,4)) AS ILOSC_CALKOWITA, F_CEN_CENA(C.CENA_WALUTA, L.BRUTTO, "
    "(SELECT V.WARTOSC FROM STAWKI_VAT V WHERE V.ID = P.FK_SVT_SPRZEDAZ), 0) AS CEN_CENA_WALUTA ");
// Left joins keep a row whose product has no stock in the warehouse or no price in the list: the
// quantity then reads 0 through COALESCE and the price comes from a NULL C.CENA_WALUTA. The text
// expects P, M and L to be named before it in the FROM clause, so it is appended last.
const QString kStockAndPriceJoins = QStringLiteral("LEFT JOIN STANY S ON S.FK_PRD = P.ID AND S.FK_MGZ = M.ID "
                                                   "LEFT JOIN CENY C ON C.FK_CNN = L.ID AND C.FK_PRD = P.ID");

// "count:rows" of `columns` (one text per row) read from `from`, in the order given.
QString orderedRows(DictionarySession &s, const QString &columns, const QString &from, const QString &where,
                    const char *order)
{
    // The inner select sorts and LIST joins the texts in the order it reads them. A row whose text
    // is NULL is counted but left out of LIST, so `columns` must turn NULLs into a mark. With no
    // rows LIST is NULL and so is the whole text, which then gives no count above zero.
    return s.value(QStringLiteral("SELECT COUNT(*) || ':' || LIST(R, ' ') FROM (SELECT %1 AS R FROM %2 %3 ORDER BY %4)")
                       .arg(columns, from, where, QLatin1String(order)));
}

// A view's rows under a condition, in an order, and those of the reference select it must equal.
struct OrderedCase
{
    // A whole clause with its WHERE keyword, or empty for every row. It is applied to the view and
    // to the reference alike, so it may name only columns that both have.
    QString where;
    // What follows ORDER BY; "1" sorts by the row text itself, for cases where the order is not
    // the point.
    const char *order;
};

// For each case, the view's rows equal the reference's (more than `atLeast` of them).
void expectReferenceRows(DictionarySession &s, const QString &columns, const QString &view, const QString &reference,
                         const std::vector<OrderedCase> &cases, int atLeast)
{
    // Each case runs the same two selects, so a difference in order fails as surely as a
    // difference in values.
    for (const OrderedCase &c : cases) {
        SCOPED_TRACE(c.where.toStdString() + " ORDER BY " + c.order);
        // The reference is a select in brackets and gets the alias R here; a view is passed by its
        // plain name.
        const QString expected = orderedRows(s, columns, reference + QStringLiteral(" R"), c.where, c.order);
        // Keeps two empty results from passing as equal. The comparison is strict: `atLeast` of 2
        // asks for three rows or more.
        EXPECT_GT(expected.section(u':', 0, 0).toInt(), atLeast);
        EXPECT_EQ(orderedRows(s, columns, view, c.where, c.order), expected);
    }
}

}   // namespace

// Checks the dictionary's records against the identifiers they are filed under, then reads the
// column captions, a column description and two decoded texts from a live database.
TEST(StockViews, RecordsStandUnderTheirIdentifiers)
{
    // An identifier and the kinds of record expected under it, one letter for each, in the order
    // `kindsUnder` gives them.
    struct Slot
    {
        const char *identifier;
        const char *kinds;
    };
    // MI_MGZ is the one entry that expects two kinds; the others expect "V" alone, so a record
    // added under any of them or removed fails the test.
    const Slot slots[] = {
        {"MI_MGZ", "TV"},     {"MI_MGZWRT", "V"},   {"MI_SMGPR", "V"},  {"MI_SMGWD", "V"},
        {"MI_SMG", "V"},      {"MI_SZT", "V"},      {"MI_PCCPR", "V"},  {"MI_PCCSMG", "V"},
        {"MI_DEWMGZDS", "V"}, {"MI_DEWMGZWD", "V"}, {"MI_ZMNSTN", "V"},
    };
    // The identifier is streamed into the message, since the expected letters are nearly the same
    // for each slot and would not tell which one failed.
    for (const Slot &slot : slots)
        EXPECT_EQ(kindsUnder(slot.identifier), QLatin1String(slot.kinds)) << slot.identifier;

    const vyn::dict::Record &stany = record("V_STANY_MAGAZYNOWE");
    // An exact count: a column added to the stock view or dropped from it must be followed by a
    // change here.
    EXPECT_EQ(stany.columns.size(), 86u);
    // Two columns of the view carry the same caption, so the loop counts them instead of looking
    // for the first one.
    int baseCaptions = 0;
    for (const vyn::dict::Column &c : stany.columns) {
        if (QLatin1String(c.name) == QLatin1String("ID")) {
            EXPECT_TRUE(c.required);
        }
        // The captions are UTF-8 bytes, so they are decoded before the comparison.
        if (QString::fromUtf8(c.caption) == QStringLiteral("Bazowa cena zakupu"))
            ++baseCaptions;
    }
    EXPECT_EQ(baseCaptions, 2);
    DictionarySession s;
    // The description is compared with its Polish letters, which also shows that the text comes
    // through the session in the right encoding.
    EXPECT_EQ(s.view(QStringLiteral("V_MAGAZYNY")).getDescription(QStringLiteral("MAGAZYN_ZAMOWIEN")),
              QStringLiteral("Magazyn domyślny dla zamówień od odbiorców"));
    // Warehouse 1 is not made by this test; it has to be in the new database already, with its
    // kind and price algorithm set.
    EXPECT_EQ(s.value(QStringLiteral("SELECT RODZAJ_TEXT || '|' || CENY_SPRZEDAZY_ALGORYTM_TEXT FROM V_MAGAZYNY "
                                     "WHERE ID = 1")),
              QStringLiteral("Magazyn lokalny|Cena zakupu z ostatniej partii"));
}

// Walks one product through the four stock states by receiving more of it, then looks at a
// warehouse that never had it and at a product made without `kept`.
TEST(StockViews, StockStatusFollowsTheMinimumAndMaximum)
{
    DictionarySession s;
    Ledger l(s);
    // Minimum 5 and maximum 20, the two limits that the quantities below are chosen around.
    const QString prd = l.kept(QStringLiteral(", STAN_MIN, STAN_MAX"), QStringLiteral(", 5, 20"));
    const QString other = warehouse(s, QStringLiteral("B-STATUS"));
    struct Step
    {
        // Quantity received before the check, or nullptr to check the product as it was made.
        const char *receipt;
        // Expected "status:missing" text; the second figure is 1 while there is nothing in stock.
        const char *expected;
    };
    // The receipts add up, so the stock goes 0, 3, 10, 25. Against 5 and 20 that is nothing (0),
    // below the minimum (1), between the limits (2) and above the maximum (3). The order of the
    // steps matters, as each one builds on the stock left by the last.
    const Step steps[] = {{nullptr, "0:1"}, {"3", "1:0"}, {"7", "2:0"}, {"15", "3:0"}};
    for (const Step &step : steps) {
        if (step.receipt)
            l.posted("PZ", prd, step.receipt);
        // Read again after each approval, so the status has to follow the ledger at once.
        EXPECT_EQ(stockStatus(s, prd), QLatin1String(step.expected)) << step.expected;
    }
    // Never received in B: its row is there, empty.
    EXPECT_EQ(stockStatus(s, prd, other), QStringLiteral("0:1"));
    // In one price list the product must have exactly one row for each warehouse, stocked or not.
    // The count is compared with the warehouse table, so it holds whatever warehouses the database
    // starts with.
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM V_STANY_MAGAZYNOWE WHERE ID = %1 AND FK_CNN = 1").arg(prd)),
              s.value(QStringLiteral("SELECT COUNT(*) FROM MAGAZYNY")));

    // An ordinary product made without `kept` gives status -1, apart from the 0 of a product that
    // is kept but has run out.
    const QString plain = sysdict::product(s, QStringLiteral("NIESTANOWY-1"));
    EXPECT_EQ(stockStatus(s, plain), QStringLiteral("-1:1"));

    // The shortage figures beside a total of 25 above the maximum: nothing missing, nothing below the minimum.
    EXPECT_EQ(s.value(QStringLiteral("SELECT ILOSC_CALKOWITA || '/' || ILOSC || '/' || ILOSC_PONIZEJ_MINIMUM || '/' "
                                     "|| ILOSC_BRAK_Z_ZAMOWIENIAMI FROM V_STANY_MAGAZYNOWE WHERE ID = %1 AND "
                                     "FK_MGZ = 1 AND FK_CNN = 1")
                          .arg(prd)),
              QStringLiteral("25.0000/25.0000/0.0000/0.0000"));
}

// Checks the net and gross price, the margin and the margin's status through both views that show
// them. Each case gets its own product, so no price carries over from one to the next.
TEST(StockViews, PricesAndMarginOfTheRowsPriceList)
{
    DictionarySession s;
    struct Case
    {
        // Base purchase price, the figure the margin is counted from.
        const char *bazowa;
        const char *cena;       // nullptr: the row the database made removed, no price in the list
        const char *expected;   // net/gross/margin/status
    };
    // The margin is taken on the purchase price: (12.50 - 10) / 10 is 25.00, above the minimum of
    // 20, so the status is 0. At 11.00 it is 10.00, under the minimum, status 1; at 9.00 it is
    // -10.00, a loss, status 2. A purchase price of 0 gives margin 0.00 rather than a division by
    // zero, and no price gives no figures but still status 0. Gross is net times 1.23, rounded:
    // 15.375 reads 15.38.
    const Case cases[] = {
        {"10", "12.50", "12.50/15.38/25.00/0"},
        {"10", "11.00", "11.00/13.53/10.00/1"},
        {"10", "9.00", "9.00/11.07/-10.00/2"},
        {"0", "12.50", "12.50/15.38/0.00/0"},
        {"10", nullptr, "-/-/-/0"},
    };
    for (const Case &c : cases) {
        // The code takes a number from the product key generator, so that the products of the five
        // cases do not clash. The value 20 is the minimum margin, and the last 1 is the key of the
        // sales VAT rate.
        const QString prd = sysdict::product(s, QStringLiteral("MARZA-%1").arg(key(s, "G_PRD_ID")),
                                             QStringLiteral(", BAZOWA_CENA_ZAKUPU, MARZA_MINIMALNA, FK_SVT_SPRZEDAZ"),
                                             QStringLiteral(", %1, 20, 1").arg(QLatin1String(c.bazowa)));
        // A missing price is tested by deleting the row; storing a zero or a NULL would be a
        // different case.
        if (c.cena)
            price(s, prd, c.cena);
        else
            EXPECT_TRUE(s.run(QStringLiteral("DELETE FROM CENY WHERE FK_CNN = 1 AND FK_PRD = %1").arg(prd)));
        // The stock list and the issue choice must agree on the same product, so one expected text
        // serves both.
        for (const char *view : {"V_STANY_MAGAZYNOWE", "V_SMG_WYDANIE"}) {
            // The casts to two decimals fix the form of the text. MARZA_STATUS has no COALESCE, so
            // it must never be NULL: the whole text would be NULL with it, and the last case would
            // fail.
            EXPECT_EQ(s.value(QStringLiteral("SELECT COALESCE(CAST(CEN_CENA_WALUTA AS NUMERIC(18,2)), '-') || '/' || "
                                             "COALESCE(CAST(CEN_CENA_WALUTA_BRUTTO AS NUMERIC(18,2)), '-') || '/' || "
                                             "COALESCE(MARZA_BIEZACA, '-') || '/' || MARZA_STATUS FROM %1 WHERE ID = "
                                             "%2 AND FK_MGZ = 1 AND FK_CNN = 1")
                                  .arg(QLatin1String(view), prd)),
                      QLatin1String(c.expected))
                << view << " " << c.cena;
        }
    }
}

// Follows two receipts and one issue through the stock-value lines, before and after the issue is
// valued, and checks that both the totals and the price layers stay the same.
TEST(StockViews, ValueLinesSumToTheStockAndItsLayers)
{
    DictionarySession s;
    Ledger l(s);
    const QString prd = l.kept();
    // A line priced as written back from its buffer: CENA_ZAKUPU per base unit.
    const auto priced = [&](const QString &dew, const char *ilosc, const char *cena) {
        // `item` takes the price as the line's own; the update below then sets the purchase price,
        // which the value lines are expected to use for a receipt.
        const QString line = item(s, dew, prd, QLatin1String(ilosc), QLatin1String(cena));
        // Has to come before the document is approved, since approval moves the stock on the
        // strength of what the line holds.
        EXPECT_TRUE(s.run(QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET CENA_ZAKUPU = %1 WHERE ID = %2")
                              .arg(QLatin1String(cena), line)));
        return line;
    };
    // Receives 10 units at a given price on a given day and returns the key of the line, which the
    // valuation later names as the source batch.
    const auto receipt = [&](const char *cena, const char *day) {
        const QString dew = l.doc("PZ", day);
        const QString line = priced(dew, "10", cena);
        // `approved` is expected to give 1; a refused document would leave no stock and make the
        // sums below misleading.
        EXPECT_EQ(l.approved(dew), 1);
        return line;
    };
    // Two batches on different days: 10 @ 5.00 is 50.00 and 10 @ 6.00 is 60.00, together the 20
    // units worth 110.00 expected for the second day.
    const QString first = receipt("5.00", "2025-03-01");
    const QString second = receipt("6.00", "2025-03-02");
    const QString wz = l.doc("WZ", "2025-03-03");
    // 12 units need the whole first batch and 2 units of the second. The line's 5.50 matches
    // neither batch, so a value taken from the line would show up as a wrong sum.
    const QString line = priced(wz, "12", "5.50");
    EXPECT_EQ(l.approved(wz), 1);

    // A draft receipt and an approved receipt of a service never show.
    item(s, l.doc("PZ", "2025-03-01"), prd, QStringLiteral("100"), QStringLiteral("1"));
    // The service's receipt is approved, unlike the draft above, so its absence from the view can
    // be due only to what the product is.
    const QString usluga = sysdict::product(s, QStringLiteral("USLUGA-W"), QStringLiteral(", USLUGA"), ", 1");
    const QString pzUslugi = l.doc("PZ", "2025-03-01");
    item(s, pzUslugi, usluga, QStringLiteral("1"), QStringLiteral("50"));
    EXPECT_EQ(l.approved(pzUslugi), 1);
    // Counted by product rather than by document, since the service appears on this one receipt
    // alone.
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM V_MGZ_DOKUMENTY_WARTOSC_PRD WHERE ID = %1").arg(usluga)),
              QStringLiteral("0"));

    // Running totals up to and including a day. Issues have to come out of the view with negative
    // quantity and value for a plain SUM to give the stock.
    const auto sums = [&](const char *day) {
        return s.value(QStringLiteral("SELECT SUM(ILOSC) || '/' || SUM(WARTOSC) FROM V_MGZ_DOKUMENTY_WARTOSC_PRD "
                                      "WHERE ID = %1 AND DEW_DATA_EWIDENCJI <= '%2'")
                           .arg(prd, QLatin1String(day)));
    };
    // Stock left at each purchase price. The HAVING drops a layer that has been used up: at 5.00
    // the receipt's 10 and the issue's -10 cancel out, so just the 6.00 layer remains.
    const auto layers = [&] {
        return s.value(
            QStringLiteral(
                "SELECT LIST(C || ':' || I || ':' || W, ' ') FROM (SELECT CENA_ZAKUPU AS C, SUM(ILOSC) AS I, "
                "SUM(WARTOSC) AS W FROM V_MGZ_DOKUMENTY_WARTOSC_PRD WHERE ID = %1 AND DEW_DATA_EWIDENCJI <= "
                "'2025-03-31' GROUP BY CENA_ZAKUPU HAVING COALESCE(SUM(ILOSC), 0) <> 0 ORDER BY 1)")
                .arg(prd));
    };
    // Before the valuation the issue shows at the prices of the batches it took (10 @ 5.00 and
    // 2 @ 6.00), not at its own 5.50: the same sums and layer as after it.
    EXPECT_EQ(sums("2025-03-02"), QStringLiteral("20.0000/110.00"));
    // The issue takes 10 x 5.00 + 2 x 6.00 = 62.00, so 110.00 - 62.00 leaves 48.00 on 8 units. At
    // the line's own 5.50 it would take 66.00 and leave 44.00.
    EXPECT_EQ(sums("2025-03-03"), QStringLiteral("8.0000/48.00"));
    EXPECT_EQ(layers(), QStringLiteral("6.0000:8.0000:48.00"));
    // The decoded texts of the issue's lines: direction, kind of goods, and what the goods were
    // used for.
    EXPECT_EQ(s.value(QStringLiteral("SELECT DKM_KIERUNEK_TEXT || '/' || ASORTYMENT_RODZAJ || '/' || "
                                     "ZUZYCIE_DO_PRODUKCJI FROM V_MGZ_DOKUMENTY_WARTOSC_PRD WHERE FK_DEW = %1")
                          .arg(wz)),
              QStringLiteral("Rozchód/Surowiec/Sprzedaż i inne rozchody"));

    // Valued 10 @ 5.00 + 2 @ 6.00: the day's sums and one layer left @ 6.00.
    const QStringList allocations = {first + QStringLiteral(", 10, 5"), second + QStringLiteral(", 2, 6")};
    // %5 stands for three values, so the nine columns are met by six items in the VALUES list and
    // the three inside the allocation. The key marker %1 is again passed through for `add`.
    for (const QString &allocation : allocations)
        add(s, "G_RSZ_ID",
            QStringLiteral(
                "INSERT INTO ROZCHODY_SZCZEGOLY (ID, FK_DPZ, RD_FK_DEW, RD_FK_PRD, RD_FK_MGZ, "
                "ALGORYTM, FK_DPZ_ZRODLO_PRZYCHODU, ILOSC, RD_CENA_ZAKUPU) VALUES (%1, %2, %3, %4, 1, 1, %5)")
                .arg(QStringLiteral("%1"), line, wz, prd, allocation));
    // The same figures as before the rows were added: the view must use the stored allocation in
    // place of its own reckoning and not count both.
    EXPECT_EQ(sums("2025-03-03"), QStringLiteral("8.0000/48.00"));
    EXPECT_EQ(layers(), QStringLiteral("6.0000:8.0000:48.00"));
}

// The product texts the value list joins after grouping: one row per product with its own code,
// name, unit and group code, the same as read product by product (and as the value lines show them).
TEST(StockViews, ValueListProductTextsAreEachProductsOwn)
{
    DictionarySession s;
    // A group with a Polish letter in its code, so that the comparison covers the encoding of the
    // joined texts too.
    const QString group =
        add(s, "G_GPU_ID", QStringLiteral("INSERT INTO GRUPY_PRODUKTOW_UZYTKOWNIKA (ID, KOD) VALUES (%1, 'Łódki')"));
    const QString named = sysdict::product(s, QStringLiteral("wrt-Ż1"), QStringLiteral(", NAZWA, FK_GPU"),
                                           QStringLiteral(", 'Żagiel', ") + group);
    // NAZWA is set to NULL explicitly and no group is given, so this product shows how an empty
    // name and the default group come through.
    const QString unnamed = sysdict::product(s, QStringLiteral("WRT-2"), QStringLiteral(", NAZWA"), ", NULL");
    // One text for all rows of a source, sorted by key, with "~" for a missing name, unit or group
    // code. FK_GPU is joined bare: a NULL there would turn the row's text into NULL, and LIST
    // would skip it while COUNT still counted it.
    const auto rows = [&](const QString &source) {
        return s.value(QStringLiteral("SELECT COUNT(*) || ';' || LIST(W, ';') FROM (SELECT ID || '|' || KOD || '|' || "
                                      "COALESCE(NAZWA, '~') || '|' || COALESCE(JM_SYMBOL, '~') || '|' || FK_GPU || "
                                      "'|' || COALESCE(GPRUZ_KOD, '~') AS W FROM %1 ORDER BY ID)")
                           .arg(source));
    };
    // The reference reads the product table directly and fetches the group's code by a subquery
    // for each product, with no grouping that could mix the texts of two products.
    const QString source = QStringLiteral(
        "(SELECT P.ID, CAST(P.KOD AS VARCHAR(35)) AS KOD, P.NAZWA, CAST(P.RD_JM_SYMBOL AS VARCHAR(7)) AS JM_SYMBOL, "
        "P.FK_GPU, (SELECT CAST(U.KOD AS VARCHAR(35)) FROM GRUPY_PRODUKTOW_UZYTKOWNIKA U WHERE U.ID = P.FK_GPU) AS "
        "GPRUZ_KOD FROM PRODUKTY P)");
    const QString each = rows(source);
    EXPECT_EQ(rows(QStringLiteral("V_MGZ_WARTOSC_ASORTYMENT")), each);
    // With one row for each product, a join that doubled or lost a product would change this
    // count.
    EXPECT_EQ(each.section(u';', 0, 0), s.value(QStringLiteral("SELECT COUNT(*) FROM PRODUKTY")));
    // A template still holding %1, filled with a product's key at each use.
    const QString one = QStringLiteral("SELECT KOD || '|' || COALESCE(NAZWA, '~') || '|' || GPRUZ_KOD FROM "
                                       "V_MGZ_WARTOSC_ASORTYMENT WHERE ID = %1");
    EXPECT_EQ(s.value(one.arg(named)), QStringLiteral("wrt-Ż1|Żagiel|Łódki"));
    // The group's code is looked up rather than written out, because the group was chosen by the
    // database and not by this test.
    EXPECT_EQ(s.value(one.arg(unnamed)),
              QStringLiteral("WRT-2|~|")
                  + s.value(QStringLiteral("SELECT U.KOD FROM PRODUKTY P JOIN "
                                           "GRUPY_PRODUKTOW_UZYTKOWNIKA U ON U.ID = P.FK_GPU "
                                           "WHERE P.ID = %1")
                                .arg(unnamed)));

    // The kept texts follow each change of a product and of its group, and a product deleted.
    const QString other =
        add(s, "G_GPU_ID", QStringLiteral("INSERT INTO GRUPY_PRODUKTOW_UZYTKOWNIKA (ID, KOD) VALUES (%1, 'Żaglówki')"));
    // A new unit, needed later to show that a change of FK_JM reaches the unit symbol in the list.
    const QString unit =
        add(s, "G_JM_ID", QStringLiteral("INSERT INTO JM (ID, KOD, SYMBOL) VALUES (%1, 'KOMPLET-WRT', 'kpl')"));
    // Nothing else in the test refers to this product, so the last change can delete it.
    const QString gone = sysdict::product(s, QStringLiteral("WRT-3"), QString(), QString());
    // The changes run in this order on the same rows and add up. The group's new code reaches the
    // unnamed product only because the change before it moved that product into the group.
    const struct
    {
        const char *what;
        QString sql;
    } changes[] = {
        {"a rename", QStringLiteral("UPDATE PRODUKTY SET KOD = 'wrt-Ż1a', NAZWA = 'Żagiel duży' WHERE ID = ") + named},
        {"a name cleared", QStringLiteral("UPDATE PRODUKTY SET NAZWA = NULL WHERE ID = ") + named},
        {"another group", QStringLiteral("UPDATE PRODUKTY SET FK_GPU = %1 WHERE ID = %2").arg(other, unnamed)},
        {"a group's code",
         QStringLiteral("UPDATE GRUPY_PRODUKTOW_UZYTKOWNIKA SET KOD = 'Żaglówki 2' WHERE ID = ") + other},
        {"another unit", QStringLiteral("UPDATE PRODUKTY SET FK_JM = %1 WHERE ID = %2").arg(unit, named)},
        {"a product deleted", QStringLiteral("DELETE FROM PRODUKTY WHERE ID = ") + gone},
    };
    // Every change is checked as soon as it is made, so the trace names the one that left a stale
    // text behind.
    for (const auto &c : changes) {
        SCOPED_TRACE(c.what);
        // Stops the test on a refusal: with the change not made, both sides would still agree and
        // the comparison would prove nothing.
        ASSERT_TRUE(s.runBesideLedger(c.sql)) << s.lastRefusal().toStdString();
        // The reference is read afresh here, since the text kept in `each` dates from before the
        // changes.
        EXPECT_EQ(rows(QStringLiteral("V_MGZ_WARTOSC_ASORTYMENT")), rows(source));
    }
    // The outcome of two steps together: the product moved to another group, and that group then
    // got a new code.
    EXPECT_EQ(s.value(one.arg(unnamed)), QStringLiteral("WRT-2|~|Żaglówki 2"));
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM V_MGZ_WARTOSC_ASORTYMENT WHERE ID = ") + gone), u"0");
    // Catches refusals that the checks of single statements may not have shown.
    EXPECT_EQ(s.refusals().size(), 0) << s.lastRefusal().toStdString();
}

// Checks which contractors a product is offered to: an open product has a row for the unspecified
// contractor and one for its recipient, a reserved product has the recipient's row alone.
TEST(StockViews, IssueChoiceHasARowPerRecipient)
{
    DictionarySession s;
    const QString customer = contractor(s, "C-ODB");
    const auto [linked, reserved] = recipientsProducts(s, customer, "ODB");
    // The key of the unspecified contractor is a system setting, so it is read and not assumed.
    const QString nobody = s.value(QStringLiteral("SELECT KNT_NIEOKRESLONY FROM STALE_SYSTEMOWE WHERE ID = 1"));

    // Swaps the two known contractor keys for ANY and C, so the expected text does not depend on
    // generated keys; a row of any other contractor would show its key and fail. Sorting by that
    // label puts ANY first.
    const auto rows = [&](const QString &prd) {
        return s.value(QStringLiteral("SELECT LIST(K || '=' || C, ' ') FROM (SELECT IIF(ID_KNT = %2, 'ANY', "
                                      "IIF(ID_KNT = %3, 'C', ID_KNT)) AS K, COALESCE(KOD_U_ODBIORCY, '-') AS C FROM "
                                      "V_SMG_WYDANIE WHERE ID = %1 AND FK_MGZ = 1 AND FK_CNN = 1 ORDER BY 1)")
                           .arg(prd, nobody, customer));
    };
    // The recipient's code X-1 shows in the recipient's row and not in the general one.
    EXPECT_EQ(rows(linked), QStringLiteral("ANY=- C=X-1"));
    // No ANY row, as the product is kept for recipients; the "-" is the code that was left out
    // when it was linked.
    EXPECT_EQ(rows(reserved), QStringLiteral("C=-"));
}

// The count views hold the rows of their lists' views, and the same values in every column they
// share, over products with and without stock, prices, recipients' rows, variants and templates.
TEST(StockViews, CountViewsHoldTheirListsRowsAndValues)
{
    DictionarySession s;
    const QString customer = contractor(s, "C-LICZ");
    const QString stocked = sysdict::product(s, QStringLiteral("LICZ-1"));
    // The stock row is written directly, without a document, since these checks compare two views
    // of the same data and need no ledger history.
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO STANY (ID, FK_PRD, FK_MGZ, ILOSC) VALUES (NEXT VALUE FOR G_STN_ID, "
                                     "%1, 1, 7)")
                          .arg(stocked)));
    price(s, stocked, "12.50");
    // The returned keys are not needed: the products matter here just as extra rows of both kinds.
    recipientsProducts(s, customer, "LICZ");
    // A template product, so that the case filtering by DEFINIOWALNY_SZABLON = 0 has a row to
    // leave out.
    sysdict::product(s, QStringLiteral("LICZ-4"), QStringLiteral(", PRODUKT_DEFINIOWALNY_SZABLON"),
                     QStringLiteral(", 1"));
    const QString nobody = s.value(QStringLiteral("SELECT KNT_NIEOKRESLONY FROM STALE_SYSTEMOWE WHERE ID = 1"));

    // Every row of a view by the count view's columns, "~" for NULL, in one order.
    const auto rows = [&s](const QString &view, const QString &columnsOf, const QString &where) {
        // The columns come from the database's own catalogue, so a column added to a count view is
        // compared without any change here. The names are stored padded with blanks, hence the
        // TRIM.
        const QStringList columns =
            s.value(QStringLiteral("SELECT LIST(N, ',') FROM (SELECT TRIM(RDB$FIELD_NAME) AS N FROM "
                                   "RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = '%1' ORDER BY RDB$FIELD_POSITION)")
                        .arg(columnsOf))
                .split(u',');
        QStringList values;
        // Brings columns of every type to text and marks NULLs, so that one empty column does not
        // blank out the whole row. A value longer than 120 characters would make the statement
        // fail.
        for (const QString &c : columns)
            values << QStringLiteral("COALESCE(CAST(%1 AS VARCHAR(120)), '~')").arg(c);
        // Sorted by the row text, which makes the result independent of the order in which either
        // view reads its tables.
        return s.value(QStringLiteral("SELECT COUNT(*) || ':' || LIST(R, ' ') FROM (SELECT %1 AS R FROM %2 %3 "
                                      "ORDER BY 1)")
                           .arg(values.join(QStringLiteral(" || '|' || ")), view, where));
    };
    // The list's view, its count view and a condition, where %1 stands for the unspecified
    // contractor and %2 for the customer made above.
    const struct
    {
        const char *view, *count, *where;
    } cases[] = {
        {"V_STANY_MAGAZYNOWE", "V_STANY_MAGAZYNOWE_LICZBA", ""},
        {"V_STANY_MAGAZYNOWE", "V_STANY_MAGAZYNOWE_LICZBA",
         "WHERE FK_MGZ = 1 AND FK_CNN = 1 AND PRD_FK_CGR = 0 AND DEFINIOWALNY_SZABLON = 0"},
        {"V_STANY_MAGAZYNOWE", "V_STANY_MAGAZYNOWE_LICZBA", "WHERE FK_MGZ = 1 AND FK_CNN = 1 AND BRAK_NA_STANIE = 0"},
        {"V_STANY_MAGAZYNOWE", "V_STANY_MAGAZYNOWE_LICZBA", "WHERE FK_MGZ = 1 AND BRAK_NA_STANIE = 1"},
        {"V_SMG_WYDANIE", "V_SMG_WYDANIE_LICZBA", ""},
        {"V_SMG_WYDANIE", "V_SMG_WYDANIE_LICZBA", "WHERE FK_MGZ = 1 AND FK_CNN = 1 AND ID_KNT = %1"},
        {"V_SMG_WYDANIE", "V_SMG_WYDANIE_LICZBA", "WHERE FK_MGZ = 1 AND ID_KNT = %2"},
    };
    for (const auto &c : cases) {
        // Uses replace() because arg() gives its first value to the lowest marker present: a
        // clause holding only %2 would get the unspecified contractor instead of the customer.
        const QString where =
            QString::fromLatin1(c.where).replace(QStringLiteral("%1"), nobody).replace(QStringLiteral("%2"), customer);
        // Both sides are read by the count view's columns, as the list's view may have more of
        // them.
        const QString expected = rows(QLatin1String(c.view), QLatin1String(c.count), where);
        // A condition that matched nothing would make the comparison empty, so at least one row is
        // required.
        EXPECT_GT(expected.section(u':', 0, 0).toInt(), 0) << c.view << " " << c.where;
        EXPECT_EQ(rows(QLatin1String(c.count), QLatin1String(c.count), where), expected) << c.view << " " << c.where;
    }
}

// The stock view reads the products first: its rows are still every product for every warehouse and
// price list with that pair's stock and price, and its order by code, either way, is the products'.
TEST(StockViews, StockViewIsTheCrossProductInTheProductsOrder)
{
    DictionarySession s;
    // Inside this test the name stands for the key and hides the helper function `warehouse`, so
    // the row is inserted by hand.
    const QString warehouse =
        add(s, "G_MGZ_ID", QStringLiteral("INSERT INTO MAGAZYNY (ID, KOD, SYGNATURA) VALUES (%1, 'KRZ-2', 'K2')"));
    // A second price list beside the basic one, so that mixing up the pairs of warehouse and list
    // would show.
    const QString list = add(s, "G_CNN_ID", QStringLiteral("INSERT INTO CENNIKI (ID, KOD) VALUES (%1, 'KRZ-C')"));
    QStringList products;
    // Made in the order b, A, c, so the order by code differs from the order of the keys: b, A, c
    // by key against A, b, c by code.
    for (const char *code : {"KRZ-b", "KRZ-A", "KRZ-c"})
        products << sysdict::product(s, QLatin1String(code));
    // Stock for one product in the new warehouse only. The view must show 4 in that warehouse,
    // under every price list, and 0 for the same product elsewhere.
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO STANY (ID, FK_PRD, FK_MGZ, ILOSC) VALUES (NEXT VALUE FOR G_STN_ID, "
                                     "%1, %2, 4)")
                          .arg(products[0], warehouse)));
    // A price in the new list for a different product from the stocked one, so stock and price are
    // told apart.
    price(s, products[1], "3.25", list);

    const QString columns = QStringLiteral("ID || '/' || FK_MGZ || '/' || FK_CNN || '/' || ILOSC_CALKOWITA || '/' || "
                                           "COALESCE(CAST(CEN_CENA_WALUTA AS VARCHAR(30)), '~')");
    // The derived table gives its columns the view's names (PRD_KOD, FK_MGZ, FK_CNN), since the
    // same conditions and orders are run against both.
    const QString reference = QStringLiteral("(SELECT P.ID, P.KOD AS PRD_KOD, M.ID AS FK_MGZ, L.ID AS FK_CNN, ")
        + kStockAndPrice + QStringLiteral("FROM MAGAZYNY M CROSS JOIN CENNIKI L CROSS JOIN PRODUKTY P ")
        + kStockAndPriceJoins + u')';
    // The count must be above 2, as even the narrowest case has the three products made here. The
    // ordered cases run both ways, with the key as a second sort where codes could tie.
    expectReferenceRows(
        s, columns, QStringLiteral("V_STANY_MAGAZYNOWE"), reference,
        {
            {QString(), "1"},
            {QStringLiteral("WHERE FK_MGZ = %1 AND FK_CNN = %2").arg(warehouse, list), "PRD_KOD, ID"},
            {QStringLiteral("WHERE FK_MGZ = %1 AND FK_CNN = %2").arg(warehouse, list), "PRD_KOD DESC, ID DESC"},
            {QStringLiteral("WHERE FK_MGZ = 1 AND FK_CNN = %1 AND ID IN (%2)").arg(list, products.join(u',')),
             "PRD_KOD DESC"},
        },
        2);
    // The expected order is written out here, so it does not rest on the reference select. Going
    // down by key would give c, A, b instead.
    EXPECT_EQ(s.value(QStringLiteral("SELECT LIST(PRD_KOD, ' ') FROM (SELECT PRD_KOD FROM V_STANY_MAGAZYNOWE WHERE "
                                     "FK_MGZ = 1 AND FK_CNN = 1 AND ID IN (%1) ORDER BY PRD_KOD DESC)")
                          .arg(products.join(u','))),
              QStringLiteral("KRZ-c KRZ-b KRZ-A"))
        << "letter case aside";
}

// The issue choice reads the products first: its rows are still, for every warehouse and price list,
// each product not kept for recipients only once for the unspecified contractor and once more for
// each recipient's own row, with that pair's stock and price; its order by the stored name, either
// way, is the products'.
TEST(StockViews, IssueViewIsEveryProductsRowKindsInTheProductsOrder)
{
    DictionarySession s;
    const QString warehouse =
        add(s, "G_MGZ_ID", QStringLiteral("INSERT INTO MAGAZYNY (ID, KOD, SYGNATURA) VALUES (%1, 'WYD-2', 'W2')"));
    const QString list = add(s, "G_CNN_ID", QStringLiteral("INSERT INTO CENNIKI (ID, KOD) VALUES (%1, 'WYD-C')"));
    const QString customer = contractor(s, "C-WYD");
    const QString other = contractor(s, "C-WYD2");
    // Adds one open and one reserved product linked to the customer, so both kinds of recipients'
    // rows are present.
    recipientsProducts(s, customer, "WYD");
    QStringList products;
    // Two pairs of names that differ only in letter case, made alternately. Each pair ties in the
    // sort by name, and the key has to settle the order.
    for (const char *name : {"łódź", "Ala", "Łódź", "ala"})
        products << sysdict::product(s, QStringLiteral("WYD-N%1").arg(products.size()), QStringLiteral(", NAZWA"),
                                     QStringLiteral(", '%1'").arg(QString::fromUtf8(name)));
    // Two recipients' rows of one product, one kept for recipients without any row.
    for (const QString &knt : {customer, other})
        add(s, "G_POD_ID",
            QStringLiteral(
                "INSERT INTO PRODUKTY_ODBIORCY (ID, FK_POD_PRD, FK_POD_KNT, KOD) VALUES (%1, %2, %3, 'R-%3')")
                .arg(QStringLiteral("%1"), products[1], knt));
    // Reserved, but with no recipient: neither half of the reference union gives a row for it, so
    // it must not appear in the view at all.
    sysdict::product(s, QStringLiteral("WYD-NONE"), QStringLiteral(", TYLKO_DLA_ODBIORCOW"), QStringLiteral(", 1"));
    // Stock and price again go to different products, products[0] and products[1], each in just
    // one warehouse or list.
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO STANY (ID, FK_PRD, FK_MGZ, ILOSC) VALUES (NEXT VALUE FOR G_STN_ID, "
                                     "%1, %2, 4)")
                          .arg(products[0], warehouse)));
    price(s, products[1], "3.25", list);
    const QString nobody = s.value(QStringLiteral("SELECT KNT_NIEOKRESLONY FROM STALE_SYSTEMOWE WHERE ID = 1"));

    // The contractor's key and the recipient's code and name are part of the text, so a row given
    // to the wrong recipient is a difference even when stock and price agree.
    const QString columns = QStringLiteral(
        "ID || '/' || FK_MGZ || '/' || FK_CNN || '/' || ID_KNT || '/' || COALESCE(KOD_U_ODBIORCY, '~') || '/' || "
        "COALESCE(NAZWA_U_ODBIORCY, '~') || '/' || ILOSC_CALKOWITA || '/' || "
        "COALESCE(CAST(CEN_CENA_WALUTA AS VARCHAR(30)), '~') || '/' || COALESCE(NAZWA, '~')");
    // The two kinds of rows as a union, each joined to every warehouse and price list.
    const QString reference =
        QStringLiteral("(SELECT P.ID, P.NAZWA, UPPER(P.NAZWA) AS RD_NAZWA_SORT, M.ID AS FK_MGZ, L.ID AS FK_CNN, "
                       "R.ID_KNT, R.KOD AS KOD_U_ODBIORCY, R.NAZWA AS NAZWA_U_ODBIORCY, ")
        + kStockAndPrice
        + QStringLiteral("FROM (SELECT Q.ID AS FK_PRD, Z.KNT_NIEOKRESLONY AS ID_KNT, CAST(NULL AS VARCHAR(35)) AS KOD, "
                         "CAST(NULL AS VARCHAR(100)) AS NAZWA FROM PRODUKTY Q JOIN STALE_SYSTEMOWE Z ON Z.ID = 1 "
                         "WHERE Q.TYLKO_DLA_ODBIORCOW = 0 "
                         "UNION ALL SELECT O.FK_POD_PRD, O.FK_POD_KNT, O.KOD, O.NAZWA FROM PRODUKTY_ODBIORCY O) R "
                         "JOIN PRODUKTY P ON P.ID = R.FK_PRD CROSS JOIN MAGAZYNY M CROSS JOIN CENNIKI L ")
        + kStockAndPriceJoins + u')';
    // Ends in AND, so a condition on the contractor must follow it.
    const QString pair = QStringLiteral("WHERE FK_MGZ = %1 AND FK_CNN = %2 AND ").arg(warehouse, list);
    // The limit is 0 because the case of the second contractor has a single row: it is a recipient
    // of products[1] and of nothing else.
    expectReferenceRows(
        s, columns, QStringLiteral("V_SMG_WYDANIE"), reference,
        {
            {QString(), "1"},
            {pair + QStringLiteral("ID_KNT = ") + nobody, "RD_NAZWA_SORT, ID"},
            {pair + QStringLiteral("ID_KNT = ") + nobody, "RD_NAZWA_SORT DESC, ID DESC"},
            {pair + QStringLiteral("ID_KNT = ") + customer, "RD_NAZWA_SORT DESC, ID DESC"},
            {QStringLiteral("WHERE FK_MGZ = 1 AND FK_CNN = 1 AND ID_KNT = %1").arg(other), "RD_NAZWA_SORT, ID"},
            {QStringLiteral("WHERE ID IN (%1)").arg(products.join(u',')), "1"},
        },
        0);
    // Going down, the two spellings of Łódź come before those of Ala. Within a tie the higher key
    // comes first, which gives N2, N0 and then N3, N1.
    EXPECT_EQ(s.value(QStringLiteral("SELECT LIST(KOD, ' ') FROM (SELECT KOD FROM V_SMG_WYDANIE WHERE FK_MGZ = 1 AND "
                                     "FK_CNN = 1 AND ID_KNT = %1 AND ID IN (%2) ORDER BY RD_NAZWA_SORT DESC, ID DESC)")
                          .arg(nobody, products.join(u','))),
              QStringLiteral("WYD-N2 WYD-N0 WYD-N3 WYD-N1"))
        << "letter case aside, ties by the key descending";
}

// The long texts the views read by key after a sort are the rows' own, sorted by or not.
TEST(StockViews, LongTextsReadByKeyAreTheRowsOwn)
{
    DictionarySession s;
    QStringList products;
    // Made in the order B, A, C, so sorting by OPIS descending (C, B, A) differs from sorting by
    // key. All four long texts carry the same letter, which shows at once if a text is taken from
    // another row.
    for (const char *text : {"Opis B", "Opis A", "Opis C"})
        products << sysdict::product(
            s, QStringLiteral("TEKST-%1").arg(key(s, "G_PRD_ID")),
            QStringLiteral(", OPIS, UWAGI, KRAJ_POCHODZENIA, NAZWA_FISKALNA"),
            QStringLiteral(", '%1', 'Uwagi %1', 'Kraj %1', 'Fiskalna %1'").arg(QLatin1String(text)));
    const QString keys = products.join(u',');
    // The condition either ends in AND or is empty, because the key condition follows it directly.
    // Warehouse 1 and price list 1 cut the two stock views down to one row for each product, to
    // match the product table.
    const struct
    {
        const char *view, *columns, *where;
    } cases[] = {
        {"V_STANY_MAGAZYNOWE", "OPIS || '/' || KRAJ_POCHODZENIA", "FK_MGZ = 1 AND FK_CNN = 1 AND "},
        {"V_SMG_WYDANIE", "OPIS || '/' || NAZWA_FISKALNA", "FK_MGZ = 1 AND FK_CNN = 1 AND "},
        {"V_PRODUKTY", "OPIS || '/' || UWAGI || '/' || KRAJ_POCHODZENIA", ""},
    };
    // Sorting by ID leaves the long text out of the sort, and sorting by OPIS puts it in; both
    // ways must give the same rows as the table.
    for (const auto &c : cases)
        for (const char *order : {"ID", "OPIS DESC"}) {
            const QString rows =
                QStringLiteral("SELECT LIST(T, ' | ') FROM (SELECT %1 AS T FROM %2 WHERE %3ID IN (%4) ORDER BY %5)");
            // The same names are the product table's own columns.
            EXPECT_EQ(s.value(rows.arg(QLatin1String(c.columns), QLatin1String(c.view), QLatin1String(c.where), keys,
                                       QLatin1String(order))),
                      s.value(rows.arg(QLatin1String(c.columns), QStringLiteral("PRODUKTY"), QString(), keys,
                                       QLatin1String(order))))
                << c.view << " " << order;
        }
}

// Checks that the receipt choice brings in the unit's code and symbol, the supplier's own code for
// the product, and a flag that tells goods from services.
TEST(StockViews, ReceiptChoiceCarriesTheBaseUnitAndSupplierCode)
{
    DictionarySession s;
    const QString jm = add(s, "G_JM_ID", QStringLiteral("INSERT INTO JM (ID, KOD, SYMBOL) VALUES (%1, 'SZT', 'szt.')"));
    const QString supplier = contractor(s, "DOST-1");
    // The supplier set on the product is the same contractor as in the KNT_2_PRD row below; D-77
    // is expected to come from that link.
    const QString prd = sysdict::product(s, QStringLiteral("PRZ-1"), QStringLiteral(", FK_JM, FK_KNT_DOSTAWCA"),
                                         QStringLiteral(", %1, %2").arg(jm, supplier));
    add(s, "G_KNT2PRD_ID",
        QStringLiteral("INSERT INTO KNT_2_PRD (ID, FK_PRD, FK_KNT, KOD_U_DOSTAWCY) VALUES (%1, %2, %3, 'D-77')")
            .arg(QStringLiteral("%1"), prd, supplier));
    const QString usluga = sysdict::product(s, QStringLiteral("PRZ-USL"), QStringLiteral(", USLUGA"), ", 1");
    // No price list in the condition: product and warehouse are enough to pick the row in this
    // view.
    const auto row = [&](const QString &id) {
        return s.value(QStringLiteral("SELECT RD_JM_KOD || '|' || JM_SYMBOL || '|' || COALESCE(KOD_U_DOSTAWCY, '-') "
                                      "|| '|' || PRZYJECIE || '|' || BRAK_NA_STANIE FROM V_SMG_PRZYJECIE WHERE ID = "
                                      "%1 AND FK_MGZ = 1")
                           .arg(id));
    };
    // Nothing has been received yet, so the last figure, the missing flag, is 1 while the product
    // can still be chosen for receipt.
    EXPECT_EQ(row(prd), QStringLiteral("SZT|szt.|D-77|1|1"));
    // Sections count from 0, so 3 is PRZYJECIE. The service is still listed, but with 0.
    EXPECT_EQ(row(usluga).section(QLatin1Char('|'), 3, 3), QStringLiteral("0"));
}

// Takes a receipt in foreign currency and an issue tied to a sales document through the two
// warehouse lists, checking values, statuses and the linked document.
TEST(StockViews, WarehouseDocumentLists)
{
    DictionarySession s;
    Ledger l(s);
    const QString prd = l.kept();
    const QString pz = l.doc("PZ");
    // The currency and rate are set before the line is added. With rate 4, 10 x 2.00 gives 20.0000
    // in the currency and 80.0000 in the base one.
    EXPECT_TRUE(s.run(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET FK_WLT = 2, KWL_KURS = 4 WHERE ID = %1").arg(pz)));
    item(s, pz, prd, QStringLiteral("10"), QStringLiteral("2.00"));
    // Read while the document is still a draft, so both statuses are 0.
    EXPECT_EQ(s.value(QStringLiteral("SELECT WLT_PODSTAWOWA || '|' || WLT_KOD || '|' || WARTOSC_NETTO_WALUTA || '|' || "
                                     "WARTOSC_NETTO || '|' || STATUS || '|' || STATUS_EXT FROM V_DEW_MGZ_DS WHERE ID = "
                                     "%1")
                          .arg(pz)),
              QStringLiteral("0|EUR|20.0000|80.0000|0|0"));
    EXPECT_EQ(l.approved(pz), 1);
    // Marks the document as booked after approval; the two statuses are then expected to be 2,
    // with the booking flag beside them.
    EXPECT_TRUE(s.run(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET ZAKSIEGOWANY = 1 WHERE ID = %1").arg(pz)));
    EXPECT_EQ(s.value(QStringLiteral(
                          "SELECT STATUS || '|' || STATUS_EXT || '|' || ZAKSIEGOWANY FROM V_DEW_MGZ_DS WHERE ID = %1")
                          .arg(pz)),
              QStringLiteral("2|2|1"));

    const QString wz = l.doc("WZ");
    // 4 of the 10 units received above; the receipt has to be approved first for the issue to have
    // stock to take.
    item(s, wz, prd, QStringLiteral("4"));
    EXPECT_EQ(l.approved(wz), 1);
    // The sales document needs no lines: the list shows just its key, code and issue date.
    const QString fa = header(s, "FA", QStringLiteral(", DATA_EWIDENCJI"), QStringLiteral(", '2025-03-05'"));
    EXPECT_TRUE(s.run(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET KOD = 'FA 7/2025', DATA_WYSTAWIENIA = "
                                     "'2025-03-05' WHERE ID = %1")
                          .arg(fa)));
    // The link runs from the warehouse document to the sales document, with kind 1. The view's
    // columns for the sales document are filled from this row.
    add(s, "G_DPW_ID",
        QStringLiteral("INSERT INTO DOKUMENTY_POWIAZANIA (ID, FK_DEW, FK_DEW_POWIAZANY, RODZAJ_POWIAZANIA) VALUES (%1, "
                       "%2, %3, 1)")
            .arg(QStringLiteral("%1"), wz, fa));
    EXPECT_EQ(s.value(QStringLiteral("SELECT FK_DEW_SPRZEDAZ || '|' || DEW_SPRZEDAZ_KOD || '|' || "
                                     "DEW_SPRZEDAZ_DATA_WYSTAWIENIA FROM V_DEW_MGZ_WD WHERE ID = %1")
                          .arg(wz)),
              QStringLiteral("%1|FA 7/2025|2025-03-05").arg(fa));
    // Each list holds its own direction only.
    EXPECT_EQ(s.value(QStringLiteral("SELECT (SELECT COUNT(*) FROM V_DEW_MGZ_DS WHERE ID IN (%1, %2, %3)) || '/' || "
                                     "(SELECT COUNT(*) FROM V_DEW_MGZ_WD WHERE ID IN (%1, %2, %3)) FROM RDB$DATABASE")
                          .arg(pz, wz, fa)),
              QStringLiteral("1/1"));
}

// Lists the substitute's stock, reservations and demand by warehouse, under the product it can
// replace.
TEST(StockViews, SubstitutesShowTheirStockInEachWarehouse)
{
    DictionarySession s;
    Ledger l(s);
    const QString prd = l.kept();
    const QString zamiennik = l.kept();
    const QString produkcja = warehouse(s, QStringLiteral("PROD-Z"));
    EXPECT_TRUE(s.run(QStringLiteral("UPDATE MAGAZYNY SET PRODUKCJA = 1 WHERE ID = %1").arg(produkcja)));
    // One direction only: `zamiennik` stands in for `prd`, so the view is later read by the key of
    // `prd`.
    add(s, "G_ZMN_ID",
        QStringLiteral("INSERT INTO ZAMIENNIKI (ID, FK_PRD, FK_PRD_ZAMIENNIK, PRIORYTET) VALUES (%1, %2, %3, 1)")
            .arg(QStringLiteral("%1"), prd, zamiennik));
    l.posted("PZ", zamiennik, "4", "2025-03-01", produkcja);
    // This issue stays a draft, so the stock remains at 4 while its line carries the reservation
    // of 2.
    const QString zr = l.doc("WZ", "2025-03-02", produkcja);
    const QString line = item(s, zr, zamiennik, QStringLiteral("2"));
    add(s, "G_RZW_ID",
        QStringLiteral("INSERT INTO REZERWACJE (ID, FK_RZW_DPZ, RZW_ILOSC) VALUES (%1, %2, 2)")
            .arg(QStringLiteral("%1"), line));
    // Written straight to the stock row, which the approved receipt has created by now; it is the
    // 3 expected as demand.
    EXPECT_TRUE(s.run(QStringLiteral("UPDATE STANY SET ILOSC_DO_REZERWACJI = 3 WHERE FK_PRD = %1 AND FK_MGZ = %2")
                          .arg(zamiennik, produkcja)));
    // Asks by the product being replaced, while the figures returned belong to its substitute.
    const auto row = [&](const QString &mgz) {
        return s.value(QStringLiteral("SELECT ILOSC || '/' || ILOSC_ZAREZERWOWANA || '/' || ZAPOTRZEBOWANIE || '/' || "
                                      "MGZ_PRODUKCJA FROM V_ZAMIENNIKI_STANY WHERE FK_PRD = %1 AND MGZ_ID = %2")
                           .arg(prd, mgz));
    };
    EXPECT_EQ(row(produkcja), QStringLiteral("4.0000/2.0000/3.0000/1"));
    // The warehouse is made within the call and holds nothing, yet the substitute must have a row
    // there, with zeros and no production flag.
    EXPECT_EQ(row(warehouse(s, QStringLiteral("HANDEL-Z"))), QStringLiteral("0.0000/0.0000/0.0000/0"));
}

// Builds a base product with three variants and checks that the stock and receipt pickers list
// each variant once for each warehouse, with its own stock and margin.
TEST(StockViews, VariantPickersListTheVariantsPerWarehouseAndPriceList)
{
    DictionarySession s;
    Ledger l(s);
    const QString base = sysdict::product(s, QStringLiteral("BAZA-1"));
    const QString second = warehouse(s, QStringLiteral("B-PCC"));
    const QString grupa =
        add(s, "G_CGR_ID", QStringLiteral("INSERT INTO CECHY_GRUPY (ID, NAZWA) VALUES (%1, 'Kolor')"));
    // The base product gets its feature group before any variant is tied to a value of that group.
    EXPECT_TRUE(s.run(QStringLiteral("UPDATE PRODUKTY SET FK_CGR = %1 WHERE ID = %2").arg(grupa, base)));
    QStringList variants;
    for (int i = 0; i < 3; ++i) {
        const QString wartosc = add(s, "G_CWR_ID",
                                    QStringLiteral("INSERT INTO CECHY_WARTOSCI (ID, FK_CGR, WARTOSC) VALUES (%1, ")
                                        + grupa + QStringLiteral(", 'K") + QString::number(i) + QStringLiteral("')"));
        // Each variant has purchase price 10 and minimum margin 20, and points to the base
        // product.
        const QString v = l.kept(QStringLiteral(", BAZOWA_CENA_ZAKUPU, MARZA_MINIMALNA, FK_PRD_BAZOWY"),
                                 QStringLiteral(", 10, 20, %1").arg(base));
        // The row's ID is the variant's own key and not a generated one, so it is run as a plain
        // statement instead of through `add`.
        EXPECT_TRUE(s.run(QStringLiteral("INSERT INTO PRODUKTY_CECHY (ID, FK_PRD_BAZOWY, FK_CWR) VALUES (%1, %2, %3)")
                              .arg(v, base, wartosc)))
            << s.lastRefusal().toStdString();
        variants << v;
    }
    // Stock for one variant in one warehouse, which makes exactly one row that is not missing.
    l.posted("PZ", variants[0], "5", "2025-03-01", second);
    price(s, variants[1], "9.00");
    // Rows against distinct variants, limited to the two warehouses named. The pair of numbers
    // shows doubled rows that a single count would hide.
    const auto count = [&](const char *view, const char *where) {
        return s.value(QStringLiteral("SELECT COUNT(*) || ':' || COUNT(DISTINCT ID) FROM %1 WHERE ID_PRD_BAZOWY = %2 "
                                      "AND FK_MGZ IN (1, %3)%4")
                           .arg(QLatin1String(view), base, second, QLatin1String(where)));
    };
    // 3 variants x 2 warehouses in one price list are 6 rows of 3 products.
    EXPECT_EQ(count("V_PCC_STANY_MAGAZYNOWE", " AND FK_CNN = 1"), QStringLiteral("6:3"));
    // The same 6 rows with no price list in the condition, so the receipt picker must not repeat a
    // variant for each list.
    EXPECT_EQ(count("V_PCC_PRZYJECIE", ""), QStringLiteral("6:3"));
    EXPECT_EQ(count("V_PCC_STANY_MAGAZYNOWE", " AND FK_CNN = 1 AND BRAK_NA_STANIE = 0"), QStringLiteral("1:1"));
    // (9.00 - 10) / 10 is -10.00, a loss, hence status 2 as in the ordinary stock view.
    EXPECT_EQ(s.value(QStringLiteral("SELECT MARZA_BIEZACA || '/' || MARZA_STATUS FROM V_PCC_STANY_MAGAZYNOWE WHERE "
                                     "ID = %1 AND FK_MGZ = 1 AND FK_CNN = 1")
                          .arg(variants[1])),
              QStringLiteral("-10.00/2"));
    // A variant must not be flagged as a base product itself.
    EXPECT_EQ(
        s.value(
            QStringLiteral("SELECT PRODUKT_BAZOWY FROM V_PCC_PRZYJECIE WHERE ID = %1 AND FK_MGZ = 1").arg(variants[0])),
        QStringLiteral("0"));
}

// Sets the demand figures stored by a run beside the current stock, once for a single warehouse
// and once for all warehouses together.
TEST(StockViews, DemandOfARunBesideTheStock)
{
    DictionarySession s;
    Ledger l(s);
    // Minimum 4 and purchase price 2.5 are what the shortage to the minimum and its value are
    // counted from.
    const QString prd = l.kept(QStringLiteral(", STAN_MIN, BAZOWA_CENA_ZAKUPU"), QStringLiteral(", 4, 2.5"));
    l.posted("PZ", prd, "3");
    // Two runs with the same figures: 10 needed, 2 reserved, 8 not reserved. Over every warehouse
    // 5 are free, so 8 - 5 = 3 are missing, worth 7.50, and 8 + 4 - 5 = 7 up to the minimum. If
    // the runs were mixed, rows would double.
    for (const char *login : {"4711", "4712"})
        add(s, "G_ZPT_ID",
            QStringLiteral("INSERT INTO ZAPOTRZEBOWANIE (ID, FK_ZPT_LGW, FK_ZPT_PRD, ILOSC_POTRZEBNA, "
                           "ILOSC_ZAREZERWOWANA, ILOSC_NIEZAREZERWOWANA, ILOSC_RAZEM, ILOSC_REZ_RAZEM, "
                           "ILOSC_ZAMOWIONA_RAZEM) VALUES (%1, %2, %3, 10, 2, 8, 5, 1, 3)")
                .arg(QStringLiteral("%1"), QLatin1String(login), prd));
    // No product in the condition: the run named by 4711 has one product, so it must give one row
    // in the warehouse, with the other run's row left out.
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM V_STANY_ZAPOTRZEBOWANIE WHERE FK_ZPT_LGW = 4711 AND "
                                     "FK_MGZ = 1")),
              QStringLiteral("1"));
    // The row's warehouse: stock 3, missing 8 - 3, to the minimum 8 + 4 - 3, worth 5 x 2.50; over every
    // warehouse as the run took it: free 5 and reserved 1, missing 3, ordered 3.
    EXPECT_EQ(s.value(QStringLiteral("SELECT STAN || '/' || STAN_DYSPOZYCYJNY || '/' || ILOSC_BRAKUJACA || '/' || "
                                     "ILOSC_BRAKUJACA_DO_MIN || '/' || WARTOSC_BAZOWA_BRAK || ' | ' || STAN_RAZEM || "
                                     "'/' || STAN_DYSPOZYCYJNY_RAZEM || '/' || ILOSC_BRAKUJACA_RAZEM || '/' || "
                                     "ILOSC_BRAKUJACA_DO_MIN_RAZEM || '/' || WARTOSC_BAZOWA_BRAK_RAZEM || '/' || "
                                     "ILOSC_ZAMOWIONA FROM V_STANY_ZAPOTRZEBOWANIE WHERE FK_ZPT_LGW = 4711 AND "
                                     "FK_MGZ = 1 AND ID = %1")
                          .arg(prd)),
              QStringLiteral("3.0000/3.0000/5.0000/9.0000/12.50 | 6.0000/5.0000/3.0000/7.0000/7.50/3.0000"));
}
