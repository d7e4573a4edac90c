// SPDX-License-Identifier: GPL-3.0-or-later
// The registration table of the configuration plug-in and its entry point, loaded by the host's
// loader: the rows and their steps, the rows that wait, what the load fills and leaves, and the
// named functions of the configuration logic.

#include "CfgTestSupport.h"
#include "MessageRecorder.h"
#include "TabelaRejestracjiTestSupport.h"
#include "uLogEtk.h"
#include "uLogHst.h"
#include "uLogKmp.h"
#include "uLogKzp.h"
#include "uLogKnf.h"
#include "uLogLgw.h"
#include "uLogMain.h"
#include "uLogUzt.h"
#include "uModuly.h"
#include "uvynParametry.h"

#include <QCoreApplication>
#include <QSet>
#include <typeinfo>

#include <gtest/gtest.h>

namespace {

using namespace cfg_test;

// Each row: the identifier and its steps (O window, R frame, A action, E edit, L logic, D dialog),
// in the order performed.
const QStringList kTabela = {
    "MI_DPWRPMM OAR", "MI_KMP OAREL", "MI_LGW L",     "MI_LGW2KMP OAR", "MI_WSC OAREL",
    "DI_BAZA D",      "MI_FRM E",     "MI_KNF EL",    "MI_UST EL",      "MI_UZT OAREL",
    "MI_KZP OARL",    "MI_HST OARL",  "MI_ETK OAREL", "MI_MAIN OARL",   "MI_KNFZM E",
};

// The rows still waiting for their classes. The list may only shrink: a row leaves it in the change
// that builds its classes.
const QSet<QString> kOczekujace = {};

class Cfg : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { aplikacja(); }
    MessageRecorder komunikaty{MessageRecorder::Expecting};
};

TEST_F(Cfg, TabelaIdentyfikatorowKrokowIKlas)
{
    const std::vector<TWierszRejestracji> &tabela = CfgTabelaRejestracji();
    QSet<QString> akcje;
    EXPECT_EQ(WierszeTabeli(tabela, akcje), kTabela);
    EXPECT_EQ(komunikaty.count(), 0);   // every name is known to the lookup
    // The frame actions in the order registered, by the identifiers' numbers.
    QStringList numery;
    for (const TWierszRejestracji &w : tabela)
        if (std::find(w.Kroki.begin(), w.Kroki.end(), krAkcja) != w.Kroki.end())
            numery << NazwaAkcjiRamki(w.Nazwa, AppIF->IConst(w.Nazwa));
    EXPECT_EQ(numery,
              QStringList({"MI_60_FRAME_CREATE", "MI_1_FRAME_CREATE", "MI_290_FRAME_CREATE", "MI_209_FRAME_CREATE",
                           "MI_2_FRAME_CREATE", "MI_234_FRAME_CREATE", "MI_260_FRAME_CREATE", "MI_317_FRAME_CREATE",
                           "MI_378_FRAME_CREATE"}));
    EXPECT_EQ(akcje.size(), 9);
    // The classes each row names, as the table of the registration gives them.
    QStringList klasy;
    for (const TWierszRejestracji &w : tabela)
        klasy << (w.Klasa + u'/' + w.KlasaEdycji + u'/' + w.KlasaLogiki);
    EXPECT_EQ(klasy,
              QStringList({"TfmDpwRpMmLst//", "TfmKmpLst/TfrKmpEdc/LogKmp", "//LogLgw", "TfmLgw2KmpLst//",
                           "TfmWscLst/TfrWscEdc/LogWsc", "TfrBazaDlg//", "/TfrFrmEdc/", "/TfrKnfEdc/LogKnf",
                           "/TfrUstEdc/LogUst", "TfmUztLst/TfrUztEdc/LogUzt", "TfmKzpLst//LogKzp", "TfmHstLst//LogHst",
                           "TfmEtkLst/TfrEtkEdc/LogEtk", "TfmMainLst//LogMain", "/TfrKnfZmEdc/"}));
}

TEST_F(Cfg, OczekujaceNieRosnaAGotoweMajaKlasy)
{
    SprawdzOczekujace(CfgTabelaRejestracji(), kOczekujace);
}

