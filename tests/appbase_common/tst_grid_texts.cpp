// SPDX-License-Identifier: GPL-3.0-or-later
// The Polish texts of the grid and filter widgets: what the texts store answers before and after
// the translation, and a text reaching a widget the way the widgets read it.
#include "uvynDevExpressPl.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace {

QString text(const char *id)
{
    return TvynDevExpressPl::Tekst(QString::fromLatin1(id), QStringLiteral("<default>"));
}

TEST(TvynDevExpressPl, TranslationReachesTheStoreAndTheWidgets)
{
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
    EXPECT_EQ(text("sdxMenuViewSwitchToLeftPart"), QStringLiteral("Switch to Left Part"));
    EXPECT_EQ(text("scxTime12h"), QStringLiteral("12 godzin"));

    // An override set afterwards is the text in force, for the widgets and for our own windows.
    TvynDevExpressPl::UstawTekst(QStringLiteral("scxGridNoDataInfoText"), QStringLiteral("Pusto"));
    EXPECT_EQ(TvynDevExpressPl::TekstPolski("scxGridNoDataInfoText"), QStringLiteral("Pusto"));
    label.setText(TvynDevExpressPl::Tekst(QStringLiteral("scxGridNoDataInfoText"), QStringLiteral("No data")));
    EXPECT_EQ(label.text(), QStringLiteral("Pusto"));
}

} // namespace
