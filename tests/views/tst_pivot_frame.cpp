// SPDX-License-Identifier: GPL-3.0-or-later
// The pivot frame over the test database: periods and dates, the week rule, sums against SQL,
// trend values and colours, top values with the rest, sort by summary, filters and their warning,
// the sort controls, the drill-down window and the title; the saved layouts over the attachment tables.

#include "Figures.h"
#include "dialogs/UnansweredDialogs.h"
#include "ViewsTestSupport.h"

#include "CommonDbSupport.h"
#include "Convert.h"
#include "Paths.h"
#include "Regional.h"
#include "EditorTypes.h"
#include "FbQuery.h"
#include "FbTransaction.h"
#include "TestDatabase.h"
#include "GridChartView.h"
#include "GridTableView.h"
#include "Report.h"
#include "PivotGrid.h"
#include "uAppData.h"
#include "uAppLog.h"
#include "uAppRepozytoria.h"
#include "uvynDevExpressPl.h"
#include "uvynDbControls2.h"
#include "uvynRefreshData.h"
#include "uxfmPivot.h"
#include "uxPolaPivota.h"
#include "uvynPrintingSystemTools.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "Workbook.h"
#include "uxUkladyAnaliz.h"
#include "Identifiers.h"
#include "IniFile.h"
#include "SqlLiteral.h"
#include "uAppConst.h"
#include "Screenshots.h"
#include "uAppDebug.h"
#include "uvynDbTechIBC.h"
#include "uAppDM.h"
#include "uLog.h"

#include <QCheckBox>
#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenu>
#include <QLabel>
#include <QSpinBox>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

using namespace vyn::widgets;
using namespace vynSqlGlobal;

// The tests register the view under this key, and otworz() passes it as _@SQL_INDEX. The debug
// message test spells the number out, so a change here must be made there too.
constexpr int kAnaliza = 594;   // the view V_T_PV_SPRZEDAZ

// The analysis of the tests: groups in the rows, customers waiting in the filter area, the sum of
// KWOTA (also as a trend) and the count of ILOSC.
class TestPv : public TxfmPivot
{
public:
    explicit TestPv(TvynMap<QString> params) : TxfmPivot(params, {}, nullptr)
    {
        setObjectName(QStringLiteral("fmTestPv"));
    }

    // Called by otworz() on the finished object, not from a constructor. The base version runs
    // first; the analysis then adds its own fields to the pivot and fills the lists that the sort,
    // trend and drill-down controls work from.
    void AfterCreate() override
    {
        TxfmPivot::AfterCreate();
        // Without a DateField the frame has no column to put a date condition on, which is the
        // case WithoutADateFieldNoDateConditionWhateverTheBoxes needs.
        if (GetParam(QStringLiteral("BEZ_DATY")) != u"1")
            DateField = QStringLiteral("DATA");
        grupa = pole(QStringLiteral("pvMainGRUPA"), QStringLiteral("GRUPA"), PivotArea::Row, 0);
        kontrahent = pole(QStringLiteral("pvMainKONTRAHENT"), QStringLiteral("KONTRAHENT"), PivotArea::Filter);
        kwota = pole(QStringLiteral("pvMainKWOTA"), QStringLiteral("KWOTA"), PivotArea::Data, 0);
        // The same column a second time under another name: one field shows the sum, this one its
        // change. The last argument is the position in the data area, and the tests pass it as the
        // third index of a cell: 0 for the sum, 1 for the trend, 2 for the count.
        trend = pole(QStringLiteral("pvMainKWOTA_TREND"), QStringLiteral("KWOTA"), PivotArea::Data, 1);
        ilosc = pole(QStringLiteral("pvMainILOSC"), QStringLiteral("ILOSC"), PivotArea::Data, 2);
        pole(QStringLiteral("pvMainID"), QStringLiteral("ID"), PivotArea::Filter);
        // The strip of details stays out of the analysis unless asked for, so one class serves
        // both halves of DetailsStripShowsTheRowsOfThePressedCell.
        if (GetParam(QStringLiteral("SZCZEGOLY")) == u"1")
            paDetails->show();
        // Field settings are changed through changeField(), not on the field itself, as the engine
        // hands out its fields for reading.
        pvMain->engine()->changeField(ilosc, [](PivotField &f) { f.summary = SummaryKind::Count; });
        pvMain->engine()->changeField(trend, [](PivotField &f) { f.variation = PivotVariation::Percent; });
        TrendFields = {trend};
        SortFields.push_back(grupa);
        SortFields.push_back(kontrahent);
        // The order counts: the tests expect Kwota as entry 1 of cbSortBy, right after the entry
        // at index 0.
        SortByFields = {kwota, ilosc};
        // These two go by the fields' component names, unlike the lists above, which hold the
        // indexes returned by pole(). They give the drill-down window its count and sum in the
        // footer.
        CountField = QStringLiteral("pvMainILOSC");
        SumFields = {QStringLiteral("pvMainKWOTA")};
    }

    // Indexes of the fields in the engine, valid once AfterCreate() has run; -1 until then.
    int grupa = -1, kontrahent = -1, kwota = -1, trend = -1, ilosc = -1;
};

TvynFieldMap polaAnalizy()
{
    // SYSTEMOWY gets no pivot field, but must be listed here for the condition that hides the
    // system rows.
    TvynFieldMap pola = common_db::fields({{"ID", dbfInteger},
                                           {"DATA", dbfDate},
                                           {"GRUPA", dbfText},
                                           {"KONTRAHENT", dbfText},
                                           {"ILOSC", dbfInteger},
                                           {"KWOTA", dbfDecimal},
                                           {"SYSTEMOWY", dbfInteger}});
    // The descriptions end up in the captions: Data becomes "Data (Rok)" for the year field and
    // Kwota becomes "Kwota - trend" for the trend field. Tests that look captions up depend on
    // these texts.
    pola[QStringLiteral("ID")].Description = QStringLiteral("ID");
    pola[QStringLiteral("DATA")].Description = QStringLiteral("Data");
    pola[QStringLiteral("GRUPA")].Description = QStringLiteral("Grupa");
    pola[QStringLiteral("KWOTA")].Description = QStringLiteral("Kwota");
    pola[QStringLiteral("ILOSC")].Description = QStringLiteral("Ilość");
    return pola;
}

// Opens an analysis the way the tests need it: parameters, construction, AfterCreate(), then
// BeforeShow() and OnShow(). The window itself is not shown, so a test that checks isVisible() or
// sends mouse events calls show() first.
std::unique_ptr<TestPv> otworz(const TAppMapa &zmiany = {})
{
    TvynMap<QString> m;
    for (const auto &[k, v] : zmiany)
        m.Ins(k, v);
    // The defaults come after the caller's values.
    // TransactionOneReadsInTheTransactionOfTheViewsOwnBackEnd passes its own _@SQL_INDEX and
    // relies on Ins leaving a key that is already there alone.
    m.Ins(QStringLiteral("_@SQL_INDEX"), QString::number(kAnaliza));
    m.Ins(QStringLiteral("_@MAIN_INDEX"), QStringLiteral("120"));
    m.Ins(QStringLiteral("TITLE"), QStringLiteral("Analiza sprzedaży"));
    auto f = std::make_unique<TestPv>(m);
    f->AfterCreate();
    f->resize(1100, 600);
    f->BeforeShow();
    f->OnShow();
    return f;
}

// The tests' own reading connection, apart from the one the frames use, so the expected figures
// come from committed data and not from the code under test.
vyn::fb::FbTransaction &odczyt()
{
    // Opened on the first call and kept to the end of the program. The transaction is declared
    // second because it uses the attachment; statics are destroyed in reverse order, so it goes
    // first.
    static vyn::fb::FbAttachment db = TestDatabase::instance().attachment();
    static vyn::fb::FbTransaction t(db, vyn::fb::FbTransactionMode::ReadOnly);
    return t;
}

QVariantList jeden(const QString &sql)
{
    vyn::fb::FbQuery q(odczyt(), sql);
    EXPECT_TRUE(q.open()) << sql.toStdString();
    QVariantList row;
    if (q.totalCount() > 0)
        for (int c = 0; c < q.fieldCount(); ++c)
            row << q.value(0, c);
    return row;
}

// All rows in the order the query returns them; the sorting test depends on its ORDER BY being
// kept.
std::vector<QVariantList> wiele(const QString &sql)
{
    vyn::fb::FbQuery q(odczyt(), sql);
    EXPECT_TRUE(q.open()) << sql.toStdString();
    std::vector<QVariantList> rows;
    for (int r = 0; r < q.totalCount(); ++r) {
        QVariantList row;
        for (int c = 0; c < q.fieldCount(); ++c)
            row << q.value(r, c);
        rows.push_back(row);
    }
    return rows;
}

// The action PRINT_GRID, registered once.
void zarejestrujWydruk()
{
    // A static local is initialised on the first call alone, so every printing test can call this
    // without registering the action twice.
    static const bool zarejestrowane = IF->ActReg(QStringLiteral("PRINT_GRID"), vynNew<TvynPrintingSystemTools>());
    (void)zarejestrowane;
}

// Expects a SELECT COUNT(*): it returns the first column of the first row, not the number of rows
// the query yields.
int liczbaWierszy(const QString &sql)
{
    return jeden(sql).value(0).toInt();
}

class PivotFrame : public ::testing::Test
{
protected:
    // Runs once for PivotFrame and again for Uklady, which inherits it. That is why AppData is
    // created only when missing and the view is placed with InsOvr, which accepts a key already in
    // use.
    static void SetUpTestSuite()
    {
        common_db::prepare();
        TvynDevExpressPl::QuantumGridTranslate();   // the pivot's Polish texts, as the main window sets them
        if (!AppData)
            AppData = new TAppData();
        common_db::place("MI_PCZ", "PRZEDZIALY_CZASOWE",
                         common_db::fields({{"ID", dbfInteger}, {"OPIS", dbfText}, {"NUMER", dbfInteger}}));
        AppIF->Views.InsOvr(kAnaliza,
                            new TvynView(QStringLiteral("V_T_PV_SPRZEDAZ"), polaAnalizy(), QStringLiteral("ID"),
                                         AppDM->DbE, AppDM->DbT));
    }

