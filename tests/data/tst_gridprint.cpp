// SPDX-License-Identifier: GPL-3.0-or-later
// Grid printing: the layout of the report built from grid settings, and what it prints.
#include "DataFixture.h"

#include "uxGridsPrintFastReport.h"
#include "uxPrintableGrid.h"

#include "FbQuery.h"
#include "Report.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace vyn::report;

namespace {

// An on-screen grid as printing sees it: columns over a query, and the rows the user selected.
class QueryGrid : public TxPrintableGrid
{
public:
    // A hidden column stays in this list and keeps its index; leaving it out is up to the code
    // that prints, which asks columnVisible for it.
    struct Column
    {
        QString caption;
        QString field;
        int width;
        bool visible;
    };
    QueryGrid(vyn::rtl::DataSet *dataSet, QList<Column> columns) : m_dataSet(dataSet), m_columns(std::move(columns)) {}
    int columnCount() const override { return int(m_columns.size()); }
    QString columnCaption(int c) const override { return m_columns.at(c).caption; }
    QString columnField(int c) const override { return m_columns.at(c).field; }
    int columnWidth(int c) const override { return m_columns.at(c).width; }
    bool columnVisible(int c) const override { return m_columns.at(c).visible; }
    vyn::rtl::DataSet *dataSet() const override { return m_dataSet; }
    QList<int> selectedRows() const override { return selected; }

    // Row numbers count from 0 and stay in the order given here, which need not be the order of
    // the data: {3, 0} names the fourth row, then the first.
    QList<int> selected;

private:
    // Borrowed, not owned: the query has to outlive the grid, and its position is shared with
    // whoever else reads it.
    vyn::rtl::DataSet *m_dataSet;
    QList<Column> m_columns;
};

// Runs PrintGrid without a window: the preview function is swapped for one that counts its calls
// and can write a PDF. The tests then read the designed pages, or the prepared sheets, from the
// report that the printer keeps.
class GridPrint : public DataFixture
{
protected:
    GridPrint()
    {
        // The replaced function comes back as the result and is kept for the destructor. The new
        // one captures this fixture, so it must not stay installed once the test is over.
        previous = setPreviewFunction([this](const PreparedReport &report, QWidget *) {
            ++previews;
            // An empty path means that the test only wants the call counted; a test that needs the
            // file sets the path before it prints.
            if (!pdfPath.isEmpty()) {
                EXPECT_TRUE(report.exportPdf(pdfPath));
            }
        });
        // The rows are limited to IDs up to 3 so that a printed list stays short enough for one
        // sheet.
        query.setSql("SELECT ID, KOD, NAZWA, ILOSC FROM V_DT_TOWAR WHERE ID <= 3 ORDER BY ID");
        EXPECT_TRUE(query.open());
    }
    // Without this, the next test would call a function whose captured fixture is already
    // destroyed.
    ~GridPrint() override { setPreviewFunction(std::move(previous)); }

    // Valid only after a PrintGrid that built the report, since first() needs at least one page.
    // The reference should be read before the next print, which lays the pages out anew.
    const Page &page() const { return printer.getReport()->pages().first(); }
    const Band &band(const QString &name) const
    {
        // A missing band is recorded as a failure with its name. The empty band returned in its
        // place is static, so the reference handed out stays valid after the call.
        const Band *b = page().band(name);
        EXPECT_NE(b, nullptr) << name.toStdString();
        static const Band none;
        return b ? *b : none;
    }

    // Columns take their fields in fixed order, so {100, 0, 50} means ID 100, KOD 0 and NAZWA 50.
    // At most four widths fit the list of fields.
    TxGridSettings settings(const QList<int> &widths)
    {
        TxGridSettings s;
        s.xSetDataSet(&query);
        const QStringList fields{"ID", "KOD", "NAZWA", "ILOSC"};
        for (int i = 0; i < widths.size(); ++i)
            s.xSetColumns("Kolumna " + fields.at(i), fields.at(i), widths.at(i));
        return s;
    }

