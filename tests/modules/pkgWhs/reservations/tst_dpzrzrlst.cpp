// SPDX-License-Identifier: GPL-3.0-or-later
// Customer-order lines with their reservation state (V_DPZ_REZERWACJE) under the customer-order
// list and under the stock list: buttons, hidden columns, only reserved lines, the warehouse
// command, the menu actions calling the document-line logic (a recording stand-in) and refreshing
// the open stock and order lists; the lines of an order beside the batch list of its warehouse.

#include "RzwTestSupport.h"

#include "GridTableView.h"
#include "MessageRecorder.h"
#include "ufmDpzRzrLst.h"
#include "ufmDpzRzwLst.h"
#include "uvynInterface.h"
#include "uvynObject.h"
#include "uvynOtwieracze.h"
#include "uvynQuantumGridTools.h"
#include "uvynRefreshData.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using namespace whs_test;

// ZnajdzKolumne searches by field name and answers with a negative index when the list has no such
// column. That case also returns false, so a true result means the column exists and is visible,
// while false covers both hidden and absent.
bool widocznaKolumnaRzr(const TxfmListaBazowa &lista, const char *pole)
{
    const int i = lista.ZnajdzKolumne(QLatin1String(pole));
    return i >= 0 && lista.tvMain->column(i).visible;
}

// The document-line logic as a stand-in: operations 0 and 6 noted with their parameters and key.
class LogikaPozycji : public TLog
{
public:
    // One recorded call. The parameter map is held as a copy, so what the list does with its own
    // map after the call cannot change what the test compares.
    struct Wywolanie
    {
        int operacja;
        TAppMapa parametry;
        int id;
    };
    LogikaPozycji() : TLog(IDX("MI_DPZ"))
    {
        // Each handler captures this, so the object has to outlive any call through the logic
        // table. The number k is captured by value, which is how one lambda body can note whether
        // it ran as 0 or as 6.
        for (const int k : {0, 6})
            UstawOperacje(k, [this, k](TAppMapa *p, QWidget *, int id, TAppMapa *) {
                // A null parameter pointer is recorded as an empty map. The result is read when
                // the call comes in, so a test can change wynik between two clicks.
                wywolania.push_back({k, p ? *p : TAppMapa(), id});
                return wynik;
            });
    }
    std::vector<Wywolanie> wywolania;
    int wynik = 1;
};

// An open list of another module: the refreshes of its current record counted.
class ListaOtwarta : public TxfmListaBazowa
{
public:
    explicit ListaOtwarta(TAppMapa *p) : TxfmListaBazowa(0, 0, p, nullptr) {}
    // The base implementation is not called, so a refresh only adds to the counter and the list
    // needs no data behind it.
    void RefreshRecord(int, TAppMapa *) override { ++odswiezenia; }
    int odswiezenia = 0;
};