    // Replaces the whole map rather than one key. Some tests change ID or add VYN, and neither
    // must carry over to the next test.
    void SetUp() override { AppData->Uzytkownik() = {{QStringLiteral("ID"), QStringLiteral("7")}}; }
};

}   // namespace

TEST(PivotWeekRule, IsoWeekWithDecemberDaysOfWeekOneAs53)
{
    // Late December days that ISO counts in week 1 of the next year are given 53, so they do not
    // fall in with early January of their own year: Monday 2014-12-29 is ISO week 1 of 2015 and
    // gives 53. January days keep their ISO number: 2017-01-01 still belongs to week 52 of 2016,
    // and 2016-01-01 to week 53 of 2015.
    const struct
    {
        QDate date;
        int week;
    } cases[] = {
        {QDate(2014, 12, 29), 53}, {QDate(2014, 12, 30), 53}, {QDate(2014, 12, 31), 53}, {QDate(2016, 1, 1), 53},
        {QDate(2017, 1, 1), 52},   {QDate(2016, 1, 4), 1},    {QDate(2014, 12, 28), 52}, {QDate(2015, 6, 15), 25},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TxfmPivot::WeekGroupValue(c.date), c.week) << c.date.toString(Qt::ISODate).toStdString();
}

TEST_F(PivotFrame, WithoutPeriodOrDatesStartsOnKeyTwoWithoutADateCondition)
{
    auto f = otworz();
    EXPECT_EQ(f->PeriodCombo->GetId(), 2);
    EXPECT_FALSE(f->ckOd->isChecked());
    EXPECT_FALSE(f->ckDo->isChecked());
    EXPECT_FALSE(f->rdMain->ShowWhere().contains(QStringLiteral("DATA")));
    // 3000 is the whole view, system rows included. Several tests use the number as "no condition
    // at all", so test data with more or fewer rows would change them together.
    EXPECT_EQ(f->pvMain->engine()->sourceRowCount(), 3000);
}

TEST_F(PivotFrame, DatesFromParametersAreInclusiveBounds)
{
    // An empty date means that the parameter is not passed at all. The condition column is the SQL
    // the frame's own filter must be equivalent to; the booleans are the expected states of the
    // two check boxes.
    const struct
    {
        const char *od, *do_;
        const char *warunek;
        bool ckOd, ckDo;
    } cases[] = {
        {"2014-03-01", "", "DATA >= '2014-03-01'", true, false},
        {"2014-03-01", "2014-03-31", "DATA BETWEEN '2014-03-01' AND '2014-03-31'", true, true},
        {"", "2013-01-31", "DATA <= '2013-01-31'", false, true},
        {"nie-data", "", "1 = 1", false, false},   // unreadable: absent
    };
    for (const auto &c : cases) {
        // The table holds ISO dates, but the frame takes them in the program's regional format, so
        // they are converted on the way in. Text that is no date, such as nie-data, passes through
        // unchanged to test the unreadable case.
        const auto tekst = [](const char *iso) {
            const QDate d = QDate::fromString(QString::fromLatin1(iso), Qt::ISODate);
            return d.isValid() ? vyn::rtl::DateToStr(d) : QString::fromLatin1(iso);
        };
        TAppMapa p{{QStringLiteral("PCZ_NUMER"), QStringLiteral("1")}};
        if (*c.od)
            p[QStringLiteral("DATE_FROM")] = tekst(c.od);
        if (*c.do_)
            p[QStringLiteral("DATE_TO")] = tekst(c.do_);
        auto f = otworz(p);
        EXPECT_EQ(f->ckOd->isChecked(), c.ckOd) << c.od;
        EXPECT_EQ(f->ckDo->isChecked(), c.ckDo) << c.do_;
        const QString warunek = QString::fromLatin1(c.warunek);
        // The bounds are proved by counting: BETWEEN takes in both end days, so a frame that
        // dropped 31 March would read fewer rows than this query whenever that day has sales.
        const int ile = jeden(QStringLiteral("SELECT COUNT(*) FROM V_T_PV_SPRZEDAZ WHERE ") + warunek).value(0).toInt();
        EXPECT_EQ(f->pvMain->engine()->sourceRowCount(), ile) << c.warunek;
    }
}

TEST_F(PivotFrame, WithoutADateFieldNoDateConditionWhateverTheBoxes)
{
    auto f = otworz({{QStringLiteral("BEZ_DATY"), QStringLiteral("1")},
                     {QStringLiteral("DATE_FROM"), vyn::rtl::DateToStr(QDate(2015, 1, 1))}});
    // The box does follow the parameter; what must be missing is the condition, as the next two
    // checks show.
    EXPECT_TRUE(f->ckOd->isChecked());
    EXPECT_EQ(f->pvMain->engine()->sourceRowCount(), 3000);
    EXPECT_FALSE(f->rdMain->ShowWhere().contains(QStringLiteral("DATA")));
}

TEST_F(PivotFrame, PeriodChangeTicksBothBoxesAndRefreshesOnce)
{
    auto f = otworz();
    f->show();
    f->PeriodCombo->ChangeId(5);   // number 4: this year
    // The handler is called directly after the key is changed, so the dates and boxes are brought
    // in line with the new period before they are read.
    f->cbPczPropertiesChange();
    EXPECT_TRUE(f->ckOd->isChecked());
    EXPECT_TRUE(f->ckDo->isChecked());
    // The expected day is worked out from today's date, so the test holds in any year.
    EXPECT_EQ(f->dtOd->date(), QDate(QDate::currentDate().year(), 1, 1));
    EXPECT_TRUE(f->rdMain->ShowWhere().contains(QStringLiteral("DATA")));
    f->PeriodCombo->ChangeId(1);   // number 0: no limit
    f->cbPczPropertiesChange();
    EXPECT_FALSE(f->ckOd->isChecked());
    EXPECT_FALSE(f->ckDo->isChecked());
    // Going back to the period without limits has to clear the condition as well as the boxes: all
    // rows are read again.
    EXPECT_EQ(f->pvMain->engine()->sourceRowCount(), 3000);
}

TEST_F(PivotFrame, TransactionOneReadsInTheTransactionOfTheViewsOwnBackEnd)
{
    // The same view on a back-end of its own, holding a row not yet committed.
    constexpr int kWlasnyObiekt = kAnaliza + 1;
    // A back-end of its own means a transaction of its own. The row inserted below is not
    // committed, so it can be seen from this transaction and from no other.
    auto *wlasna = AppDM->NewDbT<TvynDbTechIBC>(false);
    ASSERT_NE(wlasna, nullptr);
    const auto widok = std::make_unique<TvynView>(QStringLiteral("V_T_PV_SPRZEDAZ"), polaAnalizy(),
                                                  QStringLiteral("ID"), AppDM->DbE, wlasna);
    AppIF->Views.InsOvr(kWlasnyObiekt, widok.get());
    ASSERT_GE(wlasna->ModSql(QStringLiteral("INSERT INTO T_PV_SPRZEDAZ (ID, DATA, GRUPA, KONTRAHENT, ILOSC, KWOTA) "
                                            "VALUES (9001, DATE '2014-05-05', 'Oleje', 'K1', 1, 10)")),
              0);
    // With "1" the frame reads in the view's own transaction and finds 3000 + 1 rows. With "0" or
    // without the parameter it reads elsewhere and must miss the uncommitted row.
    const struct
    {
        const char *transakcja;
        int wiersze;
    } cases[] = {{"1", 3001}, {"0", 3000}, {nullptr, 3000}};
    for (const auto &c : cases) {
        TAppMapa p{{QStringLiteral("_@SQL_INDEX"), QString::number(kWlasnyObiekt)}};
        if (c.transakcja)
            p[QStringLiteral("_@TRANSACTION")] = QString::fromLatin1(c.transakcja);
        auto f = otworz(p);
        EXPECT_EQ(f->pvMain->engine()->sourceRowCount(), c.wiersze) << (c.transakcja ? c.transakcja : "absent");
    }
    // The rollback takes row 9001 away, which the other tests need for their 3000. The view is
    // then unregistered before the back-end it points to is deleted.
    wlasna->RollbackTrans();
    AppIF->Views.Del(kWlasnyObiekt);
    AppDM->DeleteDbT(wlasna);
}

