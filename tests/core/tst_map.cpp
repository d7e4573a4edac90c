// SPDX-License-Identifier: GPL-3.0-or-later
#include "uvynMap.h"
#include "uvynSet.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace {

using Mapa = TvynMap<QVariant>;
// Stands for "Pos is at the end" in the table below, so no key used there may equal it.
const QString kKoniec = QStringLiteral("<koniec>");

QString pozycja(Mapa &m)
{
    // The end is tested first because Key() reads the entry under Pos, and there is none at the
    // end.
    return m.Pos == m.end() ? kKoniec : m.Key();
}

// One step on a map shared by all steps. Each starts from the entries and the Pos left by the step
// before, so steps cannot be reordered or removed without changing the expected values after them.
struct Krok
{
    const char *opis;
    std::function<QVariant(Mapa &)> operacja;
    QVariant wynik;    // invalid: the operation gives nothing (or Def)
    QString pozycja;   // key under Pos afterwards, or kKoniec
    unsigned rozmiar;
};

TEST(TvynMap, OperationsMoveThePositionAsSpecified)
{
    const QString A = QStringLiteral("A"), B = QStringLiteral("B"), C = QStringLiteral("C");
    const QString X = QStringLiteral("X"), N = QStringLiteral("N");
    const std::vector<Krok> kroki = {
        {"Ins adds", [&](Mapa &m) { return QVariant(m.Ins(A, 1)); }, true, A, 1},
        {"Ins keeps the old value", [&](Mapa &m) { return QVariant(m.Ins(A, 2)); }, false, A, 1},
        {"Val after refused Ins", [&](Mapa &m) { return m.Val(A); }, 1, A, 1},
        {"InsOvr adds, Pos stays",
         [&](Mapa &m) {
             // Pos is on A from the Val(A) of the previous step, and adding B leaves it there.
             m.InsOvr(B, 10);
             return QVariant();
         },
         {},
         A,
         2},
        {"InsOvr overwrites, Pos stays",
         [&](Mapa &m) {
             m.InsOvr(B, 11);
             return QVariant();
         },
         {},
         A,
         2},
        {"Ovr of a missing key adds nothing", [&](Mapa &m) { return QVariant(m.Ovr(C, 3)); }, false, kKoniec, 2},
        {"Ovr of an existing key", [&](Mapa &m) { return QVariant(m.Ovr(B, 12)); }, true, B, 2},
        {"Val() reads at Pos", [&](Mapa &m) { return m.Val(); }, 12, B, 2},
        {"Exs finds", [&](Mapa &m) { return QVariant(m.Exs(A)); }, true, A, 2},
        {"Exs misses", [&](Mapa &m) { return QVariant(m.Exs(X)); }, false, kKoniec, 2},
        {"Val of a missing key gives Def", [&](Mapa &m) { return m.Val(X); }, {}, kKoniec, 2},
        {"Val with a default", [&](Mapa &m) { return m.Val(X, 5); }, 5, kKoniec, 2},
        {"Val with a default, key present", [&](Mapa &m) { return m.Val(A, 5); }, 1, A, 2},
        {"iVal of a missing key", [&](Mapa &m) { return QVariant(m.iVal(X, 7)); }, 7, kKoniec, 2},
        {"iVal of a number text",
         [&](Mapa &m) {
             // InsOvr adds N without moving Pos; it is iVal that then moves it to N.
             m.InsOvr(N, QStringLiteral("12"));
             return QVariant(m.iVal(N, 7));
         },
         12, N, 3},
        {"iVal of 12a",
         [&](Mapa &m) {
             // The whole text must be a number: "12a" gives the default 7, not 12. The key was
             // found all the same, so Pos is on N.
             m.InsOvr(N, QStringLiteral("12a"));
             return QVariant(m.iVal(N, 7));
         },
         7, N, 3},
        {"iVal of an empty text",
         [&](Mapa &m) {
             m.InsOvr(N, QString());
             return QVariant(m.iVal(N, 7));
         },
         7, N, 3},
        {"Del of a missing key",
         [&](Mapa &m) {
             // Places Pos on A first, so that the failed deletion can be seen to leave it alone.
             m.Exs(A);
             m.Del(X);
             return QVariant();
         },
         {},
         A,
         3},
        {"Del of another key keeps Pos",
         [&](Mapa &m) {
             m.Del(N);
             return QVariant();
         },
         {},
         A,
         2},
        {"Clr keeps Def",
         [&](Mapa &m) {
             // With no entries left the lookup misses and gives Def, which is still an invalid
             // QVariant, and Pos goes to the end.
             m.Clr();
             return m.Val(A);
         },
         {},
         kKoniec,
         0},
    };
    Mapa m;
    for (const Krok &krok : kroki) {
        SCOPED_TRACE(krok.opis);
        // The operation runs to its end here, before Pos and the size are read.
        const QVariant wynik = krok.operacja(m);
        EXPECT_EQ(wynik, krok.wynik);
        EXPECT_EQ(pozycja(m), krok.pozycja);
        EXPECT_EQ(m.Size(), krok.rozmiar);
    }
}

