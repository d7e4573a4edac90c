// SPDX-License-Identifier: GPL-3.0-or-later
// Storage locations: their order within a warehouse as the database gives and moves it, a code once
// per warehouse even across workstations, the locations of products and the document lines with
// their first location; a batch stands in an existing location, and a location holding batches stays.
#include "FbAttachment.h"
#include "LedgerSupport.h"
#include "TestDatabase.h"
#include "uvynTable.h"

#include <gtest/gtest.h>

namespace {

// A location inserted through the table record without ID and KOLEJNOSC; its key.
QString location(DictionarySession &s, const QString &warehouse, const QString &code, int *result = nullptr)
{
    TvynRecord values{{QStringLiteral("FK_LKL_MGZ"), warehouse}, {QStringLiteral("KOD"), code}};
    // insert() reports success through its result only, and the query below runs either way. A
    // caller that expects a refusal must therefore pass a result pointer and not judge by the
    // returned key.
    const int r = sysdict::insert(s, "LOKALIZACJE", values);
    if (result)
        *result = r;
    // The new key was not drawn here, so it is read back by warehouse and code, a pair that stands
    // once in the table.
    return s.value(
        QStringLiteral("SELECT ID FROM LOKALIZACJE WHERE FK_LKL_MGZ = %1 AND KOD = '%2'").arg(warehouse, code));
}

QString order(DictionarySession &s, const QString &warehouse)
{
    // Gives text such as "A1:1 A2:2 A3:3". Sorting is by KOD and not by KOLEJNOSC, so each
    // location keeps its place in the text and a move shows only in the numbers.
    return s.value(
        QStringLiteral("SELECT LIST(KOD || ':' || KOLEJNOSC, ' ') FROM (SELECT KOD, KOLEJNOSC FROM LOKALIZACJE "
                       "WHERE FK_LKL_MGZ = %1 ORDER BY KOD)")
            .arg(warehouse));
}

}   // namespace

TEST(Locations, TheDatabaseNumbersEachWarehouseOnItsOwn)
{
    DictionarySession s;
    const QString a = stockdb::warehouse(s, QStringLiteral("LKL-A"));
    const QString b = stockdb::warehouse(s, QStringLiteral("LKL-B"));
    for (const char *code : {"A1", "A2", "A3"})
        location(s, a, QLatin1String(code));
    location(s, b, QStringLiteral("A1"));   // the same code in another warehouse
    // Four inserts were made, yet the other warehouse starts again at 1: numbers are counted per
    // warehouse, and the same code A1 is accepted in both.
    EXPECT_EQ(order(s, a), QStringLiteral("A1:1 A2:2 A3:3"));
    EXPECT_EQ(order(s, b), QStringLiteral("A1:1"));
}

TEST(Locations, TheChecksRefuseAMissingCodeOrWarehouse)
{
    DictionarySession s;
    const QString a = stockdb::warehouse(s, QStringLiteral("LKL-C"));
    QString field;
    // The code is a text column, so a null QString serves as its empty value; the warehouse key
    // below takes its empty value from emptyValue.
    TvynRecord noCode{{QStringLiteral("FK_LKL_MGZ"), a}, {QStringLiteral("KOD"), QString()}};
    EXPECT_EQ(sysdict::insert(s, "LOKALIZACJE", noCode, &field), -102);
    EXPECT_EQ(field, QStringLiteral("KOD"));
    // The field that insert() reports is a column name which getDescription accepts, so a caller
    // can turn it straight into the caption for the user.
    EXPECT_EQ(s.table(QStringLiteral("LOKALIZACJE")).getDescription(field), QStringLiteral("Kod"));
    TvynRecord noWarehouse{{QStringLiteral("FK_LKL_MGZ"), sysdict::emptyValue(s, "LOKALIZACJE", "FK_LKL_MGZ")},
                           {QStringLiteral("KOD"), QStringLiteral("X")}};
    EXPECT_EQ(sysdict::insert(s, "LOKALIZACJE", noWarehouse, &field), -102);
    EXPECT_EQ(field, QStringLiteral("FK_LKL_MGZ"));
    // The second record had no warehouse to be counted under, so this 0 speaks for the first: the
    // refused record without a code was not written.
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM LOKALIZACJE WHERE FK_LKL_MGZ = ") + a), QStringLiteral("0"));
}

