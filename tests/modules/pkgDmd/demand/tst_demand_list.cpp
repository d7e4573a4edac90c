// SPDX-License-Identifier: GPL-3.0-or-later
// The global demand list and its three tabs over demand written through the real tables of
// production orders, customer orders, stock and supplier orders, opened as the registration's
// creators open them (offscreen): the generation's inputs in both modes, the conditions of each
// refresh, the filters' dependencies, "Zamów" and the sub-lists' command; then pictures of it.

#include "DemandSupport.h"
#include "EditorTypes.h"
#include "Editors.h"
#include "GridBandedTableView.h"
#include "GridControl.h"
#include "GridSummary.h"
#include "GridTableView.h"
#include "MessageRecorder.h"
#include "Screenshots.h"
#include "Style.h"
#include "uvynDbControls2.h"
#include "uvynRefreshData.h"
#include "uvynWygladKomorek.h"
#include "uvynZakladki.h"
#include "ufmZptLst.h"
#include "ufmZptZalezne.h"

#include <QComboBox>
#include <QListWidget>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolButton>

#include <memory>

namespace demand_list_test {

using namespace dmd_test;
using mrp_test::World;

const QString kNull = QStringLiteral("_@NULL");

// The MRP world (R1 10 and S 20 for an order at 1 made for customer order P, R2 60 for an order at
// 0; R1 4 in W1, R2 100 in W2) with a product C ordered 7 by an approved customer order of week 23
// that no production item names, product N without demand; W1 the main warehouse.
struct DemandWorld : World
{
    QString c = addProduct("C"), n = addProduct("N"), orderC;

    DemandWorld()
    {
        orderC = customerOrder(false, 10);
        exec(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET TYDZIEN = 23 WHERE ID = ") + orderC);
        line(orderC, c, 7);
        post(orderC);
        AppData->Systemowe()[QStringLiteral("MGZ_GLOWNY")] = w1;
    }

    QString addProduct(const char *name)
    {
        const QString id = next("G_PRD_ID");
        exec(QStringLiteral("INSERT INTO PRODUKTY (ID, KOD) VALUES (%1, 'MRP-%2-%1')").arg(id, QLatin1String(name)));
        product[QLatin1String(name)] = id;
        return id;
    }
    static void line(const QString &dew, const QString &prd, int quantity)
    {
        exec(QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM, "
                            "RD_ILOSC_ZREALIZOWANA) VALUES (NEXT VALUE FOR G_DPZ_ID, %1, %2, 1, 'P', %3, %3, 0)")
                 .arg(dew, prd, QString::number(quantity)));
    }
    // The world's product of a key, by its name; "" for another product.
    QString name(const QString &id) const
    {
        for (const auto &[n, key] : product)
            if (key == id)
                return n;
        return QString();
    }
};

// A stand-in of another module's logic object that notes what reached it.
class ProbeLog : public TLog
{
public:
    ProbeLog() : TLog(-1)
    {
        UstawOperacje(0, [this](TAppMapa *params, QWidget *, int id, TAppMapa *) {
            calls << QStringLiteral("%1:%2").arg(id).arg(params ? AppLog::vynValue(params, QStringLiteral("FK_ZPT_LGW"))
                                                                : QString());
            return 1;
        });
    }
    int Edytuj(int id, TAppMapa *, TAppMapa *, QWidget *) override
    {
        calls << QStringLiteral("Edytuj:%1").arg(id);
        return 1;
    }
    QStringList calls;
};

// The entry of a registry table set for the test's scope, the earlier one back afterwards.
template <class Table, class Item>
struct Swap
{
    Swap(Table &t, int n, Item item) : table(t), index(n), before(t.Val(n)) { t.InsOvr(n, item); }
    ~Swap() { table.InsOvr(index, before); }
    Swap(const Swap &) = delete;
    Swap &operator=(const Swap &) = delete;
    Table &table;
    int index;
    Item before;
};

class DemandList : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { dmd_test::application(); }
    void SetUp() override
    {
        static int logins = 7700;
        login = ++logins;
        mrp_test::login(login);
        savedRights = AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")];
        host = std::make_unique<QWidget>();
        host->resize(1200, 700);
        // The products' and the documents' logic objects are other modules': stand-ins where missing.
        for (const int n : {IDX("MI_PRD"), IDX("MI_DEW")})
            if (!AppIF->Logs.Val(n))
                standIns.push_back(std::make_unique<Swap<decltype(AppIF->Logs), TLog *>>(AppIF->Logs, n, &otherLogic));
    }
    void TearDown() override
    {
        list.reset();
        host.reset();
        standIns.clear();
        AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = savedRights;
        EXPECT_EQ(messages.texts(), expectedMessages);
    }

    // The list as the menu opens it: ordering mode with "ZPT_ZAM", else generation mode.
    TfmZptLst *open(bool ordering)
    {
        params = ordering ? TAppMapa{{QStringLiteral("ZPT_ZAM"), QStringLiteral("1")},
                                     {QStringLiteral("_@DEFAULT_FILTERS"), QStringLiteral("1")}}
                          : TAppMapa{};
        list.reset(qobject_cast<TfmZptLst *>(
            AppIF->fmLista(IDX("MI_ZPT"), IDX("MI_PRD"), IDX("MI_SZT"), &params, host.get())));
        EXPECT_NE(list, nullptr);
        return list.get();
    }

    // A tab's list opened on its own for one product, as the tab set creates it.
    template <class T>
    std::unique_ptr<T> sub(const char *n, int logic, const char *sql, const char *fk, const QString &product)
    {
        subParams = {{QStringLiteral("_@FK_FIELD"), QLatin1String(fk)}, {QStringLiteral("_@FK_VALUE"), product}};
        std::unique_ptr<T> l(qobject_cast<T *>(AppIF->fmLista(
            AppIF->IConst(QLatin1String(n)), logic, AppIF->IConst(QLatin1String(sql)), &subParams, host.get())));
        EXPECT_NE(l, nullptr) << n;
        return l;
    }

