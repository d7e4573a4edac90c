// SPDX-License-Identifier: GPL-3.0-or-later
// The run-time report: bands stacked on sheets, headers again on each sheet, page numbers.
#include "Report.h"

#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QStandardItemModel>

#include <gtest/gtest.h>

using namespace vyn::report;

namespace {

Memo memo(const QString &name, double left, double width, const QString &text, const QString &field = {})
{
    Memo m;
    m.name = name;
    m.left = left;
    m.width = width;
    m.height = 15;
    m.text = text;
    m.dataField = field;
    m.frame = FrameAll;
    return m;
}

Band band(const QString &name, BandKind kind, double height, const QString &dataName = {})
{
    Band b;
    b.name = name;
    b.kind = kind;
    b.height = height;
    b.dataName = dataName;
    return b;
}

QStringList codes(const QStringList &texts)
{
    return texts.filter(QRegularExpression("^K\\d{3}$"));
}

// The fixture's 100 rows on two sheets under their header, each row once, the sheets' footers last.
void expectTwoSheets(const PreparedReport &prepared, const QString &firstFooter, const QString &secondFooter)
{
    // A4 portrait: 297 mm less 2 × 10 mm margins and the footer leaves room for 66 rows of 15.
    ASSERT_EQ(prepared.pageCount(), 2);
    const QStringList first = prepared.texts(0);
    const QStringList second = prepared.texts(1);
    EXPECT_EQ(first.mid(0, 5), QStringList({"Tytuł", "Kod", "Ilość", "K001", "1"}));
    EXPECT_EQ(second.mid(0, 2), QStringList({"Kod", "Ilość"}));
    QStringList all = codes(first) + codes(second);
    EXPECT_EQ(all.size(), 100);
    all.removeDuplicates();
    EXPECT_EQ(all.size(), 100);
    EXPECT_EQ(first.last(), firstFooter);
    EXPECT_EQ(second.last(), secondFooter);
}

class ReportLayout : public ::testing::Test
{
protected:
    ReportLayout()
    {
        model.setHorizontalHeaderLabels({"Kod", "Ilość"});
        model.setHeaderData(1, Qt::Horizontal, "ILOSC", Qt::UserRole);
        for (int i = 1; i <= 100; ++i)
            model.appendRow({new QStandardItem(QStringLiteral("K%1").arg(i, 3, 10, QChar(u'0'))),
                             new QStandardItem(QString::number(i))});
        Page page;
        page.orientation = QPageLayout::Portrait;
        Band title = band("Title", BandKind::ReportTitle, 40);
        title.memos << memo("T", 0, 300, "Tytuł");
        Band header = band("Header", BandKind::Header, 15);
        header.headerOf = "Data";
        header.memos << memo("H0", 0, 100, "Kod") << memo("H1", 100, 100, "Ilość");
        Band data = band("Data", BandKind::MasterData, 15, "rows");
        data.memos << memo("D0", 0, 100, {}, "Kod") << memo("D1", 100, 100, {}, "ILOSC");
        Band footer = band("Footer", BandKind::PageFooter, 15);
        footer.memos << memo("P", 0, 600, " [Page] / [TotalPages#] ");
        page.bands << title << header << data << footer;
        report.addPage(page);
        report.addData("rows", std::make_unique<ItemModelReportData>(&model));
    }

