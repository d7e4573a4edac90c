// SPDX-License-Identifier: GPL-3.0-or-later
// The Polish texts of the grid and filter widgets: what the texts store answers before and after
// the translation, and a text reaching a widget the way the widgets read it.
#include "FilterCriteria.h"
#include "GridTableView.h"
#include "Style.h"
#include "uAppRepozytoria.h"
#include "WidgetTexts.h"
#include "uvynDevExpressPl.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QStandardItemModel>
#include <gtest/gtest.h>

namespace {

QString text(const char *id)
{
    return TvynDevExpressPl::Tekst(QString::fromLatin1(id), QStringLiteral("<default>"));
}

// The texts store is process-wide: a case starts with it empty and leaves it empty.
struct EmptyTextsStore
{
    EmptyTextsStore() { vyn::widgets::clearWidgetTexts(); }
    ~EmptyTextsStore() { vyn::widgets::clearWidgetTexts(); }
    EmptyTextsStore(const EmptyTextsStore &) = delete;
    EmptyTextsStore &operator=(const EmptyTextsStore &) = delete;
};

TEST(TvynDevExpressPl, TranslationReachesTheStoreAndTheWidgets)
{
    const EmptyTextsStore store;
    // Before the translation the widgets keep their own texts; our own windows read the table.
    EXPECT_EQ(text("scxGridNoDataInfoText"), QStringLiteral("<default>"));
    EXPECT_EQ(TvynDevExpressPl::TekstPolski("scxGridNoDataInfoText"), QStringLiteral("Brak danych"));
    EXPECT_EQ(TvynDevExpressPl::TekstPolski("nieznanyIdentyfikator"), QString());

    TvynDevExpressPl::QuantumGridTranslate();

    QLabel label;
    label.setText(TvynDevExpressPl::Tekst(QStringLiteral("scxGridNoDataInfoText"), QStringLiteral("No data")));
    EXPECT_EQ(label.text(), QStringLiteral("Brak danych"));

    // A later row of the same identifier wins; unknown identifiers keep the caller's default.
    EXPECT_EQ(text("scxGridFilterRowInfoText"), QStringLiteral("kliknij aby dodać filtr"));
    EXPECT_EQ(text("nieznanyIdentyfikator"), QStringLiteral("<default>"));
    // Texts with blanks at their edges, backslashes and placeholders come through as they are.
    EXPECT_EQ(text("sdxPrintDialogPrinter"), QStringLiteral(" Drukarka "));
    EXPECT_EQ(text("sdxHeaderFooter"), QStringLiteral("&Nagłówek \\ Stopka"));
    EXPECT_EQ(text("scxQuarterFormat"), QStringLiteral("%d kwartał"));
    EXPECT_EQ(text("sdxMenuViewSwitchToLeftPart"), QStringLiteral("Przełącz na lewą część"));
    EXPECT_EQ(text("scxTime12h"), QStringLiteral("12 godzin"));

    // An override set afterwards is the text in force, for the widgets and for our own windows.
    TvynDevExpressPl::UstawTekst(QStringLiteral("scxGridNoDataInfoText"), QStringLiteral("Pusto"));
    EXPECT_EQ(TvynDevExpressPl::TekstPolski("scxGridNoDataInfoText"), QStringLiteral("Pusto"));
    label.setText(TvynDevExpressPl::Tekst(QStringLiteral("scxGridNoDataInfoText"), QStringLiteral("No data")));
    EXPECT_EQ(label.text(), QStringLiteral("Pusto"));
}

// A text asked for without a row of its own is recorded once translations are in force, and taken once.
TEST(TvynDevExpressPl, AnUntranslatedTextIsRecordedUntilTaken)
{
    const EmptyTextsStore store;
    EXPECT_EQ(text("nieznanyIdentyfikator"), QStringLiteral("<default>"));
    EXPECT_EQ(vyn::widgets::takeUntranslatedWidgetTexts(), QStringList());   // nothing translated yet
    TvynDevExpressPl::QuantumGridTranslate();
    text("scxGridNoDataInfoText");
    text("nieznanyIdentyfikator");
    text("innyNieznany");
    text("nieznanyIdentyfikator");
    EXPECT_EQ(vyn::widgets::takeUntranslatedWidgetTexts(),
              QStringList({QStringLiteral("innyNieznany"), QStringLiteral("nieznanyIdentyfikator")}));
    EXPECT_EQ(vyn::widgets::takeUntranslatedWidgetTexts(), QStringList());
}

// No text of the table is left in English, where a window or its menu would show it.
TEST(TvynDevExpressPl, NoTextIsLeftInEnglish)
{
    static const QRegularExpression angielskie(
        QStringLiteral("\\b(Print|Page|Header|Footer|Background|Clear|Text|Setup|Zoom|Active|Edit|Reports?|"
                       "Composition|Collate|Copies|Design|Toolbars|Switch|Part|Show|Auto|Entries|Widen|Source|"
                       "Width|Name|Total|Drop|Here|Field|List|Blank)\\b"));
    QStringList zostaly;
    for (const TvynDevExpressPl::Wiersz &w : TvynDevExpressPl::Wiersze())
        if (const QString t = QString::fromUtf8(w.tekst).remove(u'&'); t.contains(angielskie))
            zostaly << QStringLiteral("%1 \"%2\"").arg(QLatin1String(w.identyfikator), t);
    EXPECT_EQ(zostaly.join(u'\n'), QString());
}

// The widgets read the same store: a grid made after the translation speaks Polish.
TEST(TvynDevExpressPl, TheGridWidgetsShowTheTranslatedTexts)
{
    const EmptyTextsStore store;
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

}   // namespace
