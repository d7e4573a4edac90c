// SPDX-License-Identifier: GPL-3.0-or-later
// The change history as its list reads it (V_HISTORIA): a row written without the record's code
// names the code of the record's next row that has one; the rows themselves stay as written.

#include "DictionarySession.h"

#include <gtest/gtest.h>

namespace {

// The codes V_HISTORIA shows for the record's rows, oldest first, "-" for none.
std::string kody(DictionarySession &s, int mi, int rekord)
{
    return s
        .value(QStringLiteral("SELECT LIST(K, ',') FROM (SELECT COALESCE(NULLIF(KOD_REKORDU, ''), '-') AS K FROM "
                              "V_HISTORIA WHERE MI = %1 AND ID_REKORDU = %2 ORDER BY ID)")
                   .arg(mi)
                   .arg(rekord))
        .toStdString();
}

}   // namespace

TEST(LoginViews, HistoryRowWithoutACodeNamesTheRecordsNextCode)
{
    DictionarySession s;
    // MI 9101: record 1 added empty then edited twice; record 2 added with its code; record 3 added
    // empty and never saved again; record 4 added empty, edited without a code, then with one.
    const struct
    {
        int rekord;
        const char *kod;   // nullptr: NULL
        int status;
    } wiersze[] = {
        {1, "", 0},      {2, "B-2", 0}, {1, "A-1", 1}, {3, nullptr, 0}, {1, "A-1X", 1},
        {4, nullptr, 0}, {4, "", 1},    {4, "D-4", 1}, {1, "A-1X", 2},
    };
    for (const auto &w : wiersze)
        ASSERT_TRUE(
            s.run(QStringLiteral("INSERT INTO HISTORIA (MI, ID_REKORDU, KOD_REKORDU, STATUS_ZMIANY, FK_LGW) VALUES "
                                 "(9101, %1, %2, %3, 1)")
                      .arg(w.rekord)
                      .arg(w.kod ? QStringLiteral("'%1'").arg(QLatin1String(w.kod)) : QStringLiteral("NULL"))
                      .arg(w.status)));
    EXPECT_EQ(kody(s, 9101, 1), "A-1,A-1,A-1X,A-1X");
    EXPECT_EQ(kody(s, 9101, 2), "B-2");
    EXPECT_EQ(kody(s, 9101, 3), "-");
    EXPECT_EQ(kody(s, 9101, 4), "D-4,D-4,D-4");
    // Another register's rows of the same key name nothing of these.
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO HISTORIA (MI, ID_REKORDU, KOD_REKORDU, STATUS_ZMIANY, FK_LGW) VALUES "
                                     "(9102, 3, 'OBCY', 1, 1)")));
    EXPECT_EQ(kody(s, 9101, 3), "-");
    // The stored rows keep what was written.
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM HISTORIA WHERE MI = 9101 AND ID_REKORDU = 1 AND "
                                     "KOD_REKORDU = ''")),
              QStringLiteral("1"));
}