    // Declared before the query, which is built on it: members are constructed in this order and
    // destroyed in reverse, so the transaction outlives the query.
    vyn::fb::FbTransaction reading{connection, vyn::fb::FbTransactionMode::ReadOnly};
    vyn::fb::FbQuery query{reading, QString()};
    TxGridsPrintFastReport printer;
    PreviewFunction previous;
    int previews = 0;
    QString pdfPath;
};

// Only what the layout decides about a memo: its name and horizontal place. Whole rows can then be
// compared in one expectation.
struct Geometry
{
    QString name;
    double left;
    double width;
};

QList<Geometry> geometry(const Band &band)
{
    QList<Geometry> result;
    for (const Memo &m : band.memos)
        result << Geometry{m.name, m.left, m.width};
    return result;
}

// qFuzzyCompare measures the difference relative to the values, so it is of no use when one of
// them is 0, as the left edge of the first column is. Adding 1 to both sides avoids that.
bool operator==(const Geometry &a, const Geometry &b)
{
    return a.name == b.name && qFuzzyCompare(a.left + 1, b.left + 1) && qFuzzyCompare(a.width + 1, b.width + 1);
}

// GoogleTest finds this by its name and argument type, and prints readable positions instead of
// raw bytes when a comparison fails.
void PrintTo(const Geometry &g, std::ostream *os)
{
    *os << g.name.toStdString() << " @" << g.left << " w" << g.width;
}

TEST_F(GridPrint, LaysTheLevelsOutOnThePage)
{
    // The cast picks the overload: PrintGrid also takes an on-screen grid, so a bare nullptr would
    // fit both. No master means -1, and the preview must not open.
    EXPECT_EQ(printer.PrintGrid(static_cast<TxGridSettings *>(nullptr), {}, nullptr), -1);
    EXPECT_EQ(previews, 0);

    // Landscape A4: W = 1122 - 75 = 1047. Columns 100, 0, 50: two printed, the last ending at W.
    TxGridSettings master = settings({100, 0, 50});
    // Three detail levels under one master. The first has two columns to check the division of the
    // width; the others are there for the vertical places of the bands.
    std::vector<TxGridSettings> details{settings({10, 30}), settings({1}), settings({1})};
    // By position: 0 is the title, 1 the date printed after it, 3 the width of the remarks column,
    // 5 the orientation.
    const QStringList options{"Lista towarów", "2013-02-27", "", "200", "", "poziomy"};
    ASSERT_EQ(printer.PrintGrid(&master, details, &options), 1);
    EXPECT_EQ(previews, 1);
    EXPECT_EQ(page().orientation, QPageLayout::Landscape);
    const int W = int(page().width()) - 75;
    EXPECT_EQ(W, 1047);

    // The master row with the remarks column: 100 + 50 + 200 shares of W.
    const double f = W / 350.0;
    EXPECT_EQ(geometry(band("MasterHeader")),
              (QList<Geometry>{{"Memo_n_MasterHeader0", 0, double(int(100 * f))},
                               {"Memo_n_MasterHeader1", double(int(100 * f)), double(int(50 * f))},
                               {"Memo_uwagi_MasterHeader3", double(int(int(100 * f) + 50 * f)),
                                W - double(int(int(100 * f) + 50 * f))}}));
    EXPECT_EQ(band("MasterHeader").memos.at(2).text, "Uwagi");
    // The remarks memo is numbered differently in the two bands, 3 in the header and 2 in the data
    // row, so one name cannot be derived from the other.
    EXPECT_EQ(band("MasterDataband").memos.at(2).name, "Memo_uwagi_db_MasterHeader2");
    EXPECT_EQ(band("MasterDataband").memos.at(0).dataField, "ID");
    // ID holds numbers and goes to the right. Memo 1 is NAZWA, a text, because KOD has width 0 and
    // gets no memo.
    EXPECT_EQ(band("MasterDataband").memos.at(0).alignment & Qt::AlignRight, Qt::AlignRight);
    EXPECT_EQ(band("MasterDataband").memos.at(1).alignment & Qt::AlignRight, 0);

    // A detail level: indented by 40, ending 5 before W, without remarks.
    const double g = (W - 40) / 40.0;
    EXPECT_EQ(
        geometry(band("DetailHeader_0")),
        (QList<Geometry>{{"Memo_n_DetailHeader_00", 40, double(int(10 * g))},
                         {"Memo_n_DetailHeader_01", double(int(40 + 10 * g)), W - 5 - double(int(40 + 10 * g))}}));
    EXPECT_EQ(band("Title_band").memos.at(0).text, "Lista towarów     2013-02-27");
    EXPECT_EQ(band("DetailHeader_2").top, 325);
    EXPECT_EQ(band("DetailDataband_2").top, 340);
    EXPECT_EQ(band("MasterHeader").top, 80);
    EXPECT_EQ(band("MasterDataband").top, 95);
    EXPECT_EQ(band("MasterHeader").memos.at(0).font.size, 8);
    EXPECT_TRUE(band("MasterHeader").memos.at(0).font.bold);
    EXPECT_FALSE(band("DetailHeader_0").memos.at(0).font.bold);
    EXPECT_EQ(band("DetailDataband_0").memos.at(0).font.size, 7);
    // Ruled rows: the last column (here the remarks) closes them on the right.
    EXPECT_EQ(band("MasterHeader").memos.at(1).frame, FrameLeft | FrameTop | FrameBottom);
    EXPECT_EQ(band("MasterDataband").memos.at(2).frame, int(FrameAll));
    // With no remarks in a detail level, its second and last column has to draw the right line
    // itself.
    EXPECT_EQ(band("DetailDataband_0").memos.at(1).frame, FrameLeft | FrameTop | FrameBottom | FrameRight);
}

// Each case reuses the same printer, so this also shows that a print leaves nothing of the former
// title or orientation behind.
TEST_F(GridPrint, OptionsChooseTitleAndOrientation)
{
    struct Case
    {
        QStringList options;
        QPageLayout::Orientation orientation;
        bool title;
    };
    // The title band needs both the title and the date: "Lista" with an empty date has none, nor
    // has a date alone. Portrait has to be asked for, in Polish or English and in either case of
    // the first letter; with no options the page is landscape. A remarks width of "x" or "-5"
    // counts as no remarks.
    const QList<Case> cases{
        {{}, QPageLayout::Landscape, false},
        {{"Lista", ""}, QPageLayout::Landscape, false},
        {{"Lista", "dziś", "", "x", "", "Pionowy"}, QPageLayout::Portrait, true},
        {{"", "dziś", "", "", "", "portrait"}, QPageLayout::Portrait, false},
        {{"Lista", "dziś", "", "-5", "", "poziomy"}, QPageLayout::Landscape, true},
    };
    for (const Case &c : cases) {
        TxGridSettings master = settings({100});
        ASSERT_EQ(printer.PrintGrid(&master, {}, &c.options), 1);
        EXPECT_EQ(page().orientation, c.orientation) << c.options.join('|').toStdString();
        EXPECT_EQ(page().band("Title_band") != nullptr, c.title) << c.options.join('|').toStdString();
        // One printed column, no remarks: it spans the whole row.
        EXPECT_EQ(band("MasterHeader").memos.size(), 1);
        EXPECT_EQ(band("MasterHeader").memos.at(0).width, int(page().width()) - 75);
    }
}

TEST_F(GridPrint, PrintsHeadersRowsAndPageNumbersToPdf)
{
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    ASSERT_FALSE(pdftotext.isEmpty()) << "pdftotext missing (packages.txt installs poppler-utils)";
    QTemporaryDir dir;
    // Set before PrintGrid, because the export happens inside the preview call.
    pdfPath = dir.filePath("lista.pdf");
    QueryGrid grid(&query,
                   {{"Kod", "KOD", 60, true},
                    {"Nazwa towaru", "NAZWA", 120, true},
                    {"Ukryta", "ID", 50, false},
                    {"Ilość", "ILOSC", 40, true}});
    const QStringList options{"Lista towarów", "2013-02-27"};
    ASSERT_EQ(printer.PrintGrid(&grid, {}, &options), 1);
    ASSERT_EQ(printer.getReport()->prepared().pageCount(), 1);

    QProcess process;
    // The "-" sends the text to standard output, where it can be read without a second temporary
    // file.
    process.start(pdftotext, {"-layout", pdfPath, "-"});
    ASSERT_TRUE(process.waitForFinished(30000));
    const QString text = QString::fromUtf8(process.readAllStandardOutput());
    // The title, the captions of the visible columns and values from the rows. Polish letters have
    // to survive the fonts of the PDF, and the quantity is printed with a decimal comma.
    const QStringList expected{"Lista towarów", "Kod", "Nazwa towaru", "Ilość", "K01", "śruba", "Żarówka", "3,75"};
    for (const QString &e : expected)
        EXPECT_TRUE(text.contains(e)) << e.toStdString() << " in\n" << text.toStdString();
    EXPECT_FALSE(text.contains("Ukryta"));
    // The footer memo holds " 1 / 1 "; the PDF's text keeps its characters.
    EXPECT_TRUE(printer.getReport()->prepared().texts(0).contains(" 1 / 1 "));
    EXPECT_TRUE(text.contains(QRegularExpression("\\b1\\s*/\\s*1\\b"))) << text.toStdString();
}

// A list wider than a legible page: 35 columns 100 wide (3 rows). The columns go onto further pages
// of their own, each led by the key column, none narrower than three quarters of its width on
// screen; every column is printed on some page, in order, and every page shows the rows.
TEST_F(GridPrint, WideListSplitsColumnsOverPagesWithTheKeyColumnOnEach)
{
    // Four fields are repeated to make 35 columns. The aliases P1 to P35 keep their names
    // distinct, so P1 and P5 both hold ID and P2 holds KOD.
    const QStringList pola{"ID", "KOD", "NAZWA", "ILOSC"};
    QStringList wybrane;
    for (int i = 1; i <= 35; ++i)
        wybrane << pola.at((i - 1) % 4) + " AS P" + QString::number(i);
    vyn::fb::FbQuery szeroka{reading, "SELECT " + wybrane.join(", ") + " FROM V_DT_TOWAR WHERE ID <= 3 ORDER BY ID"};
    ASSERT_TRUE(szeroka.open());
    struct Case
    {
        const char *orientation;
        int remarks;
    } cases[] = {{"poziomy", 0}, {"pionowy", 0}, {"poziomy", 200}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.orientation) + " remarks " + std::to_string(c.remarks));
        TxGridSettings master;
        master.xSetDataSet(&szeroka);
        for (int i = 1; i <= 35; ++i)
            master.xSetColumns("Kolumna " + QString::number(i), "P" + QString::number(i), 100);
        const QStringList options{"Lista", "dziś", "", QString::number(c.remarks), "", c.orientation};
        ASSERT_EQ(printer.PrintGrid(&master, {}, &options), 1);
        const QList<Page> &strony = printer.getReport()->pages();
        const double W = strony.first().width() - 75;
        // Beside the key, as many whole columns as fit at three quarters of their width.
        const int naStrone = int((W / 0.75 - 100 - c.remarks) / 100);
        // Division rounded up over the 34 columns other than the key: 12 a page gives 45 / 12 = 3
        // pages, 10 a page gives 43 / 10 = 4.
        const int oczekiwane = (34 + naStrone - 1) / naStrone;
        ASSERT_EQ(strony.size(), oczekiwane);
        QStringList wydrukowane;
        for (const Page &strona : strony) {
            const Band *naglowek = nullptr;
            for (const Band &b : strona.bands)
                if (b.kind == BandKind::Header)
                    naglowek = &b;
            ASSERT_NE(naglowek, nullptr) << strona.name.toStdString();
            // The key alone would make a page that shows nothing new.
            ASSERT_GE(naglowek->memos.size(), 2);
            EXPECT_EQ(naglowek->memos.first().text, "Kolumna 1") << strona.name.toStdString();
            for (qsizetype k = 0; k < naglowek->memos.size(); ++k) {
                const Memo &m = naglowek->memos.at(k);
                EXPECT_GE(m.width, 75) << m.text.toStdString();
                // Half a unit is allowed for the rounding of column edges.
                EXPECT_LE(m.left + m.width, W + 0.5) << m.text.toStdString();
                // The key and the remarks repeat on the pages, so they are left out of the list
                // that must hold each column once.
                if (k > 0 && m.text != "Uwagi")
                    wydrukowane << m.text;
            }
            if (c.remarks > 0) {
                EXPECT_EQ(naglowek->memos.last().text, "Uwagi");
            }
        }
        QStringList wszystkie;
        for (int i = 2; i <= 35; ++i)
            wszystkie << "Kolumna " + QString::number(i);
        EXPECT_EQ(wydrukowane, wszystkie) << "each column once, in order";
        // Every page of the design prints the rows: the key of each row on each sheet.
        const PreparedReport &wynik = printer.getReport()->prepared();
        // Three rows fit on one sheet, so each designed page yields exactly one.
        ASSERT_EQ(wynik.pageCount(), strony.size());
        for (int arkusz = 0; arkusz < wynik.pageCount(); ++arkusz)
            for (const char *kolumna : {"Kolumna 1", "1", "2", "3"})
                EXPECT_TRUE(wynik.texts(arkusz).contains(kolumna)) << arkusz << " " << kolumna;
    }
    // A list that fits at a legible size stays on one page.
    TxGridSettings waska = settings({100, 100, 100, 100});
    const QStringList options{"Lista", "dziś"};
    ASSERT_EQ(printer.PrintGrid(&waska, {}, &options), 1);
    EXPECT_EQ(printer.getReport()->pages().size(), 1);
}

