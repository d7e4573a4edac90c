// SPDX-License-Identifier: GPL-3.0-or-later
// The registration table of the technology plug-in and its entry point, loaded by the host's loader.

#include "RteTestSupport.h"
#include "TabelaRejestracjiTestSupport.h"
#include "uLogCzn.h"
#include "uLogGprd.h"
#include "uLogOpw.h"
#include "uLogOtc.h"
#include "uLogTgn.h"
#include "uLogTop.h"
#include "uLogTpr.h"
#include "uRteRejestracja.h"
#include "uvynRejestracjaModulu.h"

using namespace rte_test;

namespace {

// Each row: the identifier and its steps (O window, A action, R frame, E edit, L logic, D dialog,
// W print), in the order performed.
const QStringList kTabela = {
    "MI_GPRD OAREL", "DI_GPRD D",    "MI_GPRD_ OAR",   "MI_OTC OAREL",   "DI_OTC_KRT D", "MI_CZN OAREL",
    "PI_CZNPRN W",   "MI_TGN OAREL", "MI_TOP OAREL",   "MI_TOP_ OAR",    "MI_OPW OARL",  "MI_TPR OAREL",
    "MI_TPR2 OAR",   "MI_TPR_KRT E", "MI_OTC_TREE AR", "MI_RCP_TREE AR",
};

// The rows still waiting for their classes, which come with the later work on the plug-in (the
// technology lists, form and wizard; the recipe tree).
// The list may only shrink: a row leaves it in the change that builds its classes.
const QSet<QString> kOczekujace = {};

TEST_F(Rte, TabelaIdentyfikatorowIKrokow)
{
    QSet<QString> akcje;
    EXPECT_EQ(WierszeTabeli(RteTabelaRejestracji(), akcje), kTabela);
    EXPECT_EQ(komunikaty.count(), 0);   // every name is known to the lookup
    // "MI_" + n + "_FRAME_CREATE" for every list or tree; the wizard has none.
    EXPECT_EQ(akcje.size(), 12);
    EXPECT_FALSE(akcje.contains(NazwaAkcjiRamki(QStringLiteral("MI_TPR_KRT"), IDX("MI_TPR_KRT"))));
    for (const char *drzewo : {"MI_OTC_TREE", "MI_RCP_TREE"})
        EXPECT_TRUE(akcje.contains(NazwaAkcjiRamki(QLatin1String(drzewo), AppIF->IConst(QLatin1String(drzewo)))));
}

TEST_F(Rte, OczekujaceNieRosnaAGotoweMajaKlasy)
{
    SprawdzOczekujace(RteTabelaRejestracji(), kOczekujace);
}

TEST_F(Rte, ModulZaladowanyRejestrujeEtapyPowiazaniaILogikeTechnologii)
{
    struct Oczekiwane
    {
        const char *identyfikator;
        bool okno, ramka, edycja, logika;
    };
    const Oczekiwane rejestry[] = {
        {"MI_TOP", true, true, true, true},        {"MI_TOP_", true, true, false, false},
        {"MI_OPW", true, true, false, true},       {"MI_TPR", true, true, true, true},
        {"MI_TPR_KRT", false, false, true, false}, {"MI_GPRD", true, true, true, true},
        {"MI_GPRD_", true, true, false, false},    {"MI_OTC", true, true, true, true},
        {"MI_CZN", true, true, true, true},        {"MI_TGN", true, true, true, true},
    };
    for (const Oczekiwane &o : rejestry) {
        SCOPED_TRACE(o.identyfikator);
        const int n = AppIF->IConst(QLatin1String(o.identyfikator));
        EXPECT_EQ(AppIF->ListWindows.Exs(n), o.okno);
        EXPECT_EQ(AppIF->ListFrames.Exs(n), o.ramka);
        EXPECT_EQ(AppIF->Edits.Exs(n), o.edycja);
        EXPECT_EQ(AppIF->Logs.Exs(n), o.logika);
        EXPECT_EQ(IF->Obj(QStringLiteral("TvynAction"), NazwaAkcjiRamki(QLatin1String(o.identyfikator), n)) != nullptr,
                  o.ramka);
    }
    EXPECT_NE(dynamic_cast<LogTop *>(AppIF->Logs.Val(IDX("MI_TOP"))), nullptr);
    EXPECT_NE(dynamic_cast<LogOpw *>(AppIF->Logs.Val(IDX("MI_OPW"))), nullptr);
    auto &tpr = logika<LogTpr>("MI_TPR");
    EXPECT_EQ(tpr.Tabela(), AppIF->Tables.Val(IDX("MI_TPR")));
    // The wizard's two hooks at exactly their slots; the stage and link logic publish none.
    for (int slot = 0; slot < TLog::iLICZBA_OPERACJI; ++slot) {
        EXPECT_EQ(tpr.MaOperacje(slot), slot <= LogTpr::sDodajRecepture) << slot;
        EXPECT_FALSE(logika<LogTop>("MI_TOP").MaOperacje(slot)) << slot;
        EXPECT_FALSE(logika<LogOpw>("MI_OPW").MaOperacje(slot)) << slot;
    }
    EXPECT_EQ(LogTpr::sSprawdzUnikalnosc, 0);

    // The machine registry's two hooks of the work centres, the picker's code check of the
    // operations, none of the types and activities.
    auto &gprd = logika<LogGprd>("MI_GPRD");
    auto &otc = logika<LogOtc>("MI_OTC");
    for (int slot = 0; slot < TLog::iLICZBA_OPERACJI; ++slot) {
        EXPECT_EQ(gprd.MaOperacje(slot), slot <= LogGprd::sOdlaczMszOdGprd) << slot;
        EXPECT_EQ(otc.MaOperacje(slot), slot == LogOtc::sSprawdzUnikalnosc) << slot;
        EXPECT_FALSE(logika<LogTgn>("MI_TGN").MaOperacje(slot)) << slot;
        EXPECT_FALSE(logika<LogCzn>("MI_CZN").MaOperacje(slot)) << slot;
    }
    EXPECT_EQ(LogGprd::sPrzypiszMszDoGprd, 0);
    EXPECT_EQ(LogOtc::sSprawdzUnikalnosc, 0);
    for (const char *id : {"MI_GPRD", "MI_OTC", "MI_CZN", "MI_TGN"})
        EXPECT_EQ(AppIF->Logs.Val(AppIF->IConst(QLatin1String(id)))->Tabela(),
                  AppIF->Tables.Val(AppIF->IConst(QLatin1String(id))))
            << id;
}

}   // namespace
