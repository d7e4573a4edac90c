// SPDX-License-Identifier: GPL-3.0-or-later
// The registration table of the catalogue plug-in and its entry point, loaded by the host's loader.

#include "CatTestSupport.h"
#include "RejestracjaTestSupport.h"
#include "TabelaRejestracjiTestSupport.h"
#include "uModuly.h"

#include <QCoreApplication>
#include <QSet>
#include <gtest/gtest.h>

using namespace rejestracja_test;

namespace {

// Each row: the identifier and its steps (O window, R frame, A action, E edit, L logic, D dialog,
// W print), in the order performed.
const QStringList kTabela = {
    "MI_PRT E",      "MI_KNT2PRD OAREL", "MI_DPZOP OARL", "MI_OSC OAREL",    "MI_OSP OAREL",    "MI_OSCPRD OAREL",
    "MI_PRD OAREL",  "MI_PRD_ E",        "MI_PRDNW E",    "MI_PRD2JM OAREL", "MI_ZLC OAREL",    "MI_GLBZLC OAR",
    "MI_ZNG L",      "MI_BNR OAR",       "MI_ZMN OAREL",  "MI_DPZWDOP ORA",  "MI_OSCPRD2 ORA",  "MI_PRTDPZ OAR",
    "MI_PDK OAR",    "MI_PEG OARL",      "MI_PPC OAREL",  "MI_PRTDEW OAR",   "MI_DEWHSSPR OAR", "PI_PRD W",
    "MI_PRDKNT OAR", "DI_PRD_ILOSC D",   "MI_PDZ OAREL",  "MI_CEW OAREL",
};

// The rows still waiting for their classes. The list may only shrink: a row leaves it in the change
// that builds its classes.
const QSet<QString> kOczekujace = {};

class Cat : public ::testing::Test
{
protected:
    void SetUp() override { commonIF(); }
    MessageRecorder komunikaty{MessageRecorder::Expecting};
};

TEST_F(Cat, TabelaIdentyfikatorowIKrokow)
{
    const std::vector<TWierszRejestracji> &tabela = CatTabelaRejestracji();
    QSet<QString> akcje;
    EXPECT_EQ(WierszeTabeli(tabela, akcje), kTabela);
    EXPECT_EQ(komunikaty.count(), 0);   // every name is known to the lookup
    // 26 lists and entities, one print, one dialog; 22 lists, 14 edit forms, 14 logic objects.
    EXPECT_EQ(akcje.size(), 22);   // all names distinct
    for (const auto &[krok, ile] :
         {std::pair{krOkno, 22}, {krRamka, 22}, {krEdycja, 14}, {krLogika, 14}, {krDialog, 1}, {krWydruk, 1}})
        EXPECT_EQ(IleWierszyZKrokiem(tabela, krok), ile) << krok;
    EXPECT_TRUE(std::none_of(tabela.begin(), tabela.end(),
                             [](const auto &w) { return w.LogikaPoNastepnym || !w.DrugaAkcja.isEmpty(); }));
}

TEST_F(Cat, OczekujaceNieRosnaAGotoweMajaKlasy)
{
    SprawdzOczekujace(CatTabelaRejestracji(), kOczekujace);
}

TEST_F(Cat, ModulLadowanyZFolderuProgramuIWpisPartiiZostaje)
{
    cat_test::aplikacja();
    EXPECT_TRUE(tarvo::LoadModule(QCoreApplication::applicationDirPath(), QStringLiteral("pkgCat.so")));
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.lastText().toStdString();
    // What is built is registered: the product logic with its slots and the kitting dialog.
    const int prd = IDX("MI_PRD");
    ASSERT_NE(AppIF->Logs.Val(prd), nullptr);
    EXPECT_EQ(AppIF->Logs.Val(prd)->Identyfikator(), prd);
    EXPECT_TRUE(AppIF->Dialogs.Exs(IDX("DI_PRD_ILOSC")));
    // The product list stands in both list tables.
    EXPECT_TRUE(AppIF->ListWindows.Exs(prd));
    EXPECT_TRUE(AppIF->ListFrames.Exs(prd));

    // A plug-in registered afterwards (the warehouse one) stores its list and logic object for
    // MI_PRT; the catalogue's edit entry stays.
    const int prt = IDX("MI_PRT");
    AppIF->Edits.InsOvr(prt, [](int, bool, const QString &, TAppMapa *, TAppMapa *, QWidget *) { return 7; });
    const std::vector<TWierszRejestracji> pozniejszy = {
        {"MI_PRT",
         {krOkno, krAkcja, krRamka, krLogika},
         "RamkaTestowa",
         "",
         "LogikaTestowa",
         Lista<RamkaTestowa, OknoTestowe>() | Logika<LogikaTestowa>()},
    };
    RejestrujModul(IF, AppIF, pozniejszy);
    EXPECT_TRUE(AppIF->ListWindows.Exs(prt));
    EXPECT_NE(AppIF->Logs.Val(prt), nullptr);
    ASSERT_TRUE(AppIF->Edits.Exs(prt));
    EXPECT_EQ(AppIF->Edits.Val(prt)(prt, false, QStringLiteral("0"), nullptr, nullptr, nullptr), 7);
    AppIF->Edits.Del(prt);
}

}   // namespace
