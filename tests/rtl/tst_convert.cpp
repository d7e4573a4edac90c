#include "Convert.h"

#include <gtest/gtest.h>

using namespace vyn::rtl;

TEST(Convert, StrToIntDefTable)
{
    struct Case { const char *text; int def; int expected; };
    const Case cases[] = {
        {"12", 7, 12}, {"12a", 7, 7}, {"", 7, 7}, {" 12", 7, 12}, {"12 ", 7, 7},
        {"-5", 0, -5}, {"+5", 0, 5}, {"$1F", 0, 31}, {"0x10", 0, 16},
        {"2147483647", 0, 2147483647}, {"2147483648", 9, 9}, {"1,5", 9, 9},
    };
    for (const Case &c : cases)
        EXPECT_EQ(StrToIntDef(QString::fromUtf8(c.text), c.def), c.expected) << c.text;
}

TEST(Convert, VarToStrOfKinds)
{
    EXPECT_EQ(VarToStr(QVariant()), QString());
    EXPECT_EQ(VarToStr(NullVariant()), QString());
    EXPECT_EQ(VarToStr(QVariant(42)), QStringLiteral("42"));
    EXPECT_EQ(VarToStr(QVariant(2.5)), QStringLiteral("2,5"));
    EXPECT_EQ(VarToStr(QVariant(QStringLiteral("ąę"))), QStringLiteral("ąę"));
    EXPECT_TRUE(VarIsNull(NullVariant()));
    EXPECT_FALSE(VarIsNull(QVariant()));
    EXPECT_TRUE(VarIsEmpty(QVariant()));
}

TEST(Convert, TrimRemovesControlCharacters)
{
    EXPECT_EQ(Trim(QStringLiteral(" \t a b \n")), QStringLiteral("a b"));
    EXPECT_EQ(TrimLeft(QStringLiteral("  x ")), QStringLiteral("x "));
    EXPECT_EQ(TrimRight(QStringLiteral("  x ")), QStringLiteral("  x"));
}