    // The world's rows as shown, by product name in name order: "name:field:field ...".
    QString shown(const DemandWorld &w, std::initializer_list<const char *> fields) const
    {
        QStringList rows;
        vyn::widgets::GridBandedTableView &v = *list->btvMain;
        for (int r = 0; r < v.rowCount(); ++r) {
            const QString name = w.name(v.value(r, QStringLiteral("ID")).toString());
            if (name.isEmpty())
                continue;
            QString row = name;
            for (const char *f : fields)
                row += u':' + QString::number(v.value(r, QLatin1String(f)).toDouble());
            rows << row;
        }
        rows.sort();
        return rows.join(u' ');
    }
    // The login's stored demand of the world's products: "name:needed".
    QString stored(const DemandWorld &w) const
    {
        QStringList rows;
        for (const auto &[name, id] : w.product) {
            const QString needed = tekstZBazy(
                QStringLiteral("SELECT CAST(ILOSC_POTRZEBNA AS INTEGER) FROM ZAPOTRZEBOWANIE WHERE FK_ZPT_LGW = %1 "
                               "AND FK_ZPT_PRD = %2")
                    .arg(login)
                    .arg(id));
            if (!needed.isEmpty())
                rows << name + u':' + needed;
        }
        rows.sort();
        return rows.join(u' ');
    }
    static void tick(QListWidget *l, int item, bool on)
    {
        l->item(item)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    }
    // A user's choice in a picker: the item of that id chosen.
    static void choose(vyn::widgets::ComboBoxEdit *c, int id)
    {
        auto *combo = qobject_cast<QComboBox *>(c->inputWidget());
        ASSERT_NE(combo, nullptr);
        const int i = combo->findData(id);
        ASSERT_GE(i, 0) << id;
        combo->setCurrentIndex(i);
        Q_EMIT combo->activated(i);
    }
    static QString condition(const TvynConditions &c, const char *field)
    {
        QStringList values;
        const auto [from, to] = c.equal_range(QLatin1String(field));
        for (auto i = from; i != to; ++i)
            values << QString::number(int(i->second.Operator)) + u' ' + i->second.Value;
        return values.join(u'|');
    }

    int login = 0;
    QString savedRights;
    MessageRecorder messages{MessageRecorder::Expecting};
    QStringList expectedMessages;
    ProbeLog otherLogic;
    std::vector<std::unique_ptr<Swap<decltype(AppIF->Logs), TLog *>>> standIns;
    TAppMapa params, subParams;
    std::unique_ptr<QWidget> host;
    std::unique_ptr<TfmZptLst> list;
};

// ---- the generation ----

// Generation mode: "Generuj" with every filter on takes every line of the world; the list shows the
// products with demand only, each once, on the main warehouse's rows.
TEST_F(DemandList, GeneratingWithEveryFilterShowsEachDemandedProductOnce)
{
    const DemandWorld w;
    ASSERT_NE(open(false), nullptr);
    EXPECT_EQ(list->getTitle(), QStringLiteral(" · ZAPOTRZEBOWANIE GLOBALNE · "));
    EXPECT_EQ(list->cxgrMain->activeLevel(), list->cxgrMain->levelIndex(QStringLiteral("lvBand")));
    EXPECT_TRUE(list->btvMain->isFooterVisible());
    EXPECT_EQ(shown(w, {}), QString());
    list->sbGeneruj->click();
    EXPECT_EQ(stored(w), QStringLiteral("C:7 R1:10 R2:60 S:20"));
    EXPECT_EQ(shown(w, {"ILOSC_POTRZEBNA", "ILOSC_POTRZEBNA_ZO", "ILOSC_POTRZEBNA_RPR", "FK_MGZ"}),
              QStringLiteral("C:7:7:0:%1 R1:10:0:10:%1 R2:60:0:60:%1 S:20:0:20:%1").arg(w.w1));
    // The footer under the banded view's own columns: the count of the rows and the two values.
    QStringList footer;
    for (const vyn::widgets::SummaryItem &i : list->btvMain->footerSummaries())
        footer << i.column;
    EXPECT_EQ(footer, (QStringList{"btvMainKOD", "btvMainWARTOSC_BAZOWA_BRAK", "btvMainWARTOSC_BAZOWA_BRAK_RAZEM"}));
    EXPECT_TRUE(list->btvMain->footerText(0).startsWith(QString::number(list->btvMain->rowCount()) + u' '))
        << list->btvMain->footerText(0).toStdString();
    EXPECT_EQ(list->rdMain->FilterConditions.count(QStringLiteral("ILOSC_BRAKUJACA_DO_MIN_RAZEM")), 0u);
    EXPECT_EQ(condition(list->rdMain->Conditions, "FK_ZPT_LGW"), QStringLiteral("0 %1").arg(login));
    EXPECT_EQ(condition(list->rdMain->Conditions, "ILOSC_POTRZEBNA"), QStringLiteral("2 0"));
}

// The goods' band "Asortyment" stands first and keeps its place at the left while the figures'
// bands scroll past it; a column scrolled past stays a shown column.
TEST_F(DemandList, TheGoodsBandStaysAtTheLeftWhileTheFiguresScroll)
{
    const DemandWorld w;
    host->resize(1024, 700);
    ASSERT_NE(open(false), nullptr);
    list->resize(host->size());
    host->show();
    list->sbGeneruj->click();
    QCoreApplication::processEvents();
    vyn::widgets::GridBandedTableView &v = *list->btvMain;
    const int goods = v.bandIndex(QStringLiteral("Asortyment"));
    ASSERT_GE(goods, 0);
    EXPECT_TRUE(v.isBandFixed(goods));
    EXPECT_EQ(v.bandOrder().front(), goods);
    QScrollBar *bar = v.fixedColumnsScrollBar();
    ASSERT_TRUE(bar->isVisible());
    ASSERT_TRUE(bar->isEnabled());   // the figures do not fit at 1024 px
    const QRect before = v.bandRect(goods);
    ASSERT_FALSE(before.isEmpty());
    bar->setValue(bar->maximum());
    QCoreApplication::processEvents();
    EXPECT_EQ(v.bandRect(goods), before);
    EXPECT_FALSE(v.bandRect(v.bandIndex(QStringLiteral("Wszystkie magazyny"))).isEmpty());
    EXPECT_TRUE(v.isColumnVisible(v.columnIndex(QStringLiteral("ILOSC_POTRZEBNA"))));
    vyn::test::saveScreenshot(host.get(), QStringLiteral("zapotrzebowanie_asortyment_stoi"));
}

