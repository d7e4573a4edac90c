// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The database-bound MRP run on the test program's database: the application as the login leaves
// it, a scripted run dialog, a stand-in of the MRP logic object's deletion of a login's results, and
// a small world of products, warehouses, production orders and their consumption written through
// the real tables. Every world has warehouses and products of its own, so runs of one test read
// nothing of another's.

#include "AppDmTestSupport.h"
#include "Convert.h"
#include "FbStatement.h"
#include "Identifiers.h"
#include "Uvynmrp.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uLog.h"
#include "uvynTable.h"

#include <QDate>
#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace mrp_test {

inline const QDate kToday(2027, 3, 1);

inline void exec(const QString &sql)
{
    QString error;
    ASSERT_TRUE(wykonajWBazie(sql, &error)) << error.toStdString() << "\n" << sql.toStdString();
}

inline QString next(const char *generator)
{
    return nastepnyZGeneratora(generator);
}

inline QString day(int offset)
{
    return QStringLiteral("'") + kToday.addDays(offset).toString(Qt::ISODate) + u'\'';
}

// The results deletion of the MRP logic object: the login's rows, through the results table record
// (whose back-end the run chooses).
class LogMrpStandIn : public TLog
{
public:
    LogMrpStandIn() : TLog(-1)
    {
        UstawOperacje(1, [](TAppMapa *, QWidget *, int, TAppMapa *) {
            TvynTable *results = AppIF->Tables.Val(IDX("MI_MWN"));
            const TvynRecord login{{QStringLiteral("FK_MWN_LGW"), AppData->Wartosci()[QStringLiteral("ID")]}};
            ++deletions;
            return results->DeleteWhere(results->MakeWhere(&login, QString()));
        });
    }
    static inline int deletions = 0;
};

// The answers of the run dialog: its values and its result.
struct DialogScript
{
    TAppMapa values;
    int result = 1;
    int calls = 0;
};

inline DialogScript &dialog()
{
    static DialogScript script;
    return script;
}

inline void application()
{
    if (!AppSql) {
        aplikacjaPoZalogowaniu();
        // The module's commands, the demand's order to a supplier among them, ask its right.
        AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = vyn::test::PrawaLogiki() + QStringLiteral(",UPR_MRP");
        AppIF->Logs.InsOvr(IDX("MI_MRP"), new LogMrpStandIn);
        AppIF->Dialogs.InsOvr(IDX("DI_MRPINPUT"), [](TAppMapa *values, TAppMapa *, QWidget *) {
            ++dialog().calls;
            *values = dialog().values;
            return dialog().result;
        });
    }
}

inline void login(int id)
{
    AppData->Wartosci()[QStringLiteral("ID")] = QString::number(id);
}

// A run that exposes its steps and tables to the tests.
class TestRun : public TvynMRP
{
public:
    using TvynMRP::CreateMPS;
    using TvynMRP::SaveResults;
    using TvynMRP::SetFOQ;
    using TvynMRP::SetLT;
    using TvynMRP::SetMOQ;
    using TvynMRP::SetParameters;
    using TvynMRP::SetPD;
    using TvynMRP::SetPP;
    using TvynMRP::SetSZ;
    using TvynMRP::SetZZ;
    using TvynMRP::ShowResults;
    std::vector<TMRPProductTable> &tables() { return ProductTables; }
};

// Product P made of 2 S and 1 R1, S of 3 R2: an order at status 1 makes 10 P from day 2 to day 4 for
// an approved customer order due on day 10 and consumes S 20 and R1 10; an order at status 0 makes S
// by day 1 and consumes R2 60. Stock R1 4 in W1, R2 100 in W2; the orders' warehouse is W1.
struct World
{
    std::map<QString, QString> product;
    QString w1, w2;
    QString customerOrderP, orderP, orderS, itemP, itemS, recipeP, recipeS;

