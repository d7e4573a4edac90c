// SPDX-License-Identifier: GPL-3.0-or-later
// The report engine over item models: expressions and variables, page N of M in two passes,
// stretching, keep together, drill-down and outline, barcodes, printing and PDF.
#include "Convert.h"
#include "ExpressionCore.h"
#include "Regional.h"
#include "Report.h"
#include "ReportTestSupport.h"
#include "TemplateXml.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardItemModel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace vyn::report;
using namespace reporttest;

namespace {

// Rows "K001".."Knnn" with a group letter and a value.
void fill(QStandardItemModel &model, int rows)
{
    model.setHorizontalHeaderLabels({"KOD", "GRUPA", "WARTOSC"});
    for (int i = 1; i <= rows; ++i) {
        auto *value = new QStandardItem;
        value->setData(i * 1.5, Qt::DisplayRole);
        model.appendRow({new QStandardItem(QStringLiteral("K%1").arg(i, 3, 10, QChar(u'0'))),
                         new QStandardItem(QString(QChar(u'A' + (i - 1) / 10))), value});
    }
}

// A portrait A4 list: 40 rows of 25 units a page under a page footer "N / M".
class ReportEngine : public ::testing::Test
{
protected:
    explicit ReportEngine(int rows = 100)
    {
        fill(model, rows);
        auto data = std::make_unique<ItemModelReportData>(&model);
        data->setFieldAliases("KOD=kod\nGRUPA=grupa\nWARTOSC=wartosc");
        report.addData("dane", std::move(data));
        page.orientation = QPageLayout::Portrait;
        Band rows_ = band("Wiersze", BandKind::MasterData, 100, 25, "dane");
        rows_.memos << text("Kod", 0, 0, 200, 25, "[dane.\"kod\"]") << text("Lp", 200, 0, 100, 25, "[Line#]:[kod]");
        Band footer = band("FooterBand", BandKind::PageFooter, 500, 20);
        footer.memos << text("Strona", 0, 0, 200, 20, "[Page#] / [TotalPages#]");
        page.bands << rows_ << footer;
    }

    const PreparedReport &prepare()
    {
        report.pages().clear();
        report.addPage(page);
        return report.prepare();
    }

    QStringList pageNumbers(const PreparedReport &prepared) const
    {
        QStringList result;
        for (int i = 0; i < prepared.pageCount(); ++i)
            result << prepared.texts(i).last();
        return result;
    }

