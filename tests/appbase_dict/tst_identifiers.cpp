// SPDX-License-Identifier: GPL-3.0-or-later
// The identifier registry: numbers of the stored-data contract, its invariants, and the
// run-time lookup through the constant table.

#include "Identifiers.h"
#include "MessageRecorder.h"
#include "uAppConst.h"

#include <QCryptographicHash>
#include <QSet>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

using vyn::ident::Kind;

namespace {

const char *kindName(Kind kind)
{
    switch (kind) {
    case Kind::MI: return "MI";
    case Kind::SPI: return "SPI";
    case Kind::DI: return "DI";
    case Kind::PI: return "PI";
    case Kind::PV: return "PV";
    case Kind::FFI: return "FFI";
    }
    return "?";
}

// Literal names are resolved while compiling.
static_assert(IDX("MI_BAZ") == 0);
static_assert(IDX("MI_PRD_ODBIORCY") == 542);
static_assert(IDX("SPI_P__TEST_PARTIE") == 248);
static_assert(IDX("PI_PRD") == 5);

struct Spot
{
    const char *name;
    int number;
};

// First and last of every kind, the named edge cases and a sample between.
const Spot spots[] = {
    {"MI_BAZ", 0},
    {"MI_KMP", 1},
    {"MI_KNT", 10},
    {"MI_PRD", 16},
    {"MI_KNF", 62},
    {"MI_KVT", 82},
    {"MI_AKT2KNT", 84},
    {"MI_HST", 260},
    {"MI_PEM", 262},
    {"MI_LPPLPE", 270},
    {"MI_ETARVO", 343},
    {"MI_INFO", 345},
    {"MI_ZMNN", 470},
    {"MI_PRTSPR", 471},
    {"MI_KST", 479},
    {"MI_PSR_TREE", 499},
    {"MI_SZG_INFO", 501},
    {"MI_MDZ", 528},
    {"MI_DPL", 530},
    {"MI_PRD_ODBIORCY", 542},
    {"SPI_P_DEW_0TO1", 0},
    {"SPI_P_DPZ_DO_BUFORA_PRZYCHODU", 1},
    {"SPI_P_LGW_AKTYWNY", 55},
    {"SPI_P_UPDATE_UZT_UPR", 112},
    {"SPI_P_KMP_WARUNKI_IDENTYFIKACJI", 225},
    {"SPI_P__TEST_STANY", 247},
    {"SPI_P__TEST_PARTIE", 248},
    {"DI_KJK_ZAKONCZ", 0},
    {"DI_BAZA", 4},
    {"DI_ZGLOS_BLAD", 19},
    {"DI_KLN", 26},
    {"DI_PRT_ILOSC", 34},
    {"DI_SIMPLE", 59},
    {"PI_SYMROZ", 0},
    {"PI_PRD", 5},
    {"PI_DEWDKM", 24},
    {"PI_DEWWZ", 26},
    {"PI_DEWFAK", 29},
    {"PI_SPCPRC", 43},
    {"PV_SPR", 0},
    {"PV_DPZDS", 2},
    {"PV_MGZWRT", 4},
    {"PV_MSZ_CZASY", 10},
    {"FFI_SYMFOL", 0},
    {"FFI_PKZOBR", 1},
    {"FFI_KRTPRD", 3},
    {"FFI_ZSZWARTOSC", 4},
};

}   // namespace

TEST(Identifiers, SpotNumbersThroughTheLookup)
{
    MessageRecorder messages{MessageRecorder::Expecting};
    TAppConst constants;
    for (const Spot &s : spots) {
        EXPECT_EQ(constants.IConst(QString::fromLatin1(s.name)), s.number) << s.name;
        EXPECT_EQ(constants.Const(QString::fromLatin1(s.name)), QString::number(s.number)) << s.name;
        const vyn::ident::Identifier *i = vyn::ident::find(s.name);
        ASSERT_NE(i, nullptr) << s.name;
        EXPECT_EQ(i->number, s.number) << s.name;
    }
    EXPECT_EQ(messages.count(), 0);
}

