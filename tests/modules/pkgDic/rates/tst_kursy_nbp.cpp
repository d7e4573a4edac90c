// SPDX-License-Identifier: GPL-3.0-or-later
// The download of the national bank's average rates into the rate table, against the bank's files
// served on loopback and the test database: the table chosen for the day, the rates computed and
// the rows saved, the walk over system rate types, the requests made, bad and partial responses
// rolled back, the server address setting, a rate saved meanwhile by another transaction, the
// named function in the registry, and a walk from the main window's "Waluty obce" to a downloaded
// rate edited in the currency's "Tabela kursów" tab.

#include "DicTestSupport.h"
#include "EditorTypes.h"
#include "HttpClient.h"
#include "IniFile.h"
#include "LoopbackHttpServer.h"
#include "ModalDriver.h"
#include "NbpFixture.h"
#include "OknoGlowneTestSupport.h"
#include "Paths.h"
#include "uAppConst.h"
#include "uLogKwl.h"
#include "uTabelaKursow.h"
#include "ufmWltLst.h"
#include "ufrKwlEdc.h"
#include "uvynLogLista.h"
#include "uvynParametry.h"
#include "uvynSystemLog.h"
#include "uvynZakladki.h"
#include "uxfmListaZalezna.h"

#include <QDate>
#include <QFile>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

using namespace dic_test;
using Answer = LoopbackHttpServer::Answer;

// The registry finds the function by this exact text, so a renamed function has to be renamed here
// too, or the lookups through IF->Funkcje and IF->F fail.
const QString kNazwaFunkcji = QStringLiteral("WypelnijTabeleKursowAktualnymiKursamiNBP");
const QByteArray kKatalog = "/kursy/xml/dir.txt";
// A table's name carries its type letter, its number and its day as yymmdd, so a051z250314 is
// table 51 of type a for 14 March 2025. The row's DATA is expected to be that day and not the day
// the run was asked for.
const QByteArray kTabela14 = "/kursy/xml/a051z250314.xml";

LogKwl &logikaKursow()
{
    auto *log = dynamic_cast<LogKwl *>(AppIF->Logs.Val(kKwl));
    EXPECT_TRUE(log);
    return *log;
}

// The positions of every table of the fixture: one currency per rule of the computation.
QList<nbp::Pozycja> pozycje()
{
    // The byte EA is "ę" in ISO-8859-2 and is not valid UTF-8 in this place, so a reader that
    // ignored the encoding declared in the XML would stumble on HUF. The last field puts
    // kurs_sredni before kod_waluty, which makes HUF and BBB show that the order of a position's
    // children does not matter.
    return {
        {"EUR", "1", "4,1234", "euro", false},
        {"HUF", "100", "1,3204", "forint (W\xEAgry)", true},
        {"JPY", "100", "3,9483", "jen (Japonia)", false},
        {"AAA", "3", "1", "pierwsza", false},
        {"BBB", "3", "2", "druga", true},
        {"CCC", "1", "1,0000005", "trzecia", false},
        {"IDR", "10000", "2,4000", "rupia (Indonezja)", false},
        {"DDD", "100", "", "bez kursu", false},
        {"EEE", "1", "0", "kurs zerowy", false},
    };
}

// The table of the currency codes of the test and the rate each gets from the fixture's table
// (empty: no row).
struct OczekiwanyKurs
{
    const char *kod;
    // Written as the database casts KURS to text, with a point and six places. TabelaKursow::Kurs
    // gives the same number with a comma, so the two forms are not interchangeable in the checks.
    const char *kurs;
};
// Six entries have a rate and four have none, and the row counts of 6, 5 and 12 in the tests
// follow from that. A currency added here also needs its position in pozycje(), its place in
// zKursem if it has a rate, and new counts.
const OczekiwanyKurs kOczekiwane[] = {
    {"EUR", "4.123400"},   // "4,1234" for 1
    {"HUF", "0.013204"},   // "1,3204" for 100, kurs_sredni before kod_waluty
    {"JPY", "0.039483"},   // "3,9483" for 100
    {"AAA", "0.333333"},   // "1" for 3
    {"BBB", "0.666667"},   // "2" for 3
    {"CCC", "1.000001"},   // "1,0000005" for 1: half away from zero
    {"IDR", ""},           // for 10000 units: skipped
    {"DDD", ""},           // empty kurs_sredni
    {"EEE", ""},           // "0"
    {"FFF", ""},           // not in the table
};

// The run's line for a table of the fixture: the currencies of the database it gives no rate (other
// tests' currencies too), in key order, each with its reason.
QString pominieteZTabeli(const char *numer)
{
    // Reasons are listed just for the two currencies whose values are present but refused. The
    // default reason below covers DDD with its empty kurs_sredni, FFF which has no position, and
    // the currencies that other tests left in the database.
    static const QHash<QString, QString> powody{
        {QStringLiteral("IDR"), QStringLiteral("nieprawidłowy przelicznik: 10000")},
        {QStringLiteral("EEE"), QStringLiteral("nieprawidłowy kurs średni: 0")}};
    // Has to name the same currencies as the entries of kOczekiwane with a rate; one missing here
    // would be expected in the message as skipped although its row is saved.
    const QStringList zKursem{"EUR", "HUF", "JPY", "AAA", "BBB", "CCC"};
    QStringList pominiete;
    // The message is compared as a whole, so the order counts: the inner SELECT sorts by key
    // before LIST joins the codes. PLN is left out here as it is in kompletDnia.
    for (const QString &kod :
         tekstZBazy(
             QStringLiteral("SELECT LIST(KOD, '|') FROM (SELECT KOD FROM WALUTY WHERE KOD <> 'PLN' ORDER BY ID)"))
             .split(u'|')) {
        if (!zKursem.contains(kod))
            pominiete << kod + QStringLiteral(" (") + powody.value(kod, QStringLiteral("brak kursu średniego w tabeli"))
                    + u')';
    }
    // With no foreign currencies but the test's own, table 051/A/NBP/2025 gives "... pominięto
    // waluty: IDR (nieprawidłowy przelicznik: 10000), DDD (brak kursu średniego w tabeli), EEE
    // (nieprawidłowy kurs średni: 0), FFF (brak kursu średniego w tabeli)."
    return QStringLiteral("Z tabeli kursów NBP ") + QLatin1String(numer) + QStringLiteral(" pominięto waluty: ")
        + pominiete.join(QStringLiteral(", ")) + u'.';
}

// Every row of the rate table, in key order, read through the test's own connection.
QString stanKursow()
{
    // One null operand makes a whole || expression null, and LIST leaves nulls out, so without the
    // COALESCE calls a row lacking a date, number or remark would vanish from the snapshot
    // unnoticed. UZT_ID and AKTUALIZACJA are included so that a row rewritten with the same rate
    // can still show as a change.
    return tekstZBazy(QStringLiteral(
        "SELECT LIST(R, ';') FROM (SELECT ID || '|' || FK_WLT || '|' || FK_TKR || '|' || COALESCE(DATA, '') "
        "|| '|' || KURS || '|' || COALESCE(NUMER_TABELI, '') || '|' || AUTOMAT || '|' || COALESCE(UWAGI, '') "
        "|| '|' || UZT_ID || '|' || AKTUALIZACJA AS R FROM KURSY_WALUT ORDER BY ID)"));
}

