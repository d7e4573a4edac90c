// SPDX-License-Identifier: GPL-3.0-or-later
// The orders analysis over its view as the analyses launcher opens it: approved orders only, its
// fields with their areas, formats and allowed areas, the period boxes, the title, the sort list and
// the drill-down of a cell.

#include "GridChartView.h"
#include "FbQuery.h"
#include "GridTableView.h"
#include "MessageRecorder.h"
#include "OknoGlowneTestSupport.h"
#include "OrdTestSupport.h"
#include "PivotEngine.h"
#include "PivotGrid.h"
#include "Screenshots.h"
#include "ZatwierdzonySql.h"
#include "uRejestracjaKroki.h"
#include "ufmAnalizy.h"
#include "ufmZmwPv.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDialog>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <gtest/gtest.h>
#include <memory>

namespace {

namespace w = vyn::widgets;
using ord_test::wykonaj;
using w::PivotArea;
using w::PivotAreas;

// Fields are found by their own name, not by their database column, because two fields may read
// one column: pvfILOSC and pvfILOSC_trend both read ILOSC. An unknown name gives -1, which is no
// valid index, so a newly added name is best asserted first, as the table loop below does.
int pole(const w::PivotEngine *e, const char *nazwa)
{
    for (int i = 0; i < e->fieldCount(); ++i)
        if (e->field(i).name == QLatin1String(nazwa))
            return i;
    return -1;
}

// Texts come back in the order of the list, so comparing the result with a QStringList checks the
// order as well as the content. An empty box gives an empty list.
QStringList pozycje(const QComboBox *c)
{
    QStringList w;
    for (int i = 0; i < c->count(); ++i)
        w << c->itemText(i);
    return w;
}

// Each test gets a product of its own with three orders that differ in status, so a row that slips
// through the view's status condition can be told by its line key.
class AnalizaZamowien : public ::testing::Test
{
protected:
    // Runs before the first fixture object is constructed. That order matters because okno is a
    // QWidget member, and Qt needs its application object before any widget.
    static void SetUpTestSuite() { ord_test::aplikacja(); }

    void SetUp() override
    {
        prd = ord_test::produkt();
        // The order of the statuses fixes the meaning of linie: index 0 is the line in status 2,
        // index 1 in status 1 and index 2 in status 0. All three lines carry the same product with
        // quantity 4, so counting a wrong one would raise the total from 4 to 8 or 12.
        for (int status : {2, 1, 0}) {
            const QString dew = ord_test::zamowienie("ZO");
            linie << ord_test::linia(dew, prd, 4);
            wykonaj(vyn::test::StatusBezKsiegowania(dew, status));
        }
        okno.resize(1100, 650);
    }

    // Builds the form from the three index keys plus the caller's pairs, then takes it through the
    // opening steps in a fixed order, since the tests read state that is ready only after OnShow.
    // The caller owns the result; as a local of the test it is destroyed before the fixture's
    // okno.
    std::unique_ptr<TfmZmwPv> otworz(std::initializer_list<std::pair<const char *, QString>> parametry = {})
    {
        TvynMap<QString> mapa;
        mapa.Ins(QStringLiteral("_@SQL_INDEX"), QString::number(IDX("MI_ZMWPV")));
        mapa.Ins(QStringLiteral("_@LOGIC_INDEX"), QStringLiteral("-3"));
        mapa.Ins(QStringLiteral("_@MAIN_INDEX"), QString::number(IDX("PV_ZMW")));   // as the program's opener adds
        for (const auto &[k, v] : parametry)
            mapa.Ins(QLatin1String(k), v);
        auto f = std::make_unique<TfmZmwPv>(mapa, TvynMap<QObject *>(), &okno);
        f->AfterCreate();
        f->resize(okno.size());
        // okno itself stays hidden here; a test that needs the form really visible shows the
        // window afterwards.
        f->show();
        f->BeforeShow();
        f->OnShow();
        return f;
    }

