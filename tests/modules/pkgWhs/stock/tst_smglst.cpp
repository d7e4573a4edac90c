// SPDX-License-Identifier: GPL-3.0-or-later
// The stock-level list on the test program's database, stock made by approving documents: its
// filters, the warehouses by rights, the colours, the change of warehouse with its dependent tabs
// and issue documents, the stocktaking lock, the spare-parts mode and the actions, every other
// module's entry a recording stand-in.

#include "PluralForms.h"
#include "uvynPomocLogiki.h"
#include "StnTestSupport.h"

#include "AppIFZastepca.h"
#include "DataSetModel.h"
#include "EditorTypes.h"
#include "FbQuery.h"
#include "GridTableView.h"
#include "Regional.h"
#include "Screenshots.h"
#include "uStnKomorki.h"
#include "ufmSmgLst.h"
#include "uvynDbControls2.h"
#include "uvynRefreshData.h"
#include "uvynRejestracjaModulu.h"
#include "uvynView.h"
#include "uvynZakladki.h"
#include "uxfmListaZalezna.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace whs_test;

// What the stand-ins saw: the frame or entry, the record id and the parameters.
struct Wywolanie
{
    QString kto;
    // 0 where the call carries no record id: the commands to dependent lists and EdytujWiele.
    int id;
    TAppMapa parametry;
};
std::vector<Wywolanie> g_wywolania;

// A dependent list recording the commands it gets.
class ListaZapisujaca : public TxfmListaZalezna
{
public:
    using TxfmListaZalezna::TxfmListaZalezna;
    // Records the command with the frame's own index, for example "aktualizuj_warunki:12" for a
    // frame whose MainIndex is 12. The map is copied without a null check, so the sender must pass
    // one.
    int ExecCmd(const QString &command, TAppMapa *values) override
    {
        g_wywolania.push_back({command + u':' + QString::number(MainIndex), 0, *values});
        return 1;
    }
};

// A logic object whose operations record their call and answer `wynik`.
struct LogikaZapisujaca : TLog
{
    // Installs a recorder for each operation number listed; a call is logged as name, dot, number,
    // so LogDpz with operation 1 gives "LogDpz.1". The recorders capture this, so the object has
    // to outlive its registration. They read wynik at the moment of the call, which lets a test
    // change the answer after construction.
    LogikaZapisujaca(const char *kto, int identyfikator, std::initializer_list<int> operacje)
        : TLog(identyfikator),
          nazwa(QLatin1String(kto))
    {
        for (int k : operacje)
            UstawOperacje(k, [this, k](TAppMapa *p, QWidget *, int id, TAppMapa *) {
                g_wywolania.push_back({nazwa + u'.' + QString::number(k), id, p ? *p : TAppMapa{}});
                return wynik;
            });
    }
    using TLog::UstawOperacje;
    int Edytuj(int id, TAppMapa *params, TAppMapa *, QWidget *) override
    {
        g_wywolania.push_back({nazwa + QStringLiteral(".Edytuj"), id, *params});
        return 1;
    }
    // Joins both maps into one record. insert does not replace existing keys, so where params and
    // wartosci share a key, the value from params is the one recorded.
    int EdytujWiele(TAppMapa *params, TAppMapa *wartosci, QWidget *) override
    {
        TAppMapa oba = *params;
        oba.insert(wartosci->begin(), wartosci->end());
        g_wywolania.push_back({nazwa + QStringLiteral(".EdytujWiele"), 0, oba});
        return 1;
    }
    QString nazwa;
    // The answer of the operations installed by the constructor. Edytuj and EdytujWiele ignore it
    // and return 1.
    int wynik = 1;
};

// Takes the space-joined text of wiersze apart again and keeps the codes with the prefix, in grid
// order. The prefix hides products that other tests left in the database. It works only for codes
// without spaces, since a space would split one code in two.
QString kody(const TxfmListaBazowa &lista, const QString &prefiks)
{
    QStringList w;
    for (const QString &k : wiersze(lista, QStringLiteral("PRD_KOD")).split(u' ', Qt::SkipEmptyParts))
        if (k.startsWith(prefiks))
            w << k;
    return w.join(u' ');
}

// Reads the texts from the QComboBox inside the editor. If the input widget is of another class
// the result is an empty list, just as for a picker without entries.
QStringList pozycje(const vyn::widgets::ComboBoxEdit *c)
{
    QStringList p;
    if (const auto *lista = qobject_cast<const QComboBox *>(c->inputWidget()))
        for (int i = 0; i < lista->count(); ++i)
            p << lista->itemText(i).trimmed();
    return p;
}

class SmgLst : public StanyBaza
{
protected:
    static void SetUpTestSuite()
    {
        // Has to be called explicitly, because this static method hides the one of the base class.
        StanyBaza::SetUpTestSuite();
        // The product logic of the catalogue plug-in, which this program does not load.
        static LogikaZapisujaca produkty("LogPrd", IDX("MI_PRD"), {5, 6});
        // The recorder is static because its address stays in AppIF->Logs after this suite ends.
        // It is registered before the first fixture is built, so the base class's
        // zastepcaProduktow finds it there and keeps it instead of the bare products' logic.
        if (!AppIF->Logs.Val(IDX("MI_PRD")))
            AppIF->Logs.InsOvr(IDX("MI_PRD"), &produkty);
    }
    void SetUp() override
    {
        StanyBaza::SetUp();
        g_wywolania.clear();
        // Set after the base SetUp, which grants a smaller set of rights. TearDown of the base
        // class empties them again.
        prawa(QStringLiteral(
            "UPR_MGZ UPR_MGZ_DST UPR_MGZ_WDN UPR_MGZ_WSZ UPR_SPR_CSP_IMD UPR_SPR_ECNSP UPR_MGZ_STN_INW"));
        AppData->Magazyn()[QStringLiteral("ID")] = QStringLiteral("1");
    }

    // Passes the products' logic, so the list is not opened read-only. A null result goes through
    // unchanged and is caught by the caller's ASSERT.
    std::unique_ptr<TfmSmgLst> stany(TAppMapa parametry = {})
    {
        auto lista = otworz<TfmSmgLst>("MI_SMG", IDX("MI_PRD"), "MI_SMG", std::move(parametry));
        if (lista)
            lista->resize(1200, 600);
        return lista;
    }
};