// The inputs of the generation as each mode and filter state gives them.
TEST_F(DemandList, TheGenerationsInputsFollowTheModeAndTheFilters)
{
    const DemandWorld w;
    const QString lgw = QString::number(login);
    struct Case
    {
        const char *what;
        bool ordering;
        bool customers, reservations, unplanned, planned, started;
        int order;              // 0: "WSZYSTKIE", 1: the world's customer order of C
        int production;         // 0: "WSZYSTKIE", 1: the order at 1
        bool week;              // week 23 chosen, else "-"
        int warehouse;          // 0: "WSZYSTKIE", 1: W2
        const char *expected;   // ZO, order, three states, production order, week, warehouse
    };
    const Case cases[] = {
        {"generation, all on", false, true, true, true, true, true, 0, 0, false, 0, "1 N 1 1 1 N N 0"},
        {"generation, customers off", false, false, true, true, true, true, 0, 0, false, 0, "0 N 1 1 1 N N 0"},
        {"generation, one order, week, W2", false, true, true, true, false, true, 1, 0, true, 1, "1 O 1 0 1 N 23 W"},
        {"generation, one production order", false, false, true, false, true, false, 0, 1, false, 0, "0 N 0 1 0 Z N 0"},
        {"generation, reservations off", false, true, false, true, true, true, 0, 1, true, 0, "1 N 0 0 0 N N 0"},
        {"ordering", true, true, true, true, true, true, 0, 0, false, 0, "1 N 0 0 0 N N 0"},
        {"ordering, one order, W2", true, false, false, false, false, false, 1, 0, false, 1, "1 O 0 0 0 N N W"},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        ASSERT_NE(open(k.ordering), nullptr);
        tick(list->clbZpt_Status, TfmZptLst::ZptZamowienia, k.customers);
        tick(list->clbZprpz_Status, TfmZptLst::ZprpzNiezaplanowana, k.unplanned);
        tick(list->clbZprpz_Status, TfmZptLst::ZprpzZaplanowana, k.planned);
        tick(list->clbZprpz_Status, TfmZptLst::ZprpzRozpoczeta, k.started);
        if (k.production)
            list->Zlecenia->ChangeId(w.orderP.toInt());
        if (k.week)
            qobject_cast<QComboBox *>(list->cbTydzien_Produkcyjny->inputWidget())->setCurrentText(QStringLiteral("23"));
        tick(list->clbZpt_Status, TfmZptLst::ZptRezerwacje, k.reservations);
        if (k.order)
            list->Zamowienia->ChangeId(w.orderC.toInt());
        if (k.warehouse)
            list->Magazyny->ChangeId(w.w2.toInt());
        const TAppMapa in = list->WejscieGenerowania();
        ASSERT_EQ(in.size(), 9u);
        EXPECT_EQ(in.at(QStringLiteral("PI_LGW_ID")), lgw);
        const auto code = [&](const char *key, const QString &mine, const char *letter) -> QString {
            const QString v = in.at(QLatin1String(key));
            return v == kNull ? QStringLiteral("N") : v == mine ? QLatin1String(letter) : v;
        };
        const QStringList got{in.at(QStringLiteral("PI_ZPT_ZO")),
                              code("PI_DEW_ID_ZAMOWIENIE", w.orderC, "O"),
                              in.at(QStringLiteral("PI_ZPT_ZPRPZ_NIEZAPLANOWANA")),
                              in.at(QStringLiteral("PI_ZPT_ZPRPZ_ZAPLANOWANA")),
                              in.at(QStringLiteral("PI_ZPT_ZPRPZ_ROZPOCZETA")),
                              code("PI_FK_ZPR", w.orderP, "Z"),
                              code("PI_DEW_TYDZIEN_PRODUKCYJNY", QString(), ""),
                              code("PI_MGZ_ID", w.w2, "W")};
        EXPECT_EQ(got.join(u' '), QLatin1String(k.expected));
    }
}

