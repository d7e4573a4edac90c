// SPDX-License-Identifier: GPL-3.0-or-later
// The line of the CSV file and the proposed file name, built from record maps alone: the fields and
// their order, the flow's origin field and prefix, the description column the setting chooses, NULL
// values, a line break inside a value, and the bytes in Windows-1250.

#include "Cp1250.h"
#include "uIewEksport.h"

#include <gtest/gtest.h>

namespace {

using ist::KolumnaOpisu;
using ist::LiniaEksportu;
using ist::NazwaPlikuEksportu;

// The record that the tests copy and vary. Numbers are held as text, and the four possible
// description columns hold different values, so choosing the wrong one shows in the line.
const TAppMapa kSruba = {{"PRD_KOD", "SRB-1"},
                         {"PRD_NAZWA", QStringLiteral("Śruba")},
                         {"PRD_OPIS", "opis SRB-1"},
                         {"KCN_OPIS", QStringLiteral("Wkręty")},
                         {"KOD_KRAJU_WYSYLKI", "DE"},
                         {"KOD_TRANSAKCJI", "11"},
                         {"KCN_KOD_NIESFORMATOWANY", "73181595"},
                         {"KOD_KRAJU_POCHODZENIA", "CN"},
                         {"MASA_NETTO_EXPORT", "125"},
                         {"WARTOSC_NETTO_EXPORT", "980"}};

QByteArray bajty(const TAppMapa &deklaracja, const TAppMapa &pozycja, const char *kolumna = "PRD_NAZWA")
{
    return vyn::rtl::toCp1250(LiniaEksportu(deklaracja, pozycja, QLatin1String(kolumna)));
}

// Returns a copy of the base record with the given columns replaced, or added if absent; the
// shared record stays unchanged for the other tests. Values are read as UTF-8, which lets the
// cases hold Polish letters.
TAppMapa zmieniona(std::initializer_list<std::pair<const char *, const char *>> zmiany)
{
    TAppMapa p = kSruba;
    for (const auto &[k, v] : zmiany)
        p[QLatin1String(k)] = QString::fromUtf8(v);
    return p;
}

TEST(LiniaEksportu, BajtyPozycjiWedlugTypuDeklaracji)
{
    const QByteArray przywoz =
        QByteArray::fromHex("8C727562613B44453B3B31313B37333138313539353B3B434E3B3132353B3B3938303B0D0A");
    // Guards the expected constant itself. The arrival is two bytes longer than the 35 of the
    // dispatch below, which are the letters CN of the origin field; the separators are the same in
    // both.
    ASSERT_EQ(przywoz.size(), 37);
    EXPECT_EQ(bajty({{"TYP", "1"}}, kSruba), przywoz);
    const QByteArray wywoz = QByteArray("\x8C") + "ruba;DE;;11;73181595;;;125;;980;\r\n";
    EXPECT_EQ(wywoz.size(), 35);
    EXPECT_EQ(bajty({{"TYP", "0"}}, kSruba), wywoz);
    // A flow that is no number, or none, writes no origin.
    EXPECT_EQ(bajty({{"TYP", ""}}, kSruba), wywoz);
    EXPECT_EQ(bajty({}, kSruba), wywoz);
    // Type 2 is a number but still writes no origin: of the types tried here, only 1 fills that
    // field.
    EXPECT_EQ(bajty({{"TYP", "2"}}, kSruba), wywoz);
}

// Settings 0, 2 and 3 choose the code, the product's description and the KCN description. Anything
// else, a text or a number out of range such as 9 or -1, falls back to the product name. Blanks
// around the number are ignored, so " 2 " works as 2.
TEST(LiniaEksportu, KolumnaOpisuZUstawienia)
{
    const struct
    {
        const char *ustawienie;
        const char *kolumna;
    } przypadki[] = {{"", "PRD_NAZWA"}, {"x", "PRD_NAZWA"}, {"1", "PRD_NAZWA"}, {"9", "PRD_NAZWA"}, {"-1", "PRD_NAZWA"},
                     {"0", "PRD_KOD"},  {"2", "PRD_OPIS"},  {"3", "KCN_OPIS"},  {" 2 ", "PRD_OPIS"}};
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.ustawienie);
        const QString kolumna = KolumnaOpisu(QLatin1String(p.ustawienie));
        EXPECT_EQ(kolumna, QLatin1String(p.kolumna));
        EXPECT_TRUE(LiniaEksportu({{"TYP", "1"}}, kSruba, kolumna).startsWith(kSruba.at(kolumna) + u';'));
    }
}