TEST_F(PivotFrame, TitleDoubleClickShowsTheQueryInDebugModeOnly)
{
    QTemporaryDir katalog;
    QFile ini(katalog.filePath(QStringLiteral("debugger.vyn")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[DEBUG]\nAllowDebug=Yes\n");
    ini.close();
    // Points the debug settings and both logs into the temporary folder, so the run leaves nothing
    // behind and does not depend on files of the machine.
    const std::map<QString, QString> sciezki{
        {QStringLiteral("DEBUG_CONFIG_PATH"), ini.fileName()},
        {QStringLiteral("TEXT_LOG_PATH"), katalog.filePath(QStringLiteral("text.log"))},
        {QStringLiteral("SQL_LOG_PATH"), katalog.filePath(QStringLiteral("sql.log"))}};
    TAppDebug debug(&sciezki);
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    auto f = otworz();
    f->show();
    // AppDebug is global and debug is a local object. It is set for the one double click and
    // cleared straight after, so nothing can use the pointer once the test has ended.
    AppDebug = &debug;
    QTest::mouseDClick(f->stxTytul, Qt::LeftButton);
    AppDebug = nullptr;
    ASSERT_EQ(komunikaty.count(), 1);
    const QString sql = f->iqMain->sql();
    EXPECT_TRUE(sql.contains(QStringLiteral("V_T_PV_SPRZEDAZ")));
    // The parameters are listed in key order: T comes before the underscore in the character set,
    // so TITLE precedes the two keys that start with _@. The query text follows exactly as iqMain
    // holds it.
    EXPECT_EQ(komunikaty.lastText(),
              QString(QStringLiteral("iSql:594\nAddParams:\nTITLE = Analiza sprzedaży\n"
                                     "_@MAIN_INDEX = 120\n_@SQL_INDEX = 594\niqMain->SQL->Text:\n\n")
                      + sql));
    QTest::mouseDClick(f->stxTytul, Qt::LeftButton);
    // Still 1: the second double click came after AppDebug was cleared and must not add a message.
    EXPECT_EQ(komunikaty.count(), 1);
}

TEST_F(PivotFrame, SumsPerYearAndMonthEqualSql)
{
    auto f = otworz();
    const PivotEngine *e = f->pvMain->engine();
    // The reference figures: one row for each group, year and month that has sales, so the loop
    // visits the filled cells and leaves empty combinations out.
    const auto sumy =
        wiele(QStringLiteral("SELECT GRUPA, EXTRACT(YEAR FROM DATA), EXTRACT(MONTH FROM DATA), SUM(KWOTA), "
                             "COUNT(ILOSC) FROM V_T_PV_SPRZEDAZ GROUP BY 1, 2, 3"));
    // Keeps the loop from passing on an empty result.
    ASSERT_GT(sumy.size(), 100u);
    for (const QVariantList &s : sumy) {
        // A group is found by the path of its values from the outermost field inwards: a single
        // value for the rows, year then month for the columns. Id 0 is the grand total, so a real
        // group must have a greater one.
        const int wiersz = e->findRowGroup({s[0]});
        const int kolumna = e->findColumnGroup({s[1].toInt(), s[2].toInt()});
        ASSERT_GT(wiersz, 0);
        ASSERT_GT(kolumna, 0);
        // The sums are doubles added up in a different order than in the database, hence the
        // tolerance; the count below is compared exactly.
        EXPECT_NEAR(e->cellValue(wiersz, kolumna, 0).toDouble(), s[3].toDouble(), 1e-6);
        EXPECT_EQ(e->cellValue(wiersz, kolumna, 2).toLongLong(), s[4].toLongLong());
    }
    EXPECT_EQ(e->field(f->pvMainFieldData_Rok).caption, QStringLiteral("Data (Rok)"));
    EXPECT_EQ(e->field(f->trend).caption, QStringLiteral("Kwota - trend"));
    EXPECT_FALSE(e->field(f->kontrahent).visible);   // filter fields wait in the field list
}

TEST_F(PivotFrame, TrendPercentOrAbsoluteWithItsColours)
{
    auto f = otworz();
    // A read-only pointer to the live engine: after each change made through the controls or
    // changeField(), the same pointer gives the new figures.
    const PivotEngine *e = f->pvMain->engine();
    const auto rok = [&](int y) {
        return jeden(QStringLiteral("SELECT SUM(KWOTA) FROM V_T_PV_SPRZEDAZ WHERE EXTRACT(YEAR FROM DATA) = %1").arg(y))
            .value(0)
            .toDouble();
    };
    const int y2013 = e->findColumnGroup({2013}), y2014 = e->findColumnGroup({2014});
    // 2013 has no year before it to compare with, so its trend is null and not 0.
    EXPECT_TRUE(e->cellValue(0, y2013, 1).isNull());
    // The change is taken against the earlier year: sums of 200 and then 250 would give (250 -
    // 200) / 200 * 100 = 25 percent. As an absolute change, checked further down, the same sums
    // would give 50.
    EXPECT_NEAR(e->cellValue(0, y2014, 1).toDouble(), (rok(2014) - rok(2013)) / rok(2013) * 100.0, 1e-6);
    EXPECT_TRUE(e->cellText(0, y2014, 1).endsWith(QStringLiteral(" %")));
    f->cbTrend->setCurrentIndex(1);   // "Ilościowo"
    EXPECT_NEAR(e->cellValue(0, y2014, 1).toDouble(), rok(2014) - rok(2013), 1e-6);
    EXPECT_EQ(e->field(f->trend).displayFormat, QStringLiteral("# ##0.00"));
    // ContentStyle() may return nothing, which means the default style; an empty PivotStyle then
    // takes its place so the colour can still be read.
    const auto kolor = [&](const PivotCell &c) { return f->ContentStyle(c).value_or(PivotStyle()).foreground; };
    const QColor plus = AppLog::GetStyleFromRepository(QStringLiteral("cxsPvSummaryVariationPlus"))->Tekst;
    const QColor minus = AppLog::GetStyleFromRepository(QStringLiteral("cxsPvSummaryVariationMinus"))->Tekst;
    const PivotCell komorka{0, y2014, 1};
    // The expected colour follows the data, so the test does not assume that sales grew. Equal
    // sums count as Plus.
    EXPECT_EQ(kolor(komorka), rok(2014) >= rok(2013) ? plus : minus);
    EXPECT_FALSE(f->ContentStyle({0, y2014, 0}));   // no variation, default style
    // A change of exactly 0 is "Plus": the same month seen twice.
    f->pvMain->engine()->changeField(f->pvMainFieldData_Miesiac, [](PivotField &p) { p.visible = false; });
    // Replaces the years by two artificial columns: the function ignores the date and groups by
    // the row number, even rows in one and odd rows in the other. Each row group then has one
    // change to show, between its two halves.
    f->pvMain->engine()->changeField(f->pvMainFieldData_Rok, [](PivotField &p) {
        p.groupInterval = PivotGroupInterval::Custom;
        p.groupValue = [](int row, const QVariant &) { return QVariant(row % 2); };
    });
    QVariant zero;
    PivotCell zerowa;
    for (const PivotGroup &g : e->rowGroups())
        if (e->cellValue(g.id, 2, 1).isValid() && e->cellValue(g.id, 2, 1).toDouble() == 0) {
            zero = e->cellValue(g.id, 2, 1);
            zerowa = {g.id, 2, 1};
        }
    if (zero.isValid()) {
        EXPECT_EQ(kolor(zerowa), plus);
    }
    // Unticked: the trend field is hidden and the kind disabled.
    f->clbTrend->setChecked(false);
    EXPECT_FALSE(e->field(f->trend).visible);
    EXPECT_FALSE(f->cbTrend->isEnabled());
}

TEST_F(PivotFrame, TopThreeWithTheRestAndSortBySummaryEqualSql)
{
    auto f = otworz();
    f->show();
    PivotEngine *e = f->pvMain->engine();
    ASSERT_EQ(f->cbSort->itemText(0), QStringLiteral("Data (Rok)"));
    // The entry is looked up by its caption because the date fields come before it in the list.
    const int grupa = f->cbSort->findText(QStringLiteral("Grupa"));
    ASSERT_GE(grupa, 0);
    f->cbSort->setCurrentIndex(grupa);
    ASSERT_EQ(f->cbSortBy->itemText(1), QStringLiteral("Kwota"));
    f->cbSortBy->setCurrentIndex(1);
    // Carries the choice made in the two combo boxes into the pivot field. The direction is still
    // ascending; the click on the header below changes it.
    f->SortSettingsWrite();
    // Descending by a click on the field's header.
    auto *naglowek = qobject_cast<QToolButton *>(f->pvMain->fieldHeader(f->grupa));
    ASSERT_TRUE(naglowek);
    naglowek->click();
    // Lets work queued by the click finish before the order is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(e->field(f->grupa).sortOrder, Qt::DescendingOrder);
    const auto kolejnosc =
        wiele(QStringLiteral("SELECT GRUPA, SUM(KWOTA) FROM V_T_PV_SPRZEDAZ GROUP BY 1 ORDER BY 2 DESC"));
    // rowRoot().children holds group ids in display order, and an id is also the position in
    // rowGroups(), hence the double lookup.
    for (size_t i = 0; i < kolejnosc.size(); ++i)
        EXPECT_EQ(e->rowGroups()[size_t(e->rowRoot().children[i])].text, kolejnosc[i][0].toString());
    ASSERT_TRUE(f->FieldHeaderStyle(f->grupa));
    EXPECT_TRUE(f->FieldHeaderStyle(f->grupa)->font->bold());
    // The style and the header widget are both checked, because a correct style would not show
    // that it was applied.
    EXPECT_TRUE(f->pvMain->fieldHeader(f->grupa)->font().bold());

    f->sedTopValues->setValue(3);
    f->clbTopValues->click();
    // The three largest groups and one more that gathers the rest.
    ASSERT_EQ(e->rowRoot().children.size(), 4u);
    // Starts from the total and loses each top group in the loop. With a total of 100 and top
    // groups of 40, 30 and 20, the last group must show 10.
    double reszta = jeden(QStringLiteral("SELECT SUM(KWOTA) FROM V_T_PV_SPRZEDAZ")).value(0).toDouble();
    for (size_t i = 0; i < 3; ++i) {
        const int g = e->rowRoot().children[i];
        EXPECT_NEAR(e->cellValue(g, 0, 0).toDouble(), kolejnosc[i][1].toDouble(), 1e-6);
        reszta -= kolejnosc[i][1].toDouble();
    }
    // The rest stays last although the order is by size, so it is expected at index 3 whatever its
    // sum.
    const PivotGroup &pozostale = e->rowGroups()[size_t(e->rowRoot().children[3])];
    EXPECT_EQ(pozostale.text, QStringLiteral("Pozostałe"));
    EXPECT_NEAR(e->cellValue(pozostale.id, 0, 0).toDouble(), reszta, 1e-6);
    // The controls read the field back.
    f->cbSort->setCurrentIndex(0);
    // The year field has no limit of its own, so the control has to show 0 and not keep the 3 that
    // belongs to Grupa. Going back to Grupa must bring the 3, the tick and the summary back.
    EXPECT_EQ(f->sedTopValues->value(), 0);
    f->cbSort->setCurrentIndex(grupa);
    EXPECT_EQ(f->sedTopValues->value(), 3);
    EXPECT_TRUE(f->clbTopValues->isChecked());
    EXPECT_EQ(f->cbSortBy->currentIndex(), 1);
}

TEST_F(PivotFrame, SortControlsDisabledButVisibleWithEverySortFieldInTheFilterArea)
{
    auto f = otworz();
    f->show();
    // Takes every sort field out of rows and columns, the date fields of the base class included,
    // which leaves the list of cbSort empty.
    for (int pole : f->SortFields)
        f->pvMain->dropField(pole, PivotArea::Filter);
    EXPECT_EQ(f->cbSort->count(), 0);
    for (QWidget *w : std::initializer_list<QWidget *>{f->cbSort, f->cbSortBy, f->sedTopValues, f->clbTopValues}) {
        EXPECT_FALSE(w->isEnabled());
        // isVisible() is true for a control inside a shown window alone, so this check depends on
        // the show() at the start.
        EXPECT_TRUE(w->isVisible());
    }
    // -1 stands for no field at that position of the list. Once Grupa is back in the rows, it is
    // the one entry and position 0 leads to it.
    EXPECT_EQ(f->GetSortField(0), -1);
    f->pvMain->dropField(f->grupa, PivotArea::Row);
    EXPECT_TRUE(f->cbSort->isEnabled());
    EXPECT_EQ(f->GetSortField(0), f->grupa);
}

TEST_F(PivotFrame, FilterWarningFollowsTheFilters)
{
    auto f = otworz();
    f->show();
    EXPECT_FALSE(f->sbFilters->isVisible());
    // filterValues holds the values left out, not the ones kept, so K1 here must match KONTRAHENT
    // <> 'K1' in SQL. The field is not visible in the grid and filters all the same.
    f->pvMain->engine()->changeField(f->kontrahent, [](PivotField &p) { p.filterValues = {QStringLiteral("K1")}; });
    EXPECT_TRUE(f->IsFiltering());
    EXPECT_TRUE(f->sbFilters->isVisible());
    const int bez =
        jeden(QStringLiteral("SELECT COUNT(*) FROM V_T_PV_SPRZEDAZ WHERE KONTRAHENT <> 'K1'")).value(0).toInt();
    // The cell of both grand totals covers every row that passes the filters, so its row list can
    // be compared with the count from SQL.
    EXPECT_EQ(f->pvMain->engine()->cellRows(0, 0).size(), size_t(bez));
    f->sbFilters->click();
    EXPECT_FALSE(f->IsFiltering());
    EXPECT_FALSE(f->sbFilters->isVisible());
}

TEST_F(PivotFrame, DrillDownListsTheCellsRowsWithFooterCountAndSum)
{
    auto f = otworz();
    const PivotEngine *e = f->pvMain->engine();
    const int wiersz = e->findRowGroup({QStringLiteral("Oleje")});
    const int kolumna = e->findColumnGroup({2014, 3});
    ASSERT_GT(wiersz, 0);
    ASSERT_GT(kolumna, 0);
    const QVariantList sql =
        jeden(QStringLiteral("SELECT COUNT(*), SUM(KWOTA) FROM V_T_PV_SPRZEDAZ WHERE GRUPA = 'Oleje' "
                             "AND EXTRACT(YEAR FROM DATA) = 2014 AND EXTRACT(MONTH FROM DATA) = 3"));
    // No grid has -1 rows, so the comparison at the end fails if the window never reaches the
    // function below.
    int wiersze = -1;
    QString suma, ile;
    // Receives the finished window in place of showing it. The figures are copied to the locals,
    // as the window need not outlive the call.
    f->PokazOknoSzczegolow = [&](QDialog &okno) {
        auto *siatka = okno.findChild<GridTableView *>(QStringLiteral("tvDrillDown"));
        ASSERT_TRUE(siatka);
        wiersze = siatka->rowCount();
        // Footer entries are told apart by their kind, so their order does not matter to the test.
        for (int i = 0; i < int(siatka->footerSummaries().size()); ++i) {
            if (siatka->footerSummaries()[size_t(i)].kind == SummaryKind::Sum)
                suma = siatka->footerText(i);
            else
                ile = siatka->footerText(i);
        }
        for (int r = 0; r < siatka->rowCount(); ++r)
            EXPECT_EQ(siatka->value(r, siatka->columnIndex(QStringLiteral("pvMainGRUPA"))).toString(),
                      QStringLiteral("Oleje"));
    };
    f->DrillData({wiersz, kolumna, 0});
    EXPECT_EQ(wiersze, sql[0].toInt());
    EXPECT_EQ(suma, vyn::rtl::formatFigure(vyn::rtl::Figure::Money, sql[1].toDouble())) << "as the amounts' cells";
    // The words are part of the number format, so the footer reads as a count with its unit.
    EXPECT_EQ(ile, vyn::rtl::FormatFloat(QStringLiteral("# ##0 pozycji"), sql[0].toDouble()));
}

TEST_F(PivotFrame, TitleWithoutTheLayoutPart)
{
    // The value is "0" on purpose: the parameter works by being present, as the row count at the
    // end of the test shows.
    auto f = otworz({{QStringLiteral("_@NO_SYS_RECORDS"), QStringLiteral("0")}});
    EXPECT_EQ(f->stxTytul->text(), QStringLiteral("Analiza sprzedaży"));
    EXPECT_EQ(f->getTitle(), QStringLiteral("Analiza sprzedaży"));
    // The layout part starts at the last opening bracket. The [x] inside the title is therefore
    // kept, and the text from "[ Układ 1" on is dropped.
    f->stxTytul->setText(QStringLiteral("Analiza [x] sprzedaży[ Układ 1 ]"));
    EXPECT_EQ(f->getTitle(), QStringLiteral("Analiza [x] sprzedaży"));
    // Any _@NO_SYS_RECORDS hides the system rows.
    EXPECT_EQ(f->pvMain->engine()->sourceRowCount(),
              jeden(QStringLiteral("SELECT COUNT(*) FROM V_T_PV_SPRZEDAZ WHERE SYSTEMOWY = 0")).value(0).toInt());
}

TEST_F(PivotFrame, ExportsOfTheExpandedGridReadBack)
{
    auto f = otworz();
    // Collapsed first, so that month names found in the files prove that the export opened the
    // groups by itself.
    f->pvMain->collapseAll();
    const QString folder = QDir(testConfigFolder()).filePath(QStringLiteral("eksport"));
    QDir().mkpath(folder);
    // Never shown: it has to exist so that the message about the saved file has a status bar to
    // appear in.
    QMainWindow glowne;   // the program's main window, whose status bar says where the file went
    QStringList filtry;
    QStringList proponowane;
    const char *const rozszerzenia[] = {"txt", "html", "xlsx", "xml"};
    for (int format = 1; format <= 4; ++format) {
        // Formats count from 1 and the array from 0, so format 3 takes "xlsx".
        const QString plik =
            QDir(folder).filePath(QStringLiteral("pivot.") + QString::fromLatin1(rozszerzenia[format - 1]));
        // A file left by an earlier run would satisfy the check that the export created one.
        QFile::remove(plik);
        // Stands for the file dialog: it records what was proposed and answers with this round's
        // path. It is set again in each round because it refers to plik, which lives for one
        // round.
        f->WybierzPlikEksportu = [&](const QString &proponowany, const QString &filtr) {
            filtry << filtr;
            proponowane << proponowany;
            return plik;
        };
        f->Eksportuj(format);
        ASSERT_TRUE(QFile::exists(plik)) << format;
        EXPECT_EQ(glowne.statusBar()->currentMessage(),
                  QStringLiteral("Zapisano plik: ") + QDir::toNativeSeparators(plik));
        // A workbook is a compressed package, so its texts cannot be found by searching the bytes;
        // it is opened as a workbook and the first column is read.
        if (format == 3) {
            vyn::workbook::Workbook book;
            ASSERT_TRUE(book.open(plik)) << book.errorString().toStdString();
            const vyn::workbook::Sheet *sheet = book.sheet(book.sheetNames().value(0));
            ASSERT_TRUE(sheet);
            QStringList kolumna0;
            for (const vyn::workbook::Row &r : sheet->rows)
                kolumna0 << r.value(0);
            EXPECT_TRUE(kolumna0.contains(QStringLiteral("Oleje")));
            EXPECT_TRUE(kolumna0.contains(QStringLiteral("SUMA")));
            continue;
        }
        QFile plikTekstu(plik);
        ASSERT_TRUE(plikTekstu.open(QIODevice::ReadOnly));
        const QString tekst = QString::fromUtf8(plikTekstu.readAll());
        for (const char *s : {"Oleje", "Łańcuchy", "2014", "Styczeń", "SUMA"})
            EXPECT_TRUE(tekst.contains(QString::fromUtf8(s))) << format << " " << s;   // months too: expanded
    }
    EXPECT_EQ(filtry,
              (QStringList{QStringLiteral("Plik tekstowy (*.txt)"), QStringLiteral("Plik HTML (*.html)"),
                           QStringLiteral("Plik programu Excel (*.xlsx)"), QStringLiteral("Plik XML (*.xml)")}));
    // Each proposes the analysis's title in the user's documents folder, never the program's.
    const QDir dokumenty(vyn::rtl::documentsFolder());
    EXPECT_EQ(proponowane,
              (QStringList{dokumenty.filePath(QStringLiteral("Analiza sprzedaży.txt")),
                           dokumenty.filePath(QStringLiteral("Analiza sprzedaży.html")),
                           dokumenty.filePath(QStringLiteral("Analiza sprzedaży.xlsx")),
                           dokumenty.filePath(QStringLiteral("Analiza sprzedaży.xml"))}));
    // The opening of the groups was for the export alone: the user's grid must look as it did
    // before.
    EXPECT_FALSE(f->pvMain->collapsedGroups(PivotAxis::Columns).isEmpty());   // the grid stays collapsed
    EXPECT_TRUE(f->pvMain->areaWidget(PivotArea::Data)->isVisibleTo(f.get()));

    // Without rows the menu exports nothing.
    auto pusta = otworz({{QStringLiteral("DATE_FROM"), vyn::rtl::DateToStr(QDate(2030, 1, 1))}});
    bool zapytano = false;
    // An empty name would end the export as a cancelled dialog, but the flag shows more: without
    // rows the question is not asked at all.
    pusta->WybierzPlikEksportu = [&](const QString &, const QString &) {
        zapytano = true;
        return QString();
    };
    for (QAction *a : pusta->pmEksport->actions())
        a->trigger();
    EXPECT_FALSE(zapytano);
}

TEST_F(PivotFrame, FieldTableSetsEachRowsAreaFormatCaptionAndTraits)
{
    auto f = otworz();
    // Counted beforehand, since AfterCreate() has already filled both lists and the table is to
    // add to them.
    const std::size_t trendy = f->TrendFields.size();
    const std::size_t sortowane = f->SortFields.size();
    // One row for each case of the table: a header field, a data field named after its column, a
    // hidden field, one kept on the field list, and a row that points at an existing date field
    // instead of creating one.
    const pv::TxPolePivota tabela[] = {
        {"pvfGRUPA2", "GRUPA", PivotArea::Column, 1, pv::obNaglowki, "", "Grupa druga", pv::cpSortowane | pv::cpBezSum},
        {"", "KWOTA", PivotArea::Data, 3, pv::obDane, "# ##0.00", "", pv::cpTrend, "cxerKwota", SummaryKind::Average},
        {"pvfUKRYTE", "ID", PivotArea::Filter, -1, 0, "", "", pv::cpUkryte},
        {"pvfNA_LISCIE", "ID", PivotArea::Filter, -1, 0, "", "", pv::cpNaLiscie | pv::cpZmiana},
        {.nazwa = "", .kolumna = "", .obszar = PivotArea::Row, .indeks = 5, .data = &TxfmPivot::pvMainFieldData_Dzien},
    };
    const std::map<QString, int> pola = f->DodajPolaTabeli(tabela);
    // Five rows but four entries: the row with a member pointer rearranges pvMainFieldData_Dzien
    // and is not in the map of new fields. The row with an empty name is found as pvMainKWOTA, the
    // prefix followed by the column.
    ASSERT_EQ(pola.size(), 4u);
    const PivotEngine *e = f->pvMain->engine();
    const PivotField &grupa = e->field(pola.at(QStringLiteral("pvfGRUPA2")));
    EXPECT_EQ(grupa.fieldName, QStringLiteral("GRUPA"));
    EXPECT_EQ(grupa.area, PivotArea::Column);
    EXPECT_EQ(grupa.areaIndex, 1);
    // obNaglowki lets a field move between rows, columns and filter, while obDane further down
    // allows data and filter.
    EXPECT_EQ(grupa.allowedAreas, PivotAreas(PivotArea::Row) | PivotArea::Column | PivotArea::Filter);
    EXPECT_EQ(grupa.caption, QStringLiteral("Grupa druga"));
    EXPECT_FALSE(grupa.totalsVisible);
    EXPECT_EQ(grupa.variation, PivotVariation::None);
    const PivotField &kwota = e->field(pola.at(QStringLiteral("pvMainKWOTA")));
    EXPECT_EQ(kwota.allowedAreas, PivotAreas(PivotArea::Data) | PivotArea::Filter);
    EXPECT_EQ(kwota.displayFormat, QStringLiteral("# ##0.00"));
    EXPECT_EQ(kwota.variation, PivotVariation::Percent);
    EXPECT_EQ(kwota.summary, SummaryKind::Average);
    // The pointers are compared, so the field must use the shared repository item and not a copy
    // of it.
    EXPECT_EQ(kwota.repositoryItem.data(), TAppRepozytoria::cxerMain().get(QStringLiteral("cxerKwota")));
    EXPECT_TRUE(kwota.totalsVisible);
    const PivotField &ukryte = e->field(pola.at(QStringLiteral("pvfUKRYTE")));
    EXPECT_FALSE(ukryte.visible);
    // A cpUkryte field has no area it may be dropped on, so the user cannot bring it into the
    // grid. With cpNaLiscie the field is hidden too but may go to any area.
    EXPECT_EQ(ukryte.allowedAreas, PivotAreas());
    const PivotField &naLiscie = e->field(pola.at(QStringLiteral("pvfNA_LISCIE")));
    EXPECT_FALSE(naLiscie.visible);
    EXPECT_EQ(naLiscie.allowedAreas,
              PivotAreas(PivotArea::Row) | PivotArea::Column | PivotArea::Filter | PivotArea::Data);
    // cpZmiana gives the field the same change in percent as cpTrend does, but the size of
    // TrendFields below shows that it stays out of the trend switch.
    EXPECT_EQ(naLiscie.variation, PivotVariation::Percent);
    const PivotField &dzien = e->field(f->pvMainFieldData_Dzien);
    EXPECT_EQ(dzien.area, PivotArea::Row);
    EXPECT_EQ(dzien.areaIndex, 5);
    // Only the trend row joins the trend switch, only the sorted one the sort list.
    ASSERT_EQ(f->TrendFields.size(), trendy + 1);
    EXPECT_EQ(f->TrendFields.back(), pola.at(QStringLiteral("pvMainKWOTA")));
    ASSERT_EQ(f->SortFields.size(), sortowane + 1);
    EXPECT_EQ(f->SortFields.back(), pola.at(QStringLiteral("pvfGRUPA2")));
}

TEST_F(PivotFrame, FieldListHoldsTheHiddenFields)
{
    auto f = otworz();
    f->show();
    f->ShowCustomizationForm();
    QWidget *lista = f->pvMain->fieldList();
    EXPECT_TRUE(lista->isVisible());
    EXPECT_TRUE(f->CustomizationSized);
    QWidget *kontrahent = f->pvMain->fieldHeader(f->kontrahent);
    ASSERT_TRUE(kontrahent);
    // Headers of hidden fields are children of the list; the parent is what tells where a header
    // lives.
    EXPECT_EQ(kontrahent->parentWidget(), lista);
    f->pvMain->dropField(f->kontrahent, PivotArea::Row, 1);
    EXPECT_TRUE(f->pvMain->engine()->field(f->kontrahent).visible);
    // The header is asked for again after the drop instead of using the earlier pointer, as the
    // grid may have built a new one.
    EXPECT_NE(f->pvMain->fieldHeader(f->kontrahent)->parentWidget(), lista);
}

// The texts of the first page of the grid's print preview.
QStringList wydrukSiatki(TxfmPivot &f)
{
    // Opens the print preview, reads it and closes it in one call. Should no preview appear, the
    // list comes back empty and the callers' checks fail.
    zarejestrujWydruk();
    QStringList strona;
    const vyn::test::DialogsRunTheirOwnLoop petla;   // the timer answers the window
    // Queued before DrukujGrid(), which does not return while the preview is open. The timer fires
    // inside the preview's own event loop, copies the texts and rejects the window, and that lets
    // the call below return.
    QTimer::singleShot(0, [&strona] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *podglad = qobject_cast<TvynPodgladWydruku *>(w); podglad && podglad->isVisible()) {
                strona = podglad->raport().texts(0);
                podglad->reject();
            }
    });
    f.DrukujGrid();
    return strona;
}