// Every test starts from an empty rate table, the currencies of kOczekiwane, one system rate type
// and a loopback server whose address stands in the installation file. A test may alter any of
// these, because TearDown puts back the settings and deletes the added rows.
class KursyNbp : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { aplikacja(); }

    void SetUp() override
    {
        // Rates left by other tests would upset the exact row counts, and could make a day look
        // complete so that the run makes no request.
        wykonaj(QStringLiteral("DELETE FROM KURSY_WALUT"));
        AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = wszystkiePrawa();
        // EUR belongs to the test database and keeps its key. The other codes are created by the
        // loop below and remembered with their keys, which is how TearDown knows what to delete.
        m_waluty[QStringLiteral("EUR")] = kEur;
        for (const OczekiwanyKurs &o : kOczekiwane)
            if (QLatin1String(o.kod) != QLatin1String("EUR"))
                m_waluty[QLatin1String(o.kod)] = waluta(QLatin1String(o.kod));
        // The b line stands between two a lines, so the type letter has to be looked at as well as
        // the date. After a075z250417 the next a table is a076z250422, and the days between them
        // form the holiday gap that one test asks about. No file is served for a076, as no test
        // should choose it.
        serwer.serve(kKatalog,
                     nbp::katalog({"a050z250313", "b011z250312", "a051z250314", "a075z250417", "a076z250422"}));
        serwer.serve("/kursy/xml/a050z250313.xml", nbp::tabela("050/A/NBP/2025", pozycje()));
        serwer.serve(kTabela14, nbp::tabela("051/A/NBP/2025", pozycje()));
        serwer.serve("/kursy/xml/a075z250417.xml", nbp::tabela("075/A/NBP/2025", pozycje()));
        serwer.serve("/kursy/xml/b011z250312.xml", nbp::tabela("011/B/NBP/2025", pozycje()));
        // Writes the server's address into the installation file, where the download reads it. The
        // object also remembers the file's former content, so it has to live until the end of the
        // test.
        adres = std::make_unique<nbp::UstawienieAdresu>(serwer.url());
        AppDM->Http().setSettings(vyn::net::HttpSettings());
    }

    void TearDown() override
    {
        // Destroying the object restores the installation file at once, before the database
        // clean-up, so a failing statement below cannot leave the loopback address in the file.
        adres.reset();
        AppDM->Http().setSettings(vyn::net::HttpSettings());
        // The rates go first because their rows refer to both the rate type and the currency by
        // key; deleting either parent earlier would leave rates pointing at nothing or be refused.
        wykonaj(QStringLiteral("DELETE FROM KURSY_WALUT"));
        wykonaj(QStringLiteral("DELETE FROM TYPY_KURSU WHERE ID <> %1").arg(kNbp));
        // One test clears this mark to get a database without system types. Left cleared, it would
        // make the runs of the later tests do nothing.
        wykonaj(QStringLiteral("UPDATE TYPY_KURSU SET SYSTEMOWY = 1 WHERE ID = %1").arg(kNbp));
        for (auto it = m_waluty.cbegin(); it != m_waluty.cend(); ++it)
            if (it.value() != kEur)
                wykonaj(QStringLiteral("DELETE FROM WALUTY WHERE ID = %1").arg(it.value()));
    }

    // The named function's run for the day: its result, KOMUNIKAT in komunikat.
    bool pobierz(const QVariant &dzien, bool cicho = true)
    {
        // The same object carries the input and the output: the run reads DATA_KURSU from it and
        // leaves its message in it under KOMUNIKAT, so it has to be read after the call.
        TvynParametry p(QStringLiteral("DATA_KURSU"), dzien);
        if (cicho)
            p.Ins(QStringLiteral("_@NO_MESSAGES"), QStringLiteral("1"));
        const QVariant wynik = logikaKursow().WypelnijTabeleKursowAktualnymiKursamiNBP(&p);
        // The type is checked apart from the value because toBool also converts numbers and texts,
        // and would hide a result of another type.
        EXPECT_EQ(wynik.typeId(), QMetaType::Bool);
        komunikat = p.Val(QStringLiteral("KOMUNIKAT")).toString();
        return wynik.toBool();
    }

    // KURS (all six places) of the currency's row of the type on the day, empty when there is none.
    QString kursZBazy(const QString &kod, int tkr, const char *dzien)
    {
        // The cast keeps the trailing zeros, so a rate of 4.1234 is compared as "4.123400". The
        // empty text for a missing row equals the empty entries of kOczekiwane, which lets one
        // comparison check both a saved rate and a skipped currency.
        return tekstZBazy(
            QStringLiteral(
                "SELECT CAST(KURS AS VARCHAR(30)) FROM KURSY_WALUT WHERE FK_WLT = %1 AND FK_TKR = %2 AND DATA = '%3'")
                .arg(m_waluty.value(kod))
                .arg(tkr)
                .arg(QLatin1String(dzien)));
    }

    // A second system rate type whose tables start with "b"; its key.
    int typB()
    {
        // The type is made after kNbp, and the tests rely on the run coming to it second. TearDown
        // removes it along with every other type but kNbp.
        const int id = typKursu(QStringLiteral("NBP-B"));
        wykonaj(QStringLiteral("UPDATE TYPY_KURSU SET SYSTEMOWY = 1, TYP_TABELI = 'b' WHERE ID = %1").arg(id));
        return id;
    }

    // A rate of the type on the day for every currency of the test.
    void kompletDnia(int tkr, const char *dzien)
    {
        // The rows are made from WALUTY itself and not from m_waluty, since a currency left by
        // another test and lacking a rate would make the day incomplete. NEXT VALUE FOR is
        // evaluated for each selected row, so each gets its own key. The rate 1.5 occurs in no
        // table of the fixture.
        wykonaj(QStringLiteral("INSERT INTO KURSY_WALUT (ID, FK_WLT, FK_TKR, DATA, KURS) SELECT NEXT VALUE FOR "
                               "G_KWL_ID, ID, %1, '%2', 1.5 FROM WALUTY WHERE KOD <> 'PLN'")
                    .arg(tkr)
                    .arg(QLatin1String(dzien)));
    }

    LoopbackHttpServer serwer;
    std::unique_ptr<nbp::UstawienieAdresu> adres;
    QHash<QString, int> m_waluty;
    QString komunikat;
    // Records the message boxes the run would show. A count of 0 is how the tests prove that a
    // silenced run stayed silent.
    MessageRecorder komunikaty{MessageRecorder::Expecting};
};

QString nieUdaloSie(const QString &sciezka, const QString &adres, const QString &przyczyna)
{
    // The run's message quotes the path and the address as set, so a test that changes the address
    // has to pass the new one here. The closing sentence promises that no rate was saved, and the
    // tests hold the run to it by comparing the rate table too.
    return QStringLiteral("Nie udało się pobrać pliku ") + sciezka + QStringLiteral(" z serwera NBP (") + adres
        + QStringLiteral("): ") + przyczyna + QStringLiteral(". Nie zapisano żadnego kursu.");
}