TEST(LiniaEksportu, WartosciNietypowe)
{
    // A missing mass or value is written as 0, while other missing fields stay empty, so an empty
    // record still gives ten separators. A CR LF pair becomes one blank and a lone CR or LF one
    // blank each, in the country code as well as in the description, because a break left inside a
    // value would split the record in two.
    const struct
    {
        const char *nazwa;
        TAppMapa pozycja;
        const char *linia;   // UTF-8, CR LF added
    } przypadki[] = {
        {"a description with \";\" is written unchanged", zmieniona({{"PRD_NAZWA", "Śruba; M8"}}),
         "Śruba; M8;DE;;11;73181595;;CN;125;;980;"},
        {"a NULL mass", zmieniona({{"MASA_NETTO_EXPORT", ""}}), "Śruba;DE;;11;73181595;;CN;0;;980;"},
        {"a NULL transaction code", zmieniona({{"KOD_TRANSAKCJI", ""}}), "Śruba;DE;;;73181595;;CN;125;;980;"},
        {"a negative value", zmieniona({{"WARTOSC_NETTO_EXPORT", "-45"}}), "Śruba;DE;;11;73181595;;CN;125;;-45;"},
        {"CR LF inside a description", zmieniona({{"PRD_NAZWA", "Ząb\r\nkoło"}}),
         "Ząb koło;DE;;11;73181595;;CN;125;;980;"},
        {"a lone CR and a lone LF", zmieniona({{"PRD_NAZWA", "a\rb\nc"}, {"KOD_KRAJU_WYSYLKI", "D\nE"}}),
         "a b c;D E;;11;73181595;;CN;125;;980;"},
        {"missing columns", {}, ";;;;;;;0;;0;"},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        const QString linia = LiniaEksportu({{"TYP", "1"}}, p.pozycja, QStringLiteral("PRD_NAZWA"));
        EXPECT_EQ(linia, QString::fromUtf8(p.linia) + QStringLiteral("\r\n"));
        // The only line break left is the one that ends the record.
        EXPECT_EQ(linia.count(QStringLiteral("\r\n")), 1);
    }
    // More than 11 fields when the description holds ";".
    EXPECT_EQ(LiniaEksportu({}, zmieniona({{"PRD_NAZWA", "a;b"}}), QStringLiteral("PRD_NAZWA")).count(u';'), 11);
}

// The euro sign has a single byte in Windows-1250, so the first five bytes hold the whole word and
// its separator. Characters the code page lacks become one question mark each: two of them give
// two marks.
TEST(LiniaEksportu, ZnakiSpozaStronyKodowej)
{
    EXPECT_EQ(bajty({}, zmieniona({{"PRD_NAZWA", "€uro"}})).left(5), QByteArray("\x80uro;"));
    EXPECT_EQ(bajty({}, zmieniona({{"PRD_NAZWA", "日本"}})).left(3), QByteArray("??;"));
    // The line does not start with a UTF-8 byte order mark.
    EXPECT_FALSE(bajty({}, kSruba).startsWith("\xEF\xBB\xBF"));
}

// The name joins prefix, year, month and number with underscores, and keeps the underscores when a
// part is missing: no year and no month give P___ before the number. Slashes in the number turn
// into underscores, since they would read as folders in a path, while dots and blanks stay. Type 2
// takes the prefix P here, although its lines carry no origin; type 0 or no type takes W. The name
// has no extension.
TEST(NazwaPlikuEksportu, PrzedrostekRokMiesiacNumer)
{
    const struct
    {
        TAppMapa deklaracja;
        const char *nazwa;
    } przypadki[] = {
        {{{"TYP", "1"}, {"ROK", "2013"}, {"MIESIAC", "5"}, {"NUMER", "12/2013"}}, "P_2013_5_12_2013"},
        {{{"TYP", "0"}, {"ROK", "2013"}, {"MIESIAC", "5"}, {"NUMER", "12/2013"}}, "W_2013_5_12_2013"},
        {{{"TYP", "1"}, {"ROK", "2013"}, {"MIESIAC", "5"}}, "P_2013_5_"},
        {{{"ROK", "2013"}, {"MIESIAC", "5"}, {"NUMER", "1"}}, "W_2013_5_1"},
        {{{"TYP", ""}, {"ROK", "2013"}, {"MIESIAC", "5"}, {"NUMER", "1"}}, "W_2013_5_1"},
        {{{"TYP", "2"}, {"ROK", "2025"}, {"MIESIAC", "4"}, {"NUMER", "2025/04/0/0"}}, "P_2025_4_2025_04_0_0"},
        {{{"TYP", "1"}, {"NUMER", "a.b c"}}, "P___a.b c"},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        EXPECT_EQ(NazwaPlikuEksportu(p.deklaracja), QLatin1String(p.nazwa));
    }
}

}   // namespace