// The filter buttons, the trade switch, the active switch, base and template products.
TEST_F(SmgLst, FiltryAsortymentu)
{
    const int a = towar(QStringLiteral("J8F-A"), QStringLiteral("DO_SPRZEDAZY"), QStringLiteral("1"));
    const int b = towar(QStringLiteral("J8F-B"));
    const int c = towar(QStringLiteral("J8F-C"), QStringLiteral("NIEAKTYWNY"), QStringLiteral("1"));
    const int d = towar(QStringLiteral("J8F-D"), QStringLiteral("PRODUKT_DEFINIOWALNY_SZABLON"), QStringLiteral("1"));
    const int e = towar(QStringLiteral("J8F-E"));
    // B alone gets no receipt, so it stands for a product without stock. C and D do get one: when
    // they are missing from the list, it is because of their inactive and template flags and not
    // for lack of stock.
    for (int p : {a, c, d, e})
        ruch("PZ", p, QStringLiteral("4"));
    (void)b;

    auto lista = stany();
    ASSERT_TRUE(lista);
    EXPECT_EQ(lista->getTitle(), QStringLiteral(" · STANY MAGAZYNOWE · "));
    EXPECT_TRUE(lista->paFilters2->isHidden());
    const QString prefiks = QStringLiteral("J8F-");
    EXPECT_EQ(kody(*lista, prefiks), QStringLiteral("J8F-A J8F-E"));
    // Showing products without stock adds B, but C and D stay out: the inactive and template
    // conditions hold independently of the stock one.
    lista->sbStanyZerowe->click();
    EXPECT_EQ(kody(*lista, prefiks), QStringLiteral("J8F-A J8F-B J8F-E"));
    // Only A was written with DO_SPRZEDAZY 1, so B and E drop out.
    lista->btAsortymentHandlowy->click();
    EXPECT_EQ(kody(*lista, prefiks), QStringLiteral("J8F-A"));
    lista->btAsortymentNiehandlowy->click();
    lista->btAsortymentNaStanie->click();
    // After the two clicks A is listed next to E although only A is a trade product, while B is
    // gone again for want of stock.
    EXPECT_EQ(kody(*lista, prefiks), QStringLiteral("J8F-A J8F-E"));
    QCoreApplication::sendPostedEvents();   // the footer's count follows the rows
    EXPECT_EQ(lista->tvMain->footerText(0),
              vyn::rtl::agreeCountNoun(QStringLiteral("%1 pozycji").arg(lista->tvMain->rowCount()),
                                       lista->tvMain->rowCount()));

    // ZAKUP starts on the whole assortment; a caller's right of editing stays.
    auto zakup =
        stany({{QStringLiteral("ZAKUP"), QStringLiteral("1")}, {QStringLiteral("_@UR_UPDATE"), QStringLiteral("X")}});
    ASSERT_TRUE(zakup);
    EXPECT_TRUE(zakup->sbStanyZerowe->isChecked());
    EXPECT_EQ(kody(*zakup, prefiks), QStringLiteral("J8F-A J8F-B J8F-E"));
    // The right passed by the caller survives the opening, while those for inserting and deleting,
    // which the caller did not pass, are filled in by the list.
    EXPECT_EQ(AppLog::vynValue(zakup->Params, QStringLiteral("_@UR_UPDATE")), QStringLiteral("X"));
    EXPECT_EQ(AppLog::vynValue(zakup->Params, QStringLiteral("_@UR_INSERT")), QStringLiteral("UPR_MGZ_ASR_EDC"));
    EXPECT_EQ(AppLog::vynValue(zakup->Params, QStringLiteral("_@UR_DELETE")), QStringLiteral("UPR_MGZ_ASR_USW"));
    host->show();
    zrzut(host.get(), "smglst.png");
}

// Left open and untouched, the list reads its first block only: the server sorts by the product code
// and counts the footer's rows over the whole list.
TEST_F(SmgLst, BezczynnaListaCzytaPierwszyBlok)
{
    constexpr int kTowarow = 700;
    // One block executed on the server instead of 700 separate inserts. The counter runs from 0 to
    // 699 and is padded to four digits, giving J9B-0000 to J9B-0699, so the codes sort as text in
    // the order of their numbers.
    wykonaj(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN "
                           "INSERT INTO PRODUKTY (ID, KOD, NAZWA, KONTROLUJ_STAN) VALUES (NEXT VALUE FOR G_PRD_ID, "
                           "'J9B-' || LPAD(:I, 4, '0'), 'J9B', 1); I = I + 1; END END")
                .arg(kTowarow));
    // Declared before the list, so it runs after the list is destroyed, and also when an ASSERT
    // ends the test early. Left behind, 700 products would lengthen the lists of the tests that
    // follow.
    struct Sprzatanie
    {
        ~Sprzatanie() { wykonajWBazie(QStringLiteral("DELETE FROM PRODUKTY WHERE KOD STARTING WITH 'J9B-'"), nullptr); }
    } sprzatanie;

    // ZAKUP: the whole assortment, the new products without stock among it.
    auto lista = stany({{QStringLiteral("ZAKUP"), QStringLiteral("1")}});
    ASSERT_TRUE(lista);
    // The count waits for the first screen: none runs while the list opens (not in the wait window
    // of a later requery either), one after.
    EXPECT_EQ(lista->SummaryCount, 0) << "footer counts run while the list opened";
    // Each round waits for at least one event, and 100 rounds are the limit, so a fetch that keeps
    // going cannot hold the test forever. If it is still running then, the check of isFetchingAll
    // further down fails. The extra processEvents afterwards lets the count that waits for the
    // first screen run.
    for (int i = 0; i < 100 && lista->mdMain->isFetchingAll(); ++i)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents();
    EXPECT_EQ(lista->SummaryCount, 1) << "footer counts once the list is shown";
    // The count reads the list's count view, not the stock view with its prices and figures.
    EXPECT_EQ(lista->WidokPodsumowan({QStringLiteral("PRD_KOD")}, true), QStringLiteral("V_STANY_MAGAZYNOWE_LICZBA"));

    // The reference figures use the list's own view and its current WHERE, so they cover exactly
    // the rows the list stands for, whatever its filters add.
    const QString zrodlo = QStringLiteral(" FROM ") + lista->View->getName() + lista->rdMain->ShowWhere();
    const int wszystkich = wartosc(QStringLiteral("SELECT COUNT(*)") + zrodlo).toInt();
    // A precondition for the checks below: the list must hold more than the 700 added products, or
    // reading a single block would prove little.
    ASSERT_GT(wszystkich, kTowarow);
    EXPECT_TRUE(lista->tvMain->gridMode());
    EXPECT_FALSE(lista->mdMain->isFetchingAll());
    EXPECT_LE(lista->iqMain->recordCount(), lista->iqMain->fetchBlockSize()) << "rows read by the idle list";
    // Only the first block has been read, so sorting on the client could order no more than that
    // block. A first row equal to the smallest code of the whole list shows that the server did
    // the sorting.
    EXPECT_EQ(lista->tvMain->value(0, QStringLiteral("tvMainPRD_KOD")).toString().trimmed(),
              wartosc(QStringLiteral("SELECT MIN(PRD_KOD)") + zrodlo).toString().trimmed())
        << "the server's order";
    EXPECT_TRUE(lista->tvMain->isFooterVisible());
    // The space after the number matters: without it a count of 70 would also match a footer that
    // begins with 705.
    EXPECT_TRUE(
        lista->tvMain->footerText(0).startsWith(vyn::rtl::FormatFloat(QStringLiteral("# ##0"), wszystkich) + u' '))
        << lista->tvMain->footerText(0).toStdString();
}