QString zlaTabela(const char *nazwa)
{
    // Takes the table's name without its extension, so "a051z250314" is reported as "Plik
    // a051z250314.xml ...".
    return QStringLiteral("Plik ") + QLatin1String(nazwa)
        + QStringLiteral(".xml pobrany z serwera NBP nie jest poprawną tabelą kursów. Nie zapisano żadnego kursu.");
}

// The last two arguments make two different kinds of cut response. With a length, the client can
// see that bytes are missing. Without one, the end of the connection looks like the end of the
// file, and the damage shows up when the XML is read. The default of -1 sends the content whole.
Answer skrypt(int status, QByteArray tresc, qsizetype ucietePo = -1, bool zDlugoscia = true)
{
    Answer a = Answer::with(status, std::move(tresc));
    a.cutAfter = ucietePo;
    a.withLength = zDlugoscia;
    return a;
}

}   // namespace

// For Sunday 16 March the newest line of type a that is not later is a051z250314: a075 and a076
// lie in the future, a050 is older and b011 is of the other type.
TEST_F(KursyNbp, ASundayTakesFridaysTableAndSavesEveryRateItGives)
{
    EXPECT_TRUE(pobierz(QDate(2025, 3, 16)));
    EXPECT_EQ(komunikat, pominieteZTabeli("051/A/NBP/2025"));
    EXPECT_EQ(komunikaty.count(), 0);
    // The list is compared whole and in order, so a repeated or needless request fails the test as
    // surely as a missing one.
    EXPECT_EQ(serwer.paths(), (QList<QByteArray>{kKatalog, kTabela14}));
    // The two requests of the type share one connection.
    const QList<LoopbackHttpServer::Request> zadania = serwer.requests();
    ASSERT_EQ(zadania.size(), 2);
    EXPECT_EQ(zadania[0].connection, zadania[1].connection);
    for (const OczekiwanyKurs &o : kOczekiwane) {
        SCOPED_TRACE(o.kod);
        EXPECT_EQ(kursZBazy(QLatin1String(o.kod), kNbp, "2025-03-14"), QLatin1String(o.kurs));
    }
    // Every row of the table: its number (the first row too), AUTOMAT 1, the type, the table's day.
    EXPECT_EQ(tekstZBazy(QStringLiteral("SELECT LIST(DISTINCT NUMER_TABELI || '|' || AUTOMAT || '|' || FK_TKR || '|' "
                                        "|| DATA) FROM KURSY_WALUT")),
              QStringLiteral("051/A/NBP/2025|1|%1|2025-03-14").arg(kNbp));
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM KURSY_WALUT")), 6);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM KURSY_WALUT WHERE NUMER_TABELI = '051/A/NBP/2025' AND ID = "
                                    "(SELECT MIN(ID) FROM KURSY_WALUT)")),
              1);
}

TEST_F(KursyNbp, TheDayAlreadyCompleteAsksNothing)
{
    // The rates lie on Friday while the run asks for Sunday. The run therefore has to step back
    // over the weekend before it looks into the rate table; looking for Sunday's rates would find
    // none and send a request.
    kompletDnia(kNbp, "2025-03-14");
    const QString przed = stanKursow();
    EXPECT_FALSE(pobierz(QDate(2025, 3, 16)));
    EXPECT_EQ(komunikat, QString());
    EXPECT_TRUE(serwer.paths().isEmpty());
    EXPECT_EQ(stanKursow(), przed);
}

// Unlike a weekend, a holiday cannot be told from the date alone. The second run finds no rates
// for the Monday asked for, so it reads the directory and the table again, and learns only then
// that the rates of 17 April are present.
TEST_F(KursyNbp, AHolidayTakesTheLatestEarlierTableAndASecondRunSavesNothing)
{
    EXPECT_TRUE(pobierz(QDate(2025, 4, 21)));
    EXPECT_EQ(komunikat, pominieteZTabeli("075/A/NBP/2025"));
    EXPECT_EQ(serwer.paths(), (QList<QByteArray>{kKatalog, "/kursy/xml/a075z250417.xml"}));
    EXPECT_EQ(kursZBazy(QStringLiteral("EUR"), kNbp, "2025-04-17"), u"4.123400");
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM KURSY_WALUT WHERE DATA = '2025-04-17' AND NUMER_TABELI = "
                                    "'075/A/NBP/2025'")),
              6);
    const QString przed = stanKursow();
    serwer.clearRequests();
    // False means that nothing was saved, and it does not mean a failure here: KOMUNIKAT still
    // lists the currencies the table gives no rate.
    EXPECT_FALSE(pobierz(QDate(2025, 4, 21)));
    EXPECT_EQ(komunikat, pominieteZTabeli("075/A/NBP/2025"));
    EXPECT_EQ(serwer.paths(), (QList<QByteArray>{kKatalog, "/kursy/xml/a075z250417.xml"}));
    EXPECT_EQ(stanKursow(), przed);
}

TEST_F(KursyNbp, TheTableOfTheDirectorysFirstLineIsChosen)
{
    // The fixture puts a byte-order mark in front of the first line. A reader that kept it would
    // see a name not starting with "a", and would miss the one table that suits 2 January, as a002
    // is a day too late.
    serwer.script(kKatalog, Answer::with(200, nbp::katalog({"a001z250102", "a002z250103"})));
    serwer.serve("/kursy/xml/a001z250102.xml", nbp::tabela("001/A/NBP/2025", pozycje()));
    EXPECT_TRUE(pobierz(QStringLiteral("2025-01-02")));
    EXPECT_EQ(komunikat, pominieteZTabeli("001/A/NBP/2025"));
    EXPECT_EQ(serwer.paths(), (QList<QByteArray>{kKatalog, "/kursy/xml/a001z250102.xml"}));
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM KURSY_WALUT WHERE DATA = '2025-01-02' AND NUMER_TABELI = "
                                    "'001/A/NBP/2025'")),
              6);
}

