// SPDX-License-Identifier: GPL-3.0-or-later
// Reports over real Firebird queries: aliases and hidden fields, a master with two detail
// levels that follow it, group sums against SQL sums, a detached master.
#include "DataSet.h"
#include "FbQuery.h"
#include "Regional.h"
#include "Report.h"
#include "ReportTestSupport.h"
#include "TemplateXml.h"
#include "TestDatabase.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace vyn::report;
using namespace reporttest;
using vyn::fb::FbQuery;

namespace {

// Runs reports over three linked Firebird queries and checks the printed texts against known rows
// and against sums computed in SQL. Documents drive lines and lines drive parts through two data
// sources, so moving the outer query changes what the inner ones return. The fixture opens nothing
// itself: a test calls open() when it wants rows and build() for the three-level layout, then
// prepares the report and reads the texts of page 0. The queries share one read-only transaction.
// The stored-template test at the end stands apart from the fixture and makes its own attachment.
class ReportDb : public ::testing::Test
{
protected:
    ReportDb()
        : db(TestDatabase::instance().attachment()),
          reading(db, vyn::fb::FbTransactionMode::ReadOnly),
          documents(reading, "SELECT ID, NUMER FROM T_RP_DOKUMENT ORDER BY ID DESC"),
          lines(reading, "SELECT ID, GRUPA, NAZWA, WARTOSC FROM T_RP_POZYCJA WHERE FK_DOKUMENT = :ID ORDER BY ID"),
          parts(reading, "SELECT OPIS FROM T_RP_SKLADNIK WHERE FK_POZYCJA = :ID ORDER BY ID"),
          documentSource(&documents),
          lineSource(&lines)
    {
        // Both detail queries take a parameter called ID, but from different masters: here it is
        // the document's ID, in parts the ID of the current line.
        lines.setMasterSource(&documentSource);
        parts.setMasterSource(&lineSource);
    }

    void open()
    {
        // Masters open before their details, because a detail takes its parameter from the
        // master's current row. A failed ASSERT returns from this helper and leaves the queries
        // after it unopened.
        ASSERT_TRUE(documents.open()) << documents.errorText().toStdString();
        ASSERT_TRUE(lines.open()) << lines.errorText().toStdString();
        ASSERT_TRUE(parts.open()) << parts.errorText().toStdString();
    }

    // dokument > pozycje > skladniki, one text a band.
    void build()
    {
        auto documentData = std::make_unique<DataSetReportData>(&documents);
        // Each line maps a field to the name used in expressions. The leading minus hides ID from
        // visibleAliases(), yet [dokument.ID] in the memo below still resolves.
        documentData->setFieldAliases("-ID=ID\nNUMER=numer");
        report.addData("dokument", std::move(documentData));
        auto lineData = std::make_unique<DataSetReportData>(&lines);
        lineData->setFieldAliases("NAZWA=nazwa\nWARTOSC=wartosc\nGRUPA=grupa\n-ID=ID");
        report.addData("pozycje", std::move(lineData));
        // Without aliases the field keeps its database name, hence [skladniki.OPIS] without quotes
        // or renaming.
        report.addData("skladniki", std::make_unique<DataSetReportData>(&parts));
        Page page;
        Band master = band("Dokument", BandKind::MasterData, 0, 20, "dokument");
        master.memos << text("Numer", 0, 0, 300, 20, "D [dokument.\"numer\"] #[dokument.ID]");
        Band detail = band("Pozycja", BandKind::DetailData, 20, 20, "pozycje");
        detail.memos << text("Nazwa", 0, 0, 300, 20, "P [pozycje.\"nazwa\"]");
        Band sub = band("Skladnik", BandKind::DetailData, 40, 20, "skladniki");
        // Both lower bands are DetailData, so the level is what nests parts under a line instead
        // of beside it.
        sub.level = 3;
        sub.memos << text("Opis", 0, 0, 300, 20, "S [skladniki.OPIS]");
        page.bands << master << detail << sub;
        report.addPage(page);
    }

