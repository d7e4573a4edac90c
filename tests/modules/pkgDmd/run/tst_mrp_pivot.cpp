// SPDX-License-Identifier: GPL-3.0-or-later
// The MRP result pivot offscreen over stored results of two logins: only the current login's rows,
// its title, the areas its fields may take, the drill-down of a cell, the period from the parameters
// and "Parametry" starting a new run through the MRP logic.

#include "DemandSupport.h"
#include "FbQuery.h"
#include "GridTableView.h"
#include "PivotEngine.h"
#include "PivotGrid.h"
#include "ufmMRPPv.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDialog>
#include <QToolButton>

namespace mrp_pivot_test {

using namespace dmd_test;
using vyn::widgets::PivotArea;

class MrpPivot : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { dmd_test::application(); }
    void SetUp() override { window.resize(1100, 600); }

    std::unique_ptr<TfmMRPPv> open(const std::map<QString, QString> &given = {})
    {
        TvynMap<QString> params;
        params.Ins(QStringLiteral("_@SQL_INDEX"), QString::number(IDX("MI_MWN")));
        params.Ins(QStringLiteral("_@LOGIC_INDEX"), QStringLiteral("-3"));
        params.Ins(QStringLiteral("_@MAIN_INDEX"), QString::number(IDX("PV_MRP")));
        for (const auto &[k, v] : given)
            params.Ins(k, v);
        auto f = std::make_unique<TfmMRPPv>(params, TvynMap<QObject *>(), &window);
        f->AfterCreate();
        f->resize(window.size());
        f->show();
        f->BeforeShow();
        f->OnShow();
        return f;
    }
    QWidget window;
};

// The results of product A of a supplier world: two days of the world's login, one of another login.
struct Results
{
    Supplier w;
    QString other = QString::number(w.login.toInt() + 700);
    Results()
    {
        const struct
        {
            QString login;
            const char *day;
            const char *quantity;
        } rows[] = {{w.login, "2027-03-01", "2"}, {w.login, "2027-03-02", "3"}, {other, "2027-03-01", "100"}};
        for (const auto &r : rows)
            exec(QStringLiteral("INSERT INTO MRP_WYNIKI (FK_MWN_PRD, FK_MWN_LGW, DATA, ILOSC, PB) VALUES (%1, %2, "
                                "'%3', %4, %4)")
                     .arg(w.a, r.login, QLatin1String(r.day), QLatin1String(r.quantity)));
        mrp_test::login(w.login.toInt());
    }
    QString code() const { return QStringLiteral("DMD-A-") + w.tag; }
};

int field(const vyn::widgets::PivotEngine *e, const char *name)
{
    for (int i = 0; i < e->fieldCount(); ++i)
        if (e->field(i).name == QLatin1String(name))
            return i;
    ADD_FAILURE() << name;
    return -1;
}

