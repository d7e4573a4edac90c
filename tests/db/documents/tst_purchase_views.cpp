// SPDX-License-Identifier: GPL-3.0-or-later
// The purchase list's view and the delivery pivot's view over small fixtures of documents written
// directly: their records beside the receipt and issue line records, the conditions the purchase
// list writes through the record, and which receipt lines reach the pivot in which unit.

#include "RecordTestSupport.h"
#include "StockDbSupport.h"
#include "TestDatabase.h"
#include "ZatwierdzonySql.h"
#include "uvynView.h"

#include <set>

using namespace vyn::dict;
using namespace sysdict;
namespace purchaseviews {

// The codes of the documents of `ids` that "SELECT ... FROM <view> <where>" gives, in key order.
QString codesWhere(DictionarySession &s, const char *view, const QString &where, const QStringList &ids)
{
    // A non-empty `where` must already begin with WHERE, since the key filter is then joined to it
    // with AND; an empty one gets its own WHERE. The inner ORDER BY fixes the order in which LIST
    // joins the codes. `ids` must hold at least one key, because "IN ()" is not valid SQL.
    return s.value(QStringLiteral("SELECT LIST(KOD, ',') FROM (SELECT KOD FROM %1 %2 %3 ID IN (%4) ORDER BY ID)")
                       .arg(QLatin1String(view), where,
                            where.isEmpty() ? QStringLiteral("WHERE") : QStringLiteral("AND"), ids.join(u',')));
}

}   // namespace purchaseviews

using namespace purchaseviews;

TEST(PurchaseViewRecords, ColumnsFlagsAndCaptions)
{
    // The flag differs between the views: ID is required in the two V_DPZ_DS records but not in
    // V_DEW_ZAKUPY and V_DPZ_WD. A column added to or dropped from a record changes its count
    // here.
    const struct
    {
        const char *name;
        int columns;
        bool idRequired;
    } records[] = {
        {"V_DEW_ZAKUPY", 42, false},
        {"V_DPZ_DS_PV", 16, true},
        {"V_DPZ_DS", 38, true},
        {"V_DPZ_WD", 40, false},
    };
    for (const auto &r : records) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(int(record(r.name).columns.size()), r.columns);
        EXPECT_EQ(int(keysOf(r.name).size()), r.columns) << "a name inserted twice";
        // The look-up gives a null pointer for an unknown name, so this has to be an ASSERT: the
        // next line dereferences the result.
        ASSERT_NE(columnOf(r.name, "ID"), nullptr);
        EXPECT_EQ(columnOf(r.name, "ID")->required, r.idRequired);
        for (const Column &c : record(r.name).columns) {
            // A null caption and an empty one both fail. The empty descriptions expected at the
            // end of this test rely on this, as no described column can have one.
            EXPECT_TRUE(c.caption && *c.caption) << c.name;
        }
    }

    // The purchase list's record: nothing required or unique, every caption its own.
    std::set<std::string> captions;
    // The set holds std::string, so captions are compared by their text and not by the address of
    // their literals.
    for (const Column &c : record("V_DEW_ZAKUPY").columns) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(c.required);
        EXPECT_FALSE(c.unique);
        EXPECT_TRUE(captions.insert(c.caption).second) << "caption repeated: " << c.caption;
    }
    DictionarySession s;
    // The caption is read through the session's view and the type straight from the record, so
    // both ways to a column are exercised. ILOSC does not mean the same in the two line views: in
    // V_DPZ_DS it is the line's quantity beside ILOSC_BAZOWA, in V_DPZ_WD it is already in the
    // base unit and ILOSC_JM is the line's own.
    const struct
    {
        const char *view, *column, *caption;
        FieldType type;
    } columns[] = {
        {"V_DEW_ZAKUPY", "DATA_SPRZEDAZY", "Data zakupu", tDate},
        {"V_DEW_ZAKUPY", "KOD", "Numer", tText},
        {"V_DEW_ZAKUPY", "NUMER", "NUMER", tInt},
        {"V_DEW_ZAKUPY", "KWL_KURS", "Kurs waluty", tNum},
        {"V_DEW_ZAKUPY", "CNN_BRUTTO", "CNN_BRUTTO", tInt},
        {"V_DEW_ZAKUPY", "RZR_DO_ZAPLATY", "Do zapłaty", tNum},
        {"V_DPZ_DS_PV", "CENA_ZAKUPU", "Średnia cena zakupu", tNum},
        {"V_DPZ_DS_PV", "KPR_SYMBOL", "Grupa produkcyjna surowca", tText},
        {"V_DPZ_DS", "ILOSC", "Ilość", tNum},
        {"V_DPZ_DS", "ILOSC_BAZOWA", "Ilość w jm bazowej", tNum},
        {"V_DPZ_DS", "JM_BAZOWA", "Jm bazowa", tText},
        {"V_DPZ_WD", "ILOSC", "Ilość w bazowej jm", tNum},
        {"V_DPZ_WD", "ILOSC_JM", "Ilość", tNum},
        {"V_DPZ_WD", "JM_BAZOWA_KOD", "Jm bazowa", tText},
    };
    for (const auto &c : columns) {
        SCOPED_TRACE(std::string(c.view) + "." + c.column);
        EXPECT_EQ(s.view(QLatin1String(c.view)).getDescription(QLatin1String(c.column)), QString::fromUtf8(c.caption));
        ASSERT_NE(columnOf(c.view, c.column), nullptr);
        EXPECT_EQ(columnOf(c.view, c.column)->type, c.type);
    }
    // Each view lacks the name its neighbour uses for the second quantity, and an undescribed name
    // gives an empty text.
    EXPECT_EQ(s.view(QStringLiteral("V_DPZ_DS")).getDescription(QStringLiteral("ILOSC_JM")), QString());
    EXPECT_EQ(s.view(QStringLiteral("V_DPZ_WD")).getDescription(QStringLiteral("ILOSC_BAZOWA")), QString());
}