    // Declaration order matters: members are built from top to bottom, the transaction from the
    // attachment and the queries from the transaction. Destruction runs backwards, so the report
    // goes before the queries its data points to.
    vyn::fb::FbAttachment db;
    vyn::fb::FbTransaction reading;
    FbQuery documents;
    FbQuery lines;
    FbQuery parts;
    vyn::rtl::DataSource documentSource;
    vyn::rtl::DataSource lineSource;
    Report report;
};

TEST_F(ReportDb, MasterWithTwoDetailLevelsFollowsTheQueries)
{
    open();
    build();
    const PreparedReport &prepared = report.prepare();
    EXPECT_TRUE(report.problems().isEmpty()) << report.problems().join('\n').toStdString();
    ASSERT_EQ(prepared.pageCount(), 1);
    // Documents come in descending ID. Number 3 has no lines and prints alone, Wkręt has no parts,
    // and Śruba is followed by its two: three documents, five lines and three parts make eleven
    // texts.
    EXPECT_EQ(prepared.texts(0),
              QStringList({"D FV/3/2026 #3", "D FV/2/2026 #2", "P Wkręt", "P Kołek", "S nylon", "D FV/1/2026 #1",
                           "P Śruba", "S stal", "S cynk", "P Nakrętka", "P Podkładka"}));
    // The hidden key is usable but not offered.
    EXPECT_EQ(report.data("dokument")->visibleAliases(), QStringList({"numer"}));
    EXPECT_TRUE(report.data("dokument")->isHidden("ID"));
    EXPECT_EQ(report.data("pozycje")->fieldAliases(), "NAZWA=nazwa\nWARTOSC=wartosc\nGRUPA=grupa\n-ID=ID");
}

TEST_F(ReportDb, ADetachedMasterPrintsNoRows)
{
    build();   // nothing opened
    const PreparedReport &prepared = report.prepare();
    ASSERT_EQ(prepared.pageCount(), 1);
    EXPECT_TRUE(prepared.texts(0).isEmpty());

    // A master without its dataset at all.
    Report other;
    // The memo is constant text, so an empty result shows that the band itself was not printed,
    // not that a field came out blank.
    Page page;
    page.bands << band("M", BandKind::MasterData, 0, 20, "brak");
    page.bands.last().memos << text("T", 0, 0, 100, 20, "x");
    other.addPage(page);
    EXPECT_TRUE(other.prepare().texts(0).isEmpty());
}

TEST_F(ReportDb, GroupSumsAndTheGrandTotalMatchSql)
{
    // Sorting by GRUPA first keeps the rows of a group together, so each group yields one footer
    // to set against one row of the SQL GROUP BY.
    FbQuery all(reading, "SELECT GRUPA, NAZWA, WARTOSC FROM T_RP_POZYCJA ORDER BY GRUPA, ID");
    ASSERT_TRUE(all.open());
    auto data = std::make_unique<DataSetReportData>(&all);
    data->setFieldAliases("GRUPA=grupa\nWARTOSC=wartosc");
    report.addData("pozycje", std::move(data));
    Page page;
    Band group = band("Grupa", BandKind::GroupHeader, 0, 20);
    // Bands are tied by name: the header names the data band, the footer names the group header.
    group.headerOf = "Pozycje";
    group.condition = "pozycje.grupa";
    group.memos << text("G", 0, 0, 200, 20, "G [pozycje.grupa]");
    Band rows = band("Pozycje", BandKind::MasterData, 20, 20, "pozycje");
    rows.memos << text("W", 0, 0, 200, 20, "[pozycje.wartosc]");
    Band groupFooter = band("GrupaStopka", BandKind::GroupFooter, 40, 20);
    groupFooter.footerOf = "Grupa";
    // The number format applies to the count too, so three rows print as 3.00, while the group
    // letter stays text. The expected strings format COUNT(*) the same way.
    Memo sum = text("S", 0, 0, 200, 20, "Suma [pozycje.grupa]: [SUM(pozycje.wartosc)] / [COUNT()]");
    sum.format = {FormatKind::Number, "0.00"};
    groupFooter.memos << sum;
    Band summary = band("Razem", BandKind::Summary, 60, 20);
    // The same SUM expression covers the whole report here, since it stands in the summary band
    // and not in a group footer.
    Memo total = text("R", 0, 0, 200, 20, "Razem: [SUM(pozycje.wartosc)]");
    total.format = {FormatKind::Number, "0.00"};
    summary.memos << total;
    page.bands << group << rows << groupFooter << summary;
    report.addPage(page);

    const QStringList texts = report.prepare().texts(0);
    EXPECT_TRUE(report.problems().isEmpty()) << report.problems().join('\n').toStdString();
    QStringList expected;
    FbQuery sums(reading, "SELECT GRUPA, SUM(WARTOSC), COUNT(*) FROM T_RP_POZYCJA GROUP BY GRUPA ORDER BY GRUPA");
    ASSERT_TRUE(sums.open());
    for (bool any = sums.first(); any && !sums.eof(); any = sums.next())
        expected << "Suma " + sums.value(0).toString() + ": " + vyn::rtl::FormatFloat("0.00", sums.value(1).toDouble())
                + " / " + vyn::rtl::FormatFloat("0.00", sums.value(2).toDouble());
    FbQuery grand(reading, "SELECT SUM(WARTOSC) FROM T_RP_POZYCJA");
    ASSERT_TRUE(grand.open());
    expected << "Razem: " + vyn::rtl::FormatFloat("0.00", grand.value(0).toDouble());
    // The filter drops headers and rows but keeps their order, so the grand total must come after
    // the group sums.
    EXPECT_EQ(texts.filter(QRegularExpression("^(Suma|Razem)")), expected);
    EXPECT_EQ(texts.filter(QRegularExpression("^G ")), QStringList({"G A", "G B", "G C"}));
}

}   // namespace

// Every default template a new database stores reads as a template of this engine.
TEST(StoredTemplates, EveryDefaultTemplateReads)
{
    vyn::fb::FbAttachment db = TestDatabase::instance().attachment();
    vyn::fb::FbTransaction tr(db, vyn::fb::FbTransactionMode::ReadOnly);
    FbQuery q(tr, "SELECT GRUPA, KOD, SCHEMAT_XML FROM WYDRUKI_SCHEMATY ORDER BY ID");
    ASSERT_TRUE(q.open()) << q.errorText().toStdString();
    int count = 0;
    for (; !q.eof(); q.next(), ++count) {
        // Adds the template's KOD to a failure message, which otherwise would not tell which row
        // failed.
        SCOPED_TRACE(q.value(QStringLiteral("KOD")).toString().toStdString());
        Design design;
        QString error;
        EXPECT_TRUE(readTemplate(q.value(QStringLiteral("SCHEMAT_XML")).toString().toUtf8(), design, error))
            << error.toStdString();
    }
    // An empty table would skip the loop and pass without reading a template.
    EXPECT_GT(count, 0);
}