// Ordering mode generates when shown (customer orders' lines only) and again at once when the
// customer order changes; another warehouse only refreshes. Generation mode waits for "Generuj".
TEST_F(DemandList, OrderingModeRegeneratesOnTheOrderGenerationModeWaitsForGeneruj)
{
    const DemandWorld w;
    ASSERT_NE(open(true), nullptr);
    EXPECT_EQ(stored(w), QStringLiteral("C:7"));
    EXPECT_EQ(shown(w, {"ILOSC_POTRZEBNA"}), QStringLiteral("C:7"));
    // The picker offers the orders of the demand lines only.
    auto *orders = qobject_cast<QComboBox *>(list->cbFk_Dew_Zamowienie->inputWidget());
    ASSERT_NE(orders, nullptr);
    EXPECT_EQ(orders->itemText(0), QStringLiteral("WSZYSTKIE"));
    EXPECT_GE(orders->findData(w.orderC.toInt()), 1);
    EXPECT_GE(orders->findData(w.customerOrderP.toInt()), 1);
    // The order of P has no customer-order lines of its own: nothing of the world.
    choose(list->cbFk_Dew_Zamowienie, w.customerOrderP.toInt());
    EXPECT_EQ(stored(w), QString());
    EXPECT_EQ(shown(w, {}), QString());
    choose(list->cbFk_Dew_Zamowienie, w.orderC.toInt());
    EXPECT_EQ(stored(w), QStringLiteral("C:7"));
    // A mark on the stored row tells whether the next step generates again.
    const auto mark = [&] {
        exec(QStringLiteral("UPDATE ZAPOTRZEBOWANIE SET ILOSC_ZAMOWIONA_RAZEM = 999 WHERE FK_ZPT_LGW = %1 AND "
                            "FK_ZPT_PRD = %2")
                 .arg(login)
                 .arg(w.c));
    };
    mark();
    const int refreshes = list->RefreshCount;
    choose(list->cbFk_Mgz, w.w2.toInt());
    EXPECT_GT(list->RefreshCount, refreshes);
    EXPECT_EQ(shown(w, {"ILOSC_ZAMOWIONA", "FK_MGZ"}), QStringLiteral("C:999:%1").arg(w.w2));
    choose(list->cbFk_Dew_Zamowienie, 0);
    EXPECT_EQ(shown(w, {"ILOSC_ZAMOWIONA"}), QStringLiteral("C:0"));

    // Generation mode: pickers and check lists change nothing stored until "Generuj".
    ASSERT_NE(open(false), nullptr);
    mark();
    choose(list->cbFk_Dew_Zamowienie, w.orderC.toInt());
    choose(list->cbFk_Mgz, w.w2.toInt());
    tick(list->clbZpt_Status, TfmZptLst::ZptZamowienia, false);
    EXPECT_EQ(stored(w), QStringLiteral("C:7"));
    // The changed selections are marked until the next refresh.
    const QColor change = vyn::widgets::windowsColor(TfmZptLst::kKolorZmiany);
    EXPECT_EQ(change, QColor(255, 136, 136));
    EXPECT_EQ(list->clbZpt_Status->palette().color(QPalette::Base), change);
    list->Refresh(0);
    EXPECT_NE(list->clbZpt_Status->palette().color(QPalette::Base), change);
    EXPECT_EQ(stored(w), QStringLiteral("C:7"));
    EXPECT_EQ(shown(w, {"ILOSC_ZAMOWIONA", "FK_MGZ"}), QStringLiteral("C:999:%1").arg(w.w2));
    choose(list->cbFk_Dew_Zamowienie, 0);
    list->sbGeneruj->click();
    EXPECT_EQ(stored(w), QStringLiteral("R1:10 R2:60 S:20"));
}

// Without a login in progress the generation is refused (the procedure's code), nothing is written,
// and the list is refreshed anyway onto no rows.
TEST_F(DemandList, AGenerationWithoutALoginIsRefusedAndTheListStillRefreshes)
{
    const DemandWorld w;
    AppData->Wartosci().erase(QStringLiteral("ID"));
    ASSERT_NE(open(false), nullptr);
    EXPECT_EQ(condition(list->rdMain->Conditions, "FK_ZPT_LGW"), QStringLiteral("0 -1"));
    const QString rows = tekstZBazy(QStringLiteral("SELECT COUNT(*) FROM ZAPOTRZEBOWANIE"));
    const int refreshes = list->RefreshCount;
    list->sbGeneruj->click();
    EXPECT_GT(list->RefreshCount, refreshes);
    EXPECT_EQ(tekstZBazy(QStringLiteral("SELECT COUNT(*) FROM ZAPOTRZEBOWANIE")), rows);
    EXPECT_EQ(list->btvMain->rowCount(), 0);
    // The refusal's words come from the procedure messages' function (another module's, not loaded
    // here); never the engine's text.
    for (const QString &t : messages.texts())
        EXPECT_FALSE(t.contains(QStringLiteral("Firebird")) || t.contains(QStringLiteral("Kod komunikatu")))
            << t.toStdString();
    expectedMessages = messages.texts();
}

// ---- the conditions of each refresh ----

TEST_F(DemandList, TheWarehouseAndTheShortageConditionsOfEachRefresh)
{
    DemandWorld w;
    w.setProduct("R2", QStringLiteral("STAN_MIN = 50"));
    for (const bool ordering : {false, true}) {
        SCOPED_TRACE(ordering);
        ASSERT_NE(open(ordering), nullptr);
        if (!ordering)
            list->Generuj();
        // "WSZYSTKIE": the main warehouse's rows, "-" in its five cells, numbers over all warehouses.
        vyn::widgets::GridBandedTableView &v = *list->btvMain;
        ASSERT_GT(v.rowCount(), 0);
        EXPECT_EQ(condition(list->rdMain->FilterConditions, "FK_MGZ"), QStringLiteral("0 ") + w.w1);
        for (const char *f :
             {"STAN", "STAN_DYSPOZYCYJNY", "ILOSC_BRAKUJACA", "ILOSC_BRAKUJACA_DO_MIN", "WARTOSC_BAZOWA_BRAK"})
            EXPECT_EQ(vyn::views::wygladKomorki(v, 0, QLatin1String(f)).tekst.value_or(QStringLiteral("(value)")),
                      QStringLiteral("-"))
                << f;
        for (const char *f : {"STAN_RAZEM", "ILOSC_BRAKUJACA_RAZEM", "WARTOSC_BAZOWA_BRAK_RAZEM"})
            EXPECT_FALSE(vyn::views::wygladKomorki(v, 0, QLatin1String(f)).tekst.has_value()) << f;
        // Only shortages to the minimum over all warehouses, at once on the click.
        const QString all = ordering ? QStringLiteral("C:7") : QStringLiteral("C:7 R1:6 R2:10 S:20");
        const QString before = ordering ? QStringLiteral("C:7") : QStringLiteral("C:7 R1:6 R2:0 S:20");
        EXPECT_EQ(shown(w, {"ILOSC_BRAKUJACA_RAZEM"}), before);
        tick(list->clbTylkoBraki, 0, true);
        EXPECT_EQ(condition(list->rdMain->FilterConditions, "ILOSC_BRAKUJACA_DO_MIN_RAZEM"), QStringLiteral("2 0"));
        EXPECT_EQ(shown(w, {"ILOSC_BRAKUJACA_DO_MIN_RAZEM"}), all);
        w.setProduct("R2", QStringLiteral("STAN_MIN = 0"));
        list->Refresh(0);
        EXPECT_EQ(shown(w, {"ILOSC_BRAKUJACA_DO_MIN_RAZEM"}),
                  ordering ? QStringLiteral("C:7") : QStringLiteral("C:7 R1:6 S:20"));
        w.setProduct("R2", QStringLiteral("STAN_MIN = 50"));
        tick(list->clbTylkoBraki, 0, false);
        // A chosen warehouse shows its own figures.
        list->Magazyny->ChangeId(w.w2.toInt());
        list->Refresh(0);
        EXPECT_EQ(condition(list->rdMain->FilterConditions, "FK_MGZ"), QStringLiteral("0 ") + w.w2);
        EXPECT_FALSE(vyn::views::wygladKomorki(v, 0, QStringLiteral("STAN")).tekst.has_value());
        if (!ordering) {
            EXPECT_EQ(shown(w, {"STAN", "STAN_RAZEM"}), QStringLiteral("C:0:0 R1:0:4 R2:100:100 S:0:0"));
        }
    }
    // Without the main warehouse's setting "WSZYSTKIE" reads warehouse 0: nothing.
    AppData->Systemowe().erase(QStringLiteral("MGZ_GLOWNY"));
    ASSERT_NE(open(false), nullptr);
    EXPECT_EQ(condition(list->rdMain->FilterConditions, "FK_MGZ"), QStringLiteral("0 0"));
    EXPECT_EQ(list->btvMain->rowCount(), 0);
}