TEST(Identifiers, Invariants)
{
    std::map<Kind, int> counts;
    std::map<Kind, QSet<int>> numbers;
    QSet<QString> names;
    for (const vyn::ident::Identifier &i : vyn::ident::registry) {
        const QString name = QString::fromLatin1(i.name.data(), i.name.size());
        EXPECT_FALSE(names.contains(name)) << "twice: " << i.name;
        names.insert(name);
        EXPECT_TRUE(name.startsWith(QLatin1String(kindName(i.kind)) + u'_')) << i.name;
        EXPECT_FALSE(numbers[i.kind].contains(i.number)) << "number taken twice: " << i.name;
        numbers[i.kind].insert(i.number);
        EXPECT_GE(i.number, 0) << i.name;
        EXPECT_LT(i.number, vyn::ident::bound(i.kind)) << i.name;
        ++counts[i.kind];
    }
    EXPECT_EQ(counts[Kind::MI], 529);
    EXPECT_EQ(counts[Kind::SPI], 249);
    EXPECT_EQ(counts[Kind::DI], 55);
    EXPECT_EQ(counts[Kind::PI], 42);
    EXPECT_EQ(counts[Kind::PV], 10);
    EXPECT_EQ(counts[Kind::FFI], 4);
    // Unassigned numbers stay free.
    for (int n : {83, 261, 271, 289, 472, 478, 484, 500, 529})
        EXPECT_FALSE(numbers[Kind::MI].contains(n)) << n;
    for (int n : {3, 6, 17, 25, 33})
        EXPECT_FALSE(numbers[Kind::DI].contains(n)) << n;
    EXPECT_FALSE(numbers[Kind::PI].contains(25));
    EXPECT_FALSE(numbers[Kind::PI].contains(28));
    EXPECT_FALSE(numbers[Kind::PV].contains(3));
    EXPECT_FALSE(numbers[Kind::FFI].contains(2));
}

// The whole table, frozen: renumbering, renaming, adding or dropping a row changes the digest.
TEST(Identifiers, FrozenDigest)
{
    std::vector<std::string> lines;
    for (const vyn::ident::Identifier &i : vyn::ident::registry)
        lines.push_back(std::string(kindName(i.kind)) + ':' + std::string(i.name) + '=' + std::to_string(i.number));
    std::sort(lines.begin(), lines.end());
    QCryptographicHash sha1(QCryptographicHash::Sha1);
    for (const std::string &line : lines)
        sha1.addData(QByteArray::fromStdString(line + '\n'));
    EXPECT_EQ(lines.size(), 889u);
    EXPECT_EQ(sha1.result().toHex(), QByteArray("69bd85bab123fa3b74d8095ba50629f4022d2631"));
}

TEST(Identifiers, UnknownNameShowsTheMessageAndYieldsZero)
{
    MessageRecorder messages{MessageRecorder::Expecting};
    TAppConst constants;
    struct Case
    {
        const char *name;
        int number;
        bool message;
    };
    const Case cases[] = {
        {"MI_TABELA", 0, true},             // a column name, not an identifier
        {"mi_kmp", 0, true},                // names are case-sensitive
        {"RZK_SCHEMATY_PREFIX", 0, true},   // a row whose text is no number
        {"MAIN_INDEX_PIVOT_OFFSET", 5000, false},
        {"MI_BAZ", 0, false},
        {"MI_KMP", 1, false},
    };
    for (const Case &c : cases) {
        messages.clear();
        EXPECT_EQ(constants.IConst(QString::fromLatin1(c.name)), c.number) << c.name;
        ASSERT_EQ(messages.count(), c.message ? 1 : 0) << c.name;
        if (c.message) {
            EXPECT_EQ(messages.messages().front().caption, QStringLiteral("BŁĄD!!!"));
            EXPECT_EQ(messages.lastText(),
                      QStringLiteral("BŁĄD!!! Nie odnaleziono indeksu ") + QString::fromLatin1(c.name) + u'!');
        }
    }
    messages.clear();
    EXPECT_TRUE(constants.Const(QStringLiteral("MI_TABELA")).isEmpty());
    EXPECT_EQ(messages.count(), 0);
}