    QStandardItemModel model;
    Report report;
    Page page;
};

TEST_F(ReportEngine, PageNOfMIsRightOnEveryPage)
{
    // 100 rows at 40 a page.
    const PreparedReport &prepared = prepare();
    EXPECT_EQ(pageNumbers(prepared), QStringList({"1 / 3", "2 / 3", "3 / 3"}));
    EXPECT_TRUE(prepared.texts(2).contains("100:K100"));
    EXPECT_TRUE(report.problems().isEmpty()) << report.problems().join('\n').toStdString();

    // 80 rows fill two pages; a summary text that stretches makes the third.
    model.setRowCount(80);
    Band summary = band("Podsumowanie", BandKind::Summary, 200, 20);
    Memo note = text("Uwagi", 0, 0, 300, 20, QString("Długi opis. ").repeated(200));
    note.wordWrap = true;
    note.stretch = true;
    summary.memos << note;
    page.bands << summary;
    const PreparedReport &stretched = prepare();
    EXPECT_EQ(pageNumbers(stretched), QStringList({"1 / 3", "2 / 3", "3 / 3"}));
    EXPECT_GT(stretched.sheets.at(2).memos.first().rect.height(), 200);
}

TEST_F(ReportEngine, ASecondPassRunsOnlyForTheNumberOfPages)
{
    // Rows read a counted variable: each pass reads it once a row.
    int reads = 0;
    report.design().variables << Variable{"Wydruk", "Licznik"};
    report.setValueFunction([&reads](const QString &name, QVariant &value) {
        if (name.compare("Licznik", Qt::CaseInsensitive) != 0)
            return false;
        value = ++reads;
        return true;
    });
    page.bands[0].memos << text("Licznik", 300, 0, 100, 25, "[Licznik]");
    report.options().twoPass = true;

    // With "N / M" in the footer both passes run and the pages are counted.
    EXPECT_EQ(pageNumbers(prepare()), QStringList({"1 / 3", "2 / 3", "3 / 3"}));
    EXPECT_EQ(reads, 200);

    // Without it the first pass is the report: the same rows, read once.
    page.bands[1].memos[0].text = "[Page#]";
    reads = 0;
    const PreparedReport &prepared = prepare();
    EXPECT_EQ(reads, 100);
    EXPECT_EQ(pageNumbers(prepared), QStringList({"1", "2", "3"}));
    EXPECT_TRUE(prepared.texts(2).contains("100:K100"));
    EXPECT_TRUE(prepared.texts(0).contains("1"));
    EXPECT_TRUE(prepared.texts(2).contains("100"));
}

// The function called before each text object is printed sees the objects in their order and may
// change what one prints; the others print their own text.
TEST_F(ReportEngine, TheFunctionBeforeEachObjectMayChangeItsText)
{
    model.setRowCount(3);
    page.bands.removeLast();   // no page numbers: one pass
    QStringList seen;
    bool toggle = true;
    report.setBeforePrintObject([&](const Memo &memo, QString &text) {
        seen << memo.name;
        if (memo.name == u"Kod") {
            text = toggle ? QStringLiteral("PIERWSZY") : QStringLiteral("DRUGI");
            toggle = !toggle;
        }
    });
    const PreparedReport &prepared = prepare();
    EXPECT_EQ(seen, QStringList({"Kod", "Lp", "Kod", "Lp", "Kod", "Lp"}));
    EXPECT_EQ(prepared.texts(0), QStringList({"PIERWSZY", "1:K001", "DRUGI", "2:K002", "PIERWSZY", "3:K003"}));
    report.setBeforePrintObject({});
    EXPECT_EQ(prepare().texts(0).first(), QStringLiteral("K001"));
}

TEST_F(ReportEngine, ExpressionsVariablesAndFormats)
{
    model.setRowCount(1);
    report.design().variables << Variable{"Dokument", "Nabywca"} << Variable{"Dokument", "Pusta"};
    report.setValueFunction([](const QString &name, QVariant &value) {
        if (name.compare("Nabywca", Qt::CaseInsensitive) != 0)
            return false;
        value = "ACME Sp. z o.o.";
        return true;
    });
    report.setNow(QDateTime(QDate(2026, 12, 17), QTime(14, 30)));
    const auto ff = [](const char *format, double v) { return vyn::rtl::FormatFloat(format, v); };
    const struct
    {
        const char *text;
        QString printed;
        FormatKind kind = FormatKind::None;
        const char *format = "";
    } cases[] = {
        {"[2 + 3 * 4]", "14"},
        {"[(2 + 3) * 4 - 1]", "19"},
        {"[7 div 2] [7 mod 4]", "3 3"},
        {"[IIF(1 < 2, 'tak', 'nie')] [IIF(dane.kod = 'K001', 'pierwszy', 'inny')]", "tak pierwszy"},
        {"[IIF(2 >= 3 or 1 = 1, 1, 0)] [IIF(1 <> 1 and 1 = 1, 1, 0)]", "1 0"},
        {"['Kod: ' + dane.\"kod\"]", "Kod: K001"},
        {"[dane.\"wartosc\" * 2]", "3"},
        {"Dla: [Nabywca][Pusta].", "Dla: ACME Sp. z o.o.."},
        {"[dane.WARTOSC]", ff("0.000", 1.5), FormatKind::Number, "0.000"},
        {"[FormatFloat('#,##0.00', 1234.5)]", ff("#,##0.00", 1234.5)},
        {"[Date]", vyn::rtl::FormatDateTime("yyyy-mm-dd", QDate(2026, 12, 17)), FormatKind::DateTime, "yyyy-mm-dd"},
        {"[FormatDateTime('dd.mm.yyyy', Date)]", "17.12.2026"},
        {"bez wyrażeń, [niedomknięte", "bez wyrażeń, [niedomknięte"},
    };
    for (const auto &c : cases) {
        Band title = band("Tytul", BandKind::ReportTitle, 0, 20);
        Memo m = text("T", 0, 0, 200, 20, c.text);
        m.format = {c.kind, c.format};
        title.memos << m;
        page.bands = {title};
        EXPECT_EQ(prepare().texts(0).value(0), c.printed) << c.text;
        EXPECT_TRUE(report.problems().isEmpty()) << c.text << ": " << report.problems().join('\n').toStdString();
    }

    // Unknown names, bad expressions and unknown fields print empty, each problem once.
    Band title = band("Tytul", BandKind::ReportTitle, 0, 20);
    title.memos << text("A", 0, 0, 200, 20, "<[Nieznana]>") << text("B", 0, 0, 200, 20, "<[Nieznana]>")
                << text("C", 0, 0, 200, 20, "<[2 +]>") << text("D", 0, 0, 200, 20, "<[dane.brak]>")
                << text("E", 0, 0, 200, 20, "<['a' * 2]>") << text("F", 0, 0, 200, 20, "Cena [zł]");
    title.memos.last().expressions = false;   // printed as written
    // Calls nested beyond any use end in a problem, not in a crash.
    title.memos << text("G", 0, 0, 200, 20,
                        "<[" + QString("IIF(1, ").repeated(100000) + "1" + QString(", 0)").repeated(100000) + "]>");
    page.bands = {title};
    EXPECT_EQ(prepare().texts(0), QStringList({"<>", "<>", "<>", "<>", "<>", "Cena [zł]", "<>"}));
    const QStringList problems = report.problems();
    EXPECT_EQ(problems.filter("Nieznana nazwa: Nieznana").size(), 1) << problems.join('\n').toStdString();
    EXPECT_EQ(problems.filter("zagnieżdżenie").size(), 1) << problems.join('\n').toStdString();
    EXPECT_EQ(problems.size(), 5) << problems.join('\n').toStdString();
}

// Numbers are worked out directly on doubles; each result is the one the expression core gives for
// the same text, binding, rounding of the operands and failures included.
TEST_F(ReportEngine, NumbersComeOutAsTheExpressionCoreWorksThemOut)
{
    model.setRowCount(1);   // wartosc 1.5
    const struct
    {
        const char *text;
        const char *core;   // the same for the core, the field written as its value
    } cases[] = {
        {"[0.1 + 0.2 - 0.3]", "0.1 + 0.2 - 0.3"},
        {"[10 - 4 - 3] [100 / 10 / 5]", "10 - 4 - 3"},
        {"[2 * 3 mod 4]", "2 * 3 % 4"},
        {"[1 + 2 = 3]", "1 + 2 == 3"},
        {"[1 = 1 and 2 = 2]", "1 == 1 && 2 == 2"},
        {"[2 >= 3 or 1 = 1]", "2 >= 3 || 1 == 1"},
        {"[(dane.\"wartosc\" - 0.7) / 3 * 100]", "(1.5 - 0.7) / 3 * 100"},
        {"[1 / 3 * 3 <> 1]", "1 / 3 * 3 != 1"},
        {"[2 * -3 + 10]", "2 * -3 + 10"},
        {"[-dane.wartosc * 2]", "-1.5 * 2"},
        {"[7 div 2 * 3]", "7 \\ 2 * 3"},
        {"[0.000000000000000001 * 1000000000000000000]", "0.000000000000000 * 1000000000000000000"},
        {"[0.1234567890123456789 * 10000000000000000 - 1234567890123456]",
         "0.123456789012346 * 10000000000000000 - 1234567890123456"},
        {"[123456789.123456789 - 123456789]", "123456789.123456789 - 123456789"},
    };
    for (const auto &c : cases) {
        double expected = 0;
        ASSERT_EQ(vyn::rtl::expression::calculateDouble(c.core, expected), 0) << c.core;
        Band title = band("Tytul", BandKind::ReportTitle, 0, 20);
        title.memos << text("T", 0, 0, 200, 20, c.text);
        page.bands = {title};
        const QString printed = prepare().texts(0).value(0).section(u' ', 0, 0);
        EXPECT_EQ(printed, vyn::rtl::VarToStr(expected)) << c.text;
        EXPECT_TRUE(report.problems().isEmpty()) << c.text << ": " << report.problems().join('\n').toStdString();
    }

    // A division by zero prints empty, with the expression in the problem.
    Band title = band("Tytul", BandKind::ReportTitle, 0, 20);
    title.memos << text("T", 0, 0, 200, 20, "<[dane.wartosc / (2 - 2)]>");
    page.bands = {title};
    EXPECT_EQ(prepare().texts(0).value(0), u"<>");
    EXPECT_EQ(report.problems().filter("Nie można obliczyć wyrażenia [dane.wartosc / (2 - 2)]").size(), 1)
        << report.problems().join('\n').toStdString();
}

// Aggregates of one argument share its value each row; each keeps its own function and reset.
TEST_F(ReportEngine, AggregatesOfOneArgumentCountApart)
{
    Band group = band("Grupa", BandKind::GroupHeader, 50, 25);
    group.headerOf = "Wiersze";
    group.condition = "dane.grupa";
    Band footer = band("GrupaStopka", BandKind::GroupFooter, 150, 25);
    footer.footerOf = "Grupa";
    footer.memos << text("S", 0, 0, 400, 25,
                         "[SUM(dane.wartosc)]|[MAX(dane.wartosc)]|[COUNT()]|[AVG( dane.wartosc )]|"
                         "[SUM(dane.wartosc * 2)]|[MIN(dane.wartosc)]");
    // Aggregates and numbers alone in a sequence: worked out as numbers, a division by zero refused.
    footer.memos << text("P", 0, 0, 400, 25,
                         "[IIF(SUM(dane.wartosc) = 0, 0, MAX(dane.wartosc) / SUM(dane.wartosc) * 100)]|"
                         "[COUNT() * 2 + AVG(dane.wartosc)]|[IIF(COUNT() > 5, -1.25, 2)]|<[MIN(dane.wartosc) / 0]>");
    Band summary = band("Razem", BandKind::Summary, 200, 25);
    summary.memos << text("R", 0, 0, 400, 25, "[SUM(dane.wartosc)]|[MIN(dane.wartosc)]|[COUNT()]");
    page.bands << group << footer << summary;
    const QStringList texts = [this] {
        QStringList all;
        const PreparedReport &prepared = prepare();
        for (int i = 0; i < prepared.pageCount(); ++i)
            all << prepared.texts(i);
        return all;
    }();
    const auto figures = [](std::initializer_list<double> values) {
        QStringList result;
        for (const double v : values)
            result << vyn::rtl::VarToStr(QVariant(v));
        return result.join(u'|');
    };
    // Rows 1..10 (1.5 to 15) in the first group, 91..100 in the last; 100 rows in all.
    EXPECT_TRUE(texts.contains(figures({82.5, 15, 10, 8.25, 165, 1.5}))) << texts.join('\n').toStdString();
    EXPECT_TRUE(texts.contains(figures({1432.5, 150, 10, 143.25, 2865, 136.5}))) << texts.join('\n').toStdString();
    EXPECT_TRUE(texts.contains(figures({7575, 1.5, 100}))) << texts.join('\n').toStdString();
    EXPECT_TRUE(texts.contains(figures({15 / 82.5 * 100, 28.25, -1.25}) + QStringLiteral("|<>")))
        << texts.join('\n').toStdString();
    EXPECT_EQ(report.problems(), QStringList{QStringLiteral("Nie można obliczyć wyrażenia [MIN(dane.wartosc) / 0]")});
}

TEST_F(ReportEngine, DrillDownGroupsAndOutline)
{
    // Ten groups of ten rows; each group header has an outline entry.
    Band group = band("Grupa", BandKind::GroupHeader, 50, 25);
    group.headerOf = "Wiersze";
    group.condition = "dane.grupa";
    group.drillDown = true;
    group.outlineText = "'Grupa ' + dane.grupa";
    group.memos << text("G", 0, 0, 200, 25, "Grupa [dane.grupa]");
    Band footer = band("GrupaStopka", BandKind::GroupFooter, 150, 25);
    footer.footerOf = "Grupa";
    footer.memos << text("S", 0, 0, 200, 25, "Razem [SUM(dane.wartosc)]");
    page.bands << group << footer;
    report.addPage(page);
    EXPECT_TRUE(report.hasDrillDown());
    EXPECT_TRUE(report.hasOutline());

    const PreparedReport &expanded = report.prepare();
    const int expandedPages = expanded.pageCount();
    EXPECT_EQ(expandedPages, 3);   // 10 × (1 + 10 + 1) bands at 41 a page
    ASSERT_EQ(expanded.outline.size(), 10);
    for (const OutlineEntry &entry : expanded.outline)
        EXPECT_TRUE(expanded.texts(entry.page).contains(entry.text)) << entry.text.toStdString();
    EXPECT_EQ(expanded.outline.at(9).page, 2);
    EXPECT_TRUE(expanded.texts(0).contains("Razem " + vyn::rtl::VarToStr(QVariant(82.5))));

    report.setAllExpanded(false);
    const PreparedReport &collapsed = report.prepare();
    EXPECT_EQ(collapsed.pageCount(), 1);
    EXPECT_EQ(collapsed.texts(0).filter(QRegularExpression("^Grupa")).size(), 10);
    EXPECT_TRUE(collapsed.texts(0).filter(QRegularExpression("^K\\d")).isEmpty());
    EXPECT_EQ(collapsed.outline.size(), 10);
}

TEST_F(ReportEngine, KeepTogetherAndStartNewPage)
{
    // A group kept together does not split: with groups of 10 rows and 40 rows a page, each
    // page starts with a group header.
    Band group = band("Grupa", BandKind::GroupHeader, 50, 25);
    group.headerOf = "Wiersze";
    group.condition = "dane.grupa";
    group.keepTogether = true;
    group.memos << text("G", 0, 0, 200, 25, "Grupa [dane.grupa]");
    page.bands << group;
    const PreparedReport &kept = prepare();
    for (int i = 0; i < kept.pageCount(); ++i)
        EXPECT_TRUE(kept.texts(i).first().startsWith("Grupa")) << i;

    page.band("Grupa")->keepTogether = false;
    page.band("Grupa")->startNewPage = true;
    const PreparedReport &split = prepare();
    EXPECT_EQ(split.pageCount(), 10);
    EXPECT_EQ(split.texts(9).first(), "Grupa J");
}

TEST_F(ReportEngine, RowsAcrossColumnsThenDown)
{
    // Two columns 300 apart: rows 1 and 2 side by side, 3 and 4 under them; a page of 40 lines or more
    // holds 80 rows and more, the rest go to the second page, which starts at the left column.
    page.band("Wiersze")->columns = 2;
    page.band("Wiersze")->columnWidth = 300;
    const PreparedReport &prepared = prepare();
    ASSERT_EQ(prepared.pageCount(), 2);
    const auto miejsce = [&](int sheet, const QString &kod) {
        for (const PlacedMemo &m : prepared.sheets[sheet].memos)
            if (m.text == kod)
                return m.rect.topLeft();
        return QPointF(-1, -1);
    };
    const QPointF pierwszy = miejsce(0, "K001");
    struct Case
    {
        int sheet;
        const char *kod;
        double dx, dy;
    };
    for (const Case &c :
         {Case{0, "K002", 300, 0}, Case{0, "K003", 0, 25}, Case{0, "K004", 300, 25}, Case{0, "K080", 300, 39 * 25}}) {
        SCOPED_TRACE(c.kod);
        EXPECT_EQ(miejsce(c.sheet, c.kod), pierwszy + QPointF(c.dx, c.dy));
    }
    // The second page starts a row at the left column, on its first line.
    QString poczatek;
    for (const PlacedMemo &m : prepared.sheets[1].memos)
        if (m.text.startsWith(u'K') && poczatek.isEmpty())
            poczatek = m.text;
    ASSERT_FALSE(poczatek.isEmpty());
    const int n = poczatek.mid(1).toInt();
    EXPECT_EQ(n % 2, 1) << poczatek.toStdString();
    EXPECT_EQ(miejsce(1, poczatek), pierwszy);
    EXPECT_EQ(miejsce(1, QStringLiteral("K%1").arg(n + 1, 3, 10, QChar(u'0'))), pierwszy + QPointF(300, 0));
    EXPECT_EQ(pageNumbers(prepared), QStringList({"1 / 2", "2 / 2"}));

    // The columns travel with the template.
    Design design;
    design.pages << page;
    Design read;
    QString error;
    ASSERT_TRUE(readTemplate(writeTemplate(design), read, error)) << error.toStdString();
    EXPECT_EQ(read.band("Wiersze")->columns, 2);
    EXPECT_EQ(read.band("Wiersze")->columnWidth, 300);

    // One column is the plain list.
    page.band("Wiersze")->columns = 1;
    EXPECT_EQ(prepare().pageCount(), 3);
}

// VAT rows of three documents: date, client, rate key and code, net, VAT.
void fillVat(QStandardItemModel &model)
{
    model.setHorizontalHeaderLabels({"DATA", "KLIENT", "SVT", "STAWKA", "NETTO", "VAT"});
    const struct
    {
        const char *data, *klient;
        int svt;
        const char *stawka;
        double netto, vat;
    } rows[] = {
        {"2025-01-02", "B", 2, "8%", 10, 0.8},     {"2025-01-01", "Z", 1, "23%", 100, 23},
        {"2025-01-01", "Z", 2, "8%", 50, 4},       {"2025-01-01", "A", 1, "23%", 1000.5, 230.12},
        {"2025-01-02", "B", 2, "8%", 20.25, 1.62},
    };
    for (const auto &r : rows) {
        QList<QStandardItem *> items{new QStandardItem(QString::fromLatin1(r.data)),
                                     new QStandardItem(QString::fromLatin1(r.klient))};
        for (const QVariant &v :
             {QVariant(r.svt), QVariant(QString::fromLatin1(r.stawka)), QVariant(r.netto), QVariant(r.vat)}) {
            auto *item = new QStandardItem;
            item->setData(v, Qt::DisplayRole);
            items << item;
        }
        model.appendRow(items);
    }
}

CrossTable vatTable()
{
    CrossTable t;
    t.rows = {{"DATA", "Data\nwystawienia", 100, true, {}}, {"KLIENT", "Kontrahent", 150, false, {}}};
    t.columns = {{"SVT", {}, 0, true, {}}, {"STAWKA", {}, 0, true, {}}};
    t.cells = {{"NETTO", "Wartość netto", 80, false, {}}, {"VAT", "Kwota VAT", 70, false, {}}};
    t.rowsCaption = "Szczegóły";
    t.columnsCaption = "Według stawek";
    t.totalCaption = "Razem";
    t.cellFormat = {FormatKind::Number, "0.00"};
    return t;
}

// The lines of the prepared sheet: each line's texts left to right, lines top to bottom.
QList<QStringList> lines(const Sheet &sheet)
{
    std::map<double, std::map<double, QString>> byPlace;
    for (const PlacedMemo &m : sheet.memos)
        byPlace[m.rect.top()][m.rect.left()] = m.text;
    QList<QStringList> result;
    for (const auto &[top, cells] : byPlace) {
        QStringList line;
        for (const auto &[left, text] : cells)
            line << text;
        result << line;
    }
    return result;
}

TEST(ReportCrossTable, RowsByTheirKeysColumnsByRateCellsSummedAndAGrandTotal)
{
    QStandardItemModel model;
    fillVat(model);
    Report report;
    report.addData("vat", std::make_unique<ItemModelReportData>(&model));
    Page page;
    Band cross = band("Krzyzowa", BandKind::CrossTable, 50, 20, "vat");
    cross.cross = vatTable();
    page.bands << cross;
    report.addPage(page);
    const PreparedReport &prepared = report.prepare();
    ASSERT_EQ(prepared.pageCount(), 1);
    const QString przecinek = vyn::rtl::FormatFloat("0.00", 0.5).mid(1, 1);
    const auto kwoty = [&](QStringList t) {
        for (QString &s : t)
            s.replace(u'.', przecinek);
        return t;
    };
    // Header: the captions over the keys and the groups (rate 1 "23%" before rate 2 "8%"), the key
    // captions, the rate codes over their cells' captions; then the lines: the sorted date first,
    // the clients of one date as the data first showed them; a rate a line has no rows in empty.
    const QList<QStringList> expected{
        {"Szczegóły", "Według stawek"},
        {"Data\nwystawienia", "Kontrahent", "23%", "8%"},
        {"Wartość netto", "Kwota VAT", "Wartość netto", "Kwota VAT"},
        QStringList{"2025-01-01", "Z"} + kwoty({"100.00", "23.00", "50.00", "4.00"}),
        QStringList{"2025-01-01", "A"} + kwoty({"1000.50", "230.12", "", ""}),
        QStringList{"2025-01-02", "B"} + kwoty({"", "", "30.25", "2.42"}),
        QStringList{"Razem"} + kwoty({"1100.50", "253.12", "80.25", "6.42"}),
    };
    EXPECT_EQ(lines(prepared.sheets[0]), expected);
    // Every cell framed; the groups side by side after the keys (250), each 150 wide.
    for (const PlacedMemo &m : prepared.sheets[0].memos) {
        EXPECT_EQ(m.frame(), int(FrameAll)) << m.text.toStdString();
    }
    double left = 1e9;
    double rate8 = 0;
    for (const PlacedMemo &m : prepared.sheets[0].memos) {
        left = std::min(left, m.rect.left());
        if (m.text == u"8%")
            rate8 = m.rect.left();
    }
    EXPECT_EQ(rate8 - left, 250 + 150);

    // A page that holds one group beside the keys: the second group in a table of its own under
    // the first, its keys again, its own total.
    Page waska = page;
    waska.orientation = QPageLayout::Portrait;
    waska.pageSize = QPageSize(QSizeF(20 + (250 + 150 + 50) / kUnitsPerMm, 297), QPageSize::Millimeter);
    report.pages().clear();
    report.addPage(waska);
    const PreparedReport &waski = report.prepare();
    ASSERT_EQ(waski.pageCount(), 1);
    QRectF r23;
    QRectF r8;
    int razem = 0;
    for (const PlacedMemo &m : waski.sheets[0].memos) {
        r23 = m.text == u"23%" ? m.rect : r23;
        r8 = m.text == u"8%" ? m.rect : r8;
        razem += m.text == u"Razem" ? 1 : 0;
    }
    EXPECT_EQ(r8.left(), r23.left());
    EXPECT_EQ(r8.top() - r23.top(), 20 + 40 + 3 * 20 + 20 + 20);   // header, 3 lines, total, a blank line
    EXPECT_EQ(razem, 2);
    report.pages().clear();
    report.addPage(page);

    // The table travels with the template; no rows: no table.
    Design design;
    design.pages << page;
    Design read;
    QString error;
    ASSERT_TRUE(readTemplate(writeTemplate(design), read, error)) << error.toStdString();
    EXPECT_EQ(read, design);
    model.removeRows(0, model.rowCount());
    EXPECT_TRUE(report.prepare().sheets.value(0).memos.isEmpty());
}

TEST_F(ReportEngine, GroupsOnNewPagesCanNumberTheirPagesAnew)
{
    // Groups of 10 rows of 150 units: two pages each.
    model.setRowCount(30);
    page.band("Wiersze")->height = 150;
    Band group = band("Grupa", BandKind::GroupHeader, 50, 25);
    group.headerOf = "Wiersze";
    group.condition = "dane.grupa";
    group.startNewPage = true;
    group.memos << text("G", 0, 0, 200, 25, "Grupa [dane.grupa] [Page#]");
    page.bands << group;
    EXPECT_EQ(pageNumbers(prepare()), QStringList({"1 / 6", "2 / 6", "3 / 6", "4 / 6", "5 / 6", "6 / 6"}));

    page.band("Grupa")->resetPageNumbers = true;
    const PreparedReport &anew = prepare();
    EXPECT_EQ(pageNumbers(anew), QStringList({"1 / 2", "2 / 2", "1 / 2", "2 / 2", "1 / 2", "2 / 2"}));
    EXPECT_EQ(anew.texts(2).first(), "Grupa B 1");

    // The flag travels with the template.
    Design design;
    design.pages << page;
    Design read;
    QString error;
    ASSERT_TRUE(readTemplate(writeTemplate(design), read, error)) << error.toStdString();
    EXPECT_TRUE(read.band("Grupa")->resetPageNumbers);
}

TEST_F(ReportEngine, BarcodesDrawAsCommittedAndRefusedDataDrawsAnEmptyFrame)
{
    model.setRowCount(1);
    const struct
    {
        const char *type;
        const char *data;
        const char *image;
    } cases[] = {
        {"Code39", "TARVO-39", "barcode_code39.png"},
        {"EAN13", "590123412345", "barcode_ean13.png"},
    };
    for (const auto &c : cases) {
        Band title = band("Tytul", BandKind::ReportTitle, 0, 80);
        Memo code;
        code.kind = ObjectKind::Barcode;
        code.name = "Kod";
        code.width = 200;
        code.height = 80;
        code.barcodeType = c.type;
        code.text = c.data;
        title.memos << code;
        page.bands = {title};
        page.margins = QMarginsF(0, 0, 0, 0);
        const PreparedReport &prepared = prepare();
        EXPECT_TRUE(report.problems().isEmpty()) << report.problems().join('\n').toStdString();
        ASSERT_TRUE(prepared.sheets.at(0).memos.at(0).barcode());
        const QImage image = prepared.image(0).copy(0, 0, 200, 80).convertToFormat(QImage::Format_RGB32);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        const QImage expected = QImage::fromData(golden(c.image, png)).convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(image, expected) << c.type;
    }
    // The other symbologies encode.
    for (const char *type : {"Code128", "EAN8", "Interleaved2of5", "QR", "DataMatrix"}) {
        QString error;
        EXPECT_TRUE(makeBarcode(type, "1234567", true, error)) << type << error.toStdString();
    }

    Memo &code = page.bands[0].memos[0];
    code.barcodeType = "EAN13";
    code.text = "[dane.kod]";   // not 12 digits
    const PreparedReport &refused = prepare();
    EXPECT_FALSE(refused.sheets.at(0).memos.at(0).barcode());
    ASSERT_EQ(report.problems().size(), 1);
    EXPECT_TRUE(report.problems().first().contains("EAN13")) << report.problems().first().toStdString();
    const QImage image = refused.image(0);
    EXPECT_LT(image.pixelColor(0, 40).lightness(), 128);       // the frame
    EXPECT_EQ(image.pixelColor(100, 40), QColor(Qt::white));   // nothing inside
}

// The widths of the bars and spaces of a linear symbol, in the symbol's own units.
std::set<double> elementWidths(const BarcodeDrawing &drawing)
{
    std::set<double> widths;
    for (qsizetype i = 0; i < drawing.rects.size(); ++i) {
        widths.insert(drawing.rects[i].width());
        if (i > 0)
            widths.insert(drawing.rects[i].left() - drawing.rects[i - 1].right());
    }
    return widths;
}

// A wide-to-narrow ratio widens only the wide bars and spaces of the two-width symbologies; the bars
// keep their number and order, the symbol grows to hold them, and its text stays centred.
TEST(ReportBarcode, RatioWidensTheWideElements)
{
    struct Case
    {
        const char *type;
        const char *data;
        double ratio;
        std::set<double> widths;   // narrow 2 units, as the encoder draws
    };
    const Case cases[] = {
        {"Code39", "AB1", 0, {2, 4}},           {"Code39", "AB1", 3, {2, 6}},
        {"Code39", "AB1", 2.5, {2, 5}},         {"Code39", "AB1", 7, {2, 6}},   // held to 3
        {"Code39", "AB1", 1, {2, 4}},                                           // held to 2, the encoder's own
        {"Interleaved2of5", "1234", 0, {2, 6}}, {"Interleaved2of5", "1234", 2, {2, 4}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + std::to_string(c.ratio));
        QString error;
        const auto own = makeBarcode(c.type, c.data, true, error);
        const auto set = makeBarcode(c.type, c.data, true, error, c.ratio);
        ASSERT_TRUE(own && set) << error.toStdString();
        EXPECT_EQ(elementWidths(*set), c.widths);
        ASSERT_EQ(set->rects.size(), own->rects.size());
        EXPECT_DOUBLE_EQ(set->size.width(), set->rects.last().right() + own->size.width() - own->rects.last().right());
        ASSERT_EQ(set->texts.size(), 1);
        EXPECT_NEAR(set->texts[0].position.x(), set->size.width() / 2, 0.01);
    }
    // Other symbologies have no such ratio: Code128 draws the same with or without one.
    QString error;
    const auto plain = makeBarcode("Code128", "AB1", false, error);
    const auto asked = makeBarcode("Code128", "AB1", false, error, 3);
    ASSERT_TRUE(plain && asked);
    EXPECT_EQ(asked->rects, plain->rects);
}

// EAN-128 of a run of digits: the Code 128 symbol of the same digits in set C with FNC1 after the
// start (one symbol, three bars, more), the digits under it as given; anything but two or more
// digits is refused with the type's name.
TEST(ReportBarcode, Ean128CodesDigitsAfterFnc1InSetC)
{
    QString error;
    const auto plain = makeBarcode("Code128", "123456789012", true, error);
    const auto ean = makeBarcode("EAN128C", "123456789012", true, error);
    ASSERT_TRUE(plain && ean) << error.toStdString();
    EXPECT_EQ(ean->rects.size(), plain->rects.size() + 3);
    ASSERT_EQ(ean->texts.size(), 1);
    EXPECT_EQ(ean->texts[0].text, QStringLiteral("123456789012"));
    EXPECT_TRUE(barcodeTypes().contains(QStringLiteral("EAN128C")));
    for (const char *zle : {"", "7", "12A4", "(00)12"}) {
        SCOPED_TRACE(zle);
        error.clear();
        EXPECT_FALSE(makeBarcode("EAN128C", zle, false, error));
        EXPECT_TRUE(error.contains(QStringLiteral("EAN128C"))) << error.toStdString();
    }
}

// A linear symbol stretched wide and low: its digits stay under the bars, every column of the bar
// area is one colour from top to bottom.
TEST(ReportBarcode, TextStaysUnderTheBarsWhenTheSymbolIsStretched)
{
    QString error;
    const auto drawing = makeBarcode("Code128", "2", true, error);
    ASSERT_TRUE(drawing) << error.toStdString();
    ASSERT_FALSE(drawing->texts.isEmpty());
    double barsBottom = 0;
    for (const QRectF &r : drawing->rects)
        barsBottom = std::max(barsBottom, r.bottom());
    for (const QSize size : {QSize(400, 40), QSize(100, 160)}) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            drawBarcode(painter, *drawing, QRectF(QPointF(0, 0), size));
        }
        const int lastBarRow = int(barsBottom * size.height() / drawing->size.height()) - 2;
        int mixed = 0;
        for (int x = 0; x < size.width(); ++x) {
            const bool dark = image.pixelColor(x, 1).lightness() < 128;
            for (int y = 2; y < lastBarRow; ++y)
                if ((image.pixelColor(x, y).lightness() < 128) != dark) {
                    ++mixed;
                    break;
                }
        }
        EXPECT_EQ(mixed, 0) << size.width() << "x" << size.height();
    }
}

