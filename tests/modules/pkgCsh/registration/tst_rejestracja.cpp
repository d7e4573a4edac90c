// SPDX-License-Identifier: GPL-3.0-or-later
// The registration table of the cash-and-bank plug-in and its entry point, loaded by the host's
// loader; the set-up class the registration leaves unused.

#include "CshTestSupport.h"
#include "TabelaRejestracjiTestSupport.h"
#include "uCshRejestracja.h"
#include "uCshSloty.h"
#include "uSetUpFinanse.h"
#include "uvynInterface.h"

using namespace csh_test;

namespace {

// Each row: the identifier and its steps (O window, A action, R frame, E edit, L logic, W print), in
// the order performed.
const QStringList kTabela = {
    "MI_BNK OAREL",  "MI_FNN OAREL", "MI_RBNRJ OAR", "MI_RBN OAREL",
    "MI_RKBWYB OAR", "MI_RKB OAREL", "PI_KPKW W",    "PI_RKB W",
};

// The rows still waiting for their classes: none now. The list may only shrink: a row leaves it in
// the change that builds its classes.
const QSet<QString> kOczekujace = {};

class CshRejestracja : public Csh
{};

TEST_F(CshRejestracja, TabelaIdentyfikatorowIKrokow)
{
    QSet<QString> akcje;
    EXPECT_EQ(WierszeTabeli(CshTabelaRejestracji(), akcje), kTabela);
    EXPECT_EQ(komunikaty.count(), 0);   // every name is known to the lookup
    // "MI_" + n + "_FRAME_CREATE" for the six lists, with the identifier table's numbers.
    const QSet<QString> oczekiwane = {"MI_4_FRAME_CREATE",  "MI_18_FRAME_CREATE",  "MI_20_FRAME_CREATE",
                                      "MI_11_FRAME_CREATE", "MI_123_FRAME_CREATE", "MI_19_FRAME_CREATE"};
    EXPECT_EQ(akcje, oczekiwane);
    // Registers and the report choice list have no form and no logic.
    EXPECT_EQ(IleWierszyZKrokiem(CshTabelaRejestracji(), krEdycja), 4);
    EXPECT_EQ(IleWierszyZKrokiem(CshTabelaRejestracji(), krLogika), 4);
    EXPECT_EQ(IleWierszyZKrokiem(CshTabelaRejestracji(), krWydruk), 2);
}

TEST_F(CshRejestracja, OczekujaceNieRosna)
{
    SprawdzOczekujace(CshTabelaRejestracji(), kOczekujace);
}

TEST_F(CshRejestracja, ModulZaladowanyRejestrujeBankiILogikeOperacjiRejestrowIRaportow)
{
    EXPECT_TRUE(AppIF->Logs.Exs(kFnn));
    EXPECT_EQ(fnn().Tabela(), AppIF->Tables.Val(kFnn));
    // Four published operations, at slots 0 to 3.
    for (int slot = 0; slot < TLog::iLICZBA_OPERACJI; ++slot)
        EXPECT_EQ(fnn().MaOperacje(slot), slot <= sloty::fnn::kImportujWyciag) << slot;
    // The banks' list, form and logic are registered, their frame action too.
    const int bnk = AppIF->IConst(QStringLiteral("MI_BNK"));
    EXPECT_TRUE(AppIF->ListFrames.Exs(bnk));
    EXPECT_TRUE(AppIF->Edits.Exs(bnk));
    EXPECT_TRUE(AppIF->Logs.Exs(bnk));
    EXPECT_NE(IF->Obj(QStringLiteral("TvynAction"), NazwaAkcjiRamki(QStringLiteral("MI_BNK"), bnk)), nullptr);
    // The reports' logic with its two operations, their list and form.
    const int rkb = AppIF->IConst(QStringLiteral("MI_RKB"));
    ASSERT_TRUE(AppIF->Logs.Exs(rkb));
    for (int slot = 0; slot < TLog::iLICZBA_OPERACJI; ++slot)
        EXPECT_EQ(AppIF->Logs.Val(rkb)->MaOperacje(slot), slot <= sloty::rkb::kZamknijRaport) << slot;
    EXPECT_TRUE(AppIF->ListFrames.Exs(rkb));
    EXPECT_TRUE(AppIF->Edits.Exs(rkb));
    // The registers' list, form and logic, the logic publishing nothing.
    const int rbn = AppIF->IConst(QStringLiteral("MI_RBN"));
    ASSERT_TRUE(AppIF->Logs.Exs(rbn));
    for (int slot = 0; slot < TLog::iLICZBA_OPERACJI; ++slot)
        EXPECT_FALSE(AppIF->Logs.Val(rbn)->MaOperacje(slot)) << slot;
    EXPECT_TRUE(AppIF->ListFrames.Exs(rbn));
    EXPECT_TRUE(AppIF->Edits.Exs(rbn));
    // The registers list and the report chooser: a list with its frame action, no logic of their own.
    for (const char *nazwa : {"MI_RBNRJ", "MI_RKBWYB"}) {
        SCOPED_TRACE(nazwa);
        const int n = AppIF->IConst(QLatin1String(nazwa));
        EXPECT_TRUE(AppIF->ListFrames.Exs(n));
        EXPECT_FALSE(AppIF->Logs.Exs(n));
        EXPECT_NE(IF->Obj(QStringLiteral("TvynAction"), NazwaAkcjiRamki(QLatin1String(nazwa), n)), nullptr);
    }
    // The operations' list and form are registered.
    EXPECT_TRUE(AppIF->ListFrames.Exs(kFnn));
    EXPECT_TRUE(AppIF->Edits.Exs(kFnn));
    // The report's print and the cash slip's are registered.
    EXPECT_TRUE(AppIF->Prints.Exs(AppIF->IConst(QStringLiteral("PI_RKB"))));
    EXPECT_TRUE(AppIF->Prints.Exs(AppIF->IConst(QStringLiteral("PI_KPKW"))));
    EXPECT_EQ(SymboleModulu(QStringLiteral("pkgCsh.so")), QStringList{QStringLiteral("_RejestrujModul")});
}

TEST_F(CshRejestracja, UstawieniaFinansowOdpowiadajaJeden)
{
    TSetUpFinanse ustawienia;
    EXPECT_EQ(ustawienia.Action({}, {}), 1);
}

}   // namespace
