// SPDX-License-Identifier: GPL-3.0-or-later
// The supplier orders list and its items list made through their registered creators on the test
// program's database: the kind's keys and rows, the tabs by the user's rights, the order's items of
// the base price list only and never edited, the commands through a recorded order logic, and the
// realisation mark switched through a stand-in of the document lines' logic.

#include "ListyZamowienTestSupport.h"
#include "MessageRecorder.h"
#include "Screenshots.h"
#include "ZatwierdzonySql.h"
#include "uAppInterface.h"
#include "uLogCommon.h"
#include "uOrdSloty.h"
#include "uDocSloty.h"
#include "ufmDewZdLst.h"
#include "ufmDewZoLst.h"
#include "ufmDpzZdLst.h"
#include "uvynRefreshData.h"
#include "uvynZakladki.h"
#include "uxfmPolecenia.h"
#include "GridTableView.h"

#include <QAction>
#include <QScopeGuard>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

using namespace listy_test;
using LogikaZd = vyn::test::Logika;
using vyn::test::Akcje;

namespace {

class ListaZd : public ::testing::Test
{
protected:
    // Makes two supplier orders and one customer order. The customer order is the negative case: a
    // list filtered by kind must leave it out. The orders carry CURRENT_DATE, which the period
    // test at the end relies on.
    static void SetUpTestSuite()
    {
        ord_test::aplikacja();
        // The base price list is read from the test database, so the settings agree with the rows
        // the items are filtered against.
        AppData->Systemowe()[QStringLiteral("CNN_PODSTAWOWY")] =
            ord_test::wartosc(QStringLiteral("SELECT CNN_PODSTAWOWY FROM STALE_SYSTEMOWE"));
        robocze = zamowienie("ZD", 1);
        zatwierdzone = zamowienie("ZD", 2);
        odbiorcy = zamowienie("ZO", 1);
        const QString prd = ord_test::produkt();
        // Two items go on the approved order, made with 1 and 2 as the last argument. The working
        // order gets a single item below, so items of the wrong order show up as a different key.
        for (int i = 0; i < 2; ++i)
            linie << ord_test::linia(QString::number(zatwierdzone), prd, i + 1);
        obca = ord_test::linia(QString::number(robocze), prd);
        // A second active price list: the items' view has a row of each line per price list.
        wykonaj(QStringLiteral("INSERT INTO CENNIKI (ID, KOD) VALUES (%1, 'CZD%1')").arg(klucz("G_CNN_ID")));
    }
    void SetUp() override
    {
        host.resize(1200, 700);
        prawa(QStringLiteral("UPR_MGZ_DST"));
    }
    // The rights live in the program-wide user map, not in the fixture, so a test that narrows
    // them would otherwise affect the tests after it.
    void TearDown() override { AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = vyn::test::PrawaLogiki(); }
    // The parameters are moved into a member because the creator receives their address: the map,
    // like the host, has to outlive the list, which the test body owns and destroys before the
    // fixture goes. A second call in the same test writes over the same map.
    std::unique_ptr<TfmDewZdLst> lista(TAppMapa p = {})
    {
        params = std::move(p);
        return utworz<TfmDewZdLst>("MI_DEWZD", "MI_DEW", &params, &host);
    }
    // The items' list of the order's tab, on the order.
    static TfmDpzZdLst *pozycje(TfmDewZdLst &l, int zamowienie)
    {
        if (!ustaw(l, QString::number(zamowienie)))
            return nullptr;
        auto *p = qobject_cast<TfmDpzZdLst *>(l.Zakladki->Lista(0));
        if (p)
            p->Refresh(0);
        return p;
    }