    MessageRecorder komunikaty{MessageRecorder::Expecting};
    QWidget okno;
    QString prd;
    // Keys of order lines, not of orders: the view's ID column is searched for them.
    QStringList linie;
};

// Checks the form as opened without a period or title, then narrows the grid to this case's
// product to compare the chart with a known quantity.
TEST_F(AnalizaZamowien, TylkoZatwierdzoneZamowieniaIPolaAnalizy)
{
    auto f = otworz();
    EXPECT_EQ(f->getTitle(), QStringLiteral(" · ANALIZA ZAMÓWIEŃ · "));
    EXPECT_EQ(f->DateField, QStringLiteral("DEW_DATA_WYSTAWIENIA"));
    // Orders in status 0 or 1 never counted.
    EXPECT_TRUE(f->iqMain->locate(QStringLiteral("ID"), linie[0].toInt()));
    EXPECT_FALSE(f->iqMain->locate(QStringLiteral("ID"), linie[1].toInt()));
    EXPECT_FALSE(f->iqMain->locate(QStringLiteral("ID"), linie[2].toInt()));
    // No dates: both boxes off, both editors on today.
    EXPECT_FALSE(f->ckOd->isChecked());
    EXPECT_FALSE(f->ckDo->isChecked());
    EXPECT_EQ(f->dtOd->date(), QDate::currentDate());
    EXPECT_EQ(f->dtDo->date(), QDate::currentDate());

    const w::PivotEngine *e = f->pvMain->engine();
    // Three sets of allowed areas: descriptive fields may not go to the data area, measures may
    // not become rows or columns, and a few fields may go to all four.
    const PivotAreas wymiar = PivotAreas(PivotArea::Row) | PivotArea::Column | PivotArea::Filter;
    const PivotAreas miara = PivotAreas(PivotArea::Data) | PivotArea::Filter;
    const PivotAreas dowolne = wymiar | PivotArea::Data;
    const struct
    {
        const char *nazwa;
        const char *kolumna;
        PivotArea obszar;
        // Position within the field's own area, so the same number can occur once per area:
        // pvfPRD_KOD is 0 among the rows and pvfILOSC is 0 among the data fields.
        int indeks;
        PivotAreas dozwolone;
        // An empty {} stands for the enum's zero value. Only the two trend fields differ, and the
        // variation is what sets them apart from the plain field over the same column.
        w::PivotVariation zmiana;
    } pola[] = {
        {"pvfPRD_KOD", "PRD_KOD", PivotArea::Row, 0, wymiar, {}},
        {"pvfKNT_KOD", "KNT_KOD", PivotArea::Filter, 3, wymiar, {}},
        {"pvfGPRUZ_KOD", "GPRUZ_KOD", PivotArea::Filter, 11, wymiar, {}},
        {"pvMainDEW_NUMER_OBCY", "DEW_NUMER_OBCY", PivotArea::Filter, 13, wymiar, {}},
        {"pvMainWART_NETTO_NIEZREALIZOWANA_PLN", "WART_NETTO_NIEZREALIZOWANA_PLN", PivotArea::Filter, 17, miara, {}},
        {"pvfPRD_TYP", "PRD_TYP", PivotArea::Filter, 18, dowolne, {}},
        {"pvfPRD_OPIS", "PRD_OPIS", PivotArea::Filter, 20, dowolne, {}},
        {"pvfILOSC", "ILOSC", PivotArea::Data, 0, miara, {}},
        {"pvfILOSC_trend", "ILOSC", PivotArea::Data, 1, miara, w::PivotVariation::Percent},
        {"pvfWARTOSC_NETTO_PLN", "WARTOSC_NETTO_PLN", PivotArea::Data, 2, miara, {}},
        {"pvfWARTOSC_NETTO_PLN_trend", "WARTOSC_NETTO_PLN", PivotArea::Data, 3, miara, w::PivotVariation::Percent},
    };
    for (const auto &p : pola) {
        // Every pass fails at the same source lines, so the trace is what names the field
        // concerned.
        SCOPED_TRACE(p.nazwa);
        const int n = pole(e, p.nazwa);
        // Stops the test here, because -1 must not reach field() below.
        ASSERT_GE(n, 0);
        const w::PivotField &pf = e->field(n);
        EXPECT_EQ(pf.fieldName, QLatin1String(p.kolumna));
        EXPECT_EQ(pf.area, p.obszar);
        EXPECT_EQ(pf.areaIndex, p.indeks);
        EXPECT_EQ(pf.allowedAreas, p.dozwolone);
        EXPECT_EQ(pf.variation, p.zmiana);
    }
    EXPECT_EQ(e->field(pole(e, "pvfWARTOSC_NETTO_PLN")).displayFormat, QStringLiteral("# ##0.00"));
    ASSERT_TRUE(e->field(pole(e, "pvfPRD_TYP")).repositoryItem);
    EXPECT_EQ(e->field(pole(e, "pvfPRD_TYP")).repositoryItem->name(), QStringLiteral("cxerPrdTyp"));
    // Vector comparison is sensitive to order: the trend list has the value before the quantity,
    // while the sort-by list below has the quantity first.
    EXPECT_EQ(f->TrendFields, (std::vector<int>{pole(e, "pvfWARTOSC_NETTO_PLN_trend"), pole(e, "pvfILOSC_trend")}));
    EXPECT_EQ(f->SortByFields, (std::vector<int>{pole(e, "pvfILOSC"), pole(e, "pvfWARTOSC_NETTO_PLN")}));
    // The size is asserted first because the element reads that follow would be out of range on a
    // shorter list.
    ASSERT_EQ(f->SortFields.size(), 16u);
    EXPECT_EQ(f->SortFields[5], pole(e, "pvfPRD_KOD"));
    EXPECT_EQ(f->SortFields.back(), pole(e, "pvfRCP_KOD"));
    EXPECT_EQ(f->CountField, QStringLiteral("pvfPRD_KOD"));
    EXPECT_EQ(f->SumFields, (std::vector<QString>{QStringLiteral("pvfILOSC"), QStringLiteral("pvfWARTOSC_NETTO_PLN")}));
    ASSERT_TRUE(f->GetFieldSettings(QStringLiteral("pvfILOSC")));
    EXPECT_EQ(f->GetFieldSettings(QStringLiteral("pvfILOSC"))->name(), QStringLiteral("cxerIloscCalkowita"));
    EXPECT_EQ(f->GetFieldSettings(QStringLiteral("pvfWARTOSC_NETTO_PLN"))->name(), QStringLiteral("cxerKwota"));
    vyn::test::saveScreenshot(f.get(), QStringLiteral("analiza_zamowien"));
    // The products filtered to the case's own, as its header's filter list does: other cases'
    // approved orders left out.
    const QString kod = QStringLiteral("ZT") + prd;
    const int produkty = pole(e, "pvfPRD_KOD");
    // filterValues holds the values to leave out, so the list starts with every product and loses
    // the case's own. With products A, B and the own code, inne becomes A and B, and only the own
    // code stays in the grid.
    QVariantList inne = e->fieldValues(produkty);
    inne.removeAll(QVariant(kod));
    f->pvMain->engine()->changeField(produkty, [&](w::PivotField &p) { p.filterValues = inne; });
    // The chart follows the grid only while the frame is shown.
    f->window()->show();
    f->pcMain->setCurrentWidget(f->tsWykres);
    ASSERT_NE(f->cxgrChart->model(), nullptr);
    EXPECT_GT(f->cxgrChart->categoryCount(), 0);
    EXPECT_GT(f->cxgrChart->seriesCount(), 0);
    // One month of one type: its bar holds the month's quantity.
    ASSERT_EQ(f->cxgrChart->categoryCount(), 1);
    ASSERT_EQ(f->cxgrChart->seriesCount(), 1);
    EXPECT_EQ(f->cxgrChart->series(0).displayText, kod);
    // The single approved line has quantity 4. The lines in status 1 and 0 have the same product
    // and would be added to this very bar if the view let them in.
    EXPECT_EQ(f->cxgrChart->value(0, 0), 4.0);
    // Columns: one month's area would draw nothing.
    f->cbRodzajWykresu->setCurrentIndex(2);
    // Lets the pending layout and paint events run, so that the picture shows the new chart type.
    QCoreApplication::processEvents();
    vyn::test::saveScreenshot(f.get(), QStringLiteral("analiza_zamowien_wykres"));
    EXPECT_EQ(komunikaty.texts(), QStringList());
}

// Only a lower bound is passed, so the upper box must stay off with its editor on today, and the
// opener's title must replace the default one.
TEST_F(AnalizaZamowien, OkresIWlasnyTytulOtwierajacego)
{
    const QDate dzis = QDate::currentDate();
    auto f = otworz({{"DATE_FROM", dzis.addDays(-9).toString(Qt::ISODate)}, {"TITLE", QStringLiteral(" · MOJA · ")}});
    EXPECT_TRUE(f->ckOd->isChecked());
    EXPECT_EQ(f->dtOd->date(), dzis.addDays(-9));
    EXPECT_FALSE(f->ckDo->isChecked());
    EXPECT_EQ(f->dtDo->date(), QDate::currentDate());
    EXPECT_EQ(f->getTitle(), QStringLiteral(" · MOJA · "));
    EXPECT_TRUE(f->iqMain->locate(QStringLiteral("ID"), linie[0].toInt()));
    // A lower bound after the order's date leaves it out.
    auto pozniej = otworz({{"DATE_FROM", dzis.addDays(1).toString(Qt::ISODate)}});
    // The bound is tomorrow and the order is from today, so even the approved line must be
    // missing.
    EXPECT_FALSE(pozniej->iqMain->locate(QStringLiteral("ID"), linie[0].toInt()));
}

TEST_F(AnalizaZamowien, ListaSortowaniaISzczegolyKomorki)
{
    auto f = otworz();
    const w::PivotEngine *e = f->pvMain->engine();
    // The boxes list captions, so expected values are read from the fields rather than written out
    // here.
    const auto podpis = [&](const char *nazwa) { return e->field(pole(e, nazwa)).caption; };
    f->PrepareSortFields();
    const QStringList domyslne = pozycje(f->cbSort);
    EXPECT_EQ(domyslne.size(), 3) << domyslne.join(u'|').toStdString();
    EXPECT_TRUE(domyslne.contains(podpis("pvfPRD_KOD")));
    EXPECT_TRUE(domyslne.contains(e->field(f->pvMainFieldData_Rok).caption));
    EXPECT_TRUE(domyslne.contains(e->field(f->pvMainFieldData_Miesiac).caption));
    // The contractor's code moved down is offered; the product's name and the realised fields never.
    f->pvMain->engine()->changeField(pole(e, "pvfKNT_KOD"), [](w::PivotField &pf) {
        // Index 1 puts the field right after the product code, which holds index 0 among the rows.
        // The sort box changes only when PrepareSortFields is called again.
        pf.area = PivotArea::Row;
        pf.areaIndex = 1;
        pf.visible = true;
    });
    // Placed among the rows just like the contractor's code, to show that being a row is not
    // enough to be offered for sorting.
    f->pvMain->engine()->changeField(pole(e, "pvfPRD_NAZWA"), [](w::PivotField &pf) {
        pf.area = PivotArea::Row;
        pf.areaIndex = 2;
        pf.visible = true;
    });
    f->PrepareSortFields();
    const QStringList potem = pozycje(f->cbSort);
    EXPECT_TRUE(potem.contains(podpis("pvfKNT_KOD")));
    EXPECT_FALSE(potem.contains(podpis("pvfPRD_NAZWA")));
    EXPECT_EQ(pozycje(f->cbSortBy),
              (QStringList{QStringLiteral("Alfabetycznie"), podpis("pvfILOSC"), podpis("pvfWARTOSC_NETTO_PLN")}));

    // The drill-down of the grand total: no change column, the count under the product code, the sums.
    auto g = otworz();
    QStringList kolumny;
    std::map<QString, QString> stopki;
    // Receives the drill-down dialog and copies what the test needs, as the dialog is not used
    // after the call. Its parameter hides the fixture's okno. The lists are captured by reference,
    // so DrillData has to run while they exist.
    g->PokazOknoSzczegolow = [&](QDialog &okno) {
        auto *grid = okno.findChild<w::GridTableView *>(QStringLiteral("tvDrillDown"));
        // A failed assertion leaves only this lambda, not the test. The lists then stay empty and
        // the expectations after DrillData fail too.
        ASSERT_TRUE(grid);
        for (int i = 0; i < grid->columnCount(); ++i)
            kolumny << grid->column(i).name;
        for (int i = 0; i < int(grid->footerSummaries().size()); ++i)
            stopki[grid->footerSummaries()[size_t(i)].column] = grid->footerText(i);
    };
    g->DrillData({0, 0, 0});
    EXPECT_FALSE(kolumny.contains(QStringLiteral("pvfILOSC_trend")));
    EXPECT_FALSE(kolumny.contains(QStringLiteral("pvfWARTOSC_NETTO_PLN_trend")));
    EXPECT_TRUE(kolumny.contains(QStringLiteral("pvfILOSC")));
    // The number of rows depends on what other cases left in the database, so each Polish plural
    // form is accepted: 1 pozycja, 2 pozycje, 5 pozycji. A missing footer reads as an empty text
    // and fails.
    EXPECT_TRUE(stopki[QStringLiteral("pvfPRD_KOD")].endsWith(QStringLiteral("pozycji"))
                || stopki[QStringLiteral("pvfPRD_KOD")].endsWith(QStringLiteral("pozycja"))
                || stopki[QStringLiteral("pvfPRD_KOD")].endsWith(QStringLiteral("pozycje")))
        << stopki[QStringLiteral("pvfPRD_KOD")].toStdString();
    // count() is used because operator[] would insert the missing key and hide its absence.
    EXPECT_EQ(stopki.count(QStringLiteral("pvfILOSC")), 1u);
    EXPECT_EQ(stopki.count(QStringLiteral("pvfWARTOSC_NETTO_PLN")), 1u);
    EXPECT_EQ(stopki.count(QStringLiteral("pvMainILOSC_ZREALIZOWANA")), 0u);
}

// A walk from the main window's "Analizy i raporty" through the orders analysis's entry and
// "Generuj" to the analysis in a tab of its own, with the orders' right; without it the entry is not
// offered.
TEST_F(AnalizaZamowien, SpacerOdAnalizDoTabeli)
{
    tarvo::ramkaOkienProduktu(QStringLiteral("MI_ANALIZY"))();
    // Visits nested entries as well as top-level ones and matches on the id column. Text that is
    // not a number converts to 0 and so cannot match 10. The return type is spelled out because
    // one branch returns nullptr.
    const auto wpis = [](TfmAnalizy *analizy) -> QTreeWidgetItem * {
        for (QTreeWidgetItemIterator it(analizy->tlAnalizy); *it; ++it)
            if ((*it)->text(TfmAnalizy::tlclId).toInt() == 10)
                return *it;
        return nullptr;
    };
    for (const bool prawo : {true, false}) {
        SCOPED_TRACE(prawo);
        // Set before the main window is built, so the whole pass runs with this right.
        AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = prawo ? QStringLiteral("UPR_ZMW_EWD") : QString();
        // Each window disconnects the database when it goes; connected again after it.
        const okno_test::PolaczenieZaOknem polaczenie;
        // Declared after polaczenie and therefore destroyed before it on every way out of the
        // pass, including the continue below. Swapping the two would break the reconnection.
        TfrMain okno;
        okno.resize(1280, 860);
        okno_test::kontrolerZakladek(okno);
        okno.KliknijElement(QStringLiteral("nbiAnalizy"));
        ASSERT_EQ(okno.cxPageControl1->count(), 1) << komunikaty.texts().join(u'\n').toStdString();
        auto *analizy = okno.cxPageControl1->currentWidget()->findChild<TfmAnalizy *>();
        ASSERT_NE(analizy, nullptr);
        QTreeWidgetItem *zamowienia = wpis(analizy);
        // Without the right the analyses window still opens; only the entry is missing, and there
        // is nothing left to generate.
        if (!prawo) {
            EXPECT_EQ(zamowienia, nullptr);
            continue;
        }
        ASSERT_NE(zamowienia, nullptr);
        analizy->tlAnalizy->setCurrentItem(zamowienia);
        zamowienia->setSelected(true);
        analizy->sbGeneruj->click();
        // The analysis must open beside the launcher's tab, not in its place, and become the
        // current one, since the form is looked up in the current tab.
        ASSERT_EQ(okno.cxPageControl1->count(), 2) << komunikaty.texts().join(u'\n').toStdString();
        auto *f = okno.cxPageControl1->currentWidget()->findChild<TfmZmwPv *>(QStringLiteral("fmZmwPv"));
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(okno.cxPageControl1->tabText(1), QStringLiteral(" · ANALIZA ZAMÓWIEŃ · "));
        // The launcher's period is today: the approved order of today is analysed, the others never.
        EXPECT_TRUE(f->iqMain->locate(QStringLiteral("ID"), linie[0].toInt())) << f->iqMain->sql().toStdString();
        EXPECT_FALSE(f->iqMain->locate(QStringLiteral("ID"), linie[1].toInt()));
        vyn::test::saveScreenshot(&okno, QStringLiteral("spacer_analiza_zamowien"));
    }
}

}   // namespace