TEST_F(Cfg, ModulLadowanyZFolderuProgramuWypelniaTylkoSwojeWpisy)
{
    const auto n = [](const char *nazwa) { return AppIF->IConst(QLatin1String(nazwa)); };
    // Slots the table leaves alone keep what they held.
    const TEditFormOpener obca = [](int, bool, const QString &, TAppMapa *, TAppMapa *, QWidget *) { return 7; };
    AppIF->Edits.InsOvr(n("MI_MAIN"), obca);
    AppIF->ListWindows.InsOvr(n("MI_KNF"), [](bool, int, int, TAppMapa *, QWidget *) { return 8; });
    ASSERT_TRUE(tarvo::LoadModule(QCoreApplication::applicationDirPath(), QStringLiteral("pkgCfg.so")));
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.lastText().toStdString();

    EXPECT_NE(dynamic_cast<LogLgw *>(AppIF->Logs.Val(n("MI_LGW"))), nullptr);
    EXPECT_NE(dynamic_cast<LogKnf *>(AppIF->Logs.Val(kKnf)), nullptr);
    EXPECT_NE(dynamic_cast<LogMain *>(AppIF->Logs.Val(n("MI_MAIN"))), nullptr);
    // The users: their logic, list window, list frame and editor.
    EXPECT_NE(dynamic_cast<LogUzt *>(AppIF->Logs.Val(n("MI_UZT"))), nullptr);
    EXPECT_TRUE(AppIF->ListWindows.Exs(n("MI_UZT")));
    EXPECT_TRUE(AppIF->ListFrames.Exs(n("MI_UZT")));
    EXPECT_TRUE(AppIF->Edits.Exs(n("MI_UZT")));
    // The change history: its logic, list window and frame; no editor.
    EXPECT_NE(dynamic_cast<LogHst *>(AppIF->Logs.Val(n("MI_HST"))), nullptr);
    EXPECT_TRUE(AppIF->ListWindows.Exs(n("MI_HST")));
    EXPECT_TRUE(AppIF->ListFrames.Exs(n("MI_HST")));
    EXPECT_FALSE(AppIF->Edits.Exs(n("MI_HST")));
    // The transfer discrepancy report: a list only.
    EXPECT_TRUE(AppIF->ListWindows.Exs(n("MI_DPWRPMM")));
    EXPECT_TRUE(AppIF->ListFrames.Exs(n("MI_DPWRPMM")));
    EXPECT_FALSE(AppIF->Logs.Exs(n("MI_DPWRPMM")));
    // The labels: logic, list window, frame and editor.
    EXPECT_NE(dynamic_cast<LogEtk *>(AppIF->Logs.Val(n("MI_ETK"))), nullptr);
    for (const auto &rejestr :
         {AppIF->ListWindows.Exs(n("MI_ETK")), AppIF->ListFrames.Exs(n("MI_ETK")), AppIF->Edits.Exs(n("MI_ETK"))})
        EXPECT_TRUE(rejestr);
    EXPECT_EQ(AppIF->Logs.Val(kKnf)->Tabela(), AppIF->Tables.Val(kKnf));
    for (const char *nazwa : {"MI_KNF", "MI_KNFZM", "MI_FRM"})
        EXPECT_TRUE(AppIF->Edits.Exs(n(nazwa))) << nazwa;
    // The recipe-variables form and the company form work on the logic of another identifier.
    for (const char *nazwa : {"MI_KNFZM", "MI_FRM"})
        EXPECT_FALSE(AppIF->Logs.Exs(n(nazwa))) << nazwa;
    EXPECT_TRUE(AppIF->ListWindows.Exs(n("MI_MAIN")));
    EXPECT_TRUE(AppIF->ListFrames.Exs(n("MI_MAIN")));
    EXPECT_EQ(AppIF->Edits.Val(n("MI_MAIN"))(0, false, QString(), nullptr, nullptr, nullptr), 7);
    EXPECT_EQ(AppIF->ListWindows.Val(kKnf)(false, 0, 0, nullptr, nullptr), 8);
    EXPECT_FALSE(AppIF->ListFrames.Exs(kKnf));
    AppIF->Edits.Del(n("MI_MAIN"));
    AppIF->ListWindows.Del(kKnf);
    // The workstations: logic, list window and frame, the editor; their login history.
    EXPECT_NE(dynamic_cast<LogKmp *>(AppIF->Logs.Val(n("MI_KMP"))), nullptr);
    EXPECT_TRUE(AppIF->Edits.Exs(n("MI_KMP")));
    EXPECT_TRUE(AppIF->ListWindows.Exs(n("MI_KMP")));
    EXPECT_TRUE(AppIF->ListFrames.Exs(n("MI_KMP")));
    EXPECT_TRUE(AppIF->ListFrames.Exs(n("MI_LGW2KMP")));
    // The backups: logic, list window and frame.
    EXPECT_NE(dynamic_cast<LogKzp *>(AppIF->Logs.Val(n("MI_KZP"))), nullptr);
    EXPECT_TRUE(AppIF->ListWindows.Exs(n("MI_KZP")));
    EXPECT_TRUE(AppIF->ListFrames.Exs(n("MI_KZP")));
    // The database dialog of the login.
    EXPECT_TRUE(AppIF->Dialogs.Exs(n("DI_BAZA")));
}

TEST_F(Cfg, FunkcjaZarejestrowanaWczesniejZostaje)
{
    const QString id = QStringLiteral("Knf_Id_Zmiennej"), firma = QStringLiteral("Knf_Wczytaj_Dane_Firmy");
    ASSERT_TRUE(IF->Funkcje.Exs(id));
    ASSERT_TRUE(IF->Funkcje.Exs(firma));
    const TvynFunkcja zapisanaId = IF->Funkcje.Val(id), zapisanaFirma = IF->Funkcje.Val(firma);
    IF->Funkcje.Del(id);
    IF->Funkcje.Del(firma);
    IF->Funkcje.Ins(id, [](TvynParametry *) { return QVariant(77); });
    {
        LogKnf knf;
        TvynParametry p(QStringLiteral("ZMIENNA"), QStringLiteral("A"));
        EXPECT_EQ(IF->F(id, &p).toInt(), 77);
        EXPECT_TRUE(IF->Funkcje.Exs(firma));   // the other one is this object's
    }
    // The object's own registration goes with it; the earlier one stays.
    EXPECT_FALSE(IF->Funkcje.Exs(firma));
    TvynParametry p;
    EXPECT_EQ(IF->F(id, &p).toInt(), 77);
    IF->Funkcje.Del(id);
    IF->Funkcje.Ins(id, zapisanaId);
    IF->Funkcje.Ins(firma, zapisanaFirma);
}

}   // namespace
