// SPDX-License-Identifier: GPL-3.0-or-later
// The ordered products to plan offscreen on the real database: which serial numbers they show and the
// group's title, planning onto the items window's order, onto a new order (its form saved or
// cancelled) and onto the planning order list's current order (refused at 2), the withdrawal, the
// reservations and the commands; the walk from the schedule's items list through "Planuj" to the
// attached items.

#include "PlanowanieTestSupport.h"

#include "AppIFZastepca.h"
#include "GridTableView.h"
#include "MessageRecorder.h"
#include "ZlecenieTestSupport.h"
#include "uAppLog.h"
#include "uMfgSloty.h"
#include "uOrdSloty.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uvynRefreshData.h"
#include "uvynOtwieracze.h"
#include "uxfmListaZalezna.h"
#include "ufmDpzPrdLst.h"
#include "ufmZprLst.h"
#include "ufmZprPzLst.h"
#include "ufmZprPz_Lst.h"
#include "uxfrLista.h"

#include <QApplication>

#include <QAction>
#include <QMenu>
#include <QToolButton>
#include <deque>
#include <memory>
#include <gtest/gtest.h>

namespace {

using namespace mfg_test;

constexpr int kDpzPrd = IDX("MI_DPZPRD");

// The list as its host embeds it, ended as its host ends it.
struct ListaProduktow
{
    ListaProduktow(int identyfikator, TAppMapa parametry, QWidget &host)
    {
        // A frame keeps its opener's map: each one lives to the program's end.
        static std::deque<TAppMapa> mapy;
        mapy.push_back(std::move(parametry));
        const int logika = identyfikator == kDpzPrd ? IDX("MI_ZPRPZ") : -1;
        l = qobject_cast<TfmDpzPrdLst *>(AppIF->fmLista(identyfikator, logika, IDX("MI_NMRSRJ"), &mapy.back(), &host));
        if (l)
            l->Refresh(0);
    }
    ~ListaProduktow()
    {
        if (l) {
            l->BeforeDestroy();
            delete l;
        }
    }
    ListaProduktow(const ListaProduktow &) = delete;
    ListaProduktow &operator=(const ListaProduktow &) = delete;

