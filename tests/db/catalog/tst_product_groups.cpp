// SPDX-License-Identifier: GPL-3.0-or-later
// The product groups on the database the program creates: a group inserted without its code is a
// new one with the flags of a new group, a group with its code keeps the old defaults, given flags
// are kept, and a code may be missing only while the group is new; categories likewise.

#include "RecordTestSupport.h"

#include <span>

using namespace sysdict;

namespace {

const char *const kFlagi = "NOWY || PRODUKT || ZGODNOSC_PARTII || PELNA_PRODUKCJA || KOMPLETY || NIEAKTYWNY || "
                           "PRODUKT_DEFINIOWALNY || RODZINY || GRUPY_CENOWE || GPR_DOMYSLNY || SYSTEMOWY";

// A row inserted with the columns given (after ID) and what `stored` reads of it.
struct InsertedRow
{
    const char *name;
    const char *columns;
    const char *values;
    const char *stored;
};

// Each case inserted into the table with a key of the generator; `stored` (its %1 the key) read back.
void insertedAsStored(DictionarySession &s, const char *table, const char *generator,
                      std::span<const InsertedRow> cases, const QString &stored)
{
    for (const InsertedRow &c : cases) {
        SCOPED_TRACE(c.name);
        const QString id = sysdict::key(s, generator);
        ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO %1 (ID%2) VALUES (%3%4)")
                              .arg(QLatin1String(table), QLatin1String(c.columns), id, QLatin1String(c.values))));
        EXPECT_EQ(s.value(stored.arg(id)), QLatin1String(c.stored));
    }
}

}   // namespace

TEST(ProductGroups, AGroupInsertedWithoutItsCodeIsNew)
{
    // The stored row's kFlagi.
    const InsertedRow cases[] = {
        {"only its key", "", "", "11111000000"},
        {"with a code", ", KOD", ", 'GPR-Z-KODEM'", "00000000000"},
        {"new flag given as 0 with a code", ", KOD, NOWY", ", 'GPR-NOWY-0', 0", "00000000000"},
        {"flags given without a code", ", NOWY, PRODUKT, KOMPLETY", ", 1, 0, 0", "10110000000"},
        {"new flag given as 1 with a code", ", KOD, NOWY", ", 'GPR-NOWY-1', 1", "10000000000"},
    };
    DictionarySession s;
    insertedAsStored(s, "GRUPA_PRODUKTOWA", "G_GPR_ID", cases,
                     QStringLiteral("SELECT %1 FROM GRUPA_PRODUKTOWA WHERE ID = ").arg(QLatin1String(kFlagi))
                         + QStringLiteral("%1"));
}