class DpzRzrLst : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        aplikacja();
        komunikatyProcedur();
        // The container is looked up before its entry, and the short circuit keeps Val from being
        // asked for a container that does not exist. The action is registered only when it is
        // absent, so an earlier registration in the same program stays in place.
        if (!IF->Kontenery.Exs(QStringLiteral("TvynAction"))
            || !IF->Kontenery.Val(QStringLiteral("TvynAction"))->Exs(QStringLiteral("HIDE_COLUMNS")))
            IF->ActReg(QStringLiteral("HIDE_COLUMNS"), vynNew<TvynQuantumGridTools>());
    }
    void SetUp() override
    {
        host = std::make_unique<QWidget>();
        host->resize(1400, 420);
        komunikaty.clear();
    }
    void TearDown() override
    {
        // The list is a child widget of the host and is also held by a unique_ptr. Resetting it
        // first detaches it from the host; in the other order the host would delete the child and
        // the pointer would delete it again.
        lista.reset();
        host.reset();
    }

    // Opens the list as a detail of the given master. The returned reference is good until the
    // next call or TearDown, as both release the list.
    TfmDpzRzrLst &otworz(const char *master, const char *pole, int wartosc)
    {
        // The previous list was given the address of parametry_, so it is released before the map
        // is overwritten.
        lista.reset();
        // Values travel as text and the master's number is looked up by its name. With "MI_DEWZO",
        // "FK_DEW" and 7 the list receives FK_DEW as the field and "7" as the value.
        parametry_ = {{QStringLiteral("_@MASTER_MI"), QString::number(AppIF->IConst(QLatin1String(master)))},
                      {QStringLiteral("_@FK_FIELD"), QLatin1String(pole)},
                      {QStringLiteral("_@FK_VALUE"), QString::number(wartosc)}};
        constexpr int n = IDX("MI_DPZRZR");
        // Read-only: the hosts give no logic object.
        lista.reset(qobject_cast<TfmDpzRzrLst *>(UtworzRamke<TfmDpzRzrLst>(-1, n, &parametry_, host.get())));
        // This is EXPECT because googletest's fatal assertions can stand only in functions
        // returning void.
        EXPECT_NE(lista, nullptr);
        host->show();
        // Handles the events queued by show(), so the tests look at a list that has been laid out.
        QApplication::processEvents();
        return *lista;
    }

    std::unique_ptr<QWidget> host;
    std::unique_ptr<TfmDpzRzrLst> lista;
    // Has to stay valid as long as the open list. It is destroyed before lista in member order,
    // which does no harm because TearDown has already released the list.
    TAppMapa parametry_;
    MessageRecorder komunikaty{MessageRecorder::Expecting};
};

TEST_F(DpzRzrLst, PodZamowieniemPrzyciskiIWszystkieLinie)
{
    const int prd = produkt();
    const int prt = przyjecie(prd, QStringLiteral("10"));
    const int dew = naglowek("ZO");
    const int zarezerwowana = pozycja(dew, prd, QStringLiteral("4"));
    pozycja(dew, prd, QStringLiteral("2"));
    // The row goes straight into the table, so this test does not depend on the reservation logic.
    // It reserves 3 of the first line's 4 and leaves the second line without a reservation.
    wykonaj(QStringLiteral("INSERT INTO REZERWACJE (ID, FK_RZW_DPZ, FK_RZW_PRT, RZW_ILOSC) VALUES (NEXT VALUE FOR "
                           "G_RZW_ID, %1, %2, 3)")
                .arg(zarezerwowana)
                .arg(prt));
    TfmDpzRzrLst &l = otworz("MI_DEWZO", "FK_DEW", dew);
    EXPECT_TRUE(l.PodZamowieniem());
    // isHidden reports a button's own hidden state, whereas isVisible would also depend on whether
    // its parents are shown.
    EXPECT_FALSE(l.sbIloscDoProdukcji->isHidden());
    EXPECT_FALSE(l.sbStatus_Realizacji->isHidden());
    EXPECT_EQ(l.sbStatus_Realizacji->toolTip(), QStringLiteral("Ustawienie / usunięcie znacznika realizacji"));
    EXPECT_EQ(l.sbRezerwacje->toolTip(), QStringLiteral("Menadżer rezerwacji"));
    EXPECT_EQ(l.pmRezerwacje->actions().size(), 3);
    EXPECT_EQ(l.miZarezerwuj->text(), QStringLiteral("Zarezerwuj brakującą ilość"));
    EXPECT_EQ(l.miZarezerwujIlosc->text(), QStringLiteral("Zarezerwuj ilość"));
    EXPECT_EQ(l.miZwolnij->text(), QStringLiteral("Zwolnij rezerwację"));
    EXPECT_EQ(wierszeDanych(l), 2);
    // Compare with the stock variant in the next test: DKM_KOD is hidden here and shown there,
    // PRD_KOD the other way round, and ILOSC_ZAREZERWOWANA is shown in both.
    for (const char *pole : {"DKM_KOD", "DKM_DATA", "KNT_KOD", "KNT_NAZWA", "MGZ_KOD"})
        EXPECT_FALSE(widocznaKolumnaRzr(l, pole)) << pole;
    for (const char *pole : {"PRD_KOD", "DPZ_ILOSC", "STATUS_REALIZACJI", "ILOSC_ZAREZERWOWANA"})
        EXPECT_TRUE(widocznaKolumnaRzr(l, pole)) << pole;
    EXPECT_FALSE(widocznaKolumnaRzr(l, "RODZAJ_REZERWACJI"));
    zrzut(host.get(), "dpzrzrlst_zamowienie.png");
    // The warehouse command changes nothing under the orders.
    TAppMapa magazyn{{QStringLiteral("FK_MGZ"), QStringLiteral("3")}};
    // The command is accepted with 1 even though it is ignored here, so the result alone does not
    // tell whether a condition was set. The count on the next line does.
    EXPECT_EQ(l.ExecCmd(QStringLiteral("aktualizuj_warunki"), &magazyn), 1);
    EXPECT_EQ(l.rdMain->Conditions.count(QStringLiteral("FK_MGZ")), 0u);
}

