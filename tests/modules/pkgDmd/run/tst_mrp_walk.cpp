// SPDX-License-Identifier: GPL-3.0-or-later
// A walk from the main window's MRP command (hook 0 of the MRP logic with an empty map and the main
// form): the real parameters dialog answered like a user, the run, the result pivot opened as a tab
// of the main frame controller with the run's days, then "Parametry" in the pivot running again and
// refreshing the same tab with the new results.

#include "DemandSupport.h"
#include "DialogAnswers.h"
#include "FbQuery.h"
#include "PivotEngine.h"
#include "PivotGrid.h"
#include "ucxPageControlFrameController.h"
#include "ufmMRPPv.h"
#include "ufrMRPInputDlg.h"
#include "uvynFrameController.h"
#include "uvynParametry.h"

#include <QDateEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QToolButton>

namespace mrp_walk_test {

using namespace dmd_test;

class MrpWalk : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { dmd_test::application(); }
};

// The dialog as a user fills it: the end six days after today, the planned ends, only the world's
// warehouses on both tabs, the other switches as they open; then "Zatwierdź".
DialogAnswers::Step answer(const mrp_test::World &w, int &shown)
{
    return [&w, &shown](QWidget *window) {
        auto *d = qobject_cast<TfrMRPInputDlg *>(window);
        ASSERT_NE(d, nullptr);
        ++shown;
        d->Kontrolki->SetValueToControl(QStringLiteral("DATE_TO"), vyn::rtl::DateToStr(mrp_test::kToday.addDays(6)));
        d->cbEndDateType->setValue(1);
        for (QListWidget *l : {d->clbZapotrzebowanie, d->clbStany})
            for (int i = 0; i < l->count(); ++i) {
                const QString id = l->item(i)->data(Qt::UserRole).toString();
                l->item(i)->setCheckState(id == w.w1 || id == w.w2 ? Qt::Checked : Qt::Unchecked);
            }
        d->btZatwierdzClick();
    };
}

TEST_F(MrpWalk, FromTheMainWindowsCommandToThePivotAndAgainFromParametry)
{
    static const bool action = IF->ActReg(QStringLiteral("FRAME_REGISTER"), vynNew<TvynFCn_FrameRegister>());
    (void)action;
    const QDateTime savedDate = AppData->Data;
    AppData->Data = QDateTime(mrp_test::kToday, QTime());
    TLog *standIn = AppIF->Logs.Val(IDX("MI_MRP"));
    const TDialogOpener scripted = AppIF->Dialogs.Val(IDX("DI_MRPINPUT"));
    AppIF->Logs.InsOvr(IDX("MI_MRP"), registered().mrp);
    AppIF->Dialogs.InsOvr(IDX("DI_MRPINPUT"), &OtworzDialog<TfrMRPInputDlg>);
    QWidget mainForm;
    mainForm.resize(1200, 700);
    auto *tabs = new QTabWidget(&mainForm);
    tabs->resize(mainForm.size());
    TcxPageControlFrameController controller(tabs);
    IF->FrameControllers.InsOvr(QStringLiteral("MAIN"), &controller);
    mrp_test::World w;
    mrp_test::login(9901);
    const QString r1 = w.id("R1");

    int shown = 0;
    {
        DialogAnswers answers;
        answers.then(answer(w, shown));
        TAppMapa empty;
        EXPECT_EQ(registered().mrp->Operacja(0, &empty, &mainForm, 0, nullptr), 1);
        EXPECT_EQ(answers.pending(), 0);
        EXPECT_EQ(answers.unanswered(), 0);
    }
    EXPECT_EQ(shown, 1);
    ASSERT_EQ(tabs->count(), 1);
    const QString key = QStringLiteral("PV_%1").arg(IDX("PV_MRP"));
    ASSERT_TRUE(controller.Exs(key));
    auto *pivot = dynamic_cast<TfmMRPPv *>(controller.Val(key));
    ASSERT_NE(pivot, nullptr);
    EXPECT_EQ(pivot->getTitle(), QStringLiteral(" · MRP · "));
    EXPECT_EQ(pivot->dtOd->date(), mrp_test::kToday);
    EXPECT_EQ(pivot->dtDo->date(), mrp_test::kToday.addDays(6));
    // The run's rows of the material within the run's days, as stored for the login and as shown:
    // "rows:total demand:total planned release".
    const auto stored = [&] {
        return tekstZBazy(
            QStringLiteral("SELECT COUNT(*) || ':' || CAST(SUM(ILOSC) AS INTEGER) || ':' || CAST(SUM(PN) "
                           "AS INTEGER) FROM MRP_WYNIKI WHERE FK_MWN_LGW = 9901 AND DATA BETWEEN '%1' "
                           "AND '%2' AND FK_MWN_PRD = %3")
                .arg(mrp_test::kToday.toString(Qt::ISODate), mrp_test::kToday.addDays(6).toString(Qt::ISODate), r1));
    };
    const auto shownRows = [&] {
        int n = 0;
        double ilosc = 0, pn = 0;
        vyn::rtl::DataSet &q = *pivot->iqMain;
        const int rows = q.totalCount();
        for (int i = 0; i < rows; ++i)
            if (q.value(i, q.fieldIndex(QStringLiteral("FK_MWN_PRD"))).toString() == r1) {
                ++n;
                ilosc += q.value(i, q.fieldIndex(QStringLiteral("ILOSC"))).toDouble();
                pn += q.value(i, q.fieldIndex(QStringLiteral("PN"))).toDouble();
            }
        return QStringLiteral("%1:%2:%3").arg(n).arg(qRound(ilosc)).arg(qRound(pn));
    };
    const QString first = stored();
    EXPECT_GT(first.section(u':', 0, 0).toInt(), 0);
    EXPECT_EQ(shownRows(), first);
    zrzutOkna(&mainForm, "mrp_wyniki");

    // "Parametry": a second run after 3 more of R1 came into stock; the same tab shows the smaller
    // demand.
    exec(QStringLiteral("UPDATE STANY SET ILOSC = ILOSC + 3 WHERE FK_PRD = %1 AND FK_MGZ = %2").arg(r1, w.w1));
    {
        DialogAnswers answers;
        answers.then(answer(w, shown));
        pivot->sbEdytujParametry->click();
        EXPECT_EQ(answers.pending(), 0);
    }
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(tabs->count(), 1);
    EXPECT_EQ(controller.Val(key), pivot);
    EXPECT_NE(stored(), first);
    EXPECT_EQ(shownRows(), stored());

    IF->FrameControllers.Del(QStringLiteral("MAIN"));
    AppIF->Logs.InsOvr(IDX("MI_MRP"), standIn);
    AppIF->Dialogs.InsOvr(IDX("DI_MRPINPUT"), scripted);
    AppData->Data = savedDate;
}

}   // namespace mrp_walk_test
