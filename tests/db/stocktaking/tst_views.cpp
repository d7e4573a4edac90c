// SPDX-License-Identifier: GPL-3.0-or-later
// Stocktaking: the count of a warehouse, its entries and batch positions, their required columns and
// the views with the stock, the differences, the reservations and the mark of mismatch.

#include "LedgerSupport.h"

using namespace stockdb;

namespace {

// One insert to try: `column` of `table` is replaced by `value` in a row that is otherwise
// complete, so the result can be put down to that column.
struct CountRequiredCase
{
    const char *table;
    const char *column;
    const char *value;   // nullptr: given empty
    // Code handed to expectInsert: 1 where the row is to be taken, -102 where the required column
    // was given empty.
    int result;
};

// A count of warehouse `mgz` written directly; running while the warehouse names it.
QString stocktake(DictionarySession &s, const QString &mgz, bool running = true)
{
    // The warehouse is joined with + because arg would put it in place of %1, which has to reach
    // add unfilled. The marker stands twice, so ID and KOD carry the same number and two counts do
    // not share a code.
    const QString inw = add(s, "G_INW_ID",
                            QStringLiteral("INSERT INTO INWENTARYZACJE (ID, KOD, FK_MGZ) VALUES (%1, 'INW/%1', ") + mgz
                                + QStringLiteral(")"));
    if (running) {
        // EXPECT rather than ASSERT: a fatal assertion returns without a value, which a function
        // returning QString cannot do. A failed update is reported and the test goes on.
        EXPECT_TRUE(s.run(QStringLiteral("UPDATE MAGAZYNY SET INWENTARYZACJA = %1 WHERE ID = %2").arg(inw, mgz)));
    }
    return inw;
}

// Writes an entry directly and returns the value of add, which the tests use as the entry's key.
// `counted` goes into the SQL unquoted, so it must be a number as SQL writes it. The count has to
// be written first, since FK_INW names it.
QString countEntry(DictionarySession &s, const QString &inw, const QString &prd, const char *counted)
{
    return add(s, "G_IWP_ID",
               QStringLiteral("INSERT INTO INWENTARYZACJE_WPISY (ID, FK_INW, FK_PRD, ILOSC_RZECZYWISTA) VALUES (%1, ")
                   + inw + u',' + prd + u',' + QLatin1String(counted) + u')');
}

}   // namespace

TEST(Stocktaking, EachIdentifierHoldsATableAndAView)
{
    for (const char *identifier : {"MI_INW", "MI_IWP", "MI_IPR"})
        EXPECT_EQ(sysdict::kindsUnder(identifier), QStringLiteral("TV")) << identifier;
    DictionarySession s;
    EXPECT_EQ(s.view(QStringLiteral("V_INWENTARYZACJE_PARTIE")).getDescription(QStringLiteral("KJK_STATUS")),
              QStringLiteral("Status kontroi jakości"));
}