TEST_F(DpzRzrLst, PodStanamiTylkoZarezerwowaneIWarunekMagazynu)
{
    const int prd = produkt();
    const int prt = przyjecie(prd, QStringLiteral("10"));
    // The two lines share the product but belong to different orders. Only the first has a
    // reservation, so a count of 1 under the stock list shows that the other was filtered out.
    const int zarezerwowana = pozycja(naglowek("ZO"), prd, QStringLiteral("4"));
    pozycja(naglowek("ZO"), prd, QStringLiteral("2"));
    wykonaj(QStringLiteral("INSERT INTO REZERWACJE (ID, FK_RZW_DPZ, FK_RZW_PRT, RZW_ILOSC) VALUES (NEXT VALUE FOR "
                           "G_RZW_ID, %1, %2, 3)")
                .arg(zarezerwowana)
                .arg(prt));
    TfmDpzRzrLst &l = otworz("MI_SMG", "FK_PRD", prd);
    EXPECT_FALSE(l.PodZamowieniem());
    EXPECT_TRUE(l.sbIloscDoProdukcji->isHidden());
    EXPECT_TRUE(l.sbStatus_Realizacji->isHidden());
    // Only the reserved line, from the first display.
    EXPECT_EQ(wierszeDanych(l), 1);
    for (const char *pole :
         {"PRD_KOD", "PRD_TYP", "KONTROLUJ_STAN", "JM_SYMBOL", "DPZ_ILOSC", "ILOSC_ZREALIZOWANA",
          "ILOSC_NIEZREALIZOWANA", "STATUS_REALIZACJI", "STAN_DYSPOZYCYJNY", "ILOSC_BRAKUJACA", "STATUS_DOSTEPNOSCI"})
        EXPECT_FALSE(widocznaKolumnaRzr(l, pole)) << pole;
    for (const char *pole : {"DKM_KOD", "KNT_KOD", "MGZ_KOD", "ILOSC_ZAREZERWOWANA"})
        EXPECT_TRUE(widocznaKolumnaRzr(l, pole)) << pole;
    zrzut(host.get(), "dpzrzrlst_stany.png");

    // "3" twice leaves one condition; an empty value keeps it.
    const auto warunki = [&] {
        QStringList w;
        // Conditions can hold several entries under one field name. Taking the whole range makes a
        // doubled condition show up as two values, which a single lookup would miss.
        const auto [od, do_] = l.rdMain->Conditions.equal_range(QStringLiteral("FK_MGZ"));
        for (auto it = od; it != do_; ++it)
            w << it->second.Value;
        return w;
    };
    // The order of the values matters: the empty one proves something only after "3" has been set.
    // The condition is checked after each step.
    for (const QString &wartosc : {QStringLiteral("3"), QStringLiteral("3"), QString()}) {
        TAppMapa magazyn{{QStringLiteral("FK_MGZ"), wartosc}};
        EXPECT_EQ(l.ExecCmd(QStringLiteral("aktualizuj_warunki"), &magazyn), 1);
        EXPECT_EQ(warunki(), QStringList{QStringLiteral("3")});
    }
    // The loop above checks just the stored condition. The rows are counted after this explicit
    // reload.
    l.Refresh(0);
    EXPECT_EQ(wierszeDanych(l), 0);   // the line reserves in warehouse 1

    TAppMapa inne;
    // An unknown command returns 0 and reports a message, where the known one returns 1.
    EXPECT_EQ(l.ExecCmd(QStringLiteral("odswiez"), &inne), 0);
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Wywołanie nieznanego polecenia!")});
}

