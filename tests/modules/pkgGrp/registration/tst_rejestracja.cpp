// SPDX-License-Identifier: GPL-3.0-or-later
// The registration table of the product-groups plug-in and its entry point, loaded by the host's
// loader.

#include "GrpTestSupport.h"
#include "TabelaRejestracjiTestSupport.h"
#include "uGrpRejestracja.h"
#include "uLogGpr.h"
#include "uLogRdz.h"
#include "uvynRejestracjaModulu.h"

using namespace grp_test;

namespace {

// Each row: the identifier and its steps (O window, A action, R frame, E edit, L logic), in the
// order performed.
const QStringList kTabela = {
    "MI_GPU OAREL", "MI_GPR OAREL", "MI_KPR OAREL", "MI_RDZ OAREL", "MI_REL OAREL", "MI_PRDKPR OAR",
};

// The rows still waiting for their classes: none. The list may only shrink: a row leaves it in the
// change that builds its classes.
const QSet<QString> kOczekujace = {};

int numer(const char *nazwa)
{
    const vyn::ident::Identifier *id = vyn::ident::find(nazwa);
    return id ? id->number : -1;
}

TEST_F(Grp, TabelaIdentyfikatorowIKrokow)
{
    QSet<QString> akcje;
    EXPECT_EQ(WierszeTabeli(GrpTabelaRejestracji(), akcje), kTabela);
    EXPECT_EQ(komunikaty.count(), 0);   // every name is known to the lookup
    QSet<QString> oczekiwane;
    for (const char *nazwa : {"MI_GPU", "MI_GPR", "MI_KPR", "MI_RDZ", "MI_REL", "MI_PRDKPR"})
        oczekiwane.insert(QStringLiteral("MI_%1_FRAME_CREATE").arg(numer(nazwa)));
    EXPECT_EQ(akcje, oczekiwane);
}

TEST_F(Grp, OczekujaceNieRosnaAGotoweMajaKlasy)
{
    SprawdzOczekujace(GrpTabelaRejestracji(), kOczekujace);
}

TEST_F(Grp, ModulZaladowanyRejestrujeLogikeGrupRodzinIElementow)
{
    for (const char *nazwa : {"MI_GPU", "MI_GPR", "MI_KPR", "MI_RDZ", "MI_REL"}) {
        SCOPED_TRACE(nazwa);
        const int n = numer(nazwa);
        ASSERT_TRUE(AppIF->Logs.Exs(n));
        EXPECT_EQ(AppIF->Logs.Val(n)->Identyfikator(), n);
        EXPECT_EQ(AppIF->Logs.Val(n)->Tabela(), AppIF->Tables.Val(n));
    }
    // The products of a category have a list only, over the products' logic: neither an edit
    // form nor a logic object of their own.
    const int prdkpr = numer("MI_PRDKPR");
    EXPECT_TRUE(AppIF->ListFrames.Exs(prdkpr));
    EXPECT_FALSE(AppIF->Edits.Exs(prdkpr));
    EXPECT_FALSE(AppIF->Logs.Exs(prdkpr));
    // Two published operations for groups, at slots 0 and 1; none for the others.
    for (int slot = 0; slot < TLog::iLICZBA_OPERACJI; ++slot) {
        EXPECT_EQ(logika<LogGpr>(kGpr).MaOperacje(slot), slot == 0 || slot == 1) << slot;
        for (const int n : {kRdz, kRel, kGpu, kKpr})
            EXPECT_FALSE(AppIF->Logs.Val(n)->MaOperacje(slot)) << n << " " << slot;
    }
    EXPECT_EQ(SymboleModulu(QStringLiteral("pkgGrp.so")), QStringList{QStringLiteral("_RejestrujModul")});
}

TEST_F(Grp, KluczeZGeneratorowGrupRodzinIElementow)
{
    struct Przypadek
    {
        int n;
        const char *generator;
    };
    for (const Przypadek &p : {Przypadek{kGpr, "G_GPR_ID"}, Przypadek{kRdz, "G_RDZ_ID"}, Przypadek{kRel, "G_REL_ID"},
                               Przypadek{kGpu, "G_GPU_ID"}, Przypadek{kKpr, "G_KPR_ID"}}) {
        SCOPED_TRACE(p.generator);
        const int przed = ::nastepnyZGeneratora(p.generator).toInt();
        const int klucz = AppIF->Logs.Val(p.n)->NewPKValue().toInt();
        EXPECT_GT(klucz, przed);
        EXPECT_LT(klucz, przed + 100);
    }
}

}   // namespace
