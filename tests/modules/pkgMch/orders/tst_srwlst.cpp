// SPDX-License-Identifier: GPL-3.0-or-later
// The service order list with its filter and detail trees, the to-do list and the orders of one
// object, on the test program's database: the two modes, each tree node's condition, the detail
// tree of an order, "Wykonaj", the tabs by the rights, the to-do periods by the server's date and
// the sums of an object's orders.

#include "SrwTestSupport.h"

#include "DrzewoTestSupport.h"
#include "EditorTypes.h"
#include "GridBandedTableView.h"
#include "GridTableView.h"
#include "TreeList.h"
#include "uAppInterface.h"
#include "uLogCommon.h"
#include "uvynZakladki.h"
#include "ufrWait.h"
#include "uvynRefreshData.h"
#include "uxfmListaZalezna.h"
#include "ufmSrwFilterTree.h"
#include "ufmSrwInfoLst.h"
#include "ufmSrwLst.h"
#include "ufmSrwZalLst.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTabWidget>
#include <QToolButton>
#include <memory>

namespace {

using namespace srw_test;

const int kSrwInfo = IDX("MI_SRW_INFO");
const int kSrwZal = IDX("MI_SRWZAL");

// Keys of the rows the suite makes once. The tests share them and take them by const reference; a
// test that changed or deleted one of these rows would upset what the others expect.
struct Dane
{
    int grupa = 0, grupaZero = 0, typ = 0, linia = 0;
    int maszyna = 0, osprzet = 0, wyrob = 0, bezZlecen = 0;
    // naprawa, remont and konserwacja belong to objects without a batch, wyrobu to the one with a
    // batch; TRYB_SERWIS separates them along this line.
    int naprawa = 0, remont = 0, konserwacja = 0, wyrobu = 0;
    QString numerNaprawy, numerKonserwacji;
};

Dane &dane()
{
    static Dane d;
    return d;
}

// An object of the kind in the group, type and line (0: none).
int obiektSL(const QString &kod, int rodzaj, int grupa = 0, int typ = 0, int linia = 0, int wyrob = 0)
{
    const int id = obiekt(kod);
    // The group has -1 for none, because 0 is a real group here, SL-Bez grupy; the other keys use
    // 0. So bezZlecen, called with -1, gets FK_GMS NULL, while osprzet with group 0 ends up in
    // that group. A nonzero wyrob sets the batch that makes the object a product item.
    wykonaj(QStringLiteral("UPDATE MASZYNY SET RODZAJ = %1, FK_GMS = NULLIF(%2, -1), FK_TMS = NULLIF(%3, 0), "
                           "FK_MSZ_LNE = NULLIF(%4, 0), FK_MSZ_PRT = NULLIF(%5, 0) WHERE ID = %6")
                .arg(rodzaj)
                .arg(grupa)
                .arg(typ)
                .arg(linia)
                .arg(wyrob)
                .arg(id));
    return id;
}

QString numer(int zlecenie)
{
    return wartosc(QStringLiteral("SELECT NUMER FROM SERWIS WHERE ID = %1").arg(zlecenie)).toString();
}

// The logic object of orders that records its slot 1 and answers with a chosen order.
class LogWykonaj : public TLog
{
public:
    LogWykonaj() : TLog(kSrw)
    {
        UstawOperacje(1, [this](TAppMapa *, QWidget *, int id, TAppMapa *) {
            wywolania.push_back(id);
            return odpowiedz;
        });
    }
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *) override
    {
        // The maps are copied, so the test can read them after the caller's are gone; a null
        // pointer is kept as an empty map.
        parametry = params ? *params : TAppMapa();
        this->wartosci = wartosci ? *wartosci : TAppMapa();
        return 0;
    }
    std::vector<int> wywolania;
    int odpowiedz = 0;
    TAppMapa parametry, wartosci;
};

