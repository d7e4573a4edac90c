// SPDX-License-Identifier: GPL-3.0-or-later
// The grouped loaders of the MRP run against reads of one product at a time: on fifty products
// with stock in ticked and unticked warehouses, varied parameters, open supplier-order lines and
// planned production, every table ends with the same stock, parameters and receipts.
#include "MrpRunSupport.h"
#include "uvynView.h"

#include <cmath>
#include <string>

namespace {

using namespace mrp_test;

// Fifty products each consumed by one item of one order; the product loaders' reads of one
// product, the view reads of one product on a second connection.
struct FiftyProducts
{
    // w1 and w2 are the ticked stock warehouses in answers(); w3 is left out of the list, so
    // whatever lies there must not be counted.
    QString w1, w2, w3;
    std::vector<QString> products;

    // Rows go in parents first, since later inserts name the ids drawn before them: warehouses,
    // order, product and recipe, order item, supplier document, then the fifty products that hang
    // on that item, recipe and document.
    FiftyProducts()
    {
        for (QString *w : {&w1, &w2, &w3}) {
            *w = next("G_MGZ_ID");
            exec(QStringLiteral("INSERT INTO MAGAZYNY (ID, KOD, SYGNATURA) VALUES (%1, 'MRPL-%1', 'L%1')").arg(*w));
        }
        const QString order = next("G_ZPR_ID");
        exec(QStringLiteral("INSERT INTO ZLECENIE_PRODUKCYJNE (ID, FK_MGZ, FK_DKM, FK_GPR, KOD, STATUS, "
                            "PLANOWANA_DATA_ROZPOCZECIA, PLANOWANA_DATA_ZAKONCZENIA) SELECT %1, %2, ID, 1, "
                            "'ZP-MRPL-%1', 1, %3, %4 FROM DOKUMENTY WHERE KOD = 'ZPR'")
                 .arg(order, w1, day(0), day(3)));
        const QString made = next("G_PRD_ID");
        exec(QStringLiteral("INSERT INTO PRODUKTY (ID, KOD) VALUES (%1, 'MRPL-%1')").arg(made));
        const QString recipe = next("G_RCP_ID");
        exec(QStringLiteral("INSERT INTO RECEPTURY (ID, FK_TPR, FK_PRD) VALUES (%1, 1, %2)").arg(recipe, made));
        const QString item = next("G_ZPRPZ_ID");
        exec(QStringLiteral("INSERT INTO ZLECENIE_PRODUKCYJNE_POZYCJE (ID, FK_ZPR, NUMER_PARTII, ZPRPZ_ILOSC, STATUS, "
                            "FK_ZPRPZ_RCP, ZPRPZ_ILOSC_WYPRODUKOWANA) VALUES (%1, %2, 'P', 1, 1, %3, 0)")
                 .arg(item, order, recipe));
        const QString supplier = next("G_DEW_ID");
        exec(QStringLiteral("INSERT INTO DOKUMENTY_EWIDENCJA (ID, KOD, FK_DKM, FK_MGZ, FK_KNT, FK_WLT, "
                            "DATA_WYSTAWIENIA) SELECT %1, 'ZD/L%1', ID, %2, 1, 1, '2027-01-01' FROM DOKUMENTY "
                            "WHERE KOD = 'ZD'")
                 .arg(supplier, w1));
        // A block runs the procedure and the status change as one statement, with R only there to
        // receive the procedure's result. The document has no lines yet; addProduct adds them
        // afterwards.
        exec(QStringLiteral("EXECUTE BLOCK AS DECLARE R INTEGER; BEGIN SELECT PO_WYNIK FROM P_STN_ZAKSIEGUJ(%1) "
                            "INTO :R; UPDATE DOKUMENTY_EWIDENCJA SET STATUS = 2 WHERE ID = %1; END")
                 .arg(supplier));
        for (int i = 1; i <= 50; ++i)
            addProduct(i, item, recipe, supplier);
    }