// Each case builds a product, its batch, a count and an entry, then inserts one more row with a
// single column changed. The rows expected to give 1 matter as much as the refusals: a note may be
// empty, and a counted quantity of 0 is a real result, not an empty field.
TEST(Stocktaking, TheChecksRefuseWhatMustBeGiven)
{
    const CountRequiredCase cases[] = {
        {"INWENTARYZACJE", "KOD", nullptr, -102},
        {"INWENTARYZACJE", "FK_MGZ", nullptr, -102},
        {"INWENTARYZACJE", "ILOSC_POCZATKOWA", nullptr, -102},
        {"INWENTARYZACJE", "NOTATKA", nullptr, 1},
        {"INWENTARYZACJE_WPISY", "FK_PRD", nullptr, -102},
        {"INWENTARYZACJE_WPISY", "ILOSC_RZECZYWISTA", nullptr, -102},
        {"INWENTARYZACJE_WPISY", "ILOSC_RZECZYWISTA", "0", 1},
        {"INWENTARYZACJE_PARTIE", "FK_PRT", nullptr, -102},
        {"INWENTARYZACJE_PARTIE", "ILOSC_RZECZYWISTA", nullptr, -102},
        {"INWENTARYZACJE_PARTIE", "ILOSC_RZECZYWISTA", "0", 1},
    };
    for (const CountRequiredCase &c : cases) {
        SCOPED_TRACE(std::string(c.table) + "." + c.column);
        // Session and ledger are made anew for each case, so the product, batch and count used are
        // the case's own.
        DictionarySession s;
        Ledger l(s);
        const QString prd = l.kept();
        const QString line = l.posted("PZ", prd, "5");
        // The receipt of 5 creates the batch; it is found through FK_PRT_DPZ, which holds the
        // receipt line's key.
        const QString prt = s.value(QStringLiteral("SELECT ID FROM PARTIE WHERE FK_PRT_DPZ = %1").arg(line));
        const QString inw = stocktake(s, QStringLiteral("1"));
        // Needed as the parent of the batch position. In the INWENTARYZACJE_WPISY cases the tested
        // row is then a second entry of the same product, which is allowed.
        const QString iwp = countEntry(s, inw, prd, "5");
        const QString table = QLatin1String(c.table);
        // Starts as a complete row for the table under test. Every column named in the cases is
        // among these, so the change below replaces a good value.
        TvynRecord values;
        if (table == QLatin1String("INWENTARYZACJE"))
            values = {{QStringLiteral("KOD"), QStringLiteral("INW/1")},
                      {QStringLiteral("FK_MGZ"), QStringLiteral("1")},
                      {QStringLiteral("NOTATKA"), QStringLiteral("n")},
                      {QStringLiteral("ILOSC_POCZATKOWA"), QStringLiteral("1")},
                      {QStringLiteral("UZT_ID"), QStringLiteral("1")}};
        else if (table == QLatin1String("INWENTARYZACJE_WPISY"))
            values = {{QStringLiteral("FK_INW"), inw},
                      {QStringLiteral("FK_PRD"), prd},
                      {QStringLiteral("ILOSC_RZECZYWISTA"), QStringLiteral("2")},
                      {QStringLiteral("UZT_ID"), QStringLiteral("1")}};
        else
            values = {{QStringLiteral("FK_IWP"), iwp},
                      {QStringLiteral("FK_PRT"), prt},
                      {QStringLiteral("ILOSC_RZECZYWISTA"), QStringLiteral("2")},
                      {QStringLiteral("UZT_ID"), QStringLiteral("1")}};
        // The key comes from the generator belonging to the table; the last branch serves
        // INWENTARYZACJE_PARTIE.
        values[QStringLiteral("ID")] = sysdict::key(s,
                                                    table == QLatin1String("INWENTARYZACJE")             ? "G_INW_ID"
                                                        : table == QLatin1String("INWENTARYZACJE_WPISY") ? "G_IWP_ID"
                                                                                                         : "G_IPR_ID");
        // Must follow the filling above, or the good value would overwrite the tested one. For
        // ILOSC_RZECZYWISTA with "0" the 2 becomes 0; with nullptr it becomes what emptyValue
        // gives for that column.
        values[QLatin1String(c.column)] = c.value ? QLatin1String(c.value) : sysdict::emptyValue(s, c.table, c.column);
        sysdict::expectInsert(s, c.table, values, c.result, c.column);
    }
}