    // The keys shown among the given ones, in the given order.
    QList<int> pokazane(std::initializer_list<int> klucze) const
    {
        QList<int> wynik;
        for (const int k : klucze)
            for (int r = 0; r < l->tvMain->rowCount(); ++r)
                if (l->tvMain->value(r, QStringLiteral("tvMainID")).toInt() == k)
                    wynik << k;
        return wynik;
    }
    void wybierz(std::initializer_list<int> klucze) const
    {
        l->tvMain->clearSelection();
        for (const int k : klucze)
            for (int r = 0; r < l->tvMain->rowCount(); ++r)
                if (l->tvMain->value(r, QStringLiteral("tvMainID")).toInt() == k)
                    l->tvMain->selectRow(r);
    }
    TfmDpzPrdLst *l = nullptr;
};

// The parameters the planning order list gives the list for the group `g`.
TAppMapa planowanie2(int g)
{
    return {{QStringLiteral("FK_GPR"), QString::number(g)},
            {QStringLiteral("HARMONOGRAM"), QStringLiteral("1")},
            {QStringLiteral("PLANOWANIE2"), QStringLiteral("1")}};
}

// An order carrying a label of the status: its key.
int zamowienieZEtykieta(int status)
{
    const int etk = liczba(QStringLiteral("SELECT COALESCE(MAX(ID), 0) + 1 FROM ETYKIETY"));
    wykonaj(QStringLiteral("INSERT INTO ETYKIETY (ID, VYN_ETYKIETA, FK_ETK_EWD, STATUS) SELECT %1, 'Wstrzymane', "
                           "MIN(ID), %2 FROM EWIDENCJA")
                .arg(etk)
                .arg(status));
    const int dew = liczba(QStringLiteral("SELECT NEXT VALUE FOR G_DEW_ID FROM RDB$DATABASE"));
    wykonaj(
        QStringLiteral("INSERT INTO DOKUMENTY_EWIDENCJA (ID, KOD, FK_DKM, FK_MGZ, FK_KNT, FK_WLT, DATA_WYSTAWIENIA, "
                       "FK_ETK) SELECT %1, 'ZO/ETK/%1', ID, 1, 1, 1, '2026-03-01', %2 FROM DOKUMENTY WHERE KOD = "
                       "'RPR'")
            .arg(dew)
            .arg(etk));
    return dew;
}

// Items of the serial numbers on the order.
int naZleceniu(int zlecenieId, std::initializer_list<int> nsr)
{
    QStringList k;
    for (const int n : nsr)
        k << QString::number(n);
    return liczba(QStringLiteral("SELECT COUNT(*) FROM ZLECENIE_PRODUKCYJNE_POZYCJE WHERE FK_ZPR = %1 AND FK_NSR IN "
                                 "(%2)")
                      .arg(zlecenieId)
                      .arg(k.join(u',')));
}

// The items window's list standing in while it has not come: counts its refreshes.
class SpecyfikacjaZapis : public TxfmListaZalezna
{
public:
    using TxfmListaZalezna::TxfmListaZalezna;
    void Refresh(int id) override
    {
        ++odswiezenia;
        TxfmListaZalezna::Refresh(id);
    }
    int odswiezenia = 0;
};

class PlanowanieProduktow : public TestPlanowania
{};

// Only what remains to plan: not a serial number whose order's label is at 1, not one on an order,
// not one with nothing left; the group's own products under its code in upper case; without a group
// every group's products and no title.
TEST_F(PlanowanieProduktow, KtoreProduktyPokazujeITytul)
{
    const int g = grupaPlanowania(QStringLiteral("gpr-dpl-a"));
    const int inna = grupaPlanowania(QStringLiteral("GPR-DPL-B"));
    const int prd = produktGrupy(QStringLiteral("PRD-DPL-A"), g);
    const int obcy = produktGrupy(QStringLiteral("PRD-DPL-B"), inna);
    const int wolny = doPlanowania(QStringLiteral("NSR-DPL-1"), prd, QStringLiteral("2"));
    const int wstrzymany = doPlanowania(QStringLiteral("NSR-DPL-2"), prd);
    const int bezEtykiety = doPlanowania(QStringLiteral("NSR-DPL-2B"), prd);
    wykonaj(QStringLiteral("UPDATE NUMERY_SERYJNE SET FK_DEW_ZAMOWIENIE = %1 WHERE ID = %2")
                .arg(zamowienieZEtykieta(1))
                .arg(wstrzymany));
    wykonaj(QStringLiteral("UPDATE NUMERY_SERYJNE SET FK_DEW_ZAMOWIENIE = %1 WHERE ID = %2")
                .arg(zamowienieZEtykieta(0))
                .arg(bezEtykiety));
    const int zaplanowany = numerSeryjny(QStringLiteral("NSR-DPL-3"));
    wykonaj(QStringLiteral("UPDATE NUMERY_SERYJNE SET FK_PRD = %1 WHERE ID = %2").arg(prd).arg(zaplanowany));
    pozycja(zaplanowany, QString::number(zlecenie(QStringLiteral("ZP-DPL-3"), 1)), QStringLiteral("1"));
    const int pusty = numerSeryjny(QStringLiteral("NSR-DPL-4"));
    wykonaj(QStringLiteral("UPDATE NUMERY_SERYJNE SET FK_PRD = %1 WHERE ID = %2").arg(prd).arg(pusty));
    const int zInnej = doPlanowania(QStringLiteral("NSR-DPL-5"), obcy);

    {
        const ListaProduktow p(kDpzPrd, {{QStringLiteral("FK_GPR"), QString::number(g)}}, host);
        ASSERT_NE(p.l, nullptr);
        EXPECT_EQ(p.pokazane({wolny, wstrzymany, bezEtykiety, zaplanowany, pusty, zInnej}),
                  (QList<int>{wolny, bezEtykiety}));
        EXPECT_EQ(AppLog::vynValue(p.l->Params, QStringLiteral("_@TITLE")),
                  QStringLiteral(" · GPR-DPL-A: ZAMÓWIONE PRODUKTY · "));
        EXPECT_FALSE(p.l->Planowanie2());
        EXPECT_FALSE(p.l->tvMain->autoDrag());
        EXPECT_TRUE(p.l->sbDodaj->isHidden());
        EXPECT_TRUE(p.l->sbEdytuj->isHidden());
        EXPECT_TRUE(p.l->sbKlonuj->isHidden());
        EXPECT_EQ(p.l->miPlanuj_Produkcje->shortcut(), QKeySequence(Qt::KeypadModifier | Qt::Key_Plus));
        EXPECT_EQ(p.l->sbPlanuj->toolTip(), QStringLiteral("Planuj produkcję [+]"));
    }
    {
        const ListaProduktow p(IDX("MI_DPZPRD2"),
                               {{QStringLiteral("HARMONOGRAM"), QStringLiteral("1")},
                                {QStringLiteral("PLANOWANIE2"), QStringLiteral("1")}},
                               host);
        ASSERT_NE(p.l, nullptr);
        EXPECT_EQ(p.pokazane({wolny, wstrzymany, zaplanowany, pusty, zInnej}), (QList<int>{wolny, zInnej}));
        EXPECT_TRUE(AppLog::vynValue(p.l->Params, QStringLiteral("_@TITLE")).isEmpty());
        EXPECT_TRUE(p.l->Planowanie2());
        EXPECT_TRUE(p.l->tvMain->autoDrag());
    }
}

// "change_transaction" reads again at the next row; another command is refused with its text;
// "Rezerwuj" without a row opens nothing; the reservation mode and the hidden reserve and release
// items go to the orders' logic with the serial numbers' keys; "Usuń" withdraws from planning.
TEST_F(PlanowanieProduktow, PoleceniaRezerwacjeIWycofanie)
{
    const int g = grupaPlanowania(QStringLiteral("GPR-DPL-C"));
    const int prd = produktGrupy(QStringLiteral("PRD-DPL-C"), g);
    const int nsr[] = {doPlanowania(QStringLiteral("NSR-DPL-C1"), prd), doPlanowania(QStringLiteral("NSR-DPL-C2"), prd),
                       doPlanowania(QStringLiteral("NSR-DPL-C3"), prd)};
    // (the stand-in's own record is the documents': the orders' table is another plug-in's)
    LogikaZapis zamowienia(IDX("MI_DEW"), {sloty::zew::kRezerwujAsortyment, sloty::zew::kZmienTrybRezerwacjiZprpz});
    Zastepca<decltype(AppIF->Logs), TLog *> zew(AppIF->Logs, IDX("MI_ZEW"), &zamowienia);
    const ListaProduktow p(kDpzPrd, {{QStringLiteral("FK_GPR"), QString::number(g)}}, host);
    ASSERT_NE(p.l, nullptr);
    // The item logic's withdrawal, looked up when called.
    LogikaZapis pozycje(IDX("MI_ZPRPZ"), {sloty::zprpz::kWycofajZPlanowania});
    Zastepca<decltype(AppIF->Logs), TLog *> zprpz(AppIF->Logs, IDX("MI_ZPRPZ"), &pozycje);
    ASSERT_EQ(p.l->tvMain->rowCount(), 3);
    p.l->tvMain->setFocusedRow(0);
    const int nastepny = p.l->NextId();
    EXPECT_EQ(p.l->ExecCmd(QStringLiteral("change_transaction"), nullptr), 1);
    EXPECT_EQ(p.l->tvMain->rowCount(), 3);
    EXPECT_EQ(p.l->BiezaceId(), nastepny);
    {
        MessageRecorder blad{MessageRecorder::Expecting};
        EXPECT_EQ(p.l->ExecCmd(QStringLiteral("x"), nullptr), 0);
        ASSERT_EQ(blad.count(), 1);
        EXPECT_EQ(blad.lastText(), QStringLiteral("Odwołanie do nieistniejącej komendy 'x' !"));
    }

    // Reservations.
    p.l->mniZmietrybrezerwacji->trigger();
    ASSERT_EQ(zamowienia.wywolania.size(), 1u);
    EXPECT_EQ(zamowienia.wywolania[0].first.at(QStringLiteral("NSR_ID")), QString::number(nastepny));
    EXPECT_EQ(zamowienia.wywolania[0].second, 0);
    p.wybierz({nsr[0], nsr[2]});
    p.l->miZarezerwuj->trigger();
    p.l->miZwolnij->trigger();
    ASSERT_EQ(zamowienia.wywolania.size(), 3u);
    for (const auto &[w, ilosc, max] : {std::tuple{1, "1", "1"}, std::tuple{2, "0", "-1"}}) {
        const TAppMapa &m = zamowienia.wywolania[w].first;
        EXPECT_EQ(zamowienia.wywolania[w].second, -1);
        EXPECT_EQ(m.at(QStringLiteral("PI_ILOSC")), QLatin1String(ilosc));
        EXPECT_EQ(m.at(QStringLiteral("PI_MAX")), QLatin1String(max));
        EXPECT_EQ(m.at(QStringLiteral("NSRID_LIST")).split(u',').size(), 2);
    }
    EXPECT_FALSE(p.l->miZarezerwuj->isVisible());

    // Withdrawal through the list's own delete.
    p.l->tvMain->setFocusedRow(1);
    const int biezacy = p.l->BiezaceId();
    p.l->sbUsun->click();
    ASSERT_EQ(pozycje.wywolania.size(), 1u);
    EXPECT_EQ(pozycje.wywolania[0].second, biezacy);

    // Nothing shown: "Rezerwuj" opens no menu, planning calls nothing.
    p.l->rdMain->Conditions.insert(
        {QStringLiteral("ID"),
         TvynDbWhereConditions(vynSqlGlobal::woEqual, QStringLiteral("0"), QString(), false, false)});
    p.l->Refresh(0);
    ASSERT_EQ(p.l->tvMain->rowCount(), 0);
    p.l->sbRezerwacje->click();
    EXPECT_FALSE(p.l->pmRezerwacje->isVisible());
    p.l->mniZmietrybrezerwacji->trigger();
    EXPECT_EQ(zamowienia.wywolania.size(), 3u);
}

// Planning 2: onto the current order of the planning order list; at 2 refused with its text and
// nothing attached; at 1 the order logic attaches the selection and the order's row is read again.
TEST_F(PlanowanieProduktow, Planowanie2NaBiezaceZlecenie)
{
    const int g = grupaPlanowania(QStringLiteral("GPR-DPL-D"));
    const int prd = produktGrupy(QStringLiteral("PRD-DPL-D"), g);
    const int nsr[] = {doPlanowania(QStringLiteral("NSR-DPL-D1"), prd), doPlanowania(QStringLiteral("NSR-DPL-D2"), prd),
                       doPlanowania(QStringLiteral("NSR-DPL-D3"), prd)};
    const int zlecenia[] = {zlecenie(QStringLiteral("ZP-DPL-D2"), 2), zlecenie(QStringLiteral("ZP-DPL-D1"), 1)};
    const ListaProduktow p(IDX("MI_DPZPRD2"), planowanie2(g), host);
    ASSERT_NE(p.l, nullptr);
    // The order list as the planning list: one order shown, its current record.
    static std::deque<TAppMapa> mapy;
    for (const int z : zlecenia) {
        mapy.push_back({});
        std::unique_ptr<TfmZprLst> lista(qobject_cast<TfmZprLst *>(
            AppIF->ListFrames.Val(IDX("MI_ZPR"))(IDX("MI_ZPR"), IDX("MI_ZPR"), &mapy.back(), &host)));
        ASSERT_NE(lista, nullptr);
        lista->rdMain->Conditions.insert(
            {QStringLiteral("ID"),
             TvynDbWhereConditions(vynSqlGlobal::woEqual, QString::number(z), QString(), false, false)});
        lista->Refresh(0);
        ASSERT_EQ(lista->BiezaceId(), z);
        Zastepca<decltype(AppIF->OpenLists), TxfmListaBazowa *> otwarta(AppIF->OpenLists, IDX("MI_ZPR2"), lista.get());
        p.l->Refresh(0);
        p.wybierz({nsr[0], nsr[1]});
        MessageRecorder komunikaty{MessageRecorder::Expecting};
        p.l->sbPlanuj->click();
        const bool przyjete = z == zlecenia[1];
        EXPECT_EQ(komunikaty.count(), przyjete ? 0 : 1);
        if (!przyjete) {
            EXPECT_EQ(komunikaty.lastText(), QStringLiteral("Nieodpowiedni status zlecenia produkcyjnego"));
        }
        EXPECT_EQ(naZleceniu(z, {nsr[0], nsr[1]}), przyjete ? 2 : 0);
        const QList<int> zostaly = przyjete ? QList<int>{nsr[2]} : QList<int>{nsr[0], nsr[1], nsr[2]};
        EXPECT_EQ(p.pokazane({nsr[0], nsr[1], nsr[2]}), zostaly);
    }
    // Nothing selected: nothing planned, nothing said.
    p.l->tvMain->clearSelection();
    p.l->PlanujProdukcje2();
    EXPECT_EQ(naZleceniu(zlecenia[1], {nsr[2]}), 0);
}

// Planning 2 opens the list without a logic object: its "Usuń" still shows (no add, edit or clone)
// and withdraws the current product from planning through the item logic.
TEST_F(PlanowanieProduktow, Planowanie2UsunWycofujeZPlanowania)
{
    const int g = grupaPlanowania(QStringLiteral("GPR-DPL-U"));
    const int prd = produktGrupy(QStringLiteral("PRD-DPL-U"), g);
    const int nsr[] = {doPlanowania(QStringLiteral("NSR-DPL-U1"), prd),
                       doPlanowania(QStringLiteral("NSR-DPL-U2"), prd)};
    const ListaProduktow p(IDX("MI_DPZPRD2"), planowanie2(g), host);
    ASSERT_NE(p.l, nullptr);
    EXPECT_FALSE(p.l->sbUsun->isHidden());
    EXPECT_TRUE(p.l->miUsunRekord->isVisible());
    for (const QToolButton *b : {p.l->sbDodaj, p.l->sbEdytuj, p.l->sbKlonuj})
        EXPECT_TRUE(b->isHidden()) << b->objectName().toStdString();
    LogikaZapis pozycje(IDX("MI_ZPRPZ"), {sloty::zprpz::kWycofajZPlanowania});
    Zastepca<decltype(AppIF->Logs), TLog *> zprpz(AppIF->Logs, IDX("MI_ZPRPZ"), &pozycje);
    ASSERT_EQ(p.pokazane({nsr[0], nsr[1]}).size(), 2);
    p.wybierz({nsr[1]});
    for (int r = 0; r < p.l->tvMain->rowCount(); ++r)
        if (p.l->tvMain->value(r, QStringLiteral("tvMainID")).toInt() == nsr[1])
            p.l->tvMain->setFocusedRow(r);
    ASSERT_EQ(p.l->BiezaceId(), nsr[1]);
    p.l->sbUsun->click();
    ASSERT_EQ(pozycje.wywolania.size(), 1u);
    EXPECT_EQ(pozycje.wywolania[0].second, nsr[1]);
}

// Classic planning without a items window: a new order of the group (its form cancelled:
// nothing attached, no window), saved: the selection's items on it and its items window opened
// modeless over it; with the window open the products go to its order and both lists are read again.
TEST_F(PlanowanieProduktow, PlanowanieKlasyczneNaNoweZlecenie)
{
    const int g = grupaPlanowania(QStringLiteral("GPR-DPL-E"));
    const int prd = produktGrupy(QStringLiteral("PRD-DPL-E"), g);
    const int nsr[] = {doPlanowania(QStringLiteral("NSR-DPL-E1"), prd), doPlanowania(QStringLiteral("NSR-DPL-E2"), prd),
                       doPlanowania(QStringLiteral("NSR-DPL-E3"), prd),
                       doPlanowania(QStringLiteral("NSR-DPL-E4"), prd)};
    int nowe = 0;
    FormaZapis forma(IDX("MI_ZPR"), [&nowe](const QString &, TAppMapa *w) {
        if (nowe == 0)
            return 0;   // cancelled
        wykonaj(QStringLiteral("INSERT INTO ZLECENIE_PRODUKCYJNE (ID, FK_MGZ, FK_DKM, FK_GPR, KOD, STATUS) VALUES (%1, "
                               "1, %2, %3, 'ZP-DPL-E', 1)")
                    .arg(nowe)
                    .arg(AppLog::vynValue(w, QStringLiteral("FK_DKM")), AppLog::vynValue(w, QStringLiteral("FK_GPR"))));
        return nowe;
    });
    std::vector<TAppMapa> okna;
    Zastepca<decltype(AppIF->ListWindows), TListWindowOpener> okno(
        AppIF->ListWindows, IDX("MI_ZPRPZ_"), [&okna](bool, int logika, int sql, TAppMapa *params, QWidget *) {
            okna.push_back(*params);
            okna.back()[QStringLiteral("#LOG")] = QString::number(logika);
            okna.back()[QStringLiteral("#SQL")] = QString::number(sql);
            return 1;
        });
    const ListaProduktow p(kDpzPrd, {{QStringLiteral("FK_GPR"), QString::number(g)}}, host);
    ASSERT_NE(p.l, nullptr);
    p.wybierz({nsr[0], nsr[1], nsr[2]});
    p.l->sbPlanuj->click();
    ASSERT_EQ(forma.wywolania.size(), 1u);
    EXPECT_EQ(forma.wartosci[QStringLiteral("FK_GPR")], QString::number(g));
    EXPECT_TRUE(okna.empty()) << "cancelled: no window";
    EXPECT_EQ(
        liczba(QStringLiteral("SELECT COUNT(*) FROM ZLECENIE_PRODUKCYJNE_POZYCJE WHERE FK_NSR IN (%1, %2, %3) AND "
                              "FK_ZPR IS NOT NULL")
                   .arg(nsr[0])
                   .arg(nsr[1])
                   .arg(nsr[2])),
        0);

    nowe = liczba(QStringLiteral("SELECT NEXT VALUE FOR G_ZPR_ID FROM RDB$DATABASE"));
    p.wybierz({nsr[0], nsr[1], nsr[2]});
    p.l->sbPlanuj->click();
    EXPECT_EQ(naZleceniu(nowe, {nsr[0], nsr[1], nsr[2]}), 3);
    EXPECT_EQ(p.pokazane({nsr[0], nsr[1], nsr[2], nsr[3]}), QList<int>{nsr[3]});
    ASSERT_EQ(okna.size(), 1u);
    const TAppMapa &o = okna[0];
    for (const auto &[klucz, wartosc] :
         {std::pair{"_@STAY_ON_TOP_FORM", "1"}, std::pair{"_@LISTA_ZATWIERDZ", "1"}, std::pair{"_@SIZE", "M"},
          std::pair{"_@FK_FIELD", "FK_ZPR"}, std::pair{"SUMMARY", "1"}})
        EXPECT_EQ(AppLog::vynValue(&o, QLatin1String(klucz)), QLatin1String(wartosc)) << klucz;
    EXPECT_EQ(AppLog::vynValue(&o, QStringLiteral("_@FK_VALUE")), QString::number(nowe));
    EXPECT_EQ(AppLog::vynValue(&o, QStringLiteral("#LOG")), QString::number(IDX("MI_ZPRPZ")));

    // The items window open over the order: the fourth goes to it, no new order.
    static std::deque<TAppMapa> mapy;
    mapy.push_back({{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_ZPR")},
                    {QStringLiteral("_@FK_VALUE"), QString::number(nowe)}});
    std::unique_ptr<SpecyfikacjaZapis> specyfikacja(dynamic_cast<SpecyfikacjaZapis *>(
        UtworzRamke<SpecyfikacjaZapis>(IDX("MI_ZPRPZ"), IDX("MI_ZPRPZ"), &mapy.back(), &host)));
    ASSERT_NE(specyfikacja, nullptr);
    EXPECT_EQ(specyfikacja->MasterValue(), QString::number(nowe));
    const int przed = specyfikacja->odswiezenia;
    Zastepca<decltype(AppIF->OpenLists), TxfmListaBazowa *> otwarta(AppIF->OpenLists, IDX("MI_ZPRPZ_"),
                                                                    specyfikacja.get());
    p.wybierz({nsr[3]});
    p.l->miPlanuj_Produkcje->trigger();
    EXPECT_EQ(forma.wywolania.size(), 2u);
    EXPECT_EQ(naZleceniu(nowe, {nsr[3]}), 1);
    EXPECT_EQ(specyfikacja->odswiezenia, przed + 1);
    EXPECT_TRUE(p.pokazane({nsr[3]}).isEmpty());
    EXPECT_EQ(okna.size(), 1u);
    // Nothing selected: both lists read again all the same.
    p.l->tvMain->clearSelection();
    p.l->PlanujProdukcje();
    EXPECT_EQ(specyfikacja->odswiezenia, przed + 2);
}


// The serial numbers' quantities stay in their items: at most one unattached item each, the planned
// quantity the sum of the items on orders, the whole quantity unchanged.
void niezmienniki(std::initializer_list<int> nsr, const QString &ilosc)
{
    for (const int n : nsr) {
        SCOPED_TRACE(n);
        EXPECT_LE(
            liczba(QStringLiteral("SELECT COUNT(*) FROM ZLECENIE_PRODUKCYJNE_POZYCJE WHERE FK_NSR = %1 AND FK_ZPR "
                                  "IS NULL")
                       .arg(n)),
            1);
        EXPECT_EQ(
            wartosc(QStringLiteral("SELECT CAST(N.RD_ILOSC_ZAPLANOWANA - COALESCE((SELECT SUM(I.ZPRPZ_ILOSC) FROM "
                                   "ZLECENIE_PRODUKCYJNE_POZYCJE I WHERE I.FK_NSR = N.ID AND I.FK_ZPR IS NOT "
                                   "NULL), 0) AS INTEGER) FROM NUMERY_SERYJNE N WHERE N.ID = %1")
                        .arg(n))
                .toInt(),
            0);
        EXPECT_EQ(wartosc(QStringLiteral("SELECT CAST(COALESCE(SUM(ZPRPZ_ILOSC), 0) AS INTEGER) FROM "
                                         "ZLECENIE_PRODUKCYJNE_POZYCJE WHERE FK_NSR = %1")
                              .arg(n))
                      .toString(),
                  ilosc);
    }
}

// The open items window, null when none.
TxfrLista *oknoSpecyfikacji()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *okno = qobject_cast<TxfrLista *>(w);
            okno && okno->isVisible() && qobject_cast<TfmZprPz_Lst *>(okno->RamkaAktywna))
            return okno;
    return nullptr;
}