// The footer's count stays the rows' count through sorts, the in-stock filter, a change of warehouse
// and new stock: a requery that changes the order only keeps it (no count runs), any other counts again.
TEST_F(SmgLst, LicznikStopkiPoSortowaniuFiltrzeIMagazynie)
{
    const int b = magazyn(QStringLiteral("J8-LQ"), QStringLiteral("J8Q"));
    QList<int> towary;
    for (const char *kod : {"J8Q-A", "J8Q-B", "J8Q-C", "J8Q-D"})
        towary << towar(QLatin1String(kod));
    for (int p : towary)
        ruch("PZ", p, QStringLiteral("2"));
    // In the second warehouse only J8Q-B has stock, so changing the warehouse changes the number
    // of rows as well as their content.
    ruch("PZ", towary[1], QStringLiteral("5"), b);
    // Has no stock yet; it is received in the middle of the steps to make the list longer.
    const int pozniejszy = towar(QStringLiteral("J8Q-E"));

    auto lista = stany();
    ASSERT_TRUE(lista);
    ASSERT_TRUE(lista->tvMain->gridMode()) << "a sort is the server's requery";
    // Lets the fetching and the delayed count finish before the counters are read. Without it, a
    // step's count could run later and be charged to the next step.
    const auto poWydarzeniach = [&] {
        for (int i = 0; i < 100 && lista->mdMain->isFetchingAll(); ++i)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::processEvents();
    };
    // Builds a step to be run later, so the column and the direction are captured by value;
    // references to these parameters would dangle once sortuj has returned.
    const auto sortuj = [](const char *pole, Qt::SortOrder kierunek) {
        return [pole, kierunek](TfmSmgLst &l) {
            l.tvMain->setSortKeys({{l.ZnajdzKolumne(QLatin1String(pole)), kierunek}});
        };
    };
    // The stock switches: their conditions join the list's WHERE.
    const auto stanyZerowe = [](TfmSmgLst &l) { l.sbStanyZerowe->click(); };
    const auto naStanie = [](TfmSmgLst &l) { l.btAsortymentNaStanie->click(); };
    // Choosing an id in code is followed by the picker's change handler called by hand; the tests
    // use this pair wherever they change the warehouse.
    const auto wMagazynie = [](int mgz) {
        return [mgz](TfmSmgLst &l) {
            l.Magazyny->ChangeId(mgz);
            l.cbFk_MgzPropertiesChange();
        };
    };
    // The steps build on one another, so their order matters: each starts with the filter,
    // warehouse and sort that the previous ones left. Sorts keep the set of rows and expect no
    // count; a filter, a warehouse or a refresh may change it and expects one.
    const struct
    {
        const char *krok;
        std::function<void(TfmSmgLst &)> akcja;
        bool liczy;   // a count statement runs
    } kroki[] = {
        {"sort by code descending", sortuj("PRD_KOD", Qt::DescendingOrder), false},
        {"sort by name", sortuj("NAZWA", Qt::AscendingOrder), false},
        {"products without stock shown", stanyZerowe, true},
        {"sort with them", sortuj("PRD_KOD", Qt::AscendingOrder), false},
        {"another warehouse", wMagazynie(b), true},
        {"sort in that warehouse", sortuj("PRD_KOD", Qt::DescendingOrder), false},
        {"in stock only again", naStanie, true},
        {"stock received, the list refreshed",
         [&](TfmSmgLst &l) {
             // The second warehouse is picked and only products in stock are shown, so this
             // receipt brings J8Q-E into the list beside J8Q-B. A footer count that was kept would
             // now be wrong.
             ruch("PZ", pozniejszy, QStringLiteral("1"), b);
             l.Refresh(0);
         },
         true},
        {"sort after the refresh", sortuj("NAZWA", Qt::DescendingOrder), false},
        {"back to the first warehouse", wMagazynie(1), true},
    };
    poWydarzeniach();
    ASSERT_EQ(lista->SummaryCount, 1) << "the count after the first screen";
    int liczenia = 1;
    int zapytania = lista->RefreshCount;
    for (const auto &k : kroki) {
        SCOPED_TRACE(k.krok);
        k.akcja(*lista);
        poWydarzeniach();
        // Makes sure the sorts really read the rows again. If they did not, an unchanged number of
        // counts would say nothing about the count being kept.
        EXPECT_GT(lista->RefreshCount, zapytania) << "the rows read again";
        zapytania = lista->RefreshCount;
        // A running total: one count from the opening and one for each of the five steps marked
        // true, so 6 at the end. A superfluous count at any step shows up there and at every step
        // after it.
        liczenia += k.liczy ? 1 : 0;
        EXPECT_EQ(lista->SummaryCount, liczenia);
        const int wierszy =
            wartosc(QStringLiteral("SELECT COUNT(*) FROM ") + lista->View->getName() + lista->rdMain->ShowWhere())
                .toInt();
        // Guards the comparison below against passing on an empty list, where the footer and the
        // query would agree on 0.
        ASSERT_GT(wierszy, 0);
        EXPECT_TRUE(
            lista->tvMain->footerText(0).startsWith(vyn::rtl::FormatFloat(QStringLiteral("# ##0"), wierszy) + u' '))
            << lista->tvMain->footerText(0).toStdString() << " against " << wierszy;
    }
    // The last sort was by NAZWA descending, and towar writes the code as the name as well, hence
    // D to A. J8Q-E is missing because its only stock is in the other warehouse.
    EXPECT_EQ(kody(*lista, QStringLiteral("J8Q-")), QStringLiteral("J8Q-D J8Q-C J8Q-B J8Q-A"))
        << "the last sort's order";
}

// The warehouses offered by the two rights; the picker is enabled by the first only.
TEST_F(SmgLst, MagazynyWedlugPraw)
{
    // The default warehouse is what a user without either right is left with, so it has to be
    // known before the cases are worked out.
    AppData->Uzytkownik()[QStringLiteral("MGZ_DOMYSLNY")] = QStringLiteral("1");
    // Gets the codes in one query as text joined with '|' and splits it. Sorting here and on the
    // offered list makes the comparison one of sets, independent of the order in the picker.
    const auto kodyMagazynow = [](const QString &gdzie) {
        QStringList k;
        const QString sql = QStringLiteral("SELECT LIST(TRIM(KOD), '|') FROM (SELECT KOD FROM MAGAZYNY ") + gdzie
            + QStringLiteral(" ORDER BY ID)");
        k = wartosc(sql).toString().split(u'|', Qt::SkipEmptyParts);
        k.sort();
        return k;
    };
    // The rights add up: none gives the default warehouse alone, UPR_MGZ_WSZ those that are not
    // for parts, UPR_MSZ_MCZ the default and the parts ones, both together the whole table. The
    // third case shows that the picker stays disabled even when it holds more than one entry.
    const struct
    {
        const char *prawa;
        QStringList oczekiwane;
        bool wlaczony;
    } przypadki[] = {
        {"", kodyMagazynow(QStringLiteral("WHERE ID = 1")), false},
        {"UPR_MGZ_WSZ", kodyMagazynow(QStringLiteral("WHERE MAGAZYN_CZESCI = 0")), true},
        {"UPR_MSZ_MCZ", kodyMagazynow(QStringLiteral("WHERE ID = 1 OR MAGAZYN_CZESCI = 1")), false},
        {"UPR_MGZ_WSZ UPR_MSZ_MCZ", kodyMagazynow(QString()), true},
    };
    for (const auto &p : przypadki) {
        // The rights must be set before the list is opened, since the offered warehouses are
        // checked right after opening.
        prawa(QStringLiteral("UPR_MGZ ") + QLatin1String(p.prawa));
        auto lista = stany();
        ASSERT_TRUE(lista);
        QStringList oferowane = pozycje(lista->cbFk_Mgz);
        oferowane.sort();
        EXPECT_EQ(oferowane, p.oczekiwane) << p.prawa;
        EXPECT_EQ(lista->cbFk_Mgz->isEnabled(), p.wlaczony) << p.prawa;
        EXPECT_EQ(lista->Magazyny->GetId(), 1) << p.prawa;
        // Without the price right neither the price columns nor their editing.
        EXPECT_FALSE(lista->tvMain->isColumnVisible(lista->ZnajdzKolumne(QStringLiteral("CEN_CENA_WALUTA"))));
        EXPECT_FALSE(lista->miCen->isVisible());
        EXPECT_TRUE(lista->pcDetails->isTabVisible(6) == QByteArray(p.prawa).contains("UPR_MGZ_WSZ")) << p.prawa;
    }
}