TEST_F(PivotFrame, PrintsThePivotThroughPrintGridWithoutTheDataFieldCaptions)
{
    // The title the frame shows (its own, before the launcher's), the row field over its rows.
    auto f = otworz({{QStringLiteral("_@TITLE"), QStringLiteral("Sprzedaż wg grup")}});
    // Leaves the years as the one column field, so each year is the header of several data columns
    // and the count of "2013" can tell a merged header from a repeated one.
    f->pvMain->engine()->changeField(f->pvMainFieldData_Miesiac, [](PivotField &p) { p.visible = false; });
    const QStringList strona = wydrukSiatki(*f);
    const QString tekst = strona.join(u'\n');
    EXPECT_EQ(strona.count(QStringLiteral("2013")), 1);   // a merged header prints once
    for (const char *s : {"Analiza sprzedaży", "Grupa", "Oleje", "Łożyska", "2013", "SUMA"})
        EXPECT_TRUE(tekst.contains(QString::fromUtf8(s))) << s << "\n" << tekst.toStdString();
    EXPECT_FALSE(tekst.contains(QStringLiteral("Kwota - trend")));   // HIDE_DATAFIELDS
}

TEST_F(PivotFrame, PrintWithoutColumnFieldsKeepsTheDataCaptionsOverTheirColumns)
{
    auto f = otworz();
    // With both date fields hidden there is no column header left to print, so the data captions
    // must stay; otherwise nothing would say what the columns hold.
    for (int pole : {f->pvMainFieldData_Rok, f->pvMainFieldData_Miesiac})
        f->pvMain->engine()->changeField(pole, [](PivotField &p) { p.visible = false; });
    const QString tekst = wydrukSiatki(*f).join(u'\n');
    for (const char *s : {"Analiza sprzedaży", "Grupa", "Kwota", "Kwota - trend", "Ilość", "Oleje"})
        EXPECT_TRUE(tekst.contains(QString::fromUtf8(s))) << s << "\n" << tekst.toStdString();

    // A single data field names its column.
    for (int pole : {f->trend, f->ilosc})
        f->pvMain->engine()->changeField(pole, [](PivotField &p) { p.visible = false; });
    const QStringList jedno = wydrukSiatki(*f);
    EXPECT_TRUE(jedno.contains(QStringLiteral("Kwota"))) << jedno.join(u'\n').toStdString();
    EXPECT_TRUE(jedno.contains(QStringLiteral("Grupa"))) << jedno.join(u'\n').toStdString();
}

