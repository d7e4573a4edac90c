// SPDX-License-Identifier: GPL-3.0-or-later
// Report templates as XML: every element and attribute reads and writes back identical; broken
// templates are refused with a message and leave the caller's design in force.
#include "Report.h"
#include "ReportTestSupport.h"
#include "TemplateXml.h"

#include <QRegularExpression>
#include <QStandardItemModel>

#include <gtest/gtest.h>

using namespace vyn::report;
using namespace reporttest;

namespace {

// A design that sets every attribute to something other than its default.
Design fullDesign()
{
    // Three tests lean on this design: it is compared with the committed full_template.xml, cut in
    // half as a truncated template, and used as the design that a refused read must not touch. A
    // changed value here therefore changes the expected file as well.
    Design d;
    // The values are positional and follow the member order of the options. The last one holds a
    // line break, which has to survive writing and reading.
    d.options = {true, 2, "Drukarka biurowa", "Faktura VAT", "GRUPA=FAKTURY\nWERSJA=2"};
    // Two variables share the first value, so neither the repetition nor the order may be lost.
    d.variables = {{"Dokument", "Nabywca"}, {"Dokument", "Uwagi"}, {"Firma", "NazwaFirmy"}};
    d.dataSets = {"dokument", "pozycje", "firma"};
    Page page;
    page.name = "Strona1";
    page.orientation = QPageLayout::Portrait;
    page.margins = QMarginsF(15, 12.5, 10, 20);
    page.exMargin = 3;

    Band title = band("TitleBand", BandKind::ReportTitle, 0, 80);
    title.stretch = true;
    // The quotes inside the expression must be escaped or otherwise kept by the writer; the same
    // holds for the apostrophes and quotes of the outline text below.
    Memo heading = text("Naglowek", 0, 0, 400, 30, "Faktura nr [dokument.\"numer\"]");
    heading.font = Font{"DejaVu Serif", 16, true, true, 238, true, QColor("#204080")};
    heading.alignment = Qt::AlignHCenter | Qt::AlignTop;
    heading.frame = FrameLeft | FrameBottom;
    heading.frameColor = QColor("#ff0000");
    heading.frameWidth = 2.5;
    // The fourth value is alpha, 0x40, so this colour is lost if the file keeps red, green and
    // blue alone.
    heading.fill = QColor(0x80, 0xff, 0xee, 0x40);
    heading.wordWrap = true;
    heading.clipped = false;
    heading.stretch = true;
    heading.rotation = 90;
    heading.visible = false;
    // The text is empty because the value comes from the data set and field named below, which are
    // separate attributes from an expression in the text.
    Memo amount = text("Kwota", 400, 0, 100, 20, {});
    amount.dataField = "kwota";
    amount.dataSet = "dokument";
    amount.format = {FormatKind::Number, "#,##0.00"};
    amount.alignment = Qt::AlignRight | Qt::AlignBottom;
    Memo when = text("Data", 500, 0, 100, 20, "[dokument.\"data\"]");
    when.format = {FormatKind::DateTime, "yyyy-mm-dd"};
    when.alignment = Qt::AlignJustify | Qt::AlignVCenter;
    when.expressions = false;
    Memo logo;
    logo.kind = ObjectKind::Picture;
    logo.name = "Logo";
    logo.width = logo.height = 50;
    logo.dataSet = "firma";
    logo.dataField = "LOGO";
    logo.keepAspect = false;
    Memo stamp;
    stamp.kind = ObjectKind::Picture;
    stamp.name = "Pieczatka";
    // A negative position is valid and must not be clamped to zero.
    stamp.left = -5;
    // The explicit length keeps the zero byte inside the data: without it the array would end
    // after the 15 bytes before it. The 18 bytes are those 15, the two escapes and the literal's
    // own terminating zero.
    stamp.picture = QByteArray("\x89PNG fake bytes\x00\x01", 18);
    Memo rule;
    rule.kind = ObjectKind::Line;
    rule.name = "Linia";
    rule.top = 79;
    rule.width = 700;
    Memo box;
    box.kind = ObjectKind::Rectangle;
    box.name = "Ramka";
    box.width = box.height = 10;
    box.fill = QColor("#eeeeee");
    Memo code;
    code.kind = ObjectKind::Barcode;
    code.name = "KodEAN";
    code.barcodeType = "EAN13";
    code.barcodeText = false;
    code.barcodeRatio = 2.5;
    code.text = "[dokument.\"ean\"]";
    title.memos << heading << amount << when << logo << stamp << rule << box << code;

    Band pageHeader = band("PageHeaderBand", BandKind::PageHeader, 90, 20);
    Band column = band("ColumnHeaderBand", BandKind::ColumnHeader, 110, 20);
    Band group = band("GrupaBand", BandKind::GroupHeader, 130, 20);
    // Names a band that comes later in the list, so a template must be readable with references
    // that point forward.
    group.headerOf = "PozycjeBand";
    group.condition = "pozycje.\"grupa\"";
    group.drillDown = true;
    group.expanded = false;
    group.outlineText = "'Grupa ' + pozycje.\"grupa\"";
    group.keepTogether = true;
    group.reprintOnNewPage = false;
    Band header = band("NaglowekPozycji", BandKind::Header, 150, 20);
    header.headerOf = "PozycjeBand";
    header.keepWithData = false;
    Band master = band("PozycjeBand", BandKind::MasterData, 170, 20, "pozycje");
    master.printIfDetailEmpty = false;
    master.startNewPage = true;
    master.memos << text("Poz", 0, 0, 100, 20, "[Line#]. [pozycje.\"nazwa\"]");
    Band detail = band("SzczegolyBand", BandKind::DetailData, 190, 20, "szczegoly");
    // Level 3 stands here without a level 2 band before it, and is expected back as it is.
    detail.level = 3;
    detail.visible = false;
    Band footer = band("StopkaPozycji", BandKind::Footer, 210, 20);
    footer.footerOf = "PozycjeBand";
    footer.memos << text("Suma", 0, 0, 100, 20, "[SUM(pozycje.\"wartosc\")]");
    Band groupFooter = band("GrupaStopka", BandKind::GroupFooter, 230, 20);
    groupFooter.footerOf = "GrupaBand";
    Band summary = band("Podsumowanie", BandKind::Summary, 250, 20);
    Band pageFooter = band("FooterBand", BandKind::PageFooter, 270, 20);
    pageFooter.memos << text("Strona", 0, 0, 200, 20, "[Page#] / [TotalPages#]");
    page.bands << title << pageHeader << column << group << header << master << detail << footer << groupFooter
               << summary << pageFooter;
    Page second;
    // ExactMatch stops Qt from replacing 100 x 150 mm with a standard size that is nearly equal.
    // This page also has no bands, which covers an empty page.
    second.pageSize = QPageSize(QSizeF(100, 150), QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
    d.pages << page << second;
    return d;
}

TEST(ReportTemplate, EveryElementAndAttributeRoundTrips)
{
    const Design design = fullDesign();
    const QByteArray xml = writeTemplate(design);
    // The freshly written XML must equal the committed file, and the reading below starts from the
    // committed bytes. Writer and reader are thus both held to the stored form and cannot drift
    // together unnoticed.
    const QByteArray committed = golden("full_template.xml", xml);
    EXPECT_EQ(QString::fromUtf8(xml), QString::fromUtf8(committed));

    Design read;
    QString error;
    ASSERT_TRUE(readTemplate(committed, read, error)) << error.toStdString();
    EXPECT_TRUE(read == design);
    // Writing what was read must give the same bytes, so the order of attributes and the choice of
    // what is written are stable.
    EXPECT_EQ(writeTemplate(read), committed);
}

TEST(ReportTemplate, TheDocumentedExamplesRead)
{
    const QString doc = QString::fromUtf8(readFile(QStringLiteral(TARVO_REPORT_SOURCE "/ReportFormat.md")));
    // The lazy group ends at the nearest closing fence, and the option lets the dot cross line
    // breaks. Without either, several examples would merge into one or none would match.
    const QRegularExpression block("```xml\n(.*?)```", QRegularExpression::DotMatchesEverythingOption);
    int examples = 0;
    for (auto it = block.globalMatch(doc); it.hasNext(); ++examples) {
        Design design;
        QString error;
        const QByteArray xml = it.next().captured(1).toUtf8();
        EXPECT_TRUE(readTemplate(xml, design, error)) << error.toStdString();
        EXPECT_FALSE(design.pages.isEmpty());
    }
    // Guards against a pattern or document change after which the loop checks nothing.
    EXPECT_GE(examples, 2);
}

TEST(ReportTemplate, BrokenTemplatesAreRefusedWithAMessage)
{
    const QByteArray good = writeTemplate(fullDesign());
    // Each message is a fragment the error must contain, often the offending name or attribute, so
    // a template refused for another reason fails the test. For example 1e9 is a proper number and
    // has to fail on its range, whereas x fails as a number; both must name height.
    const struct
    {
        const char *what;
        QByteArray xml;
        const char *message;
    } cases[] = {
        {"bad XML", "<report version=\"1\"><page></report>", "wiersz"},
        {"no version", "<report><page/></report>", "brak wersji"},
        {"future version", "<report version=\"2\"><page/></report>", "nowszy"},
        {"other root", "<raport version=\"1\"/>", "nie jest szablon"},
        {"unknown band type", "<report version=\"1\"><page><band type=\"Cross\"/></page></report>", "Cross"},
        {"unknown attribute", "<report version=\"1\"><page colour=\"red\"/></report>", "colour"},
        {"unknown element", "<report version=\"1\"><script/></report>", "script"},
        {"bad number", "<report version=\"1\"><page><band type=\"MasterData\" height=\"x\"/></page></report>",
         "height"},
        {"out of range", "<report version=\"1\"><page><band type=\"MasterData\" height=\"1e9\"/></page></report>",
         "height"},
        {"bad flag", "<report version=\"1\" twoPass=\"yes\"/>", "twoPass"},
        {"duplicate name",
         "<report version=\"1\"><page><band type=\"MasterData\" name=\"A\"><text name=\"A\"/></band></page></report>",
         "więcej niż raz"},
        {"DTD", "<!DOCTYPE report [<!ENTITY a \"aaaa\">]><report version=\"1\"/>", "DTD"},
        {"truncated", good.left(good.size() / 2), "wiersz"},
        {"bad base64",
         "<report version=\"1\"><page><band type=\"Summary\"><picture>*?</picture></band></page></report>", "base64"},
        {"empty", "", "wiersz"},
    };
    for (const auto &c : cases) {
        // Starts from a filled design and not an empty one, so that the comparison at the end of
        // the loop reveals anything a refused read has overwritten, also when half of the template
        // was good.
        Design design = fullDesign();
        QString error;
        EXPECT_FALSE(readTemplate(c.xml, design, error)) << c.what;
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.message))) << c.what << ": " << error.toStdString();
        EXPECT_TRUE(design == fullDesign()) << c.what;
    }
}