// ---- the filters' dependencies ----

TEST_F(DemandList, TheProductionOrderPickerFollowsTheTicks)
{
    const DemandWorld w;
    ASSERT_NE(open(false), nullptr);
    const struct
    {
        bool customers, planned, started, enabled;
    } cases[] = {{true, true, true, false},  {false, true, true, true},    {false, true, false, true},
                 {false, false, true, true}, {false, false, false, false}, {true, false, false, false}};
    for (const auto &k : cases) {
        SCOPED_TRACE(QStringLiteral("%1%2%3").arg(k.customers).arg(k.planned).arg(k.started).toStdString());
        tick(list->clbZprpz_Status, TfmZptLst::ZprpzZaplanowana, k.planned);
        tick(list->clbZprpz_Status, TfmZptLst::ZprpzRozpoczeta, k.started);
        tick(list->clbZpt_Status, TfmZptLst::ZptZamowienia, k.customers);
        list->Zlecenia->ChangeId(w.orderP.toInt());
        list->ControlsDep(1);
        EXPECT_EQ(list->cbFk_Zpr->isEnabled(), k.enabled);
        EXPECT_EQ(list->Zlecenia->GetId(), k.enabled ? w.orderP.toInt() : 0);
    }
    // Unticking "Rezerwacja dla produkcji" unticks the states and resets the order and the week.
    tick(list->clbZpt_Status, TfmZptLst::ZptZamowienia, false);
    for (int i = 0; i < 3; ++i)
        tick(list->clbZprpz_Status, i, true);
    list->Zlecenia->ChangeId(w.orderP.toInt());
    auto *weeks = qobject_cast<QComboBox *>(list->cbTydzien_Produkcyjny->inputWidget());
    ASSERT_NE(weeks, nullptr);
    EXPECT_EQ(weeks->itemText(0), QStringLiteral("-"));
    EXPECT_GE(weeks->findText(QStringLiteral("23")), 1);
    weeks->setCurrentText(QStringLiteral("23"));
    tick(list->clbZpt_Status, TfmZptLst::ZptRezerwacje, false);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(list->clbZprpz_Status->item(i)->checkState(), Qt::Unchecked) << i;
    EXPECT_EQ(list->Zlecenia->GetId(), 0);
    EXPECT_EQ(weeks->currentText(), QStringLiteral("-"));
    for (QWidget *k :
         std::initializer_list<QWidget *>{list->clbZprpz_Status, list->cbFk_Zpr, list->cbTydzien_Produkcyjny})
        EXPECT_FALSE(k->isEnabled()) << k->objectName().toStdString();
    EXPECT_EQ(list->StatusZprpz(), QStringLiteral("-2"));
    tick(list->clbZpt_Status, TfmZptLst::ZptRezerwacje, true);
    EXPECT_TRUE(list->clbZprpz_Status->isEnabled());

    // A section that does not exist says so and changes nothing.
    list->ControlsDep(4);
    expectedMessages << QStringLiteral("Próba wywołania nieistniejącej sekcji 4!");
    EXPECT_EQ(messages.texts(), expectedMessages);
    EXPECT_EQ(list->StatusZprpz(), QStringLiteral("-2"));
}

