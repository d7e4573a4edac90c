// SPDX-License-Identifier: GPL-3.0-or-later
// Each kind of figure has one text: money two decimals grouped, prices the precision's decimals and
// the further stored ones a price has, quantities and other numbers no trailing zeros, percents two
// decimals; the kind of a column follows its name.

#include "Figures.h"

#include <gtest/gtest.h>

// Named apart: the program's files are compiled together.
namespace figtest {

using vyn::rtl::Figure;

QString nbsp(const char *text)
{
    return QString::fromUtf8(text).replace(u' ', QChar(0x00A0));
}

// The sale and purchase precisions restored whatever a test sets.
struct Precisions
{
    ~Precisions() { vyn::rtl::setPriceDecimals(2, 2); }
};


TEST(Figures, EachKindShowsItsOneWay)
{
    const struct
    {
        Figure kind;
        double value;
        int scale;
        const char *expected;
    } cases[] = {
        {Figure::Money, 1234.56, 4, "1 234,56"},
        {Figure::Money, 24.5877, 4, "24,59"},
        {Figure::Money, 5, 2, "5,00"},
        {Figure::Money, -1234567.004, 4, "-1 234 567,00"},
        {Figure::Money, 0, 4, "0,00"},
        {Figure::SalePrice, 12.4, 6, "12,40"},
        {Figure::SalePrice, 1234.56, 4, "1 234,56"},
        {Figure::SalePrice, 24.5877, 4, "24,5877"},
        {Figure::SalePrice, 24.587712, 6, "24,587712"},
        {Figure::SalePrice, 3, 4, "3,00"},
        {Figure::PurchasePrice, 0.125, 4, "0,125"},
        {Figure::Quantity, 5, 4, "5"},
        {Figure::Quantity, 1234.56, 4, "1 234,56"},
        {Figure::Quantity, 0.0005, 4, "0,0005"},
        {Figure::Quantity, -2.5, 4, "-2,5"},
        {Figure::Quantity, 12, 0, "12"},
        {Figure::Quantity, 0, 4, "0"},
        {Figure::Number, 1.333333, 6, "1,333333"},
        {Figure::Number, 4, 6, "4"},
        {Figure::Percent, 23, 4, "23,00"},
        {Figure::Percent, 12.345, 4, "12,35"},
        {Figure::Percent, -5, 2, "-5,00"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(vyn::rtl::formatFigure(c.kind, c.value, c.scale), nbsp(c.expected))
            << int(c.kind) << " " << c.value << " " << c.scale;
}

// The configuration's precision is the least a price shows; beyond six nothing is stored.
TEST(Figures, PricesFollowThePrecision)
{
    const Precisions restore;
    const struct
    {
        int sale;
        int purchase;
        double value;
        const char *saleText;
        const char *purchaseText;
    } cases[] = {
        {4, 2, 12.4, "12,4000", "12,40"},
        {2, 6, 1.5, "1,50", "1,500000"},
        {3, 3, 24.5877, "24,5877", "24,5877"},
        {9, -1, 7, "7,00", "7,00"},   // outside 0 to 6: two
    };
    for (const auto &c : cases) {
        vyn::rtl::setPriceDecimals(c.sale, c.purchase);
        EXPECT_EQ(vyn::rtl::formatFigure(Figure::SalePrice, c.value, 6), nbsp(c.saleText)) << c.sale;
        EXPECT_EQ(vyn::rtl::formatFigure(Figure::PurchasePrice, c.value, 6), nbsp(c.purchaseText)) << c.purchase;
    }
}

TEST(Figures, AColumnsKindFollowsItsName)
{
    const struct
    {
        const char *field;
        Figure kind;
    } cases[] = {
        {"CENA", Figure::SalePrice},
        {"CENA_NETTO", Figure::SalePrice},
        {"RD_CENA_SPRZEDAZY_BRUTTO", Figure::SalePrice},
        {"CENA_ZAKUPU", Figure::PurchasePrice},
        {"OSTATNIA_CENA_ZAKUPU", Figure::PurchasePrice},
        {"ILOSC", Figure::Quantity},
        {"ILOSC_JM", Figure::Quantity},
        {"STAN_MIN", Figure::Quantity},
        {"ZAPOTRZEBOWANIE", Figure::Quantity},
        {"WARTOSC_NETTO", Figure::Money},
        {"KWOTA", Figure::Money},
        {"wartosc_brutto_pz", Figure::Money},
        {"SALDO_BO", Figure::Money},
        {"RD_SVT_WARTOSC", Figure::Percent},
        {"DANE.CENA_BRUTTO", Figure::SalePrice},
        {"RABAT", Figure::Percent},
        {"MARZA", Figure::Percent},
        {"KURS", Figure::Number},
        {"FK_SVT", Figure::Number},
        {"ID", Figure::Number},
        {"WAGA", Figure::Number},
        {"MASA_NETTO", Figure::Number},
        {"", Figure::Number},
    };
    for (const auto &c : cases)
        EXPECT_EQ(vyn::rtl::figureOfField(QString::fromLatin1(c.field)), c.kind) << c.field;
}

}   // namespace figtest