// Rows are made once for the suite; the host widget and the rights are set up anew for every test.
// A test opens a list through otworz, focuses tree nodes or rows and reads the result back from
// the views.
class SrwLst : public Logika
{
protected:
    static void SetUpTestSuite()
    {
        Logika::SetUpTestSuite();
        Dane &d = dane();
        d.grupa = dodaj(QStringLiteral("INSERT INTO GRUPY_MASZYN (ID, NAZWA) VALUES (%1, 'SL-Prasy')"), "G_GMS_ID");
        // The fixed key 0 is the group that osprzet gets below, so the row comes before the
        // objects.
        wykonaj(QStringLiteral("INSERT INTO GRUPY_MASZYN (ID, NAZWA) VALUES (0, 'SL-Bez grupy')"));
        d.typ = dodaj(QStringLiteral("INSERT INTO TYPY_MASZYN (ID, NAZWA) VALUES (%1, 'SL-Hydrauliczne')"), "G_TMS_ID");
        d.linia = srw_test::linia(QStringLiteral("SL-L1"));
        d.maszyna = obiektSL(QStringLiteral("SL-MASZYNA"), 0, d.grupa, 0, d.linia);
        d.osprzet = obiektSL(QStringLiteral("SL-OSPRZET"), 1, 0, d.typ);
        d.wyrob = obiektSL(QStringLiteral("SL-WYROB"), 0, -1, 0, 0, 1);
        d.bezZlecen = obiektSL(QStringLiteral("SL-PUSTY"), 2, -1);
        d.naprawa = zlecenie(d.maszyna, 0);
        d.remont = zlecenie(d.osprzet, 2);
        d.konserwacja = zlecenie(d.maszyna, 3);
        d.wyrobu = zlecenie(d.wyrob, 1);
        d.numerNaprawy = numer(d.naprawa);
        d.numerKonserwacji = numer(d.konserwacja);
        // The notes hold two blanks, which checks that the detail tree still shows them as a line;
        // the time 07:05 checks the leading zero.
        wykonaj(QStringLiteral("UPDATE SERWIS SET DATA_WYKONANIA = TIMESTAMP '2026-05-04 07:05:00', UWAGI = '  ', "
                               "ZAKRES = 'Smarowanie' WHERE ID = %1")
                    .arg(d.konserwacja));
        szczegolyKonserwacji(d.konserwacja, d.maszyna);
    }

    // Activities with each result, a done and a planned employee, a real and a planned cost, a part
    // and an activity recommended after the negative result.
    static void szczegolyKonserwacji(int srw, int msz)
    {
        // The index is also the result written to WYKONANO, 0 to 3, so the order of the texts
        // decides which picture each activity gets.
        const char *const opisy[] = {"SL-czyszczenie", "SL-smarowanie", "SL-wymiana", "SL-kontrola"};
        int negatywna = 0;
        for (int wynik = 0; wynik < 4; ++wynik) {
            const int dzl = dzialanie(QString::fromUtf8(opisy[wynik]), 3);
            if (wynik == 2)
                negatywna = dzl;
            wykonaj(QStringLiteral("INSERT INTO SERWIS_DZIALANIA (ID, FK_SDZ_SRW, FK_SDZ_DZL, FK_SDZ_MSZ, WYKONANO) "
                                   "VALUES (NEXT VALUE FOR G_SRWDZL_ID, %1, %2, %3, %4)")
                        .arg(srw)
                        .arg(dzl)
                        .arg(msz)
                        .arg(wynik));
        }
        const int zalecana = dzialanie(QStringLiteral("SL-regeneracja"), 2);
        // STATUS 2 ties the recommendation to result 2, the one this activity was saved with.
        wykonaj(QStringLiteral("INSERT INTO DZIALANIA_ZALECANE (ID, FK_DZC_DZL, FK_DZC_DZL_POWIAZANA, STATUS) "
                               "VALUES (NEXT VALUE FOR G_DZC_ID, %1, %2, 2)")
                    .arg(negatywna)
                    .arg(zalecana));
        const int jan = pracownik(QStringLiteral("SL-P1"));
        const int ewa = pracownik(QStringLiteral("SL-P2"));
        wykonaj(QStringLiteral("UPDATE PRACOWNICY SET IMIE = 'Jan', NAZWISKO = 'Nowak' WHERE ID = %1").arg(jan));
        // Status 1 is a done job and 0 a planned one; the detail tree is expected to name Jan
        // alone.
        for (const auto &[prc, status] : {std::pair{jan, 1}, std::pair{ewa, 0}})
            wykonaj(QStringLiteral("INSERT INTO SERWIS_PRACOWNICY (ID, FK_SPC_PRC, FK_SPC_SRW, STATUS) "
                                   "VALUES (NEXT VALUE FOR G_SPC_ID, %1, %2, %3)")
                        .arg(prc)
                        .arg(srw)
                        .arg(status));
        // Only the real cost of 150.5 may reach the tree and the sum; were the planned 99
        // included, the footer would show 249,50.
        for (const auto &[koszt, rzeczywisty] : {std::pair{"150.5", 1}, std::pair{"99", 0}})
            wykonaj(QStringLiteral("INSERT INTO SERWIS_SZCZEGOLY (ID, FK_SSZ_SRW, KOSZT, FK_SSZ_SST, RZECZYWISTY) "
                                   "VALUES (NEXT VALUE FOR G_SSZ_ID, %1, %2, 3, %3)")
                        .arg(srw)
                        .arg(QLatin1String(koszt))
                        .arg(rzeczywisty));
        const int prd = dodaj(
            QStringLiteral("INSERT INTO PRODUKTY (ID, KOD, CZESC, FK_JM) VALUES (%1, 'SL-FILTR', 1, 1)"), "G_PRD_ID");
        // Planned 3 and done 2 differ, so the 2 szt. in the tree shows which quantity it takes.
        wykonaj(QStringLiteral("INSERT INTO SERWIS_CZESCI (ID, FK_SCZ_SRW, FK_SCZ_PRD, ILOSC, ILOSC_WYKONANA) "
                               "VALUES (NEXT VALUE FOR G_SCZ_ID, %1, %2, 3, 2)")
                    .arg(srw)
                    .arg(prd));
    }

