// SPDX-License-Identifier: GPL-3.0-or-later
// The registration table of the CRM plug-in and its entry point, loaded by the host's loader.

#include "CtcTestSupport.h"
#include "TabelaRejestracjiTestSupport.h"
#include "uCtcRejestracja.h"
#include "uLogK2K.h"
#include "uLogKgr.h"
#include "uCtcSloty.h"
#include "uLogKnt.h"

#include <QSet>

using namespace ctc_test;

namespace {

// Each row: the identifier and its steps (O window, R frame, A action, E edit, L logic, D dialog,
// W print), in the order performed.
const QStringList kTabela = {
    "MI_K2K ORAL",   "MI_ZUZ ORAL",      "MI_PET ORAEL",    "MI_PETZAL ORA",  "MI_PKN ORAL",    "MI_PUZ ORAL",
    "MI_PZDZAL ORA", "MI_PZD ORAEL",     "MI_KGR ORAEL",    "MI_EML ORAEL",   "MI_EOD ORAEL",   "MI_KLN ORAEL",
    "DI_KLN D",      "MI_KLN2 RA",       "MI_KALENDARZ RA", "MI_KNT ORAEL",   "MI_KNT_ E",      "MI_OKNZAL ORA",
    "MI_OKN ORAEL",  "MI_AKT2KNT ORA",   "MI_AKT2OKN ORA",  "MI_AKT2PRJ ORA", "MI_AKT ORAEL",   "MI_PRJ ORAEL",
    "MI_KLNZAL ORA", "MI_DEW ORA",       "MI_ADR OREL",     "DI_EOD D",       "DI_SEL D",       "MI_APR L",
    "MI_KPS OEL",    "MI_KSZ L",         "MI_PGR ORAEL",    "MI_PSM ORAEL",   "MI_PPS ORAEL",   "MI_PWZ ORAEL",
    "MI_PWP ORAEL",  "MI_PZM ORAEL",     "MI_PSR ORAEL",    "MI_POD ORAEL",   "MI_PODPRD ORA",  "MI_MAINZAL ORA",
    "MI_AGR EL",     "MI_PRDCZESCI ORA", "MI_PPR L",        "MI_PGR_TREE RA", "MI_PSR_TREE RA", "DI_RTFVIEW D",
    "DI_ZMIENNA D",  "MI_KLN_TREE RA",   "PI_KNT W",
};

// The rows still waiting for their classes, which come with the other issues of the plug-in. The
// list may only shrink: a row leaves it in the change that builds its classes.
const QSet<QString> kOczekujace = {};

TEST_F(Crm, TabelaIdentyfikatorowIKrokow)
{
    const auto &tabela = CtcTabelaRejestracji();
    QSet<QString> akcje;
    EXPECT_EQ(WierszeTabeli(tabela, akcje), kTabela);
    EXPECT_EQ(komunikaty.count(), 0);   // every name is known to the lookup
    int mi = 0, di = 0, pi = 0;
    for (const TWierszRejestracji &w : tabela)
        (w.Nazwa.startsWith(u"MI_") ? mi : w.Nazwa.startsWith(u"DI_") ? di : pi) += 1;
    EXPECT_EQ(std::tuple(mi, di, pi), std::tuple(45, 5, 1));
    // The totals once every waiting row is filled.
    EXPECT_EQ(akcje.size(), 38);
    EXPECT_EQ(IleWierszyZKrokiem(tabela, krOkno), 35);
    EXPECT_EQ(IleWierszyZKrokiem(tabela, krRamka), 39);
    EXPECT_EQ(IleWierszyZKrokiem(tabela, krAkcja), 38);
    EXPECT_EQ(IleWierszyZKrokiem(tabela, krEdycja), 22);
    EXPECT_EQ(IleWierszyZKrokiem(tabela, krDialog), 5);
    EXPECT_EQ(IleWierszyZKrokiem(tabela, krWydruk), 1);
    EXPECT_EQ(IleWierszyZKrokiem(tabela, krLogika), 28);
    for (const char *bez : {"MI_ADR", "MI_KPS", "MI_KNT_"})
        EXPECT_FALSE(akcje.contains(NazwaAkcjiRamki(QLatin1String(bez), AppIF->IConst(QLatin1String(bez))))) << bez;
}

TEST_F(Crm, OczekujaceNieRosnaAGotoweMajaKlasy)
{
    SprawdzOczekujace(CtcTabelaRejestracji(), kOczekujace);
}

// The loaded plug-in: its built rows stored and their actions registered, an action registered
// before kept, the documents plug-in's entries at MI_DEW untouched, the entry point true.
TEST_F(Crm, ModulZaladowanyRejestrujeGotoweKroki)
{
    EXPECT_TRUE(przed().zaladowany);
    const int kgr = IDX("MI_KGR"), k2k = IDX("MI_K2K"), knt = IDX("MI_KNT");
    EXPECT_NE(dynamic_cast<LogKgr *>(AppIF->Logs.Val(kgr)), nullptr);
    EXPECT_NE(dynamic_cast<LogK2K *>(AppIF->Logs.Val(k2k)), nullptr);
    ASSERT_NE(dynamic_cast<LogKnt *>(AppIF->Logs.Val(knt)), nullptr);
    EXPECT_EQ(AppIF->Logs.Val(knt)->Identyfikator(), knt);
    EXPECT_EQ(AppIF->Logs.Val(knt)->Tabela(), AppIF->Tables.Val(knt));
    for (int slot = 0; slot < TLog::iLICZBA_OPERACJI; ++slot)
        EXPECT_EQ(AppIF->Logs.Val(knt)->MaOperacje(slot),
                  slot == sloty::knt::kEksportujKontrahenta || slot == sloty::knt::kUstawCennik)
            << slot;
    for (const int n : {kgr, k2k}) {
        EXPECT_TRUE(AppIF->ListWindows.Exs(n)) << n;
        EXPECT_TRUE(AppIF->ListFrames.Exs(n)) << n;
    }
    EXPECT_TRUE(AppIF->Edits.Exs(kgr));
    EXPECT_FALSE(AppIF->Edits.Exs(k2k));
    // The contractor list, its edit form and its logic at MI_KNT.
    EXPECT_TRUE(AppIF->ListWindows.Exs(knt));
    EXPECT_TRUE(AppIF->ListFrames.Exs(knt));
    EXPECT_NE(IF->Obj(QStringLiteral("TvynAction"), NazwaAkcjiRamki(QStringLiteral("MI_KNT"), knt)), nullptr);
    EXPECT_TRUE(AppIF->Edits.Exs(knt));

    const QString kgrAkcja = NazwaAkcjiRamki(QStringLiteral("MI_KGR"), kgr);
    EXPECT_EQ(kgrAkcja, QStringLiteral("MI_") + QString::number(kgr) + QStringLiteral("_FRAME_CREATE"));
    EXPECT_NE(IF->Obj(QStringLiteral("TvynAction"), kgrAkcja), nullptr);
    const QString log = logLinesSince(przed().liniaLogu).join(u'\n');
    EXPECT_TRUE(log.contains(QStringLiteral("Zarejestrowano obiekt klasy TvynAction o nazwie ") + kgrAkcja));
    // The name registered twice keeps the first action.
    const QString k2kAkcja = NazwaAkcjiRamki(QStringLiteral("MI_K2K"), k2k);
    EXPECT_NE(dynamic_cast<AkcjaWczesniejsza *>(IF->Obj(QStringLiteral("TvynAction"), k2kAkcja)), nullptr);
    EXPECT_TRUE(log.contains(QStringLiteral("o nazwie ") + k2kAkcja + QStringLiteral(" - obiekt już istnieje.")));

    // The documents plug-in's edit opener and logic object at MI_DEW.
    const int dew = IDX("MI_DEW");
    EXPECT_EQ(AppIF->Logs.Val(dew), przed().logikaDew);
    const int przedOtwarciem = przed().otwarciaEdycjiDew;
    AppIF->Edits.Val(dew)(dew, false, QStringLiteral("0"), nullptr, nullptr, nullptr);
    EXPECT_EQ(przed().otwarciaEdycjiDew, przedOtwarciem + 1);
    // Its own list of a contractor's documents beside them, with a frame action.
    EXPECT_TRUE(AppIF->ListWindows.Exs(dew));
    EXPECT_TRUE(AppIF->ListFrames.Exs(dew));
    EXPECT_NE(IF->Obj(QStringLiteral("TvynAction"), NazwaAkcjiRamki(QStringLiteral("MI_DEW"), dew)), nullptr);
    // The addresses: a window and a frame, no frame action.
    const int adr = IDX("MI_ADR");
    EXPECT_TRUE(AppIF->ListWindows.Exs(adr));
    EXPECT_TRUE(AppIF->Edits.Exs(adr));
    EXPECT_EQ(IF->Obj(QStringLiteral("TvynAction"), NazwaAkcjiRamki(QStringLiteral("MI_ADR"), adr)), nullptr);

    // The waiting rows store nothing.
    for (const TWierszRejestracji &w : CtcTabelaRejestracji()) {
        if (!w.Czeka)
            continue;
        const int n = AppIF->IConst(w.Nazwa);
        EXPECT_FALSE(AppIF->ListWindows.Exs(n)) << w.Nazwa.toStdString();
        EXPECT_FALSE(AppIF->ListFrames.Exs(n)) << w.Nazwa.toStdString();
        EXPECT_EQ(IF->Obj(QStringLiteral("TvynAction"), NazwaAkcjiRamki(w.Nazwa, n)), nullptr) << w.Nazwa.toStdString();
        if (w.Nazwa != u"MI_DEW") {
            EXPECT_FALSE(AppIF->Logs.Exs(n)) << w.Nazwa.toStdString();
        }
    }
}

}   // namespace