// The pickers offer what the demand lines hold: the weeks after "-", the customer orders of the lines,
// the production orders not finished (by their internal number where the kind numbers them so).
TEST_F(DemandList, ThePickersOfferTheDemandsOrdersAndWeeks)
{
    DemandWorld w;
    const QString finished = w.order(3, 0, 1);
    exec(QStringLiteral("UPDATE ZLECENIE_PRODUKCYJNE SET NUMER_WEWNETRZNY = 'WEW-' || ID WHERE ID IN (%1, %2)")
             .arg(w.orderP, w.orderS));
    const auto items = [](vyn::widgets::ComboBoxEdit *c) {
        QStringList out;
        auto *combo = qobject_cast<QComboBox *>(c->inputWidget());
        for (int i = 0; combo && i < combo->count(); ++i)
            out << combo->itemText(i).trimmed() + u'=' + combo->itemData(i).toString();
        return out;
    };
    const QString kind = tekstZBazy(QStringLiteral("SELECT DOKUMENT_OBCY_STATUS FROM DOKUMENTY WHERE KOD = 'ZPR'"));
    for (const int numbering : {0, 2}) {
        SCOPED_TRACE(numbering);
        exec(QStringLiteral("UPDATE DOKUMENTY SET DOKUMENT_OBCY_STATUS = %1 WHERE KOD = 'ZPR'").arg(numbering));
        ASSERT_NE(open(false), nullptr);
        const QStringList orders = items(list->cbFk_Zpr);
        ASSERT_FALSE(orders.isEmpty());
        EXPECT_EQ(orders.first(), QStringLiteral("WSZYSTKIE=0"));
        const QString p = numbering > 1 ? QStringLiteral("WEW-") + w.orderP : QStringLiteral("ZP-MRP-") + w.orderP;
        EXPECT_TRUE(orders.contains(p + u'=' + w.orderP)) << orders.join(u' ').toStdString();
        EXPECT_FALSE(orders.filter(QRegularExpression(QStringLiteral("=%1$").arg(finished))).size() > 0);
    }
    exec(QStringLiteral("UPDATE DOKUMENTY SET DOKUMENT_OBCY_STATUS = %1 WHERE KOD = 'ZPR'").arg(kind));
    const QStringList weeks = items(list->cbTydzien_Produkcyjny);
    ASSERT_FALSE(weeks.isEmpty());
    EXPECT_TRUE(weeks.first().startsWith(QStringLiteral("-=")));
    EXPECT_TRUE(weeks.filter(QRegularExpression(QStringLiteral("^23="))).size() == 1) << weeks.join(u' ').toStdString();
    const QStringList customers = items(list->cbFk_Dew_Zamowienie);
    EXPECT_EQ(customers.first(), QStringLiteral("WSZYSTKIE=0"));
    EXPECT_EQ(customers.filter(QRegularExpression(QStringLiteral("=(%1|%2)$").arg(w.orderC, w.customerOrderP))).size(),
              2);
    // A customer order without demand lines is not offered.
    const QString idle = w.customerOrder(true, 5);
    ASSERT_NE(open(false), nullptr);
    EXPECT_TRUE(
        items(list->cbFk_Dew_Zamowienie).filter(QRegularExpression(QStringLiteral("=%1$").arg(idle))).isEmpty());
}

// What each mode shows: the generation's filters and tabs, the rights' buttons and tab.
TEST_F(DemandList, TheModesAndTheRightsShowTheirControls)
{
    const DemandWorld w;
    // The orders' right shows "Zamów" and the orders' tab, the stock-editing right "Edytuj"; the
    // separator stands between the two only.
    const struct
    {
        bool ordering, rights, edit;
        const char *tabs;
    } cases[] = {{false, true, true, "Zlecenia produkcyjne|Komplety|Stany|Zamówienia"},
                 {true, true, true, "Stany|Zamówienia"},
                 {false, false, true, "Zlecenia produkcyjne|Komplety|Stany"},
                 {true, false, true, "Stany"},
                 {false, true, false, "Zlecenia produkcyjne|Komplety|Stany|Zamówienia"}};
    for (const auto &k : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(k.ordering).arg(k.rights).arg(k.edit).toStdString());
        QStringList rights{QStringLiteral("UPR_MRP")};
        if (k.rights)
            rights << QStringLiteral("UPR_ZMW_EWD");
        if (k.edit)
            rights << QStringLiteral("UPR_MGZ_ASR_EDC");
        AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = rights.join(u',');
        ASSERT_NE(open(k.ordering), nullptr);
        QStringList tabs;
        for (int i = 0; i < list->pcDetails->count(); ++i)
            if (list->pcDetails->isTabVisible(i))
                tabs << list->pcDetails->tabText(i);
        EXPECT_EQ(tabs.join(u'|'), QString::fromUtf8(k.tabs));
        EXPECT_EQ(!list->sbZamowienie->isHidden(), k.rights);
        EXPECT_EQ(!list->sbEdytuj->isHidden(), k.edit);
        EXPECT_EQ(!list->bvl1->isHidden(), k.edit && k.rights);
        for (QWidget *c : std::initializer_list<QWidget *>{list->sbGeneruj, list->clbZpt_Status, list->clbZprpz_Status,
                                                           list->cbFk_Zpr, list->cbTydzien_Produkcyjny})
            EXPECT_EQ(!c->isHidden(), !k.ordering) << c->objectName().toStdString();
        for (QWidget *c :
             std::initializer_list<QWidget *>{list->clbTylkoBraki, list->cbFk_Dew_Zamowienie, list->cbFk_Mgz})
            EXPECT_FALSE(c->isHidden()) << c->objectName().toStdString();
        // The tabs' lists are this module's (the stock tab's module is not loaded here).
        EXPECT_EQ(list->Zakladki->Lista(0) != nullptr, !k.ordering);
        EXPECT_EQ(dynamic_cast<TfmZptZmwLst *>(list->Zakladki->Lista(3)) != nullptr, k.rights);
    }
}

// "Zamów": nothing to order without a row, only a refresh; with one the logic's hook 0 gets the
// product and the login.
TEST_F(DemandList, ZamowReachesHookZeroWithTheLoginOnlyWithARow)
{
    const DemandWorld w;
    auto probe = std::make_unique<ProbeLog>();
    const Swap<decltype(AppIF->Logs), TLog *> logic(AppIF->Logs, IDX("MI_ZPT"), probe.get());
    ASSERT_NE(open(true), nullptr);
    // No row: the world's demand deleted, the list refreshed empty.
    exec(QStringLiteral("DELETE FROM ZAPOTRZEBOWANIE WHERE FK_ZPT_LGW = %1").arg(login));
    list->Refresh(0);
    ASSERT_EQ(list->btvMain->rowCount(), 0);
    int refreshes = list->RefreshCount;
    list->sbZamowienie->click();
    EXPECT_EQ(probe->calls, QStringList());
    EXPECT_GT(list->RefreshCount, refreshes);

    list->Generuj();
    ASSERT_GT(list->btvMain->rowCount(), 0);
    const int id = list->BiezaceId();
    ASSERT_GT(id, 0);
    refreshes = list->RefreshCount;
    list->sbZamowienie->click();
    EXPECT_EQ(probe->calls, QStringList{QStringLiteral("%1:%2").arg(id).arg(login)});
    EXPECT_GT(list->RefreshCount, refreshes);
}