// The cases show that the walk stops at a system type that is already complete, and otherwise goes
// on to the next type and adds up the messages.
TEST_F(KursyNbp, TheWalkOverSystemRateTypes)
{
    const QByteArray tabelaB = "/kursy/xml/b011z250312.xml";
    struct Przypadek
    {
        const char *nazwa;
        bool kompletA;         // type A holds a rate of every currency for 14 March
        bool bezSystemowych;   // no type is marked SYSTEMOWY
        bool wynik;
        QList<QByteArray> zadania;
        int wierszeB;   // rows saved for type B
    };
    const Przypadek przypadki[] = {
        {"A complete: B is not examined", true, false, false, {}, 0},
        {"A incomplete: A then B", false, false, true, {kKatalog, kTabela14, kKatalog, tabelaB}, 6},
        {"no system type", false, true, false, {}, 0},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        // The cases share one database, so the rates, the added types and the SYSTEMOWY mark are
        // brought back to a known state before each. Rates go before types for the same reason as
        // in TearDown.
        wykonaj(QStringLiteral("DELETE FROM KURSY_WALUT"));
        wykonaj(QStringLiteral("DELETE FROM TYPY_KURSU WHERE ID <> %1").arg(kNbp));
        wykonaj(QStringLiteral("UPDATE TYPY_KURSU SET SYSTEMOWY = %1 WHERE ID = %2")
                    .arg(p.bezSystemowych ? 0 : 1)
                    .arg(kNbp));
        // In the case without system types the second type is still created but not marked, which
        // shows that the type's existence alone does not start a download.
        const int b = p.bezSystemowych ? typKursu(QStringLiteral("NBP-B")) : typB();
        if (p.kompletA)
            kompletDnia(kNbp, "2025-03-14");
        serwer.clearRequests();
        EXPECT_EQ(pobierz(QDate(2025, 3, 14)), p.wynik);
        // Each type adds its own line, joined by a line break in the order of the walk. The
        // directory is likewise fetched anew for each type, hence four requests for two types.
        EXPECT_EQ(komunikat,
                  p.wierszeB > 0 ? pominieteZTabeli("051/A/NBP/2025") + u'\n' + pominieteZTabeli("011/B/NBP/2025")
                                 : QString());
        EXPECT_EQ(serwer.paths(), p.zadania);
        EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM KURSY_WALUT WHERE FK_TKR = %1").arg(b)), p.wierszeB);
        if (p.wierszeB > 0) {
            // Type B was asked for 14 March, but its newest table is of 12 March, and its rows
            // carry that day. The two types of one run may thus save rates for different days.
            EXPECT_EQ(kursZBazy(QStringLiteral("HUF"), b, "2025-03-12"), u"0.013204");
            // Each type's two requests share a connection; the next type opens another.
            const QList<LoopbackHttpServer::Request> z = serwer.requests();
            ASSERT_EQ(z.size(), 4);
            EXPECT_EQ(z[0].connection, z[1].connection);
            EXPECT_EQ(z[2].connection, z[3].connection);
            EXPECT_NE(z[1].connection, z[2].connection);
        }
    }
}

TEST_F(KursyNbp, BadAndPartialResponsesLeaveTheRateTableAsItWas)
{
    const int b = typB();
    // One rate of an earlier day is put in so that the snapshot is not empty: a failed run has to
    // leave existing rows alone as well as add none.
    kurs(kEur, kNbp, "2025-03-13", "4.2", "050/A/NBP/2025", 1);
    const QString przed = stanKursow();
    const QString a = serwer.url();
    const QByteArray tabela = nbp::tabela("051/A/NBP/2025", pozycje());
    // The cut falls after "<kod_" in the third position, inside a tag. The positions of EUR and
    // HUF before it are complete, so a reader that saved rates while still reading would leave two
    // rows behind.
    const qsizetype srodekPozycji = tabela.indexOf("<kod_waluty>JPY") + 5;
    const QByteArray html = "<!DOCTYPE html>\r\n<html><body><p>Strona w przebudowie</p></body></html>\r\n";
    struct Przypadek
    {
        const char *nazwa;
        QByteArray sciezka;   // the scripted path (empty: none)
        Answer odpowiedz;
        QString oczekiwany;
    };
    // This server accepts the request and stays silent, so the run ends by its time-out; the loop
    // shortens it for this case alone.
    Answer cisza;
    cisza.neverAnswer = true;
    // One bad line refuses the whole directory, even with usable lines around it: a07Xz250314 has
    // a letter in its number and a050z251313 a month 13. The oversized directory has 4 * 1024 *
    // 1024 + 1 = 4194305 bytes, one more than the limit. In the last case but one, type A's rows
    // are already written when type B fails, and they have to be rolled back.
    const Przypadek przypadki[] = {
        {"directory 404", kKatalog, skrypt(404, "brak"),
         nieUdaloSie(QLatin1String(kKatalog), a, QStringLiteral("serwer zwrócił kod HTTP 404"))},
        {"directory 500", kKatalog, skrypt(500, "awaria"),
         nieUdaloSie(QLatin1String(kKatalog), a, QStringLiteral("serwer zwrócił kod HTTP 500"))},
        {"table 404", kTabela14, skrypt(404, "brak"),
         nieUdaloSie(QLatin1String(kTabela14), a, QStringLiteral("serwer zwrócił kod HTTP 404"))},
        {"table 500", kTabela14, skrypt(500, "awaria"),
         nieUdaloSie(QLatin1String(kTabela14), a, QStringLiteral("serwer zwrócił kod HTTP 500"))},
        {"table cut after half its bytes under its full length", kTabela14, skrypt(200, tabela, tabela.size() / 2),
         nieUdaloSie(QLatin1String(kTabela14), a, QStringLiteral("odpowiedź serwera jest niekompletna"))},
        {"table cut inside a position without a length", kTabela14, skrypt(200, tabela, srodekPozycji, false),
         zlaTabela("a051z250314")},
        {"an HTML page as the directory", kKatalog, skrypt(200, html),
         QStringLiteral("Katalog tabel kursów NBP zawiera niepoprawny wiersz: <!DOCTYPE html>. "
                        "Nie zapisano żadnego kursu.")},
        {"an HTML page as the table", kTabela14, skrypt(200, html), zlaTabela("a051z250314")},
        {"a directory line that is no table name", kKatalog,
         skrypt(200, nbp::katalog({"a050z250313", "a07Xz250314", "a051z250314"})),
         QStringLiteral(
             "Katalog tabel kursów NBP zawiera niepoprawny wiersz: a07Xz250314. Nie zapisano żadnego kursu.")},
        {"a directory line whose date is no date", kKatalog, skrypt(200, nbp::katalog({"a050z251313"})),
         QStringLiteral(
             "Katalog tabel kursów NBP zawiera niepoprawny wiersz: a050z251313. Nie zapisano żadnego kursu.")},
        {"a table without numer_tabeli", kTabela14, skrypt(200, nbp::tabela(QByteArray(), pozycje())),
         zlaTabela("a051z250314")},
        {"a table without positions", kTabela14, skrypt(200, nbp::tabela("051/A/NBP/2025", {})),
         zlaTabela("a051z250314")},
        {"a directory larger than the limit", kKatalog, skrypt(200, QByteArray(4 * 1024 * 1024 + 1, 'a')),
         nieUdaloSie(QLatin1String(kKatalog), a, QStringLiteral("odpowiedź serwera jest zbyt duża"))},
        {"the second type's table 500 after the first type's rows", "/kursy/xml/b011z250312.xml", skrypt(500, "awaria"),
         nieUdaloSie(QStringLiteral("/kursy/xml/b011z250312.xml"), a, QStringLiteral("serwer zwrócił kod HTTP 500"))},
        {"no answer within the time-out", kTabela14, cisza,
         nieUdaloSie(QLatin1String(kTabela14), a, QStringLiteral("przekroczono czas oczekiwania na odpowiedź"))},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        // A script stays in force until it is cleared. Without this, the previous case's broken
        // directory would stop the run before it reached this case's table.
        serwer.clearScripts();
        serwer.script(p.sciezka, p.odpowiedz);
        // Fresh settings are made for each case, so the 300 ms limit does not carry over to
        // another one.
        vyn::net::HttpSettings ustawienia;
        if (p.odpowiedz.neverAnswer)
            ustawienia.totalTimeout = std::chrono::milliseconds(300);
        AppDM->Http().setSettings(ustawienia);
        EXPECT_FALSE(pobierz(QDate(2025, 3, 14)));
        EXPECT_EQ(komunikat, p.oczekiwany);
        EXPECT_EQ(stanKursow(), przed);
        EXPECT_EQ(komunikaty.count(), 0);
    }
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM KURSY_WALUT WHERE FK_TKR = %1").arg(b)), 0);

    // Nothing listens on the port.
    serwer.clearScripts();
    // The last case of the loop left the short time-out in place. The default is put back so that
    // the refused connection is reported as such and not as a time-out.
    AppDM->Http().setSettings(vyn::net::HttpSettings());
    const QString zamkniety = QStringLiteral("http://127.0.0.1:%1").arg(LoopbackHttpServer::closedPort());
    adres->ustaw(zamkniety);
    EXPECT_FALSE(pobierz(QDate(2025, 3, 14)));
    EXPECT_EQ(komunikat, nieUdaloSie(QLatin1String(kKatalog), zamkniety, QStringLiteral("brak połączenia z serwerem")));
    EXPECT_EQ(stanKursow(), przed);
}