// From the schedule of a group (the items list in its schedule mode) through the products list's own
// "Planuj": the new order's form with the group preset, the three products on the saved order, its
// modeless window over them; with it open "Planuj" adds the fourth; closed without confirming the order
// goes and the products are offered again. Without the production orders' right nothing is planned.
TEST_F(PlanowanieProduktow, SpacerZHarmonogramuPrzezPlanuj)
{
    const int g = grupaPlanowania(QStringLiteral("gpr-dpl-w"));
    const int prd = produktGrupy(QStringLiteral("PRD-DPL-W"), g);
    const int nsr[] = {doPlanowania(QStringLiteral("NSR-DPL-W1"), prd), doPlanowania(QStringLiteral("NSR-DPL-W2"), prd),
                       doPlanowania(QStringLiteral("NSR-DPL-W3"), prd),
                       doPlanowania(QStringLiteral("NSR-DPL-W4"), prd)};
    int nowe = 0;
    FormaZapis forma(IDX("MI_ZPR"), [&nowe](const QString &, TAppMapa *w) {
        nowe = liczba(QStringLiteral("SELECT NEXT VALUE FOR G_ZPR_ID FROM RDB$DATABASE"));
        wykonaj(QStringLiteral("INSERT INTO ZLECENIE_PRODUKCYJNE (ID, FK_MGZ, FK_DKM, FK_GPR, KOD, STATUS) VALUES (%1, "
                               "1, %2, %3, 'ZP-DPL-W', 1)")
                    .arg(nowe)
                    .arg(AppLog::vynValue(w, QStringLiteral("FK_DKM")), AppLog::vynValue(w, QStringLiteral("FK_GPR"))));
        return nowe;
    });
    static std::deque<TAppMapa> mapy;
    mapy.push_back(
        {{QStringLiteral("HARMONOGRAM"), QStringLiteral("1")}, {QStringLiteral("FK_GPR"), QString::number(g)}});
    host.resize(2400, 700);
    std::unique_ptr<TfmZprPzLst> harmonogram(qobject_cast<TfmZprPzLst *>(
        AppIF->ListFrames.Val(IDX("MI_ZPRPZ"))(IDX("MI_ZPRPZ"), IDX("MI_ZPRPZ"), &mapy.back(), &host)));
    ASSERT_NE(harmonogram, nullptr);
    harmonogram->BeforeShow();
    harmonogram->Refresh(0);
    host.show();
    auto *produkty = qobject_cast<TfmDpzPrdLst *>(harmonogram->DrugaLista.data());
    ASSERT_NE(produkty, nullptr) << "the ordered products on the left";
    EXPECT_EQ(produkty->parentWidget(), harmonogram->paSecond);
    EXPECT_EQ(AppLog::vynValue(produkty->Params, QStringLiteral("_@TITLE")),
              QStringLiteral(" · GPR-DPL-W: ZAMÓWIONE PRODUKTY · "));
    produkty->Refresh(0);
    ASSERT_EQ(produkty->tvMain->rowCount(), 4);
    zrzut(&host, "mfg_harmonogram_produkty");
    const auto wybierz = [&](std::initializer_list<int> klucze) {
        produkty->tvMain->clearSelection();
        for (const int k : klucze)
            for (int r = 0; r < produkty->tvMain->rowCount(); ++r)
                if (produkty->tvMain->value(r, QStringLiteral("tvMainID")).toInt() == k)
                    produkty->tvMain->selectRow(r);
    };

    // Without the right: nothing attached, no window.
    prawa(QStringLiteral("UPR_SPR_CSP_IMD"));
    {
        MessageRecorder odmowa{MessageRecorder::Expecting};
        wybierz({nsr[0], nsr[1], nsr[2]});
        produkty->sbPlanuj->click();
        EXPECT_EQ(oknoSpecyfikacji(), nullptr);
        EXPECT_EQ(odmowa.texts(),
                  QStringList{QStringLiteral("Nie masz odpowiednich uprawnień do wykonania tej operacji.")});
        EXPECT_EQ(
            liczba(QStringLiteral("SELECT COUNT(*) FROM ZLECENIE_PRODUKCYJNE_POZYCJE WHERE FK_NSR IN (%1, %2, %3) "
                                  "AND FK_ZPR IS NOT NULL")
                       .arg(nsr[0])
                       .arg(nsr[1])
                       .arg(nsr[2])),
            0);
    }
    niezmienniki({nsr[0], nsr[1], nsr[2]}, QStringLiteral("1"));
    prawa(QStringLiteral("UPR_PRD_ZPR,UPR_SPR_CSP_IMD,UPR_PRD_ZPR_PLN"));
    forma.wywolania.clear();

    wybierz({nsr[0], nsr[1], nsr[2]});
    produkty->sbPlanuj->click();
    ASSERT_EQ(forma.wywolania.size(), 1u);
    EXPECT_EQ(forma.wartosci[QStringLiteral("FK_GPR")], QString::number(g));
    EXPECT_EQ(naZleceniu(nowe, {nsr[0], nsr[1], nsr[2]}), 3);
    niezmienniki({nsr[0], nsr[1], nsr[2], nsr[3]}, QStringLiteral("1"));
    TxfrLista *okno = oknoSpecyfikacji();
    ASSERT_NE(okno, nullptr);
    auto *specyfikacja = qobject_cast<TfmZprPz_Lst *>(okno->RamkaAktywna);
    EXPECT_EQ(AppLog::vynValue(specyfikacja->Params, QStringLiteral("_@TITLE")),
              QStringLiteral(" · ZLECENIE PRODUKCYJNE ZP-DPL-W · "));
    EXPECT_EQ(specyfikacja->tvMain->rowCount(), 3);
    EXPECT_EQ(produkty->tvMain->rowCount(), 1);
    zrzut(okno, "mfg_okno_specyfikacji");

    // With the window open the fourth goes onto its order through the keypad's plus.
    wybierz({nsr[3]});
    produkty->miPlanuj_Produkcje->trigger();
    EXPECT_EQ(forma.wywolania.size(), 1u) << "no other order";
    EXPECT_EQ(naZleceniu(nowe, {nsr[3]}), 1);
    EXPECT_EQ(specyfikacja->tvMain->rowCount(), 4);
    EXPECT_EQ(produkty->tvMain->rowCount(), 0);
    niezmienniki({nsr[0], nsr[1], nsr[2], nsr[3]}, QStringLiteral("1"));

    // Closed without confirming: the order goes, the products are offered again.
    const int zlecenieOkna = nowe;
    okno->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM ZLECENIE_PRODUKCYJNE WHERE ID = %1").arg(zlecenieOkna)), 0);
    produkty->Refresh(0);
    EXPECT_EQ(produkty->tvMain->rowCount(), 4);
    niezmienniki({nsr[0], nsr[1], nsr[2], nsr[3]}, QStringLiteral("1"));
    host.hide();
}

}   // namespace