// A warehouse added while the list is open (on this workstation or another) is offered after the
// list's refresh, the chosen warehouse staying; one removed leaves the choice.
TEST_F(SmgLst, NowyMagazynWWyborzePoOdswiezeniu)
{
    AppData->Uzytkownik()[QStringLiteral("MGZ_DOMYSLNY")] = QStringLiteral("1");
    prawa(QStringLiteral("UPR_MGZ UPR_MGZ_WSZ"));
    auto lista = stany();
    ASSERT_TRUE(lista);
    // Taken before the new warehouse exists. Exactly one entry more after the refresh shows that
    // the picker was not filled a second time on top of the old entries.
    const qsizetype przed = pozycje(lista->cbFk_Mgz).size();
    const int nowy = magazyn(QStringLiteral("J8-NOWY"), QStringLiteral("J8N"));
    lista->Refresh(0);
    EXPECT_TRUE(pozycje(lista->cbFk_Mgz).contains(QStringLiteral("J8-NOWY")));
    EXPECT_EQ(pozycje(lista->cbFk_Mgz).size(), przed + 1);
    EXPECT_EQ(lista->Magazyny->GetId(), 1);
    EXPECT_TRUE(lista->cbFk_Mgz->isEnabled());
    EXPECT_TRUE(lista->pcDetails->isTabVisible(6));
    // The removed warehouse is not the chosen one, so the choice of warehouse 1 must outlive this
    // refresh too.
    wykonaj(QStringLiteral("DELETE FROM MAGAZYNY WHERE ID = %1").arg(nowy));
    lista->Refresh(0);
    EXPECT_FALSE(pozycje(lista->cbFk_Mgz).contains(QStringLiteral("J8-NOWY")));
    EXPECT_EQ(lista->Magazyny->GetId(), 1);
}

// Only the two quantity columns of stock-kept products are coloured.
TEST_F(SmgLst, KoloryIlosci)
{
    // Four states: no stock and no minimum is red, no stock with a minimum of 5 is magenta, 7 in
    // stock against a minimum of 5 has no colour, and a product whose stock is not kept has none
    // even at zero.
    const int czerwony = towar(QStringLiteral("J8K-A"));
    const int fuksja = towar(QStringLiteral("J8K-B"), QStringLiteral("STAN_MIN"), QStringLiteral("5"));
    const int zwykly = towar(QStringLiteral("J8K-C"), QStringLiteral("STAN_MIN"), QStringLiteral("5"));
    const int niestanowy = towar(QStringLiteral("J8K-D"));
    // towar writes KONTROLUJ_STAN as 1, so the exception has to be made afterwards.
    wykonaj(QStringLiteral("UPDATE PRODUKTY SET KONTROLUJ_STAN = 0 WHERE ID = %1").arg(niestanowy));
    ruch("PZ", zwykly, QStringLiteral("7"));
    // ZAKUP starts with products without stock shown; three of the four have none and would
    // otherwise not be in the grid.
    auto lista = stany({{QStringLiteral("ZAKUP"), QStringLiteral("1")}});
    ASSERT_TRUE(lista);
    const struct
    {
        int prd;
        QColor kolor;
    } przypadki[] = {{czerwony, Qt::red}, {fuksja, Qt::magenta}, {zwykly, QColor()}, {niestanowy, QColor()}};
    for (const auto &p : przypadki) {
        const int r = wierszProduktu(*lista, p.prd);
        ASSERT_GE(r, 0) << p.prd;
        for (const char *pole : {"ILOSC", "ILOSC_CALKOWITA"})
            EXPECT_EQ(whs::wygladKomorki(*lista->tvMain, r, QLatin1String(pole)).kolor, p.kolor) << p.prd << pole;
        // Checked in the red and magenta rows as well: the colour belongs to the two quantity
        // cells and must not spread to the reserved quantity.
        EXPECT_FALSE(whs::wygladKomorki(*lista->tvMain, r, QStringLiteral("ILOSC_ZAREZERWOWANA")).kolor.isValid());
    }
}

// Quantities show as counts: a whole stock without decimals, a fractional one with the digits it
// has (never "7,0000"); a minimum stock the same.
TEST_F(SmgLst, IlosciBezZbednychZer)
{
    const int caly = towar(QStringLiteral("J8N-A"), QStringLiteral("STAN_MIN"), QStringLiteral("5"));
    const int ulamkowy = towar(QStringLiteral("J8N-B"), QStringLiteral("STAN_MIN"), QStringLiteral("0.25"));
    ruch("PZ", caly, QStringLiteral("7"));
    ruch("PZ", ulamkowy, QStringLiteral("1234.5"));
    auto lista = stany({{QStringLiteral("ZAKUP"), QStringLiteral("1")}});
    ASSERT_TRUE(lista);
    // The stock of 1234.5 must read "1 234,5" and the minimum of 0.25 "0,25": a comma for
    // decimals, a space between thousands and no padding zeros. The whole stock of 7 shows no
    // comma at all.
    const struct
    {
        int prd;
        const char *ilosc;
        const char *minimum;
    } przypadki[] = {{caly, "7", "5"}, {ulamkowy, "1 234,5", "0,25"}};
    for (const auto &p : przypadki) {
        const int r = wierszProduktu(*lista, p.prd);
        ASSERT_GE(r, 0) << p.prd;
        // Reads the displayed text and not the stored value, as the formatting is what is tested.
        // A no-break space (0xA0) is turned into a plain one, so the expected texts can be written
        // with an ordinary space.
        const auto tekst = [&](const char *pole) {
            return lista->tvMain->displayText(r, lista->ZnajdzKolumne(QLatin1String(pole))).replace(QChar(0xA0), u' ');
        };
        for (const char *pole : {"ILOSC", "ILOSC_CALKOWITA"})
            EXPECT_EQ(tekst(pole), QLatin1String(p.ilosc)) << p.prd << pole;
        EXPECT_EQ(tekst("STAN_MIN"), QLatin1String(p.minimum)) << p.prd;
    }
    vyn::test::saveScreenshot(lista.get(), QStringLiteral("stany_ilosci_formaty"));
}