TEST_F(KursyNbp, AFailureIsLoggedAndShownUnlessSilenced)
{
    serwer.script(kKatalog, skrypt(500, "awaria"));
    const QString oczekiwany =
        nieUdaloSie(QLatin1String(kKatalog), serwer.url(), QStringLiteral("serwer zwrócił kod HTTP 500"));
    // Silencing affects the message box alone: the error line in the log and KOMUNIKAT are
    // expected both times.
    for (const bool cicho : {false, true}) {
        SCOPED_TRACE(cicho ? "silenced" : "shown");
        komunikaty.clear();
        TvynLogLista log;
        // The log now points at a local object, so the former receiver has to be put back before
        // the loop's body ends. The check between the two calls is an EXPECT for that reason: an
        // ASSERT would return and leave the program logging to a destroyed object.
        TvynLogOdbiorca *poprzedni = IF->Log->Przekieruj(&log);
        EXPECT_FALSE(pobierz(QDate(2025, 3, 14), cicho));
        IF->Log->Przekieruj(poprzedni);
        EXPECT_EQ(komunikat, oczekiwany);
        QStringList bledy;
        for (const QString &linia : log.Linie())
            if (linia.contains(QStringLiteral("ERROR")))
                bledy << linia;
        ASSERT_EQ(bledy.size(), 1) << log.Linie().join(u'\n').toStdString();
        EXPECT_TRUE(bledy[0].contains(oczekiwany)) << bledy[0].toStdString();
        if (cicho) {
            EXPECT_EQ(komunikaty.count(), 0);
        } else {
            ASSERT_EQ(komunikaty.count(), 1);
            EXPECT_EQ(komunikaty.lastText(), oczekiwany);
            // The failure is an error in the log but an information box for the user.
            EXPECT_EQ(komunikaty.messages().back().kind, vyn::rtl::MessageKind::Information);
        }
    }
}

// A missing table is not treated like a failed download: the rates of type A stay and the result
// is true. No line of the directory starts with "c", so the third request is for the directory and
// no table follows.
TEST_F(KursyNbp, ATypeWithoutATableKeepsTheEarlierTypesRates)
{
    const int c = typKursu(QStringLiteral("NBP-C"));
    wykonaj(QStringLiteral("UPDATE TYPY_KURSU SET SYSTEMOWY = 1, TYP_TABELI = 'c' WHERE ID = %1").arg(c));
    EXPECT_TRUE(pobierz(QDate(2025, 3, 14)));
    EXPECT_EQ(komunikat,
              pominieteZTabeli("051/A/NBP/2025")
                  + QStringLiteral("\nBrak tabeli kursów NBP typu c z dnia 2025-03-14 lub wcześniejszej."));
    EXPECT_EQ(serwer.paths(), (QList<QByteArray>{kKatalog, kTabela14, kKatalog}));
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM KURSY_WALUT WHERE FK_TKR = %1").arg(kNbp)), 6);
}

// Shapes of a table's position: the rate written is the table's, or no rate and the currency named
// with the reason in KOMUNIKAT; a table that gives no rate at all says so.
TEST_F(KursyNbp, ATablesPositionIsReadAsWrittenOrNamed)
{
    struct Przypadek
    {
        QByteArray przelicznik;
        QByteArray kurs;
        const char *wynik;   // EUR's rate, or null
        const char *powod;   // the reason after "EUR (" when there is none
    };
    // The factor is trimmed and an empty one counts as 1, so " 10 " with 41,234 gives 4.123400.
    // Child elements are not glued together: "<i>1</i>00" is refused and not read as 100, and the
    // message quotes the markup, with "<b/>" written out as "<b></b>". In the last case 0,00004 /
    // 100 = 0.0000004 rounds to zero at six places, which is no usable rate.
    const Przypadek przypadki[] = {
        {"1", "4,1234", "4.123400", nullptr},
        {"100", "412,34", "4.123400", nullptr},
        {" 10 ", "41,234", "4.123400", nullptr},
        {"", "4,1234", "4.123400", nullptr},
        {"abc", "4,1234", nullptr, "nieprawidłowy przelicznik: abc"},
        {"1e2", "4,1234", nullptr, "nieprawidłowy przelicznik: 1e2"},
        {"99999999999999999999", "4,1234", nullptr, "nieprawidłowy przelicznik: 99999999999999999999"},
        {"0,001", "4,1234", nullptr, "nieprawidłowy przelicznik: 0,001"},
        {"0", "4,1234", nullptr, "nieprawidłowy przelicznik: 0"},
        {"-1", "4,1234", nullptr, "nieprawidłowy przelicznik: -1"},
        {"1,5", "4,1234", nullptr, "nieprawidłowy przelicznik: 1,5"},
        {"10000", "4,1234", nullptr, "nieprawidłowy przelicznik: 10000"},
        {"<i>1</i>00", "4,1234", nullptr, "nieprawidłowy przelicznik: <i>1</i>00"},
        {"1", "4,<b>9</b>1234", nullptr, "nieprawidłowy kurs średni: 4,<b>9</b>1234"},
        {"1", "4,<b/>1234", nullptr, "nieprawidłowy kurs średni: 4,<b></b>1234"},
        {"1", "4.1234", nullptr, "nieprawidłowy kurs średni: 4.1234"},
        {"1", "1e3", nullptr, "nieprawidłowy kurs średni: 1e3"},
        {"1", "-4,1234", nullptr, "nieprawidłowy kurs średni: -4,1234"},
        {"1", "", nullptr, "brak kursu średniego w tabeli"},
        {"100", "0,00004", nullptr, "kurs średni 0,00004 przy przeliczniku 100 daje kurs spoza zakresu"},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(QByteArray(p.przelicznik + " | " + p.kurs).toStdString());
        wykonaj(QStringLiteral("DELETE FROM KURSY_WALUT"));
        serwer.clearScripts();
        // HUF is sound in each case, so the run has a rate to save and returns true even when EUR
        // is refused. This shows that one bad position does not spoil the others.
        serwer.script(
            kTabela14,
            Answer::with(200,
                         nbp::tabela("051/A/NBP/2025", {{"EUR", p.przelicznik, p.kurs}, {"HUF", "100", "1,3204"}})));
        EXPECT_TRUE(pobierz(QDate(2025, 3, 14)));
        EXPECT_EQ(kursZBazy(QStringLiteral("HUF"), kNbp, "2025-03-14"), u"0.013204");
        // A null wynik makes an empty Latin-1 text, equal to what kursZBazy returns when there is
        // no row.
        EXPECT_EQ(kursZBazy(QStringLiteral("EUR"), kNbp, "2025-03-14"), QLatin1String(p.wynik));
        // The start is the same in every case, because the table holds two currencies and the rest
        // are reported as skipped. Whether EUR was refused has to be told from "EUR (" further on.
        EXPECT_TRUE(komunikat.startsWith(QStringLiteral("Z tabeli kursów NBP 051/A/NBP/2025 pominięto waluty: ")))
            << komunikat.toStdString();
        if (p.powod)
            EXPECT_TRUE(komunikat.contains(QStringLiteral("EUR (") + QString::fromUtf8(p.powod) + u')'))
                << komunikat.toStdString();
        else
            EXPECT_FALSE(komunikat.contains(QStringLiteral("EUR ("))) << komunikat.toStdString();
    }

    // A table of which nothing is taken.
    wykonaj(QStringLiteral("DELETE FROM KURSY_WALUT"));
    serwer.clearScripts();
    // With its one position refused the table yields no rate, so the result turns false and the
    // message has another wording. The comma after EUR's reason is there because the currencies
    // without a position follow.
    serwer.script(kTabela14, Answer::with(200, nbp::tabela("051/A/NBP/2025", {{"EUR", "abc", "4,1234"}})));
    EXPECT_FALSE(pobierz(QDate(2025, 3, 14)));
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM KURSY_WALUT")), 0);
    EXPECT_TRUE(komunikat.startsWith(QStringLiteral("Z tabeli kursów NBP 051/A/NBP/2025 nie zapisano żadnego kursu. "
                                                    "Pominięte waluty: EUR (nieprawidłowy przelicznik: abc), ")))
        << komunikat.toStdString();
}