TEST(ReportTemplate, AReportKeepsItsDesignWhenATemplateIsRefused)
{
    // Declared before the report, so it is destroyed after the data object that holds its address.
    QStandardItemModel model;
    Report report;
    report.addData("dokument", std::make_unique<ItemModelReportData>(&model));
    Page own;
    own.name = "Wlasny";
    report.addPage(own);
    const Design before = report.design();

    QString error;
    // A dataset the form does not have.
    EXPECT_FALSE(report.loadTemplate(writeTemplate(fullDesign()), &error));
    // The full design lists dokument, pozycje and firma. The first is registered with this report,
    // so pozycje is the first missing name and the one the message must give.
    EXPECT_TRUE(error.contains("pozycje")) << error.toStdString();
    EXPECT_TRUE(report.design() == before);
    EXPECT_FALSE(report.loadTemplate("<report version=\"7\"/>", &error));
    EXPECT_TRUE(report.design() == before);

    Design small;
    // Registered above as dokument: data set names match regardless of case, and the loaded design
    // keeps the template's own spelling.
    small.dataSets = {"DOKUMENT"};
    small.pages << Page();
    ASSERT_TRUE(report.loadTemplate(writeTemplate(small), &error)) << error.toStdString();
    EXPECT_TRUE(report.design() == small);
    EXPECT_EQ(report.saveTemplate(), writeTemplate(small));
}

