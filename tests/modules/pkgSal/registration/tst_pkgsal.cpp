// SPDX-License-Identifier: GPL-3.0-or-later
// The registration table of the sales plug-in and its entry point, loaded by the host's loader: the
// rows and their steps, the entries per table, the rows still waiting, what AppIF and IF hold
// afterwards, an action name taken before the plug-in, and the plug-in's one exported symbol.

#include "RejestracjaTestSupport.h"
#include "SalTestSupport.h"
#include "TabelaRejestracjiTestSupport.h"
#include "uModuly.h"
#include "uvynSystemLog.h"

#include <QCoreApplication>
#include <QSet>
#include <gtest/gtest.h>
#include <memory>

using namespace rejestracja_test;

namespace {

// Each row: the identifier and its steps (O window, R frame, A action, E edit, L logic, D dialog,
// W print, P pivot), in the order performed.
const QStringList kTabelaSal = {
    "MI_DEWPRZ OARL", "MI_PRZDEW OARL",  "MI_PRZ OAREL",      "MI_DEWSPR OAR", "MI_DPZSPR OARL", "MI_KVT OARL",
    "MI_KSJ OAREL",   "MI_ABN OAREL",    "MI_ABN2KNT OAREL",  "MI_OKR OAREL",  "MI_DEWABN OARL", "MI_RZG OAREL",
    "MI_RSP OAREL",   "MI_DPZZAL OAREL", "MI_WBF OARL",       "MI_WBFNZG OAR", "MI_PDPZSPR OAR", "MI_SEW L",
    "MI_DEWFWS OAR",  "MI_SZBSPR RA",    "DI_REJESTRY_VAT D", "PI_DVTREJ W",   "PI_SPROKR W",    "PI_SPROKRKNT W",
    "PI_DEWSPR W",    "PI_DEWFAK W",     "PI_DEWFZA W",       "PI_RZG W",      "PI_RSP W",       "PV_SPR PA",
};

// The rows still waiting for their classes. The list may only shrink: a row leaves it in the change
// that builds its classes.
const QSet<QString> kOczekujaceSal = {};

class Sal : public ::testing::Test
{
protected:
    // Before the fixture's message recorder: the application installs its message window.
    static void SetUpTestSuite() { sal_test::aplikacja(); }
    MessageRecorder komunikaty{MessageRecorder::Expecting};
};

TEST_F(Sal, TabelaIdentyfikatorowIKrokow)
{
    const std::vector<TWierszRejestracji> &tabela = SalTabelaRejestracji();
    QSet<QString> akcje;
    EXPECT_EQ(WierszeTabeli(tabela, akcje), kTabelaSal);
    EXPECT_EQ(komunikaty.count(), 0);   // every name is known to the lookup
    // Twenty actions under twenty names: the pivot's "PV_0_..." apart from every "MI_" one.
    EXPECT_EQ(akcje.size(), 20);
    EXPECT_TRUE(akcje.contains(QStringLiteral("PV_0_FRAME_CREATE")));
    EXPECT_TRUE(akcje.contains(QStringLiteral("MI_%1_FRAME_CREATE").arg(IDX("MI_DEWSPR"))));

    const struct
    {
        TKrokRejestracji krok;
        int ile;
    } oczekiwane[] = {{krOkno, 18},  {krRamka, 19}, {krPivot, 1},  {krAkcja, 20},
                      {krEdycja, 8}, {krDialog, 1}, {krWydruk, 8}, {krLogika, 15}};
    for (const auto &o : oczekiwane)
        EXPECT_EQ(IleWierszyZKrokiem(tabela, o.krok), o.ile) << "krok " << o.krok;
    EXPECT_TRUE(std::none_of(tabela.begin(), tabela.end(),
                             [](const auto &w) { return w.LogikaPoNastepnym || !w.DrugaAkcja.isEmpty(); }));
}

TEST_F(Sal, OczekujaceNieRosnaAGotoweMajaKlasy)
{
    SprawdzOczekujace(SalTabelaRejestracji(), kOczekujaceSal);
}

TEST_F(Sal, ModulLadowanyZFolderuProgramu)
{
    // An action name taken before the plug-in keeps its first object; the entry point still answers.
    const QString zajeta = QStringLiteral("MI_%1_FRAME_CREATE").arg(IDX("MI_DPZSPR"));
    struct Zajmujaca : TvynAction
    {
        using TvynAction::TvynAction;
        QVariant Action(TvynParametry *) override { return 0; }
    };
    auto pierwsza = std::make_unique<Zajmujaca>(zajeta);
    if (!akcjaJest(zajeta) && IF->ActReg(zajeta, pierwsza.get()))
        pierwsza.release();   // the registry's now
    TvynObject *przed = IF->Obj(QStringLiteral("TvynAction"), zajeta);
    ASSERT_NE(przed, nullptr);
    EXPECT_TRUE(tarvo::LoadModule(QCoreApplication::applicationDirPath(), QStringLiteral("pkgSal.so")));
    EXPECT_EQ(IF->Obj(QStringLiteral("TvynAction"), zajeta), przed);
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.lastText().toStdString();

    // What AppIF and IF hold by identifier (letters of rodzaje): the filled rows exactly their kinds
    // the waiting rows nothing.
    const struct
    {
        const char *nazwa;
        const char *rodzaje;
    } wpisy[] = {
        {"MI_DEWSPR", "ORA"},   {"MI_DEWFWS", "ORA"},  {"MI_PDPZSPR", "ORA"}, {"MI_DPZSPR", "ORAL"},
        {"MI_DPZZAL", "ORAEL"}, {"MI_WBF", "ORAL"},    {"MI_WBFNZG", "ORA"},  {"MI_SZBSPR", "RA"},
        {"MI_SEW", "L"},        {"MI_KSJ", "ORAEL"},   {"MI_KVT", "ORAL"},    {"DI_REJESTRY_VAT", "D"},
        {"PI_DEWSPR", "W"},     {"PI_DEWFAK", "W"},    {"PI_DEWFZA", "W"},    {"PV_SPR", "PV"},
        {"MI_PRZ", "ORAEL"},    {"MI_PRZDEW", "ORAL"}, {"MI_DEWPRZ", "ORAL"},
    };
    for (const auto &w : wpisy)
        EXPECT_EQ(rodzaje(QLatin1String(w.nazwa)), QLatin1String(w.rodzaje)) << w.nazwa;

    // The edit table stays empty at the rows without an edit form.
    for (const char *nazwa : {"MI_DEWPRZ", "MI_PRZDEW", "MI_DEWSPR", "MI_DPZSPR", "MI_KVT", "MI_DEWABN", "MI_WBF",
                              "MI_WBFNZG", "MI_PDPZSPR", "MI_SEW", "MI_DEWFWS", "MI_SZBSPR"})
        EXPECT_FALSE(AppIF->Edits.Exs(AppIF->IConst(QLatin1String(nazwa)))) << nazwa;
}

TEST_F(Sal, ModulEksportujeTylkoPunktWejscia)
{
    EXPECT_EQ(SymboleModulu(QStringLiteral("pkgSal.so")), QStringList{QStringLiteral("_RejestrujModul")});
}

}   // namespace
