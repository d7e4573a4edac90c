// SPDX-License-Identifier: GPL-3.0-or-later
// :NAME parameters are found in SQL text, and only where they are SQL.
#include "FbNamedParams.h"

#include <gtest/gtest.h>

using vyn::fb::parseNamedParameters;

// Runs parseNamedParameters over a table of SQL texts and compares both results: the text with ?
// in place of each :NAME, and the names in upper case in the order of their markers. A colon
// inside a literal, a quoted identifier or a comment, a doubled colon and a colon without a name
// stay as they are.
TEST(NamedParameters, FoundOutsideQuotesAndComments)
{
    const struct
    {
        const char *sql;
        const char *expected;
        // One entry for each marker, not for each distinct name, so that position i belongs to the
        // i-th ?: :A_1 and :a_1 give A_1 twice, and a plain ? gives an empty name.
        QStringList names;
    } cases[] = {
        {"SELECT * FROM T WHERE ID = :id", "SELECT * FROM T WHERE ID = ?", {"ID"}},
        {"WHERE A = :A_1 AND B = :a_1 OR C=:b$", "WHERE A = ? AND B = ? OR C=?", {"A_1", "A_1", "B$"}},
        {"WHERE S = ':NOT' AND T = 'it''s :NOT'", "WHERE S = ':NOT' AND T = 'it''s :NOT'", {}},
        {"SELECT \":NOT\" FROM T", "SELECT \":NOT\" FROM T", {}},
        {"SELECT q'{:NOT '}' FROM T WHERE X = :X", "SELECT q'{:NOT '}' FROM T WHERE X = ?", {"X"}},
        {"-- :NOT\nSELECT :Y /* :NOT */", "-- :NOT\nSELECT ? /* :NOT */", {"Y"}},
        {"SELECT CAST(X AS INT)::TEXT, a::b", "SELECT CAST(X AS INT)::TEXT, a::b", {}},
        {"WHERE A = ? AND B = :B", "WHERE A = ? AND B = ?", {"", "B"}},
        {"SELECT ':' , :", "SELECT ':' , :", {}},
        {"WHERE N = :nazwa_ż", "WHERE N = ?", {"NAZWA_Ż"}},
        {"WHERE X = 'unterminated :NOT", "WHERE X = 'unterminated :NOT", {}},
    };
    for (const auto &c : cases) {
        const auto parsed = parseNamedParameters(QString::fromUtf8(c.sql));
        EXPECT_EQ(parsed.sql, QString::fromUtf8(c.expected)) << c.sql;
        EXPECT_EQ(parsed.names, c.names) << c.sql;
    }
}
