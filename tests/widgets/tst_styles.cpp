// SPDX-License-Identifier: GPL-3.0-or-later
// Styles, style sheets and their files; a grid painted with the zebra sheet.
#include "DataSetModel.h"
#include "FbQuery.h"
#include "GridTableView.h"
#include "Style.h"
#include "TestDatabase.h"

#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace vyn::widgets;

namespace {

// Reads the text as UTF-8 and hands back the repository's own style. Tests keep such pointers
// while adding further styles and compare them later, so a style must not move in memory when the
// repository grows.
const Style *add(StyleRepository &repo, const char *text)
{
    return repo.addStyle(StyleRepository::parseDescription(QString::fromUtf8(text)));
}

TEST(Styles, FontKeysColoursAndNames)
{
    StyleRepository repo;
    // A font style key works by being present, its value is not consulted: BOLD=0 gives a bold
    // font just as BOLD=1 does. A style without the key, like p below, is not bold.
    const Style *bold0 = add(repo, "STYLE_NAME=b:STYLE_FONT_STYLE_BOLD=0:");
    EXPECT_TRUE(bold0->font.bold());
    const Style *bi = add(repo, "STYLE_NAME=bi:STYLE_FONT_STYLE_BOLD=1:STYLE_FONT_STYLE_ITALIC=1:");
    EXPECT_TRUE(bi->font.bold());
    EXPECT_TRUE(bi->font.italic());
    const Style *plain = add(repo, "STYLE_NAME=p:");
    EXPECT_FALSE(plain->font.bold() || plain->font.italic() || plain->font.underline() || plain->font.strikeOut());
    // Where both are given the size in points decides, and the height of -20 does not show in the
    // result.
    const Style *sized = add(repo, "STYLE_NAME=s:STYLE_FONT_HEIGHT=-20:STYLE_FONT_SIZE=8:");
    EXPECT_EQ(sized->font.pointSize(), 8);
    const Style *style1 = add(repo,
                              "STYLE_NAME=sStyle1:STYLE_FONT_CHARSET=1:STYLE_FONT_COLOR=0x000000:STYLE_FONT_SIZE=8:"
                              "STYLE_FONT_NAME=MS Sans Serif:STYLE_FONT_STYLE_BOLD=1:");
    EXPECT_EQ(style1->font.family(), "MS Sans Serif");
    EXPECT_EQ(style1->font.pointSize(), 8);
    EXPECT_TRUE(style1->font.bold());
    // With no STYLE_COLOR given the optional is empty, which keeps "no colour" apart from black.
    EXPECT_FALSE(style1->color.has_value());
    // Colours carry red in the lowest byte and blue in the third: 0x00E8D0C6 splits into C6 = 198
    // red, D0 = 208 green and E8 = 232 blue. The name may come after the colours, as the keys have
    // no fixed order.
    const Style *active = add(repo, "STYLE_COLOR=0x00E8D0C6:STYLE_TEXT_COLOR=0x000000:STYLE_NAME=sACTIVE:");
    EXPECT_EQ(active->background(), QColor(198, 208, 232));
    EXPECT_EQ(windowsColor(16579576), QColor(248, 251, 252));
    // The way back: 242 * 65536 + 240 * 256 + 234 = 15921386.
    EXPECT_EQ(toWindowsColor(QColor(234, 240, 242)), 15921386u);

    EXPECT_EQ(repo.style("sACTIVE"), active);
    EXPECT_EQ(repo.style("sactive"), nullptr);   // names are case-sensitive
    EXPECT_EQ(repo.style("none"), nullptr);
}

TEST(Styles, SheetsTakeTheSlotsOfTheirKind)
{
    StyleRepository repo;
    const Style *header =
        add(repo, "STYLE_FONT_SIZE=8:STYLE_NAME=sHeader:STYLE_COLOR=0xC0C0C0:STYLE_TEXT_COLOR=0x000000:");
    const Style *zebra =
        add(repo, "STYLE_FONT_SIZE=8:STYLE_COLOR=0x00FCFBF8:STYLE_NAME=sZEBRA1:STYLE_TEXT_COLOR=0x000000:");
    auto sheet = [&](const char *text, const char *cls) {
        return repo.addStyleSheet(StyleRepository::parseDescription(QString::fromLatin1(text)),
                                  QString::fromLatin1(cls));
    };
    // A slot naming an unknown style is left null, and the sheet is still created.
    StyleSheet *table = sheet("STYLE_SHEET_NAME=t:STYLE_FILTER_ROW_INFO_TEXT=sHeader:STYLE_CONTENT=missing:",
                              "TcxGridTableViewStyleSheet");
    EXPECT_EQ(table->style(StyleSlot::FilterRowInfoText), header);
    EXPECT_EQ(table->style(StyleSlot::Content), nullptr);
    // The banded kind takes the band slots as well as those of a plain table.
    StyleSheet *banded =
        sheet("STYLE_SHEET_NAME=b:STYLE_BAND_HEADER=sHeader:STYLE_HEADER=sZEBRA1:", "TcxGridBandedTableViewStyleSheet");
    EXPECT_EQ(banded->style(StyleSlot::BandHeader), header);
    EXPECT_EQ(banded->style(StyleSlot::Header), zebra);
    // For the card kind the header and footer keys are dropped although sHeader exists, while the
    // content key is taken.
    StyleSheet *card = sheet("STYLE_SHEET_NAME=c:STYLE_HEADER=sHeader:STYLE_FOOTER=sHeader:STYLE_CONTENT=sZEBRA1:",
                             "TcxGridCardViewStyleSheet");
    EXPECT_EQ(card->style(StyleSlot::Header), nullptr);
    EXPECT_EQ(card->style(StyleSlot::Footer), nullptr);
    EXPECT_EQ(card->style(StyleSlot::Content), zebra);
    // An unknown class yields null and adds nothing, so the count below stays at the three sheets
    // made before.
    EXPECT_EQ(sheet("STYLE_SHEET_NAME=x:", "TcxOther"), nullptr);
    EXPECT_EQ(repo.styleSheetCount(), 3);
    EXPECT_EQ(repo.styleSheet("b"), banded);
}

TEST(Styles, SavingReplacesTheFileAndLoadingTakesOneClass)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("arkusze.ini");
    {
        // The block closes the file, which writes out its buffer, before saveStyleSheets replaces
        // it. Its sheet has the same class as vyn_theme, so a leftover would raise the count
        // loaded further down from 1 to 2.
        QFile old(file);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("[Stary]\nClass=TcxGridTableViewStyleSheet\nName=stary\n");
    }
    StyleRepository repo;
    add(repo, "STYLE_NAME=sHeader:STYLE_COLOR=0xC0C0C0:STYLE_FONT_STYLE_BOLD=1:");
    add(repo, "STYLE_NAME=sZEBRA1:STYLE_COLOR=0x00FCFBF8:");
    repo.addStyleSheet(StyleRepository::parseDescription(
                           "STYLE_SHEET_NAME=vyn_theme:STYLE_HEADER=sHeader:STYLE_CONTENT_EVEN=sZEBRA1:"),
                       "TcxGridTableViewStyleSheet");
    repo.addStyleSheet(StyleRepository::parseDescription("STYLE_SHEET_NAME=karta:STYLE_CONTENT=sZEBRA1:"),
                       "TcxGridCardViewStyleSheet");
    ASSERT_TRUE(repo.saveStyleSheets(file));