// The purchase list's fixed conditions and its signature filter, written through the record as the
// list writes them, keep exactly the matching purchase documents.
TEST(PurchaseViews, PurchaseListConditionsKeepTheirDocuments)
{
    DictionarySession s;
    // This kind has the group and direction of a purchase, so only TYLKO_AUTOMAT = 1 can keep its
    // documents off the list.
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO DOKUMENTY (ID, KOD, SYGNATURA, NAZWA, GRUPA, RODZAJ, KIERUNEK, "
                                     "FK_DKM_DGR, TYLKO_AUTOMAT) VALUES (GEN_ID(G_DKM_ID, 1), 'FZAUT', 'FZAUT', "
                                     "'Faktura zakupu z automatu', 1, 0, 1, 1, 1)")));
    // Creates a document of the kind, names it kind/key, such as FZ/17, and sets its status. The
    // expected lists are built from the same pattern by `code`.
    const auto document = [&](const char *kind, int status) {
        const QString id = stockdb::header(s, kind);
        EXPECT_TRUE(s.run(
            QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET KOD = '%1/%2' WHERE ID = %2").arg(QLatin1String(kind), id)));
        EXPECT_TRUE(s.run(vyn::test::StatusBezKsiegowania(id, status)));
        return id;
    };
    const QString fzDraft = document("FZ", 1);
    const QString fzApproved = document("FZ", 2);
    const QString kfz = document("KFZ", 2);
    const QString wnt = document("WNT", 0);
    const QString automatic = document("FZAUT", 1);
    const QString sale = document("FA", 1);
    const QString receipt = document("PZ", 1);
    // The keys stand in order of creation, which is also the order codesWhere returns. The sale
    // and the receipt are offered in each case and expected in none.
    const QStringList all = {fzDraft, fzApproved, kfz, wnt, automatic, sale, receipt};
    // The explicit return type turns the concatenation into a QString even where Qt's operator+
    // yields a string builder that refers to its operands.
    const auto code = [](const char *kind, const QString &id) -> QString { return QLatin1String(kind) + u'/' + id; };

    using vynSqlGlobal::woEqual;
    using vynSqlGlobal::woLess;
    // `extra` comes on top of the fixed condition set in the loop. "Only drafts" is STATUS < 2, so
    // it keeps both the FZ of status 1 and the WNT of status 0, and drops the FZ and KFZ of status
    // 2.
    const struct
    {
        const char *name;
        std::vector<std::pair<QString, TvynDbWhereConditions>> extra;
        QStringList expected;
    } cases[] = {
        {"every purchase the list shows",
         {},
         {code("FZ", fzDraft), code("FZ", fzApproved), code("KFZ", kfz), code("WNT", wnt)}},
        {"only drafts",
         {{QStringLiteral("STATUS"), TvynDbWhereConditions(woLess, QStringLiteral("2"), QString(), false, false)}},
         {code("FZ", fzDraft), code("WNT", wnt)}},
        {"corrections",
         {{QStringLiteral("DKM_KOREKTA"),
           TvynDbWhereConditions(woEqual, QStringLiteral("1"), QString(), false, false)}},
         {code("KFZ", kfz)}},
        {"no corrections",
         {{QStringLiteral("DKM_KOREKTA"),
           TvynDbWhereConditions(woEqual, QStringLiteral("0"), QString(), false, false)}},
         {code("FZ", fzDraft), code("FZ", fzApproved), code("WNT", wnt)}},
        {"the signature filter",
         {{QStringLiteral("DKM_SYGNATURA"),
           TvynDbWhereConditions(woEqual, QStringLiteral("WNT"), QString(), false, false)}},
         {code("WNT", wnt)}},
    };
    const TvynView &view = s.view(QStringLiteral("V_DEW_ZAKUPY"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TvynConditions conditions;
        // This fixed condition is what removes the FZAUT document; without it the first case would
        // list five codes instead of four.
        conditions.emplace(QStringLiteral("DKM_TYLKO_AUTOMAT"),
                           TvynDbWhereConditions(woEqual, QStringLiteral("0"), QString(), false, false));
        for (const auto &e : c.extra)
            conditions.emplace(e.first, e.second);
        EXPECT_EQ(codesWhere(s, "V_DEW_ZAKUPY", view.MakeWhere(&conditions, QString()), all), c.expected.join(u','));
    }
    // Beside the list's conditions the document of the automatic-only kind is a purchase like any other.
    EXPECT_EQ(codesWhere(s, "V_DEW_ZAKUPY", QString(), {automatic}), code("FZAUT", automatic));
    // A purchase with no link shows 0 here and not NULL, so a condition comparing DPW_ID with 0
    // finds it.
    EXPECT_EQ(s.value(QStringLiteral("SELECT DPW_ID FROM V_DEW_ZAKUPY WHERE ID = ") + fzDraft), QStringLiteral("0"));
}

// Only the lines of approved receipts reach the pivot, each with its quantity in the base unit.
TEST(PurchaseViews, PivotRowsOfApprovedReceiptsInTheBaseUnit)
{
    DictionarySession s;
    const QString prd = product(s, QStringLiteral("PV-KARTON"));
    // `quantity` is in pieces and `unitQuantity` in the line's own unit. The prices are fixed: 30
    // for a carton and 2.5 for a piece, which agree for cartons of 12 (12 x 2.5 = 30).
    const auto line = [&](const QString &dew, const char *quantity, const char *unitQuantity, const char *unit) {
        return stockdb::add(
            s, "G_DPZ_ID",
            QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM, "
                           "JM_KOD, JM_BAZOWA_KOD, CENA_WALUTA, CENA_ZAKUPU) VALUES (%1, ")
                + dew + u", " + prd + QStringLiteral(", 1, 'PV-KARTON', ") + QLatin1String(quantity) + u", "
                + QLatin1String(unitQuantity) + QStringLiteral(", '") + QLatin1String(unit)
                + QStringLiteral("', 'SZT', 30, 2.5)"));
    };
    const QString approved = stockdb::header(s, "PZ");
    const QString draft = stockdb::header(s, "PZ");
    // This receipt keeps the status it was created with, while `draft` is set to 1 below, so two
    // different unapproved states are tried.
    const QString fresh = stockdb::header(s, "PZ");
    // Two cartons of 12 pieces, and 5 pieces.
    const QString cartons = line(approved, "24", "2", "KRT");
    const QString pieces = line(approved, "5", "5", "SZT");
    // 0.09 x 2.5 = 0.225 is 0.23, though the product in floating point is 0.22499999999999998.
    const QString tie = line(approved, "0.09", "0.09", "SZT");
    const QString drafted = line(draft, "3", "3", "SZT");
    const QString newLine = line(fresh, "4", "4", "SZT");
    ASSERT_TRUE(s.run(vyn::test::StatusBezKsiegowania(draft, 1)));
    ASSERT_TRUE(s.run(vyn::test::ZatwierdzBezKsiegowania(approved)));

    // The value is the base quantity times the purchase price: 24 x 2.5 = 60.00 and 5 x 2.5 =
    // 12.50. Taking the carton count instead would give 5.00. The lines of `draft` and `fresh` are
    // asked for too, and their absence from the result shows that the view itself filters by
    // status.
    EXPECT_EQ(s.value(QStringLiteral("SELECT LIST(R, ';') FROM (SELECT ID || '|' || ILOSC || '|' || WARTOSC || '|' || "
                                     "DEW_STATUS AS R FROM V_DPZ_DS_PV WHERE ID IN (%1, %2, %3, %4, %5) ORDER BY ID)")
                          .arg(cartons, pieces, drafted, newLine, tie)),
              QStringLiteral("%1|24.0000|60.00|2;%2|5.0000|12.50|2;%3|0.0900|0.23|2").arg(cartons, pieces, tie));
    // Back to draft, the receipt's lines leave the pivot.
    ASSERT_TRUE(s.run(vyn::test::StatusBezKsiegowania(approved, 1)));
    // The view reads the header's present status, so changing the header alone is enough; the
    // lines were not touched.
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM V_DPZ_DS_PV WHERE ID IN (%1, %2)").arg(cartons, pieces)),
              QStringLiteral("0"));
}
