// SPDX-License-Identifier: GPL-3.0-or-later
// Lists written as comma text and read back: quoting of items that need it, blanks and commas as
// separators, quoted items with doubled quotes, the empty item at the end and the one empty item.
#include "CommaText.h"

#include <gtest/gtest.h>

namespace {

using vyn::rtl::commaText;
using vyn::rtl::commaTextItems;

TEST(CommaText, Reading)
{
    const struct
    {
        const char *text;
        QStringList items;
    } cases[] = {
        {"", {}},
        {"   ", {}},
        {"1,2,3", {"1", "2", "3"}},
        {"3 4", {"3", "4"}},
        {"\"3\", 4", {"3", "4"}},
        {"  7 ,\t8\n9", {"7", "8", "9"}},
        {"1,", {"1", ""}},
        {"1, ", {"1"}},
        {"1,,2", {"1", "", "2"}},
        {",", {"", ""}},
        {"\"\"", {""}},
        {"\"a \"\"b\"\", c\",d", {"a \"b\", c", "d"}},
        {"\"1 OR 1=1\"", {"1 OR 1=1"}},
        {"1 OR 1=1", {"1", "OR", "1=1"}},
        {"\"open", {"open"}},
        {"\"x\"y", {"x", "y"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(commaTextItems(QString::fromUtf8(c.text)), c.items) << c.text;
}

TEST(CommaText, WritingAndReadingBack)
{
    const struct
    {
        QStringList items;
        const char *text;
    } cases[] = {
        {{}, ""},
        {{""}, "\"\""},
        {{"1", "2"}, "1,2"},
        {{"a b", "c"}, "\"a b\",c"},
        {{"x,y"}, "\"x,y\""},
        {{"say \"hi\""}, "\"say \"\"hi\"\"\""},
        {{"tab\there"}, "\"tab\there\""},
        {{"ą", "", "z"}, "ą,,z"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(commaText(c.items), QString::fromUtf8(c.text)) << c.text;
        EXPECT_EQ(commaTextItems(commaText(c.items)), c.items) << c.text;
    }
}

}   // namespace