TEST_F(MrpPivot, TheLoginsRowsItsTitleFieldsAndDrillDown)
{
    const Results r;
    auto f = open({{QStringLiteral("DATE_FROM"), QStringLiteral("2027-03-01")},
                   {QStringLiteral("DATE_TO"), QStringLiteral("2027-03-07")}});
    EXPECT_EQ(f->getTitle(), QStringLiteral(" · MRP · "));
    EXPECT_EQ(f->DateField, QStringLiteral("DATA"));
    // Another login's row never reaches the pivot.
    const QString mine = tekstZBazy(QStringLiteral("SELECT MIN(ID) FROM MRP_WYNIKI WHERE FK_MWN_LGW = ") + r.w.login);
    const QString theirs = tekstZBazy(QStringLiteral("SELECT MIN(ID) FROM MRP_WYNIKI WHERE FK_MWN_LGW = ") + r.other);
    EXPECT_TRUE(f->iqMain->locate(QStringLiteral("ID"), mine.toInt()));
    EXPECT_FALSE(f->iqMain->locate(QStringLiteral("ID"), theirs.toInt()));

    // The period from the parameters, its controls hidden.
    EXPECT_TRUE(f->ckOd->isChecked());
    EXPECT_TRUE(f->ckDo->isChecked());
    EXPECT_EQ(f->dtOd->date(), QDate(2027, 3, 1));
    EXPECT_EQ(f->dtDo->date(), QDate(2027, 3, 7));
    for (QWidget *k : std::initializer_list<QWidget *>{f->ckOd, f->ckDo, f->dtOd, f->dtDo})
        EXPECT_FALSE(k->isVisible()) << k->objectName().toStdString();

    const vyn::widgets::PivotEngine *e = f->pvMain->engine();
    const vyn::widgets::PivotAreas quantities = vyn::widgets::PivotAreas(PivotArea::Data) | PivotArea::Filter;
    for (const char *name : {"pvfPB", "pvfILOSC", "pvfPD", "pvfPP", "pvfSZ"})
        EXPECT_EQ(e->field(field(e, name)).allowedAreas, quantities) << name;
    for (const char *name : {"pvfKOD", "pvfNAZWA", "pvfKNT_KOD", "pvfOPIS", "pvfZAMAWIAC_PO"})
        EXPECT_TRUE(e->field(field(e, name)).allowedAreas.testFlag(PivotArea::Row)) << name;
    EXPECT_EQ(e->field(field(e, "pvfKOD")).area, PivotArea::Row);
    EXPECT_EQ(e->field(f->pvMainFieldData_Dzien).area, PivotArea::Column);
    EXPECT_EQ(e->field(field(e, "pvfZAMAWIAC_PO")).fieldName, QStringLiteral("PRD_ZAMAWIAC_PO"));
    EXPECT_EQ(f->SortByFields, std::vector<int>{field(e, "pvfILOSC")});
    EXPECT_EQ(f->SortFields.back(), field(e, "pvfSTAN_MIN"));
    zrzutOkna(f.get(), "mrp_pivot");

    // The drill-down of the product's cell over all days: its two rows counted, the demand summed.
    const int row = e->findRowGroup({r.code()});
    ASSERT_GT(row, 0);
    int rows = -1;
    QString count, sum;
    f->PokazOknoSzczegolow = [&](QDialog &window) {
        auto *grid = window.findChild<vyn::widgets::GridTableView *>(QStringLiteral("tvDrillDown"));
        ASSERT_TRUE(grid);
        rows = grid->rowCount();
        for (int i = 0; i < int(grid->footerSummaries().size()); ++i) {
            if (grid->footerSummaries()[size_t(i)].column == QStringLiteral("pvfKOD"))
                count = grid->footerText(i);
            if (grid->footerSummaries()[size_t(i)].column == QStringLiteral("pvfILOSC"))
                sum = grid->footerText(i);
        }
    };
    f->DrillData({row, 0, 0});
    EXPECT_EQ(rows, 2);
    // The count in the pivot base's words ("# ##0 pozycji", the Polish plural of two).
    EXPECT_EQ(count, QStringLiteral("2 pozycje"));
    EXPECT_EQ(AppLog::vynStrToDouble(sum.remove(u' ').remove(QChar(0xA0)), -1), 5);
}

TEST_F(MrpPivot, ACallersTitleStaysAndAMissingDateSwitchesItsEndOff)
{
    const Results r;
    auto f = open(
        {{QStringLiteral("TITLE"), QStringLiteral("Plan")}, {QStringLiteral("DATE_TO"), QStringLiteral("2027-03-01")}});
    EXPECT_EQ(f->getTitle(), QStringLiteral("Plan"));
    EXPECT_FALSE(f->ckOd->isChecked());
    EXPECT_TRUE(f->ckDo->isChecked());
    // The period ends on the first day: the second is out.
    const int row = f->pvMain->engine()->findRowGroup({r.code()});
    ASSERT_GT(row, 0);
    int rows = -1;
    f->PokazOknoSzczegolow = [&](QDialog &window) {
        rows = window.findChild<vyn::widgets::GridTableView *>(QStringLiteral("tvDrillDown"))->rowCount();
    };
    f->DrillData({row, 0, 0});
    EXPECT_EQ(rows, 1);
}

// Hook 0 of the logic registered for MI_MRP, with an empty map and the pivot as owner.
class RecordingMrp : public TLog
{
public:
    RecordingMrp() : TLog(-1)
    {
        UstawOperacje(0, [this](TAppMapa *params, QWidget *owner, int id, TAppMapa *result) {
            calls.push_back({params && params->empty(), owner, id, result});
            return 1;
        });
    }
    struct Call
    {
        bool emptyParams;
        QWidget *owner;
        int id;
        TAppMapa *result;
    };
    std::vector<Call> calls;
};

TEST_F(MrpPivot, ParametryRunsTheMrpLogic)
{
    const Results r;
    auto f = open();
    ASSERT_NE(f->sbEdytujParametry, nullptr);
    EXPECT_EQ(f->sbEdytujParametry->text(), QStringLiteral("Parametry"));
    TLog *saved = AppIF->Logs.Val(IDX("MI_MRP"));
    RecordingMrp recording;
    AppIF->Logs.InsOvr(IDX("MI_MRP"), &recording);
    f->sbEdytujParametry->click();
    AppIF->Logs.InsOvr(IDX("MI_MRP"), saved);
    ASSERT_EQ(recording.calls.size(), 1u);
    EXPECT_TRUE(recording.calls[0].emptyParams);
    EXPECT_EQ(recording.calls[0].owner, f.get());
    EXPECT_EQ(recording.calls[0].id, 0);
    EXPECT_EQ(recording.calls[0].result, nullptr);
}

}   // namespace mrp_pivot_test