TEST_F(ReportEngine, PicturesFromABlobFieldAndEmbedded)
{
    QImage red(4, 2, QImage::Format_RGB32);
    red.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    red.save(&buffer, "PNG");
    QStandardItemModel firma;
    firma.setHorizontalHeaderLabels({"LOGO"});
    auto *logo = new QStandardItem;
    logo->setData(png, Qt::DisplayRole);
    firma.appendRow(logo);
    report.addData("firma", std::make_unique<ItemModelReportData>(&firma));

    Band title = band("TitleBand", BandKind::ReportTitle, 0, 100);
    Memo fromField;
    fromField.kind = ObjectKind::Picture;
    fromField.name = "Logo";
    fromField.width = 100;
    fromField.height = 100;
    fromField.dataSet = "firma";
    fromField.dataField = "LOGO";
    Memo embedded = fromField;
    embedded.name = "Wklejony";
    embedded.left = 200;
    embedded.dataField.clear();
    embedded.picture = png;
    embedded.keepAspect = false;
    title.memos << fromField << embedded;
    page.bands = {title};
    page.margins = QMarginsF(0, 0, 0, 0);
    const QImage image = prepare().image(0);
    EXPECT_TRUE(report.problems().isEmpty()) << report.problems().join('\n').toStdString();
    EXPECT_EQ(image.pixelColor(50, 50), QColor(Qt::red));   // 2:1 kept: 100 × 50 in the middle
    EXPECT_EQ(image.pixelColor(50, 10), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(250, 10), QColor(Qt::red));   // stretched to the whole object
}

