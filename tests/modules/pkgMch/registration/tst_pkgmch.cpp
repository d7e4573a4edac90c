// SPDX-License-Identifier: GPL-3.0-or-later
// The registration table of the maintenance plug-in and its entry point, loaded by the host's loader.

#include "TabelaRejestracjiTestSupport.h"
#include "RejestracjaTestSupport.h"
#include "uMchRejestracja.h"
#include "uModuly.h"

#include <QCoreApplication>
#include <QSet>
#include <gtest/gtest.h>

using namespace rejestracja_test;

namespace {

// Each row: the identifier and its steps (O window, R frame, A action, E edit, L logic, D dialog,
// W print, P pivot), in the order performed.
const QStringList kTabela = {
    "MI_M2P ORAL",           "MI_M2P_USLUGI ORA",
    "MI_SRW ORAEL",          "MI_SRWWYK E",
    "MI_SRWZAL OAR",         "DI_SRW_CYKLICZNE D",
    "DI_SRW_TYP D",          "DI_DPL D",
    "DI_SIMPLE D",           "MI_SRW_INFO OAR",
    "MI_SRD ORAEL",          "MI_SSZ ORAEL",
    "MI_SZG ORAEL",          "MI_SZGZAL OAR",
    "MI_SZG_INFO OAR",       "MI_MSZ OAREL",
    "MI_DPZMSZ OAR",         "MI_DPZFAKMSZ OAR",
    "MI_MSZZAL OAR",         "MI_M2PMSZ OAR",
    "MI_MSZSRW OAR",         "MI_MSZ_BUDYNKI OAR",
    "MI_GMS OAREL",          "MI_TMS OAREL",
    "MI_NPR OAREL",          "MI_MCC OAREL",
    "MI_MCW OAREL",          "MI_GPRDMSZ OAR",
    "PI_MSZPRN W",           "PI_SZGPRN W",
    "PI_SRWPRN W",           "PI_SPCPRC W",
    "MI_LCZZAL OAR",         "MI_LMS OAREL",
    "MI_MPR ORAEL",          "MI_MZM OARL",
    "MI_MPW OARL",           "MI_AWR OAREL",
    "MI_MAW OARL",           "MI_MAW2 OAR",
    "MI_DZL OAREL",          "MI_DZLMSZ OAR",
    "MI_DZLZAL OAR",         "MI_LNE OAREL",
    "MI_SRWDZLZAL OAR",      "MI_SDZ OAER",
    "MI_SRWDZL OARL",        "MI_SPCPRC OAR",
    "MI_SPC OARL",           "MI_DCZ OAREL",
    "MI_LWS OAREL",          "MI_DZC OAREL",
    "MI_DZCSRW OAR",         "MI_SCZ OAREL",
    "MI_DMS OAREL",          "MI_DMP OAREL",
    "MI_MSZDMP OAR",         "MI_SPS ORAEL",
    "MI_SCS ORAEL",          "MI_SAW ORAEL",
    "MI_PAW ORAEL",          "MI_PWD ORAL",
    "MI_GDZ OAREL",          "MI_WRB ORAEL",
    "MI_WET ORAEL",          "MI_ZLN ORAEL",
    "MI_MCZ ORAEL",          "MI_LWP OAREL",
    "MI_LCZ OAREL",          "MI_MDZ OARL",
    "MI_DPL OAREL",          "MI_MSZ_TREE AR",
    "PV_MSZ_ANALIZY PA",     "PV_MSZ_KOSZTY PA",
    "PV_MSZ_CZASY PA",       "MI_MSZ_SLOWNIKI_TREE AR",
    "MI_MSZKLN RA",          "MI_MSZ_DO_ZROBIENIA_TREE AR",
    "MI_SRW_FILTER_TREE AR", "MI_DZL_FILTER_TREE AR",
    "MI_MSZ_FILTER_TREE AR", "MI_ZLNKLN RA",
    "DI_IMPORT_EXCELL D",    "DI_SDZ_DATA D",
    "PV_MSZ_PLAN PA",
};

// The rows still waiting for their classes. The list may only shrink: a row leaves it in the change
// that builds its classes.
const QSet<QString> kOczekujace = {};

// The plug-in's own tables are compared with literal lists kept here, so a row added, dropped or
// moved there needs the same change in kTabela and in the counts below. The last test goes further
// and loads the built library, after which AppIF holds real entries. The message recorder shows
// whether a name lookup or the loading complained.
class Mch : public ::testing::Test
{
protected:
    void SetUp() override { commonIF(); }
    MessageRecorder komunikaty{MessageRecorder::Expecting};
};

TEST_F(Mch, TabelaIdentyfikatorowIKrokow)
{
    const std::vector<TWierszRejestracji> &tabela = MchTabelaRejestracji();
    QStringList wiersze;
    QSet<QString> akcje;
    int liczbaAkcji = 0;
    for (const TWierszRejestracji &w : tabela) {
        // A row becomes its name and step letters, such as "MI_MSZ OAREL", so a changed order of
        // rows or of steps fails just as a missing one does.
        wiersze << w.Nazwa + u' ' + KrokiWiersza(w);
        // Number 0 can belong to a known identifier, but none of the rows in this table is
        // expected to have it.
        const int n = AppIF->IConst(w.Nazwa);
        EXPECT_GT(n, 0) << w.Nazwa.toStdString();
        if (KrokiWiersza(w).contains(u'A')) {
            ++liczbaAkcji;
            // The set merges equal action names while liczbaAkcji counts every row, so equal
            // totals prove the names distinct. This matters because IF refuses a second action of
            // the same name.
            akcje.insert(NazwaAkcjiRamki(w.Nazwa, n));
        }
    }
    EXPECT_EQ(wiersze, kTabela);
    EXPECT_EQ(komunikaty.count(), 0);   // every name is known to the lookup
    // Of the 85 rows, 11 have no action: six DI_ rows, four PI_ rows and MI_SRWWYK, which leaves
    // 74.
    EXPECT_EQ(liczbaAkcji, 74);
    EXPECT_EQ(akcje.size(), 74);
    const auto ile = [&](const char *przedrostek) {
        return std::count_if(tabela.begin(), tabela.end(),
                             [&](const auto &w) { return w.Nazwa.startsWith(QLatin1String(przedrostek)); });
    };
    // The four prefixes add up to 71 + 6 + 4 + 4 = 85, the whole table.
    EXPECT_EQ(ile("MI_"), 71);
    EXPECT_EQ(ile("DI_"), 6);
    EXPECT_EQ(ile("PI_"), 4);
    EXPECT_EQ(ile("PV_"), 4);
    ASSERT_FALSE(tabela.empty());
    EXPECT_TRUE(tabela.front().LogikaPoNastepnym);   // MI_M2P's logic after MI_M2P_USLUGI
    // Exactly one row puts its logic off until after the next row; together with the check above,
    // it is the first.
    EXPECT_EQ(std::count_if(tabela.begin(), tabela.end(), [](const auto &w) { return w.LogikaPoNastepnym; }), 1);
}

TEST_F(Mch, OczekujaceNieRosnaAGotoweMajaKlasy)
{
    // The waiting list is empty, so no row of the table is excused for lacking its classes.
    SprawdzOczekujace(MchTabelaRejestracji(), kOczekujace);
}

TEST_F(Mch, WydrukiZDanymiITytulamiWywolujacych)
{
    QStringList wydruki;
    // Each print is flattened to its own identifier, the identifier of its data and the title. The
    // title is read as UTF-8 because it holds Polish letters, which Latin-1 would garble.
    for (const TOpisWydruku &w : MchWydruki())
        wydruki << QLatin1String(w.wydruk) + u' ' + QLatin1String(w.dane) + u' ' + QString::fromUtf8(w.tytul);
    EXPECT_EQ(wydruki,
              QStringList({"PI_MSZPRN MI_MSZ Rejestr obiektu", "PI_SZGPRN MI_SZG Zgłoszenie naprawy/przeglądu",
                           "PI_SRWPRN MI_SRW Zlecenie serwisowe", "PI_SPCPRC MI_SPCPRC Czynności do wykonania"}));
    // Every described print also needs a registration row whose single step is W, for instance
    // "PI_MSZPRN W".
    for (const TOpisWydruku &w : MchWydruki())
        EXPECT_TRUE(kTabela.contains(QLatin1String(w.wydruk) + QStringLiteral(" W"))) << w.wydruk;
}

TEST_F(Mch, ModulLadowanyZFolderuProgramu)
{
    // Has to precede the loading, since the logic objects made during registration bind to the
    // dictionary records.
    PrzedLadowaniemModulu();
    // The library is taken from the folder of the running test program, so it must have been built
    // into that folder.
    EXPECT_TRUE(tarvo::LoadModule(QCoreApplication::applicationDirPath(), QStringLiteral("pkgMch.so")));
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.lastText().toStdString();
    const int msz = AppIF->IConst(QStringLiteral("MI_MSZ"));
    ASSERT_NE(AppIF->Logs.Val(msz), nullptr);
    // The logic object must be bound to the very table record stored under its own number, not to
    // an equal one.
    EXPECT_EQ(AppIF->Logs.Val(msz)->Tabela(), AppIF->Tables.Val(msz));
    EXPECT_TRUE(AppIF->Edits.Exs(msz));
    // Also deletes the logic object, so nothing may read it through Logs after this call.
    wyczysc({QStringLiteral("MI_MSZ")});
}

}   // namespace