// A new warehouse: the grid, the dependent lists in their order, the issue documents of that
// warehouse by the logged-in user, the shared value; the stocktaking check runs again.
TEST_F(SmgLst, ZmianaMagazynu)
{
    // Set before the list is opened and erased at the end, since the settings are shared with the
    // other tests.
    AppData->Ustawienia()[QStringLiteral("PRD_POMOCNICZE_JM")] = QStringLiteral("1");
    const int b = magazyn(QStringLiteral("J8-ZM"), QStringLiteral("J8M"));
    const int prd = towar(QStringLiteral("J8Z-A"));
    ruch("PZ", prd, QStringLiteral("3"), b);
    const QString uzytkownik = AppData->Val(1, QStringLiteral("ID"));
    // Makes a document header that is neither filled nor approved, gives it to the user and
    // returns its code, which is what the picker shows.
    const auto otwarty = [&](const char *rodzaj, int mgz, const QString &uzt) {
        const int dew = naglowek(rodzaj, mgz);
        wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET UZT_ID = %1 WHERE ID = %2").arg(uzt).arg(dew));
        return wartosc(QStringLiteral("SELECT KOD FROM DOKUMENTY_EWIDENCJA WHERE ID = %1").arg(dew))
            .toString()
            .trimmed();
    };
    const QString starszy = otwarty("WZ", b, uzytkownik);
    const QString nowszy = otwarty("WZ", b, uzytkownik);
    // Each of these three misses one condition of the picker and must not appear: another user,
    // another kind of document, another warehouse.
    otwarty("WZ", b, QStringLiteral("999"));
    otwarty("PZ", b, uzytkownik);
    otwarty("WZ", 1, uzytkownik);

    using Tworca = TListFrameCreator;
    const char *const zalezne[] = {"MI_MGZDKM", "MI_DPZSZ", "MI_SMGZAL", "MI_SJN", "MI_DPZRZR", "MI_PLK"};
    std::vector<std::unique_ptr<Zastepca<decltype(AppIF->ListFrames), Tworca>>> ramki;
    for (const char *n : zalezne)
        ramki.push_back(std::make_unique<Zastepca<decltype(AppIF->ListFrames), Tworca>>(
            AppIF->ListFrames, AppIF->IConst(QLatin1String(n)), Tworca(&UtworzRamke<ListaZapisujaca>)));

    auto lista = stany();
    ASSERT_TRUE(lista && lista->Zakladki);
    // The six dependent lists have to exist before the warehouse changes, because each is expected
    // to receive the command.
    for (int i : {2, 1, 6, 8, 9, 7})
        EXPECT_NE(lista->Zakladki->Lista(i), nullptr) << i;
    // The product was received in the second warehouse only, so it is not visible until the
    // change.
    EXPECT_EQ(kody(*lista, QStringLiteral("J8Z-")), QString());
    // Drops what the frames recorded while the list and its tabs were opened; only the commands
    // caused by the change are left to compare.
    g_wywolania.clear();
    lista->Magazyny->ChangeId(b);
    lista->cbFk_MgzPropertiesChange();
    EXPECT_EQ(kody(*lista, QStringLiteral("J8Z-")), QStringLiteral("J8Z-A"));
    QStringList kolejnosc;
    for (const Wywolanie &w : g_wywolania) {
        kolejnosc << w.kto;
        // Every command has to carry the new warehouse. With the old one the tabs would go on
        // showing data of the warehouse just left.
        EXPECT_EQ(w.parametry.at(QStringLiteral("FK_MGZ")), QString::number(b));
    }
    QStringList oczekiwana;
    for (const char *n : {"MI_MGZDKM", "MI_DPZSZ", "MI_SMGZAL", "MI_SJN", "MI_DPZRZR", "MI_PLK"})
        oczekiwana << QStringLiteral("aktualizuj_warunki:%1").arg(AppIF->IConst(QLatin1String(n)));
    // Comparing the whole sequence also catches a command sent twice or to a further frame.
    EXPECT_EQ(kolejnosc, oczekiwana);
    EXPECT_EQ(AppData->Val(8, QStringLiteral("DRAG_PRZYDZIELANIE_SMG_FK_MGZ")), QString::number(b));
    // The entry for a new document comes first, then the user's own from the newest to the oldest.
    // The one selected afterwards is the newest existing document and not the new-document entry.
    EXPECT_EQ(pozycje(lista->cbFk_Dew), (QStringList{QStringLiteral("NOWY DOKUMENT"), nowszy, starszy}));
    EXPECT_EQ(lista->Dokumenty->GetValue(QStringLiteral("KOD")).trimmed(), nowszy);
    AppData->Ustawienia().erase(QStringLiteral("PRD_POMOCNICZE_JM"));
}

