// SPDX-License-Identifier: GPL-3.0-or-later
// One default work centre per work-centre type, as the database keeps it: whichever statement marks
// a work centre as the default, the other work centres of its type lose the mark in the same
// transaction, and the work centres of other types keep theirs.
#include "ProdDictSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class WorkCentreDefault : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { proddict::application(); }
};

QString type(DictionarySession &s, const QString &code)
{
    return proddict::add(s, "G_TGN_ID",
                         QStringLiteral("INSERT INTO TYPY_GNIAZD (ID, FK_GPC, KOD) VALUES (%1, 1, '") + code
                             + QStringLiteral("')"));
}

QString centre(DictionarySession &s, const QString &tgn, const QString &code, int isDefault)
{
    return proddict::add(s, "G_GPRD_ID",
                         QStringLiteral("INSERT INTO GNIAZDA_PRODUKCYJNE (ID, KOD, FK_TGN, DOMYSLNE) VALUES (%1, '")
                             + code + QStringLiteral("', ") + tgn + QStringLiteral(", ") + QString::number(isDefault)
                             + u')');
}

// The codes of the type's default work centres, "A B".
QString defaults(DictionarySession &s, const QString &tgn)
{
    return s.value(QStringLiteral("SELECT LIST(KOD, ' ') FROM (SELECT KOD FROM GNIAZDA_PRODUKCYJNE WHERE FK_TGN = %1 "
                                  "AND DOMYSLNE = 1 ORDER BY KOD)")
                       .arg(tgn));
}

TEST_F(WorkCentreDefault, OneDefaultPerTypeWhateverTheStatement)
{
    struct Case
    {
        const char *name;
        // The statement run after A (default) and B of type T and C (default) of type U; :B is B's key,
        // :U is U's key.
        const char *sql;
        const char *defaultsOfT;
        const char *defaultsOfU;
    };
    const std::vector<Case> cases = {
        {"a second default inserted",
         "INSERT INTO GNIAZDA_PRODUKCYJNE (KOD, FK_TGN, DOMYSLNE) "
         "SELECT 'N', FK_TGN, 1 FROM GNIAZDA_PRODUKCYJNE WHERE ID = :B",
         "N", "C"},
        {"another one inserted without the mark",
         "INSERT INTO GNIAZDA_PRODUKCYJNE (KOD, FK_TGN, DOMYSLNE) "
         "SELECT 'N', FK_TGN, 0 FROM GNIAZDA_PRODUKCYJNE WHERE ID = :B",
         "A", "C"},
        {"an existing one marked", "UPDATE GNIAZDA_PRODUKCYJNE SET DOMYSLNE = 1 WHERE ID = :B", "B", "C"},
        {"the default saved again", "UPDATE GNIAZDA_PRODUKCYJNE SET OPIS = 'x' WHERE DOMYSLNE = 1", "A", "C"},
        {"the default unmarked", "UPDATE GNIAZDA_PRODUKCYJNE SET DOMYSLNE = 0 WHERE KOD = 'A'", "", "C"},
        {"a default moved to the other type", "UPDATE GNIAZDA_PRODUKCYJNE SET FK_TGN = :U WHERE KOD = 'A'", "", "A"},
        {"a marked one moved to the other type",
         "UPDATE GNIAZDA_PRODUKCYJNE SET FK_TGN = :U, DOMYSLNE = 1 WHERE ID = :B", "A", "B"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        DictionarySession s;
        const QString t = type(s, QStringLiteral("DOM-T"));
        const QString u = type(s, QStringLiteral("DOM-U"));
        centre(s, t, QStringLiteral("A"), 1);
        const QString b = centre(s, t, QStringLiteral("B"), 0);
        centre(s, u, QStringLiteral("C"), 1);
        ASSERT_TRUE(s.run(QString::fromUtf8(c.sql).replace(QStringLiteral(":B"), b).replace(QStringLiteral(":U"), u)));
        EXPECT_EQ(defaults(s, t), QLatin1String(c.defaultsOfT));
        EXPECT_EQ(defaults(s, u), QLatin1String(c.defaultsOfU));
    }
}

TEST_F(WorkCentreDefault, BuiltInWorkCentreLosesTheMarkToANewDefaultOfItsType)
{
    DictionarySession s;
    ASSERT_EQ(defaults(s, QStringLiteral("1")), QStringLiteral("SYSTEMOWE"));
    centre(s, QStringLiteral("1"), QStringLiteral("DRUGIE"), 1);
    EXPECT_EQ(defaults(s, QStringLiteral("1")), QStringLiteral("DRUGIE"));
}

}   // namespace
