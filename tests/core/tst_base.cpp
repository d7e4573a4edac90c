// SPDX-License-Identifier: GPL-3.0-or-later
#include "uvynBase.h"
#include "uvynParametry.h"

#include <QObject>
#include <QPointer>
#include <gtest/gtest.h>

namespace {

using Pary = QList<QPair<QString, QString>>;

// Walks the map with its own Pos, so the map cannot be const and is left with Pos at the end.
Pary pary(TvynMap<QString> &m)
{
    Pary wynik;
    for (m.Pos = m.begin(); m.Pos != m.end(); ++m.Pos)
        wynik << qMakePair(m.Key(), m.Val());
    return wynik;
}

struct PrzypadekMapy
{
    // The expected pairs stand in the order the map walks its keys, not in the order of the text:
    // STYLE_NAME comes before STYLE_TEXT_COLOR.
    const char *tekst;
    Pary oczekiwane;
};

TEST(TvynBase, ParsesMapTexts)
{
    const auto p = [](const char *k, const char *v) { return qMakePair(QString::fromUtf8(k), QString::fromUtf8(v)); };
    const std::vector<PrzypadekMapy> przypadki = {
        {"A=1:B=2:", {p("A", "1"), p("B", "2")}},
        {"A=1:B=2", {p("A", "1")}},      // an item counts only when a separator ends it
        {" A = 1 :", {p("A", " 1 ")}},   // keys trimmed, values not
        {"A=1:A=2:", {p("A", "1")}},     // the first item of a key wins
        {"A=x=y:", {p("A", "xy")}},      // every "=" is dropped
        {"K:", {p("K", "")}},
        {"=v:", {p("", "v")}},
        {"::", {p("", "")}},
        {"", {}},
        {"DB_PATH=srv/C/db:", {p("DB_PATH", "srv:C:db")}},
        {"X=srv/C/db:", {p("X", "srv/C/db")}},
        {"db_path=srv/C/db:", {p("db_path", "srv/C/db")}},
        {"DB_PATH =srv/C/db:", {p("DB_PATH", "srv/C/db")}},   // the rule compares the untrimmed key
        {"STYLE_COLOR=0x00E8D0C6:STYLE_TEXT_COLOR=0x000000:STYLE_NAME=sACTIVE:",
         {p("STYLE_COLOR", "0x00E8D0C6"), p("STYLE_NAME", "sACTIVE"), p("STYLE_TEXT_COLOR", "0x000000")}},
        {"OPIS=Zażółć:", {p("OPIS", "Zażółć")}},
    };
    for (const PrzypadekMapy &przypadek : przypadki) {
        SCOPED_TRACE(przypadek.tekst);
        const auto mapa = TvynBase::ParseToTvynMap(QString::fromUtf8(przypadek.tekst), ':');
        EXPECT_EQ(pary(*mapa), przypadek.oczekiwane);
        // Parsing leaves Def empty, so a lookup of a missing key gives an empty text.
        EXPECT_TRUE(mapa->Def.isEmpty());
    }
}

TEST(TvynBase, ParsesSetTexts)
{
    // In the first row the items are trimmed, the second x adds nothing and z is dropped because
    // no separator ends it.
    const std::vector<std::pair<const char *, QStringList>> przypadki = {
        {"x: y :x:z", {"x", "y"}},
        {"a::b:", {"", "a", "b"}},
        {"k=v:", {"k=v"}},
        {"", {}},
    };
    for (const auto &[tekst, oczekiwane] : przypadki) {
        SCOPED_TRACE(tekst);
        const auto zbior = TvynBase::ParseToTvynSet(QString::fromUtf8(tekst), ':');
        EXPECT_EQ(QStringList(zbior->begin(), zbior->end()), oczekiwane);
    }
}

TEST(TvynBase, ParseMapIntoParametersNeverOverridesAKey)
{
    TvynParametry p(QStringLiteral("A"), 5);
    // A is already 5 when the text offers A=1, and the text's own _@PARSE_MAP item meets the key
    // that holds it. Only B is new, hence three entries.
    p.Ins(QStringLiteral("_@PARSE_MAP"), QStringLiteral("A=1:B=2:_@PARSE_MAP=x:"));
    TvynBase::ParseToTvynMap(&p, ':');
    EXPECT_EQ(p.Val(QStringLiteral("A")), QVariant(5));
    EXPECT_EQ(p.Val(QStringLiteral("B")), QVariant(QStringLiteral("2")));
    EXPECT_EQ(p.Val(QStringLiteral("_@PARSE_MAP")), QVariant(QStringLiteral("A=1:B=2:_@PARSE_MAP=x:")));
    EXPECT_EQ(p.Size(), 3u);

    // Without the _@PARSE_MAP key there is nothing to parse and the map stays empty.
    TvynParametry bezTekstu;
    TvynBase::ParseToTvynMap(&bezTekstu, ':');
    EXPECT_EQ(bezTekstu.Size(), 0u);
}

TEST(TvynBase, DelObjAndVersion)
{
    QObject *obiekt = new QObject;
    // A QPointer turns null when its object is destroyed, which tells a real deletion from a mere
    // null return value.
    const QPointer<QObject> straz(obiekt);
    obiekt = TvynBase::DelObj(obiekt);
    EXPECT_EQ(obiekt, nullptr);
    EXPECT_TRUE(straz.isNull());
    // The type is spelled out because it cannot be deduced from nullptr.
    EXPECT_EQ(TvynBase::DelObj<QObject>(nullptr), nullptr);
    EXPECT_EQ(TvynBase::vynBaseVer(), QStringLiteral("3.0"));
}

}   // namespace