// While the picked warehouse is counted the record buttons are locked and the button red; the
// button opens the count's positions, starting one first in a free warehouse.
TEST_F(SmgLst, Inwentaryzacja)
{
    const int b = magazyn(QStringLiteral("J8-INW"), QStringLiteral("J8I"));
    // The column holds the key of the running count, here 77, and 0 when there is none. The same
    // key is expected later as inwId.
    wykonaj(QStringLiteral("UPDATE MAGAZYNY SET INWENTARYZACJA = 77 WHERE ID = %1").arg(b));
    LogikaZapisujaca inw("LogInw", IDX("MI_INW"), {0});
    // 0 plays the failed start: the logic is called but no count comes of it.
    inw.wynik = 0;
    Zastepca<decltype(AppIF->Logs), TLog *> logika(AppIF->Logs, IDX("MI_INW"), &inw);
    std::vector<TAppMapa> otwarte;
    Zastepca<decltype(AppIF->ListWindows), TListWindowOpener> okno(AppIF->ListWindows, IDX("MI_IWP"),
                                                                   [&](bool wybierz, int, int, TAppMapa *p, QWidget *) {
                                                                       EXPECT_FALSE(wybierz);
                                                                       otwarte.push_back(*p);
                                                                       return 1;
                                                                   });
    auto lista = stany();
    ASSERT_TRUE(lista);
    const QColor zwykly = lista->sbInwentaryzacja->palette().color(QPalette::ButtonText);
    // True only if the four record buttons are disabled and the text is red, all at once.
    // EXPECT_FALSE on it therefore says only that at least one of these does not hold, which is
    // why the normal colour is compared separately.
    const auto zablokowana = [&] {
        return !lista->sbDodaj->isEnabled() && !lista->sbEdytuj->isEnabled() && !lista->sbKlonuj->isEnabled()
            && !lista->sbUsun->isEnabled() && lista->sbInwentaryzacja->palette().color(QPalette::ButtonText) == Qt::red;
    };
    EXPECT_FALSE(zablokowana());
    lista->Magazyny->ChangeId(b);
    lista->cbFk_MgzPropertiesChange();
    EXPECT_TRUE(zablokowana());
    lista->sbInwentaryzacjaClick();
    ASSERT_EQ(otwarte.size(), 1u);
    EXPECT_EQ(otwarte[0][QStringLiteral("mgzId")], QString::number(b));
    EXPECT_EQ(otwarte[0][QStringLiteral("inwId")], QStringLiteral("77"));
    EXPECT_EQ(otwarte[0].count(QStringLiteral("CZESC")), 0u);
    EXPECT_TRUE(g_wywolania.empty());

    // A free warehouse: a count is started; a failed start opens nothing.
    wykonaj(QStringLiteral("UPDATE MAGAZYNY SET INWENTARYZACJA = 0 WHERE ID = %1").arg(b));
    // The warehouse id has not changed, only its row in the database; calling the handler alone
    // must be enough to read the state again and lift the lock.
    lista->cbFk_MgzPropertiesChange();
    EXPECT_FALSE(zablokowana());
    EXPECT_EQ(lista->sbInwentaryzacja->palette().color(QPalette::ButtonText), zwykly);
    lista->sbInwentaryzacjaClick();
    ASSERT_EQ(g_wywolania.size(), 1u);
    EXPECT_EQ(g_wywolania[0].kto, QStringLiteral("LogInw.0"));
    EXPECT_EQ(g_wywolania[0].parametry, (TAppMapa{{QStringLiteral("mgzId"), QString::number(b)}}));
    // Still the one opening from before, because the start answered 0.
    EXPECT_EQ(otwarte.size(), 1u);
    // Replaces operation 0 by one that succeeds: it writes 78 to the warehouse, as a started count
    // would, and returns the same key. It does not add to g_wywolania.
    inw.UstawOperacje(0, [b](TAppMapa *, QWidget *, int, TAppMapa *) {
        wykonaj(QStringLiteral("UPDATE MAGAZYNY SET INWENTARYZACJA = 78 WHERE ID = %1").arg(b));
        return 78;
    });
    lista->sbInwentaryzacjaClick();
    ASSERT_EQ(otwarte.size(), 2u);
    EXPECT_EQ(otwarte[1][QStringLiteral("inwId")], QStringLiteral("78"));
    // The test does not call the change handler here, so the button itself must bring the lock up
    // to date after starting the count.
    EXPECT_TRUE(zablokowana());
    wykonaj(QStringLiteral("UPDATE MAGAZYNY SET INWENTARYZACJA = 0 WHERE ID = %1").arg(b));
}