TEST(ReportTemplate, LargeAndTruncatedInputIsReadOrRefused)
{
    // 10 MB of objects in bands of at most the objects a band may hold, whole and cut at many places.
    QByteArray xml = "<report version=\"1\"><page><band type=\"MasterData\" name=\"B\">";
    for (int i = 0; xml.size() < 10 * 1024 * 1024; ++i) {
        // Closes the band after every kTemplateMaxObjectsPerBand objects, so the file grows large
        // while no band exceeds its limit. The test for i > 0 keeps the first band from being
        // closed while still empty. Names carry the running number because duplicate names are
        // refused.
        if (i > 0 && i % kTemplateMaxObjectsPerBand == 0)
            xml += "</band><band type=\"MasterData\" name=\"B" + QByteArray::number(i) + "\">";
        xml += "<text name=\"T" + QByteArray::number(i) + "\" left=\"1\" width=\"20\">[a.\"b\"] &amp; tekst</text>";
    }
    xml += "</band></page></report>";
    Design design;
    QString error;
    EXPECT_TRUE(readTemplate(xml, design, error)) << error.toStdString();
    // Seven bytes leave just "<report", a third ends among the objects, and ten bytes off the end
    // remove "</report>" and the last character of "</page>".
    for (const qsizetype cut : {qsizetype(7), xml.size() / 3, xml.size() - 10})
        EXPECT_FALSE(readTemplate(xml.left(cut), design, error));
    EXPECT_FALSE(readTemplate(QByteArray(kTemplateMaxBytes + 1, ' '), design, error));
}