TEST_F(GridPrint, SelectedRowsOnly)
{
    // Keys that a filter on joined key text would confuse: K1 is a prefix of K10 and K11, and one
    // key holds the separator, its parts being keys of other rows.
    query.close();
    query.setSql("SELECT ID, DECODE(ID, 1, 'K1', 2, 'K10', 3, 'K11', 4, 'K2,K3', 5, 'K2', 'K3') AS KOD, NAZWA "
                 "FROM V_DT_TOWAR WHERE ID <= 6 ORDER BY ID");
    ASSERT_TRUE(query.open());
    QueryGrid grid(&query, {{"Kod", "KOD", 60, true}, {"Nazwa", "NAZWA", 120, true}});
    // The old entry shows that the list is emptied even when nothing is selected.
    QStringList keys{"stary"};
    // Results: -2 for no grid or no field name, 0 for no selected rows, -3 for a field the data
    // set lacks, 1 when the keys were read.
    EXPECT_EQ(printer.ZaznaczonePola(nullptr, "KOD", &keys), -2);
    EXPECT_EQ(printer.ZaznaczonePola(&grid, "", &keys), -2);
    EXPECT_EQ(printer.ZaznaczonePola(&grid, "KOD", &keys), 0);
    EXPECT_TRUE(keys.isEmpty());
    grid.selected = {3, 0};
    EXPECT_EQ(printer.ZaznaczonePola(&grid, "BRAK", &keys), -3);
    EXPECT_EQ(printer.ZaznaczonePola(&grid, "KOD", &keys), 1);
    // Keys come in the order of the selection, not of the data: row 3 holds ID 4, 'K2,K3', and row
    // 0 holds 'K1'.
    EXPECT_EQ(keys, QStringList({"K2,K3", "K1"}));
    // Collecting keys must not move the cursor the user sees in the grid.
    EXPECT_EQ(query.currentRow(), 0);

    // Keeps only texts that start with K and a digit, which drops the caption "Kod", the names and
    // the page number.
    const auto printedCodes = [&] {
        return printer.getReport()->prepared().texts(0).filter(QRegularExpression("^K\\d"));
    };
    // The first column is the key when none is named.
    ASSERT_EQ(printer.PrintGrid(&grid, {}, nullptr, true, QString()), 1);
    // Printed in the order of the query, although row 3 was selected first. K10 and K11 stay out
    // despite starting with K1, and so do K2 and K3, which are only parts of the selected key.
    EXPECT_EQ(printedCodes(), QStringList({"K1", "K2,K3"}));
    grid.selected.clear();
    // Asking for selected rows with none selected prints the whole list.
    ASSERT_EQ(printer.PrintGrid(&grid, {}, nullptr, true, "KOD"), 1);
    EXPECT_EQ(printedCodes(), QStringList({"K1", "K10", "K11", "K2,K3", "K2", "K3"}));
}