TEST_F(DpzRzrLst, MenuWolaLogikePozycjiIOdswiezaListy)
{
    const int prd = produkt();
    const int prt = przyjecie(prd, QStringLiteral("10"));
    const int dew = naglowek("ZO");
    const int dpz = pozycja(dew, prd, QStringLiteral("4"));
    wykonaj(QStringLiteral("INSERT INTO REZERWACJE (ID, FK_RZW_DPZ, FK_RZW_PRT, RZW_ILOSC) VALUES (NEXT VALUE FOR "
                           "G_RZW_ID, %1, %2, 3)")
                .arg(dpz)
                .arg(prt));
    LogikaPozycji pozycje;
    // The replacement is declared after the object it points to, so it leaves scope first. The
    // same order is kept for the two open lists below.
    Zastepca<decltype(AppIF->Logs), TLog *> logika(AppIF->Logs, IDX("MI_DPZ"), &pozycje);
    TAppMapa p1;
    TAppMapa p2;
    ListaOtwarta stany(&p1);
    ListaOtwarta zamowienia(&p2);
    Zastepca<decltype(AppIF->OpenLists), TxfmListaBazowa *> otwartaStanow(AppIF->OpenLists, IDX("MI_SMG"), &stany);
    Zastepca<decltype(AppIF->OpenLists), TxfmListaBazowa *> otwartaZamowien(AppIF->OpenLists, IDX("MI_DEWZO"),
                                                                            &zamowienia);
    TfmDpzRzrLst &l = otworz("MI_DEWZO", "FK_DEW", dew);
    // The menu actions work on the current record, so the keys checked below mean something only
    // if this line is the focused one.
    ASSERT_EQ(l.BiezaceId(), dpz);

    l.miZarezerwuj->trigger();
    l.miZarezerwujIlosc->trigger();
    pozycje.wynik = -1;   // a refusal refreshes nothing
    l.miZarezerwuj->trigger();
    l.sbStatus_Realizacji->click();
    ASSERT_EQ(pozycje.wywolania.size(), 4u);
    const TAppMapa brak{{QStringLiteral("PI_MAX"), QStringLiteral("1")},
                        {QStringLiteral("PI_ILOSC"), QStringLiteral("1")}};
    // The two reservation items send the same parameters except for EDYCJA_ILOSCI, which only the
    // one asking for an amount adds.
    TAppMapa ilosc = brak;
    ilosc[QStringLiteral("EDYCJA_ILOSCI")] = QStringLiteral("1");
    EXPECT_EQ(pozycje.wywolania[0].operacja, 0);
    EXPECT_EQ(pozycje.wywolania[0].parametry, brak);
    EXPECT_EQ(pozycje.wywolania[0].id, dpz);
    EXPECT_EQ(pozycje.wywolania[1].parametry, ilosc);
    EXPECT_EQ(pozycje.wywolania[3].operacja, 6);
    EXPECT_EQ(pozycje.wywolania[3].parametry,
              (TAppMapa{{QStringLiteral("PI_MAX"), QStringLiteral("1")},
                        {QStringLiteral("DOKUMENT"), QStringLiteral("ZO")}}));
    EXPECT_EQ(pozycje.wywolania[3].id, dpz);
    // Two accepted reservations refresh both lists; the realisation mark the order list whatever its result.
    EXPECT_EQ(stany.odswiezenia, 2);
    // Two accepted reservations give 2, the refused one adds nothing, and the status button adds
    // the third.
    EXPECT_EQ(zamowienia.odswiezenia, 3);

    // Releasing through the reservation logic, after its question.
    komunikaty.answer(vyn::rtl::MessageAnswer::Yes);
    l.miZwolnij->trigger();
    EXPECT_EQ(rezerwacjeDokumentu(dpz), QString());
    EXPECT_EQ(stany.odswiezenia, 3);
    l.Refresh(0);
    EXPECT_DOUBLE_EQ(l.tvMain->value(0, QStringLiteral("tvMainILOSC_ZAREZERWOWANA")).toDouble(), 0);
}

