// SPDX-License-Identifier: GPL-3.0-or-later
// The national bank's table alone, against files served on loopback: the directory's lines, the
// choice of the table for a date, the table read in its declared encoding, lookups by code, and
// the server address rule.
#include "HttpClient.h"
#include "LoopbackHttpServer.h"
#include "NbpFixture.h"
#include "uTabelaKursow.h"

#include <gtest/gtest.h>

namespace {

// Each test gets its own server and client, with one directory and one valid table. A test that
// needs a bad answer scripts it over these.
class TabelaKursowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A name holds the type, a three-digit number, the letter z and the date as yymmdd, so
        // a050z250313 is table 50 of type a from 13 March 2025. The lines are not in date order
        // across types.
        serwer.serve("/kursy/xml/dir.txt", nbp::katalog({"a050z250313", "b011z250312", "a051z250314", "c052z250314"}));
        // The names hold single bytes of ISO 8859-2, where F1 is ń and EA is ę. Read as UTF-8 or
        // Latin-1 they would not give the expected Polish text.
        serwer.serve("/kursy/xml/a051z250314.xml",
                     nbp::tabela("051/A/NBP/2025",
                                 {{"USD", "1", "3,8509", "dolar ameryka\xF1ski", false},
                                  {"HUF", "100", "1,0412", "forint (W\xEAgry)", true},
                                  {"JPY", "100", "2,6001", "jen (Japonia)", false}}));
    }

    LoopbackHttpServer serwer;
    vyn::net::HttpClient klient;
};

}   // namespace

TEST_F(TabelaKursowTest, ReadsTheTableInItsDeclaredEncoding)
{
    TabelaKursow t(QStringLiteral("a"), QDate(2025, 3, 14), klient, serwer.url());
    // Finds the table in the directory, downloads it and reads it. The lookups below have nothing
    // to work on if this fails, so the test stops and prints the reason.
    ASSERT_TRUE(t.PobierzTabele()) << t.Komunikat().toStdString();
    EXPECT_TRUE(t.Znaleziona());
    EXPECT_EQ(t.NumerTabeli(), QStringLiteral("051/A/NBP/2025"));
    EXPECT_EQ(t.DataTabeli(), QDate(2025, 3, 14));
    // Searches the positions for the one whose kod_waluty is USD and returns its nazwa_waluty.
    EXPECT_EQ(t.Wartosc(QStringLiteral("USD"), QStringLiteral("kod_waluty"), QStringLiteral("nazwa_waluty")),
              QStringLiteral("dolar amerykański"));
    EXPECT_EQ(t.Wartosc(QStringLiteral("HUF"), QStringLiteral("kod_waluty"), QStringLiteral("nazwa_waluty")),
              QStringLiteral("forint (Węgry)"));
    // kurs_sredni after kod_waluty (USD, JPY) and before it (HUF)
    EXPECT_EQ(t.KursSredni(QStringLiteral("USD")), QStringLiteral("3,8509"));
    // The rate is returned as the text of the file, comma included. It applies to the number of
    // units given by Przelicznik, so 1,0412 is the price of 100 forints.
    EXPECT_EQ(t.KursSredni(QStringLiteral("HUF")), QStringLiteral("1,0412"));
    EXPECT_EQ(t.Przelicznik(QStringLiteral("HUF")), QStringLiteral("100"));
    EXPECT_EQ(t.KursSredni(QStringLiteral("JPY")), QStringLiteral("2,6001"));
    // A code that the table lacks gives an empty text, not an error.
    EXPECT_EQ(t.KursSredni(QStringLiteral("EUR")), QString());
    EXPECT_EQ(t.Przelicznik(QStringLiteral("EUR")), QString());
    // One request for the directory and one for the table: the lookups are answered from what was
    // already read.
    EXPECT_EQ(serwer.paths(), (QList<QByteArray>{"/kursy/xml/dir.txt", "/kursy/xml/a051z250314.xml"}));
}

TEST_F(TabelaKursowTest, ChoosesTheTableOfTheDateOrTheLatestEarlierOne)
{
    struct Przypadek
    {
        const char *nazwa;
        QString typ;
        QDate data;
        bool znaleziona;
        QString plikDaty;   // the chosen table's date
    };
    // The choice is the latest table of the exact type dated on or before the day asked for. Type
    // a on 17 March gives the 14th, and on 12 March nothing, as both its tables are later. Type b
    // on the 14th gives its own table of the 12th, although a and c have one of that very day.
    const Przypadek przypadki[] = {
        {"the day's table", QStringLiteral("a"), QDate(2025, 3, 14), true, QStringLiteral("2025-03-14")},
        {"a later day", QStringLiteral("a"), QDate(2025, 3, 17), true, QStringLiteral("2025-03-14")},
        {"the first line", QStringLiteral("a"), QDate(2025, 3, 13), true, QStringLiteral("2025-03-13")},
        {"before every table", QStringLiteral("a"), QDate(2025, 3, 12), false, {}},
        {"another type", QStringLiteral("b"), QDate(2025, 3, 14), true, QStringLiteral("2025-03-12")},
        {"a type that is a prefix", QStringLiteral("c"), QDate(2025, 3, 14), true, QStringLiteral("2025-03-14")},
        {"type compared by case", QStringLiteral("A"), QDate(2025, 3, 14), false, {}},
        {"type never listed", QStringLiteral("h"), QDate(2025, 3, 14), false, {}},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        // A new object for each case, so that a table found earlier cannot leak into Znaleziona.
        TabelaKursow t(p.typ, p.data, klient, serwer.url());
        EXPECT_EQ(t.ZnajdzTabele(), p.znaleziona);
        EXPECT_EQ(t.Znaleziona(), p.znaleziona);
        // Finding no table is a normal outcome and leaves no message, unlike a broken directory.
        EXPECT_TRUE(t.Komunikat().isEmpty());
        if (p.znaleziona) {
            EXPECT_EQ(t.DataTabeli().toString(Qt::ISODate), p.plikDaty);
        }
    }
}