    World()
    {
        static int worlds = 0;
        const QString tag = QString::number(++worlds);
        for (QString *w : {&w1, &w2}) {
            *w = next("G_MGZ_ID");
            exec(QStringLiteral("INSERT INTO MAGAZYNY (ID, KOD, SYGNATURA) VALUES (%1, 'MRP-%1', 'M%1')").arg(*w));
        }
        for (const char *name : {"P", "S", "R1", "R2"}) {
            const QString id = next("G_PRD_ID");
            exec(QStringLiteral("INSERT INTO PRODUKTY (ID, KOD) VALUES (%1, 'MRP-%2-%3')")
                     .arg(id, QLatin1String(name), tag));
            product[QLatin1String(name)] = id;
        }
        recipeP = recipe("P");
        recipeS = recipe("S");
        orderP = order(1, 2, 4);
        orderS = order(0, 0, 1);
        customerOrderP = customerOrder(true, 10);
        itemP = item(orderP, recipeP, 1, 10, customerOrderP);
        itemS = item(orderS, recipeS, 0, 20);
        consume(itemP, recipeP, "S", 20);
        consume(itemP, recipeP, "R1", 10);
        consume(itemS, recipeS, "R2", 60);
        stock("R1", w1, 4);
        stock("R2", w2, 100);
    }

    QString id(const char *name) const { return product.at(QLatin1String(name)); }

    QString recipe(const char *made)
    {
        const QString r = next("G_RCP_ID");
        exec(QStringLiteral("INSERT INTO RECEPTURY (ID, FK_TPR, FK_PRD) VALUES (%1, 1, %2)").arg(r, id(made)));
        return r;
    }

    QString order(int status, int start, int end)
    {
        const QString o = next("G_ZPR_ID");
        exec(
            QStringLiteral("INSERT INTO ZLECENIE_PRODUKCYJNE (ID, FK_MGZ, FK_DKM, FK_GPR, KOD, STATUS, "
                           "PLANOWANA_DATA_ROZPOCZECIA, PLANOWANA_DATA_ZAKONCZENIA) SELECT %1, %2, ID, 1, 'ZP-MRP-%1', "
                           "%3, %4, %5 FROM DOKUMENTY WHERE KOD = 'ZPR'")
                .arg(o, w1, QString::number(status), day(start), day(end)));
        return o;
    }

    // An item of the production order (none: "NULL"), made for the customer order when one is given.
    QString item(const QString &order, const QString &recipe, int status, int quantity,
                 const QString &customerOrder = QStringLiteral("NULL"))
    {
        const QString i = next("G_ZPRPZ_ID");
        exec(QStringLiteral("INSERT INTO ZLECENIE_PRODUKCYJNE_POZYCJE (ID, FK_ZPR, NUMER_PARTII, ZPRPZ_ILOSC, STATUS, "
                            "FK_ZPRPZ_RCP, ZPRPZ_ILOSC_WYPRODUKOWANA, FK_ZPRPZ_DEW_ZAMOWIENIE) VALUES (%1, %2, 'P', "
                            "%3, %4, %5, 0, %6)")
                 .arg(i, order, QString::number(quantity), QString::number(status), recipe, customerOrder));
        return i;
    }