TEST(Locations, ACodeStandsOnceInAWarehouseAcrossWorkstations)
{
    // Two attachments give two separate transactions, which a single session could not show.
    DictionarySession first(TestDatabase::instance().openAttachment());
    DictionarySession second(TestDatabase::instance().openAttachment());
    const QString a = stockdb::warehouse(first, QStringLiteral("LKL-DWA"));
    // Until this commit the warehouse is visible to the first session alone, and the second could
    // not insert a location into it. A new transaction is then started for the statements that
    // follow.
    first.tech().CommitTrans();
    first.tech().StartTrans();
    // Asks the question in the given session's own transaction, so the answer depends on what that
    // session can see.
    const auto taken = [&](DictionarySession &s) {
        return s.value(QStringLiteral("SELECT COUNT(*) FROM LOKALIZACJE WHERE FK_LKL_MGZ = %1 AND KOD = 'R1'").arg(a))
            != u"0";
    };
    // Both workstations' logic finds the code free.
    EXPECT_FALSE(taken(first));
    // Both answers are taken before either insert, so a check made beforehand lets both through
    // and only the database can refuse the second.
    EXPECT_FALSE(taken(second));
    int result = 0;
    EXPECT_FALSE(location(first, a, QStringLiteral("R1"), &result).isEmpty());
    EXPECT_EQ(result, 1);
    // The first R1 must be committed before the second insert. Against an uncommitted row Firebird
    // would wait or report a lock conflict, not a duplicate.
    first.tech().CommitTrans();
    first.tech().StartTrans();
    // Emptied so that the comparison below sees the message of this one refusal and nothing
    // earlier.
    second.messages().clear();
    stockdb::refusalsInPolish(second);
    location(second, a, QStringLiteral("R1"), &result);
    // Only failure is required of the number; the reason is checked through the message.
    EXPECT_LT(result, 1);
    EXPECT_EQ(second.messages().texts(),
              QStringList{QStringLiteral("Rekord o takich wartościach pól „magazyny”, „Kod” już istnieje.")});
    // A fresh transaction lets the second session see the first one's committed row, so the count
    // of 1 is that row and not one of its own.
    second.tech().RollbackTrans();
    second.tech().StartTrans();
    EXPECT_EQ(second.value(QStringLiteral("SELECT COUNT(*) FROM LOKALIZACJE WHERE FK_LKL_MGZ = %1").arg(a)),
              QStringLiteral("1"));
}

TEST(Locations, MovingUpOrDownExchangesWithTheNeighbour)
{
    struct MoveCase
    {
        const char *label;
        // Written over the numbers the database gave, so that gaps and equal numbers can be set up
        // as well.
        const char *numbers;   // KOLEJNOSC of L1 L2 L3 before the move
        const char *moved;     // L1..L3, or "?" for an unknown location
        int change;
        // 1 when two locations changed places, 0 when there is no neighbour on that side, -1326
        // for a change of 2 or an unknown location. In the last two outcomes the numbers stay as
        // they were.
        int result;
        const char *after;
    };
    // Neighbours swap the numbers they hold: with 10 20 30, moving L3 up gives L2 30 and L3 20.
    // Equal numbers cannot be swapped with any effect, so 5 5 5 first becomes 1 2 3, and moving L3
    // up then gives L2 3 and L3 2.
    const MoveCase cases[] = {
        {"second up", "1 2 3", "L2", -1, 1, "L1:2 L2:1 L3:3"},
        {"second down", "1 2 3", "L2", 1, 1, "L1:1 L2:3 L3:2"},
        {"first up", "1 2 3", "L1", -1, 0, "L1:1 L2:2 L3:3"},
        {"last down", "1 2 3", "L3", 1, 0, "L1:1 L2:2 L3:3"},
        {"a change of 2", "1 2 3", "L2", 2, -1326, "L1:1 L2:2 L3:3"},
        {"an unknown location", "1 2 3", "?", -1, -1326, "L1:1 L2:2 L3:3"},
        {"gaps kept", "10 20 30", "L3", -1, 1, "L1:10 L2:30 L3:20"},
        {"equal numbers renumbered first", "5 5 5", "L3", -1, 1, "L1:1 L2:3 L3:2"},
    };
    for (const MoveCase &c : cases) {
        SCOPED_TRACE(c.label);
        DictionarySession s;
        const QString a = stockdb::warehouse(s, QStringLiteral("LKL-KOL"));
        // A second warehouse with the same three codes, which must come through each move
        // untouched.
        const QString b = stockdb::warehouse(s, QStringLiteral("LKL-INNY"));
        const QStringList numbers = QString::fromLatin1(c.numbers).split(u' ');
        std::map<QString, QString> keys;
        for (int i = 0; i < 3; ++i) {
            const QString code = QStringLiteral("L%1").arg(i + 1);
            keys[code] = location(s, a, code);
            ASSERT_TRUE(s.run(
                QStringLiteral("UPDATE LOKALIZACJE SET KOLEJNOSC = %1 WHERE ID = %2").arg(numbers[i], keys[code])));
            // These locations keep the numbers given by the database, 1 to 3, whatever the case
            // sets in the first warehouse.
            location(s, b, code);
        }
        // "?" is not among the keys, so the call gets -5, a key that no location here has.
        const QString moved = keys.count(QLatin1String(c.moved)) ? keys[QLatin1String(c.moved)] : QStringLiteral("-5");
        EXPECT_EQ(sysdict::run(
                      s, "P_LKL_KOLEJNOSC",
                      {{QStringLiteral("PI_LKL_ID"), moved}, {QStringLiteral("PI_ZMIANA"), QString::number(c.change)}}),
                  QString::number(c.result));
        EXPECT_EQ(order(s, a), QLatin1String(c.after));
        // Shows that neither the move nor the renumbering of equal numbers reaches beyond the
        // location's own warehouse.
        EXPECT_EQ(order(s, b), QStringLiteral("L1:1 L2:2 L3:3"));
    }
}