    // The remainders of i vary each property in its own rhythm, so products differ in combination
    // yet come out the same on each run. Product 7 gets STAN_MIN 3.75, a minimum delivery of 20,
    // ZAMAWIAC_PO 4, lead time 3 and a consumption of 1, and has no stock.
    void addProduct(int i, const QString &item, const QString &recipe, const QString &supplier)
    {
        const QString id = next("G_PRD_ID");
        products.push_back(id);
        exec(QStringLiteral("INSERT INTO PRODUKTY (ID, KOD, STAN_MIN, MINIMALNA_WIELKOSC_DOSTAWY, ZAMAWIAC_PO, "
                            "CZAS_REALIZACJI_DOSTAWY) VALUES (%1, 'MRPL-%1', %2, %3, %4, %5)")
                 .arg(id)
                 .arg(i % 4 * 1.25)
                 .arg(i % 5 * 10)
                 .arg(i % 3 * 4)
                 .arg(i % 4));
        const QString component = next("G_SRC_ID");
        exec(QStringLiteral(
                 "INSERT INTO SKLADNIKI_RECEPTURY (ID, FK_RCP, FK_PRD_SKLADNIK, ILOSC) VALUES (%1, %2, %3, 1)")
                 .arg(component, recipe, id));
        exec(QStringLiteral("INSERT INTO ZUZYCIE_SUROWCOW (ID, FK_ZSR_ZPRPZ, FK_ZSR_SRC, ILOSC_ZUZYTA) VALUES "
                            "(NEXT VALUE FOR G_ZSR_ID, %1, %2, %3)")
                 .arg(item, component)
                 .arg(1 + i % 7 * 0.5));
        // Stock in both ticked warehouses for most, in the unticked one for every fifth, none for every seventh.
        if (i % 7 != 0) {
            // Product 8 gets 6 here and 2 in w2, so its initial stock must come out as 8; a
            // multiple of three gets a row of 0 in w2.
            exec(QStringLiteral("INSERT INTO STANY (ID, FK_PRD, FK_MGZ, ILOSC) VALUES (NEXT VALUE FOR G_STN_ID, %1, "
                                "%2, %3)")
                     .arg(id, w1)
                     .arg(i * 0.75));
            exec(QStringLiteral("INSERT INTO STANY (ID, FK_PRD, FK_MGZ, ILOSC) VALUES (NEXT VALUE FOR G_STN_ID, %1, "
                                "%2, %3)")
                     .arg(id, w2)
                     .arg(i % 3));
        }
        // Product 35 divides by both five and seven: its only stock is these 100 in w3, so its
        // table must start from 0.
        if (i % 5 == 0)
            exec(QStringLiteral("INSERT INTO STANY (ID, FK_PRD, FK_MGZ, ILOSC) VALUES (NEXT VALUE FOR G_STN_ID, %1, "
                                "%2, 100)")
                     .arg(id, w3));
        // Open lines due from two days before the horizon to three days after it; two for every third.
        for (int line = 0; line < (i % 3 == 0 ? 2 : 1); ++line)
            exec(QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM, "
                                "RD_ILOSC_ZREALIZOWANA, TERMIN_REALIZACJI) VALUES (NEXT VALUE FOR G_DPZ_ID, %1, %2, "
                                "1, 'P', %3, %3, %4, %5)")
                     .arg(supplier, id)
                     .arg(5 + i)
                     .arg(line)
                     .arg(day((i + line * 4) % 12 - 2)));
        // Planned production for every fourth, ending from two days before the horizon on.
        if (i % 4 == 0) {
            // A production item points to its product only through a recipe, so the product needs
            // a recipe that makes it before production can be planned.
            const QString own = next("G_RCP_ID");
            exec(QStringLiteral("INSERT INTO RECEPTURY (ID, FK_TPR, FK_PRD) VALUES (%1, 1, %2)").arg(own, id));
            const QString planned = next("G_ZPR_ID");
            // For multiples of four the day is -2, 0, 2, 4 or 6. Products 20 and 40 get -2, before
            // the horizon, and must drop out of the planned production.
            exec(QStringLiteral("INSERT INTO ZLECENIE_PRODUKCYJNE (ID, FK_MGZ, FK_DKM, FK_GPR, KOD, STATUS, "
                                "PLANOWANA_DATA_ROZPOCZECIA, PLANOWANA_DATA_ZAKONCZENIA) SELECT %1, %2, ID, 1, "
                                "'ZP-MRPL-%1', 1, %3, %3 FROM DOKUMENTY WHERE KOD = 'ZPR'")
                     .arg(planned, w1, day(i % 10 - 2)));
            exec(QStringLiteral("INSERT INTO ZLECENIE_PRODUKCYJNE_POZYCJE (ID, FK_ZPR, NUMER_PARTII, ZPRPZ_ILOSC, "
                                "STATUS, FK_ZPRPZ_RCP, ZPRPZ_ILOSC_WYPRODUKOWANA) VALUES (NEXT VALUE FOR G_ZPRPZ_ID, "
                                "%1, 'P', %2, 1, %3, 1.5)")
                     .arg(planned)
                     .arg(10 + i)
                     .arg(own));
        }
    }

