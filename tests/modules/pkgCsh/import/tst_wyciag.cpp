// SPDX-License-Identifier: GPL-3.0-or-later
// The statement's lines read into fields and operations: quotes, the text after the last
// semicolon, missing fields, the descriptions' blanks, the amounts' separators, the lines that are
// no operations and the line that refuses the file.

#include "uWyciag.h"

#include <gtest/gtest.h>

namespace {

TEST(CshWyciag, PolaLinii)
{
    const struct
    {
        const char *linia;
        QStringList pola;
    } przypadki[] = {
        {"a;b;c;", {"a", "b", "c"}},
        {"a;b;c", {"a", "b"}},   // after the last semicolon: no field
        {"\"x;y;z\";b;", {"x;y;z", "b"}},
        {"\"x\"\"y\";b;", {"x", "y\"", "b"}},            // a doubled quote is no escape: it ends the field
        {"\"bez końca;b;c;", {"bez końca", "b", "c"}},   // an opening quote alone: plain text
        {";;", {"", ""}},
        {"bez średnika", {}},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.linia);
        EXPECT_EQ(csh::PolaLinii(QString::fromUtf8(p.linia)), p.pola);
    }
    EXPECT_EQ(csh::GetLineValue(QStringLiteral("a;b;c;d;"), 3), QStringLiteral("d"));
    EXPECT_EQ(csh::GetLineValue(QStringLiteral("a;b;c;d;"), 4), QStringLiteral("XXX"));
    EXPECT_EQ(csh::GetLineValue(QStringLiteral("a;b;"), -1), QStringLiteral("XXX"));
}

TEST(CshWyciag, BialeZnaki)
{
    const struct
    {
        const char *tekst, *wynik;
    } przypadki[] = {
        {"  Przelew   za  fakturę \t\r\n", "Przelew za fakturę"},
        {"\t\x01 a", "a"},
        {"bez zmian", "bez zmian"},
        {"   ", ""},
        {"a\tb", "a\tb"},
    };
    for (const auto &p : przypadki)
        EXPECT_EQ(csh::DelWhiteChars(QString::fromUtf8(p.tekst)), QString::fromUtf8(p.wynik)) << p.tekst;
}

TEST(CshWyciag, LinieOperacji)
{
    const QStringList linie = {
        QStringLiteral("#Numer rachunku;"),
        QStringLiteral("12 3456 7890;"),
        QStringLiteral("#Data operacji;#Data księgowania;#Opis operacji;#Kwota;#Saldo po operacji;"),
        QStringLiteral("2028-03-05;2028-03-06;\"Przelew; za fakturę\";-1 234,56;10\u00a0000,00;"),
        QString(),
        QStringLiteral("2028-03-07;2028-03-07;Wpłata;0,00;10 000,00"),   // four fields: skipped
        QStringLiteral("2028-03-08;2028-03-08;Wpłata;12,50;10 012,50;"),
        QStringLiteral("nagłówek;2028-03-08;Wpłata;12,50;10 012,50;"),
    };
    const csh::TWyciag w = csh::GetValues(linie);
    EXPECT_EQ(w.zlaLinia, 0);
    ASSERT_EQ(w.pozycje.size(), 2u);
    EXPECT_EQ(w.pozycje[0].linia, 4);
    EXPECT_EQ(w.pozycje[0].wartosci,
              (csh::TAppMapa{{"DATA", "2028-03-05"},
                             {"DATA_KS", "2028-03-06"},
                             {"TYTUL", "Przelew; za fakturę"},
                             {"KWOTA", "-1234,56"},
                             {"SALDO", "10000,00"}}));
    EXPECT_EQ(w.pozycje[1].linia, 7);
    EXPECT_EQ(w.pozycje[1].wartosci.at("KWOTA"), QStringLiteral("12,50"));
    EXPECT_EQ(csh::NumerRachunku(linie), QStringLiteral("12 3456 7890"));

    // Dates that read with an amount that does not: the file is refused at that line.
    QStringList zla = linie;
    zla.insert(5, QStringLiteral("2028-03-07;2028-03-07;Wpłata;12.34.56;10 000,00;"));
    const csh::TWyciag odrzucony = csh::GetValues(zla);
    EXPECT_EQ(odrzucony.zlaLinia, 6);
    EXPECT_EQ(odrzucony.zlaLiczba, QStringLiteral("12.34.56"));
    EXPECT_TRUE(odrzucony.pozycje.empty());
}

}   // namespace