    void SetUp() override
    {
        Logika::SetUp();
        prawa(kWszystkiePrawa + QStringLiteral(";UPR_MSZ_MCZ"));
        host = std::make_unique<QWidget>();
        host->resize(1400, 900);
    }
    void TearDown() override
    {
        // Deletes with it any frame a failed assertion left open, before the base tears down what
        // it set up.
        host.reset();
        Logika::TearDown();
    }

    template <class T>
    T *otworz(int glowny, TAppMapa parametry, int logika = kSrw)
    {
        // The frame gets the map's address and the tests read it back through Params, so the map
        // has to outlive this call. There is one map for all frames: delete the previous list
        // before opening the next, or its parameters change underneath it.
        parametry_ = std::move(parametry);
        // The cast gives null for a frame of another class. EXPECT does not stop the test, so a
        // caller that must not go on checks the result itself.
        auto *ramka = qobject_cast<T *>(AppIF->fmLista(glowny, logika, kSrw, &parametry_, host.get()));
        EXPECT_NE(ramka, nullptr);
        return ramka;
    }
    TfmSrwLst *lista(TAppMapa parametry = {}) { return otworz<TfmSrwLst>(kSrw, std::move(parametry)); }

    // The keys of this test's orders the view shows, sorted.
    static std::vector<int> zlecenia(const vyn::widgets::GridTableView *widok)
    {
        const Dane &d = dane();
        std::vector<int> wynik;
        const int kolumna = widok->columnIndex(widok->objectName() + QStringLiteral("ID"));
        for (int r = 0; r < widok->rowCount(); ++r) {
            const int id = widok->value(r, kolumna).toInt();
            // The database also holds orders made by single tests, such as those of the to-do
            // list, so only the suite's own keys are kept.
            if (id == d.naprawa || id == d.remont || id == d.konserwacja || id == d.wyrobu)
                wynik.push_back(id);
        }
        // Sorted, so that a test compares which orders are shown and not the view's own order.
        std::sort(wynik.begin(), wynik.end());
        return wynik;
    }