    // An empty repository, so the styles checked below can only come from the file: the sheets are
    // saved together with the styles they name.
    StyleRepository loaded;
    EXPECT_EQ(loaded.loadStyleSheets(file, "TcxTreeListStyleSheet"), 0);
    EXPECT_EQ(loaded.styleSheetCount(), 0);
    EXPECT_EQ(loaded.loadStyleSheets(file, "TcxGridTableViewStyleSheet"), 1);   // the old sheet is gone
    const StyleSheet *theme = loaded.styleSheet("vyn_theme");
    ASSERT_NE(theme, nullptr);
    ASSERT_NE(theme->style(StyleSlot::Header), nullptr);
    EXPECT_EQ(theme->style(StyleSlot::Header)->name, "sHeader");
    EXPECT_EQ(theme->style(StyleSlot::Header)->background(), QColor(192, 192, 192));
    EXPECT_TRUE(theme->style(StyleSlot::Header)->font.bold());
    EXPECT_EQ(theme->style(StyleSlot::ContentEven)->background(), QColor(248, 251, 252));
    EXPECT_EQ(loaded.loadStyleSheets(file, "TcxGridCardViewStyleSheet"), 1);
    // The folder is not created on the way; the save reports failure.
    EXPECT_FALSE(repo.saveStyleSheets(dir.filePath("missing/folder/x.ini")));
}