    // The document logic the list is opened with; its own plug-in is not loaded here.
    LogikaZd dokumenty{IDX("MI_DEW"), {}};
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    TAppMapa params;
    QWidget host;
    static inline int robocze = 0, zatwierdzone = 0, odbiorcy = 0;
    static inline QStringList linie;
    static inline QString obca;
};

TEST_F(ListaZd, KluczeWierszeIPrzyciski)
{
    auto l = lista();
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->getTitle(), QStringLiteral(" · ZAMÓWIENIA DO DOSTAWCÓW · "));
    EXPECT_EQ(l->Params->at(QStringLiteral("DKM_KIERUNEK")), QStringLiteral("1"));
    EXPECT_EQ(l->Params->at(QStringLiteral("DKM_GRUPA")), QStringLiteral("3"));
    EXPECT_EQ(l->Params->at(QStringLiteral("DKM_TYP")),
              QString::number(LogCommon::DokumentSystemowy(QStringLiteral("ZD"))));
    // Both supplier orders are expected although their document statuses differ (1 and 2): the
    // list selects by kind, not by status.
    const QStringList k = klucze(*l);
    EXPECT_TRUE(k.contains(QString::number(robocze)));
    EXPECT_TRUE(k.contains(QString::number(zatwierdzone)));
    EXPECT_FALSE(k.contains(QString::number(odbiorcy)));
    // isHidden() reads the widget's own flag. The fixture does not show the host, so isVisible()
    // would be false for every button and prove nothing.
    for (QToolButton *b : {l->sbDostawa, l->sbRealizacja, l->sbDoBrudnopisu, l->sbDoKolektora})
        EXPECT_FALSE(b->isHidden()) << b->objectName().toStdString();
    EXPECT_TRUE(l->sbKorekta->isHidden());
    EXPECT_TRUE(l->paFilters->isHidden());   // no warehouse filter
    QStringList menu;
    for (QAction *a : l->pmKolektor->actions())
        menu << a->text();
    EXPECT_EQ(menu, (QStringList{"Eksport", "Wycofaj", "Import", "Przetwarzaj"}));
    QStringList karty;
    for (int i = 0; i < l->pcDetails->count(); ++i)
        if (l->pcDetails->isTabVisible(i))
            karty << l->pcDetails->tabText(i);
    // Only the first three visible tabs are compared, in order; further tabs may follow without
    // failing the test.
    EXPECT_EQ(karty.mid(0, 3), (QStringList{"Specyfikacja", "Dokumenty powiązane", "Specyfikacja - kolektor"}));
    // A new document gets the kind "ZD".
    l->sbDodaj->click();
    // An assertion that stops the test, because the next line reads the first element.
    ASSERT_EQ(dokumenty.wartosciDodane.size(), 1u);
    EXPECT_EQ(dokumenty.wartosciDodane[0].at(QStringLiteral("FK_DKM")), l->Params->at(QStringLiteral("DKM_TYP")));
    EXPECT_EQ(komunikaty.texts(), QStringList());
}

TEST_F(ListaZd, PozycjeZamowieniaCennikaPodstawowegoBezEdycji)
{
    // Guards the test against passing for nothing: two items times at least two price lists give
    // four or more rows in the view. Only then does a list of exactly two keys show that the price
    // list condition works.
    ASSERT_GE(ord_test::liczba(QStringLiteral("SELECT COUNT(*) FROM V_DPZ_DS WHERE FK_DEW = %1").arg(zatwierdzone)),
              2 * linie.size());
    auto l = lista();
    TfmDpzZdLst *p = pozycje(*l, zatwierdzone);
    ASSERT_NE(p, nullptr);
    QStringList k = klucze(*p);
    k.sort();
    QStringList oczekiwane = linie;
    oczekiwane.sort();   // as texts, as the keys ("10" before "9")
    EXPECT_EQ(k, oczekiwane);
    // The condition must be there exactly once; a missing one would let the rows of the other
    // price lists in.
    EXPECT_EQ(p->rdMain->Conditions.count(QStringLiteral("FK_CNN")), 1u);
    for (QToolButton *b : {p->sbDodaj, p->sbEdytuj, p->sbKlonuj, p->sbUsun})
        EXPECT_TRUE(b->isHidden()) << b->objectName().toStdString();
    EXPECT_FALSE(p->sbStatusRealizacji->isHidden());
    EXPECT_EQ(p->sbStatusRealizacji->toolTip(), QStringLiteral("Zmień status realizacji"));
    // Another order: its own item only.
    p = pozycje(*l, robocze);
    // The same items list follows the new focus: one key, although the view has a row of this item
    // for each price list.
    EXPECT_EQ(klucze(*p), QStringList{obca});
    EXPECT_EQ(komunikaty.texts(), QStringList());
}