// One product with 5 in stock and 4 reserved is counted twice, as 3 and as 6. Later steps build on
// earlier ones: the batch is blocked, then put under quality control, and the count is deleted at
// the end, so the order of the checks matters.
TEST(Stocktaking, TheCountShowsStockDifferencesAndReservations)
{
    DictionarySession s;
    Ledger l(s);
    const QString prd = l.kept();
    const QString line = l.posted("PZ", prd, "5");
    const QString reserving = l.doc("WZ");
    const QString four = item(s, reserving, prd, QStringLiteral("4"));
    // Reserves the 4 without posting the issue: the book quantity stays 5 while the reserved
    // quantity becomes 4.
    ASSERT_EQ(sysdict::run(s, "P_DPZ_REZERWUJ", {{"PI_DPZ_ID", four}, {"PI_ILOSC", "4"}, {"PI_MAX", "0"}}),
              QStringLiteral("1"));

    const QString inw = stocktake(s, QStringLiteral("1"));
    const QString three = countEntry(s, inw, prd, "3");
    const QString six = countEntry(s, inw, prd, "6");   // a second entry of one product is taken
    // Joins base, difference, reserved, blocked and mismatch into one text, so a single comparison
    // covers the five. A NULL in one of them would make the whole text NULL.
    const QString row = QStringLiteral(
        "SELECT ILOSC_BAZA || '/' || ILOSC_ROZNICA || '/' || ILOSC_ZAREZERWOWANA || '/' || ILOSC_ZABLOKOWANA || '/' "
        "|| NIEZGODNOSC FROM V_INWENTARYZACJE_WPISY WHERE ID = %1");
    // Counted 3 against 5 gives -2 and the mark 1.
    EXPECT_EQ(s.value(row.arg(three)), QStringLiteral("5.0000/-2.0000/4.0000/0.0000/1"));
    // Counted 6 against 5 gives 1, yet the mark stays 0: a difference alone does not set it. Both
    // entries show the full stock of 5, which is not shared out between them.
    EXPECT_EQ(s.value(row.arg(six)), QStringLiteral("5.0000/1.0000/4.0000/0.0000/0"));

    // A blocked batch counts as blocked; its position shows the batch's remainder and its receipt.
    const QString prt = s.value(QStringLiteral("SELECT ID FROM PARTIE WHERE FK_PRT_DPZ = %1").arg(line));
    // Done after the checks above, which expect a blocked quantity of 0.
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE PARTIE SET PRT_BLOKADA = 1 WHERE ID = %1").arg(prt)));
    // Selected on its own the quantity reads 5; joined to text by || it shows its scale, as in
    // 5.0000.
    EXPECT_EQ(s.value(QStringLiteral("SELECT ILOSC_ZABLOKOWANA FROM V_INWENTARYZACJE_WPISY WHERE ID = %1").arg(six)),
              QStringLiteral("5"));
    // The position hangs on the entry that counted 6 and counts 4 of this batch itself.
    const QString position = add(s, "G_IPR_ID",
                                 QStringLiteral("INSERT INTO INWENTARYZACJE_PARTIE (ID, FK_IWP, FK_PRT, "
                                                "ILOSC_RZECZYWISTA) VALUES (%1, ")
                                     + six + u',' + prt + QStringLiteral(", 4)"));
    // The batch holds 5 and 4 were counted, so the difference is -1. Reserved is 0 here although
    // the product's entry shows 4, and the block covers all 5. Control status -2 belongs to the
    // batch before its control flag is set; the last two parts are the count and the code of the
    // receipt's document.
    EXPECT_EQ(
        s.value(QStringLiteral("SELECT PRT_ILOSC || '/' || ROZNICA || '/' || ILOSC_ZAREZERWOWANA || '/' || "
                               "ILOSC_ZABLOKOWANA || '/' || NIEZGODNOSC || '/' || KJK_STATUS || '/' || FK_INW "
                               "|| '/' || DEW_KOD FROM V_INWENTARYZACJE_PARTIE WHERE ID = %1")
                    .arg(position)),
        QStringLiteral("5.0000/-1.0000/0.0000/5.0000/0/-2/%1/%2")
            .arg(inw, s.value(QStringLiteral("SELECT KOD FROM DOKUMENTY_EWIDENCJA WHERE ID = %1").arg(l.docOf(line)))));

    // A batch under quality control awaits it until a control names the batch.
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE PARTIE SET KONTROLA_JAKOSCI = 1 WHERE ID = %1").arg(prt)));
    EXPECT_EQ(s.value(QStringLiteral("SELECT KJK_STATUS FROM V_INWENTARYZACJE_PARTIE WHERE ID = %1").arg(position)),
              QStringLiteral("-1"));

    // The entries go with their count, the positions with their entry.
    ASSERT_TRUE(s.run(QStringLiteral("DELETE FROM INWENTARYZACJE WHERE ID = %1").arg(inw)));
    // Only the count was deleted by hand, so a result of 0 shows that the removal passed through
    // the entry down to the position.
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM INWENTARYZACJE_PARTIE WHERE ID = %1").arg(position)),
              QStringLiteral("0"));
}