    // The horizon is seven days with both ends included. Demand is taken from w1, where the order
    // stands, and stock from w1 and w2.
    TAppMapa answers() const
    {
        TAppMapa a{
            {QStringLiteral("DATE_FROM"), vyn::rtl::DateToStr(kToday)},
            {QStringLiteral("DATE_TO"), vyn::rtl::DateToStr(kToday.addDays(6))},
            {QStringLiteral("END_DATE_TYPE"), QStringLiteral("1")},
            {QStringLiteral("MGZ_ID_LIST_ZPT"), w1},
            {QStringLiteral("MGZ_ID_LIST_STN"), w1 + u',' + w2},
        };
        // oneByOne reads every figure unconditionally, so these switches must all be on for the
        // run to match it.
        for (const char *key :
             {"USE_SZ", "USE_ZZ", "USE_MOQ", "USE_FOQ", "USE_LT", "USE_PD", "USE_PP", "ZPRPZ_STATUS_NIEZAPLANOWANE",
              "ZPRPZ_STATUS_ZAPLANOWANE", "ZPRPZ_STATUS_PRODUKCJA_ROZPOCZETA"})
            a[QLatin1String(key)] = QStringLiteral("1");
        return a;
    }
};

TvynDbWhereConditions condition(vynSqlGlobal::vynWhereOperators op, const QString &value)
{
    return TvynDbWhereConditions(op, value, QString(), false, false);
}

// SUM over no rows is NULL in SQL, not 0; text that is no number becomes 0 here, so a product
// without stock rows starts from 0.
double numberOf(const QString &text)
{
    return vyn::rtl::StrToFloatDef(text, 0.0);
}

// The receipts of one product in the view within the conditions, read on a second connection,
// added to its table as the loaders add them.
void addReceipts(TMRPProductTable &table, int viewIdentifier, TvynConditions conditions, const QDate &from)
{
    // ASSERT macros return from the function they stand in and need it to be void, so the receipts
    // go into the table by reference instead of being returned.
    TvynView *view = AppIF->Views.Val(viewIdentifier);
    ASSERT_NE(view, nullptr);
    conditions.emplace(QStringLiteral("FK_PRD"),
                       condition(vynSqlGlobal::woEqual, QString::number(table.GetProductId())));
    // A separate connection sees only committed rows, so the world's inserts have to be committed
    // before this read.
    vyn::fb::FbAttachment db = TestDatabase::instance().attachment();
    vyn::fb::FbTransaction tr(db);
    vyn::fb::FbStatement st(db);
    const QString sql = QStringLiteral("SELECT ILOSC, TERMIN_REALIZACJI FROM ") + view->getName()
        + view->MakeWhere(&conditions, QString());
    ASSERT_TRUE(st.prepare(tr, sql) && st.execute(tr)) << sql.toStdString();
    while (st.fetch()) {
        const qint64 days = from.daysTo(st.value(1).toDate());
        // Receipts due before the horizon land in period 0: two days early gives -2 and is put in
        // 0. With seven periods the upper bound in the conditions keeps the index at 6 or less.
        table.UpdatePD(st.value(0).toDouble(), days < 0 ? 0 : static_cast<int>(days));
    }
    tr.commit();
}

// The table of one product as reads of that product alone fill it.
TMRPProductTable oneByOne(const TMRPProductTable &planned, const FiftyProducts &world, const QDate &from,
                          const QDate &to)
{
    // Only the demand is taken over from the grouped table; stock, parameters and receipts start
    // at zero and are read again, so a loader's mistake is not copied into the comparison.
    TMRPProductTable table(planned.GetId(), true, planned.PeriodCount(), 0, 0, 0, 0, 0);
    const std::vector<TMRPProductTableColumn> columns = planned.GetResults2();
    // Columns for the lead time precede the horizon: three days with seven periods give ten
    // columns, so period 0 is column 3. Copying from column 0 would shift the demand.
    const std::size_t lead = columns.size() - static_cast<std::size_t>(planned.PeriodCount());
    for (int period = 0; period < planned.PeriodCount(); ++period)
        table.SetPB(columns[lead + static_cast<std::size_t>(period)].PB, period);
    const QString id = QString::number(planned.GetProductId());
    TvynTable *stock = AppIF->Tables.Val(IDX("MI_STN"));
    const TvynConditions stockConditions{
        {QStringLiteral("FK_PRD"), condition(vynSqlGlobal::woEqual, id)},
        {QStringLiteral("FK_MGZ"), condition(vynSqlGlobal::woIn, world.w1 + u',' + world.w2)}};
    QString text;
    stock->SelectFieldWhere(text, QStringLiteral("SUM( ILOSC )"), stock->MakeWhere(&stockConditions, QString()));
    table.SetSZInitial(numberOf(text));
    TvynTable *products = AppIF->Tables.Val(IDX("MI_PRD"));
    const auto column = [&](const char *name) {
        QString value;
        products->SelectFieldPk(value, QLatin1String(name), id);
        return numberOf(value);
    };
    table.SetZZ(column("STAN_MIN"));
    table.SetMOQ(column("MINIMALNA_WIELKOSC_DOSTAWY"));
    table.SetFOQ(column("ZAMAWIAC_PO"));
    table.SetLT(static_cast<int>(std::trunc(column("CZAS_REALIZACJI_DOSTAWY"))));
    const QString toText = vyn::rtl::DateToStr(to);
    // Supplier lines have no lower bound, so overdue ones are read too and addReceipts moves them
    // to period 0.
    addReceipts(table, IDX("MI_MPLDS"),
                {{QStringLiteral("TERMIN_REALIZACJI"), condition(vynSqlGlobal::woLessOrEqual, toText)}}, from);
    addReceipts(
        table, IDX("MI_MPLPR"),
        {{QStringLiteral("TERMIN_REALIZACJI"), condition(vynSqlGlobal::woGreaterOrEqual, vyn::rtl::DateToStr(from))},
         {QStringLiteral("TERMIN_REALIZACJI"), condition(vynSqlGlobal::woLessOrEqual, toText)}},
        from);
    return table;
}

