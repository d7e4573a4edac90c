// SPDX-License-Identifier: GPL-3.0-or-later
// The gallery of the banded, card and chart views over the test fixture, each saved as a PNG into
// the folder given as the first argument (default: the current folder). Run it under `xvfb-run -a`.
#include "DataSetModel.h"
#include "FbQuery.h"
#include "GridBandedTableView.h"
#include "GridCardView.h"
#include "GridChartView.h"
#include "Style.h"
#include "TestDatabase.h"

#include <QApplication>
#include <QDir>
#include <QTest>

using namespace vyn::widgets;

namespace {

// Builds a banded view, a card view and a chart view one after another over a single shared model
// and saves pictures of each. The open query feeds the data source, the source the model, and each
// view only borrows that model, so the model must outlive the three of them. The small builders
// above main turn field names and captions into column and row descriptions. A view is shown,
// waited for, saved and hidden before the next appears; save first runs the event loop for 50 ms,
// so that pending layout and painting are done when the widget is grabbed.
bool save(QWidget *w, const QDir &dir, const QString &name)
{
    QTest::qWait(50);
    const QString file = dir.filePath(name);
    const bool ok = w->grab().save(file);
    qInfo("%s %s", ok ? "saved" : "FAILED", qPrintable(file));
    return ok;
}

// The column's name is the field with "B_" in front, so field ID becomes column B_ID. The footer
// summaries find their columns by that name, so a change of the prefix must be made there too.
GridColumnSpec columnSpec(const char *field, const char *caption, int width)
{
    GridColumnSpec s;
    s.name = QStringLiteral("B_") + QString::fromLatin1(field);
    s.field = QString::fromLatin1(field);
    s.caption = QString::fromUtf8(caption);
    s.width = width;
    return s;
}

// A category of -1 leaves the row outside any category; data rows pass the number addRow returned
// for their category row. Only the caption row hides its own caption and shows just the field's
// value.
GridCardRow cardRow(CardRowKind kind, const char *field, const char *caption, int category = -1)
{
    GridCardRow r;
    r.kind = kind;
    r.field = QString::fromLatin1(field);
    r.caption = QString::fromUtf8(caption);
    r.category = category;
    r.captionVisible = kind != CardRowKind::Caption;
    return r;
}

}   // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());
    QDir().mkpath(out.path());
    bool ok = true;

    vyn::fb::FbAttachment db = TestDatabase::instance().attachment();
    vyn::fb::FbTransaction tr(db, vyn::fb::FbTransactionMode::ReadOnly);
    vyn::fb::FbQuery query(
        tr,
        QStringLiteral("SELECT ID, KOD, NAZWA, ILOSC, DATA, CZAS, UWAGI, EXTRACT(MONTH FROM DATA) AS MIESIAC "
                       "FROM T_GRID ORDER BY ID"));
    // The views need an open data set, so a failed open ends the run before any window appears.
    if (!query.open())
        return 1;
    vyn::rtl::DataSource source(&query);
    DataSetModel model(&source);

    StyleRepository styles;
    for (const char *text : {"STYLE_NAME=cxsZEBRA1:STYLE_COLOR=16579576:STYLE_TEXT_COLOR=0:",
                             "STYLE_NAME=cxsZEBRA2:STYLE_COLOR=15921386:STYLE_TEXT_COLOR=0:",
                             "STYLE_NAME=cxsACTIVE:STYLE_COLOR=15258822:STYLE_TEXT_COLOR=0:",
                             "STYLE_NAME=cxsCAPTION:STYLE_COLOR=0x00A0522D:STYLE_TEXT_COLOR=0x00FFFFFF:",
                             "STYLE_NAME=cxsCATEGORY:STYLE_COLOR=0x00E6D8AD:STYLE_TEXT_COLOR=0:"})
        styles.addStyle(StyleRepository::parseDescription(QString::fromLatin1(text)));
    // This sheet is filled slot by slot from styles looked up by name, so the loop above has to
    // register them first.
    StyleSheet *cards = styles.addStyleSheet(StyleSheetKind::Card, QStringLiteral("cards"));
    cards->setStyle(StyleSlot::ContentEven, styles.style(QStringLiteral("cxsZEBRA1")));
    cards->setStyle(StyleSlot::ContentOdd, styles.style(QStringLiteral("cxsZEBRA2")));
    cards->setStyle(StyleSlot::Selection, styles.style(QStringLiteral("cxsACTIVE")));
    cards->setStyle(StyleSlot::CaptionRow, styles.style(QStringLiteral("cxsCAPTION")));
    cards->setStyle(StyleSlot::CategoryRow, styles.style(QStringLiteral("cxsCATEGORY")));

    // Banded: two bands.
    GridBandedTableView banded;
    // addBand returns the band's number, which addColumn takes to place a column; the bands must
    // therefore exist before their columns.
    const int towar = banded.addBand({QStringLiteral("Towar")});
    const int ruch = banded.addBand({QStringLiteral("Ruch")});
    banded.addColumn(columnSpec("ID", "Id", 60), towar);
    banded.addColumn(columnSpec("KOD", "Kod", 80), towar);
    banded.addColumn(columnSpec("NAZWA", "Nazwa", 140), towar);
    banded.addColumn(columnSpec("ILOSC", "Ilość", 90), ruch);
    banded.addColumn(columnSpec("DATA", "Data", 90), ruch);
    banded.addColumn(columnSpec("UWAGI", "Uwagi", 120), ruch);
    banded.setModel(&model);
    banded.setFilterRowVisible(true);
    banded.setGroupByBoxVisible(true);
    banded.setFooterVisible(true);
    // Both summaries name their column by its B_ name, not by its field or caption: the count goes
    // under Id, the sum under Ilość.
    SummaryItem count;
    count.column = QStringLiteral("B_ID");
    count.kind = SummaryKind::Count;
    count.format = QStringLiteral("# ##0 pozycji");
    SummaryItem total;
    total.column = QStringLiteral("B_ILOSC");
    total.kind = SummaryKind::Sum;
    total.format = QStringLiteral("Suma: ,0.00");
    banded.setFooterSummaries({count, total});
    banded.resize(720, 320);
    banded.show();
    // A window that is not exposed in time clears ok, yet the picture is still tried.
    ok &= QTest::qWaitForWindowExposed(&banded);
    QTest::qWait(3000);   // the footer sums every row, fetched in idle slices
    ok &= save(&banded, out, QStringLiteral("banded_two_bands.png"));
    banded.hide();

    // Cards with a caption row and two categories.
    GridCardView card;
    // Rows, style sheet and model are set between beginUpdate and endUpdate, as one change to the
    // view.
    card.beginUpdate();
    card.addRow(cardRow(CardRowKind::Caption, "NAZWA", ""));
    // The returned row number is kept because the data rows below name it as their category; the
    // category row must be added before them.
    const int towarRow = card.addRow(cardRow(CardRowKind::Category, "", "Towar"));
    card.addRow(cardRow(CardRowKind::Data, "ID", "Id", towarRow));
    card.addRow(cardRow(CardRowKind::Data, "KOD", "Kod", towarRow));
    const int inne = card.addRow(cardRow(CardRowKind::Category, "", "Inne informacje"));
    card.addRow(cardRow(CardRowKind::Data, "ILOSC", "Ilość", inne));
    card.addRow(cardRow(CardRowKind::Data, "DATA", "Data", inne));
    card.addRow(cardRow(CardRowKind::Data, "UWAGI", "Uwagi", inne));
    card.setCardWidth(230);
    card.setStyleSheetOf(cards);
    card.setModel(&model);
    card.endUpdate();
    card.resize(760, 420);
    card.show();
    ok &= QTest::qWaitForWindowExposed(&card);
    // The focus moves to the second card, so the picture also shows the selection style.
    card.setFocusedCard(1);
    ok &= save(&card, out, QStringLiteral("cards_categories.png"));
    card.hide();

    // Chart: the sum of the 100,000 rows by month, in each diagram.
    GridChartView chart;
    // The group field MIESIAC is no column of the table but the month the query extracts from DATA
    // under that alias; renaming it in the SELECT would leave the chart without its group.
    GridChartDataGroup month;
    month.field = QStringLiteral("MIESIAC");
    month.displayText = QStringLiteral("Miesiąc");
    chart.addDataGroup(month);
    GridChartSeries sum;
    sum.field = QStringLiteral("ILOSC");
    sum.displayText = QStringLiteral("Suma ilości");
    chart.addSeries(sum);
    chart.setModel(&model);
    chart.setCustomizeButtonVisible(true);
    chart.setDiagramSelectorVisible(true);
    chart.resize(760, 460);
    chart.show();
    ok &= QTest::qWaitForWindowExposed(&chart);
    for (ChartDiagram diagram :
         {ChartDiagram::Column, ChartDiagram::Bar, ChartDiagram::Line, ChartDiagram::Area, ChartDiagram::Pie}) {
        // One chart window serves the five diagrams: only the active diagram changes between
        // pictures, while group, series and model stay. The diagram's name in lower case makes
        // each file name distinct.
        chart.setActiveDiagram(diagram);
        ok &= save(&chart, out, QStringLiteral("chart_%1.png").arg(GridChartView::diagramName(diagram).toLower()));
    }
    return ok ? 0 : 1;
}
