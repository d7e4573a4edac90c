// SPDX-License-Identifier: GPL-3.0-or-later
// The registration table of the line-items plug-in and its entry point, loaded by the host's loader.

#include "LinTestSupport.h"
#include "TabelaRejestracjiTestSupport.h"
#include "uLinRejestracja.h"
#include "uLogPbfKor.h"
#include "uLogRbf.h"
#include "uLogRbfKor.h"
#include "uvynInterface.h"

#include <QSet>

using namespace lin_test;

namespace {

// Each row: the identifier and its steps (O window, R frame, A action, E edit, L logic, D dialog),
// in the order performed; the dialog stands between the receipt lines' edit form and their logic.
const QStringList kTabela = {
    "MI_PBFKOR OAREL", "MI_PBFZAKKOR OAREL", "MI_PBF OAREL",       "DI_PBF_IMP D", "MI_PBFIMP OAREL",
    "MI_RBFKOR OAREL", "MI_RBF OAREL",       "MI_RBFSPRKOR OAREL", "MI_ZALKOR EL",
};

// The rows still waiting for their classes. The list may only shrink: a row leaves it in the change
// that builds its classes.
const QSet<QString> kOczekujace = {};

// The rows whose classes are all built.
const QSet<QString> kGotowe = {"MI_PBF",       "MI_RBF",     "MI_PBFKOR", "MI_PBFZAKKOR", "MI_RBFKOR",
                               "MI_RBFSPRKOR", "DI_PBF_IMP", "MI_PBFIMP", "MI_ZALKOR"};

TEST_F(Linie, TabelaIdentyfikatorowIKrokow)
{
    const auto &tabela = LinTabelaRejestracji();
    QSet<QString> akcje;
    EXPECT_EQ(WierszeTabeli(tabela, akcje), kTabela);
    EXPECT_EQ(komunikaty.count(), 0);   // every name is known to the lookup
    EXPECT_EQ(akcje.size(), 7);
    EXPECT_FALSE(akcje.contains(NazwaAkcjiRamki(QStringLiteral("MI_ZALKOR"), IDX("MI_ZALKOR"))));
    EXPECT_EQ(IleWierszyZKrokiem(tabela, krEdycja), 8);
    EXPECT_EQ(IleWierszyZKrokiem(tabela, krLogika), 8);
    EXPECT_EQ(IleWierszyZKrokiem(tabela, krDialog), 1);
    // The correction classes are named as the table has them; the receipt lines' logic waits for
    // the import dialog.
    QStringList logika;
    for (const TWierszRejestracji &w : tabela)
        if (!w.KlasaLogiki.isEmpty())
            logika << w.KlasaLogiki;
    EXPECT_EQ(logika,
              (QStringList{"LogPbfKor", "LogPbfZakKor", "LogPbf", "LogPbfImp", "LogRbfKor", "LogRbf", "LogRbfSprKor",
                           "LogZalKor"}));
    const auto linie = std::find_if(tabela.begin(), tabela.end(), [](const auto &w) { return w.Nazwa == "MI_PBF"; });
    ASSERT_NE(linie, tabela.end());
    EXPECT_TRUE(linie->LogikaPoNastepnym);
    EXPECT_EQ((linie + 1)->Nazwa, QStringLiteral("DI_PBF_IMP"));
}

TEST_F(Linie, OczekujaceNieRosnaAGotoweMajaKlasy)
{
    SprawdzOczekujace(LinTabelaRejestracji(), kOczekujace);
}

// The loaded plug-in: the receipt and issue lines' logic on their own identifiers; the steps still waiting and
// the rows without a list store nothing, and no action exists for the dialog or MI_ZALKOR.
TEST_F(Linie, ModulZaladowanyRejestrujeGotoweKroki)
{
    const int n = IDX("MI_PBF");
    TLog *log = AppIF->Logs.Val(n);
    ASSERT_NE(dynamic_cast<LogPbf *>(log), nullptr);
    EXPECT_EQ(log->Identyfikator(), n);
    EXPECT_EQ(log->Tabela(), AppIF->Tables.Val(n));
    for (int slot = LogPbf::sDorzucZamowienie; slot <= LogPbf::sListaPartii; ++slot)
        EXPECT_TRUE(log->MaOperacje(slot)) << slot;
    EXPECT_FALSE(log->MaOperacje(LogPbf::sListaPartii + 1));
    // The receipt lines' list: window, frame and its action; their edit form.
    EXPECT_TRUE(AppIF->Edits.Exs(n));
    EXPECT_TRUE(AppIF->ListWindows.Exs(n));
    EXPECT_TRUE(AppIF->ListFrames.Exs(n));
    EXPECT_NE(IF->Obj(QStringLiteral("TvynAction"), NazwaAkcjiRamki(QStringLiteral("MI_PBF"), n)), nullptr);
    for (const char *nazwa : {"MI_ZALKOR", "DI_PBF_IMP"}) {
        const int m = AppIF->IConst(QLatin1String(nazwa));
        EXPECT_EQ(IF->Obj(QStringLiteral("TvynAction"), NazwaAkcjiRamki(QStringLiteral("MI_"), m)), nullptr) << nazwa;
        EXPECT_FALSE(AppIF->ListWindows.Exs(m)) << nazwa;
        EXPECT_FALSE(AppIF->ListFrames.Exs(m)) << nazwa;
    }
    // The issue lines' logic: slot 1 its only published operation.
    TLog *wydania = AppIF->Logs.Val(IDX("MI_RBF"));
    ASSERT_NE(dynamic_cast<LogRbf *>(wydania), nullptr);
    EXPECT_EQ(wydania->Identyfikator(), IDX("MI_RBF"));
    for (int slot = 0; slot < 30; ++slot)
        EXPECT_EQ(wydania->MaOperacje(slot), slot == LogRbf::sDodajDoSpecyfikacji) << slot;
    // Their list: window, frame and its action; their edit form.
    EXPECT_TRUE(AppIF->ListWindows.Exs(IDX("MI_RBF")));
    EXPECT_TRUE(AppIF->ListFrames.Exs(IDX("MI_RBF")));
    EXPECT_NE(IF->Obj(QStringLiteral("TvynAction"), NazwaAkcjiRamki(QStringLiteral("MI_RBF"), IDX("MI_RBF"))), nullptr);
    EXPECT_TRUE(AppIF->Edits.Exs(IDX("MI_RBF")));
    // The receipt-side corrections' logic, stored at their own numbers, built on the receipt lines.
    for (const char *nazwa : {"MI_PBFKOR", "MI_PBFZAKKOR"}) {
        TLog *korekty = AppIF->Logs.Val(AppIF->IConst(QLatin1String(nazwa)));
        ASSERT_NE(korekty, nullptr) << nazwa;
        EXPECT_EQ(korekty->Identyfikator(), n) << nazwa;
        const int m = AppIF->IConst(QLatin1String(nazwa));
        EXPECT_TRUE(AppIF->Edits.Exs(m)) << nazwa;
        EXPECT_TRUE(AppIF->ListWindows.Exs(m)) << nazwa;
        EXPECT_TRUE(AppIF->ListFrames.Exs(m)) << nazwa;
        EXPECT_NE(IF->Obj(QStringLiteral("TvynAction"), NazwaAkcjiRamki(QLatin1String(nazwa), m)), nullptr) << nazwa;
    }
    EXPECT_NE(dynamic_cast<LogPbfKor *>(AppIF->Logs.Val(IDX("MI_PBFKOR"))), nullptr);
    EXPECT_NE(dynamic_cast<LogPbfZakKor *>(AppIF->Logs.Val(IDX("MI_PBFZAKKOR"))), nullptr);
    // The issue-side corrections' logic, stored at their own numbers, built on the issue lines.
    EXPECT_NE(dynamic_cast<LogRbfKor *>(AppIF->Logs.Val(IDX("MI_RBFKOR"))), nullptr);
    EXPECT_NE(dynamic_cast<LogRbfSprKor *>(AppIF->Logs.Val(IDX("MI_RBFSPRKOR"))), nullptr);
    for (const char *nazwa : {"MI_RBFKOR", "MI_RBFSPRKOR"}) {
        const int m = AppIF->IConst(QLatin1String(nazwa));
        EXPECT_EQ(AppIF->Logs.Val(m)->Identyfikator(), IDX("MI_RBF")) << nazwa;
        EXPECT_TRUE(AppIF->ListWindows.Exs(m)) << nazwa;
        EXPECT_TRUE(AppIF->ListFrames.Exs(m)) << nazwa;
        EXPECT_NE(IF->Obj(QStringLiteral("TvynAction"), NazwaAkcjiRamki(QLatin1String(nazwa), m)), nullptr) << nazwa;
    }
    EXPECT_TRUE(AppIF->Edits.Exs(IDX("MI_RBFKOR")));
    EXPECT_TRUE(AppIF->Edits.Exs(IDX("MI_RBFSPRKOR")));
    // The advance corrections: their form and their logic on the issue lines, no list.
    EXPECT_TRUE(AppIF->Edits.Exs(IDX("MI_ZALKOR")));
    EXPECT_NE(dynamic_cast<LogZalKor *>(AppIF->Logs.Val(IDX("MI_ZALKOR"))), nullptr);
    EXPECT_EQ(AppIF->Logs.Val(IDX("MI_ZALKOR"))->Identyfikator(), IDX("MI_RBF"));
    for (const TWierszRejestracji &w : LinTabelaRejestracji()) {
        if (kGotowe.contains(w.Nazwa))
            continue;
        const int m = AppIF->IConst(w.Nazwa);
        EXPECT_EQ(AppIF->Logs.Val(m), nullptr) << w.Nazwa.toStdString();
        EXPECT_FALSE(AppIF->Edits.Exs(m)) << w.Nazwa.toStdString();
    }
    EXPECT_TRUE(AppIF->Dialogs.Exs(IDX("DI_PBF_IMP")));
}

}   // namespace