    // The detail tree as lines, children indented, state pictures in brackets.
    static QStringList drzewo(const vyn::widgets::TreeList *t)
    {
        QStringList linie;
        for (const vyn::widgets::TreeListNode *n : t->allNodes()) {
            // A child at level 1 with picture 2 becomes two blanks, the text and [2]; a node
            // without a picture has a negative index and gets no bracket.
            QString linia = QString(n->level() * 2, u' ') + t->displayText(n, 0);
            if (n->stateIndex() >= 0)
                linia += QStringLiteral(" [%1]").arg(n->stateIndex());
            // Only a collapsed top node is marked, so an expected list without the mark also
            // states that every branch is open.
            linia += n->level() > 0 || t->isExpanded(n) ? QString() : QStringLiteral(" (zwinięty)");
            linie << linia;
        }
        return linie;
    }

    static void ustawNaZleceniu(TfmSrwLst *l, int id)
    {
        // The assertion ends only this helper, not the test that called it. The events are run so
        // that work queued by the change of row, such as rebuilding the detail tree, is done
        // before the tree is read.
        ASSERT_TRUE(l->tvMain->locate(QStringLiteral("ID"), id));
        QApplication::processEvents();
    }

    std::unique_ptr<QWidget> host;
    TAppMapa parametry_;
};

std::vector<int> posortowane(std::vector<int> v)
{
    std::sort(v.begin(), v.end());
    return v;
}

TEST_F(SrwLst, TrybySerwisuIParametryWywolujacego)
{
    const Dane &d = dane();
    // A missing mode and 0 mean the same: orders of objects without a batch. Mode 1 shows only
    // those of product items.
    const struct
    {
        TAppMapa parametry;
        std::vector<int> zlecenia;
    } przypadki[] = {
        {{}, posortowane({d.naprawa, d.remont, d.konserwacja})},
        {{{"TRYB_SERWIS", "0"}}, posortowane({d.naprawa, d.remont, d.konserwacja})},
        {{{"TRYB_SERWIS", "1"}}, {d.wyrobu}},
    };
    for (const auto &p : przypadki) {
        TfmSrwLst *l = lista(p.parametry);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(zlecenia(l->tvMain), p.zlecenia);
        EXPECT_TRUE(l->tvMain->groupDateTimesByDay());
        EXPECT_EQ(AppLog::vynValue(l->Params, QStringLiteral("_@TITLE")), QStringLiteral(" · ZLECENIA UR · "));
        EXPECT_EQ(AppLog::vynValue(l->Params, QStringLiteral("_@UR_INSERT")), QStringLiteral("UPR_MSZ_ZLC_DDJ"));
        EXPECT_EQ(AppLog::vynValue(l->Params, QStringLiteral("_@UR_UPDATE")), QStringLiteral("UPR_MSZ_ZLC_EDC"));
        EXPECT_EQ(AppLog::vynValue(l->Params, QStringLiteral("_@UR_DELETE")), QStringLiteral("UPR_MSZ_ZLC_USN"));
        delete l;
    }

    // The caller's title and right stay.
    TfmSrwLst *l = lista({{"_@TITLE", " · MOJE · "}, {"_@UR_UPDATE", "UPR_INNE"}});
    EXPECT_EQ(AppLog::vynValue(l->Params, QStringLiteral("_@TITLE")), QStringLiteral(" · MOJE · "));
    EXPECT_EQ(AppLog::vynValue(l->Params, QStringLiteral("_@UR_UPDATE")), QStringLiteral("UPR_INNE"));

    // Adding hands the mode on (empty without one), unless the caller's params carry it.
    LogWykonaj log;
    l->LogicObject = &log;
    l->DodajRekord(nullptr, nullptr);
    EXPECT_EQ(log.parametry, (TAppMapa{{"TRYB_SERWIS", ""}}));
    // 7 is no mode used above, so finding it unchanged shows the caller's value is passed through
    // and not replaced by the list's.
    TAppMapa wlasne{{"TRYB_SERWIS", "7"}};
    l->DodajRekord(nullptr, &wlasne);
    EXPECT_EQ(log.parametry, wlasne);
    delete l;
}