// ---- the tabs ----

// Every refresh of the generation mode hands the filters to the two demand tabs; the command
// replaces their conditions, never stacks them.
TEST_F(DemandList, TheDemandTabsTakeTheFiltersWithoutStacking)
{
    const DemandWorld w;
    ASSERT_NE(open(false), nullptr);
    auto *byOrder = dynamic_cast<TfmZptZprLst *>(list->Zakladki->Lista(0));
    auto *bySet = dynamic_cast<TfmZptPrdLst *>(list->Zakladki->Lista(1));
    ASSERT_NE(byOrder, nullptr);
    ASSERT_NE(bySet, nullptr);
    EXPECT_EQ(byOrder->getTitle(), QStringLiteral(" · ZAPOTRZEBOWANIE WEDŁUG ZLECEŃ PRODUKCYJNYCH · "));
    EXPECT_EQ(bySet->getTitle(), QStringLiteral(" · ZAPOTRZEBOWANIE WEDŁUG ZAMÓWIONYCH KOMPLETÓW · "));
    // The conditions on the states, the production order (the row's ID in the first list) and the week.
    const auto commandConditions = [&](TxfmListaBazowa *l) {
        const char *order = l == byOrder ? "ID" : "FK_ZPR";
        return QStringList{condition(l->rdMain->Conditions, "ZPRPZ_STATUS"), condition(l->rdMain->Conditions, order),
                           condition(l->rdMain->Conditions, "DEW_TYDZIEN_PRODUKCYJNY")}
            .join(u';');
    };
    list->Refresh(0);
    list->Refresh(0);
    EXPECT_EQ(commandConditions(byOrder), QStringLiteral("9 -2,-1,0,1,2;;"));
    EXPECT_EQ(commandConditions(bySet), QStringLiteral("9 -2,-1,0,1,2;;"));
    EXPECT_EQ(condition(byOrder->rdMain->Conditions, "FK_LGW"), QStringLiteral("0 %1").arg(login));
    EXPECT_EQ(condition(bySet->rdMain->Conditions, "FK_LGW"), QString());

    // A production order and a week, sent twice: one condition of each; the order is the row's ID in
    // the production-order list.
    TAppMapa filters{{QStringLiteral("ZPRPZ_STATUS"), QStringLiteral("-2,1")},
                     {QStringLiteral("FK_ZPR"), w.orderP},
                     {QStringLiteral("DEW_TYDZIEN_PRODUKCYJNY"), QStringLiteral("23")}};
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(byOrder->ExecCmd(QStringLiteral("aktualizuj_warunki"), &filters), 1);
        EXPECT_EQ(bySet->ExecCmd(QStringLiteral("aktualizuj_warunki"), &filters), 1);
    }
    EXPECT_EQ(commandConditions(byOrder), QStringLiteral("9 -2,1;0 %1;0 23").arg(w.orderP));
    EXPECT_EQ(commandConditions(bySet), QStringLiteral("9 -2,1;0 %1;0 23").arg(w.orderP));
    // An empty state list drops its condition.
    filters = {{QStringLiteral("ZPRPZ_STATUS"), QString()},
               {QStringLiteral("FK_ZPR"), QStringLiteral("0")},
               {QStringLiteral("DEW_TYDZIEN_PRODUKCYJNY"), QStringLiteral("-")}};
    EXPECT_EQ(byOrder->ExecCmd(QStringLiteral("aktualizuj_warunki"), &filters), 1);
    EXPECT_EQ(commandConditions(byOrder), QStringLiteral(";;"));

    // Another command: its message, 0, the conditions as they were.
    EXPECT_EQ(bySet->ExecCmd(QStringLiteral("odswiez"), &filters), 0);
    expectedMessages << QStringLiteral("Wywołanie nieznanego polecenia!");
    EXPECT_EQ(messages.texts(), expectedMessages);
    EXPECT_EQ(commandConditions(bySet), QStringLiteral("9 -2,1;0 %1;0 23").arg(w.orderP));
}

// The production-order tab sums the product's demand per order: an order's shortage is 0 where the
// available stock covers its unreserved demand; a production order chosen keeps its own row.
TEST_F(DemandList, TheProductionOrderTabSumsPerOrderWithItsShortage)
{
    DemandWorld w;
    // R1 a second time in the order at 0: R1 then 10 in order P and 5 in order S, 4 available.
    w.consume(w.itemS, w.recipeS, "R1", 5);
    ASSERT_NE(open(false), nullptr);
    list->Generuj();
    const auto byOrder = sub<TfmZptZprLst>("MI_ZPTZPR", -1, "MI_ZPTZPR", "FK_PRD", w.id("R1"));
    ASSERT_NE(byOrder, nullptr);
    const auto rows = [&](const QString &product) {
        byOrder->ChangeFkValue(product);
        QStringList out;
        vyn::widgets::GridTableView &v = *byOrder->tvMain;
        for (int r = 0; r < v.rowCount(); ++r)
            out << v.value(r, QStringLiteral("ID")).toString() + u':'
                    + QString::number(v.value(r, QStringLiteral("ILOSC_POTRZEBNA")).toDouble()) + u':'
                    + QString::number(v.value(r, QStringLiteral("ILOSC_BRAKUJACA")).toDouble());
        out.sort();
        return out.join(u' ');
    };
    const auto pair = [](const QString &a, const QString &b) -> QString { return a < b ? a + u' ' + b : b + u' ' + a; };
    EXPECT_EQ(rows(w.id("R1")), pair(w.orderP + QStringLiteral(":10:6"), w.orderS + QStringLiteral(":5:1")));
    EXPECT_EQ(rows(w.id("R2")), w.orderS + QStringLiteral(":60:0"));
    TAppMapa filters{{QStringLiteral("ZPRPZ_STATUS"), QStringLiteral("-2,-1,0,1,2")},
                     {QStringLiteral("FK_ZPR"), w.orderS},
                     {QStringLiteral("DEW_TYDZIEN_PRODUKCYJNY"), QStringLiteral("-")}};
    byOrder->ExecCmd(QStringLiteral("aktualizuj_warunki"), &filters);
    EXPECT_EQ(rows(w.id("R1")), w.orderS + QStringLiteral(":5:1"));
    // Another login's demand is not this list's.
    exec(QStringLiteral("DELETE FROM ZAPOTRZEBOWANIE WHERE FK_ZPT_LGW = %1").arg(login));
    EXPECT_EQ(rows(w.id("R1")), QString());
}