TEST(Styles, AGridPaintsZebraRowsFromTheSheet)
{
    vyn::fb::FbAttachment db = TestDatabase::instance().attachment();
    vyn::fb::FbTransaction grid(db, vyn::fb::FbTransactionMode::ReadOnly);
    vyn::fb::FbQuery query(grid, QStringLiteral("SELECT ID, NAZWA FROM T_NAMES ORDER BY ID"));
    ASSERT_TRUE(query.open());
    vyn::rtl::DataSource source(&query);
    DataSetModel model(&source);

    StyleRepository repo;
    // Colours may be decimal too: 16579576 is 0xFCFBF8, or red 248, green 251, blue 252.
    add(repo, "STYLE_NAME=cxsZEBRA1:STYLE_COLOR=16579576:STYLE_TEXT_COLOR=0:");
    add(repo, "STYLE_NAME=cxsZEBRA2:STYLE_COLOR=15921386:STYLE_TEXT_COLOR=0:");
    add(repo, "STYLE_NAME=cxsACTIVE:STYLE_COLOR=15257798:STYLE_TEXT_COLOR=0:");
    add(repo, "STYLE_NAME=cxsHeader:STYLE_COLOR=0xC0C0C0:STYLE_TEXT_COLOR=0:");
    const StyleSheet *sheet =
        repo.addStyleSheet(StyleRepository::parseDescription(
                               "STYLE_SHEET_NAME=cxssDefault:STYLE_CONTENT_EVEN=cxsZEBRA1:STYLE_CONTENT_ODD=cxsZEBRA2:"
                               "STYLE_SELECTION=cxsACTIVE:STYLE_HEADER=cxsHeader:"),
                           "TcxGridTableViewStyleSheet");

    GridTableView view;
    view.setModel(&model);
    view.setStyleSheetOf(sheet);
    view.resize(400, 300);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    auto *table = static_cast<QTableView *>(view.tableWidget());
    const QImage image = view.grab().toImage();
    // Samples 3 pixels in from the cell's top right corner, away from the start of the text and
    // from the cell's border. The point is moved from viewport to view coordinates, then scaled,
    // because the grabbed image counts device pixels.
    auto pixelOf = [&](int row) {
        const QRect cell = table->visualRect(table->model()->index(row, 1));
        const QPoint p = table->viewport()->mapTo(&view, QPoint(cell.right() - 3, cell.top() + 3));
        return QColor(image.pixel(p * image.devicePixelRatio()));
    };
    EXPECT_EQ(pixelOf(0), QColor(198, 208, 232));   // focused row: selection style
    // Rows count from 0, so row 2 takes the even style and row 3 the odd one. Row 0 is even too,
    // but its focus outranks the zebra.
    EXPECT_EQ(pixelOf(2), QColor(248, 251, 252));
    EXPECT_EQ(pixelOf(3), QColor(234, 240, 242));
    const QHeaderView *header = table->horizontalHeader();
    // sectionPosition ignores scrolling, so this point is right only while the header stands
    // unscrolled.
    const QPoint inHeader =
        header->mapTo(&view, QPoint(header->sectionPosition(1) + header->sectionSize(1) - 6, header->height() / 2));
    EXPECT_EQ(QColor(image.pixel(inHeader * image.devicePixelRatio())), QColor(192, 192, 192));
}

}   // namespace