TEST_F(PivotFrame, ChartPageFollowsTheGridOnlyWhileShownAndPrints)
{
    auto f = otworz({{QStringLiteral("_@TITLE"), QStringLiteral("Wykres sprzedaży")}});
    f->show();
    const PivotEngine *e = f->pvMain->engine();
    EXPECT_EQ(f->cxgrChart->model(), nullptr);   // not connected while hidden
    // Switching to the page connects the chart. The checks below read figures that come from the
    // grid's engine, so they make sense only after this step.
    f->pcMain->setCurrentWidget(f->tsWykres);
    ASSERT_NE(f->cxgrChart->model(), nullptr);
    // Categories from the columns: years and months; a series per group.
    EXPECT_EQ(f->cxgrChart->categoryCount(), 36);
    // One series for each product group. The 36 categories above are three years of twelve months.
    EXPECT_EQ(f->cxgrChart->seriesCount(), 5);
    const int oleje = e->findRowGroup({QStringLiteral("Oleje")});
    const int styczen2014 = e->findColumnGroup({2014, 1});
    // Series and categories are looked up by their text, because the chart's positions are not the
    // group ids of the engine; -1 means not found and stops the test.
    int seria = -1;
    for (int i = 0; i < f->cxgrChart->seriesCount(); ++i)
        if (f->cxgrChart->series(i).displayText == u"Oleje")
            seria = i;
    ASSERT_GE(seria, 0);
    int kategoria = -1;
    // A category joins the path of its column group from the outside in, so January 2014 reads
    // "2014 Styczeń".
    for (int i = 0; i < f->cxgrChart->categoryCount(); ++i)
        if (f->cxgrChart->categoryText(i) == u"2014 Styczeń")
            kategoria = i;
    ASSERT_GE(kategoria, 0);
    EXPECT_NEAR(f->cxgrChart->value(seria, kategoria), e->cellValue(oleje, styczen2014, 0).toDouble(), 1e-6);
    // The chart's own kinds read in Polish.
    const auto *wybor = f->cxgrChart->findChild<QComboBox *>(QStringLiteral("chartDiagramSelector"));
    ASSERT_NE(wybor, nullptr);
    QStringList kinds;
    for (int i = 0; i < wybor->count(); ++i)
        kinds << wybor->itemText(i);
    EXPECT_EQ(kinds.join(u'|'), QStringLiteral("Kolumnowy|Słupkowy|Liniowy|Warstwowy|Kołowy"));
    QCoreApplication::processEvents();
    vyn::test::saveScreenshot(f.get(), QStringLiteral("pivot_wykres"));
    // Categories from the rows.
    f->cbUklad->setCurrentIndex(1);
    // Turned round: the five product groups become the categories.
    EXPECT_EQ(f->cxgrChart->categoryCount(), 5);
    // Selected cells only.
    f->ckZaznaczone->setChecked(true);
    // A single selected cell leaves a single category and a single series. The ids found earlier
    // still hold, since the pivot itself has not changed.
    f->pvMain->selectCell({oleje, styczen2014, 0});
    EXPECT_EQ(f->cxgrChart->categoryCount(), 1);
    EXPECT_EQ(f->cxgrChart->seriesCount(), 1);
    // Diagrams by index, anything else the area diagram.
    const ChartDiagram rodzaje[] = {ChartDiagram::Area, ChartDiagram::Bar, ChartDiagram::Column, ChartDiagram::Line,
                                    ChartDiagram::Pie};
    for (int i = 0; i < 5; ++i) {
        f->cbRodzajWykresu->setCurrentIndex(i);
        EXPECT_EQ(f->cxgrChart->activeDiagram(), rodzaje[i]) << i;
    }
    // Printed through PRINT_GRID: the title the frame shows over the chart's picture.
    zarejestrujWydruk();
    QStringList strona;
    bool obraz = false;
    const vyn::test::DialogsRunTheirOwnLoop petla;   // the timer answers the window
    // Works like the timer in wydrukSiatki(), but also looks for a picture: the chart is printed
    // as an image, so texts alone would not show that it is there.
    QTimer::singleShot(0, [&] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *podglad = qobject_cast<TvynPodgladWydruku *>(w); podglad && podglad->isVisible()) {
                strona = podglad->raport().texts(0);
                for (const auto &m : podglad->raport().sheets.value(0).memos)
                    obraz = obraz || !m.picture().isNull();
                podglad->reject();
            }
    });
    f->PrintChart();
    EXPECT_TRUE(strona.contains(QStringLiteral("Analiza sprzedaży"))) << strona.join(u'\n').toStdString();
    EXPECT_TRUE(obraz);
    // Back on the data page the chart lets go.
    f->pcMain->setCurrentWidget(f->tsDane);
    EXPECT_EQ(f->cxgrChart->model(), nullptr);
}