TEST_F(SrwLst, WezlyDrzewaFiltrujaListe)
{
    const Dane &d = dane();
    const std::vector<int> wszystkie = posortowane({d.naprawa, d.remont, d.konserwacja});
    // An empty child name means the top node itself. The order of the rows matters: a node that
    // shows everything after one that narrows proves that the earlier condition is gone. SL-Bez
    // grupy also shows all, even the orders of the machine in SL-Prasy, so this node does not
    // narrow the list. The list opens without a mode, so the product item's order is in no row.
    const struct
    {
        const char *ewidencja;
        const char *dziecko;
        std::vector<int> zlecenia;
    } przypadki[] = {
        {"TYPY ZLECEŃ", "remont", {d.remont}},
        {"TYPY ZLECEŃ", "", wszystkie},
        {"TYPY ZLECEŃ", "konserwacja", {d.konserwacja}},
        {"WSZYSTKO", "", wszystkie},
        {"RODZAJE OBIEKTÓW", "maszyna", posortowane({d.naprawa, d.konserwacja})},
        {"RODZAJE OBIEKTÓW", "osprzęt", {d.remont}},
        {"GRUPY OBIEKTÓW", "SL-Bez grupy", wszystkie},
        {"GRUPY OBIEKTÓW", "SL-Prasy", posortowane({d.naprawa, d.konserwacja})},
        {"TYPY OBIEKTÓW", "SL-Hydrauliczne", {d.remont}},
        {"LINIE PRODUKCYJNE", "SL-L1", posortowane({d.naprawa, d.konserwacja})},
    };
    TfmSrwLst *l = lista();
    ASSERT_NE(l->Drzewo(), nullptr);
    EXPECT_EQ(l->Drzewo()->parentWidget(), l->paTreeFilter);
    EXPECT_EQ(l->Drzewo()->Lista, l);
    for (const auto &p : przypadki) {
        SCOPED_TRACE(std::string(p.ewidencja) + " " + p.dziecko);
        vyn::widgets::TreeListNode *n =
            drzewo_test::wezel(l->Drzewo()->treeMain, QString::fromUtf8(p.ewidencja), QString::fromUtf8(p.dziecko));
        ASSERT_NE(n, nullptr);
        l->Drzewo()->treeMain->setFocusedNode(n);
        l->Refresh(0);
        EXPECT_EQ(zlecenia(l->tvMain), p.zlecenia);
        // The last node's condition only: switching from a group to a type leaves no group behind.
        EXPECT_LE(l->rdMain->FilterConditions.size(), 1U);
    }

    // A double click refreshes the list with the node focused then.
    l->Drzewo()->treeMain->setFocusedNode(
        drzewo_test::wezel(l->Drzewo()->treeMain, QStringLiteral("TYPY ZLECEŃ"), QStringLiteral("naprawa")));
    const int odswiezenia = l->RefreshCount;
    // The signal is sent by hand in place of a mouse event; one more refresh and the narrowed list
    // show that it reaches the list.
    Q_EMIT l->Drzewo()->treeMain->nodeDoubleClicked(l->Drzewo()->treeMain->focusedNode());
    EXPECT_EQ(l->RefreshCount, odswiezenia + 1);
    EXPECT_EQ(zlecenia(l->tvMain), std::vector<int>{d.naprawa});
    delete l;

    // A tree of its own has no list to refresh.
    TAppMapa puste;
    const int n = IDX("MI_SRW_FILTER_TREE");
    std::unique_ptr<TfmSrwFilterTree> samo(qobject_cast<TfmSrwFilterTree *>(AppIF->fmLista(n, n, n, &puste, nullptr)));
    ASSERT_NE(samo, nullptr);
    samo->AfterCreate();
    EXPECT_TRUE(samo->paButtons->isHidden());
    QStringList rejestry;
    for (int i = 0; i < samo->treeMain->topLevelCount(); ++i)
        rejestry << samo->treeMain->displayText(samo->treeMain->topLevelNode(i), 0).section(QStringLiteral(" ("), 0, 0);
    EXPECT_EQ(rejestry,
              QStringList({"WSZYSTKO", "TYPY ZLECEŃ", "RODZAJE OBIEKTÓW", "GRUPY OBIEKTÓW", "TYPY OBIEKTÓW",
                           "LINIE PRODUKCYJNE"}));
    samo->treeMain->setFocusedNode(samo->treeMain->topLevelNode(1));
    // No check follows: the double click only has to come back although there is no list to
    // refresh.
    samo->treeMainDblClick();
}

