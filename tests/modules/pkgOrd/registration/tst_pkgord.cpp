// SPDX-License-Identifier: GPL-3.0-or-later
// The registration table of the orders plug-in and its entry point, loaded by the host's loader: the
// rows and their steps, the rows still waiting, what AppIF and IF hold afterwards, and the plug-in's
// one exported symbol.

#include "OrdTestSupport.h"
#include "RejestracjaTestSupport.h"
#include "TabelaRejestracjiTestSupport.h"
#include "uLog.h"
#include "uModuly.h"

#include <QCoreApplication>
#include <QSet>
#include <gtest/gtest.h>

using namespace rejestracja_test;

namespace {

// Each row: the identifier and its steps (O window, R frame, A action, E edit, L logic, D dialog,
// W print, P pivot, F free form), in the order performed.
const QStringList kTabelaOrd = {
    "MI_ETARVO RA",      "DI_ZSZIMP D",  "DI_ZSZ_ZMIENNE D", "MI_ZEM OAR",    "MI_DEWZD OAR",   "MI_DEWZO OAR",
    "MI_DPZZD OAR",      "MI_DPZZO OAR", "MI_ZSZDPZPOZ OAR", "MI_ZSZDPZ OAR", "MI_ZSZ OAREL",   "DI_ZSZ D",
    "DI_ZSZ_PRZEPNIJ D", "MI_ZEW L",     "MI_DEWTRS OARL",   "MI_NSRSZC OAR", "MI_DKL L",       "MI_ZSZILOSCDOPRD E",
    "PV_ZMW PA",         "PI_DEWZO W",   "PI_DEWZOWYS W",    "PI_DEWZOPOB W", "PI_PRZWPLATA W", "FFI_ZSZWARTOSC F",
};

// The rows still waiting for their classes. The list may only shrink: a row leaves it in the change
// that builds its classes.
const QSet<QString> kOczekujaceOrd = {};

class Ord : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ord_test::aplikacja(); }
    MessageRecorder komunikaty{MessageRecorder::Expecting};
};

TEST_F(Ord, TabelaIdentyfikatorowIKrokow)
{
    const std::vector<TWierszRejestracji> &tabela = OrdTabelaRejestracji();
    QSet<QString> akcje;
    EXPECT_EQ(WierszeTabeli(tabela, akcje), kTabelaOrd);
    EXPECT_EQ(komunikaty.count(), 0);   // every name is known to the lookup
    EXPECT_EQ(
        akcje,
        (QSet<QString>{"MI_343_FRAME_CREATE", "MI_265_FRAME_CREATE", "MI_155_FRAME_CREATE", "MI_157_FRAME_CREATE",
                       "MI_67_FRAME_CREATE", "MI_41_FRAME_CREATE", "MI_210_FRAME_CREATE", "MI_199_FRAME_CREATE",
                       "MI_160_FRAME_CREATE", "MI_150_FRAME_CREATE", "MI_134_FRAME_CREATE", "PV_1_FRAME_CREATE"}));

    // Entries per table when every row is filled: the filled rows and the waiting ones together.
    const struct
    {
        TKrokRejestracji krok;
        int ile;
    } oczekiwane[] = {{krOkno, 10},  {krRamka, 11}, {krAkcja, 12}, {krEdycja, 2},  {krLogika, 4},
                      {krDialog, 4}, {krWydruk, 4}, {krPivot, 1},  {krFreeForm, 1}};
    for (const auto &o : oczekiwane)
        EXPECT_EQ(IleWierszyZKrokiem(tabela, o.krok), o.ile) << "krok " << o.krok;
    // Only MI_ZSZ has all five kinds of a list with its form and logic.
    const auto piecRodzajow =
        std::count_if(tabela.begin(), tabela.end(), [](const TWierszRejestracji &w) { return w.Kroki.size() == 5; });
    EXPECT_EQ(piecRodzajow, 1);
    EXPECT_TRUE(std::none_of(tabela.begin(), tabela.end(), [](const auto &w) { return w.LogikaPoNastepnym; }));
}

TEST_F(Ord, OczekujaceNieRosnaAGotoweMajaKlasy)
{
    SprawdzOczekujace(OrdTabelaRejestracji(), kOczekujaceOrd);
}

TEST_F(Ord, ModulLadowanyZFolderuProgramu)
{
    EXPECT_TRUE(tarvo::LoadModule(QCoreApplication::applicationDirPath(), QStringLiteral("pkgOrd.so")));
    // The order logic is stored at MI_ZEW and bound to the document register; the waiting rows hold
    // nothing, MI_ETARVO no list window in any case.
    EXPECT_EQ(rodzaje(QStringLiteral("MI_ZEW")), QStringLiteral("L"));
    TLog *zew = AppIF->Logs.Val(IDX("MI_ZEW"));
    ASSERT_NE(zew, nullptr);
    EXPECT_EQ(zew->Identyfikator(), IDX("MI_DEW"));
    EXPECT_EQ(rodzaje(QStringLiteral("MI_ETARVO")), QStringLiteral("RA"));
    // The order lists and the supplier order items: each its window, action and frame.
    for (const char *nazwa : {"MI_DEWZO", "MI_DEWZD", "MI_DPZZD"})
        EXPECT_EQ(rodzaje(QLatin1String(nazwa)), QStringLiteral("ORA")) << nazwa;
    // The order items' list, editor and logic, the logic bound to its own record.
    EXPECT_EQ(rodzaje(QStringLiteral("MI_ZSZ")), QStringLiteral("ORAEL"));
    EXPECT_EQ(rodzaje(QStringLiteral("MI_DPZZO")), QStringLiteral("ORA"));
    // The e-shop orders' list stores no logic object of its own.
    EXPECT_EQ(rodzaje(QStringLiteral("MI_ZEM")), QStringLiteral("ORA"));
    EXPECT_EQ(AppIF->Logs.Val(IDX("MI_ZSZ"))->Identyfikator(), IDX("MI_ZSZ"));
    // The routes list and logic, the logic bound to the document register; the collector rows' logic
    // to its own record.
    EXPECT_EQ(rodzaje(QStringLiteral("MI_DEWTRS")), QStringLiteral("ORAL"));
    EXPECT_EQ(AppIF->Logs.Val(IDX("MI_DEWTRS"))->Identyfikator(), IDX("MI_DEW"));
    EXPECT_EQ(rodzaje(QStringLiteral("MI_DKL")), QStringLiteral("L"));
    EXPECT_EQ(AppIF->Logs.Val(IDX("MI_DKL"))->Identyfikator(), IDX("MI_DKL"));
}

TEST_F(Ord, ModulEksportujeTylkoPunktWejscia)
{
    EXPECT_EQ(SymboleModulu(QStringLiteral("pkgOrd.so")), QStringList{QStringLiteral("_RejestrujModul")});
}

}   // namespace