TEST_F(PivotFrame, DetailsStripShowsTheRowsOfThePressedCell)
{
    auto bez = otworz();
    // The call must do nothing here and leave DetailsShown false, because this analysis did not
    // show paDetails.
    bez->Szczegoly();   // no strip in this analysis: nothing happens
    EXPECT_FALSE(bez->DetailsShown);

    auto f = otworz({{QStringLiteral("SZCZEGOLY"), QStringLiteral("1")}});
    f->show();
    EXPECT_FALSE(f->pcDetails->isVisible());
    // The first caption names the F8 key; the one set after hiding the strip again, checked at the
    // end, does not.
    EXPECT_EQ(f->sbPokaz->text(), QStringLiteral("P O K A Ż   S Z C Z E G Ó Ł Y   [ F8 ]"));
    f->Szczegoly();
    EXPECT_TRUE(f->DetailsShown);
    EXPECT_TRUE(f->pcDetails->isVisible());
    EXPECT_GT(f->paDetails->height(), f->paShowDetails->height());
    EXPECT_EQ(f->sbPokaz->text(), QStringLiteral("U K R Y J   S Z C Z E G Ó Ł Y"));
    const PivotEngine *e = f->pvMain->engine();
    const PivotCell komorka{e->findRowGroup({QStringLiteral("Śruby")}), e->findColumnGroup({2015, 6}), 0};
    // The place is a point: x is the column and y the row of the table model, so they are swapped
    // for index(row, column) below. A cell not in the table would give a negative x.
    const QPoint miejsce = f->pvMain->tablePosition(komorka);
    ASSERT_GE(miejsce.x(), 0);
    QTableView *tabela = f->pvMain->tableView();
    const QModelIndex indeks = tabela->model()->index(miejsce.y(), miejsce.x());
    // visualRect() is useful for a cell inside the viewport alone; without scrolling, the press
    // for a column far to the right would miss it.
    tabela->scrollTo(indeks);
    // A press is enough, with no release: the strip follows the pressed cell.
    QTest::mousePress(tabela->viewport(), Qt::LeftButton, {}, tabela->visualRect(indeks).center());
    EXPECT_EQ(size_t(f->tvMain->rowCount()), e->cellRows(komorka.rowGroup, komorka.columnGroup).size());
    // The next step selects two rows, so the cell must have at least two.
    ASSERT_GT(f->tvMain->rowCount(), 1);
    f->tvMain->selectRow(0, false);
    // The second argument keeps the row selected before, so both ids are returned.
    f->tvMain->selectRow(1, true);
    const QStringList id = f->GetDetailsIds().split(u',');
    ASSERT_EQ(id.size(), 2);
    // Each id is checked against the database with the group in the condition, which shows that it
    // is the row's key and belongs to the pressed cell.
    for (const QString &i : id)
        EXPECT_EQ(
            liczbaWierszy(QStringLiteral("SELECT COUNT(*) FROM V_T_PV_SPRZEDAZ WHERE GRUPA = 'Śruby' AND ID = ") + i),
            1);
    f->Szczegoly();
    EXPECT_FALSE(f->pcDetails->isVisible());
    EXPECT_EQ(f->sbPokaz->text(), QStringLiteral("P O K A Ż   S Z C Z E G Ó Ł Y"));
}

// ---- saved layouts ----

namespace {

// Runs one statement and commits it at once, so the change is visible to whichever transaction
// reads the layouts next. The assertion leaves this helper alone, not the test that called it.
void sql(const QString &tekst)
{
    ASSERT_GT(AppDM->DbT->ModSql(tekst), 0) << tekst.toStdString();
    AppDM->DbT->CommitTrans();
}

QString literal(const QString &tekst)
{
    // Puts the text in single quotes and doubles those inside it: it's becomes 'it''s'.
    return vyn::rtl::sqlQuoted(tekst, QStringLiteral("'"), QStringLiteral("''"));
}

// The attachment logic of layouts over the real tables: a new layout takes the carrier file's text
// and the name `nazwa` (or is cancelled), the owner is the logged-in user; slot 3 replaces the text.
class LogikaUkladow : public TLog
{
public:
    // Connects slot 3 to zmienPlik(), the operation used when a layout is saved over an existing
    // one.
    LogikaUkladow() : TLog(IDX("MI_ZLC")) { UstawOperacje(3, &LogikaUkladow::zmienPlik); }

