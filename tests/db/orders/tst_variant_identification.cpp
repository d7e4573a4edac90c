// SPDX-License-Identifier: GPL-3.0-or-later
// The variant of a definable product identified by its template, recipe, category choices and the values
// of its formula variables: one variant per combination (numbers compared as numbers), each holding its
// values, and two connections identifying one new combination at once.

#include "OrdersDbSupport.h"
#include "RecordTestSupport.h"
#include "TestDatabase.h"

using namespace sysdict;

namespace ordvariants {

// A category of the given symbol; its key.
QString category(DictionarySession &s, const QString &symbol)
{
    const QString id = key(s, "G_KPR_ID");
    EXPECT_TRUE(
        s.run(QStringLiteral("INSERT INTO KATEGORIE_PRODUKTOW (ID, SYMBOL) VALUES (%1, '%2')").arg(id, symbol)));
    return id;
}

// The inputs of an identification: the template, category 1 and 4, the recipe and variables 1 and 2.
TvynRecord inputs(const QString &tpl, const QString &kpr1, const QString &kpr4, const QString &zm1,
                  const QString &zm2 = QString(), const QString &rcp = QStringLiteral("0"))
{
    return {{"PI_PRD_SZABLON", tpl}, {"PI_KPR1", kpr1}, {"PI_KPR4", kpr4}, {"PI_RCP_ID", rcp},
            {"PI_UZT_ID", "1"},      {"PI_ZM1", zm1},   {"PI_ZM2", zm2}};
}

// The values a variant holds, "|" between them ("-" for NULL): variables 1, 2 and 3.
QString values(DictionarySession &s, const QString &variant)
{
    return s.value(QStringLiteral("SELECT COALESCE(ZM1_WARTOSC, '-') || '|' || COALESCE(ZM2_WARTOSC, '-') || '|' "
                                  "|| COALESCE(ZM3_WARTOSC, '-') FROM PRODUKTY_EGZEMPLARZE WHERE FK_PRD_EGZEMPLARZ = ")
                   + variant);
}

TEST(VariantIdentification, TheVariableValuesIdentifyTheVariant)
{
    DictionarySession s;
    const QString tpl = product(s, QStringLiteral("ZM-") + key(s, "G_PRD_ID"));
    const QString tplCode = s.value(QStringLiteral("SELECT KOD FROM PRODUKTY WHERE ID = ") + tpl);
    const QString oak = category(s, QStringLiteral("DAB"));
    const QString red = category(s, QStringLiteral("CZER"));
    const QString blue = category(s, QStringLiteral("NIEB"));

    TvynRecord out;
    const QString first = run(s, "P_PRD_EGZEMPLARZ_ID", inputs(tpl, oak, red, QStringLiteral("2000"), "A1"), &out);
    ASSERT_GT(first.toInt(), 0);
    EXPECT_EQ(out[QStringLiteral("PO_NOWY")], QStringLiteral("1"));
    EXPECT_EQ(values(s, first), QStringLiteral("2000|A1|-"));
    EXPECT_EQ(s.value(QStringLiteral("SELECT KOD || '|' || OPIS FROM PRODUKTY WHERE ID = ") + first),
              QStringLiteral("%1-%2|DAB CZER, 2000, A1").arg(tplCode, first));

    // Numbers are numbers, signs and fractions included; anything else is text, compared as the database
    // compares text.
    const struct
    {
        const char *a, *b;
        int equal;
    } pairs[] = {
        {"2000", "2000.00", 1}, {"-1,5", "-1.50", 1}, {"+3", "3", 1},     {",5", "0.5", 1}, {"", "", 1},
        {"2000", "2001", 0},    {"A1", "a1", 1},      {"1e3", "1000", 0}, {"-", "", 0},     {"1.2.3", "1.2.3", 1}};
    for (const auto &p : pairs) {
        EXPECT_EQ(s.value(QStringLiteral("SELECT IIF(F_PEG_ZM_ROWNE('%1', '%2'), 1, 0) FROM RDB$DATABASE")
                              .arg(QLatin1String(p.a), QLatin1String(p.b))),
                  QString::number(p.equal))
            << p.a << " / " << p.b << " " << s.lastRefusal().toStdString();
    }
    // Inputs naming the same combination answer the first variant, a new one each other.
    const struct
    {
        const char *name;
        QString kpr4, zm1, zm2;
        bool same;
    } cases[] = {
        {"the same values", red, QStringLiteral("2000"), QStringLiteral("A1"), true},
        {"a comma fraction", red, QStringLiteral("2000,0"), QStringLiteral("A1"), true},
        {"a point fraction and spaces", red, QStringLiteral(" 2000.00 "), QStringLiteral(" A1 "), true},
        {"another number", red, QStringLiteral("3000"), QStringLiteral("A1"), false},
        {"another symbol", red, QStringLiteral("2000"), QStringLiteral("A2"), false},
        {"a symbol in the database's collation", red, QStringLiteral("2000"), QStringLiteral("a1"), true},
        {"a symbol is not a number", red, QStringLiteral("2000"), QStringLiteral("A1.0"), false},
        {"an empty value", red, QStringLiteral("2000"), QString(), false},
        {"another choice in slot 4", blue, QStringLiteral("2000"), QStringLiteral("A1"), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString got = run(s, "P_PRD_EGZEMPLARZ_ID", inputs(tpl, oak, c.kpr4, c.zm1, c.zm2), &out);
        ASSERT_GT(got.toInt(), 0) << s.lastRefusal().toStdString();
        if (c.same) {
            EXPECT_EQ(got, first);
            EXPECT_EQ(out[QStringLiteral("PO_NOWY")], QStringLiteral("0"));
        } else {
            EXPECT_NE(got, first);
            EXPECT_EQ(out[QStringLiteral("PO_NOWY")], QStringLiteral("1"));
            EXPECT_EQ(s.value(QStringLiteral("SELECT KOD FROM PRODUKTY WHERE ID = ") + got),
                      QStringLiteral("%1-%2").arg(tplCode, got));
            // Asked again, the new combination answers its own variant.
            EXPECT_EQ(run(s, "P_PRD_EGZEMPLARZ_ID", inputs(tpl, oak, c.kpr4, c.zm1, c.zm2), &out), got);
            EXPECT_EQ(out[QStringLiteral("PO_NOWY")], QStringLiteral("0"));
        }
    }
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM PRODUKTY_EGZEMPLARZE WHERE FK_PRD_SZABLON = ") + tpl),
              QStringLiteral("6"));
    const QString longer = run(s, "P_PRD_EGZEMPLARZ_ID", inputs(tpl, oak, red, QStringLiteral("3000"), "A1"));
    EXPECT_EQ(values(s, longer), QStringLiteral("3000|A1|-"));
    // An empty value and NULL are one; the empty one is stored as NULL.
    const QString empty = run(s, "P_PRD_EGZEMPLARZ_ID", inputs(tpl, oak, red, QStringLiteral("2000"), ""));
    TvynRecord withNull = inputs(tpl, oak, red, QStringLiteral("2000"));
    withNull.erase(QStringLiteral("PI_ZM2"));
    EXPECT_EQ(run(s, "P_PRD_EGZEMPLARZ_ID", withNull), empty);
    EXPECT_EQ(values(s, empty), QStringLiteral("2000|-|-"));

    // An unknown template makes nothing.
    EXPECT_EQ(run(s, "P_PRD_EGZEMPLARZ_ID", inputs(QStringLiteral("999999"), oak, red, QStringLiteral("1"))),
              QStringLiteral("-1460"));
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM PRODUKTY_EGZEMPLARZE WHERE FK_PRD_SZABLON = 999999")),
              QStringLiteral("0"));
}