// An element of 100,000 attributes is refused by their count before the XML is parsed (refusing it
// took half a minute, hours near the size limit); quotes, comments and CDATA hide no '='.
TEST(ReportTemplate, AnElementOfVeryManyAttributesIsRefusedAtOnce)
{
    QByteArray many = "<report version=\"1\" ";
    // The attribute names all differ, so a repeated attribute cannot be the cause of the refusal.
    for (int i = 0; i < 100000; ++i)
        many += "a" + QByteArray::number(i) + "=\"1\" ";
    many += "/>";
    Design design;
    QString error;
    EXPECT_FALSE(readTemplate(many, design, error));
    // The whole message is compared, since an unknown attribute would also be refused, but with
    // another text.
    EXPECT_EQ(error, QStringLiteral("Nie można wczytać szablonu wydruku: element ma zbyt wiele atrybutów."));

    // Three hundred equals signs in a comment and three hundred in a text belong to no tag, so
    // they must not count as attributes.
    const QByteArray hidden = "<report version=\"1\"><!-- " + QByteArray("x=1 ").repeated(300)
        + "--><page><band type=\"MasterData\" name=\"B\"><text name=\"T\" left=\"1\" width=\"20\">"
        + QByteArray("a=b ").repeated(300) + "</text></band></page></report>";
    EXPECT_TRUE(readTemplate(hidden, design, error)) << error.toStdString();
}