TEST(ProductGroups, OnlyANewGroupMayLackItsCode)
{
    DictionarySession s;
    const QString a = sysdict::key(s, "G_GPR_ID");
    const QString b = sysdict::key(s, "G_GPR_ID");
    // Two unsaved new groups at once.
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO GRUPA_PRODUKTOWA (ID) VALUES (%1)").arg(a)));
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO GRUPA_PRODUKTOWA (ID) VALUES (%1)").arg(b)));
    struct Step
    {
        const char *name;
        QString sql;
        bool ok;
    };
    const Step cases[] = {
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
    for (const Step &c : cases)
        EXPECT_EQ(s.run(c.sql), c.ok) << c.name;
    EXPECT_EQ(s.value(QStringLiteral("SELECT COALESCE(KOD, '-') || NOWY FROM GRUPA_PRODUKTOWA WHERE ID = %1").arg(a)),
              QStringLiteral("GPR-A0"));
    EXPECT_EQ(s.value(QStringLiteral("SELECT COALESCE(KOD, '-') || NOWY FROM GRUPA_PRODUKTOWA WHERE ID = %1").arg(b)),
              QStringLiteral("-1"));
}

// The tree of user groups refuses a cycle by plain SQL as its form does: a group under itself, under
// its own child or grandchild; moving a group elsewhere and back to the top stays allowed.
TEST(ProductGroups, AUserGroupIsNeverItsOwnAncestor)
{
    DictionarySession s;
    QStringList g;
    for (const char *kod : {"GPU-A", "GPU-B", "GPU-C", "GPU-D"}) {
        g << sysdict::key(s, "G_GPU_ID");
        ASSERT_TRUE(
            s.run(QStringLiteral("INSERT INTO GRUPY_PRODUKTOW_UZYTKOWNIKA (ID, KOD, FK_GPU) VALUES (%1, '%2', %3)")
                      .arg(g.last(), QLatin1String(kod), g.size() == 1 ? QStringLiteral("NULL") : g.at(g.size() - 2))));
    }
    const QString move = QStringLiteral("UPDATE GRUPY_PRODUKTOW_UZYTKOWNIKA SET FK_GPU = %1 WHERE ID = %2");
    struct Step
    {
        const char *name;
        QString sql;
        bool ok;
    };
    const Step cases[] = {
        {"under itself", move.arg(g[1], g[1]), false},
        {"under its child", move.arg(g[2], g[1]), false},
        {"under its grandchild", move.arg(g[3], g[0]), false},
        {"inserted under itself",
         QStringLiteral("INSERT INTO GRUPY_PRODUKTOW_UZYTKOWNIKA (ID, KOD, FK_GPU) VALUES (%1, 'GPU-E', %1)")
             .arg(sysdict::key(s, "G_GPU_ID")),
         false},
        {"a leaf under the root", move.arg(g[0], g[3]), true},
        {"a branch to the top",
         QStringLiteral("UPDATE GRUPY_PRODUKTOW_UZYTKOWNIKA SET FK_GPU = NULL WHERE ID = %1").arg(g[2]), true},
        {"the former parent under it", move.arg(g[2], g[1]), true},
    };
    for (const Step &c : cases) {
        s.clearRefusals();
        EXPECT_EQ(s.run(c.sql), c.ok) << c.name;
        // A refusal reaches the user as the form's own sentence, not the engine's text.
        if (!c.ok) {
            EXPECT_TRUE(s.refusals().join(u'|').contains(QStringLiteral("Proszę wybrać inną grupę nadrzędną!")))
                << c.name << ": " << s.refusals().join(u'|').toStdString();
        }
    }
    EXPECT_EQ(s.value(QStringLiteral("SELECT LIST(KOD || ':' || COALESCE(FK_GPU, 0), ' ') FROM (SELECT KOD, FK_GPU "
                                     "FROM GRUPY_PRODUKTOW_UZYTKOWNIKA WHERE KOD STARTING WITH 'GPU-' ORDER BY KOD)")),
              QStringLiteral("GPU-A:0 GPU-B:%1 GPU-C:0 GPU-D:%2").arg(g[2], g[0]));
}

// A category inserted without its symbol is new, with the system's base unit (set to another unit
// here, so the old column default 1 would show); given values are kept; only a new category may
// lack its symbol.
TEST(ProductCategories, ACategoryInsertedWithoutItsSymbolIsNew)
{
    DictionarySession s;
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO JM (ID, KOD, SYMBOL) VALUES (901, 'KG-KAT', 'kg')")));
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE STALE_SYSTEMOWE SET JM_PODSTAWOWA = 901 WHERE ID = 1")));
    // NOWY|FK_JM|STATUS_WYSWIETLANIA|the other flags|FK_PRD_
    const InsertedRow cases[] = {
        {"only its key", "", "", "1|901|0|0000000|0"},
        {"with a symbol", ", SYMBOL", ", 'KPR-Z-SYMBOLEM'", "0|901|0|0000000|0"},
        {"a unit given", ", FK_JM", ", 1", "1|1|0|0000000|0"},
        {"new flag given as 0 with a symbol", ", SYMBOL, NOWY", ", 'KPR-NOWY-0', 0", "0|901|0|0000000|0"},
    };
    insertedAsStored(s, "KATEGORIE_PRODUKTOW", "G_KPR_ID", cases,
                     QStringLiteral("SELECT NOWY || '|' || FK_JM || '|' || STATUS_WYSWIETLANIA || '|' || USLUGA || "
                                    "SYSTEMOWY || WYMIAROWANY || PRODUKT_KONCOWY || NIEAKTYWNY || GRUPY_CENOWE || "
                                    "OPIS_EGZEMPLARZA_ILOSC || '|' || FK_PRD_ FROM KATEGORIE_PRODUKTOW WHERE ID = %1"));
    const QString a = sysdict::key(s, "G_KPR_ID");
    const QString b = sysdict::key(s, "G_KPR_ID");
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO KATEGORIE_PRODUKTOW (ID) VALUES (%1)").arg(a)));
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO KATEGORIE_PRODUKTOW (ID) VALUES (%1)").arg(b)));
    const struct
    {
        const char *name;
        QString sql;
        bool ok;
    } zapisy[] = {
        {"saved without a symbol", QStringLiteral("UPDATE KATEGORIE_PRODUKTOW SET NOWY = 0 WHERE ID = %1").arg(a),
         false},
        {"saved with a symbol",
         QStringLiteral("UPDATE KATEGORIE_PRODUKTOW SET SYMBOL = 'KPR-A', NOWY = 0 WHERE ID = %1").arg(a), true},
        {"the same symbol again",
         QStringLiteral("UPDATE KATEGORIE_PRODUKTOW SET SYMBOL = 'KPR-A' WHERE ID = %1").arg(b), false},
        {"a symbol cleared after the save",
         QStringLiteral("UPDATE KATEGORIE_PRODUKTOW SET SYMBOL = NULL WHERE ID = %1").arg(a), false},
    };
    for (const auto &z : zapisy)
        EXPECT_EQ(s.run(z.sql), z.ok) << z.name;
}