TEST_F(ListaZd, DokumentyPowiazaneTylkoZPrawem)
{
    // Declared before the replaced creator, whose lambda holds a reference to it, so it is
    // destroyed after that creator is gone.
    std::vector<TAppMapa> dostaly;
    Zastepca<decltype(AppIF->ListFrames), TListFrameCreator> powiazane(
        AppIF->ListFrames, IDX("MI_DPW2DKM"), [&dostaly](int, int, TAppMapa *p, QWidget *) -> TvynFrame * {
            // The map is copied, so its values can be checked after the creator's call has ended.
            dostaly.push_back(p ? *p : TAppMapa());
            // No frame is made: the test needs only the fact of the call and its parameters.
            return nullptr;
        });
    Akcje akcje({"TARVO_PREZENTACJA_KOLEKTOR_DO_DOSTAWCOW"});
    for (const bool prawo : {true, false}) {
        SCOPED_TRACE(prawo);
        // Replaces the whole set of rights, so the second pass has the other right instead of the
        // first, not besides it.
        prawa(prawo ? QStringLiteral("UPR_MGZ_DST") : QStringLiteral("UPR_ZMW_BRD"));
        dostaly.clear();
        auto l = lista();
        EXPECT_EQ(zakladkaWidoczna(*l, l->tsDokumentyPowiazania), prawo);
        // Asks for the tab's list outright, hidden or not. With the right the creator is called
        // once; without it the request must not reach the creator at all.
        l->Zakladki->Lista(LogCommon::GetTabIndex(l->pcDetails, l->tsDokumentyPowiazania));
        ASSERT_EQ(dostaly.size(), prawo ? 1u : 0u);
        if (prawo) {
            EXPECT_EQ(dostaly[0].at(QStringLiteral("_@FK_FIELD")), QStringLiteral("FK_DEW_ZRODLOWY"));
        }
    }
    // Two runs after two passes: the collector presentation is set up for the list with the right
    // and without it.
    ASSERT_EQ(akcje["TARVO_PREZENTACJA_KOLEKTOR_DO_DOSTAWCOW"].uruchomienia.size(), 2u);
    EXPECT_EQ(akcje["TARVO_PREZENTACJA_KOLEKTOR_DO_DOSTAWCOW"].uruchomienia[0].at(QStringLiteral("ZALEZNA_POLE")),
              QStringLiteral("DOKUMENTY_KOLEKTOR.FK_DEW:ID"));
}

// What the orders list does after a command: Lista reads the whole list again only on success,
// Wiersz re-reads the focused row on success without a full refresh, ListaZawsze reads the whole
// list again even after a refusal.
enum class PoZd { Lista, Wiersz, ListaZawsze };

