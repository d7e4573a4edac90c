// SPDX-License-Identifier: GPL-3.0-or-later
// The registration table of the transport plug-in and its entry point, loaded by the host's loader.

#include "TabelaRejestracjiTestSupport.h"
#include "TrpTestSupport.h"
#include "uLogLpe.h"
#include "uLogLpe2Prc.h"
#include "uLogTpz.h"
#include "uLogTrs.h"
#include "uLogTsm.h"
#include "uTrpRejestracja.h"
#include "uvynRejestracjaModulu.h"

using namespace trp_test;

namespace {

// Each row: the identifier and its steps (O window, A action, R frame, E edit, L logic, D dialog,
// W print), in the order performed.
const QStringList kTabela = {
    "MI_DTR OAR",   "MI_KRWLPE R",  "MI_LPE OAREL", "MI_LPP OAREL", "MI_LPRPZZLD OAR", "MI_NSRZAM OAR",  "MI_TRS OAREL",
    "MI_TPZ OAREL", "MI_TSM OAREL", "DI_LPE D",     "MI_LPE2PRC L", "PI_LPE W",        "MI_LPRSP LOARE",
};

// The rows still waiting for their classes, which come with the later work on the plug-in (the
// waybills, their drivers, units, dialog and print; the delivery list; the documents carried).
// The list may only shrink: a row leaves it in the change that builds its classes.
const QSet<QString> kOczekujace = {};

TEST_F(Trp, TabelaIdentyfikatorowIKrokow)
{
    QSet<QString> akcje;
    EXPECT_EQ(WierszeTabeli(TrpTabelaRejestracji(), akcje), kTabela);
    EXPECT_EQ(komunikaty.count(), 0);   // every name is known to the lookup
    // "MI_" + n + "_FRAME_CREATE" for the nine lists, with the identifier table's numbers.
    const QSet<QString> oczekiwane = {"MI_52_FRAME_CREATE",  "MI_96_FRAME_CREATE",  "MI_152_FRAME_CREATE",
                                      "MI_63_FRAME_CREATE",  "MI_223_FRAME_CREATE", "MI_99_FRAME_CREATE",
                                      "MI_180_FRAME_CREATE", "MI_98_FRAME_CREATE",  "MI_400_FRAME_CREATE"};
    EXPECT_EQ(akcje, oczekiwane);
}

TEST_F(Trp, OczekujaceNieRosnaAGotoweMajaKlasy)
{
    SprawdzOczekujace(TrpTabelaRejestracji(), kOczekujace);
}

TEST_F(Trp, ModulZaladowanyRejestrujeTrasyPrzystankiIPojazdy)
{
    for (const char *nazwa : {"MI_TRS", "MI_TPZ", "MI_TSM"}) {
        SCOPED_TRACE(nazwa);
        const int n = AppIF->IConst(QLatin1String(nazwa));
        EXPECT_TRUE(AppIF->ListWindows.Exs(n));
        EXPECT_TRUE(AppIF->ListFrames.Exs(n));
        EXPECT_TRUE(AppIF->Edits.Exs(n));
        EXPECT_TRUE(AppIF->Logs.Exs(n));
        EXPECT_NE(IF->Obj(QStringLiteral("TvynAction"), NazwaAkcjiRamki(QLatin1String(nazwa), n)), nullptr);
    }
    // The waybill: its list window, frame and action, form and logic; its drivers' frame alone (no
    // window, no action), their logic alone; the dialog.
    const int lpe = AppIF->IConst(QStringLiteral("MI_LPE"));
    EXPECT_TRUE(AppIF->Edits.Exs(lpe));
    EXPECT_TRUE(AppIF->Logs.Exs(lpe));
    EXPECT_TRUE(AppIF->ListWindows.Exs(lpe));
    EXPECT_TRUE(AppIF->ListFrames.Exs(lpe));
    EXPECT_NE(IF->Obj(QStringLiteral("TvynAction"), NazwaAkcjiRamki(QStringLiteral("MI_LPE"), lpe)), nullptr);
    const int krw = AppIF->IConst(QStringLiteral("MI_KRWLPE"));
    EXPECT_TRUE(AppIF->ListFrames.Exs(krw));
    EXPECT_FALSE(AppIF->ListWindows.Exs(krw));
    EXPECT_EQ(IF->Obj(QStringLiteral("TvynAction"), NazwaAkcjiRamki(QStringLiteral("MI_KRWLPE"), krw)), nullptr);
    const int lpe2prc = AppIF->IConst(QStringLiteral("MI_LPE2PRC"));
    EXPECT_TRUE(AppIF->Logs.Exs(lpe2prc));
    EXPECT_FALSE(AppIF->ListFrames.Exs(lpe2prc));
    EXPECT_FALSE(AppIF->Edits.Exs(lpe2prc));
    EXPECT_TRUE(AppIF->Dialogs.Exs(AppIF->IConst(QStringLiteral("DI_LPE"))));
    EXPECT_EQ(logika<LogLpe>(kLpe).Tabela(), AppIF->Tables.Val(kLpe));
    EXPECT_EQ(logika<LogLpe2Prc>(kLpe2Prc).Tabela(), AppIF->Tables.Val(kLpe2Prc));
    // The documents of a waybill and the loading progress: list window, frame and action, no logic.
    for (const char *nazwa : {"MI_DTR", "MI_LPRPZZLD", "MI_NSRZAM"}) {
        const int n = AppIF->IConst(QLatin1String(nazwa));
        EXPECT_TRUE(AppIF->ListWindows.Exs(n)) << nazwa;
        EXPECT_TRUE(AppIF->ListFrames.Exs(n)) << nazwa;
        EXPECT_FALSE(AppIF->Logs.Exs(n)) << nazwa;
    }
    EXPECT_EQ(logika<LogTsm>(kTsm).Tabela(), AppIF->Tables.Val(kTsm));
    EXPECT_EQ(logika<LogTrs>(kTrs).Tabela(), AppIF->Tables.Val(kTrs));
    EXPECT_EQ(logika<LogTpz>(kTpz).Tabela(), AppIF->Tables.Val(kTpz));
    // One published operation each for routes and stops, at slot 0; none for vehicles.
    for (int slot = 0; slot < TLog::iLICZBA_OPERACJI; ++slot) {
        EXPECT_EQ(logika<LogTrs>(kTrs).MaOperacje(slot), slot == 0) << slot;
        EXPECT_EQ(logika<LogTpz>(kTpz).MaOperacje(slot), slot == 0) << slot;
        EXPECT_FALSE(logika<LogTsm>(kTsm).MaOperacje(slot)) << slot;
    }
    EXPECT_EQ(SymboleModulu(QStringLiteral("pkgTrp.so")), QStringList{QStringLiteral("_RejestrujModul")});
}

TEST_F(Trp, OperacjaTrasZeroNicNieZmienia)
{
    const QString trs = trasa(QStringLiteral("TRS-SLOT0"));
    const int przed = liczba(QStringLiteral("SELECT COUNT(*) FROM TRASY"));
    TAppMapa params{{QStringLiteral("ID"), trs}}, wynik;
    EXPECT_EQ(TLog::OperacjaObiektu(kTrs, LogTrs::sPrzydzielajTrasy, &params, nullptr, trs.toInt(), &wynik), 0);
    EXPECT_TRUE(wynik.empty());
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM TRASY")), przed);
}

}   // namespace