    int Dodaj(TAppMapa *params, TAppMapa *, QWidget *) override
    {
        // Stored before the cancel check, so a test can also inspect what a cancelled save was
        // called with.
        parametry = *params;
        if (anuluj)
            return -1;
        QFile f(params->at(QStringLiteral("_FILE_NAME")));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        // Ids follow from one counter: the first layout gets header 101 and id 201, the second 102
        // and 202. The counter belongs to the fixture and starts at 0 in each test, which fits the
        // emptied tables.
        const int naglowek = ++licznik + 100;
        const int id = licznik + 200;
        sql(QStringLiteral("INSERT INTO ZALACZNIKI_NAGLOWKI (ID, MI, ID_REKORDU) VALUES (%1, %2, 1)")
                .arg(naglowek)
                .arg(params->at(QStringLiteral("MI"))));
        // Optional: the pivots opened by otworz() need not send it, and NULL is then stored.
        const auto prezentacja = params->find(QStringLiteral("PREZENTACJA"));
        // One pass of arg(): the texts may hold "%1".
        sql(QStringLiteral("INSERT INTO ZALACZNIKI (ID, FK_ZLC_ZNG, KOD, STATUS, FK_ZLC_UZT_WLASCICIEL, NAZWA_PLIKU, "
                           "PLIK_INI, PREZENTACJA) VALUES (%1, %2, %3, %4, %5, %6, %7, %8)")
                .arg(QString::number(id), QString::number(naglowek), literal(nazwa),
                     domyslny ? QStringLiteral("1") : QStringLiteral("0"),
                     AppLog::vynValue(&AppData->Uzytkownik(), QStringLiteral("ID")),
                     literal(QFileInfo(f.fileName()).fileName()), literal(QString::fromUtf8(f.readAll())),
                     prezentacja == params->end() ? QStringLiteral("NULL") : literal(prezentacja->second)));
        // The new id tells the caller that the layout was saved; the cancelled case above returns
        // -1.
        return id;
    }
    int Edytuj(int id, TAppMapa *, TAppMapa *, QWidget *) override
    {
        // Just records the call, so a test can show that editing was or was not reached.
        edytowane.push_back(id);
        return id;
    }
    int zmienPlik(TAppMapa *params, QWidget *, int id, TAppMapa *)
    {
        QFile f(params->at(QStringLiteral("FILE_PATH")));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        // Both values go in through a single arg() call for the same reason as in Dodaj(): the
        // file's text may hold "%2".
        sql(QStringLiteral("UPDATE ZALACZNIKI SET PLIK_INI = %1 WHERE ID = %2")
                .arg(literal(QString::fromUtf8(f.readAll())), QString::number(id)));
        ++zmiany;
        return 1;
    }

    // Tests change these switches between saves; Dodaj() reads them at each call, so they apply to
    // the next new layout and not to those already stored.
    QString nazwa = QStringLiteral("Układ A");
    bool anuluj = false;
    bool domyslny = false;
    int licznik = 0;
    int zmiany = 0;
    TAppMapa parametry;
    std::vector<int> edytowane;
};

// What a layout holds of a grid, as text.
QStringList uklad(const PivotGrid &grid)
{
    // Builds one line for each field and adds the collapsed row groups, so two grids can be
    // compared as lists. Filters enter by the number of their values, and collapsed column groups
    // are not part of the text.
    const PivotEngine *e = grid.engine();
    QStringList s;
    for (int i = 0; i < e->fieldCount(); ++i) {
        const PivotField &p = e->field(i);
        s << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8")
                 .arg(p.name)
                 .arg(int(p.area))
                 .arg(p.areaIndex)
                 .arg(p.visible)
                 .arg(p.topValueCount)
                 .arg(p.topValueShowOthers)
                 .arg(p.sortBySummary)
                 .arg(p.filterValues.size());
    }
    return s + grid.collapsedGroups(PivotAxis::Rows);
}

class Uklady : public PivotFrame
{
protected:
    void SetUp() override
    {
        // The base version sets user 7, whose number appears in the expected file names and as the
        // owner of new layouts.
        PivotFrame::SetUp();
        // The registries are global and outlive a test, so the table and the view are placed by
        // the first test that finds them missing.
        if (!AppIF->Tables.Val(IDX("MI_ZLC")))
            common_db::place("MI_ZLC", "ZALACZNIKI",
                             common_db::fields({{"ID", dbfInteger},
                                                {"KOD", dbfText},
                                                {"NAZWA_PLIKU", dbfText},
                                                {"PLIK_INI", dbfText},
                                                {"FK_ZLC_UZT_WLASCICIEL", dbfInteger},
                                                {"STATUS", dbfInteger}}));
        if (!AppIF->Views.Val(IDX("MI_ZLC")))
            common_db::place("MI_ZLC", "V_ZALACZNIKI",
                             common_db::fields({{"ID", dbfInteger},
                                                {"MI", dbfInteger},
                                                {"ID_REKORDU", dbfInteger},
                                                {"KOD", dbfText},
                                                {"ZDJECIE_ASORTYMENTU", dbfInteger},
                                                {"FK_ZLC_UZT_WLASCICIEL", dbfInteger},
                                                {"STATUS", dbfInteger},
                                                {"NAJNOWSZY", dbfInteger},
                                                {"PREZENTACJA", dbfText}}),
                             true);
        // Each test starts without layouts: the menu counts its entries and a default one would
        // load by itself.
        usunUklady();
        // The registry gets the address of a fixture member. TearDown() has to replace it with
        // nullptr before the fixture is destroyed.
        AppIF->Logs.InsOvr(IDX("MI_ZLC"), &logika);
        AppDM->iniUstawienia =
            std::make_unique<vyn::rtl::IniFile>(testConfigFolder() + QStringLiteral("/dgr/dgrcol_7.vyn"));
        komunikaty = std::make_unique<MessageRecorder>(MessageRecorder::Expecting);
    }
    // A default layout left behind would be loaded by every later frame of the program.
    void TearDown() override
    {
        AppIF->Logs.InsOvr(IDX("MI_ZLC"), nullptr);
        usunUklady();
    }

    static void usunUklady()
    {
        // The layouts go first because each refers to its header through FK_ZLC_ZNG.
        sql(QStringLiteral("DELETE FROM ZALACZNIKI"));
        sql(QStringLiteral("DELETE FROM ZALACZNIKI_NAGLOWKI"));
    }

    QStringList teksty() const { return komunikaty->texts(); }

    LogikaUkladow logika;
    std::unique_ptr<MessageRecorder> komunikaty;
};

}   // namespace

TEST_F(Uklady, FileNameOfTheUserAndTheAnalysis)
{
    auto f = otworz();
    // Built from the user's id, _@MAIN_INDEX and _@MASTER_MI: 7 and 120 with no master give
    // user_7_qpv120_.vyn, and master 33 adds its number at the end.
    EXPECT_EQ(QFileInfo(f->Uklady->NazwaPlikuUkladu()).fileName(), QStringLiteral("user_7_qpv120_.vyn"));
    EXPECT_TRUE(
        f->Uklady->NazwaPlikuUkladu().startsWith(AppIF->AppConst->Const(QStringLiteral("KATALOG_TYMCZASOWY_ANALIZY"))));
    auto g = otworz({{QStringLiteral("_@MASTER_MI"), QStringLiteral("33")}});
    EXPECT_EQ(QFileInfo(g->Uklady->NazwaPlikuUkladu()).fileName(), QStringLiteral("user_7_qpv120_33.vyn"));
}

TEST_F(Uklady, MenuWithoutLayoutsSaysSoAndWithOneOpens)
{
    auto f = otworz();
    f->Uklady->UkladyMenu();
    EXPECT_EQ(teksty(), QStringList{QStringLiteral("Nie zdefiniowano żadnego układu.")});
    EXPECT_FALSE(f->Uklady->apmUklady->isVisible());
    f->Uklady->ZapiszUkladJako();
    ASSERT_GT(f->Uklady->IdUkladu, 0);
    // The main index 120 is stored as MI 5120, which keeps the layouts of one analysis apart from
    // those of another.
    EXPECT_EQ(logika.parametry.at(QStringLiteral("MI")), QStringLiteral("5120"));
    EXPECT_EQ(logika.parametry.at(QStringLiteral("NOWY_UKLAD")), QStringLiteral("1"));
    EXPECT_EQ(f->stxTytul->text(), QStringLiteral("Analiza sprzedaży[ Układ A ]"));
    // The label shows the layout's name, while getTitle() still returns the bare title.
    EXPECT_EQ(f->getTitle(), QStringLiteral("Analiza sprzedaży"));
    EXPECT_FALSE(QFile::exists(f->Uklady->NazwaPlikuUkladu()));   // the carrier is gone
    f->Uklady->UkladyMenu();
    ASSERT_EQ(f->Uklady->apmUklady->actions().size(), 1);
    EXPECT_EQ(f->Uklady->apmUklady->actions().front()->text(), QStringLiteral("Układ A"));
    // The menu is open as a popup; it is closed so that it does not stay over the next test.
    f->Uklady->apmUklady->hide();
}

TEST_F(Uklady, RoundTripBringsTheArrangementBack)
{
    auto f = otworz();
    PivotEngine *e = f->pvMain->engine();
    // An arrangement: areas, order, a filter, top values, a sort by summary, a collapsed group.
    f->pvMain->dropField(f->grupa, PivotArea::Column, 0);
    // The year has to be in the rows before the last step of this arrangement, which looks up 2014
    // as a row group in order to collapse it.
    f->pvMain->dropField(f->pvMainFieldData_Rok, PivotArea::Row, 0);
    e->changeField(f->grupa, [](PivotField &p) {
        p.topValueCount = 2;
        p.topValueShowOthers = true;
        p.sortBySummary = QStringLiteral("pvMainKWOTA");
    });
    e->changeField(f->kontrahent, [](PivotField &p) { p.filterValues = {QStringLiteral("K3")}; });
    f->pvMain->setExpanded(PivotAxis::Rows, e->findRowGroup({2014}), false);
    // Taken before saving, so it describes the grid the user saw and not one the save might have
    // altered.
    const QStringList zapisany = uklad(*f->pvMain);
    f->Uklady->ZapiszUkladJako();
    const int id = f->Uklady->IdUkladu;
    ASSERT_GT(id, 0);

    // Rearranged in another frame, then loaded.
    auto g = otworz();
    // Makes sure the new frame starts out different; otherwise the comparison after loading would
    // prove nothing.
    ASSERT_NE(uklad(*g->pvMain), zapisany);
    g->Uklady->WczytajUklad(id);
    EXPECT_EQ(g->Uklady->IdUkladu, id);
    EXPECT_EQ(uklad(*g->pvMain), zapisany);
    // The frame is not shown, so isVisible() would be false here; isVisibleTo() asks whether the
    // button would appear with it.
    EXPECT_TRUE(g->sbFilters->isVisibleTo(g.get()));   // the layout brought a filter
    EXPECT_EQ(g->stxTytul->text(), QStringLiteral("Analiza sprzedaży[ Układ A ]"));
}