// The entries read their product's description and groups by key: a product in groups of its own
// (a warehouse group of type 2, a product group), one in the built-in groups, one with a long
// description; each entry shows its own product's, and the count's entries sorted by name on the
// server come in the order of their names, ties by the key.
TEST(Stocktaking, TheEntriesShowTheirOwnProductsDescriptionAndGroups)
{
    DictionarySession s;
    const QString gpu =
        add(s, "G_GPU_ID",
            QStringLiteral("INSERT INTO GRUPY_PRODUKTOW_UZYTKOWNIKA (ID, KOD, TYP) VALUES (%1, 'INW-GU', 2)"));
    const QString gpr =
        add(s, "G_GPR_ID", QStringLiteral("INSERT INTO GRUPA_PRODUKTOWA (ID, KOD) VALUES (%1, 'INW-GP')"));
    // arg fills both group keys here, before the text is handed to sysdict::product.
    const QString own = sysdict::product(s, QStringLiteral("INW-A"), QStringLiteral(", NAZWA, OPIS, FK_GPU, FK_GPR"),
                                         QStringLiteral(", 'beta', 'Opis A', %1, %2").arg(gpu, gpr));
    // No groups are given, so the entry is expected to show the groups with key 1.
    const QString builtIn =
        sysdict::product(s, QStringLiteral("INW-B"), QStringLiteral(", NAZWA"), QStringLiteral(", 'Alfa'"));
    // A letter of two bytes in UTF-8: 1000 characters take 2000 bytes, so a limit reckoned in
    // bytes would show up.
    const QString longText = QString(1000, u'ż');
    // BETA and the first product's beta are equal under UPPER, which makes the tie that the key
    // has to settle.
    const QString wide = sysdict::product(s, QStringLiteral("INW-C"), QStringLiteral(", NAZWA, OPIS"),
                                          QStringLiteral(", 'BETA', '%1'").arg(longText));
    const QString inw = stocktake(s, QStringLiteral("1"));
    const QString a = countEntry(s, inw, own, "1");
    const QString b = countEntry(s, inw, builtIn, "1");
    const QString c = countEntry(s, inw, wide, "1");
    // Reads type and codes of the built-in groups from the database instead of fixing them in the
    // test, then appends the expected description part.
    const auto builtInGroups = [&](const QString &opis) -> QString {
        return s.value(
                   QStringLiteral("SELECT U.TYP || '/' || U.KOD || '/' || G.KOD FROM GRUPY_PRODUKTOW_UZYTKOWNIKA U, "
                                  "GRUPA_PRODUKTOWA G WHERE U.ID = 1 AND G.ID = 1"))
            + opis;
    };
    // COALESCE keeps a product without description from turning the whole joined text into NULL;
    // it shows as "-".
    const QString row =
        QStringLiteral("SELECT TYP || '/' || GPU_KOD || '/' || GPR_KOD || '/' || COALESCE(PRD_OPIS, '-') "
                       "FROM V_INWENTARYZACJE_WPISY WHERE ID = %1");
    EXPECT_EQ(s.value(row.arg(a)), QStringLiteral("2/INW-GU/INW-GP/Opis A"));
    EXPECT_EQ(s.value(row.arg(b)), builtInGroups(QStringLiteral("/-")));
    EXPECT_EQ(s.value(row.arg(c)), builtInGroups(u'/' + longText));
    // The inner select sorts and LIST joins the keys as they arrive. Descending, the two BETA
    // names precede ALFA, and of the tied pair the later key comes first: c, a, b.
    EXPECT_EQ(s.value(QStringLiteral("SELECT LIST(ID, ',') FROM (SELECT ID FROM V_INWENTARYZACJE_WPISY WHERE FK_INW = "
                                     "%1 ORDER BY UPPER(PRD_NAZWA) DESC, ID DESC)")
                          .arg(inw)),
              QStringList({c, a, b}).join(u','));
}