// The supplier-order tab: the product's open lines of approved and draft supplier orders; a line
// fully realised or with nothing left is not listed; editing a line edits its order.
TEST_F(DemandList, TheSupplierOrderTabListsOpenLinesAndEditsTheirOrder)
{
    const DemandWorld w;
    const auto order = [&](const char *lines) {
        const QString dew = next("G_DEW_ID");
        exec(QStringLiteral("INSERT INTO DOKUMENTY_EWIDENCJA (ID, KOD, FK_DKM, FK_MGZ, FK_KNT, FK_WLT, "
                            "DATA_WYSTAWIENIA) SELECT %1, 'ZD/%1', ID, %2, 1, 1, '2027-01-01' FROM DOKUMENTY WHERE "
                            "KOD = 'ZD'")
                 .arg(dew, w.w1));
        exec(
            QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM, "
                           "ILOSC_ZAMOWIONA, RD_ILOSC_ZREALIZOWANA, STATUS_REALIZACJI) SELECT NEXT VALUE FOR G_DPZ_ID, "
                           "%1, %2, 1, 'P', Q, Q, Q, R, S FROM (%3) L")
                .arg(dew, w.id("R1"), QLatin1String(lines)));
        return dew;
    };
    // Open: 5 of nothing realised; 5 of 2; not listed: 5 of 5, and one marked realised.
    const QString open1 = order("SELECT 5 AS Q, 0 AS R, 0 AS S FROM RDB$DATABASE UNION ALL SELECT 5, 5, 0 FROM "
                                "RDB$DATABASE");
    const QString open2 = order("SELECT 5 AS Q, 2 AS R, 0 AS S FROM RDB$DATABASE UNION ALL SELECT 5, 0, 1 FROM "
                                "RDB$DATABASE");
    auto probe = std::make_unique<ProbeLog>();
    const Swap<decltype(AppIF->Logs), TLog *> documents(AppIF->Logs, IDX("MI_DEW"), probe.get());
    ASSERT_NE(open(false), nullptr);
    auto *tab = dynamic_cast<TfmZptZmwLst *>(list->Zakladki->Lista(3));
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->getTitle(), QStringLiteral(" · ZAMÓWIENIA · "));
    const auto lines = sub<TfmZptZmwLst>("MI_ZPTZMW", IDX("MI_DEW"), "MI_DPZSZ", "FK_PRD", w.id("R1"));
    ASSERT_NE(lines, nullptr);
    for (QToolButton *b : {lines->sbDodaj, lines->sbKlonuj, lines->sbUsun})
        EXPECT_TRUE(b->isHidden()) << b->objectName().toStdString();
    lines->ChangeFkValue(w.id("R1"));
    vyn::widgets::GridTableView &v = *lines->tvMain;
    QStringList shownLines;
    for (int r = 0; r < v.rowCount(); ++r)
        shownLines << v.value(r, QStringLiteral("DEW_KOD")).toString().trimmed() + u':'
                + QString::number(v.value(r, QStringLiteral("ILOSC_ZREALIZOWANA")).toDouble());
    shownLines.sort();
    EXPECT_EQ(shownLines.join(u' '), QStringLiteral("ZD/%1:0 ZD/%2:2").arg(open1, open2));
    // The line of the second order edited: its order's form.
    const int line = tekstZBazy(QStringLiteral("SELECT ID FROM DOKUMENTY_POZYCJE WHERE FK_DEW = %1 AND "
                                               "RD_ILOSC_ZREALIZOWANA = 2")
                                    .arg(open2))
                         .toInt();
    ASSERT_GT(line, 0);
    lines->Refresh(line);
    ASSERT_EQ(lines->BiezaceId(), line);
    TAppMapa values, params;
    EXPECT_EQ(lines->EdytujRekord(&values, &params), 1);
    EXPECT_EQ(probe->calls, QStringList{QStringLiteral("Edytuj:") + open2});
}

// ---- pictures ----

// The list in generation mode on each of its four tabs, and in ordering mode.
TEST_F(DemandList, DISABLED_Pictures)
{
    const DemandWorld w;
    host->resize(1900, 800);
    ASSERT_NE(open(false), nullptr);
    list->Generuj();
    host->show();
    for (int i = 0; i < 4; ++i) {
        list->pcDetails->setCurrentIndex(i);
        QCoreApplication::processEvents();
        vyn::test::saveScreenshot(host.get(), QStringLiteral("zapotrzebowanie_generowanie_%1").arg(i));
    }
    ASSERT_NE(open(true), nullptr);
    QCoreApplication::processEvents();
    vyn::test::saveScreenshot(host.get(), QStringLiteral("zapotrzebowanie_zamawianie"));
}

}   // namespace demand_list_test