// Runs each command twice, accepted (1) and refused (0), and checks the slot called, the order and
// parameters passed, and how much of the list was read again.
TEST_F(ListaZd, PoleceniaLogikiZamowien)
{
    namespace z = sloty::zew;
    // A stand-in at the logic's own identifier finds no table there; the real logic takes the register's.
    komunikaty.expect(QStringLiteral("Nie znaleziono obiektu sql [ 26 ] dla obiektu logiki!"));
    LogikaZd zew(IDX("MI_ZEW"), {2, 6, 8, 10, 11, 12, 13});
    const QString pytanie = QStringLiteral("Czy oznaczyć wszystkie pozycje zamówienia jako zrealizowane?");
    Akcje akcje({"REFRESH_PRESENTATION_ENTITY"});
    // The mark is written on each call with an order, also when the answer is a refusal. The
    // database then differs from the screen, and the mark in the focused row tells whether the row
    // was really re-read.
    oznaczajUwagi(zew);
    using P = std::map<QString, QString>;
    const struct
    {
        const char *nazwa;
        std::function<void(TfmDewZdLst &)> klik;
        int slot;
        P parametry;
        PoZd po;
        bool pytanie;
    } przypadki[] = {
        {"Dostawa", [](TfmDewZdLst &l) { l.sbDostawa->click(); }, z::kDostawaZZamowienia, {}, PoZd::ListaZawsze, false},
        {"Brudnopis", [](TfmDewZdLst &l) { l.sbDoBrudnopisu->click(); }, z::kZDBrudnopis, {}, PoZd::Lista, false},
        {"Realizacja",
         [](TfmDewZdLst &l) { l.sbRealizacja->click(); },
         z::kZmienStatusyRealizacji,
         {},
         PoZd::Wiersz,
         true},
        {"Eksport",
         [](TfmDewZdLst &l) { l.mnKolektorEksport->trigger(); },
         z::kWyslijDoKolektora,
         {{"TYP_DOKUMENTU", "PRZYJECIE"}},
         PoZd::Wiersz,
         false},
        {"Import",
         [](TfmDewZdLst &l) { l.mnKolektorImport->trigger(); },
         z::kImportujZKolektora,
         {},
         PoZd::Wiersz,
         false},
        {"Przetwarzaj",
         [](TfmDewZdLst &l) { l.mnKolektorPrzetwarzaj->trigger(); },
         z::kPrzetwarzajDaneKolektoraPrzyjecie,
         {},
         PoZd::Wiersz,
         false},
        {"Wycofaj",
         [](TfmDewZdLst &l) { l.mnKolektorWycofaj->trigger(); },
         z::kWycofajZKolektora,
         {},
         PoZd::Wiersz,
         false},
    };
    auto l = lista();
    // Forgets the messages from opening the logic and the list, so the count after the loop covers
    // the questions alone.
    komunikaty.clear();
    for (const auto &c : przypadki) {
        for (const int wynik : {1, 0}) {
            SCOPED_TRACE(std::string(c.nazwa) + (wynik > 0 ? " udane" : " odmowa"));
            // Refreshes the list itself, so it has to come before the refresh counter is sampled
            // below.
            ASSERT_TRUE(naCzystymZamowieniu(*l, zatwierdzone));
            // The answer is set before the click, because the question is asked while the click is
            // being handled.
            if (c.pytanie)
                komunikaty.expect(pytanie, vyn::rtl::MessageAnswer::Yes);
            zew.wyniki[c.slot] = wynik;
            const std::size_t przed = zew.wywolania.size();
            const std::size_t kolektor = akcje["REFRESH_PRESENTATION_ENTITY"].uruchomienia.size();
            const int refresh = l->RefreshCount;
            c.klik(*l);
            ASSERT_EQ(zew.wywolania.size(), przed + 1);
            EXPECT_EQ(zew.wywolania.back().slot, c.slot);
            EXPECT_EQ(zew.wywolania.back().id, zatwierdzone);
            // Compared as whole maps, so an unexpected extra parameter fails as well as a missing
            // one.
            EXPECT_EQ(P(zew.wywolania.back().p.begin(), zew.wywolania.back().p.end()), c.parametry);
            const bool calosc = c.po == PoZd::ListaZawsze || (c.po == PoZd::Lista && wynik > 0);
            EXPECT_EQ(l->RefreshCount - refresh, calosc ? 1 : 0);
            // For example, a refused Dostawa still refreshes once and shows its mark, while a
            // refused Brudnopis leaves the mark in the database only and the row stays unmarked.
            EXPECT_EQ(oznaczonyWiersz(*l, c.slot), calosc || (wynik > 0 && c.po == PoZd::Wiersz));
            const bool import = c.slot == z::kImportujZKolektora && wynik > 0;
            ASSERT_EQ(akcje["REFRESH_PRESENTATION_ENTITY"].uruchomienia.size(), kolektor + (import ? 1 : 0));
            if (import) {
                EXPECT_EQ(akcje["REFRESH_PRESENTATION_ENTITY"].uruchomienia.back().at(QStringLiteral("FRAME_NAME")),
                          QStringLiteral("FR_DOKUMENTY_KOLEKTOR_DO_DOSTAWCOW"));
            }
        }
    }
    // One question for each of the two Realizacja runs; the other commands ask nothing.
    EXPECT_EQ(komunikaty.count(), 2);
    // "Nie" to the question calls nothing; without a current order nothing runs.
    zew.wywolania.clear();
    komunikaty.expect(pytanie, vyn::rtl::MessageAnswer::No);
    l->sbRealizacja->click();
    EXPECT_TRUE(zew.wywolania.empty());
    auto pusta = lista();
    // No order has the ID -1, so after the refresh the list is empty and has no current row for
    // the commands to work on.
    WarunekStaly(*pusta, QStringLiteral("ID"), vynSqlGlobal::woEqual, QStringLiteral("-1"));
    pusta->Refresh(0);
    ASSERT_TRUE(klucze(*pusta).isEmpty());
    // Sampled after the refresh that emptied the list, so any later change would come from the
    // commands.
    const int refresh = pusta->RefreshCount;
    pusta->sbDostawa->click();
    pusta->sbDoBrudnopisu->click();
    pusta->sbRealizacja->click();
    pusta->mnKolektorImport->trigger();
    EXPECT_TRUE(zew.wywolania.empty());
    EXPECT_EQ(pusta->RefreshCount, refresh);
}