TEST(TvynMap, IValReadsTextsAndVariants)
{
    TvynMap<QString> teksty;
    teksty.Ins(QStringLiteral("a"), QStringLiteral("12"));
    teksty.Ins(QStringLiteral("b"), QStringLiteral("x1"));
    EXPECT_EQ(teksty.iVal(QStringLiteral("a"), -1), 12);
    EXPECT_EQ(teksty.iVal(QStringLiteral("b"), -1), -1);
    EXPECT_EQ(teksty.iVal(QStringLiteral("brak"), -1), -1);

    Mapa warianty;
    warianty.Ins(QStringLiteral("int"), 42);
    // A null falls back to the default although the key exists, and so does 2.5, which is not cut
    // to 2.
    warianty.Ins(QStringLiteral("null"), vyn::rtl::NullVariant());
    warianty.Ins(QStringLiteral("float"), 2.5);
    EXPECT_EQ(warianty.iVal(QStringLiteral("int"), -1), 42);
    EXPECT_EQ(warianty.iVal(QStringLiteral("null"), -1), -1);
    EXPECT_EQ(warianty.iVal(QStringLiteral("float"), -1), -1);
}

TEST(TvynMap, WalksKeysInCodeUnitOrder)
{
    // Keys are ordered by UTF-16 code units, not code points. The emoji starts with D83D, which is
    // below FF01, so it comes before the full-width sign although its code point, 1F600, is
    // higher.
    const QString emoji = QString::fromUtf16(u"\U0001F600");   // surrogates D83D DE00
    const QString fullWidth = QString::fromUtf16(u"\uFF01");
    TvynMap<int> m;
    int i = 0;
    // The values count the insertions, so 5, 8, 3 and so on below show that the walk follows the
    // keys and not the order of insertion.
    for (const QString &k : {QStringLiteral("a"), QStringLiteral("B"), QStringLiteral("A"), QStringLiteral("ą"),
                             QString(), fullWidth, emoji, QStringLiteral(" A")})
        m.Ins(k, ++i);
    QStringList klucze;
    QList<int> wartosci;
    for (m.Pos = m.begin(); m.Pos != m.end(); ++m.Pos) {
        klucze << m.Key();
        wartosci << m.Val();
    }
    EXPECT_EQ(klucze,
              QStringList({QString(), QStringLiteral(" A"), QStringLiteral("A"), QStringLiteral("B"),
                           QStringLiteral("a"), QStringLiteral("ą"), emoji, fullWidth}));
    EXPECT_EQ(wartosci, QList<int>({5, 8, 3, 2, 1, 4, 7, 6}));
}

TEST(TvynMap, CopiesShareObjectsAndKeepDefault)
{
    auto obiekt = std::make_unique<QObject>();
    const QPointer<QObject> straz(obiekt.get());
    // Held in optionals so that reset can destroy each map in the middle of the test.
    std::optional<TvynMap<QObject *>> oryginal(std::in_place, QStringLiteral("O"), obiekt.get());
    oryginal->Def = obiekt.get();
    std::optional<TvynMap<QObject *>> kopia(*oryginal);
    // The copy has its own entries: P goes into it alone and the original keeps one.
    kopia->Ins(QStringLiteral("P"), nullptr);
    EXPECT_EQ(oryginal->Size(), 1u);
    EXPECT_EQ(kopia->Val(QStringLiteral("O")), obiekt.get());
    // A missing key gives Def, so this shows that the copy took over Def too.
    EXPECT_EQ(kopia->Val(QStringLiteral("brak")), obiekt.get());
    // Destroys the original, then empties and destroys the copy. The maps hold bare pointers, so
    // the object must survive all three steps; its owner is the unique_ptr above.
    oryginal.reset();
    kopia->Clr();
    kopia.reset();
    EXPECT_FALSE(straz.isNull());
}

TEST(TvynMap, DefaultsOfValueTypes)
{
    EXPECT_FALSE(TvynMap<QVariant>().Def.isValid());
    EXPECT_TRUE(TvynMap<QString>().Def.isEmpty());
    EXPECT_EQ(TvynMap<int>().Def, 0);
    EXPECT_EQ(TvynMap<QObject *>().Def, nullptr);
    TvynMap<QString> jeden(QStringLiteral("k"), QStringLiteral("v"));
    // The constructor leaves Pos on its entry, so Key() works at once. The set constructor tested
    // below leaves Pos at the end instead.
    EXPECT_EQ(jeden.Key(), QStringLiteral("k"));
}

TEST(TvynSet, InsertsOnceAndComparesExactly)
{
    TvynSet<QString> s;
    EXPECT_TRUE(s.Ins(QStringLiteral("x")));
    // In a set a successful Ins leaves Pos at the end, while a refused one moves it to the element
    // already there. TvynMap::Ins ends on the key in both cases.
    EXPECT_TRUE(s.Pos == s.end());
    EXPECT_FALSE(s.Ins(QStringLiteral("x")));
    ASSERT_TRUE(s.Pos != s.end());
    EXPECT_EQ(*s.Pos, QStringLiteral("x"));
    // Comparison is case-sensitive, and a failed search moves Pos to the end.
    EXPECT_FALSE(s.Exs(QStringLiteral("X")));
    EXPECT_TRUE(s.Pos == s.end());
    EXPECT_TRUE(s.Exs(QStringLiteral("x")));
    EXPECT_EQ(s.Size(), 1u);

    TvynSet<QString> jeden(QStringLiteral("y"));
    EXPECT_TRUE(jeden.Pos == jeden.end());
    EXPECT_TRUE(jeden.Exs(QStringLiteral("y")));
}

}   // namespace