TEST_F(SrwLst, DrzewoSzczegolowZlecenia)
{
    const Dane &d = dane();
    TfmSrwLst *l = lista();
    ustawNaZleceniu(l, d.konserwacja);
    // The results 0 to 3 show as pictures 1 to 4. The planned employee, the planned cost and the
    // planned quantity of 3 do not appear, and no top node carries the collapsed mark.
    EXPECT_EQ(drzewo(l->tlWyk),
              QStringList({
                  "Szczegóły zlecenia",
                  "  Typ: Konserwacja nr " + d.numerKonserwacji,
                  "  Data Wykonania: 2026-05-04,  07:05",
                  "  Uwagi:   ",
                  "  Zakres: Smarowanie",
                  "Czynności",
                  "  SL-czyszczenie [1]",
                  "  SL-smarowanie [2]",
                  "  SL-wymiana [3]",
                  "  SL-kontrola [4]",
                  "Pracownicy",
                  "  Jan Nowak",
                  "Koszty",
                  "  INNE: 150,5 PLN",
                  "Części",
                  "  SL-FILTR (2 szt.)",
                  "Czynności zalecane",
                  "  SL-regeneracja",
              }));
    ustawNaZleceniu(l, d.naprawa);
    // This order has no date, notes, activities, staff, costs or parts to show: an empty section
    // leaves out its heading too.
    EXPECT_EQ(drzewo(l->tlWyk), QStringList({"Szczegóły zlecenia", "  Typ: Naprawa nr " + d.numerNaprawy}));

    // A refresh rebuilds it once, at its end.
    const int przebudowy = l->PrzebudowyDrzewa();
    l->Refresh(0);
    // The rebuild waits for the event loop, so the counter is read only after the events have run;
    // exactly one more means that row changes during the refresh caused none of their own.
    QApplication::processEvents();
    EXPECT_EQ(l->PrzebudowyDrzewa(), przebudowy + 1);

    // An empty list gives an empty tree.
    l->Drzewo()->treeMain->setFocusedNode(
        drzewo_test::wezel(l->Drzewo()->treeMain, QStringLiteral("RODZAJE OBIEKTÓW"), QStringLiteral("inne")));
    l->Refresh(0);
    // Holds for the whole view, not just the suite's orders, so no test may leave an order for an
    // object of this kind.
    EXPECT_EQ(l->tvMain->rowCount(), 0);
    EXPECT_EQ(l->tlWyk->nodeCount(), 0);
    delete l;
}

TEST_F(SrwLst, WykonajPrzezSlotLogiki)
{
    const Dane &d = dane();
    LogWykonaj log;
    // Put in place before the list opens, and declared after log, so it is undone before log is
    // destroyed.
    PodmianaLogiki podmiana(kSrw, &log);

    // No row: nothing runs.
    TfmSrwLst *l = lista();
    l->Drzewo()->treeMain->setFocusedNode(
        drzewo_test::wezel(l->Drzewo()->treeMain, QStringLiteral("RODZAJE OBIEKTÓW"), QStringLiteral("inne")));
    l->Refresh(0);
    // log answers 0 by default too, so the empty call list on the next line is what proves that
    // the slot was not run.
    EXPECT_EQ(l->sbWykonajClick(), 0);
    EXPECT_TRUE(log.wywolania.empty());

    // A refusal leaves the list; a result positions it on the returned order.
    l->Drzewo()->treeMain->setFocusedNode(drzewo_test::wezel(l->Drzewo()->treeMain, QStringLiteral("WSZYSTKO")));
    l->Refresh(0);
    ustawNaZleceniu(l, d.naprawa);
    const int odswiezenia = l->RefreshCount;
    log.odpowiedz = -1;
    l->sbWykonaj->click();
    EXPECT_EQ(log.wywolania, std::vector<int>{d.naprawa});
    EXPECT_EQ(l->RefreshCount, odswiezenia);
    // The answer is another order than the focused one, so the new position can only come from the
    // returned key.
    log.odpowiedz = d.remont;
    EXPECT_EQ(l->sbWykonajClick(), d.remont);
    EXPECT_EQ(l->RefreshCount, odswiezenia + 1);
    EXPECT_EQ(l->BiezaceId(), d.remont);
    // Node 0 is the heading and node 1 the kind; 11 characters cover Typ: Remont without the
    // number. The detail tree has followed the list to the new row.
    EXPECT_EQ(l->tlWyk->displayText(l->tlWyk->allNodes().at(1), 0).left(11), QStringLiteral("Typ: Remont"));
    delete l;
}

