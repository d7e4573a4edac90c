// SPDX-License-Identifier: GPL-3.0-or-later
// The registration table of the recipes plug-in and its entry point, loaded by the host's loader.

#include "BomTestSupport.h"
#include "TabelaRejestracjiTestSupport.h"
#include "uBomRejestracja.h"
#include "uLogNcz.h"
#include "uLogOdp.h"
#include "uLogRcp.h"
#include "uLogSrc.h"
#include "uvynRejestracjaModulu.h"

using namespace bom_test;

namespace {

// Each row: the identifier and its steps (O window, A action, R frame, E edit, L logic, D dialog),
// in the order performed.
const QStringList kTabela = {
    "MI_RCP OAREL", "MI_RCPWSZ OAR", "MI_SRC OAREL", "MI_NCZ OAREL", "MI_ODP OAREL",
    "MI_WZR OAREL", "MI_MDF OAREL",  "MI_MPZ OAREL", "MI_MDN OAREL", "DI_MDN D",
};

// The rows still waiting for their classes. The list may only shrink: a row leaves it in the
// change that builds its classes; every row of the plug-in is built now.
const QSet<QString> kOczekujace = {};

TEST_F(Bom, TabelaIdentyfikatorowIKrokow)
{
    QSet<QString> akcje;
    EXPECT_EQ(WierszeTabeli(BomTabelaRejestracji(), akcje), kTabela);
    EXPECT_EQ(komunikaty.count(), 0);   // every name is known to the lookup
    EXPECT_EQ(akcje.size(), 9);
    // All recipes: no edit form, no logic object.
    EXPECT_EQ(BomTabelaRejestracji()[1].KlasaEdycji, QString());
    EXPECT_EQ(BomTabelaRejestracji()[1].KlasaLogiki, QString());
}

TEST_F(Bom, OczekujaceNieRosnaAGotoweMajaKlasy)
{
    SprawdzOczekujace(BomTabelaRejestracji(), kOczekujace);
}

TEST_F(Bom, ModulZaladowanyRejestrujeLogikeRecepturIKonfiguracje)
{
    EXPECT_TRUE(aplikacja());
    const int rcp = IDX("MI_RCP");
    auto *log = dynamic_cast<LogRcp *>(AppIF->Logs.Val(rcp));
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(log->Identyfikator(), rcp);
    EXPECT_EQ(log->Tabela(), AppIF->Tables.Val(rcp));
    for (int slot = 0; slot < TLog::iLICZBA_OPERACJI; ++slot)
        EXPECT_EQ(log->MaOperacje(slot), slot <= LogRcp::sPrzypiszProdukt) << slot;
    // The waiting rows store nothing.
    for (const TWierszRejestracji &w : BomTabelaRejestracji()) {
        if (!w.Czeka)
            continue;
        const int n = AppIF->IConst(w.Nazwa);
        EXPECT_FALSE(AppIF->ListWindows.Exs(n)) << w.Nazwa.toStdString();
        EXPECT_FALSE(AppIF->ListFrames.Exs(n)) << w.Nazwa.toStdString();
        EXPECT_FALSE(AppIF->Logs.Exs(n)) << w.Nazwa.toStdString();
        EXPECT_EQ(IF->Obj(QStringLiteral("TvynAction"), NazwaAkcjiRamki(w.Nazwa, n)), nullptr) << w.Nazwa.toStdString();
    }
    // The built rows store each of their steps: the list of all recipes has no form and no logic.
    struct Gotowy
    {
        const char *nazwa;
        bool edycjaILogika;
    };
    for (const Gotowy g : {Gotowy{"MI_RCP", true},
                           {"MI_RCPWSZ", false},
                           {"MI_SRC", true},
                           {"MI_WZR", true},
                           {"MI_NCZ", true},
                           {"MI_ODP", true}}) {
        const int n = AppIF->IConst(QLatin1String(g.nazwa));
        EXPECT_TRUE(AppIF->ListWindows.Exs(n)) << g.nazwa;
        EXPECT_TRUE(AppIF->ListFrames.Exs(n)) << g.nazwa;
        EXPECT_NE(IF->Obj(QStringLiteral("TvynAction"), NazwaAkcjiRamki(QLatin1String(g.nazwa), n)), nullptr)
            << g.nazwa;
        EXPECT_EQ(AppIF->Edits.Exs(n), g.edycjaILogika) << g.nazwa;
        EXPECT_EQ(AppIF->Logs.Exs(n), g.edycjaILogika) << g.nazwa;
    }
    EXPECT_NE(dynamic_cast<LogOdp *>(AppIF->Logs.Val(IDX("MI_ODP"))), nullptr);
    EXPECT_NE(dynamic_cast<LogNcz *>(AppIF->Logs.Val(IDX("MI_NCZ"))), nullptr);
    // The component logic publishes no operation.
    const auto *skladniki = dynamic_cast<LogSrc *>(AppIF->Logs.Val(IDX("MI_SRC")));
    ASSERT_NE(skladniki, nullptr);
    for (int slot = 0; slot < TLog::iLICZBA_OPERACJI; ++slot)
        EXPECT_FALSE(skladniki->MaOperacje(slot)) << slot;
    EXPECT_EQ(IF->Knf(QStringLiteral("RECEPTURY"), QStringLiteral("GRP_SUR_MAX_COUNT")).toInt(), 10);
}

TEST_F(Bom, WartoscKonfiguracjiUstawionaWczesniejZostaje)
{
    const QString grupa = QStringLiteral("RECEPTURY"), klucz = QStringLiteral("GRP_SUR_MAX_COUNT");
    IF->DelKnf(grupa, klucz);
    IF->SetKnf(grupa, klucz, 7);
    UstawKonfiguracjeBom(IF);
    EXPECT_EQ(IF->Knf(grupa, klucz).toInt(), 7);
    IF->DelKnf(grupa, klucz);
    UstawKonfiguracjeBom(IF);
    EXPECT_EQ(IF->Knf(grupa, klucz).toInt(), 10);
}

}   // namespace