TEST_F(Uklady, LoadingTheCurrentLayoutRefreshesOnlyTheTitle)
{
    auto f = otworz();
    f->Uklady->ZapiszUkladJako();
    const int id = f->Uklady->IdUkladu;
    // The stored text is spoiled together with the rename. A reload of the arrangement would have
    // to use that text, while the refresh of the title needs the name alone.
    sql(QStringLiteral("UPDATE ZALACZNIKI SET KOD = 'Nowa nazwa', PLIK_INI = 'zepsuty' WHERE ID = %1").arg(id));
    f->Uklady->WczytajUklad(id);
    EXPECT_EQ(f->stxTytul->text(), QStringLiteral("Analiza sprzedaży[ Nowa nazwa ]"));
    EXPECT_EQ(f->Uklady->IdUkladu, id);
}

TEST_F(Uklady, SaveWithoutACurrentLayoutSavesAsNewAndACancelKeepsTheTitle)
{
    auto f = otworz();
    logika.anuluj = true;
    // With no current layout, saving takes the path of a new one, as NOWY_UKLAD shows. Dodaj()
    // then returns -1, and neither the id nor the title may change.
    f->Uklady->ZapiszUklad();
    EXPECT_EQ(logika.parametry.at(QStringLiteral("NOWY_UKLAD")), QStringLiteral("1"));
    EXPECT_LE(f->Uklady->IdUkladu, 0);
    EXPECT_EQ(f->stxTytul->text(), QStringLiteral("Analiza sprzedaży"));
    logika.anuluj = false;
    f->Uklady->ZapiszUklad();
    ASSERT_GT(f->Uklady->IdUkladu, 0);
    // Saved over: slot 3 replaces the text.
    f->Uklady->ZapiszUklad();
    // The second save created a layout and made it current, so the third one replaces its text
    // through slot 3. One call in all: creating does not count as a change.
    EXPECT_EQ(logika.zmiany, 1);
}

TEST_F(Uklady, AnotherOwnersOrADeletedLayoutIsRefused)
{
    auto f = otworz();
    f->Uklady->ZapiszUkladJako();
    const int id = f->Uklady->IdUkladu;
    // Changes the owner behind the frame's back. The layout is still the current one in f, so the
    // refusal must come from the stored owner read at the time of saving.
    sql(QStringLiteral("UPDATE ZALACZNIKI SET FK_ZLC_UZT_WLASCICIEL = 99 WHERE ID = %1").arg(id));
    f->Uklady->ZapiszUklad();
    EXPECT_EQ(teksty(),
              QStringList{QStringLiteral(
                  "Nie można zmienić układu, ponieważ zalogowany użytkownik nie jest jego właścicielem.")});
    // Cleared so that the list at the end holds the two later messages alone.
    komunikaty->clear();
    EXPECT_EQ(logika.zmiany, 0);
    // A service user may.
    AppData->Uzytkownik()[QStringLiteral("VYN")] = QStringLiteral("1");
    // The user is still 7 and the owner still 99; the VYN entry set above is what lets the change
    // through.
    f->Uklady->ZapiszUklad();
    EXPECT_EQ(logika.zmiany, 1);
    sql(QStringLiteral("DELETE FROM ZALACZNIKI WHERE ID = %1").arg(id));
    f->Uklady->ZapiszUklad();
    f->Uklady->EdytujDefinicjeUkladu();
    const QString usuniety = QStringLiteral("Wybrany układ nie istnieje lub został usunięty.");
    // Saving and editing each give the same message once, so both look the layout up again before
    // they act.
    EXPECT_EQ(teksty(), QStringList({usuniety, usuniety}));
    EXPECT_TRUE(logika.edytowane.empty());
}

TEST_F(Uklady, TitleCasesAndTheDefaultLayoutOnShow)
{
    auto f = otworz();
    f->Uklady->UkladWTytule(QStringLiteral("N"));
    EXPECT_EQ(f->stxTytul->text(), QStringLiteral("Analiza sprzedaży[ N ]"));
    // A second name replaces the first one in the brackets instead of being added after it.
    f->Uklady->UkladWTytule(QStringLiteral("M"));
    EXPECT_EQ(f->stxTytul->text(), QStringLiteral("Analiza sprzedaży[ M ]"));
    f->stxTytul->setText(QStringLiteral("A [b] c"));
    // The only bracket is taken for the start of a layout part, although it belongs to the title
    // here; the space before it is kept.
    EXPECT_EQ(f->getTitle(), QStringLiteral("A "));
    // The empty name shows two different rules: saving a new layout writes the brackets with
    // nothing between them, while AktualizujTytul() leaves the title as it is.
    logika.nazwa.clear();
    f->stxTytul->setText(QStringLiteral("T"));
    f->Uklady->ZapiszUkladJako();
    EXPECT_EQ(f->stxTytul->text(), QStringLiteral("T[  ]"));
    f->stxTytul->setText(QStringLiteral("T"));
    f->Uklady->AktualizujTytul(f->Uklady->IdUkladu);   // empty name: unchanged
    EXPECT_EQ(f->stxTytul->text(), QStringLiteral("T"));

    // A default layout is loaded when the frame shows.
    logika.nazwa = QStringLiteral("Domyślny");
    // Dodaj() writes this as STATUS 1. The group field is moved to the columns before saving, so
    // the loaded layout can be told from the usual arrangement.
    logika.domyslny = true;
    f->pvMain->dropField(f->grupa, PivotArea::Column, 0);
    f->Uklady->ZapiszUkladJako();
    auto g = otworz();
    EXPECT_EQ(g->Uklady->IdUkladu, f->Uklady->IdUkladu);
    EXPECT_EQ(g->pvMain->engine()->field(g->grupa).area, PivotArea::Column);
    EXPECT_EQ(g->stxTytul->text(), QStringLiteral("Analiza sprzedaży[ Domyślny ]"));
    // Another user has none.
    AppData->Uzytkownik()[QStringLiteral("ID")] = QStringLiteral("8");
    // The layout belongs to user 7, and the pivot's key does not allow another owner's default, so
    // user 8 starts with no layout.
    auto h = otworz();
    EXPECT_EQ(h->Uklady->IdUkladu, 0);
}

TEST_F(Uklady, AStoredFileNameWithFoldersStaysInTheAnalysesFolder)
{
    auto f = otworz();
    f->Uklady->ZapiszUkladJako();
    const int id = f->Uklady->IdUkladu;
    const QString poza = QDir(testConfigFolder()).filePath(QStringLiteral("poza.vyn"));
    // A file from an earlier run would make the last check fail for the wrong reason.
    QFile::remove(poza);
    // The two dots would lead out of the analyses folder if the stored name were used as a path.
    // The layout must still load, as the id below shows, with no file written at that place.
    sql(QStringLiteral("UPDATE ZALACZNIKI SET NAZWA_PLIKU = '../poza.vyn' WHERE ID = %1").arg(id));
    auto g = otworz();
    g->Uklady->WczytajUklad(id);
    EXPECT_EQ(g->Uklady->IdUkladu, id);
    EXPECT_FALSE(QFile::exists(poza));
}

TEST_F(Uklady, EveryOwnersLayoutsAndAnotherOwnersDefaultWhenTheKeySaysSo)
{
    // The dynamic pivot's key: one MI for all, told apart by PREZENTACJA.
    QLabel tytul(QStringLiteral("Analiza"));
    // The frame and the label are declared before uklady, which gets pointers to both, so they are
    // destroyed after it.
    QWidget ramka;
    // The key comes from a function and here covers both options: MenuWszystkich lists the layouts
    // of all owners, and DomyslnyInnych accepts a default that belongs to someone else.
    TxUkladyAnaliz uklady(&ramka, &tytul, [] {
        TxUkladyAnalizKlucz k;
        k.Mi = QStringLiteral("7000");
        k.Plik = QStringLiteral("user_x_qpvA_.vyn");
        k.Dodatkowe = {{QStringLiteral("PREZENTACJA"), QStringLiteral("A")}};
        k.MenuWszystkich = true;
        k.DomyslnyInnych = true;
        return k;
    });
    QStringList wczytane;
    // No pivot is involved: a small ini file is enough to be stored as the text of a layout. The
    // returned value reports whether it was written.
    uklady.ZapiszWidok = [](const QString &plik) {
        vyn::rtl::IniFile ini(plik);
        return ini.WriteInteger(QStringLiteral("PivotGrid"), QStringLiteral("Version"), 1);
    };
    // Returning true makes the load count as successful, so the id and the title are taken over
    // from the layout.
    uklady.PrzywrocWidok = [&](const QString &plik) {
        wczytane << plik;
        return true;
    };
    uklady.ZapiszUkladJako();   // user 7's
    EXPECT_EQ(logika.parametry.at(QStringLiteral("PREZENTACJA")), QStringLiteral("A"));
    AppData->Uzytkownik()[QStringLiteral("ID")] = QStringLiteral("8");
    logika.nazwa = QStringLiteral("Układ B");
    logika.domyslny = true;
    uklady.ZapiszUkladJako();   // user 8's default
    // Kept for the last check, because IdUkladu is reset before the default is looked up.
    const int domyslny = uklady.IdUkladu;
    AppData->Uzytkownik()[QStringLiteral("ID")] = QStringLiteral("7");
    uklady.UkladyMenu();
    // User 7 owns one of the two layouts and must see both.
    EXPECT_EQ(uklady.apmUklady->actions().size(), 2);
    uklady.apmUklady->hide();
    // User 9 has no default of their own: user 8's serves.
    AppData->Uzytkownik()[QStringLiteral("ID")] = QStringLiteral("9");
    // Clears the current layout, so the id found afterwards can come only from loading the
    // default.
    uklady.IdUkladu = 0;
    uklady.WczytajUkladDomyslny();
    EXPECT_EQ(uklady.IdUkladu, domyslny);
    EXPECT_EQ(tytul.text(), QStringLiteral("Analiza[ Układ B ]"));
}