TEST_F(ReportEngine, PrintingGoesThroughTheReplaceablePrintFunction)
{
    report.options().printerName = "Drukarka testowa";
    report.options().copies = 3;
    report.options().description = "Lista";
    report.addPage(page);
    PrintSettings seen;
    int pages = 0;
    const PrintFunction previous = setPrintFunction([&](const PreparedReport &prepared, const PrintSettings &s) {
        seen = s;
        pages = prepared.pageCount();
        return true;
    });
    EXPECT_TRUE(report.print(false));
    setPrintFunction(previous);
    EXPECT_EQ(seen.printerName, "Drukarka testowa");
    EXPECT_EQ(seen.copies, 3);
    EXPECT_FALSE(seen.showDialog);
    EXPECT_EQ(seen.title, "Lista");
    EXPECT_EQ(pages, 3);
    // Without a printer of that name and without the dialog nothing is printed.
    EXPECT_FALSE(defaultPrint(report.prepared(), seen));
}

QString pdfText(const QString &pdf, bool layout)
{
    QProcess process;
    QStringList args;
    if (layout)
        args << "-layout";
    process.start("pdftotext", args << pdf << "-");
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

TEST_F(ReportEngine, PdfHasSelectableTextWithPageNumbers)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("lista.pdf");
    ASSERT_TRUE(prepare().exportPdf(path, "Lista"));
    // pdftotext may drop the narrow spaces of a small font.
    const QString text = pdfText(path, true).remove(u' ');
    for (const char *number : {"1/3", "2/3", "3/3", "K001", "K100"})
        EXPECT_TRUE(text.contains(number)) << number;
}

