// SPDX-License-Identifier: GPL-3.0-or-later
// The statement's lines read into fields and operations: quotes, the text after the last
// semicolon, missing fields, the descriptions' blanks, the amounts' separators, the lines that are
// no operations and the line that refuses the file.

#include "uWyciag.h"

#include "Cp1250.h"

#include <gtest/gtest.h>

namespace {

// The fields come back without their quotes, and a semicolon closes a field, so a line with no
// semicolon has no fields at all.
TEST(CshWyciag, PolaLinii)
{
    // The quoted rows fix how a quote pairs up. "x;y;z" in quotes stays one field because its
    // inner semicolons do not split it. An unclosed quote is dropped and the line splits at each
    // semicolon as usual. Two bare semicolons close two empty fields, so empty text is kept and
    // not skipped.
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
    // The index counts from zero. The line has four closed fields, so 3 is the last one, and 4
    // would be the empty tail after the final semicolon, which is no field. An index outside the
    // fields, negative ones included, gives the text XXX and not an empty string, which a real
    // empty field could also give.
    EXPECT_EQ(csh::GetLineValue(QStringLiteral("a;b;c;d;"), 3), QStringLiteral("d"));
    EXPECT_EQ(csh::GetLineValue(QStringLiteral("a;b;c;d;"), 4), QStringLiteral("XXX"));
    EXPECT_EQ(csh::GetLineValue(QStringLiteral("a;b;"), -1), QStringLiteral("XXX"));
}

TEST(CshWyciag, BialeZnaki)
{
    // Blanks, tabs, line ends and the control character go from both ends, and a run of spaces
    // inside shrinks to one, but a tab between words stays. In the second row the space after \x01
    // also ends the escape: written together with the a, it would be read as the single character
    // \x1a.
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
        QStringLiteral("Razem;operacji;"),   // no date, no amount field: no operation
        QStringLiteral("2028-03-08;2028-03-08;Wpłata;12,50;10 012,50;"),
        QStringLiteral("#Saldo końcowe;;;10 012,50;"),
    };
    const csh::TWyciag w = csh::GetValues(linie);
    EXPECT_EQ(w.zlaLinia, 0);
    // The size is asserted, not just expected, because the checks below index both entries.
    ASSERT_EQ(w.pozycje.size(), 2u);
    EXPECT_EQ(w.pozycje[0].linia, 4);
    // Both kinds of blank leave the amounts, so -1 234,56 becomes -1234,56, while the decimal
    // comma stays. The title keeps its semicolon and loses its quotes.
    EXPECT_EQ(w.pozycje[0].wartosci,
              (csh::TAppMapa{{"DATA", "2028-03-05"},
                             {"DATA_KS", "2028-03-06"},
                             {"TYTUL", "Przelew; za fakturę"},
                             {"KWOTA", "-1234,56"},
                             {"SALDO", "10000,00"}}));
    EXPECT_EQ(w.pozycje[1].linia, 7);
    EXPECT_EQ(w.pozycje[1].wartosci.at("KWOTA"), QStringLiteral("12,50"));
    // The account is the line that follows its heading, without the closing semicolon but with its
    // inner spaces kept.
    EXPECT_EQ(csh::NumerRachunku(linie), QStringLiteral("12 3456 7890"));

    EXPECT_EQ(csh::OpisBledu(w), QString());
}

// The statement's own header before the operations block (its period, account and opening balance,
// dates and amounts among them) is no operation; a line after the block's first operation that
// looks like one and does not read is still refused by its number.
TEST(CshWyciag, NaglowekWyciaguNieJestOperacja)
{
    const QStringList naglowek = {
        QStringLiteral("mBank S.A. Bankowość Detaliczna;"),
        QStringLiteral("#Za okres:;"),
        QStringLiteral("2028-03-01;2028-03-31;"),
        QStringLiteral("Okres: 01.03.2028 - 31.03.2028;"),
        QStringLiteral("#Numer rachunku;"),
        QStringLiteral("12 3456 7890;"),
        QStringLiteral("#Saldo początkowe;"),
        QStringLiteral("2028-03-01;;Saldo początkowe;10 000,00;10 000,00"),
        QStringLiteral("#Waluta;#Wpływy;#Wydatki;"),
        QStringLiteral("PLN;;;1 234,56;"),
        csh::kZnacznikOperacji,
    };
    const QString dobra = QStringLiteral("2028-03-05;2028-03-05;Wpłata;1,00;2,00;");
    // The same operation given twice yields two entries: equal lines are not merged.
    const csh::TWyciag w = csh::GetValues(naglowek + QStringList{dobra, dobra});
    EXPECT_EQ(w.zlaLinia, 0) << csh::OpisBledu(w).toStdString();
    ASSERT_EQ(w.pozycje.size(), 2u);
    EXPECT_EQ(w.pozycje[0].linia, 12);
    EXPECT_EQ(csh::NumerRachunku(naglowek), QStringLiteral("12 3456 7890"));
    // These two header lines start with a valid date: one has two closed fields, the other four,
    // its last amount lacking the semicolon.
    for (const QString &zla : {naglowek[2], naglowek[7]}) {
        SCOPED_TRACE(zla.toStdString());
        const csh::TWyciag po = csh::GetValues(naglowek + QStringList{dobra, zla, dobra});
        EXPECT_EQ(po.zlaLinia, 13);
        // The second of these lines also has an empty booking date, yet the missing field is what
        // gets reported.
        EXPECT_EQ(po.blad, csh::TBladWyciagu::Pola);
        EXPECT_TRUE(po.pozycje.empty());
    }
}

