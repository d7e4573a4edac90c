// SPDX-License-Identifier: GPL-3.0-or-later
// The production units of one order detail, created through the registered creator as a dependent
// list keyed by the detail: only its units, never edited; "Dodaj" only for the waybill's drag
// identifier, planning one call per chosen unit onto no waybill without an open waybills list,
// onto its focused waybill with one, and nothing with an open empty one.

#include "MessageRecorder.h"
#include "ProdukcjaTestSupport.h"
#include "Screenshots.h"
#include "uOczekujaceSloty.h"
#include "ufmZszDpzPozLst.h"

#include <QToolButton>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

using namespace produkcja_test;

namespace {

class Jednostki : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ord_test::aplikacja(); }

    void SetUp() override
    {
        prd = ord_test::produkt();
        dew = ord_test::zamowienie("ZO");
        zsz = szczegol(ord_test::linia(dew, prd, 3));
        for (int i = 0; i < 3; ++i)
            nsr << egzemplarz(zsz, prd, dew, i);
        innyZsz = szczegol(ord_test::linia(dew, prd, 1));
        inny = egzemplarz(innyZsz, prd, dew, 0);
    }

    // Every message would be a fault here (a missing logic object, a refused read).
    void TearDown() override { EXPECT_EQ(komunikaty.texts(), QStringList()); }

    std::unique_ptr<TfmZszDpzPozLst> lista(const QString &detail, TAppMapa params = {})
    {
        const int n = IDX("MI_ZSZDPZPOZ");
        params[QStringLiteral("_@FK_FIELD")] = QStringLiteral("FK_ZSZ");
        params[QStringLiteral("_@FK_VALUE")] = detail;
        params[QStringLiteral("_@MULTISELECT")] = QStringLiteral("1");
        // The creator shows the frame and reads its rows.
        return std::unique_ptr<TfmZszDpzPozLst>(
            qobject_cast<TfmZszDpzPozLst *>(AppIF->ListFrames.Val(n)(IDX("MI_DPZ"), n, &params, &host)));
    }

    void wybierzWszystkie(TxfmListaBazowa &l)
    {
        l.tvMain->clearSelection();
        const QStringList wiersze = klucze(l);
        for (const QString &k : nsr)
            l.tvMain->selectRow(int(wiersze.indexOf(k)), true);
    }

    MessageRecorder komunikaty{MessageRecorder::Expecting};
    // The document items' logic object the openers give the list; its own plug-in is not loaded here.
    NagranaLogika dokumenty{IDX("MI_DPZ"), 0};
    QWidget host;
    QString prd, dew, zsz, innyZsz, inny;
    QStringList nsr;
};

TEST_F(Jednostki, JednostkiSzczegoluBezEdycjiIDodawania)
{
    auto l = lista(zsz);
    ASSERT_NE(l, nullptr);
    QStringList wiersze = klucze(*l);
    std::sort(wiersze.begin(), wiersze.end(), [](const QString &a, const QString &b) { return a.toInt() < b.toInt(); });
    EXPECT_EQ(wiersze, nsr);
    EXPECT_EQ(l->Params->at(QStringLiteral("_@DISABLE_EDITING")), QStringLiteral("1"));
    EXPECT_EQ(l->getTitle(), QStringLiteral(" "));
    for (QToolButton *p : {l->sbDodaj, l->sbEdytuj, l->sbUsun, l->sbKlonuj, l->sbPlanuj})
        EXPECT_TRUE(p->isHidden()) << p->objectName().toStdString();
    // Another drag identifier gives no "Dodaj"; the waybill's gives it.
    EXPECT_TRUE(lista(zsz, {{QStringLiteral("_@DRAGDROPID"), QStringLiteral("DRAG_INNY")}})->sbPlanuj->isHidden());
    auto z = lista(zsz, {{QStringLiteral("_@DRAGDROPID"), QStringLiteral("DRAG_PRZYDZIELENIE_ZSZ")}});
    EXPECT_FALSE(z->sbPlanuj->isHidden());
    EXPECT_EQ(z->sbPlanuj->text(), QStringLiteral("Dodaj"));
    EXPECT_EQ(z->sbPlanuj->toolTip(), QStringLiteral("Planuj"));
    host.resize(900, 300);
    vyn::test::saveScreenshot(&host, QStringLiteral("jednostki_szczegolu"));
}

TEST_F(Jednostki, PlanowanieKazdejJednostkiNaListPrzewozowy)
{
    NagranaLogika planowanie(IDX("MI_LPE"), sloty::lpe::kPlanujZsz);
    auto l = lista(zsz, {{QStringLiteral("_@DRAGDROPID"), QStringLiteral("DRAG_PRZYDZIELENIE_ZSZ")}});
    ASSERT_NE(l, nullptr);
    wybierzWszystkie(*l);
    // No waybills list open: waybill 0 for each unit in the list's order.
    ASSERT_EQ(AppIF->OpenLists.Val(IDX("MI_LPE")), nullptr);
    const int odswiezenia = l->RefreshCount;
    l->sbPlanuj->click();
    ASSERT_EQ(planowanie.wywolania.size(), 3u);
    // The list refreshed once after all three.
    EXPECT_EQ(l->RefreshCount, odswiezenia + 1);
    QStringList zaplanowane;
    for (const auto &w : planowanie.wywolania) {
        EXPECT_EQ(w.params.at(QStringLiteral("ID_LPR")), QStringLiteral("0"));
        EXPECT_EQ(w.id, 0);
        zaplanowane << w.params.at(QStringLiteral("ID_NSR"));
    }
    std::sort(zaplanowane.begin(), zaplanowane.end(),
              [](const QString &a, const QString &b) { return a.toInt() < b.toInt(); });
    EXPECT_EQ(zaplanowane, nsr);

    // An open waybills list: its focused row is the waybill; an empty one plans nothing.
    // Another detail's list stands in for the waybills list: its one row is the waybill.
    auto listy = lista(innyZsz);
    ASSERT_NE(listy, nullptr);
    Zastepca<decltype(AppIF->OpenLists), TxfmListaBazowa *> otwarta(AppIF->OpenLists, IDX("MI_LPE"), listy.get());
    wybierzWszystkie(*l);
    planowanie.wywolania.clear();
    l->sbPlanuj->click();
    ASSERT_EQ(planowanie.wywolania.size(), 3u);
    EXPECT_EQ(planowanie.wywolania[0].params.at(QStringLiteral("ID_LPR")), inny);
    auto pusta = lista(QStringLiteral("-1"));
    ASSERT_NE(pusta, nullptr);
    Zastepca<decltype(AppIF->OpenLists), TxfmListaBazowa *> otwartaPusta(AppIF->OpenLists, IDX("MI_LPE"), pusta.get());
    planowanie.wywolania.clear();
    l->sbPlanuj->click();
    EXPECT_TRUE(planowanie.wywolania.empty());
}

}   // namespace
