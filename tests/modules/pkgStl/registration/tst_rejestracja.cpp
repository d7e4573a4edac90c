// SPDX-License-Identifier: GPL-3.0-or-later
// The registration table of the settlements plug-in and its entry point, loaded by the host's loader.

#include "StlTestSupport.h"
#include "TabelaRejestracjiTestSupport.h"
#include "uAppBrakFunkcji.h"
#include "uLogRzr.h"
#include "uLogRzr2Fnn.h"
#include "uStlRejestracja.h"
#include "uvynInterface.h"

using namespace stl_test;

namespace {

// Each row: the identifier and its steps (O window, A action, R frame, E edit, L logic, W print), in
// the order performed.
const QStringList kTabela = {"MI_RZR2FNN OAREL", "MI_RZR2FNN2 R", "MI_RZRKNT OAR", "MI_RZR OAREL",
                             "MI_DFN OAREL",     "MI_DFPZAL OAR", "MI_DFP OARL",   "PI_DFN W"};

// The rows still waiting for their classes: none. The list may only shrink.
const QSet<QString> kOczekujace = {};

TEST_F(Stl, TabelaIdentyfikatorowIKrokow)
{
    QSet<QString> akcje;
    EXPECT_EQ(WierszeTabeli(StlTabelaRejestracji(), akcje), kTabela);
    EXPECT_EQ(komunikaty.count(), 0);   // every name is known to the lookup
    // "MI_" + n + "_FRAME_CREATE" for the six lists with a window, with the identifier table's numbers.
    const QSet<QString> oczekiwane = {"MI_120_FRAME_CREATE", "MI_74_FRAME_CREATE",  "MI_13_FRAME_CREATE",
                                      "MI_124_FRAME_CREATE", "MI_128_FRAME_CREATE", "MI_125_FRAME_CREATE"};
    EXPECT_EQ(akcje, oczekiwane);
}

TEST_F(Stl, OczekujaceNieRosnaAGotoweMajaKlasy)
{
    SprawdzOczekujace(StlTabelaRejestracji(), kOczekujace);
}

TEST_F(Stl, ModulZaladowanyRejestrujeLogikeRozrachunkowIRozliczen)
{
    // The stand-in of the operations' logic sits at MI_FNN during the test; the plug-in's own two
    // logic objects are what it stored.
    EXPECT_EQ(logika<LogRzr>(kRzr).Tabela(), AppIF->Tables.Val(kRzr));
    EXPECT_EQ(logika<LogRzr2Fnn>(kRzr2Fnn).Tabela(), AppIF->Tables.Val(kRzr2Fnn));
    // The settlements' list window, frames and form are there.
    EXPECT_TRUE(AppIF->ListWindows.Exs(kRzr2Fnn));
    EXPECT_TRUE(AppIF->ListFrames.Exs(kRzr2Fnn));
    EXPECT_TRUE(AppIF->Edits.Exs(kRzr2Fnn));
    EXPECT_TRUE(AppIF->ListFrames.Exs(IDX("MI_RZR2FNN2")));
    // The receivables' lists and form are there.
    for (const int n : {kRzr, IDX("MI_RZRKNT")}) {
        EXPECT_TRUE(AppIF->ListWindows.Exs(n)) << n;
        EXPECT_TRUE(AppIF->ListFrames.Exs(n)) << n;
    }
    EXPECT_TRUE(AppIF->Edits.Exs(kRzr));
    // The dunning documents' list, form, positions' lists and print are there.
    for (const char *nazwa : {"MI_DFN", "MI_DFPZAL", "MI_DFP"}) {
        SCOPED_TRACE(nazwa);
        const int n = AppIF->IConst(QLatin1String(nazwa));
        EXPECT_TRUE(AppIF->ListWindows.Exs(n));
        EXPECT_TRUE(AppIF->ListFrames.Exs(n));
        EXPECT_EQ(AppIF->Edits.Exs(n), n == IDX("MI_DFN"));
        EXPECT_NE(IF->Obj(QStringLiteral("TvynAction"), NazwaAkcjiRamki(QLatin1String(nazwa), n)), nullptr);
    }
    // The dunning documents' and positions' logic is there, on their tables.
    for (const char *nazwa : {"MI_DFN", "MI_DFP"}) {
        const int n = AppIF->IConst(QLatin1String(nazwa));
        ASSERT_TRUE(AppIF->Logs.Exs(n)) << nazwa;
        EXPECT_EQ(AppIF->Logs.Val(n)->Tabela(), AppIF->Tables.Val(n)) << nazwa;
    }
    EXPECT_TRUE(AppIF->Prints.Exs(IDX("PI_DFN")));
    // Slots 0 to 2 of receivables, none of settlements; 0 and 1 of dunning documents, none of
    // their positions.
    for (int slot = 0; slot < TLog::iLICZBA_OPERACJI; ++slot) {
        EXPECT_EQ(logika<LogRzr>(kRzr).MaOperacje(slot), slot <= 2) << slot;
        EXPECT_FALSE(logika<LogRzr2Fnn>(kRzr2Fnn).MaOperacje(slot)) << slot;
        EXPECT_EQ(AppIF->Logs.Val(IDX("MI_DFN"))->MaOperacje(slot), slot <= 1) << slot;
        EXPECT_FALSE(AppIF->Logs.Val(IDX("MI_DFP"))->MaOperacje(slot)) << slot;
    }
    EXPECT_EQ(SymboleModulu(QStringLiteral("pkgStl.so")), QStringList{QStringLiteral("_RejestrujModul")});
}

TEST_F(Stl, ListaRozliczenWidokuNieMaOkna)
{
    // The settlements' list over the view is a frame alone: asked for as a window it is not there.
    EXPECT_EQ(AppIF->fmLista(IDX("MI_RZR2FNN2"), true, IDX("MI_RZR2FNN2"), IDX("MI_RZR2FNN2"), nullptr, nullptr), -1);
    EXPECT_EQ(komunikaty.texts(), QStringList{kFunkcjaNiedostepna});
}

}   // namespace