// Two connections identifying one new combination at once: the second waits for the first's template
// lock and is refused; once the first committed, its retry answers the first's variant.
TEST(VariantIdentification, TwoConnectionsMakeOneVariant)
{
    DictionarySession a{TestDatabase::instance().openAttachment()};
    const QString tpl = product(a, QStringLiteral("ZW-") + key(a, "G_PRD_ID"));
    const QString oak = category(a, QStringLiteral("DAB2"));
    a.tech().CommitTrans();
    a.tech().StartTrans();
    DictionarySession b{TestDatabase::instance().openAttachment()};
    const QString made = run(a, "P_PRD_EGZEMPLARZ_ID", inputs(tpl, oak, QStringLiteral("0"), QStringLiteral("1200")));
    ASSERT_GT(made.toInt(), 0);
    EXPECT_LE(run(b, "P_PRD_EGZEMPLARZ_ID", inputs(tpl, oak, QStringLiteral("0"), QStringLiteral("1200"))).toInt(), 0);
    a.tech().CommitTrans();
    a.tech().StartTrans();
    TvynRecord out;
    EXPECT_EQ(run(b, "P_PRD_EGZEMPLARZ_ID", inputs(tpl, oak, QStringLiteral("0"), QStringLiteral("1200,00")), &out),
              made);
    EXPECT_EQ(out[QStringLiteral("PO_NOWY")], QStringLiteral("0"));
    b.tech().CommitTrans();
    b.tech().StartTrans();
    EXPECT_EQ(a.value(QStringLiteral("SELECT COUNT(*) FROM PRODUKTY_EGZEMPLARZE WHERE FK_PRD_SZABLON = ") + tpl),
              QStringLiteral("1"));
}

}   // namespace ordvariants
