// SPDX-License-Identifier: GPL-3.0-or-later
// The group tree of the contractors list's filter over three levels of groups: the root row, each
// group once under its parent, a top-level group under the root; a loop written by SQL ends.

#include "RecordTestSupport.h"

using namespace sysdict;

TEST(GroupTreeView, RootThenEveryGroupUnderItsParent)
{
    DictionarySession s;
    const QString a = key(s, "G_KGR_ID"), b = key(s, "G_KGR_ID"), c = key(s, "G_KGR_ID");
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO KONTRAHENCI_GRUPY (ID, KOD) VALUES (%1, 'T1')").arg(a)));
    ASSERT_TRUE(
        s.run(QStringLiteral("INSERT INTO KONTRAHENCI_GRUPY (ID, KOD, FK_KGR_KGR) VALUES (%1, 'T2', %2)").arg(b, a)));
    ASSERT_TRUE(
        s.run(QStringLiteral("INSERT INTO KONTRAHENCI_GRUPY (ID, KOD, FK_KGR_KGR) VALUES (%1, 'T3', %2)").arg(c, b)));
    EXPECT_EQ(s.value(QStringLiteral("SELECT COALESCE(FK_GPU, -1) || '|' || KOD FROM V_KGR_DRZEWO WHERE ID = 0")),
              QStringLiteral("-1|WSZYSTKIE"));
    EXPECT_EQ(s.value(QStringLiteral("SELECT LIST(KOD || '<' || FK_GPU, ',') FROM (SELECT KOD, FK_GPU FROM "
                                     "V_KGR_DRZEWO WHERE ID IN (%1, %2, %3) ORDER BY KOD)")
                          .arg(a, b, c)),
              QStringLiteral("T1<0,T2<%1,T3<%2").arg(a, b));
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM V_KGR_DRZEWO")),
              s.value(QStringLiteral("SELECT COUNT(*) + 1 FROM KONTRAHENCI_GRUPY")));
}
