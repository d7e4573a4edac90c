// SPDX-License-Identifier: GPL-3.0-or-later
// The registration table of the employees plug-in and its entry point, loaded by the host's loader.

#include "EmpTestSupport.h"
#include "TabelaRejestracjiTestSupport.h"
#include "uEmpRejestracja.h"
#include "ufmPrcLst.h"
#include "uvynInterface.h"
#include "uvynRejestracjaModulu.h"

using namespace emp_test;

namespace {

// Each row: the identifier and its steps (O window, A action, R frame, E edit, L logic, D dialog,
// W print), in the order written; the employees' logic runs after the multi-record edit's row.
const QStringList kTabela = {
    "MI_RJS OAREL", "MI_RZL OAREL", "MI_PRC OAREL", "MI_PRC_ E",  "MI_PRCMAIN OAR", "MI_GPRC OAREL",
    "PI_PRCNSR W",  "PI_PRC W",     "PI_PRCPRD W",  "DI_ODC D",   "MI_ODC OAREL",   "MI_URP OAREL",
    "MI_KDN L",     "DI_KLN_PRC D", "MI_KRT OAREL", "MI_PBN OEL", "MI_PRCKLN RA",
};

// The rows still waiting for their classes: none any more, and the list may only shrink.
const QSet<QString> kOczekujace = {};

TEST_F(Emp, TabelaIdentyfikatorowIKrokow)
{
    QSet<QString> akcje;
    EXPECT_EQ(WierszeTabeli(EmpTabelaRejestracji(), akcje), kTabela);
    EXPECT_EQ(komunikaty.count(), 0);   // every name is known to the lookup
    // 17 rows; MI_PRC's logic is a step of its own after MI_PRC_: 18 steps of rows.
    EXPECT_EQ(EmpTabelaRejestracji().size(), 17u);
    const auto &prc = EmpTabelaRejestracji()[2];
    EXPECT_TRUE(prc.LogikaPoNastepnym);
    EXPECT_EQ(IleWierszyZKrokiem(EmpTabelaRejestracji(), krLogika), 9);
    // Two lists of the employees, each with an action of its own number; none for the absence
    // reasons, the calendar days and the multi-record edit.
    const int prcMain = AppIF->IConst(QStringLiteral("MI_PRCMAIN"));
    EXPECT_TRUE(akcje.contains(NazwaAkcjiRamki(QStringLiteral("MI_PRC"), kPrc)));
    EXPECT_TRUE(akcje.contains(NazwaAkcjiRamki(QStringLiteral("MI_PRCMAIN"), prcMain)));
    EXPECT_NE(kPrc, prcMain);
    for (const char *bez : {"MI_PBN", "MI_KDN", "MI_PRC_"})
        EXPECT_FALSE(akcje.contains(NazwaAkcjiRamki(QLatin1String(bez), AppIF->IConst(QLatin1String(bez))))) << bez;
    EXPECT_EQ(akcje.size(), 9);
    EXPECT_TRUE(akcje.contains(NazwaAkcjiRamki(QStringLiteral("MI_URP"), AppIF->IConst(QStringLiteral("MI_URP")))));
}

TEST_F(Emp, OczekujaceNieRosnaAGotoweMajaKlasy)
{
    SprawdzOczekujace(EmpTabelaRejestracji(), kOczekujace);
}

TEST_F(Emp, ModulZaladowanyRejestrujeLogikePracownikow)
{
    EXPECT_TRUE(AppIF->Logs.Exs(kPrc));
    EXPECT_EQ(logPrc().Tabela(), AppIF->Tables.Val(kPrc));
    EXPECT_EQ(logPrc().Identyfikator(), kPrc);
    // The five published operations at 0..4, the rest empty.
    for (int slot = 0; slot < TLog::iLICZBA_OPERACJI; ++slot)
        EXPECT_EQ(logPrc().MaOperacje(slot), slot < 5) << slot;
    // Both employee lists share one window opener and each has its own frame action; the frames
    // differ (the dependent variant for MI_PRC); the card still waits.
    const int prcMain = AppIF->IConst(QStringLiteral("MI_PRCMAIN"));
    for (int n : {kPrc, prcMain}) {
        EXPECT_TRUE(AppIF->ListWindows.Exs(n));
        EXPECT_TRUE(AppIF->ListFrames.Exs(n));
        EXPECT_NE(IF->Obj(QStringLiteral("TvynAction"), NazwaAkcjiRamki(QStringLiteral("MI_"), n)), nullptr);
    }
    using Okno = int (*)(bool, int, int, TAppMapa *, QWidget *);
    // Val hands back a copy of the opener: keep both alive while their targets are compared.
    const auto oknoPrc = AppIF->ListWindows.Val(kPrc);
    const auto oknoMain = AppIF->ListWindows.Val(prcMain);
    const auto *okno = oknoPrc.target<Okno>();
    const auto *oknoGlowne = oknoMain.target<Okno>();
    ASSERT_NE(okno, nullptr);
    ASSERT_NE(oknoGlowne, nullptr);
    EXPECT_EQ(*okno, *oknoGlowne);
    QWidget rodzic;
    // The dependent frame made without its master says so.
    komunikaty.expect(QStringLiteral("Nie przekazano wymaganego parametru _@FK_FIELD!"));
    EXPECT_NE(qobject_cast<TfmPrcLstZal *>(AppIF->ListFrames.Val(kPrc)(kPrc, kPrc, nullptr, &rodzic)), nullptr);
    EXPECT_NE(qobject_cast<TfmPrcLst *>(AppIF->ListFrames.Val(prcMain)(kPrc, kPrc, nullptr, &rodzic)), nullptr);
    EXPECT_TRUE(AppIF->Edits.Exs(kPrc));
    // The three prints have their openers.
    for (const char *wydruk : {"PI_PRCNSR", "PI_PRC", "PI_PRCPRD"})
        EXPECT_TRUE(AppIF->Prints.Val(AppIF->IConst(QLatin1String(wydruk)))) << wydruk;
    // The multi-record edit is a form over the employee logic, without a logic of its own.
    EXPECT_FALSE(AppIF->Logs.Exs(AppIF->IConst(QStringLiteral("MI_PRC_"))));
    // Leave, calendar days, absence reasons and employee groups have their logic; the work-day
    // dialog its opener.
    for (const char *nazwa : {"MI_URP", "MI_KDN", "MI_PBN", "MI_GPRC"})
        EXPECT_TRUE(AppIF->Logs.Exs(AppIF->IConst(QLatin1String(nazwa)))) << nazwa;
    EXPECT_TRUE(AppIF->Dialogs.Val(AppIF->IConst(QStringLiteral("DI_KLN_PRC"))));
    EXPECT_EQ(SymboleModulu(QStringLiteral("pkgEmp.so")), QStringList{QStringLiteral("_RejestrujModul")});
}

}   // namespace
