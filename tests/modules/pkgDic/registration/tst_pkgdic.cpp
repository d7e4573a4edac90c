// SPDX-License-Identifier: GPL-3.0-or-later
// The registration table of the dictionaries plug-in and its entry point, loaded by the host's
// loader: the rows and their steps in order, the rows still waiting, what AppIF and IF hold
// afterwards, the published operations of the logic, and the plug-in's one exported symbol.

#include "DicTestSupport.h"
#include "RejestracjaTestSupport.h"
#include "TabelaRejestracjiTestSupport.h"
#include "uLog.h"
#include "uModuly.h"

#include <QCoreApplication>
#include <QSet>
#include <gtest/gtest.h>

using namespace rejestracja_test;

namespace {

// Each row: the identifier and its steps (O window, R frame, A action, E edit, L logic), in order.
const QStringList kTabelaDic = {
    "MI_JM OAREL",  "MI_KWL OAREL",  "MI_MJS OAREL", "MI_OUS OAREL", "MI_SVT OAREL",
    "MI_SZP OAREL", "MI_TKRZAL OAR", "MI_TKR OAREL", "MI_WLT OAREL",
};

// The rows still waiting for their classes. The list may only shrink: a row leaves it in the change
// that builds its classes.
const QSet<QString> kOczekujaceDic = {"MI_JM", "MI_MJS", "MI_OUS", "MI_SVT", "MI_SZP", "MI_TKRZAL", "MI_TKR", "MI_WLT"};

class Dic : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { dic_test::aplikacja(); }
    MessageRecorder komunikaty;
};

TEST_F(Dic, TabelaIdentyfikatorowIKrokow)
{
    QSet<QString> akcje;
    EXPECT_EQ(WierszeTabeli(DicTabelaRejestracji(), akcje), kTabelaDic);
    EXPECT_EQ(komunikaty.count(), 0);   // every name is known to the lookup
    EXPECT_EQ(akcje.size(), 9);         // one frame action per row
    EXPECT_EQ(IleWierszyZKrokiem(DicTabelaRejestracji(), krLogika), 8);
    EXPECT_EQ(IleWierszyZKrokiem(DicTabelaRejestracji(), krEdycja), 8);
}

TEST_F(Dic, OczekujaceNieRosnaAGotoweMajaKlasy)
{
    SprawdzOczekujace(DicTabelaRejestracji(), kOczekujaceDic);
}

TEST_F(Dic, ModulLadowanyZFolderuProgramu)
{
    EXPECT_TRUE(tarvo::LoadModule(QCoreApplication::applicationDirPath(), QStringLiteral("pkgDic.so")));
    const struct
    {
        const char *nazwa;
        const char *rodzaje;
    } wpisy[] = {{"MI_KWL", "ORAEL"}, {"MI_TKRZAL", ""}, {"MI_JM", ""}, {"MI_SZP", ""}};
    for (const auto &w : wpisy)
        EXPECT_EQ(rodzaje(QLatin1String(w.nazwa)), QLatin1String(w.rodzaje)) << w.nazwa;
    EXPECT_FALSE(AppIF->Logs.Val(AppIF->IConst(QStringLiteral("MI_TKRZAL"))));
    EXPECT_FALSE(AppIF->Edits.Exs(AppIF->IConst(QStringLiteral("MI_TKRZAL"))));
}

TEST_F(Dic, LogikaKursowMaTylkoOperacjeZero)
{
    const TLog *kwl = AppIF->Logs.Val(dic_test::kKwl);
    ASSERT_TRUE(kwl);
    EXPECT_EQ(kwl->Identyfikator(), dic_test::kKwl);
    for (int k = 0; k < TLog::iLICZBA_OPERACJI; ++k)
        EXPECT_EQ(kwl->MaOperacje(k), k == 0) << k;
}

TEST_F(Dic, ModulEksportujeTylkoPunktWejscia)
{
    EXPECT_EQ(SymboleModulu(QStringLiteral("pkgDic.so")), QStringList{QStringLiteral("_RejestrujModul")});
}

}   // namespace