TEST_F(GridPrint, DetailRowsFollowEachMasterRow)
{
    vyn::fb::FbQuery detail(reading, "SELECT KOD FROM V_DT_TOWAR WHERE GRUPA = :GRUPA ORDER BY ID");
    vyn::fb::FbQuery master(reading, "SELECT DISTINCT GRUPA FROM V_DT_TOWAR ORDER BY GRUPA");
    vyn::rtl::DataSource source(&master);
    // The detail's :GRUPA takes its value from the current row of the master, so the master is
    // opened first and the detail has to be read again for each master row.
    detail.setMasterSource(&source);
    ASSERT_TRUE(master.open());
    ASSERT_TRUE(detail.open());
    TxGridSettings masterSettings;
    masterSettings.xSetDataSet(&master);
    masterSettings.xSetColumns("Grupa", "GRUPA", 50);
    std::vector<TxGridSettings> details(1);
    details[0].xSetDataSet(&detail);
    details[0].xSetColumns("Kod", "KOD", 50);
    // Without this flag the level's caption is not asked for; with it, "Towary" stands above the
    // column titles of each group.
    printer.DetailShowGridTitle = true;
    details[0].xSetCaption("Towary");
    ASSERT_EQ(printer.PrintGrid(&masterSettings, details, nullptr), 1);
    const QStringList texts = printer.getReport()->prepared().texts(0);
    // group 1 holds K03, K06, ...; each group's rows come under it, with the level's titles
    const qsizetype group1 = texts.indexOf("1");
    const qsizetype group2 = texts.indexOf("2");
    ASSERT_GE(group1, 0);
    ASSERT_GT(group2, group1);
    EXPECT_EQ(texts.mid(group1 + 1, 4), QStringList({"Towary", "Kod", "K03", "K06"}));
    EXPECT_EQ(texts.mid(group2 + 1, 3), QStringList({"Towary", "Kod", "K01"}));
    // The detail's titles are repeated for each master row, and there are three groups.
    EXPECT_EQ(texts.count("Kod"), 3);
}

}   // namespace