// Texts draw without a clip of their own only where the clip would cut nothing: each page looks
// as drawn by a painter that clips every text (one that already has a clip takes that path), a
// text longer than its box stays cut at the box, and the PDF keeps every text.
TEST(ReportTexts, TextsWithoutAClipLookAsClippedOnesAndAnOverflowStaysCut)
{
    const struct
    {
        const char *name;
        double left, top, width, height;
        const char *text;
        int rotation;
        bool wrap;
    } cases[] = {
        {"Mieszczacy", 10, 10, 300, 25, "Krótki tekst ąęłóż ŚĆŹŃ", 0, false},
        {"Za_dlugi", 10, 50, 60, 25, "Bardzo długi tekst, który nie mieści się w polu", 0, false},
        {"Niski", 10, 90, 300, 9, "Niskie pole gggjjj", 0, false},
        {"Tabulator", 10, 110, 300, 25, "A\tB", 0, false},
        {"Zawijany", 10, 140, 90, 45, "Tekst zawijany w kilku wierszach pola", 0, true},
        {"Obrocony", 400, 10, 25, 120, "Obrócony tekst", 90, false},
        {"Dokladny", 10, 200, 52, 25, "WWWWWW", 0, false},
    };
    Report report;
    Page page;
    Band title = band("Tytul", BandKind::ReportTitle, 0, 260);
    for (const auto &c : cases) {
        Memo m = text(c.name, c.left, c.top, c.width, c.height, QString::fromUtf8(c.text));
        m.rotation = c.rotation;
        m.wordWrap = c.wrap;
        title.memos << m;
    }
    // A red bold text, and a barcode after it: its digits take the painter's own font.
    title.memos[0].font.color = Qt::red;
    title.memos[0].font.bold = true;
    Memo code;
    code.kind = ObjectKind::Barcode;
    code.name = "Kod";
    code.left = 400;
    code.top = 150;
    code.width = 200;
    code.height = 80;
    code.barcodeType = "EAN13";
    code.text = "590123412345";
    title.memos << code;
    page.bands << title;
    report.addPage(page);
    const PreparedReport &prepared = report.prepare();
    ASSERT_EQ(prepared.pageCount(), 1);

    const QImage drawn = prepared.image(0, 96).convertToFormat(QImage::Format_RGB32);
    QImage clipped(drawn.size(), QImage::Format_RGB32);
    clipped.setDotsPerMeterX(drawn.dotsPerMeterX());
    clipped.setDotsPerMeterY(drawn.dotsPerMeterY());
    clipped.fill(Qt::white);
    {
        QPainter painter(&clipped);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setClipRect(clipped.rect());
        prepared.render(painter, 0, 1.0);
    }
    EXPECT_EQ(drawn, clipped);

    // Nothing of the long text right of its box (the page is empty there).
    const QRectF box = prepared.sheets.at(0).memos.at(1).rect;
    ASSERT_EQ(prepared.sheets.at(0).memos.at(1).name(), "Za_dlugi");
    const QRect beyond = QRectF(box.right() + 1, box.top(), 200, box.height()).toAlignedRect();
    int ink = 0;
    for (int y = beyond.top(); y <= beyond.bottom(); ++y)
        for (int x = beyond.left(); x <= beyond.right(); ++x)
            ink += drawn.pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_EQ(ink, 0);

    QTemporaryDir dir;
    const QString pdf = dir.filePath("teksty.pdf");
    ASSERT_TRUE(prepared.exportPdf(pdf));
    const QString extracted = pdfText(pdf, false);
    for (const char *expected : {"Krótki tekst ąęłóż ŚĆŹŃ", "Niskie pole gggjjj", "WWWWWW"})
        EXPECT_TRUE(extracted.contains(QString::fromUtf8(expected))) << expected;
}