    // A customer order in W1 due on that day, approved or a saved draft (status 1).
    QString customerOrder(bool approved, int due)
    {
        const QString order = next("G_DEW_ID");
        exec(
            QStringLiteral(
                "INSERT INTO DOKUMENTY_EWIDENCJA (ID, KOD, FK_DKM, FK_MGZ, FK_KNT, FK_WLT, DATA_WYSTAWIENIA, "
                "TERMIN_REALIZACJI) SELECT %1, 'ZO/%1', ID, %2, 1, 1, '2027-01-01', %3 FROM DOKUMENTY WHERE KOD = 'ZO'")
                .arg(order, w1, day(due)));
        if (approved)
            post(order);
        else
            exec(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET STATUS = 1 WHERE ID = %1").arg(order));
        return order;
    }

    static void post(const QString &order)
    {
        exec(QStringLiteral("EXECUTE BLOCK AS DECLARE R INTEGER; BEGIN SELECT PO_WYNIK FROM P_STN_ZAKSIEGUJ(%1) INTO "
                            ":R; UPDATE DOKUMENTY_EWIDENCJA SET STATUS = 2 WHERE ID = %1; END")
                 .arg(order));
    }

    // A consumption row of the item: the recipe component of the material.
    QString consume(const QString &item, const QString &recipe, const char *material, double quantity)
    {
        const QString component = next("G_SRC_ID");
        exec(QStringLiteral(
                 "INSERT INTO SKLADNIKI_RECEPTURY (ID, FK_RCP, FK_PRD_SKLADNIK, ILOSC) VALUES (%1, %2, %3, 1)")
                 .arg(component, recipe, id(material)));
        const QString row = next("G_ZSR_ID");
        exec(QStringLiteral("INSERT INTO ZUZYCIE_SUROWCOW (ID, FK_ZSR_ZPRPZ, FK_ZSR_SRC, ILOSC_ZUZYTA) VALUES (%1, %2, "
                            "%3, %4)")
                 .arg(row, item, component, QString::number(quantity)));
        return row;
    }

    void stock(const char *name, const QString &warehouse, double quantity, double reserved = 0)
    {
        exec(QStringLiteral("INSERT INTO STANY (ID, FK_PRD, FK_MGZ, ILOSC, ILOSC_REZ) VALUES (NEXT VALUE FOR G_STN_ID, "
                            "%1, %2, %3, %4)")
                 .arg(id(name), warehouse, QString::number(quantity), QString::number(reserved)));
    }

    void setProduct(const char *name, const QString &assignments)
    {
        exec(QStringLiteral("UPDATE PRODUKTY SET %1 WHERE ID = %2").arg(assignments, id(name)));
    }

    // A supplier order in that status with one line of the product due on that day.
    void supplierOrder(int status, const char *name, double quantity, double received, int due)
    {
        const QString order = next("G_DEW_ID");
        exec(QStringLiteral(
                 "INSERT INTO DOKUMENTY_EWIDENCJA (ID, KOD, FK_DKM, FK_MGZ, FK_KNT, FK_WLT, DATA_WYSTAWIENIA) "
                 "SELECT %1, 'ZD/%1', ID, %2, 1, 1, '2027-01-01' FROM DOKUMENTY WHERE KOD = 'ZD'")
                 .arg(order, w1));
        if (status == 2)
            post(order);
        exec(
            QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM, "
                           "RD_ILOSC_ZREALIZOWANA, TERMIN_REALIZACJI) VALUES (NEXT VALUE FOR G_DPZ_ID, %1, %2, 1, 'P', "
                           "%3, %3, %4, %5)")
                .arg(order, id(name), QString::number(quantity), QString::number(received), day(due)));
    }

    // The dialog's answers of the worked cases: the horizon today .. today + 6, planned ends, every
    // status and both warehouses, every loader on.
    TAppMapa answers() const
    {
        TAppMapa a{
            {QStringLiteral("DATE_FROM"), vyn::rtl::DateToStr(kToday)},
            {QStringLiteral("DATE_TO"), vyn::rtl::DateToStr(kToday.addDays(6))},
            {QStringLiteral("END_DATE_TYPE"), QStringLiteral("1")},
            {QStringLiteral("MGZ_ID_LIST_ZPT"), w1 + u',' + w2},
            {QStringLiteral("MGZ_ID_LIST_STN"), w1 + u',' + w2},
        };
        for (const char *key :
             {"USE_SZ", "USE_ZZ", "USE_MOQ", "USE_FOQ", "USE_LT", "USE_PD", "ZPRPZ_STATUS_NIEZAPLANOWANE",
              "ZPRPZ_STATUS_ZAPLANOWANE", "ZPRPZ_STATUS_PRODUKCJA_ROZPOCZETA"})
            a[QLatin1String(key)] = QStringLiteral("1");
        a[QStringLiteral("USE_PP")] = QStringLiteral("0");
        a[QStringLiteral("DEBUG")] = QStringLiteral("0");
        return a;
    }
};

// One stored row, as a second connection reads it.
struct StoredRow
{
    QDate day;
    double ILOSC, PB, PD, SZ, PP, PN;
};

// The login's stored rows of the product in day order.
inline std::vector<StoredRow> storedRows(int loginId, const QString &productId)
{
    std::vector<StoredRow> rows;
    vyn::fb::FbAttachment db = TestDatabase::instance().attachment();
    vyn::fb::FbTransaction tr(db);
    vyn::fb::FbStatement st(db);
    EXPECT_TRUE(st.prepare(tr,
                           QStringLiteral("SELECT DATA, ILOSC, PB, PD, SZ, PP, PN FROM MRP_WYNIKI WHERE FK_MWN_LGW = "
                                          "%1 AND FK_MWN_PRD = %2 ORDER BY DATA")
                               .arg(loginId)
                               .arg(productId))
                && st.execute(tr));
    while (st.fetch())
        rows.push_back({st.value(0).toDate(), st.value(1).toDouble(), st.value(2).toDouble(), st.value(3).toDouble(),
                        st.value(4).toDouble(), st.value(5).toDouble(), st.value(6).toDouble()});
    tr.commit();
    return rows;
}

}   // namespace mrp_test