// The actions hand the list's state to the other modules' entries.
TEST_F(SmgLst, Akcje)
{
    const int a = towar(QStringLiteral("J8A-A"));
    const int b = towar(QStringLiteral("J8A-B"));
    const int c = towar(QStringLiteral("J8A-C"));
    for (int p : {a, b, c})
        ruch("PZ", p, QStringLiteral("2"));
    const int cena = klucz("G_CEN_ID") + 5000;
    // Updates the price row of a on price list 1 if there is one and inserts it otherwise. ID is
    // among the written columns, so in both cases the row's key is cena, which the checks below
    // rely on.
    wykonaj(QStringLiteral("UPDATE OR INSERT INTO CENY (ID, FK_CNN, FK_PRD, CENA_WALUTA) VALUES (%1, 1, %2, 10)"
                           " MATCHING (FK_CNN, FK_PRD)")
                .arg(cena)
                .arg(a));
    // b without a price row on the basic list: its row the database made removed.
    wykonaj(QStringLiteral("DELETE FROM CENY WHERE FK_CNN = 1 AND FK_PRD = %1").arg(b));
    // An unapproved issue of the logged-in user in warehouse 1, that is, one the list's document
    // picker offers.
    const int dew = naglowek("WZ", 1);
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET UZT_ID = %1 WHERE ID = %2")
                .arg(AppData->Val(1, QStringLiteral("ID")))
                .arg(dew));

    const int pusty = magazyn(QStringLiteral("J8-PUSTY"), QStringLiteral("J8P"));
    LogikaZapisujaca dpz("LogDpz", IDX("MI_DPZ"), {1});
    // The logic answers with the key of that document as if it had just used it; the picker is
    // expected to take this answer over.
    dpz.wynik = dew;
    LogikaZapisujaca lpe("LogLpe", IDX("MI_LPE"), {7});
    LogikaZapisujaca cen("LogCen", IDX("MI_CEN"), {});
    komunikaty.clear();   // the waybills, a later module, have no dictionary record yet
    Zastepca<decltype(AppIF->Logs), TLog *> z1(AppIF->Logs, IDX("MI_DPZ"), &dpz);
    Zastepca<decltype(AppIF->Logs), TLog *> z2(AppIF->Logs, IDX("MI_LPE"), &lpe);
    Zastepca<decltype(AppIF->Logs), TLog *> z3(AppIF->Logs, IDX("MI_CEN"), &cen);
    std::vector<TAppMapa> importy;
    Zastepca<decltype(AppIF->Dialogs), TDialogOpener> import(AppIF->Dialogs, IDX("DI_IMPORT_EXCELL"),
                                                             [&](TAppMapa *, TAppMapa *p, QWidget *owner) {
                                                                 EXPECT_EQ(owner, nullptr);
                                                                 importy.push_back(*p);
                                                                 return 0;
                                                             });
    int druki = 0;
    Zastepca<decltype(AppIF->Prints), TPrintOpener> etykiety(
        AppIF->Prints, IDX("PI_PRD"), [&](int, int, const QString &, QWidget *, TAppMapa *, TAppMapa *) {
            ++druki;
            return 1;
        });

    auto lista = stany({{QStringLiteral("FK_MGZ"), QStringLiteral("1")}});
    ASSERT_TRUE(lista);
    // The first product gets the focus and starts the selection, the others are added to it. Both
    // matter: issuing and kitting expect the focused product, planning and prices the selected
    // ones.
    const auto zaznacz = [&](std::initializer_list<int> produkty) {
        lista->tvMain->clearSelection();
        bool pierwszy = true;
        for (int p : produkty) {
            const int r = wierszProduktu(*lista, p);
            if (pierwszy)
                lista->tvMain->setFocusedRow(r);
            lista->tvMain->selectRow(r, !pierwszy);
            pierwszy = false;
        }
    };

    // "Wydaj" on a new document; the picker then shows the one used.
    zaznacz({a});
    // Id 0 stands for a new document and is what the logic must receive as FK_DEW.
    lista->Dokumenty->SetId(0);
    lista->sbWydajClick();
    ASSERT_EQ(g_wywolania.size(), 1u);
    EXPECT_EQ(g_wywolania[0].kto, QStringLiteral("LogDpz.1"));
    EXPECT_EQ(g_wywolania[0].id, a);
    EXPECT_EQ(g_wywolania[0].parametry,
              (TAppMapa{{QStringLiteral("FK_DEW"), QStringLiteral("0")},
                        {QStringLiteral("FK_MGZ"), QStringLiteral("1")},
                        {QStringLiteral("MAGAZYN_CZESCI_UR"), QStringLiteral("0")}}));
    EXPECT_EQ(lista->Dokumenty->GetId(), dew);

    // Kitting and de-kitting of the focused product in the picked warehouse.
    g_wywolania.clear();
    lista->btKompletujClick();
    lista->btDekompletujClick();
    ASSERT_EQ(g_wywolania.size(), 2u);
    EXPECT_EQ(g_wywolania[0].kto, QStringLiteral("LogPrd.5"));
    EXPECT_EQ(g_wywolania[1].kto, QStringLiteral("LogPrd.6"));
    for (const Wywolanie &w : g_wywolania) {
        EXPECT_EQ(w.id, a);
        EXPECT_EQ(w.parametry, (TAppMapa{{QStringLiteral("MGZ_ID"), QStringLiteral("1")}}));
    }

    // "Planuj": one call per selected product, no waybill list open.
    g_wywolania.clear();
    zaznacz({a, b, c});
    lista->sbPlanujClick();
    ASSERT_EQ(g_wywolania.size(), 3u);
    QStringList produkty;
    for (const Wywolanie &w : g_wywolania) {
        EXPECT_EQ(w.kto, QStringLiteral("LogLpe.7"));
        EXPECT_EQ(w.parametry.at(QStringLiteral("ID_LPR")), QStringLiteral("0"));
        produkty << w.parametry.at(QStringLiteral("ID_PRD"));
    }
    // Sorted on both sides, because the test does not depend on the order in which selected
    // products are visited.
    produkty.sort();
    QStringList oczekiwane{QString::number(a), QString::number(b), QString::number(c)};
    oczekiwane.sort();
    EXPECT_EQ(produkty, oczekiwane);

    // Sale prices: one product without a price does nothing; several edit only their prices.
    g_wywolania.clear();
    // Price list 1 is the one on which a has a price and b has none.
    lista->Cenniki->ChangeId(1);
    zaznacz({b});
    lista->miCenClick();
    EXPECT_TRUE(g_wywolania.empty());
    zaznacz({a});
    lista->miCenClick();
    ASSERT_EQ(g_wywolania.size(), 1u);
    EXPECT_EQ(g_wywolania[0].kto, QStringLiteral("LogCen.Edytuj"));
    EXPECT_EQ(g_wywolania[0].id, cena);
    g_wywolania.clear();
    // Two products are selected but only one has a price. The list still takes the route for
    // several records, with cena alone in _@PK_LIST, so the size of the selection decides and not
    // the number of prices found.
    zaznacz({a, b});
    lista->miCenClick();
    ASSERT_EQ(g_wywolania.size(), 1u);
    EXPECT_EQ(g_wywolania[0].kto, QStringLiteral("LogCen.EdytujWiele"));
    EXPECT_EQ(g_wywolania[0].parametry.at(QStringLiteral("_@PK_LIST")), QString::number(cena));
    EXPECT_EQ(g_wywolania[0].parametry.at(QStringLiteral("FK_CNN")), QStringLiteral("1"));

    // Locations for the selection in the picked warehouse (the list is not refreshed).
    g_wywolania.clear();
    LogikaZapisujaca plk("LogPlk", IDX("MI_PLK"), {0});
    {
        Zastepca<decltype(AppIF->Logs), TLog *> z4(AppIF->Logs, IDX("MI_PLK"), &plk);
        zaznacz({a, c});
        // The recorder answers 1, and the list must still not read its rows again; the counter is
        // compared straight after the click.
        const int odswiezenia = lista->RefreshCount;
        lista->miEdytujLokalizacjeClick();
        EXPECT_EQ(lista->RefreshCount, odswiezenia);
    }
    ASSERT_EQ(g_wywolania.size(), 1u);
    EXPECT_EQ(g_wywolania[0].kto, QStringLiteral("LogPlk.0"));
    EXPECT_EQ(g_wywolania[0].parametry.at(QStringLiteral("FK_LKL_MGZ")), QStringLiteral("1"));
    QStringList wybrane = g_wywolania[0].parametry.at(QStringLiteral("_@PK_LIST")).split(u',');
    wybrane.sort();
    QStringList oba{QString::number(a), QString::number(c)};
    oba.sort();
    EXPECT_EQ(wybrane, oba);

    // The import in warehouse mode; labels of an empty list print nothing.
    lista->sbImportClick();
    ASSERT_EQ(importy.size(), 1u);
    EXPECT_EQ(importy[0][QStringLiteral("_@TITLE")], QStringLiteral(" · IMPORT SUROWCÓW · "));
    EXPECT_EQ(importy[0][QStringLiteral("TABELA")], QStringLiteral("PRODUKTY"));
    // The key must be absent, not just empty. CzesciZamienne checks the opposite, a CZESC of "1".
    EXPECT_EQ(importy[0].count(QStringLiteral("CZESC")), 0u);
    lista->Magazyny->ChangeId(pusty);
    lista->cbFk_MgzPropertiesChange();
    // A precondition: with rows in the grid, a label count of 0 would mean something else.
    ASSERT_EQ(lista->tvMain->rowCount(), 0);
    lista->sbNumerSeryjnyClick();
    EXPECT_EQ(druki, 0);
    // Covers all the actions since the recorder was cleared above; the texts are printed so that a
    // failure shows which message came.
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'\n').toStdString();
}