// A field longer than its column: the table number (as long as the column holds, one more, 1 MB)
// refuses every rate it would head, each currency named, the number cut to 60 characters in the
// message and no box but the run's; a 1 MB rate names its currency only.
TEST_F(KursyNbp, AFieldLongerThanItsColumnIsNamedCut)
{
    // The number itself has 14 characters and is padded with 36 more to exactly 50, the longest
    // the column takes; the next case adds one character to cross the limit.
    const QByteArray pelny = QByteArray("051/A/NBP/2025").leftJustified(50, 'X');
    const QByteArray megabajt(1024 * 1024, '7');
    struct Przypadek
    {
        const char *nazwa;
        QByteArray numer;
        QByteArray kursEur;
        bool zapisane;      // EUR and HUF written
        QString poczatek;   // the message's start
        QString powodEur;   // the reason after "EUR (" (empty: EUR written)
    };
    const QString przekroczony = QStringLiteral("numer tabeli ma %1 znaków, a pole mieści najwyżej 50");
    // The cut counts characters of the quoted value: 60 sevens for the number, and "4," plus 58
    // sevens for the rate, each followed by "…". The reason states the full length of the number,
    // 51 or 1048576, although the number itself is cut.
    const Przypadek przypadki[] = {
        {"the longest number", pelny, "4,1234", true, QStringLiteral("Z tabeli kursów NBP ") + QLatin1String(pelny),
         QString()},
        {"one more", pelny + 'X', "4,1234", false,
         QStringLiteral("Z tabeli kursów NBP ") + QLatin1String(pelny + 'X') + QStringLiteral(" nie zapisano"),
         przekroczony.arg(51)},
        {"1 MB", megabajt, "4,1234", false,
         QStringLiteral("Z tabeli kursów NBP ") + QString(60, u'7') + QStringLiteral("… nie zapisano"),
         przekroczony.arg(megabajt.size())},
        {"a 1 MB rate", "051/A/NBP/2025", "4," + megabajt, true,
         QStringLiteral("Z tabeli kursów NBP 051/A/NBP/2025 pominięto waluty: "),
         QStringLiteral("nieprawidłowy kurs średni: 4,") + QString(58, u'7') + u'…'},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        wykonaj(QStringLiteral("DELETE FROM KURSY_WALUT"));
        serwer.clearScripts();
        serwer.script(kTabela14,
                      Answer::with(200, nbp::tabela(p.numer, {{"EUR", "1", p.kursEur}, {"HUF", "100", "1,3204"}})));
        komunikaty.clear();
        EXPECT_EQ(pobierz(QDate(2025, 3, 14), false), p.zapisane);
        EXPECT_TRUE(komunikat.startsWith(p.poczatek)) << komunikat.left(300).toStdString();
        // The bound is far below the megabyte sent, so the message cannot hold the field uncut,
        // even with every currency named.
        EXPECT_LT(komunikat.size(), 3000);
        ASSERT_EQ(komunikaty.count(), 1);
        EXPECT_EQ(komunikaty.lastText(), komunikat);
        EXPECT_EQ(kursZBazy(QStringLiteral("HUF"), kNbp, "2025-03-14"),
                  p.zapisane ? QStringLiteral("0.013204") : QString());
        if (p.powodEur.isEmpty()) {
            EXPECT_EQ(kursZBazy(QStringLiteral("EUR"), kNbp, "2025-03-14"), u"4.123400");
            EXPECT_EQ(tekstZBazy(QStringLiteral("SELECT NUMER_TABELI FROM KURSY_WALUT WHERE FK_WLT = %1").arg(kEur)),
                      QLatin1String(p.numer));
        } else {
            EXPECT_EQ(kursZBazy(QStringLiteral("EUR"), kNbp, "2025-03-14"), QString());
            EXPECT_TRUE(komunikat.contains(QStringLiteral("EUR (") + p.powodEur + u')')) << komunikat.toStdString();
        }
        if (!p.zapisane) {
            // The number belongs to the table and not to a position, so HUF, whose own rate is
            // sound, is refused for the same reason as EUR.
            EXPECT_TRUE(komunikat.contains(QStringLiteral("HUF (") + p.powodEur + u')')) << komunikat.toStdString();
        }
    }
}

TEST_F(KursyNbp, TheDateOfTheParameters)
{
    struct Przypadek
    {
        const char *nazwa;
        QVariant dzien;
        bool poprawny;
    };
    // The date may come as a date or as its ISO text. A text of the right form is not enough: 30
    // February has the form but is no day of the calendar.
    const Przypadek przypadki[] = {
        {"a date", QDate(2025, 3, 14), true},
        {"its text", QStringLiteral("2025-03-14"), true},
        {"missing", QVariant(), false},
        {"empty text", QString(), false},
        {"no date", QStringLiteral("14 marca"), false},
        {"day 30 of February", QStringLiteral("2025-02-30"), false},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        wykonaj(QStringLiteral("DELETE FROM KURSY_WALUT"));
        serwer.clearRequests();
        EXPECT_EQ(pobierz(p.dzien), p.poprawny);
        EXPECT_EQ(komunikat,
                  p.poprawny ? pominieteZTabeli("051/A/NBP/2025")
                             : QStringLiteral("Nie podano poprawnej daty kursów walut."));
        // The date is checked before anything is sent: two requests for a good one, the directory
        // and the table, and none for a bad one.
        EXPECT_EQ(serwer.paths().size(), p.poprawny ? 2 : 0);
    }
}