TEST_F(ListaZd, StatusRealizacjiPozycji)
{
    LogikaZd dpz(IDX("MI_DPZ"), {sloty::dpz::kZmienStatusRealizacji});
    // The document lines' logic as it is: the manual mark switched on the line (an approved order).
    dpz.przyWywolaniu = [&dpz](int, int id) {
        if (dpz.wyniki[sloty::dpz::kZmienStatusRealizacji] > 0)
            wykonaj(
                QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET STATUS_REALIZACJI = 1 - STATUS_REALIZACJI WHERE ID = %1")
                    .arg(id));
    };
    auto l = lista();
    TfmDpzZdLst *p = pozycje(*l, zatwierdzone);
    ASSERT_NE(p, nullptr);
    komunikaty.clear();
    const auto postep = [&] {
        return l->tvMain->value(l->tvMain->focusedRow(), QStringLiteral("tvMainPOSTEP_REALIZACJI")).toInt();
    };
    // Finds the line by its key, as its row may move after a refresh; -1 means it is no longer
    // listed and matches no expected status.
    const auto status = [&](const QString &id) {
        const int r = int(klucze(*p).indexOf(id));
        return r < 0 ? -1 : p->tvMain->value(r, QStringLiteral("tvMainSTATUS_REALIZACJI")).toInt();
    };
    EXPECT_EQ(postep(), 0);
    // Each step starts from the state the former left: marked, unmarked, then refused and
    // unchanged. One marked item of two gives 33 and not 50, so the progress is not a plain count
    // of items. The last state equals the first, which leaves the shared order as it was found.
    const struct
    {
        int wynik;
        int status;
        int postep;
    } kroki[] = {{1, 1, 33}, {1, 0, 0}, {0, 0, 0}};
    for (const auto &k : kroki) {
        SCOPED_TRACE(k.wynik);
        // The button works on the focused line, so the focus is set anew for each step.
        ASSERT_TRUE(ustaw(*p, linie[0]));
        dpz.wyniki[sloty::dpz::kZmienStatusRealizacji] = k.wynik;
        const int refresh = p->RefreshCount;
        const int zamowienia = l->RefreshCount;
        p->sbStatusRealizacji->click();
        ASSERT_FALSE(dpz.wywolania.empty());
        EXPECT_EQ(dpz.wywolania.back().id, linie[0].toInt());
        EXPECT_EQ(dpz.wywolania.back().p.at(QStringLiteral("DOKUMENT")), QStringLiteral("ZD"));
        // The items list is read again after a refusal too, and the next check wants the focus
        // back on the same line.
        EXPECT_GT(p->RefreshCount, refresh);
        EXPECT_EQ(p->BiezaceId(), linie[0].toInt());
        EXPECT_EQ(status(linie[0]), k.status);
        // The orders list re-reads its row in place.
        EXPECT_EQ(l->RefreshCount, zamowienia);
        // With the refresh counter unchanged, a new progress value can only have come from
        // re-reading the one row.
        EXPECT_EQ(postep(), k.postep);
    }
    EXPECT_EQ(komunikaty.count(), 0);
}

}   // namespace

namespace {

// A picture of the list on an order with its items, for a developer to look at.
TEST_F(ListaZd, ObrazListy)
{
    // The order is focused and its items loaded before the picture is taken, so both lists have
    // content.
    auto l = lista();
    ASSERT_NE(pozycje(*l, zatwierdzone), nullptr);
    vyn::test::saveScreenshot(&host, QStringLiteral("zamowienia_do_dostawcow"));
}

}   // namespace

namespace {

// The user's order period ("Poprzedni rok") narrows the supplier orders, which keep the document
// list's conditions, and never the customer orders, whose list replaces them.
TEST_F(ListaZd, OkresZamowienUzytkownika)
{
    // A user of its own, logged in for the test and removed after it (its key may be the one the
    // program's user holds without a row, whose period would then be this one's).
    const QString przed = AppData->Uzytkownik().at(QStringLiteral("ID"));
    const QString uzytkownik = klucz("G_UZT_ID");
    wykonaj(
        QStringLiteral("INSERT INTO UZYTKOWNICY (ID, KOD, NAZWA, FK_PCZ_ZAMOWIENIE) VALUES (%1, 'ZOKR%1', 'Okres', 13)")
            .arg(uzytkownik));
    // Set before the lists are made, so that they open with this user's period.
    AppData->Uzytkownik()[QStringLiteral("ID")] = uzytkownik;
    // Runs on every way out, including a failed assertion. It was declared before both lists, so
    // they are destroyed first; then the former user is put back and the temporary row deleted.
    const auto wroc = qScopeGuard([&przed, &uzytkownik] {
        AppData->Uzytkownik()[QStringLiteral("ID")] = przed;
        wykonaj(QStringLiteral("DELETE FROM UZYTKOWNICY WHERE ID = %1").arg(uzytkownik));
    });
    auto zd = lista();
    // The order is dated today, outside the previous year, so it drops out here although it is
    // listed under the program's own user.
    EXPECT_FALSE(klucze(*zd).contains(QString::number(zatwierdzone)));
    // A separate map, because the supplier list is still open on the fixture's one.
    TAppMapa p;
    auto zo = utworz<TfmDewZoLst>("MI_DEWZO", "MI_ZEW", &p, &host);
    ASSERT_NE(zo, nullptr);
    EXPECT_TRUE(klucze(*zo).contains(QString::number(odbiorcy)));
}

}   // namespace