TEST_F(TabelaKursowTest, DirectoryLines)
{
    // The byte order mark, the carriage returns and the empty line must all disappear. The literal
    // is split after BF because the following a is a hex digit and would be read as part of the
    // escape.
    EXPECT_EQ(TabelaKursow::LinieKatalogu("\xEF\xBB\xBF"
                                          "a001z250102\r\na002z250103\r\n\r\n"),
              (QStringList{QStringLiteral("a001z250102"), QStringLiteral("a002z250103")}));
    // Plain line feeds work too, and the last line counts without one.
    EXPECT_EQ(TabelaKursow::LinieKatalogu("a001z250102\na002z250103"),
              (QStringList{QStringLiteral("a001z250102"), QStringLiteral("a002z250103")}));
    struct Wiersz
    {
        const char *linia;
        QDate data;
    };
    // An invalid date means that the line is rejected. Two-digit years belong to the 2000s, so
    // 991231 is 31 December 2099, and a type may have more than one letter. Month 13, 30 February,
    // a missing type, a missing z and a seventh date digit are all refused.
    const Wiersz wiersze[] = {
        {"a001z250102", QDate(2025, 1, 2)},
        {"ab123z991231", QDate(2099, 12, 31)},
        {"a07Xz250314", {}},
        {"a001z251302", {}},
        {"a001z250230", {}},
        {"001z250102", {}},
        {"a001250102", {}},
        {"a001z2501021", {}},
        {"<html>", {}},
    };
    for (const Wiersz &w : wiersze)
        EXPECT_EQ(TabelaKursow::DataWiersza(QString::fromLatin1(w.linia)), w.data) << w.linia;
}

TEST_F(TabelaKursowTest, ABadDirectoryOrTableIsToldAsSuch)
{
    const QString adres = serwer.url();
    // One malformed line makes the whole directory fail, even though the line before it is a valid
    // table of the type. The message quotes the line.
    serwer.script("/kursy/xml/dir.txt",
                  LoopbackHttpServer::Answer::with(200, nbp::katalog({"a050z250313", "a07Xz250314"})));
    {
        TabelaKursow t(QStringLiteral("a"), QDate(2025, 3, 14), klient, adres);
        EXPECT_FALSE(t.PobierzTabele());
        EXPECT_EQ(t.Komunikat(),
                  QStringLiteral("Katalog tabel kursów NBP zawiera niepoprawny wiersz: a07Xz250314. "
                                 "Nie zapisano żadnego kursu."));
    }
    // Brings back the good directory from SetUp, so that the next failure comes from the table
    // itself.
    serwer.clearScripts();
    // The answer is a 200 with a readable rate, but the table number is empty, and that is enough
    // to refuse the file.
    serwer.script("/kursy/xml/a051z250314.xml",
                  LoopbackHttpServer::Answer::with(200, nbp::tabela(QByteArray(), {{"USD", "1", "3,8509"}})));
    {
        TabelaKursow t(QStringLiteral("a"), QDate(2025, 3, 14), klient, adres);
        EXPECT_FALSE(t.PobierzTabele());
        EXPECT_EQ(t.Komunikat(),
                  QStringLiteral("Plik a051z250314.xml pobrany z serwera NBP nie jest poprawną tabelą "
                                 "kursów. Nie zapisano żadnego kursu."));
    }
    serwer.script("/kursy/xml/a051z250314.xml", LoopbackHttpServer::Answer::with(404, "brak"));
    {
        // The extra slash at the end must vanish: the message shows the address without it and the
        // file path starts with a single one.
        TabelaKursow t(QStringLiteral("a"), QDate(2025, 3, 14), klient, adres + u'/');
        EXPECT_FALSE(t.PobierzTabele());
        EXPECT_EQ(t.Komunikat(),
                  QStringLiteral("Nie udało się pobrać pliku /kursy/xml/a051z250314.xml z serwera NBP (") + adres
                      + QStringLiteral("): serwer zwrócił kod HTTP 404. Nie zapisano żadnego kursu."));
    }
}

TEST(TabelaKursowAdres, OnlyHttpsOrLoopbackHttp)
{
    struct Adres
    {
        const char *adres;
        bool dozwolony;
    };
    // HTTPS is accepted for any host with an optional port and a bare final slash. Plain HTTP is
    // accepted only for localhost, 127.x.x.x and ::1, and the whole host is compared, so
    // 127.0.0.1.example.org fails. A path, a user name or a query is refused even with HTTPS.
    const Adres adresy[] = {
        {"https://www.nbp.pl", true},
        {"https://www.nbp.pl/", true},
        {"https://nbp.example:8443", true},
        {"http://127.0.0.1:8080", true},
        {"http://127.1.2.3", true},
        {"http://localhost:1234", true},
        {"http://[::1]:99", true},
        {"http://example.org", false},
        {"http://128.0.0.1", false},
        {"http://127.0.0.1.example.org", false},
        {"ftp://127.0.0.1", false},
        {"https://www.nbp.pl/kursy", false},
        {"https://u:p@www.nbp.pl", false},
        {"https://www.nbp.pl?x=1", false},
        {"www.nbp.pl", false},
        {"", false},
    };
    for (const Adres &a : adresy)
        EXPECT_EQ(TabelaKursow::AdresDozwolony(QString::fromLatin1(a.adres)), a.dozwolony) << a.adres;
    EXPECT_EQ(TabelaKursow::AdresDomyslny(), QStringLiteral("https://www.nbp.pl"));
}