TEST(Locations, AProductsLocationsGetTheirKeyFromTheDatabase)
{
    DictionarySession s;
    const QString a = stockdb::warehouse(s, QStringLiteral("LKL-PRD"));
    const QString shelf = location(s, a, QStringLiteral("P1"));
    const QString product = sysdict::product(s, QStringLiteral("PRD-LKL"));
    // The assignment to many products at once names only the two keys.
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO PRODUKTY_LOKALIZACJE (FK_PLK_PRD, FK_PLK_LKL) VALUES (%1, %2)")
                          .arg(product, shelf)));
    EXPECT_FALSE(
        s.value(QStringLiteral("SELECT ID FROM PRODUKTY_LOKALIZACJE WHERE FK_PLK_PRD = ") + product).isEmpty());
    // The assignment stores two keys only; the location's code and warehouse in the view have to
    // come from the location.
    EXPECT_EQ(
        s.value(QStringLiteral("SELECT LKL_KOD || '|' || FK_LKL_MGZ FROM V_PRODUKTY_LOKALIZACJE WHERE FK_PLK_PRD = ")
                + product),
        QStringLiteral("P1|") + a);
}

TEST(Locations, DocumentLinesWithTheirFirstLocation)
{
    DictionarySession s;
    const QString a = stockdb::warehouse(s, QStringLiteral("LKL-DOK"));
    const QString other = stockdb::warehouse(s, QStringLiteral("LKL-OBCY"));
    // B2 is created before A1 and so would be numbered first; the update below turns that round.
    // The first location must then follow KOLEJNOSC and not the order of creation.
    const QString b2 = location(s, a, QStringLiteral("B2"));
    const QString a1 = location(s, a, QStringLiteral("A1"));
    ASSERT_TRUE(s.run(
        QStringLiteral("UPDATE LOKALIZACJE SET KOLEJNOSC = IIF(ID = %1, 2, 1) WHERE ID IN (%1, %2)").arg(b2, a1)));
    // The third product's only location lies in another warehouse, so for a document of the first
    // warehouse it must count as having none.
    const QString elsewhere = location(s, other, QStringLiteral("Z0"));
    const QString two = sysdict::product(s, QStringLiteral("PRD-DWIE"));
    const QString one = sysdict::product(s, QStringLiteral("PRD-JEDNA"));
    const QString none = sysdict::product(s, QStringLiteral("PRD-ZADNA"));
    for (const auto &[product, shelf] : {std::pair{two, b2}, {two, a1}, {one, b2}, {none, elsewhere}})
        ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO PRODUKTY_LOKALIZACJE (FK_PLK_PRD, FK_PLK_LKL) VALUES (%1, %2)")
                              .arg(product, shelf)));
    // arg() with three values replaces them in one pass, so handing it "%1" as the first value
    // leaves a %1 in the text for stockdb::add to fill with the key.
    const auto document = [&](const QString &warehouse, const QString &code) {
        return stockdb::add(
            s, "G_DEW_ID",
            QStringLiteral("INSERT INTO DOKUMENTY_EWIDENCJA (ID, FK_MGZ, FK_DKM, KOD, DATA_WYSTAWIENIA, "
                           "DATA_EWIDENCJI) VALUES (%1, %2, 1, '%3', '2026-03-02', '2026-03-02')")
                .arg(QStringLiteral("%1"), warehouse, code));
    };
    const QString doc = document(a, QStringLiteral("LKL/1"));
    const QString foreign = document(a, QStringLiteral("LKL/2"));
    // Shared by both documents through the capture by reference, so the lines are numbered 1 to 4
    // across them.
    int lp = 0;
    const auto line = [&](const QString &d, const QString &product) {
        return stockdb::add(
            s, "G_DPZ_ID",
            QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, LP, ILOSC) "
                           "VALUES (%1, %2, %3, 1, 'X', %4, 2)")
                .arg(QStringLiteral("%1"), d, product, QString::number(++lp)));
    };
    const QString lTwo = line(doc, two);
    const QString lOne = line(doc, one);
    const QString lNone = line(doc, none);
    // A line of the same product in a second document of the same warehouse; it must not add to
    // the count taken for the first.
    line(foreign, two);
    const auto row = [&](const QString &id) {
        return s.value(
            QStringLiteral("SELECT LKL_KOD || '|' || LKL_KOLEJNOSC || '|' || PSM_ILOSC || '|' || PSM_ILOSC_1 "
                           "FROM V_DPZ_LKL WHERE ID = ")
            + id);
    };
    // The product has two locations in the warehouse: A1 is first with number 1, the count is 2,
    // and PSM_ILOSC_1 is 1. With B2 alone the same columns give 2, 1 and 0.
    EXPECT_EQ(row(lTwo), QStringLiteral("A1|1|2|1"));
    EXPECT_EQ(row(lOne), QStringLiteral("B2|2|1|0"));
    // Without a location the view must give an empty code and zeros, not NULL, because one NULL
    // would empty the whole joined text.
    EXPECT_EQ(row(lNone), QStringLiteral("|0|0|0"));
    // Three lines give three rows although one product has two locations: a further location must
    // not repeat the document line.
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM V_DPZ_LKL WHERE FK_DEW = ") + doc), QStringLiteral("3"));
    EXPECT_EQ(s.value(QStringLiteral("SELECT FK_MGZ FROM V_DPZ_LKL WHERE ID = ") + lTwo), a);
}