// Each line that looks like an operation and does not read refuses the whole statement at its line.
TEST(CshWyciag, LiniaOperacjiKtoraNieCzytaOdrzucaPlik)
{
    using B = csh::TBladWyciagu;
    const QString dobra = QStringLiteral("2028-03-05;2028-03-05;Wpłata;1,00;2,00;");
    // Each row breaks one thing in an otherwise readable operation, and the message quotes the
    // offending field as it stands. February 2028 has 29 days, so the 30th fails although its
    // shape is right. Amounts with three decimals or fifteen whole digits are refused, not
    // rounded. The last row has 5 + 60 = 65 fields, one over the limit, though its first five are
    // good.
    const struct
    {
        QString linia;
        B blad;
        const char *komunikat;
    } przypadki[] = {
        {"05.03.2028;2028-03-05;A;1,00;2,00;", B::DataOperacji, "zawiera nieprawidłową datę operacji (05.03.2028)"},
        {"2028/03/05;2028-03-05;A;1,00;2,00;", B::DataOperacji, "zawiera nieprawidłową datę operacji (2028/03/05)"},
        {"2028-02-30;2028-03-05;A;1,00;2,00;", B::DataOperacji, "zawiera nieprawidłową datę operacji (2028-02-30)"},
        {"2028-13-05;2028-03-05;A;1,00;2,00;", B::DataOperacji, "zawiera nieprawidłową datę operacji (2028-13-05)"},
        {"20280305;2028-03-05;A;1,00;2,00;", B::DataOperacji, "zawiera nieprawidłową datę operacji (20280305)"},
        {";2028-03-05;A;1,00;2,00;", B::DataOperacji, "zawiera nieprawidłową datę operacji ()"},
        {"2028-03-05 10:15;2028-03-05;A;1,00;2,00;", B::DataOperacji,
         "zawiera nieprawidłową datę operacji (2028-03-05 10:15)"},
        {"0000-00-00;2028-03-05;A;1,00;2,00;", B::DataOperacji, "zawiera nieprawidłową datę operacji (0000-00-00)"},
        {"nagłówek;2028-03-08;Wpłata;12,50;10 012,50;", B::DataOperacji,
         "zawiera nieprawidłową datę operacji (nagłówek)"},
        {"2028-03-05;05.03.2028;A;1,00;2,00;", B::DataKsiegowania,
         "zawiera nieprawidłową datę księgowania (05.03.2028)"},
        {"2028-03-05;;A;1,00;2,00;", B::DataKsiegowania, "zawiera nieprawidłową datę księgowania ()"},
        {"2028-03-05;2028-03-05;A;1,00;", B::Pola, "nie zawiera pięciu pól operacji zakończonych średnikiem"},
        {"2028-03-05;2028-03-05;A;1,00;2,00", B::Pola, "nie zawiera pięciu pól operacji zakończonych średnikiem"},
        {"2028-03-05;", B::Pola, "nie zawiera pięciu pól operacji zakończonych średnikiem"},
        {"2028-03-05;2028-03-05;A;12,345;2,00;", B::Kwota, "zawiera nieprawidłową kwotę (12,345)"},
        {"2028-03-05;2028-03-05;A;0,001;2,00;", B::Kwota, "zawiera nieprawidłową kwotę (0,001)"},
        {"2028-03-05;2028-03-05;A;1e3;2,00;", B::Kwota, "zawiera nieprawidłową kwotę (1e3)"},
        {"2028-03-05;2028-03-05;A;1E308;2,00;", B::Kwota, "zawiera nieprawidłową kwotę (1E308)"},
        {"2028-03-05;2028-03-05;A;123456789012345,00;2,00;", B::Kwota,
         "zawiera nieprawidłową kwotę (123456789012345,00)"},
        {"2028-03-05;2028-03-05;A;12.34.56;2,00;", B::Kwota, "zawiera nieprawidłową kwotę (12.34.56)"},
        {"2028-03-05;2028-03-05;A;1,5,0;2,00;", B::Kwota, "zawiera nieprawidłową kwotę (1,5,0)"},
        {"2028-03-05;2028-03-05;A;,50;2,00;", B::Kwota, "zawiera nieprawidłową kwotę (,50)"},
        {"2028-03-05;2028-03-05;A;;2,00;", B::Kwota, "zawiera nieprawidłową kwotę ()"},
        {"2028-03-05;2028-03-05;A;1,00;2,001;", B::Saldo, "zawiera nieprawidłowe saldo po operacji (2,001)"},
        {"2028-03-05;2028-03-05;A;1,00;NaN;", B::Saldo, "zawiera nieprawidłowe saldo po operacji (NaN)"},
        {"2028-03-05;2028-03-05;" + QString(5000, u'x') + ";1,00;2,00;", B::DlugaLinia, "jest dłuższy niż 4096 znaków"},
        {"2028-03-05;2028-03-05;A;1,00;2,00;" + QString(60, u';'), B::WielePol, "ma więcej niż 64 pól"},
    };
    for (const auto &p : przypadki) {
        // Only the start is traced, since one row is over 5000 characters long.
        SCOPED_TRACE(p.linia.left(80).toStdString());
        // Good operations stand on both sides of the bad line, so the empty result shows that even
        // those already read are discarded.
        const csh::TWyciag w = csh::GetValues({csh::kZnacznikOperacji, dobra, p.linia, dobra});
        EXPECT_EQ(w.blad, p.blad);
        EXPECT_EQ(w.zlaLinia, 3);
        EXPECT_TRUE(w.pozycje.empty());
        EXPECT_EQ(
            csh::OpisBledu(w),
            QStringLiteral("Nie można zaimportować wyciągu. Wiersz 3 pliku %1.").arg(QString::fromUtf8(p.komunikat)));
    }
    // Amounts that read: signs, blanks, one or two decimals, the column's largest.
    for (const char *kwota : {"-1 234,5", "+7", "0,00", "99999999999999,99", "-0,01"}) {
        SCOPED_TRACE(kwota);
        // The operation is read here without the operations heading before it. The largest amount
        // in the list has fourteen whole digits.
        const csh::TWyciag w =
            csh::GetValues({QStringLiteral("2028-03-05;2028-03-05;A;%1;1,00;").arg(QString::fromUtf8(kwota))});
        EXPECT_EQ(w.zlaLinia, 0);
        EXPECT_EQ(w.pozycje.size(), 1u);
    }
    // A broken byte refuses only a line that looks like an operation.
    const QStringList linie{QStringLiteral("Zły opis;"), dobra, dobra};
    EXPECT_EQ(csh::GetValues(linie, {0}).pozycje.size(), 2u);
    const csh::TWyciag zly = csh::GetValues(linie, {2});
    EXPECT_EQ(zly.blad, B::Kodowanie);
    EXPECT_EQ(
        csh::OpisBledu(zly),
        QStringLiteral("Nie można zaimportować wyciągu. Wiersz 3 pliku zawiera znaki niezgodne z kodowaniem UTF-8."));
}