// The count's own row is not touched between the two readings; the status goes from 0 to 1 because
// the warehouse stops naming it.
TEST(Stocktaking, RunningWhileTheWarehouseNamesTheCount)
{
    DictionarySession s;
    const QString mgz = warehouse(s, QStringLiteral("INW-M"));
    const QString inw = stocktake(s, mgz);
    const QString status = QStringLiteral("SELECT STATUS || '/' || MGZ_KOD FROM V_INWENTARYZACJE WHERE ID = %1");
    EXPECT_EQ(s.value(status.arg(inw)), QStringLiteral("0/INW-M"));
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE MAGAZYNY SET INWENTARYZACJA = 0 WHERE ID = %1").arg(mgz)));
    EXPECT_EQ(s.value(status.arg(inw)), QStringLiteral("1/INW-M"));
    // The starting quantity is a required column of the table, but the view does not offer it.
    EXPECT_FALSE(s.view(QStringLiteral("V_INWENTARYZACJE")).FieldExists(QStringLiteral("ILOSC_POCZATKOWA")));
}

// Closed, a count's sheet keeps what its close counted against: a shortage, a surplus and an entry
// without difference show their book quantity and difference as booked, though the stock has moved
// since (the counted quantities are the stock after the close, and later moves change it again).
TEST(Stocktaking, AClosedCountShowsWhatItsCloseCountedAgainst)
{
    DictionarySession s;
    Ledger l(s);
    const QString mgz = warehouse(s, QStringLiteral("INW-Z"));
    const struct
    {
        const char *stock;
        const char *counted;
        // Book quantity, counted quantity and difference, as in 5 - 0 - -5 for a stock of 5
        // counted as 0.
        const char *shown;
    } entries[] = {
        {"5", "0", "5.0000/0.0000/-5.0000"}, {"1", "3", "1.0000/3.0000/2.0000"}, {"2", "2", "2.0000/2.0000/0.0000"}};
    QStringList products;
    for (const auto &e : entries) {
        products << l.kept();
        // Received into the test's own warehouse a day before the later moves, so these receipts
        // make up its book stock.
        l.posted("PZ", products.back(), e.stock, "2025-03-01", mgz);
    }
    const QString inw = stocktake(s, mgz);
    QStringList ids;
    // Entries are added in the order of the table, so ids[i], products[i] and entries[i] belong
    // together in the loops below.
    for (qsizetype i = 0; i < products.size(); ++i)
        ids << countEntry(s, inw, products[i], entries[i].counted);
    const QString row = QStringLiteral("SELECT ILOSC_BAZA || '/' || ILOSC_RZECZYWISTA || '/' || ILOSC_ROZNICA FROM "
                                       "V_INWENTARYZACJE_WPISY WHERE ID = %1");
    for (qsizetype i = 0; i < ids.size(); ++i)
        EXPECT_EQ(s.value(row.arg(ids[i])), QLatin1String(entries[i].shown)) << "running, entry " << i;
    // On success the procedure returns the key of the count. A refusal stops the test, since the
    // checks below need a closed count.
    ASSERT_EQ(sysdict::run(s, "P_DEW_DPZ_INWENTARYZACJA", {{"PI_INW_ID", inw}}), inw) << s.lastRefusal().toStdString();
    // The close left 0 of the first product and 3 of the second; these moves make them 4 and 2. A
    // view reading current stock would now show those instead of 5 and 1.
    l.posted("PZ", products[0], "4", "2025-03-02", mgz);
    l.posted("WZ", products[1], "1", "2025-03-02", mgz);
    for (qsizetype i = 0; i < ids.size(); ++i)
        EXPECT_EQ(s.value(row.arg(ids[i])), QLatin1String(entries[i].shown)) << "closed, entry " << i;
}
