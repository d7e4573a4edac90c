// SPDX-License-Identifier: GPL-3.0-or-later
// The registration table of the warehouse plug-in and its entry point, loaded by the host's loader.

#include "RejestracjaTestSupport.h"
#include "TabelaRejestracjiTestSupport.h"
#include "WhsTestSupport.h"
#include "uWhsRejestracja.h"
#include "uModuly.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QSet>
#include <dlfcn.h>
#include <gtest/gtest.h>

using namespace rejestracja_test;

namespace {

// Each row: the identifier and its steps (O window, R frame, A action, E edit, L logic, D dialog,
// W print, P pivot), in the order performed.
const QStringList kTabela = {
    "MI_DPZSZ OAR",    "MI_DPZRZR OAR", "MI_INW OAREL",  "MI_IWP OAEL",   "MI_IPR OAREL",  "MI_IWP2INW OAR",
    "MI_MGZDKM OAR",   "MI_MGZ OAREL",  "MI_MGZWRT OAR", "MI_NSRHS OAR",  "MI_PCCPR OAR",  "MI_PCCSMG OAR",
    "MI_SJN OAR",      "MI_SMGZAL OAR", "MI_SMG OAR",    "MI_SMGPRD OAR", "MI_SMGPR OAR",  "MI_SMGWD OAR",
    "MI_ZMNSTN OAR",   "MI_LKL OAREL",  "MI_PLK OARL",   "PV_DPZDS PA",   "PI_LKL W",      "PI_DEWDKM W",
    "MI_RZW OAREL",    "MI_WRZ OARL",   "MI_DEWZK OAR",  "MI_TWCRZ OAR",  "MI_DPZRZW OAR", "DI_WRZ D",
    "DI_PRT_DS_PRN D", "PV_MGZWRT PA",  "MI_PRT OARL",   "PI_PRTNSRDS W", "PI_MOD W",      "PI_MGZPZFZ W",
};

// The rows still waiting for their classes. The list may only shrink: a row leaves it in the change
// that builds its classes.
const QSet<QString> kOczekujace = {};

class Whs : public ::testing::Test
{
protected:
    void SetUp() override { commonIF(); }
    MessageRecorder komunikaty{MessageRecorder::Expecting};
};

TEST_F(Whs, TabelaIdentyfikatorowIKrokow)
{
    const std::vector<TWierszRejestracji> &tabela = WhsTabelaRejestracji();
    QStringList wiersze;
    QSet<QString> akcje;
    for (const TWierszRejestracji &w : tabela) {
        wiersze << w.Nazwa + u' ' + KrokiWiersza(w);
        const int n = AppIF->IConst(w.Nazwa);
        EXPECT_GT(n, 0) << w.Nazwa.toStdString();
        if (w.Kroki.end() != std::find(w.Kroki.begin(), w.Kroki.end(), krAkcja))
            akcje.insert(NazwaAkcjiRamki(w.Nazwa, n));
        if (!w.DrugaAkcja.isEmpty())
            akcje.insert(NazwaAkcjiRamki(w.DrugaAkcja, AppIF->IConst(w.DrugaAkcja)));
    }
    EXPECT_EQ(wiersze, kTabela);
    EXPECT_EQ(komunikaty.count(), 0);   // every name is known to the lookup
    EXPECT_EQ(akcje.size(), 30);        // all names distinct

    // Entries per kind: 27 list windows, 26 list frames, 2 pivots, 6 edits, 2 dialogs, 5 prints, 9 logic objects.
    const auto ile = [&](TKrokRejestracji krok) {
        return std::count_if(tabela.begin(), tabela.end(), [&](const auto &w) {
            return std::find(w.Kroki.begin(), w.Kroki.end(), krok) != w.Kroki.end();
        });
    };
    EXPECT_EQ(ile(krOkno), 27);
    EXPECT_EQ(ile(krRamka), 26);
    EXPECT_EQ(ile(krPivot), 2);
    EXPECT_EQ(ile(krEdycja), 6);
    EXPECT_EQ(ile(krDialog), 2);
    EXPECT_EQ(ile(krWydruk), 5);
    EXPECT_EQ(ile(krLogika), 9);

    // Only the stock-value list registers a second action, under MI_MGZWRT_STANY, which has no row.
    QStringList drugie;
    for (const TWierszRejestracji &w : tabela)
        if (!w.DrugaAkcja.isEmpty())
            drugie << w.Nazwa + u' ' + w.DrugaAkcja;
    EXPECT_EQ(drugie, QStringList{"MI_MGZWRT MI_MGZWRT_STANY"});
    EXPECT_FALSE(wiersze.contains(QStringLiteral("MI_MGZWRT_STANY"), Qt::CaseSensitive));
    EXPECT_TRUE(std::none_of(tabela.begin(), tabela.end(), [](const auto &w) { return w.LogikaPoNastepnym; }));
}

TEST_F(Whs, OczekujaceNieRosnaAGotoweMajaKlasy)
{
    SprawdzOczekujace(WhsTabelaRejestracji(), kOczekujace);
}

TEST_F(Whs, ModulLadowanyZFolderuProgramu)
{
    whs_test::aplikacja();
    EXPECT_TRUE(tarvo::LoadModule(QCoreApplication::applicationDirPath(), QStringLiteral("pkgWhs.so")));
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.lastText().toStdString();
    // The warehouse and location lists and forms and the locations print are registered; their
    // logic waits.
    for (const char *nazwa : {"MI_MGZ", "MI_LKL"}) {
        const int n = AppIF->IConst(QLatin1String(nazwa));
        EXPECT_TRUE(AppIF->ListWindows.Exs(n)) << nazwa;
        EXPECT_TRUE(AppIF->ListFrames.Exs(n)) << nazwa;
        EXPECT_TRUE(AppIF->Edits.Exs(n)) << nazwa;
    }
    EXPECT_TRUE(AppIF->Prints.Exs(AppIF->IConst(QStringLiteral("PI_LKL"))));

    // The entry point is the plug-in's own; the table is found in the class library, not in the plug-in.
    QLibrary modul(QCoreApplication::applicationDirPath() + QStringLiteral("/pkgWhs.so"));
    ASSERT_TRUE(modul.load()) << modul.errorString().toStdString();
    const auto plik = [&](const char *symbol) {
        Dl_info info{};
        const QFunctionPointer adres = modul.resolve(symbol);
        return adres && dladdr(reinterpret_cast<void *>(adres), &info)
            ? QFileInfo(QString::fromLocal8Bit(info.dli_fname)).fileName()
            : QString();
    };
    EXPECT_EQ(plik("_RejestrujModul"), QStringLiteral("pkgWhs.so"));
    EXPECT_EQ(plik("_Z20WhsTabelaRejestracjiv"), QStringLiteral("libpkgWhsKlasy.so"));
}

TEST_F(Whs, WpisEdycjiPartiiZostajeKatalogowi)
{
    // The catalogue plug-in, loaded first, keeps its edit entry of MI_PRT; without it there is none.
    whs_test::aplikacja();
    const int prt = AppIF->IConst(QStringLiteral("MI_PRT"));
    EXPECT_FALSE(AppIF->Edits.Exs(prt));
    AppIF->Edits.InsOvr(prt, [](int, bool, const QString &, TAppMapa *, TAppMapa *, QWidget *) { return 7; });
    RejestrujModul(IF, AppIF, WhsTabelaRejestracji());
    ASSERT_TRUE(AppIF->Edits.Exs(prt));
    EXPECT_EQ(AppIF->Edits.Val(prt)(prt, false, QStringLiteral("0"), nullptr, nullptr, nullptr), 7);
    AppIF->Edits.Del(prt);
}

}   // namespace