    QStandardItemModel model;
    Report report;
};

TEST_F(ReportLayout, RowsFlowOverSheetsUnderTheirHeader)
{
    const PreparedReport &prepared = report.prepare();
    expectTwoSheets(prepared, " 1 / 2 ", " 2 / 2 ");

    // Every row sits inside the printable area of its sheet.
    for (const Sheet &sheet : prepared.sheets)
        for (const PlacedMemo &m : sheet.memos) {
            EXPECT_GE(m.rect.top(), 10 * kUnitsPerMm - 0.01);
            EXPECT_LE(m.rect.bottom(), report.pages().first().height() - 10 * kUnitsPerMm + 0.01);
        }
}

// Two passes asked for, with and without the number of pages read: every sheet keeps all its
// objects (the counting pass drops its sheets only once it is sure to be printed again).
TEST_F(ReportLayout, BothPassesKeepEverySheetWhole)
{
    report.options().twoPass = true;
    for (const bool totals : {true, false}) {
        report.pages().first().bands.last().memos.first().text = totals ? " [Page] / [TotalPages#] " : " [Page] ";
        expectTwoSheets(report.prepare(), totals ? " 1 / 2 " : " 1 ", totals ? " 2 / 2 " : " 2 ");
    }
}

TEST_F(ReportLayout, ObjectsOfOneDesignObjectShareItsStyleAndAChangedCopyKeepsItsOwn)
{
    const PreparedReport &prepared = report.prepare();
    QList<const PlacedMemo *> codeCells;
    for (const Sheet &sheet : prepared.sheets)
        for (const PlacedMemo &m : sheet.memos)
            if (m.name() == u"D0")
                codeCells << &m;
    ASSERT_EQ(codeCells.size(), 100);
    for (const PlacedMemo *m : std::as_const(codeCells)) {
        EXPECT_EQ(m->style, codeCells.first()->style);
        EXPECT_EQ(m->frame(), int(FrameAll));
    }

    // A copy's object given a frame of its own: the prepared report's objects keep theirs.
    PreparedReport copy = prepared;
    PlacedMemo &changed = copy.sheets[0].memos[3];
    ASSERT_EQ(changed.name(), "D0");
    copy.sheets[0].ownStyle(changed).frame = FrameBottom;
    EXPECT_EQ(changed.frame(), int(FrameBottom));
    EXPECT_EQ(copy.sheets[0].memos[5].frame(), int(FrameAll));
    EXPECT_EQ(prepared.sheets[0].memos[3].frame(), int(FrameAll));

    // An object made alone has the default style until it is given one.
    Sheet sheet;
    PlacedMemo alone;
    EXPECT_EQ(alone.style, nullptr);
    EXPECT_EQ(alone.frame(), 0);
    EXPECT_TRUE(alone.clipped());
    sheet.ownStyle(alone).name = "Sam";
    EXPECT_EQ(alone.name(), "Sam");
}

// The objects' styles and values live in a store their sheets share: a copy of the prepared report
// keeps them when the report is laid out again (which frees its own sheets), and a number keeps its
// value while a text does not.
TEST_F(ReportLayout, ACopyOfThePreparedReportKeepsItsObjectsStylesAndValues)
{
    model.item(0, 1)->setData(7, Qt::DisplayRole);
    const PreparedReport copy = report.prepare();
    model.item(0, 1)->setData(8, Qt::DisplayRole);
    report.pages().first().bands[2].memos[1].frame = FrameBottom;
    ASSERT_EQ(report.prepare().sheets.at(0).memos.at(4).value(), QVariant(8));
    const PlacedMemo &seven = copy.sheets.at(0).memos.at(4);
    EXPECT_EQ(seven.text, "7");
    EXPECT_EQ(seven.name(), "D1");
    EXPECT_EQ(seven.frame(), int(FrameAll));
    EXPECT_EQ(seven.value(), QVariant(7));
    EXPECT_FALSE(copy.sheets.at(0).memos.at(3).value().isValid());   // "K001", a text
    EXPECT_FALSE(copy.sheets.at(0).memos.at(1).value().isValid());   // the header's caption
}

// A column's objects show each value as it shows alone, whatever the row before showed: the same
// number again, zero after minus zero, a null after a zero, a whole number after a double of its
// value, a text after a number, in a number, a date and a plain format.
TEST(ReportTexts, EachRowShowsItsValueAsItDoesAlone)
{
    const QVariant values[] = {0.0,
                               -0.0,
                               QVariant(QMetaType::fromType<double>()),
                               0.0,
                               5.001,
                               5.002,
                               5.002,
                               5,
                               5.0,
                               QStringLiteral("5,00"),
                               5.0,
                               QDate(2025, 1, 31),
                               QDate(2025, 1, 31),
                               QDateTime(QDate(2025, 1, 31), QTime(12, 0)),
                               QVariant(QMetaType::fromType<QDate>()),
                               QDate(2025, 1, 31)};
    const auto texts = [](const QList<QVariant> &column) {
        QStandardItemModel model;
        model.setHorizontalHeaderLabels({"V"});
        for (const QVariant &value : column) {
            auto item = std::make_unique<QStandardItem>();
            item->setData(value, Qt::DisplayRole);
            model.appendRow(item.release());
        }
        Report report;
        Page page;
        Band data = band("Data", BandKind::MasterData, 15, "rows");
        data.memos << memo("N", 0, 100, {}, "V") << memo("D", 100, 100, {}, "V") << memo("P", 200, 100, {}, "V");
        data.memos[0].format = DisplayFormat{FormatKind::Number, "0.00"};
        data.memos[1].format = DisplayFormat{FormatKind::DateTime, "yyyy-mm-dd"};
        page.bands << data;
        report.addPage(page);
        report.addData("rows", std::make_unique<ItemModelReportData>(&model));
        return report.prepare().texts(0);
    };
    QStringList alone;
    for (const QVariant &value : values)
        alone += texts({value});
    EXPECT_EQ(texts(QList<QVariant>(std::begin(values), std::end(values))), alone);
}

// A number of a field named as a price, quantity, amount or percent prints as the lists show that
// kind of figure; a memo's own format and any other field print as before.
TEST(ReportTexts, AFieldsFigurePrintsAsInTheLists)
{
    QStandardItemModel model;
    const QStringList fields{"CENA", "ILOSC", "ILOSC_JM", "WARTOSC_NETTO", "RABAT", "CENA", "KOD"};
    model.setHorizontalHeaderLabels(fields);
    const QVariant values[] = {12.4, 2.5, 3.0, 1234.5, 23.0, 12.4, QStringLiteral("12.40")};
    QList<QStandardItem *> row;
    for (const QVariant &value : values) {
        auto item = std::make_unique<QStandardItem>();
        item->setData(value, Qt::DisplayRole);
        row << item.release();
    }
    model.appendRow(row);
    Report report;
    Page page;
    Band data = band("Data", BandKind::MasterData, 15, "rows");
    for (int i = 0; i < fields.size(); ++i)
        data.memos << memo(QStringLiteral("M%1").arg(i), 60.0 * i, 60, {}, fields[i]);
    data.memos[5].format = DisplayFormat{FormatKind::Number, "0.000"};
    page.bands << data;
    report.addPage(page);
    report.addData("rows", std::make_unique<ItemModelReportData>(&model));
    QStringList texts = report.prepare().texts(0);
    texts.replaceInStrings(QString(QChar(0xA0)), QStringLiteral(" "));
    EXPECT_EQ(texts, QStringList({"12,40", "2,5", "3", "1 234,50", "23,00", "12,400", "12.40"}));
}

// A value kept by a sheet reads back as itself, of its own type: numbers and dates held as their
// bytes, any other value (a date and time, a text) as a variant; an invalid one clears it.
TEST(PlacedValues, ReadBackAsThemselves)
{
    const QVariant cases[] = {QVariant(7),
                              QVariant(-7.25),
                              QVariant(qlonglong(1) << 40),
                              QVariant(qulonglong(3)),
                              QVariant(uint(4)),
                              QVariant(short(-5)),
                              QVariant(ushort(6)),
                              QVariant(1.5f),
                              QVariant::fromValue(long(-8)),
                              QVariant::fromValue(ulong(9)),
                              QVariant(QDate(2024, 2, 29)),
                              QVariant(QDate()),
                              QVariant(QDateTime(QDate(2025, 1, 31), QTime(23, 59, 58))),
                              QVariant(QStringLiteral("tekst")),
                              QVariant(QMetaType::fromType<double>())};
    Sheet sheet;
    QList<PlacedMemo> memos(std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i)
        sheet.setValue(memos[qsizetype(i)], cases[i]);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const QVariant value = memos.at(qsizetype(i)).value();
        EXPECT_EQ(value.metaType(), cases[i].metaType()) << i;
        EXPECT_EQ(value, cases[i]) << i;
        EXPECT_EQ(value.isNull(), cases[i].isNull()) << i;
    }
    sheet.setValue(memos[0], QVariant());
    EXPECT_FALSE(memos.at(0).value().isValid());
    EXPECT_FALSE(PlacedMemo().value().isValid());
}

