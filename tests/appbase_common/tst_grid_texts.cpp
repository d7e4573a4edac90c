// The Polish texts of the grid and filter widgets: the table and the texts in force after it is set.
#include "FilterCriteria.h"
#include "GridTableView.h"
#include "Style.h"
#include "uAppRepozytoria.h"
#include "uvynDevExpressPl.h"

#include <QLineEdit>
#include <QMenu>
#include <QStandardItemModel>

#include <QHash>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

QString text(const char *id)
{
    return TvynDevExpressPl::Tekst(QString::fromLatin1(id), QStringLiteral("<default>"));
}

TEST(TvynDevExpressPl, TableInItsOrder)
{
    const auto rows = TvynDevExpressPl::Wiersze();
    ASSERT_EQ(rows.size(), 347u);
    const auto count = [&rows](const char *prefix, size_t from, size_t to) {
        return std::count_if(rows.begin() + from, rows.begin() + to,
                             [prefix](const auto &row) { return qstrncmp(row.identyfikator, prefix, qstrlen(prefix)) == 0; });
    };
    EXPECT_EQ(count("scxGrid", 0, 11), 11);        // the grid
    EXPECT_EQ(count("cxSFilter", 11, 94), 83);     // filter constants, builder and dialog
    EXPECT_EQ(count("scx", 94, 155), 61);          // pivot grid and scheduler
    EXPECT_EQ(count("sdx", 155, 345), 190);        // printing system
    EXPECT_STREQ(rows[0].identyfikator, "scxGridColumnsQuickCustomizationHint");
    EXPECT_STREQ(rows[3].identyfikator, "scxGridFilterRowInfoText");
    EXPECT_STREQ(rows[10].identyfikator, "scxGridFilterRowInfoText");
    EXPECT_STREQ(rows[345].identyfikator, "scxNextAppointment");
    EXPECT_STREQ(rows[346].identyfikator, "scxPrevAppointment");
}

TEST(TvynDevExpressPl, TextsInForceAfterTranslation)
{
    EXPECT_EQ(text("scxGridNoDataInfoText"), QStringLiteral("<default>"));
    TvynDevExpressPl::QuantumGridTranslate();

    EXPECT_EQ(text("scxGridFilterRowInfoText"), QStringLiteral("kliknij aby dodać filtr"));
    EXPECT_EQ(text("cxSFilterControlDialogNewFile"), QStringLiteral("filtr.flt"));
    EXPECT_EQ(text("cxSFilterControlDialogFileFilter"), QStringLiteral("Filtry (*.flt)|*.flt"));
    EXPECT_EQ(text("scxGroupTotal").arg(QStringLiteral("Kraków")).replace(QStringLiteral("%s"), QStringLiteral("Kraków")),
              QStringLiteral("Podsuma: Kraków"));
    EXPECT_EQ(text("scxQuarterFormat"), QStringLiteral("%d kwartał"));
    EXPECT_EQ(text("sdxMenuViewSwitchToLeftPart"), QStringLiteral("Switch to Left Part"));
    EXPECT_EQ(text("sdxMenuFilePageSetup"), QStringLiteral("&Ustawienia strony..."));
    EXPECT_EQ(text("sdxPrintDialogPrinter"), QStringLiteral(" Drukarka "));
    EXPECT_EQ(text("sdxShading"), QStringLiteral(" Cieniowanie"));
    EXPECT_EQ(text("sdxHeader"), QStringLiteral("Nagłówek "));
    EXPECT_EQ(text("sdxHeaderFooter"), QStringLiteral("&Nagłówek \\ Stopka"));
    EXPECT_EQ(text("cxSFilterDialogSingleCharacter"), QStringLiteral(" aby zastąpić dowolny pojedynczy znak"));
    EXPECT_EQ(text("scxTime3h"), QStringLiteral("3 godziny"));
    EXPECT_EQ(text("scxTime12h"), QStringLiteral("12 godzin"));
    EXPECT_EQ(text("scxTime0m"), QStringLiteral("0 minut"));
    EXPECT_EQ(text("scxTime2d"), QStringLiteral("2 dni"));

    // every row's identifier holds the text of its last row
    QHash<QString, QString> last;
    for (const auto &row : TvynDevExpressPl::Wiersze())
        last.insert(QString::fromLatin1(row.identyfikator), QString::fromUtf8(row.tekst));
    for (auto it = last.cbegin(); it != last.cend(); ++it)
        EXPECT_EQ(TvynDevExpressPl::Tekst(it.key()), it.value()) << it.key().toStdString();
    EXPECT_EQ(last.size(), 346);   // one identifier is set twice
}

// The widgets read the same store: a grid made after the translation speaks Polish.
TEST(TvynDevExpressPl, TheGridWidgetsShowTheTranslatedTexts)
{
    TvynDevExpressPl::QuantumGridTranslate();
    QStandardItemModel items(2, 2);
    items.setHorizontalHeaderLabels({QStringLiteral("A"), QStringLiteral("B")});
    vyn::widgets::GridTableView view;
    view.setModel(&items);
    view.setFilterRowVisible(true);
    const auto editors = view.filterRowWidget()->findChildren<QLineEdit *>();
    ASSERT_FALSE(editors.isEmpty());
    EXPECT_EQ(editors.first()->placeholderText(), QStringLiteral("kliknij aby dodać filtr"));
    view.showColumnCustomization();
    auto *menu = qobject_cast<QMenu *>(view.columnCustomizationPopup());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->title(), QStringLiteral("Dostosuj widok"));
    menu->close();
    vyn::widgets::FilterItemList criteria;
    vyn::widgets::FilterCondition c;
    c.column = QStringLiteral("A");
    c.op = vyn::widgets::FilterOperator::IsNull;
    criteria.addCondition(c);
    criteria.addCondition(c);
    EXPECT_EQ(vyn::widgets::filterCriteriaText(criteria), QStringLiteral("A jest puste ORAZ A jest puste"));
}

TEST(TAppRepozytoria, TheDataModulesStylesAsARepository)
{
    using vyn::widgets::StyleSlot;
    const vyn::widgets::StyleSheet *sheet = TAppRepozytoria::cxsrMain().styleSheet(QStringLiteral("cxssDefault"));
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(*sheet->style(StyleSlot::ContentEven)->color, 16579576u);
    EXPECT_EQ(*sheet->style(StyleSlot::ContentOdd)->color, 15921386u);
    EXPECT_EQ(*sheet->style(StyleSlot::Selection)->color, 15257798u);
    EXPECT_EQ(sheet->style(StyleSlot::Header)->background(), QColor(192, 192, 192));
    EXPECT_TRUE(sheet->style(StyleSlot::Footer)->font.bold());
    const vyn::widgets::Style *terminal = TAppRepozytoria::cxsrMain().style(QStringLiteral("cxsTerminal"));
    ASSERT_NE(terminal, nullptr);
    EXPECT_EQ(terminal->font.family(), QStringLiteral("Tahoma"));
}

} // namespace
