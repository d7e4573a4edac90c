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

// The rows still waiting for their classes: none is left. The list may only shrink.
const QSet<QString> kOczekujaceDic = {};

class Dic : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { dic_test::aplikacja(); }
    MessageRecorder komunikaty{MessageRecorder::Expecting};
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
    // The program's start registers the actions once: those of the fixture's registration go first.
    for (const char *nazwa :
         {"MI_JM", "MI_KWL", "MI_MJS", "MI_OUS", "MI_SVT", "MI_SZP", "MI_TKRZAL", "MI_TKR", "MI_WLT"}) {
        const QString akcja = QStringLiteral("MI_%1_FRAME_CREATE").arg(AppIF->IConst(QLatin1String(nazwa)));
        if (akcjaJest(akcja)) {
            TvynObject *obiekt = IF->Obj(QStringLiteral("TvynAction"), akcja);
            IF->ObjUnr(obiekt);
            delete obiekt;
        }
    }
    const qsizetype linie = logLineCount();
    EXPECT_TRUE(tarvo::LoadModule(QCoreApplication::applicationDirPath(), QStringLiteral("pkgDic.so")));
    const QString log = logLinesSince(linie).join(u'\n');
    const struct
    {
        const char *nazwa;
        const char *rodzaje;
    } wpisy[] = {{"MI_JM", "ORAEL"},   {"MI_KWL", "ORAEL"}, {"MI_MJS", "ORAEL"},
                 {"MI_OUS", "ORAEL"},  {"MI_SVT", "ORAEL"}, {"MI_SZP", "ORAEL"},
                 {"MI_TKRZAL", "ORA"}, {"MI_TKR", "ORAEL"}, {"MI_WLT", "ORAEL"}};
    for (const auto &w : wpisy) {
        EXPECT_EQ(rodzaje(QLatin1String(w.nazwa)), QLatin1String(w.rodzaje)) << w.nazwa;
        if (*w.rodzaje) {
            const QString akcja = QStringLiteral("MI_%1_FRAME_CREATE").arg(AppIF->IConst(QLatin1String(w.nazwa)));
            EXPECT_TRUE(log.contains(QStringLiteral("Zarejestrowano obiekt klasy TvynAction o nazwie ") + akcja))
                << w.nazwa;
        }
    }
    EXPECT_FALSE(AppIF->Logs.Val(AppIF->IConst(QStringLiteral("MI_TKRZAL"))));
    EXPECT_FALSE(AppIF->Edits.Exs(AppIF->IConst(QStringLiteral("MI_TKRZAL"))));
}

TEST_F(Dic, OperacjeLogikiTylkoWSlotachPlanu)
{
    // Rates and rate types publish slot 0 only, VAT rates slots 0 and 1, the others nothing.
    const struct
    {
        int identyfikator;
        int sloty;   // slots 0 .. sloty-1 filled
    } logiki[] = {{dic_test::kKwl, 1}, {dic_test::kTkr, 1}, {dic_test::kWlt, 0}, {IDX("MI_SVT"), 2},
                  {IDX("MI_OUS"), 0},  {IDX("MI_SZP"), 0},  {IDX("MI_JM"), 0},   {IDX("MI_MJS"), 0}};
    for (const auto &l : logiki) {
        const TLog *log = AppIF->Logs.Val(l.identyfikator);
        ASSERT_TRUE(log) << l.identyfikator;
        EXPECT_EQ(log->Identyfikator(), l.identyfikator);
        for (int k = 0; k < TLog::iLICZBA_OPERACJI; ++k)
            EXPECT_EQ(log->MaOperacje(k), k < l.sloty) << l.identyfikator << " " << k;
    }
}

TEST_F(Dic, ModulEksportujeTylkoPunktWejscia)
{
    EXPECT_EQ(SymboleModulu(QStringLiteral("pkgDic.so")), QStringList{QStringLiteral("_RejestrujModul")});
}

}   // namespace
