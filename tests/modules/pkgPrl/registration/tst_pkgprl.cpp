// SPDX-License-Identifier: GPL-3.0-or-later
// The registration table of the prices plug-in and its entry point, loaded by the host's loader: the
// rows and their steps in order, the rows still waiting, what AppIF and IF hold afterwards, and the
// plug-in's one exported symbol.

#include "PrlTestSupport.h"
#include "RejestracjaTestSupport.h"
#include "TabelaRejestracjiTestSupport.h"
#include "uModuly.h"
#include "uvynAction.h"

#include <QCoreApplication>
#include <QProcess>
#include <QSet>
#include <gtest/gtest.h>

using namespace rejestracja_test;

namespace {

// Each row: the identifier and its steps (O window, R frame, A action, E edit, L logic), in order.
const QStringList kTabelaPrl = {
    "MI_ACS OARL",    "MI_CEN OAREL", "MI_CEN_ E",      "MI_CNN OAREL", "MI_GCNGR OAREL",
    "MI_GCNAS OAREL", "MI_GCNKW L",   "MI_GCNPR OAREL", "MI_PCNZK OAR",
};

// The rows still waiting for their classes. The list may only shrink: a row leaves it in the change
// that builds its classes.
const QSet<QString> kOczekujacePrl = {};

class Prl : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { prl_test::aplikacja(); }
    MessageRecorder komunikaty{MessageRecorder::Expecting};
};

TEST_F(Prl, TabelaIdentyfikatorowIKrokow)
{
    const std::vector<TWierszRejestracji> &tabela = PrlTabelaRejestracji();
    QSet<QString> akcje;
    EXPECT_EQ(WierszeTabeli(tabela, akcje), kTabelaPrl);
    EXPECT_EQ(komunikaty.count(), 0);   // every name is known to the lookup
    EXPECT_EQ(akcje.size(), 7);         // one frame action per list
    EXPECT_TRUE(std::none_of(tabela.begin(), tabela.end(), [](const auto &w) { return w.Nazwa == u"MI_GCNCN"; }));
    EXPECT_EQ(NazwaAkcjiRamki(QStringLiteral("MI_CNN"), AppIF->IConst(QStringLiteral("MI_CNN"))),
              QStringLiteral("MI_5_FRAME_CREATE"));
}

TEST_F(Prl, OczekujaceNieRosnaAGotoweMajaKlasy)
{
    SprawdzOczekujace(PrlTabelaRejestracji(), kOczekujacePrl);
}

TEST_F(Prl, ModulLadowanyZFolderuProgramu)
{
    EXPECT_TRUE(tarvo::LoadModule(QCoreApplication::applicationDirPath(), QStringLiteral("pkgPrl.so")));
    // What AppIF and IF hold by identifier (letters of rodzaje); no logic object where none is specified.
    const struct
    {
        const char *nazwa;
        const char *rodzaje;
    } wpisy[] = {{"MI_CNN", "ORAEL"}, {"MI_CEN", "ORAEL"}, {"MI_CEN_", "E"}, {"MI_PCNZK", "ORA"}, {"MI_ACS", "ORAL"}};
    for (const auto &w : wpisy)
        EXPECT_EQ(rodzaje(QLatin1String(w.nazwa)), QLatin1String(w.rodzaje)) << w.nazwa;
    EXPECT_TRUE(akcjaJest(QStringLiteral("MI_5_FRAME_CREATE")));
    EXPECT_FALSE(AppIF->Logs.Val(AppIF->IConst(QStringLiteral("MI_PCNZK"))));
    EXPECT_FALSE(AppIF->Logs.Val(AppIF->IConst(QStringLiteral("MI_CEN_"))));
}

TEST_F(Prl, ModulEksportujeTylkoPunktWejscia)
{
    QProcess nm;
    nm.start(QStringLiteral("nm"),
             {QStringLiteral("-D"), QStringLiteral("--defined-only"),
              QCoreApplication::applicationDirPath() + QStringLiteral("/pkgPrl.so")});
    ASSERT_TRUE(nm.waitForFinished(60000));
    ASSERT_EQ(nm.exitCode(), 0) << nm.readAllStandardError().toStdString();
    QStringList symbole;
    for (const QString &linia : QString::fromLatin1(nm.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList pola = linia.split(u' ', Qt::SkipEmptyParts);
        if (pola.size() == 3 && pola[1] == u"T")
            symbole << pola[2];
    }
    EXPECT_EQ(symbole, QStringList{QStringLiteral("_RejestrujModul")});
}

}   // namespace