TEST_F(ReportLayout, KeyFilterKeepsTheChosenRows)
{
    report.data("rows")->setKeyFilter("Kod", {"K002", "K050"});
    EXPECT_EQ(report.prepare().texts(0), QStringList({"Tytuł", "Kod", "Ilość", "K002", "2", "K050", "50", " 1 / 1 "}));

    // Each key is a whole value: not a part of another key, nor split at a separator it holds.
    const struct
    {
        QSet<QString> keys;
        QStringList printed;
    } cases[] = {
        {{"1", "20"}, {"K001", "K020"}},
        {{"1", "2,3"}, {"K001"}},
        {{"2,3"}, {}},
    };
    for (const auto &c : cases) {
        report.data("rows")->setKeyFilter("ILOSC", c.keys);
        EXPECT_EQ(codes(report.prepare().texts(0)), c.printed) << c.keys.values().join('|').toStdString();
    }
}

TEST_F(ReportLayout, DrawsTextAndRules)
{
    const PreparedReport &prepared = report.prepare();
    QImage image(QSize(794, 1123), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    prepared.render(painter, 0, 1.0);
    painter.end();
    // The ruled header row of the first sheet is drawn where it was placed.
    const PlacedMemo &header = prepared.sheets.at(0).memos.at(1);
    EXPECT_EQ(image.pixelColor(header.rect.left() + 50, int(header.rect.top())), QColor(Qt::black));
    EXPECT_EQ(header.rect.left(), 10 * kUnitsPerMm);
}

TEST(ReportPage, SizeFollowsTheOrientation)
{
    Page page;
    EXPECT_NEAR(page.width(), 297 * kUnitsPerMm, 0.01);
    EXPECT_EQ(int(page.width()) - 75, 1047);
    page.orientation = QPageLayout::Portrait;
    EXPECT_NEAR(page.width(), 210 * kUnitsPerMm, 0.01);
    EXPECT_NEAR(page.height(), 297 * kUnitsPerMm, 0.01);
}

}   // namespace
