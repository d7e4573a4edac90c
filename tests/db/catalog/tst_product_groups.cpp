// SPDX-License-Identifier: GPL-3.0-or-later
// The product groups on the database the program creates: a group inserted without its code is a
// new one with the flags of a new group, a group with its code keeps the old defaults, given flags
// are kept, and a code may be missing only while the group is new.

#include "RecordTestSupport.h"

using namespace sysdict;

namespace {

const char *const kFlagi = "NOWY || PRODUKT || ZGODNOSC_PARTII || PELNA_PRODUKCJA || KOMPLETY || NIEAKTYWNY || "
                           "PRODUKT_DEFINIOWALNY || RODZINY || GRUPY_CENOWE || GPR_DOMYSLNY || SYSTEMOWY";

}   // namespace

TEST(ProductGroups, AGroupInsertedWithoutItsCodeIsNew)
{
    struct Case
    {
        const char *name;
        const char *columns;   // after ID
        const char *values;
        const char *flags;   // kFlagi of the stored row
    };
    const Case cases[] = {
        {"only its key", "", "", "11111000000"},
        {"with a code", ", KOD", ", 'GPR-Z-KODEM'", "00000000000"},
        {"new flag given as 0 with a code", ", KOD, NOWY", ", 'GPR-NOWY-0', 0", "00000000000"},
        {"flags given without a code", ", NOWY, PRODUKT, KOMPLETY", ", 1, 0, 0", "10110000000"},
        {"new flag given as 1 with a code", ", KOD, NOWY", ", 'GPR-NOWY-1', 1", "10000000000"},
    };
    DictionarySession s;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString id = sysdict::key(s, "G_GPR_ID");
        ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO GRUPA_PRODUKTOWA (ID%1) VALUES (%2%3)")
                              .arg(QLatin1String(c.columns), id, QLatin1String(c.values))));
        EXPECT_EQ(
            s.value(QStringLiteral("SELECT %1 FROM GRUPA_PRODUKTOWA WHERE ID = %2").arg(QLatin1String(kFlagi), id)),
            QLatin1String(c.flags));
    }
}

TEST(ProductGroups, OnlyANewGroupMayLackItsCode)
{
    DictionarySession s;
    const QString a = sysdict::key(s, "G_GPR_ID");
    const QString b = sysdict::key(s, "G_GPR_ID");
    // Two unsaved new groups at once.
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO GRUPA_PRODUKTOWA (ID) VALUES (%1)").arg(a)));
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO GRUPA_PRODUKTOWA (ID) VALUES (%1)").arg(b)));
    struct Case
    {
        const char *name;
        QString sql;
        bool ok;
    };
    const Case cases[] = {
        {"saved without a code", QStringLiteral("UPDATE GRUPA_PRODUKTOWA SET NOWY = 0 WHERE ID = %1").arg(a), false},
        {"inserted saved without a code",
         QStringLiteral("INSERT INTO GRUPA_PRODUKTOWA (ID, NOWY) VALUES (%1, 0)").arg(sysdict::key(s, "G_GPR_ID")),
         false},
        {"saved with a code",
         QStringLiteral("UPDATE GRUPA_PRODUKTOWA SET KOD = 'GPR-A', NOWY = 0 WHERE ID = %1").arg(a), true},
        {"the same code again", QStringLiteral("UPDATE GRUPA_PRODUKTOWA SET KOD = 'GPR-A' WHERE ID = %1").arg(b),
         false},
        {"a code cleared after the save", QStringLiteral("UPDATE GRUPA_PRODUKTOWA SET KOD = NULL WHERE ID = %1").arg(a),
         false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(s.run(c.sql), c.ok) << c.name;
    EXPECT_EQ(s.value(QStringLiteral("SELECT COALESCE(KOD, '-') || NOWY FROM GRUPA_PRODUKTOWA WHERE ID = %1").arg(a)),
              QStringLiteral("GPR-A0"));
    EXPECT_EQ(s.value(QStringLiteral("SELECT COALESCE(KOD, '-') || NOWY FROM GRUPA_PRODUKTOWA WHERE ID = %1").arg(b)),
              QStringLiteral("-1"));
}