TEST_F(DpzRzrLst, ZnacznikRealizacjiNaPustejLiscieNicNieRobi)
{
    LogikaPozycji pozycje;
    Zastepca<decltype(AppIF->Logs), TLog *> logika(AppIF->Logs, IDX("MI_DPZ"), &pozycje);
    // The order has a header and no lines, so there is no current record to take a key from and
    // the click must not reach the logic.
    TfmDpzRzrLst &l = otworz("MI_DEWZO", "FK_DEW", naglowek("ZO"));
    EXPECT_EQ(wierszeDanych(l), 0);
    l.sbStatus_Realizacji->click();
    EXPECT_TRUE(pozycje.wywolania.empty());
}

TEST_F(DpzRzrLst, LiniaDokumentuObokPartiiMagazynu)
{
    const int prd = produkt();
    // A warehouse of its own, so that the key expected below cannot be confused with the one
    // naglowek uses when none is given, nor with the "0" of a missing header.
    const int inny = magazyn(QStringLiteral("K8-RZW"), QStringLiteral("K8R"));
    const int dew = naglowek("ZO", inny);
    pozycja(dew, prd, QStringLiteral("4"));
    pozycja(dew, prd, QStringLiteral("2"));
    pozycja(naglowek("ZO"), prd, QStringLiteral("1"));   // another document's
    std::vector<TAppMapa> utworzone;
    // Takes the place of the batch list and copies the parameters it is given, since the map
    // belongs to the caller. The plain frame it returns is owned by its parent widget.
    Zastepca<decltype(AppIF->ListFrames), TListFrameCreator> partie(AppIF->ListFrames, IDX("MI_PDK"),
                                                                    [&](int, int, TAppMapa *p, QWidget *rodzic) {
                                                                        utworzone.push_back(*p);
                                                                        return new TvynFrame(rodzic);
                                                                    });
    // The second key lies far above those created here, so no header is found and the list stays
    // empty. The first pass shows the order's two lines and leaves out the third, which belongs to
    // another order.
    for (const int dokument : {dew, dew + 100000}) {
        TAppMapa parametry{{QStringLiteral("DEW_ID"), QString::number(dokument)}};
        constexpr int n = IDX("MI_DPZRZW");
        // Released at the end of each pass, before the parameters it was opened with and while the
        // host still exists.
        std::unique_ptr<TfmDpzRzwLst> l(
            qobject_cast<TfmDpzRzwLst *>(UtworzRamke<TfmDpzRzwLst>(-1, n, &parametry, host.get())));
        ASSERT_NE(l, nullptr);
        host->show();
        QApplication::processEvents();
        EXPECT_EQ(wierszeDanych(*l), dokument == dew ? 2 : 0);
        if (dokument == dew)
            zrzut(host.get(), "dpzrzwlst.png");
    }
    // A document whose header is missing gives warehouse "0".
    ASSERT_EQ(utworzone.size(), 2u);
    EXPECT_EQ(utworzone[0].at(QStringLiteral("FK_MGZ")), QString::number(inny));
    EXPECT_EQ(utworzone[1].at(QStringLiteral("FK_MGZ")), QStringLiteral("0"));
    // Opening the list for a missing header must also stay silent.
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.lastText().toStdString();
}

}   // namespace