// A fixed template over fixed data: its PDF text and its first and last pages as images are
// compared with committed files. Images may differ in at most 0.5 % of their pixels by more
// than 64 in a colour channel (font rasterising differs slightly between FreeType builds).
TEST(ReportGolden, TemplateToPdfAndImages)
{
    QStandardItemModel model;
    model.setHorizontalHeaderLabels({"KOD", "NAZWA", "ILOSC", "CENA", "GRUPA"});
    for (int i = 1; i <= 90; ++i) {
        QList<QStandardItem *> row{new QStandardItem(QStringLiteral("T%1").arg(i, 4, 10, QChar(u'0'))),
                                   new QStandardItem(QStringLiteral("Towar numer %1 ąęłóż").arg(i)), new QStandardItem,
                                   new QStandardItem,
                                   new QStandardItem(QStringLiteral("Grupa %1").arg((i - 1) / 30 + 1))};
        row[2]->setData(i % 7 + 1, Qt::DisplayRole);
        row[3]->setData(i * 0.25, Qt::DisplayRole);
        model.appendRow(row);
    }
    Report report;
    report.addData("pozycje", std::make_unique<ItemModelReportData>(&model));
    QString error;
    ASSERT_TRUE(report.loadTemplate(readFile(dataPath("golden_template.xml")), &error)) << error.toStdString();
    report.setValueFunction([](const QString &name, QVariant &value) {
        value = name == u"Nabywca" ? QStringLiteral("Firma Testowa") : QString();
        return name == u"Nabywca";
    });
    const PreparedReport &prepared = report.prepare();
    EXPECT_TRUE(report.problems().isEmpty()) << report.problems().join('\n').toStdString();
    QTemporaryDir dir;
    const QString pdf = dir.filePath("golden.pdf");
    ASSERT_TRUE(prepared.exportPdf(pdf));
    const QString text = pdfText(pdf, true);
    EXPECT_EQ(text, QString::fromUtf8(golden("golden_text.txt", text.toUtf8())));

    for (const auto &[sheet, name] :
         {std::pair{0, "golden_first.png"}, std::pair{prepared.pageCount() - 1, "golden_last.png"}}) {
        const QImage image = prepared.image(sheet, 96).convertToFormat(QImage::Format_RGB32);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        const QImage expected = QImage::fromData(golden(name, png)).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(image.size(), expected.size()) << name;
        qint64 differing = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb a = image.pixel(x, y), b = expected.pixel(x, y);
                differing += std::abs(qRed(a) - qRed(b)) > 64 || std::abs(qGreen(a) - qGreen(b)) > 64
                    || std::abs(qBlue(a) - qBlue(b)) > 64;
            }
        EXPECT_LE(differing, image.width() * image.height() / 200) << name;
    }
}

// A sheet far larger than any paper is drawn at a lower resolution (a 10 m page took gigabytes
// and half a minute per image); an A4 sheet keeps the resolution asked.
TEST(ReportSheetImage, ASheetOfMetersIsDrawnAtALowerResolution)
{
    const struct
    {
        QSizeF millimeters;
        double dpi;
        bool whole;
    } cases[] = {{QSizeF(10000, 10000), 96, false}, {QSizeF(210, 297), 600, true}};
    for (const auto &c : cases) {
        Report report;
        Page page;
        page.pageSize = QPageSize(c.millimeters, QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
        page.orientation = QPageLayout::Portrait;
        Band title;
        title.kind = BandKind::ReportTitle;
        title.height = 20;
        page.bands << title;
        report.addPage(page);
        const QImage image = report.prepare().image(0, c.dpi);
        EXPECT_LE(double(image.width()) * image.height(), PreparedReport::kMaxSheetImagePixels);
        const int asked = qRound(c.millimeters.width() / 25.4 * c.dpi);
        if (c.whole)
            EXPECT_NEAR(image.width(), asked, 5);
        else
            EXPECT_LT(image.width(), asked / 5);
    }
}

}   // namespace