TEST(Locations, ABatchNamesAnExistingLocationThatThenStays)
{
    DictionarySession s;
    stockdb::Ledger l(s);
    stockdb::refusalsInPolish(s);
    const QString shelf = location(s, QStringLiteral("1"), QStringLiteral("REGAL-P"));
    const QString line = l.posted("PZ", l.kept(), "5");
    // The posting made the batch, and it is found through the document line it came from.
    const QString batch = s.value(QStringLiteral("SELECT ID FROM PARTIE WHERE FK_PRT_DPZ = ") + line);
    // The location goes into the statement as plain text, so the same helper can also write the
    // word NULL to take the batch off its shelf.
    const auto place = [&](const QString &lkl) {
        return s.run(QStringLiteral("UPDATE PARTIE SET FK_PRT_LKL = %1 WHERE ID = %2").arg(lkl, batch));
    };
    EXPECT_TRUE(place(shelf));
    s.messages().clear();
    EXPECT_FALSE(place(QStringLiteral("987654")));
    // The refused move just before must have left the batch on the shelf; that is what makes this
    // delete fail.
    EXPECT_FALSE(s.run(QStringLiteral("DELETE FROM LOKALIZACJE WHERE ID = ") + shelf));
    // Both refusals in the order they happened: first the location that does not exist, then the
    // location still used by a batch.
    EXPECT_EQ(s.messages().texts(),
              QStringList({QStringLiteral("Nie można zapisać rekordu, ponieważ wartość pola „Lokalizacja” nie wskazuje "
                                          "istniejącego rekordu."),
                           QStringLiteral("Nie można usunąć rekordu, ponieważ jest używany w ewidencji „partie”.")}));
    // Once the batch names no location, nothing holds the shelf any more and the same delete goes
    // through.
    EXPECT_TRUE(place(QStringLiteral("NULL")));
    EXPECT_TRUE(s.run(QStringLiteral("DELETE FROM LOKALIZACJE WHERE ID = ") + shelf));
}