// A template whose objects would take minutes to prepare and export is refused when read, with its
// reason: a barcode or picture larger than a page many times over, a band of more objects than any
// form has, a text longer than any form prints (character references counted as what they stand for),
// more pages or a page of more bands than any form has.
TEST(ReportTemplate, ObjectsPastTheLimitsAreRefusedWhenRead)
{
    // Wraps the objects in a template that is otherwise valid, with its data set declared, so the
    // objects alone decide the outcome.
    const auto band = [](const QByteArray &objects) -> QByteArray {
        return "<report version=\"1\"><dataSets><dataSet name=\"pozycje\"/></dataSets><page name=\"S\">"
               "<band type=\"MasterData\" name=\"M\" dataSet=\"pozycje\" height=\"20\">"
            + objects + "</band></page></report>";
    };
    const auto pages = [](int count, int bands) -> QByteArray {
        QByteArray xml = "<report version=\"1\">";
        for (int p = 0; p < count; ++p) {
            xml += "<page name=\"S" + QByteArray::number(p) + "\">";
            // Numbers run on across pages: with 3 bands a page, the second page starts at B3.
            // Starting again at B0 would be refused as a duplicate name before the limits could be
            // tested.
            for (int b = 0; b < bands; ++b)
                xml += "<band type=\"MasterData\" name=\"B" + QByteArray::number(p * bands + b) + "\"/>";
            xml += "</page>";
        }
        return xml + "</report>";
    };
    // One size exactly at the limit and one a unit past it, so the cases pin down which side of
    // the border is accepted.
    const QByteArray side = QByteArray::number(kTemplateMaxGraphicUnits);
    const QByteArray past = QByteArray::number(kTemplateMaxGraphicUnits + 1);
    const auto texts = [](int n) {
        QByteArray objects;
        for (int i = 0; i < n; ++i)
            objects += "<text name=\"T" + QByteArray::number(i) + "\" width=\"20\">a</text>";
        return objects;
    };
    // Cases at a limit read, those past it are refused with the object or page named. One side
    // past the limit is enough for a barcode, as the QR code of 60000 x 10 shows, while a text of
    // that size is accepted. A character reference takes seven bytes but counts as one character.
    // The messages spell out 50 pages and 200 bands, so they must change along with the constants.
    const struct
    {
        const char *what;
        QByteArray xml;
        const char *message;   // empty: read
    } cases[] = {
        {"a barcode of the largest size",
         band("<barcode name=\"B\" type=\"Code128\" width=\"" + side + "\" height=\"" + side + "\">1</barcode>"), ""},
        {"a barcode of 20,000 units",
         band("<barcode name=\"B\" type=\"Code128\" width=\"20000\" height=\"20000\">[pozycje.\"KOD\"]</barcode>"),
         "„B” jest większy niż"},
        {"a QR code of 60,000 units", band("<barcode name=\"Q\" type=\"QR\" width=\"60000\" height=\"10\">x</barcode>"),
         "„Q” jest większy niż"},
        {"a picture one unit too tall", band("<picture name=\"P\" width=\"10\" height=\"" + past + "\"></picture>"),
         "„P” jest większy niż"},
        {"a text as large", band("<text name=\"T\" width=\"" + past + "\" height=\"" + past + "\">a</text>"), ""},
        {"a band of the most objects", band(texts(kTemplateMaxObjectsPerBand)), ""},
        {"50,000 texts in a band", band(texts(50000)), "więcej niż"},
        {"a text of the longest length",
         band("<text name=\"T\" width=\"20\">" + QByteArray(kTemplateMaxTextLength, 'a') + "</text>"), ""},
        {"a stretching text of 1.2 MB",
         band("<text name=\"T\" width=\"20\" stretch=\"true\">" + QByteArray(1200 * 1024, 'a') + "</text>"),
         "„T” ma tekst dłuższy niż"},
        {"a text of character references",
         band("<text name=\"T\" width=\"20\">" + QByteArray("&#x17C;").repeated(kTemplateMaxTextLength + 1)
              + "</text>"),
         "„T” ma tekst dłuższy niż"},
        {"the most pages", pages(kTemplateMaxPages, 1), ""},
        {"a page too many", pages(kTemplateMaxPages + 1, 1), "szablon ma więcej niż 50 stron"},
        {"a page of the most bands", pages(1, kTemplateMaxBandsPerPage), ""},
        {"a band too many", pages(1, kTemplateMaxBandsPerPage + 1), "strona „S0” ma więcej niż 200 pasm"},
    };
    for (const auto &c : cases) {
        Design design;
        QString error;
        // The view measures the text up to its terminating zero, so "" gives an empty view and
        // marks a template that must be read.
        const bool expected = QByteArrayView(c.message).isEmpty();
        EXPECT_EQ(readTemplate(c.xml, design, error), expected) << c.what << ": " << error.toStdString();
        if (!expected) {
            EXPECT_TRUE(error.contains(QString::fromUtf8(c.message))) << c.what << ": " << error.toStdString();
        }
    }
}

}   // namespace