// Spare-parts mode: the system spare-parts warehouse, every part, the lower panel, CZESC passed on.
TEST_F(SmgLst, CzesciZamienne)
{
    prawa(QStringLiteral("UPR_MGZ UPR_MSZ_MCZ UPR_MSZ_MCZ_DDJ UPR_MGZ_STN_INW"));
    const int czesc = towar(QStringLiteral("J8C-A"), QStringLiteral("CZESC"), QStringLiteral("1"));
    const int zwykly = towar(QStringLiteral("J8C-B"));
    // The ordinary product has stock in warehouse 10 and the part has none. That the list then
    // shows only the part proves that the CZESC flag decides and that missing stock does not hide
    // it.
    ruch("PZ", zwykly, QStringLiteral("1"), 10);
    (void)czesc;
    std::vector<TAppMapa> importy;
    Zastepca<decltype(AppIF->Dialogs), TDialogOpener> import(AppIF->Dialogs, IDX("DI_IMPORT_EXCELL"),
                                                             [&](TAppMapa *, TAppMapa *p, QWidget *) {
                                                                 importy.push_back(*p);
                                                                 return 1;
                                                             });
    std::vector<TAppMapa> otwarte;
    Zastepca<decltype(AppIF->ListWindows), TListWindowOpener> okno(AppIF->ListWindows, IDX("MI_IWP"),
                                                                   [&](bool, int, int, TAppMapa *p, QWidget *) {
                                                                       otwarte.push_back(*p);
                                                                       return 1;
                                                                   });
    wykonaj(QStringLiteral("UPDATE MAGAZYNY SET INWENTARYZACJA = 9 WHERE ID = 10"));
    // No warehouse is passed; the mode itself has to choose number 10.
    auto lista = stany({{QStringLiteral("CZESC"), QStringLiteral("1")}});
    ASSERT_TRUE(lista);
    EXPECT_EQ(lista->Magazyny->GetId(), 10);
    EXPECT_TRUE(lista->paFilters->isHidden());
    EXPECT_FALSE(lista->paFilters2->isHidden());
    EXPECT_TRUE(lista->btKompletuj->isHidden());
    EXPECT_FALSE(lista->sbImport->isHidden());
    EXPECT_EQ(kody(*lista, QStringLiteral("J8C-")), QStringLiteral("J8C-A"));
    EXPECT_FALSE(lista->pcDetails->isTabVisible(10));
    EXPECT_EQ(AppLog::vynValue(lista->Params, QStringLiteral("_@UR_INSERT")), QStringLiteral("UPR_MSZ_MCZ_DDJ"));
    lista->sbImportClick();
    ASSERT_EQ(importy.size(), 1u);
    EXPECT_EQ(importy[0][QStringLiteral("_@TITLE")], QStringLiteral(" · IMPORT CZĘŚCI · "));
    EXPECT_EQ(importy[0][QStringLiteral("CZESC")], QStringLiteral("1"));
    lista->sbInwentaryzacjaClick();
    ASSERT_EQ(otwarte.size(), 1u);
    EXPECT_EQ(otwarte[0][QStringLiteral("CZESC")], QStringLiteral("1"));
    EXPECT_EQ(otwarte[0][QStringLiteral("inwId")], QStringLiteral("9"));
    wykonaj(QStringLiteral("UPDATE MAGAZYNY SET INWENTARYZACJA = 0 WHERE ID = 10"));
    // The active switch is the user's here.
    wykonaj(QStringLiteral("UPDATE PRODUKTY SET NIEAKTYWNY = 1 WHERE ID = %1").arg(czesc));
    // With the switch for active products on, the part now marked inactive disappears. Unticking
    // it below must bring the part back without a further Refresh from the test.
    lista->Refresh(0);
    EXPECT_EQ(kody(*lista, QStringLiteral("J8C-")), QString());
    lista->ckAktywne->setChecked(false);
    EXPECT_EQ(kody(*lista, QStringLiteral("J8C-")), QStringLiteral("J8C-A"));
    host->show();
    zrzut(host.get(), "smglst_czesci.png");
}

// The whole assortment for sale: no trade group, the issue picker one button and 5 pixels left.
TEST_F(SmgLst, CalyAsortymentNaSprzedaz)
{
    // Opened before the setting is changed, to serve as the reference for the positions compared
    // below.
    auto zwykla = stany();
    ASSERT_TRUE(zwykla);
    AppData->Ustawienia()[QStringLiteral("PRD_CALY_ASORTYMENT_NA_SPRZEDAZ")] = QStringLiteral("1");
    auto lista = stany();
    // Erased directly after the opening and before the ASSERT, so a failure cannot leave it set
    // for other tests, and the list with WYDAJ further down opens under the normal setting.
    AppData->Ustawienia().erase(QStringLiteral("PRD_CALY_ASORTYMENT_NA_SPRZEDAZ"));
    ASSERT_TRUE(lista);
    EXPECT_TRUE(lista->btAsortymentHandlowy->isHidden());
    EXPECT_TRUE(lista->btAsortymentNiehandlowy->isHidden());
    // The controls move by the width of one trade button and the gap of 5: with a button 40 pixels
    // wide they would stand 45 further left.
    const int przesuniecie = zwykla->btAsortymentHandlowy->width() + 5;
    EXPECT_EQ(lista->laWydaj->x(), zwykla->laWydaj->x() - przesuniecie);
    EXPECT_EQ(lista->cbFk_Dew->x(), zwykla->cbFk_Dew->x() - przesuniecie);
    // WYDAJ "0": no issue at all.
    auto bezWydawania = stany({{QStringLiteral("WYDAJ"), QStringLiteral("0")}});
    ASSERT_TRUE(bezWydawania);
    EXPECT_TRUE(bezWydawania->sbWydaj->isHidden());
    EXPECT_TRUE(bezWydawania->cbFk_Dew->isHidden());
    EXPECT_TRUE(bezWydawania->laWydaj->isHidden());
}

// Keys from the parameters and the shared values reach SQL only as whole numbers; the configured
// columns take their captions from the configuration, an empty one hides its column.
TEST_F(SmgLst, KluczeIKolumnyZmienne)
{
    // One column without a caption and one with it, to see both outcomes in the same list.
    wykonaj(QStringLiteral("UPDATE KONFIGURACJA SET ZM1 = NULL, ZM3 = 'Kol3'"));
    // Text that would change the meaning of a condition if it were pasted into SQL as it stands.
    // The parameters below carry similar text by a second way in.
    AppData->Magazyn()[QStringLiteral("ID")] = QStringLiteral("1 OR 1=1");
    auto lista = stany(
        {{QStringLiteral("FK_MGZ"), QStringLiteral("2; DELETE")}, {QStringLiteral("FK_KPR"), QStringLiteral("x")}});
    // Put back before the first ASSERT, so that an early end of the test does not leave the text
    // in the shared data.
    AppData->Magazyn()[QStringLiteral("ID")] = QStringLiteral("1");
    ASSERT_TRUE(lista);
    // A category given but unreadable matches no row.
    ASSERT_EQ(lista->rdMain->Conditions.count(QStringLiteral("FK_KPR")), 1u);
    EXPECT_EQ(lista->rdMain->Conditions.find(QStringLiteral("FK_KPR"))->second.Value, vyn::views::kKluczBezWiersza);
    // The filter follows the warehouse the picker really holds, a whole number, and not the text
    // from the parameters.
    EXPECT_EQ(lista->rdMain->FilterConditions.find(QStringLiteral("FK_MGZ"))->second.Value,
              QString::number(lista->Magazyny->GetId()));
    // So does a warehouse given but unreadable, whatever the picker shows.
    ASSERT_EQ(lista->rdMain->Conditions.count(QStringLiteral("FK_MGZ")), 1u);
    // Two conditions on the warehouse exist side by side: the picker's own above and the caller's
    // here. The caller's unreadable one must match nothing, so the list stays empty instead of
    // showing the stock of a warehouse nobody asked for.
    EXPECT_EQ(lista->rdMain->Conditions.find(QStringLiteral("FK_MGZ"))->second.Value, vyn::views::kKluczBezWiersza);
    const int zm1 = lista->ZnajdzKolumne(QStringLiteral("ZM1_WARTOSC"));
    const int zm3 = lista->ZnajdzKolumne(QStringLiteral("ZM3_WARTOSC"));
    EXPECT_FALSE(lista->tvMain->isColumnVisible(zm1));
    EXPECT_FALSE(lista->tvMain->column(zm1).customizable);   // never offered as "ZM1_WARTOSC"
    EXPECT_TRUE(lista->tvMain->isColumnVisible(zm3));
    EXPECT_TRUE(lista->tvMain->column(zm3).customizable);
    EXPECT_EQ(lista->tvMain->column(zm3).caption, QStringLiteral("Kol3"));
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'\n').toStdString();
    // ZM1 was left NULL from the start of the test, so only ZM3 needs to be emptied.
    wykonaj(QStringLiteral("UPDATE KONFIGURACJA SET ZM3 = NULL"));
}

}   // namespace