TEST_F(SrwLst, ZakladkiWedlugUprawnien)
{
    const char *const zakladki[] = {"tsCzynnosci", "tsWykonawcy", "tsSsz", "tsSszRzecz", "tsCzesci", "tsDpzMsz"};
    for (const bool czesci : {true, false}) {
        SCOPED_TRACE(czesci ? "with the parts right" : "without it");
        prawa(czesci ? kWszystkiePrawa + QStringLiteral(";UPR_MSZ_MCZ") : kWszystkiePrawa);
        TfmSrwLst *l = lista();
        QStringList widoczne;
        for (const char *z : zakladki) {
            QWidget *s = l->pcDetails->findChild<QWidget *>(QLatin1String(z));
            ASSERT_NE(s, nullptr) << z;
            if (l->pcDetails->isTabVisible(l->pcDetails->indexOf(s)))
                widoczne << l->pcDetails->tabText(l->pcDetails->indexOf(s));
        }
        QStringList oczekiwane = {
            "Czynności planowane", "Wykonawcy zaplanowani", "Koszty planowane", "Koszty rzeczywiste", "Części",
            "Wydane części"};
        // Without the right only this one tab goes; all the others stay, the issued parts
        // included.
        if (!czesci)
            oczekiwane.removeAll(QStringLiteral("Części"));
        EXPECT_EQ(widoczne, oczekiwane);
        // The parts list exists either way (made when asked for), and so does the list of issued parts.
        const auto listaZakladki = [l](const char *z) {
            return l->Zakladki->Lista(
                LogCommon::GetTabIndex(l->pcDetails, l->pcDetails->findChild<QWidget *>(QLatin1String(z))));
        };
        EXPECT_NE(listaZakladki("tsCzesci"), nullptr);
        EXPECT_NE(listaZakladki("tsDpzMsz"), nullptr);
        delete l;
    }
}

