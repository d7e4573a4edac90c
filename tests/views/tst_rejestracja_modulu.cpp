// SPDX-License-Identifier: GPL-3.0-or-later
// A plug-in's registration table at number 0: a known identifier numbered 0 (the sales pivot) is
// stored at entry 0 with its "PV_0_..." action; a name the identifier table lacks stores nothing,
// not even at 0, after the lookup's own message.

#include "AppBaseTestSupport.h"
#include "ViewsTestSupport.h"
#include "uvynAction.h"
#include "uvynInterface.h"
#include "uvynRejestracjaModulu.h"
#include "uxfmListaBazowa.h"

#include <gtest/gtest.h>

namespace rejestracja_modulu_test {

bool akcja(const QString &nazwa)
{
    TvynKontener *akcje = IF->Kontenery.Exs(QStringLiteral("TvynAction")) ? IF->Kontenery.Val() : nullptr;
    return akcje && akcje->Exs(nazwa);
}

TEST(RejestracjaModulu, NumerZeroZnanegoIdentyfikatoraINieznanaNazwa)
{
    views_test::prepare();
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    ASSERT_EQ(AppIF->IConst(QStringLiteral("PV_SPR")), 0);
    AppIF->Pivots.Del(0);
    const QString pv = QStringLiteral("PV_0_FRAME_CREATE");
    ASSERT_FALSE(akcja(pv));

    RejestrujModul(IF, AppIF, {{"PV_SPR", {krPivot, krAkcja}, "TxfmListaBazowa", "", "", Pivot<TxfmListaBazowa>()}});
    EXPECT_TRUE(AppIF->Pivots.Exs(0));
    EXPECT_TRUE(akcja(pv));
    EXPECT_FALSE(akcja(QStringLiteral("MI_0_FRAME_CREATE")));
    EXPECT_EQ(komunikaty.count(), 0);

    // An unknown name: the lookup's message, a log line, and entry 0 left as it was (empty).
    AppIF->Pivots.Del(0);
    const qsizetype linie = logLineCount();
    RejestrujModul(IF, AppIF, {{"PV_NIEZNANY", {krPivot}, "TxfmListaBazowa", "", "", Pivot<TxfmListaBazowa>()}});
    EXPECT_FALSE(AppIF->Pivots.Exs(0));
    EXPECT_EQ(komunikaty.count(), 1);
    EXPECT_TRUE(
        logLinesSince(linie).join(u'\n').contains(QStringLiteral("PV_NIEZNANY (pivot) - nieznany identyfikator")));
    IF->ObjUnr(QStringLiteral("TvynAction"), pv);
}

}   // namespace rejestracja_modulu_test
