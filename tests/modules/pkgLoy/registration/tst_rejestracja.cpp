// SPDX-License-Identifier: GPL-3.0-or-later
// The registration table of the loyalty plug-in and its entry point, loaded by the host's loader:
// the four rows and their steps, what AppIF and IF hold afterwards (no logic or edit form for the
// operations of one card, no edit form for the ledger), the actions under their registered names,
// the card-number dialog shown without waiting, and the plug-in's one exported symbol.

#include "LoyTestSupport.h"
#include "RejestracjaTestSupport.h"
#include "TabelaRejestracjiTestSupport.h"
#include "uLogKlj.h"
#include "uLogPlj.h"
#include "uLoyRejestracja.h"
#include "ufrKljNumerDlg.h"
#include "uvynFrameController.h"
#include "uvynInterface.h"

#include <QApplication>
#include <QSet>

using namespace loy_test;
using namespace rejestracja_test;

namespace {

class LoyRejestracja : public Loy
{};

TEST_F(LoyRejestracja, TabelaIdentyfikatorowIKrokow)
{
    QSet<QString> akcje;
    EXPECT_EQ(WierszeTabeli(LoyTabelaRejestracji(), akcje),
              QStringList({"MI_KLJ OAREL", "MI_PLJTOKLJ OAR", "MI_PLJ OARL", "DI_KLJNUMER D"}));
    EXPECT_EQ(komunikaty.count(), 0);   // every name is known to the lookup
    EXPECT_EQ(akcje.size(), 3);
    SprawdzOczekujace(LoyTabelaRejestracji(), {});
}

TEST_F(LoyRejestracja, WpisyPoZaladowaniu)
{
    const struct
    {
        const char *nazwa;
        const char *rodzaje;
    } wpisy[] = {{"MI_KLJ", "ORAEL"}, {"MI_PLJTOKLJ", "ORA"}, {"MI_PLJ", "ORAL"}, {"DI_KLJNUMER", "D"}};
    for (const auto &w : wpisy)
        EXPECT_EQ(rodzaje(QLatin1String(w.nazwa)), QLatin1String(w.rodzaje)) << w.nazwa;
    EXPECT_NE(dynamic_cast<LogKlj *>(AppIF->Logs.Val(kKlj)), nullptr);
    EXPECT_NE(dynamic_cast<LogPlj *>(AppIF->Logs.Val(kPlj)), nullptr);
    // Each action is a frame creator named as registered ("FRAME_CREATOR" renamed).
    for (const char *nazwa : {"MI_KLJ", "MI_PLJTOKLJ", "MI_PLJ"}) {
        const QString akcja = QStringLiteral("MI_%1_FRAME_CREATE").arg(AppIF->IConst(QLatin1String(nazwa)));
        auto *tworca = dynamic_cast<TvynFrameCreatorBase *>(IF->Obj(QStringLiteral("TvynAction"), akcja));
        ASSERT_NE(tworca, nullptr) << nazwa;
        EXPECT_EQ(tworca->getNazwa(), akcja);
    }
}

TEST_F(LoyRejestracja, DialogBezCzekaniaOdpowiadaMinusJedenIZostajeOtwarty)
{
    TAppMapa wartosci{{QStringLiteral("DEW_KOD"), QStringLiteral("FA/1")}};
    TAppMapa params{{QStringLiteral("_@STAY_ON_TOP_FORM"), QStringLiteral("1")}};
    const TAppMapa przed = wartosci;
    EXPECT_EQ(AppIF->Dialogs.Val(IDX("DI_KLJNUMER"))(&wartosci, &params, nullptr), -1);
    EXPECT_EQ(wartosci, przed);
    TfrKljNumerDlg *otwarty = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *d = qobject_cast<TfrKljNumerDlg *>(w); d && d->isVisible())
            otwarty = d;
    ASSERT_NE(otwarty, nullptr);
    EXPECT_EQ(otwarty->JakiWynik(), 0);
    otwarty->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(LoyRejestracja, ModulEksportujeTylkoPunktWejscia)
{
    EXPECT_EQ(SymboleModulu(QStringLiteral("pkgLoy.so")), QStringList{QStringLiteral("_RejestrujModul")});
}

}   // namespace