// UTF-8 with or without its mark is read line by line: the broken line is named, the rest read.
TEST(CshWyciag, KodowaniePliku)
{
    const QByteArray naglowek = csh::kZnacznikOperacji.toUtf8();
    const QByteArray tytul = QStringLiteral("Zażółć").toUtf8();
    // In the first row \r\n, \n and \r each end one line, giving four, the last without a line
    // end. The broken byte becomes U+FFFD in its own line, and the text is still taken as UTF-8,
    // not as Windows-1250. In the second row \xC3 opens a two-byte character that never completes,
    // and the semicolon after it must survive. The mark itself must not stay in the first line, or
    // it would differ from the heading.
    const struct
    {
        const char *opis;
        QByteArray bajty;
        QStringList linie;
        // Indexes into the decoded lines, counted from zero. The set is empty for Windows-1250,
        // whose bytes are decoded by their own table and leave no line marked as broken.
        std::set<qsizetype> zle;
    } przypadki[] = {
        {"UTF-8, a broken byte", naglowek + "\r\nA\xFF;\nB;\rC", {csh::kZnacznikOperacji, "A\uFFFD;", "B;", "C"}, {1}},
        {"UTF-8 with its mark",
         "\xEF\xBB\xBF" + naglowek + "\n" + tytul + "\xC3;",
         {csh::kZnacznikOperacji, "Zażółć\uFFFD;"},
         {1}},
        {"UTF-8 whole", naglowek + "\r\n" + tytul, {csh::kZnacznikOperacji, "Zażółć"}, {}},
        {"Windows-1250",
         vyn::rtl::toCp1250(QString(csh::kZnacznikOperacji + QStringLiteral("\r\nZażółć"))),
         {csh::kZnacznikOperacji, "Zażółć"},
         {}},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.opis);
        const csh::TLinieWyciagu l = csh::DekodujWyciag(p.bajty);
        EXPECT_EQ(l.linie, p.linie);
        EXPECT_EQ(l.zleKodowanie, p.zle);
    }
}

}   // namespace