TEST_F(KursyNbp, TheServerAddressSetting)
{
    // Plain http is refused for an ordinary host before any request, while the loopback address of
    // the test server is accepted with it; the other tests depend on that exception.
    adres->ustaw(QStringLiteral("http://example.org"));
    EXPECT_FALSE(pobierz(QDate(2025, 3, 14)));
    EXPECT_EQ(komunikat, QStringLiteral("Adres serwera NBP musi zaczynać się od https:// (http://example.org)."));
    EXPECT_TRUE(serwer.paths().isEmpty());
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM KURSY_WALUT")), 0);

    // A null text makes ustaw delete the key, which is not the same as writing an empty value, and
    // so checks the address used when nothing is set.
    adres->ustaw(QString());
    EXPECT_EQ(TabelaKursow::AdresZUstawien(), QStringLiteral("https://www.nbp.pl"));
    adres->ustaw(QStringLiteral("https://kursy.example:8443"));
    EXPECT_EQ(TabelaKursow::AdresZUstawien(), QStringLiteral("https://kursy.example:8443"));

    adres->ustaw(serwer.url());
    EXPECT_TRUE(pobierz(QDate(2025, 3, 14)));
    EXPECT_EQ(serwer.paths().size(), 2);
}

// A rate of the day committed by another transaction between the run's check and its insert (a
// trigger of the test writes it in an autonomous transaction just before the run's row): the
// database's one-rate-per-day key refuses the run's row, which counts as present.
TEST_F(KursyNbp, ARateSavedMeanwhileIsTakenAsPresent)
{
    const int jpy = m_waluty.value(QStringLiteral("JPY"));
    // The trigger acts once. The session variable marks that it has fired, and the row it inserts
    // has AUTOMAT 0, so that insert does not meet the condition again. The autonomous transaction
    // is committed when its block ends, before the run's own row goes in, which is what makes the
    // key clash. The rate 9 differs from the table's 0.039483, so the surviving row can be
    // recognised.
    wykonaj(
        QStringLiteral("CREATE OR ALTER TRIGGER T_KWL_TEST_INNE_STANOWISKO FOR KURSY_WALUT BEFORE INSERT POSITION 0 AS "
                       "BEGIN IF (NEW.FK_WLT = %1 AND NEW.AUTOMAT = 1 AND EXISTS (SELECT 1 FROM RDB$DATABASE WHERE "
                       "RDB$GET_CONTEXT('USER_SESSION', 'KWL_TEST') IS NULL)) THEN IN AUTONOMOUS TRANSACTION DO BEGIN "
                       "RDB$SET_CONTEXT('USER_SESSION', 'KWL_TEST', '1'); "
                       "INSERT INTO KURSY_WALUT (ID, FK_WLT, FK_TKR, DATA, KURS, AUTOMAT) VALUES "
                       "(NEXT VALUE FOR G_KWL_ID, NEW.FK_WLT, NEW.FK_TKR, NEW.DATA, 9, 0); END END")
            .arg(jpy));
    // The result is kept and checked later so that the trigger is dropped first; left behind, it
    // would act on the inserts of other tests.
    const bool wynik = pobierz(QDate(2025, 3, 14));
    wykonaj(QStringLiteral("DROP TRIGGER T_KWL_TEST_INNE_STANOWISKO"));
    EXPECT_TRUE(wynik);
    // The message is that of an ordinary run: JPY is not listed as skipped, since the day does
    // have a rate for it.
    EXPECT_EQ(komunikat, pominieteZTabeli("051/A/NBP/2025"));
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'|').toStdString();
    EXPECT_EQ(kursZBazy(QStringLiteral("JPY"), kNbp, "2025-03-14"), u"9.000000");
    // Six rates less the one for JPY, whose row has AUTOMAT 0.
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM KURSY_WALUT WHERE AUTOMAT = 1")), 5);
    // CCC comes after JPY both in the table and in the order of the keys, so its row shows that
    // the refused insert did not end the saving or undo the transaction.
    EXPECT_EQ(kursZBazy(QStringLiteral("CCC"), kNbp, "2025-03-14"), u"1.000001");
}

TEST_F(KursyNbp, TheNamedFunction)
{
    // A second registration under the name keeps the first binding, also when its object goes.
    EXPECT_FALSE(IF->Funkcje.Ins(kNazwaFunkcji, [](TvynParametry *) { return QVariant(QStringLiteral("obca")); }));
    {
        LogKwl drugi;
    }
    ASSERT_TRUE(IF->Funkcje.Exs(kNazwaFunkcji));
    struct Przypadek
    {
        const char *nazwa;
        QVariant dzien;
        const char *tabela;
        const char *numer;
    };
    const Przypadek przypadki[] = {
        {"a date", QDate(2025, 3, 13), "/kursy/xml/a050z250313.xml", "050/A/NBP/2025"},
        {"its text", QStringLiteral("2025-03-14"), "/kursy/xml/a051z250314.xml", "051/A/NBP/2025"},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        serwer.clearRequests();
        TvynParametry parametry(QStringLiteral("DATA_KURSU"), p.dzien);
        komunikaty.expect(pominieteZTabeli(p.numer));   // not silenced, the run tells what it skipped
        const QVariant wynik = IF->F(kNazwaFunkcji, &parametry);
        EXPECT_EQ(wynik.typeId(), QMetaType::Bool);
        EXPECT_TRUE(wynik.toBool());
        EXPECT_EQ(parametry.Val(QStringLiteral("KOMUNIKAT")).toString(), pominieteZTabeli(p.numer));
        EXPECT_EQ(serwer.paths(), (QList<QByteArray>{kKatalog, QByteArray(p.tabela)}));
    }
    // Two tables of different days with six rates each; the second run adds its rows and leaves
    // those of the first.
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM KURSY_WALUT")), 12);
}