void expectSameTable(const TMRPProductTable &grouped, const TMRPProductTable &single)
{
    // Doubles are compared exactly: the world's quantities are multiples of a quarter, which a
    // double holds without rounding.
    EXPECT_EQ(grouped.GetSZInitial(), single.GetSZInitial());
    EXPECT_EQ(grouped.GetZZ(), single.GetZZ());
    EXPECT_EQ(grouped.GetMOQ(), single.GetMOQ());
    EXPECT_EQ(grouped.GetFOQ(), single.GetFOQ());
    EXPECT_EQ(grouped.GetLT(), single.GetLT());
    const std::vector<TMRPProductTableColumn> a = grouped.GetResults2();
    const std::vector<TMRPProductTableColumn> b = single.GetResults2();
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].PB, b[i].PB) << "column " << i;
        EXPECT_EQ(a[i].PD, b[i].PD) << "column " << i;
        EXPECT_EQ(a[i].SZ, b[i].SZ) << "column " << i;
        EXPECT_EQ(a[i].PU, b[i].PU) << "column " << i;
    }
}

TEST(MrpLoaders, GroupedReadsEqualReadsOfOneProductAtATime)
{
    application();
    login(9500);
    const FiftyProducts world;
    // Answers and result 1 must be in place before SetParameters, which takes them in place of a
    // user's input.
    dialog().values = world.answers();
    dialog().result = 1;
    TestRun run;
    ASSERT_EQ(run.SetParameters(), 1);
    run.PeriodCount();
    // Each step works on what the one before left in the run, so a step that does not return 1
    // ends the test.
    ASSERT_EQ(run.CreateMPS(), 1);
    ASSERT_EQ(run.PrepareProductTables(), 1);
    ASSERT_EQ(run.SetAdditionalParameters(), 1);
    // Fatal because the loop uses the same index for world.products. The product made by the order
    // has no table, only its fifty components.
    ASSERT_EQ(run.tables().size(), 50u);

    int withReceipts = 0, withLead = 0, withStock = 0;
    for (std::size_t i = 0; i < run.tables().size(); ++i) {
        const TMRPProductTable &grouped = run.tables()[i];
        SCOPED_TRACE("product " + std::to_string(grouped.GetProductId()));
        EXPECT_EQ(QString::number(grouped.GetProductId()), world.products[i]);
        const TMRPProductTable single = oneByOne(grouped, world, run.GetDateFrom(), run.GetDateTo());
        expectSameTable(grouped, single);
        withLead += grouped.GetLT() > 0;
        withStock += grouped.GetSZInitial() > 0;
        for (const TMRPProductTableColumn &c : grouped.GetResults2())
            if (c.PD > 0) {
                ++withReceipts;
                break;
            }
    }
    // The world exercises what it is meant to: most products have receipts, lead times and stock.
    EXPECT_GT(withReceipts, 30);
    // Lead time is 0 for the 12 multiples of four, which leaves 38 products; counted stock is
    // missing for the 7 multiples of seven, which leaves 43.
    EXPECT_GT(withLead, 30);
    EXPECT_GT(withStock, 30);

    // Planned the same way: the grouped tables' orders equal those of the single reads.
    run.CalculateProducts();
    for (const TMRPProductTable &grouped : run.tables()) {
        TMRPProductTable single = oneByOne(grouped, world, run.GetDateFrom(), run.GetDateTo());
        // Process plans this table alone from the separately read figures; equal results show that
        // the grouped run plans no differently.
        single.Process();
        EXPECT_EQ(grouped.GetResults(), single.GetResults()) << grouped.GetProductId();
    }
}

}   // namespace
