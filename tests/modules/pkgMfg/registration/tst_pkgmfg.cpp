// SPDX-License-Identifier: GPL-3.0-or-later
// The registration table of the production plug-in and its entry point, loaded by the host's loader:
// the rows and their steps, the entries per table (filled and waiting), what AppIF and IF hold
// afterwards, the plug-in's one exported symbol, and an action name taken before the plug-in.

#include "MfgTestSupport.h"
#include "RejestracjaTestSupport.h"
#include "TabelaRejestracjiTestSupport.h"
#include "uModuly.h"
#include "uvynAction.h"
#include "uvynSystemLog.h"

#include <QCoreApplication>
#include <QProcess>
#include <QSet>
#include <gtest/gtest.h>

using namespace rejestracja_test;

namespace {

// Each row: the identifier and its steps (O window, R frame, A action, E edit, L logic, D dialog,
// W print, F free form), in the order performed.
const QStringList kTabelaMfg = {
    "MI_DEWZPRPZ OAR",
    "MI_PPRZAL OAR",
    "MI_ECZ OAREL",
    "MI_GLBECZ OAR",
    "MI_KLNRCP AR",
    "MI_EIL EL",
    "MI_DPZPRD OAR",
    "MI_DPZPRD2 OAR",
    "MI_DPZRPR OAR",
    "MI_EPR OAREL",
    "MI_EPRPRD OAR",
    "MI_ZPRPZKJK OAR",
    "MI_PRTKJK OAR",
    "MI_KJK OAREL",
    "MI_RPRPRDPRC OAR",
    "MI_RPRPRDPRD OAR",
    "MI_RPRPRDPRDBAZ OAR",
    "MI_ZPTZPR2 OAR",
    "MI_ZPR2 OAR",
    "MI_ZPRPZSUR OAR",
    "MI_RPRPRDZSR OAR",
    "MI_RPRPRDSRW OAR",
    "MI_ZPR OAREL",
    "MI_ZPRPZ_ OAR",
    "MI_ZPRPZ_2 OAR",
    "MI_ZPRPZ OAREL",
    "MI_ZPRPZ2_ OAR",
    "MI_ZPRPZ2_2 OAR",
    "MI_ZSR OAREL",
    "MI_ZSR_ E",
    "MI_EPRPRC OAR",
    "MI_EPRMSZ OAR",
    "MI_PRCPRD OAR",
    "MI_PRCETP OAR",
    "MI_MSZPRD OAR",
    "MI_LPPLPE OAR",
    "MI_WKN OAREL",
    "MI_WKG OAREL",
    "MI_WKNWKG OAR",
    "MI_W2K OAREL",
    "MI_TRMPRD AR",
    "MI_TRMSZC AR",
    "MI_RZWPRC OAR",
    "MI_ZSRKOR OAR",
    "MI_PRZR OAREL",
    "MI_SPR OAREL",
    "MI_PRT_KONTROLA OAR",
    "MI_ZLC_TREE AR",
    "DI_PRC_TRM D",
    "DI_PRZR_TRM D",
    "DI_RZWPRC D",
    "PI_NSR W",
    "PI_ZPR W",
    "FFI_KRTPRD F",
    "DI_NSR D",
    "DI_ZMIEN_ETAP D",
    "DI_EPR_ILOSC D",
    "PI_ZSRPRC W",
    "DI_PRT_ILOSC D",
    "DI_KJK_ZAKONCZ D",
    "PI_KJKRAPORT W",
    "PI_KRTPRD W",
    "DI_NSR3 D",
    "DI_PRZR D",
};

// The rows still waiting for their classes. The list may only shrink: a row leaves it in the change
// that builds its classes.
const QSet<QString> kOczekujaceMfg = {};

class Mfg : public ::testing::Test
{
protected:
    // Before the fixture's message recorder: the application installs its message window.
    static void SetUpTestSuite() { mfg_test::aplikacja(); }
    MessageRecorder komunikaty{MessageRecorder::Expecting};
};

TEST_F(Mfg, TabelaIdentyfikatorowIKrokow)
{
    const std::vector<TWierszRejestracji> &tabela = MfgTabelaRejestracji();
    QSet<QString> akcje;
    EXPECT_EQ(WierszeTabeli(tabela, akcje), kTabelaMfg);
    EXPECT_EQ(komunikaty.count(), 0);   // every name is known to the lookup
    EXPECT_EQ(tabela.size(), 64u);
    EXPECT_EQ(akcje.size(), 46);   // one action name per identifier of a frame, the pairs included

    // Entries per table when every row is filled: the filled rows and the waiting ones together.
    const struct
    {
        TKrokRejestracji krok;
        int ile;
    } oczekiwane[] = {{krOkno, 42},   {krRamka, 46},  {krAkcja, 46}, {krEdycja, 13},
                      {krLogika, 12}, {krDialog, 10}, {krWydruk, 5}, {krFreeForm, 1}};
    for (const auto &o : oczekiwane)
        EXPECT_EQ(IleWierszyZKrokiem(tabela, o.krok), o.ile) << "krok " << o.krok;

    // The three pairs of a shared list: two rows, one frame class, an action each.
    for (const auto &[pierwszy, drugi] : {std::pair{"MI_DPZPRD", "MI_DPZPRD2"}, std::pair{"MI_ZPRPZ_", "MI_ZPRPZ_2"},
                                          std::pair{"MI_ZPRPZ2_", "MI_ZPRPZ2_2"}}) {
        const auto wiersz = [&](const char *nazwa) {
            return std::find_if(tabela.begin(), tabela.end(),
                                [&](const auto &w) { return w.Nazwa == QLatin1String(nazwa); });
        };
        ASSERT_NE(wiersz(pierwszy), tabela.end());
        ASSERT_NE(wiersz(drugi), tabela.end());
        EXPECT_EQ(wiersz(pierwszy)->Klasa, wiersz(drugi)->Klasa) << pierwszy;
    }
    EXPECT_TRUE(std::none_of(tabela.begin(), tabela.end(), [](const auto &w) { return w.LogikaPoNastepnym; }));
}

TEST_F(Mfg, OczekujaceNieRosnaAGotoweMajaKlasy)
{
    SprawdzOczekujace(MfgTabelaRejestracji(), kOczekujaceMfg);
}

TEST_F(Mfg, ModulLadowanyZFolderuProgramu)
{
    // An action name taken before the plug-in keeps its first object; the entry point still answers.
    const int wkg = AppIF->IConst(QStringLiteral("MI_WKG"));
    const QString zajeta = NazwaAkcjiRamki(QStringLiteral("MI_WKG"), wkg);
    TvynObject *pierwsza = akcjaJest(zajeta) ? IF->Obj(QStringLiteral("TvynAction"), zajeta) : nullptr;
    ASSERT_NE(pierwsza, nullptr);   // the table applied by the fixture
    const qsizetype linie = logLineCount();
    EXPECT_TRUE(tarvo::LoadModule(QCoreApplication::applicationDirPath(), QStringLiteral("pkgMfg.so")));
    EXPECT_EQ(IF->Obj(QStringLiteral("TvynAction"), zajeta), pierwsza);
    EXPECT_TRUE(logLinesSince(linie).join(u'\n').contains(
        QStringLiteral("[IF->ObjReg] Nieudana próba rejestracji obiektu klasy TvynAction o nazwie ") + zajeta));

    // What AppIF and IF hold for the filled rows, by identifier (letters of rodzaje); the waiting
    // rows hold nothing. Numbers repeat across kinds: MI_ECZ shares 34 with the dialog DI_PRT_ILOSC (each shows both).
    const struct
    {
        const char *nazwa;
        const char *rodzaje;
    } wpisy[] = {
        {"MI_WKN", "ORAEL"}, {"MI_WKG", "ORAEL"},        {"MI_SPR", "ORAEL"},     {"MI_WKNWKG", "ORA"},
        {"MI_W2K", "ORAEL"}, {"MI_LPPLPE", "ORA"},       {"MI_PPRZAL", "ORA"},    {"MI_ECZ", "ORAELD"},
        {"MI_KLNRCP", "RA"}, {"MI_ZSR_", "E"},           {"MI_DPZPRD2", "ORA"},   {"MI_DEWZPRPZ", "ORA"},
        {"MI_ZPR", "ORAEL"}, {"MI_ZPRPZ", "ORAEL"},      {"MI_EPR", "ORAEL"},     {"MI_ZSR", "ORAEL"},
        {"MI_KJK", "ORAEL"}, {"DI_PRT_ILOSC", "ORAELD"}, {"DI_KJK_ZAKONCZ", "D"},
    };
    for (const auto &w : wpisy)
        EXPECT_EQ(rodzaje(QLatin1String(w.nazwa)), QLatin1String(w.rodzaje)) << w.nazwa;
    EXPECT_TRUE(AppIF->FreeForms.Exs(AppIF->IConst(QStringLiteral("FFI_KRTPRD"))));
    for (const char *wydruk : {"PI_KRTPRD", "PI_ZSRPRC"})
        EXPECT_TRUE(AppIF->Prints.Exs(AppIF->IConst(QLatin1String(wydruk)))) << wydruk;
    // The production report's action, registered by the plug-in's entry.
    EXPECT_NE(IF->Obj(QStringLiteral("TvynAction"), QStringLiteral("RAPORT_PRODUKCJI")), nullptr);
}

TEST_F(Mfg, ModulEksportujeTylkoPunktWejscia)
{
    QProcess nm;
    nm.start(QStringLiteral("nm"),
             {QStringLiteral("-D"), QStringLiteral("--defined-only"),
              QCoreApplication::applicationDirPath() + QStringLiteral("/pkgMfg.so")});
    ASSERT_TRUE(nm.waitForFinished(60000));
    ASSERT_EQ(nm.exitCode(), 0) << nm.readAllStandardError().toStdString();
    QStringList symbole;
    for (const QString &linia : QString::fromLatin1(nm.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList pola = linia.split(u' ', Qt::SkipEmptyParts);
        // Text symbols only: the linker's own data markers are not the plug-in's.
        if (pola.size() == 3 && pola[1] == u"T")
            symbole << pola[2];
    }
    EXPECT_EQ(symbole, QStringList{QStringLiteral("_RejestrujModul")});
}

}   // namespace