TEST_F(SrwLst, ListaDoZrobieniaWedlugDatySerwera)
{
    const Dane &d = dane();
    // The date is computed by the server from its CURRENT_DATE, so the rows agree with the list's
    // periods even if the test machine's clock shows another day.
    const auto naDzien = [&d](int dni, int status) {
        return zlecenie(d.osprzet, 1, status,
                        QStringLiteral("DATEADD(%1 DAY TO CURRENT_DATE) + TIME '10:30:00'").arg(dni));
    };
    const int wczoraj = naDzien(-1, 0), jutro = naDzien(1, 1), zaTydzien = naDzien(7, 0), zaOsiem = naDzien(8, 0);
    // Status 2 and 3, executed and cancelled, fall in the periods by date but must not show in any
    // of them.
    const int wykonane = naDzien(-1, 2), anulowane = naDzien(0, 3);
    const std::vector<int> moje = {wczoraj, jutro, zaTydzien, zaOsiem, wykonane, anulowane};
    const auto pokazane = [&moje](const TfmSrwInfoLst *l) {
        std::vector<int> wynik;
        const int kolumna = l->btvMain->columnIndex(QStringLiteral("btvMainID"));
        for (int r = 0; r < l->btvMain->rowCount(); ++r)
            if (std::find(moje.begin(), moje.end(), l->btvMain->value(r, kolumna).toInt()) != moje.end())
                wynik.push_back(l->btvMain->value(r, kolumna).toInt());
        std::sort(wynik.begin(), wynik.end());
        return wynik;
    };

    int okienka = 0;
    struct Licznik : QObject
    {
        int *n;
        explicit Licznik(int *licznik) : n(licznik) {}
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::Show)
                ++*n;
            return false;
        }
    } licznik(&okienka);
    // Installed before the list opens, so a wait window during the opening would be counted too.
    AppIF->frWait->installEventFilter(&licznik);

    TfmSrwInfoLst *l = otworz<TfmSrwInfoLst>(kSrwInfo, {});
    ASSERT_NE(l, nullptr);
    // Today takes in what is overdue, tomorrow is that one day, and the week reaches seven days
    // ahead: +7 is in, +8 is out.
    const struct
    {
        // Also the position of the button in the group, so the values have to match the order of
        // the buttons.
        int filtr;
        std::vector<int> zlecenia;
    } przypadki[] = {
        {TfmSrwInfoLst::fNaDzis, {wczoraj}},
        {TfmSrwInfoLst::fNaJutro, {jutro}},
        {TfmSrwInfoLst::fWTymTygodniu, {wczoraj, jutro, zaTydzien}},
    };
    EXPECT_EQ(pokazane(l), przypadki[0].zlecenia);   // "Na dziś" at start
    const QList<QAbstractButton *> pozycje = l->rgFiltr->findChildren<QAbstractButton *>();
    ASSERT_EQ(pozycje.size(), 3);
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.filtr);
        pozycje.at(p.filtr)->click();
        EXPECT_EQ(pokazane(l), p.zlecenia);
    }
    EXPECT_EQ(okienka, 0);
    QStringList pasma;
    for (int b = 0; b < l->btvMain->bandCount(); ++b)
        pasma << l->btvMain->band(b).caption + (l->btvMain->isBandVisible(b) ? QString() : QStringLiteral(" (ukryte)"));
    EXPECT_EQ(pasma, QStringList({"Urządzenie", "Zlecenie", "Zgłoszenie awarii (ukryte)", "Szczegóły (ukryte)"}));
    EXPECT_EQ(AppLog::vynValue(l->Params, QStringLiteral("_@TITLE")), QStringLiteral(" · ZLECENIA · "));
    delete l;

    // The service mode shows product items only; with no row "Wykonaj" does nothing.
    LogWykonaj log;
    PodmianaLogiki podmiana(kSrw, &log);
    l = otworz<TfmSrwInfoLst>(kSrwInfo, {{"TRYB_SERWIS", "1"}});
    // All rows of moje belong to osprzet, which has no batch, so service mode has to drop every
    // one.
    EXPECT_EQ(pokazane(l), std::vector<int>{});
    EXPECT_EQ(l->sbWykonajClick(), 0);
    l->sbDrukujClick();
    EXPECT_TRUE(log.wywolania.empty());
    delete l;
    // The wait window outlives the test and the counter does not.
    AppIF->frWait->removeEventFilter(&licznik);
}

TEST_F(SrwLst, ZleceniaObiektuZSumami)
{
    const Dane &d = dane();
    // Field and value together restrict the list to one object and, as the end of the test shows,
    // preset it in a new order.
    const auto otworzZal = [this](int obiekt) {
        return otworz<TfmSrwZalLst>(kSrwZal, {{"_@FK_FIELD", "FK_SRW_MSZ"}, {"_@FK_VALUE", QString::number(obiekt)}});
    };
    // The footer's items: the sums of KOSZT and CZAS.
    const auto stopka = [](const TfmSrwZalLst *l, int pozycja) { return l->tvMain->footerText(pozycja); };
    TfmSrwZalLst *l = otworzZal(d.maszyna);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(zlecenia(l->tvMain), posortowane({d.naprawa, d.konserwacja}));
    EXPECT_EQ(stopka(l, 0), QStringLiteral("150,50"));
    delete l;

    l = otworzZal(d.bezZlecen);
    EXPECT_EQ(l->tvMain->rowCount(), 0);
    // An empty list still shows a sum of zero, not a blank.
    EXPECT_EQ(stopka(l, 0), QStringLiteral("0,00"));
    EXPECT_EQ(stopka(l, 1), QStringLiteral("0")) << "hours show as their cells do";

    // Adding presets the object.
    LogWykonaj log;
    l->LogicObject = &log;
    l->DodajRekord(nullptr, nullptr);
    // The key arrives among the field values, not in the parameters, under the same field name the
    // list was opened with.
    EXPECT_EQ(AppLog::vynValue(&log.wartosci, QStringLiteral("FK_SRW_MSZ")), QString::number(d.bezZlecen));
    delete l;
}

}   // namespace