// The rates downloaded through the registry's named function, as any part of the program calls it,
// are those the user then finds through the main window: "Waluty obce" opens the currency list in a
// tab, EUR's "Tabela kursów" shows the downloaded rate added by "System", and its "Edytuj" asks
// before a downloaded rate is changed; the rate typed in the form is saved and read back.
TEST_F(KursyNbp, FromTheMainWindowToTheDownloadedRateEdited)
{
    // Declared before the window and so destroyed after it, which keeps it in place for as long as
    // the window exists.
    const okno_test::PolaczenieZaOknem polaczenie;
    TfrMain okno;
    okno.resize(1200, 800);
    okno_test::kontrolerZakladek(okno);

    TvynParametry parametry(QStringLiteral("DATA_KURSU"), QStringLiteral("2025-03-16"));
    komunikaty.expect(pominieteZTabeli("051/A/NBP/2025"));
    EXPECT_TRUE(IF->F(kNazwaFunkcji, &parametry).toBool());
    EXPECT_EQ(parametry.Val(QStringLiteral("KOMUNIKAT")).toString(), pominieteZTabeli("051/A/NBP/2025"));
    EXPECT_EQ(serwer.paths(), (QList<QByteArray>{kKatalog, kTabela14}));
    // The row's key is remembered because the edit has to change this very row; the list, the form
    // and the final query are all checked against it.
    const int eurKurs =
        liczba(QStringLiteral("SELECT ID FROM KURSY_WALUT WHERE FK_WLT = %1 AND FK_TKR = %2 AND DATA = '2025-03-14'")
                   .arg(kEur)
                   .arg(kNbp));
    ASSERT_GT(eurKurs, 0);

    okno.KliknijElement(QStringLiteral("nbiWlt"));
    ASSERT_EQ(okno.cxPageControl1->count(), 1);
    auto *waluty = okno.cxPageControl1->currentWidget()->findChild<TfmWltLst *>();
    ASSERT_NE(waluty, nullptr);
    okno.show();
    // The position of EUR's key in the ID column is its row number in the list. The "Tabela
    // kursów" tab shows the rates of the focused currency, so the row has to be focused before the
    // tab is refreshed.
    waluty->tvMain->setFocusedRow(int(kolumna(*waluty, "ID").indexOf(QString::number(kEur))));
    QCoreApplication::processEvents();
    const int strona = waluty->pcDetails->indexOf(waluty->tsKursy);
    ASSERT_GE(strona, 0);
    TxfmListaZalezna *kursy = waluty->Zakladki->Lista(strona);
    ASSERT_NE(kursy, nullptr);
    waluty->Zakladki->Odswiez(strona);
    ASSERT_EQ(kolumna(*kursy, "ID"), QStringList{QString::number(eurKurs)});
    // The list shows the rate with a decimal comma, while the database text further down has a
    // point.
    EXPECT_EQ(kursy->tvMain->displayText(0, kursy->ZnajdzKolumne(QStringLiteral("KURS"))), u"4,123400");
    EXPECT_EQ(kolumna(*kursy, "NUMER_TABELI"), QStringList{QStringLiteral("051/A/NBP/2025")});
    // The download's rate, though the logged-in user ran it.
    EXPECT_EQ(kursy->tvMain->displayText(0, kursy->ZnajdzKolumne(QStringLiteral("DODANY_PRZEZ"))), u"System");
    zrzutOkna(&okno, "dic_spacer_kursy_nbp.png");

    // "Edytuj" on the downloaded rate: the question answered "Tak", a rate typed and saved.
    komunikaty.clear();
    komunikaty.expect(QStringLiteral("Kurs został dodany automatycznie na podstawie danych NBP. Czy kontynuować?"),
                      vyn::rtl::MessageAnswer::Yes);
    // The click on "Edytuj" does not return until the form is closed, so the steps are queued
    // beforehand and carried out while it is open. The answer to the question is likewise set
    // before the click.
    ModalDriver kierowca;
    QString tytul;
    kierowca.then([&tytul](QWidget *w) {
        auto *forma = qobject_cast<TfrKwlEdc *>(w);
        ASSERT_NE(forma, nullptr);
        tytul = forma->stxTytul->text();
        zrzutOkna(w, "dic_spacer_kurs_nbp_edycja.png");
    });
    // A rate typed over the downloaded one.
    kierowca
        .then([](QWidget *w) {
            // The field already holds the downloaded rate. Without the selection the typed text
            // would be mixed into it and not replace it.
            if (auto *kurs = ModalDriver::find(w, QStringLiteral("meKurs"))->findChild<QLineEdit *>())
                kurs->selectAll();
        })
        .type(QStringLiteral("meKurs"), QStringLiteral("4,2"))
        .press(QStringLiteral("btZatwierdz"));
    kursy->tvMain->setFocusedRow(0);
    QTest::mouseClick(kursy->sbEdytuj, Qt::LeftButton);
    // No step left over means that the form did open and each step ran; otherwise the checks below
    // could pass or fail for the wrong reason.
    EXPECT_EQ(kierowca.pending(), 0);
    EXPECT_EQ(tytul, QStringLiteral(" · EDYCJA KURSU · "));
    ASSERT_GE(komunikaty.count(), 1);
    EXPECT_EQ(komunikaty.texts().front(),
              QStringLiteral("Kurs został dodany automatycznie na podstawie danych NBP. Czy kontynuować?"));
    // The question is the one box of the whole edit, so saving raised no error or warning.
    EXPECT_EQ(komunikaty.count(), 1) << komunikaty.texts().join(u'\n').toStdString();
    // The edit changes the rate and keeps the table number and AUTOMAT 1, so the row still counts
    // as a downloaded one and would raise the question again.
    EXPECT_EQ(tekstZBazy(QStringLiteral("SELECT CAST(KURS AS VARCHAR(30)) || '|' || NUMER_TABELI || '|' || AUTOMAT "
                                        "FROM KURSY_WALUT WHERE ID = %1")
                             .arg(eurKurs)),
              QStringLiteral("4.200000|051/A/NBP/2025|1"));
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM KURSY_WALUT")), 6);
}

// Checks the computation by itself, without the server, the database or the fixture class.
TEST(KursNbp, ExactDecimalsRoundedHalfAwayFromZero)
{
    struct Przypadek
    {
        const char *kurs;
        const char *przelicznik;
        const char *wynik;   // null: skipped
    };
    // The seventh place decides: 1,0000005 goes up to 1,000001 and 1,00000049 stays at 1,000000. A
    // result that rounds to zero, as 0,0000004 does, is skipped. Leading zeros are allowed in the
    // factor, so "007" divides by 7 and 2,4 / 7 gives 0,342857. The largest rate taken has twelve
    // digits before the comma; its eighteen digits are more than a double holds exactly, so the
    // computation cannot go through one.
    const Przypadek przypadki[] = {
        {"1,3204", "100", "0,013204"},
        {"4,1234", "1", "4,123400"},
        {"3,9483", "100", "0,039483"},
        {"1", "3", "0,333333"},
        {"2", "3", "0,666667"},
        {"1,0000005", "1", "1,000001"},
        {"1,00000049", "1", "1,000000"},
        {"0,0000005", "1", "0,000001"},
        {"2,4000", "100", "0,024000"},
        {"2,4000", "10000", nullptr},
        {"2,4000", "100,5", nullptr},
        {"2,4000", "", "2,400000"},
        {"2,4000", "x", nullptr},
        {"2,4000", "1e2", nullptr},
        {"2,4000", "0,001", nullptr},
        {"2,4000", "99999999999999999999", nullptr},
        {"2,4000", "007", "0,342857"},
        {"2,4000", "0", nullptr},
        {"2,4000", "-1", nullptr},
        {"", "1", nullptr},
        {"0", "1", nullptr},
        {"0,0000", "1", nullptr},
        {"abc", "1", nullptr},
        {"4.1234", "1", nullptr},
        {"-4,1", "1", nullptr},
        {"0,0000004", "1", nullptr},
        {" 4,5 ", " 1 ", "4,500000"},
        {"999999999999,999999", "1", "999999999999,999999"},
        {"1000000000000", "1", nullptr},
        {"123456789012345678901", "1", nullptr},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(std::string(p.kurs) + " / " + p.przelicznik);
        const std::optional<QString> r =
            TabelaKursow::Kurs(QString::fromLatin1(p.kurs), QString::fromLatin1(p.przelicznik));
        if (p.wynik) {
            ASSERT_TRUE(r.has_value());
            EXPECT_EQ(*r, QLatin1String(p.wynik));
        } else {
            EXPECT_FALSE(r.has_value()) << r->toStdString();
        }
    }
}
