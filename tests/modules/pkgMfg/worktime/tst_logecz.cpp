// SPDX-License-Identifier: GPL-3.0-or-later
// The work-time registration logic on the database: its slots and error texts, the validation of a
// registration's moments against each other and the settled periods (also through its named
// function), the workstation's identification mode, presence by the newest card reading with the
// entry and exit readings, the activity lookup and the latest registration of a worker on a stage.
// Every check of a write reads through the test's own connection.

#include "AppIFZastepca.h"
#include "LogBezPraw.h"
#include "MessageRecorder.h"
#include "MfgTestSupport.h"
#include "uAppData.h"
#include "uAppLog.h"
#include "uLogEcz.h"
#include "uLogEil.h"
#include "uMfgSloty.h"
#include "uTarvoIF.h"
#include "uvynInterface.h"
#include "uvynParametry.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <memory>
#include <optional>

namespace logecz_test {

using namespace mfg_test;

// Looks the logic up in AppIF->Logs on each call, so it needs aplikacja() to have run, which the
// fixture's member sees to. An entry of another class fails the expectation here, which points at
// the registration rather than at the checks of the calling test.
LogEcz &logika()
{
    auto *log = dynamic_cast<LogEcz *>(AppIF->Logs.Val(IDX("MI_ECZ")));
    EXPECT_NE(log, nullptr);
    return *log;
}

// The tests compare whole message lists with these texts, so one changed letter or full stop in
// the program's wording fails them. SlotyIKomunikaty pins the same sentences again by code:
// kKoniec belongs to -201 and kRozliczony to -202.
const QString kRozliczony =
    QStringLiteral("Wybrany przedział czasowy przypada na okres rozliczony. Dalsza operacja nie jest możliwa.");
const QString kZlyStatus = QStringLiteral("Produkt posiada nieodpowiedni status do tego typu operacji.");
const QString kKoniec = QStringLiteral("Koniec pracy musi być późniejszy niż początek.");

// The readings' logic until the readings' plug-in is loaded beside this one: saves through the table.
class OdczytyZastepca : public vyn::test::LogBezPraw
{
public:
    OdczytyZastepca() : LogBezPraw(IDX("MI_ODC")) {}
    // The key is drawn through AppLog::GenId, so an entry or exit saved by the registration logic
    // gets a key of its own, by which ObecnoscWejscieIWyjscie reads the row back.
    QString NewPKValue() override { return AppLog::GenId(QStringLiteral("P_ODC_ID")); }
};

// As a member of the fixture it runs aplikacja() while the fixture is constructed, which
// GoogleTest does before SetUp. The registries and the database are therefore ready when SetUp
// sets the rights.
struct Aplikacja
{
    Aplikacja() { aplikacja(); }
};

class Rcp : public ::testing::Test
{
protected:
    // The rights are granted anew before each test, so a test that takes them away with
    // prawa(QString()) and stops half-way does not starve the next one.
    void SetUp() override { prawa(vyn::test::PrawaLogiki()); }
    void TearDown() override
    {
        // TearDown runs after a failed ASSERT as well. A settled period left behind would make
        // later tests refuse registrations dated inside it, and leftover workstation switches
        // would change the identification mode, so the whole table and the whole record are
        // emptied here rather than at the end of the tests.
        wykonaj(QStringLiteral("DELETE FROM ROZLICZENIA"));
        AppData->Stanowisko().clear();
    }
    Aplikacja m_aplikacja;
};

int pracownik(const QString &kod)
{
    // The key is drawn first and returned, as the tests build their statements and parameter maps
    // from it. The code goes between quotes in the SQL, so it must not contain an apostrophe.
    // Workers are not deleted by the tests, and each test uses codes of its own.
    const int id = liczba(QStringLiteral("SELECT NEXT VALUE FOR G_PRC_ID FROM RDB$DATABASE"));
    wykonaj(QStringLiteral("INSERT INTO PRACOWNICY (ID, KOD) VALUES (%1, '%2')").arg(id).arg(kod));
    return id;
}

// An order with one item of 10 and one stage with the given columns; removed with its registrations.
struct Etap
{
    // kolumny and wartosci are two parallel comma lists added to the stage's INSERT and must have
    // the same length and order. "EDYCJA_ILOSCI, ILOSC_CZYNNOSCI" with "0, 2" extends the column
    // list after KOD and the values after 'E-RCP'; with both empty the statement keeps its four
    // columns.
    explicit Etap(const QString &tag, const QString &kolumny = QString(), const QString &wartosci = QString())
    {
        zpr = liczba(QStringLiteral("SELECT NEXT VALUE FOR G_ZPR_ID FROM RDB$DATABASE"));
        // The document kind's key is looked up by its code inside the INSERT, so no fixed key is
        // assumed. Without a document 'ZPR' the SELECT yields no row and no order is written.
        wykonaj(QStringLiteral("INSERT INTO ZLECENIE_PRODUKCYJNE (ID, FK_MGZ, FK_DKM, FK_GPR, KOD) SELECT %1, 1, ID, "
                               "1, 'ZP-%2' FROM DOKUMENTY WHERE KOD = 'ZPR'")
                    .arg(zpr)
                    .arg(tag));
        poz = liczba(QStringLiteral("SELECT NEXT VALUE FOR G_ZPRPZ_ID FROM RDB$DATABASE"));
        wykonaj(QStringLiteral("INSERT INTO ZLECENIE_PRODUKCYJNE_POZYCJE (ID, FK_ZPR, NUMER_PARTII, ZPRPZ_ILOSC) "
                               "VALUES (%1, %2, 'P-%3', 10)")
                    .arg(poz)
                    .arg(zpr)
                    .arg(tag));
        id = liczba(QStringLiteral("SELECT NEXT VALUE FOR G_EPR_ID FROM RDB$DATABASE"));
        // The single arg() calls fill the lowest markers, %1 and %2. The last call passes two
        // strings at once, so %3 and %4 are replaced in one pass and text inserted for one is not
        // searched for the other. The leading comma is added here, so callers pass their lists
        // without it.
        wykonaj(
            QStringLiteral("INSERT INTO ETAPY_PRODUKCJI (ID, FK_ZPRPZ, FK_OTC, KOD%3) VALUES (%1, %2, 1, 'E-RCP'%4)")
                .arg(id)
                .arg(poz)
                .arg(kolumny.isEmpty() ? QString() : u", " + kolumny,
                     wartosci.isEmpty() ? QString() : u", " + wartosci));
    }
    // Children go before their parents: registrations, stage, item, order. The registrations are
    // sought by order because a search by stage would miss one whose FK_ECZ_EPR a test has set to
    // NULL. Assignments of workers are not touched, so the tests that add them delete them while
    // the stage still exists.
    ~Etap()
    {
        wykonaj(QStringLiteral("DELETE FROM ETAPY_CZASY WHERE FK_ECZ_ZPR = %1").arg(zpr));
        wykonaj(QStringLiteral("DELETE FROM ETAPY_PRODUKCJI WHERE ID = %1").arg(id));
        wykonaj(QStringLiteral("DELETE FROM ZLECENIE_PRODUKCYJNE_POZYCJE WHERE ID = %1").arg(poz));
        wykonaj(QStringLiteral("DELETE FROM ZLECENIE_PRODUKCYJNE WHERE ID = %1").arg(zpr));
    }
    // The destructor deletes rows by the stored keys, so a copy going out of scope would remove
    // the order from under the original.
    Etap(const Etap &) = delete;
    Etap &operator=(const Etap &) = delete;
    // A closed registration of the worker starting at that moment; its key.
    int rejestracja(int pracownik, const char *start) const
    {
        const int ecz = liczba(QStringLiteral("SELECT NEXT VALUE FOR G_ECZ_ID FROM RDB$DATABASE"));
        // The database works out the stop from the same text: arg() replaces both uses of %4, so a
        // start at 08:00 closes at 09:00. Tests that need a gap or an overlap count on this one
        // hour.
        wykonaj(QStringLiteral("INSERT INTO ETAPY_CZASY (ID, FK_ECZ_PRC, FK_ECZ_EPR, DATA_START, DATA_STOP) VALUES "
                               "(%1, %2, %3, '%4', DATEADD(1 HOUR TO TIMESTAMP '%4'))")
                    .arg(ecz)
                    .arg(pracownik)
                    .arg(id)
                    .arg(QLatin1String(start)));
        return ecz;
    }
    // Keys of the order, the item and the stage, drawn in that order by the constructor and put
    // into the tests' own statements.
    int zpr = 0;
    int poz = 0;
    int id = 0;
};

// Pins what callers address by number or name: the slot numbers, the texts of the logic's own
// error codes, the route of other codes to a named function, and the registration of the
// settled-period function.
TEST_F(Rcp, SlotyIKomunikaty)
{
    const int sloty[] = {sloty::ecz::kStop,
                         sloty::ecz::kSzukajKod,
                         sloty::ecz::kSprawdzOdczyt,
                         sloty::ecz::kSzukajCzynnosci,
                         sloty::ecz::kIloscWstrzymanych,
                         sloty::ecz::kStopPracownicy,
                         sloty::ecz::kStopGrupy,
                         sloty::ecz::kCzytnik,
                         sloty::ecz::kRejestrujCzasPracyOrazIlosci,
                         sloty::ecz::kCzyOstatniEczPracownika,
                         sloty::ecz::kWstrzymajCzasPracyPracownikowEtapu,
                         sloty::ecz::kWznowWszystkieWstrzymaneEczDlaPracownika};
    // The position in the array is the expected slot number, so a slot inserted in the middle of
    // the enumeration fails here even though it compiles. The bound 12 is the array's length and
    // has to grow with it.
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(sloty[i], i);
    for (int k : sloty)
        EXPECT_TRUE(logika().MaOperacje(k)) << k;
    const std::pair<int, const char *> teksty[] = {
        {-201, "Koniec pracy musi być późniejszy niż początek."},
        {-202, "Wybrany przedział czasowy przypada na okres rozliczony. Dalsza operacja nie jest możliwa."},
        {-203, "Nie można usunąć rekordu RCP dla etapu zakończonego."},
        {-204, "Nie można edytować rekordu RCP dla etapu zakończonego."},
        {-205, "Nie można edytować ilości RCP."},
        {-101, ""},
    };
    for (const auto &[kod, tekst] : teksty)
        EXPECT_EQ(logika().ListaBledow(kod, QString()), QString::fromUtf8(tekst)) << kod;
    // Another code: the stored-procedure message of the registry's named function (the main
    // program's, stood in for here).
    const QString komunikatySP = QStringLiteral("Komunikaty_Bledow_Procedur_Skladowanych");
    // The name must be free, because the test inserts its own function and deletes it again
    // further down; a function already there would be lost to later tests.
    ASSERT_FALSE(IF->Funkcje.Exs(komunikatySP));
    IF->Funkcje.Ins(komunikatySP, [](TvynParametry *p) {
        return QVariant(QStringLiteral("SP ") + p->Val(QStringLiteral("NUMER"), QVariant()).toString());
    });
    // -1730 is not among the codes above, so it goes through the named function and comes back as
    // "SP -1730". -101 stays empty even while that function is registered, so it is answered by
    // the logic and not passed on.
    EXPECT_EQ(logika().ListaBledow(-1730, QString()), QStringLiteral("SP -1730"));
    EXPECT_EQ(logika().ListaBledow(-101, QString()), QString());
    IF->Funkcje.Del(komunikatySP);
    EXPECT_TRUE(IF->Funkcje.Exs(QStringLiteral("Ecz_Data_w_okresie_nie_rozliczonym")));
    // Two keys drawn in a row must differ by one, which holds as long as nothing else draws from
    // the same source between the two calls.
    const int a = logika().NewPKValue().toInt();
    EXPECT_GT(a, 0);
    EXPECT_EQ(logika().NewPKValue().toInt(), a + 1);
}

// The order of the steps carries the meaning: the first table runs while ROZLICZENIA is empty,
// then two periods are inserted and the second table runs against them. The same checker serves
// both, so a difference in result comes from the periods.
TEST_F(Rcp, WalidacjaIOkresyRozliczone)
{
    struct Przypadek
    {
        const char *start;
        const char *stop;
        bool pomin;
        int wynik;
        QString komunikat;
    };
    // Without a settled period every date passes; the order of the moments is checked unless skipped.
    const Przypadek bezOkresu[] = {
        {"2020-01-01 08:00:00", "2020-01-01 08:00:00", false, 1, {}},
        {"2020-01-01 08:00:00", "2020-01-01 07:59:59", false, -201, kKoniec},
        {"2020-01-01 08:00:00", "2020-01-01 07:59:59", true, 1, {}},
        {"2020-01-01 08:00:00", "_@NULL", false, 1, {}},
        {"2020-01-01 08:00:00", "", false, 1, {}},
        {"", "", false, 1, {}},
    };
    // A settled period ending 2026-03-31: its last day is refused, also when skipped; the next passes.
    const Przypadek zOkresem[] = {
        {"2026-03-31 23:00:00", "", false, 0, kRozliczony},
        {"2026-03-31 23:00:00", "", true, 0, kRozliczony},
        {"2026-02-10 08:00:00", "2026-02-10 09:00:00", false, 0, kRozliczony},
        {"2026-04-01 00:00:00", "2026-04-01 00:00:00", false, 1, {}},
        {"2026-04-01 08:00:00", "2026-04-01 07:00:00", false, -201, kKoniec},
    };
    // Runs one case: turns its texts into what a form would hand over, calls SprawdzPoprawnosc and
    // compares both the result and the messages shown. The recorder is local, so messages of one
    // case cannot leak into the next. An expected empty komunikat means that nothing at all may be
    // shown.
    const auto sprawdz = [](const Przypadek &c) {
        SCOPED_TRACE(QStringLiteral("%1 / %2 / %3")
                         .arg(QLatin1String(c.start), QLatin1String(c.stop))
                         .arg(c.pomin)
                         .toStdString());
        MessageRecorder komunikaty{MessageRecorder::Expecting};
        // The tables hold moments in one fixed notation, while the logic takes the program's own
        // date text, hence the parse and DateTimeToStr. An empty start does not parse to a moment,
        // so it is put back as an empty string just below.
        TAppMapa w{{QStringLiteral("DATA_START"),
                    vyn::rtl::DateTimeToStr(
                        QDateTime::fromString(QLatin1String(c.start), QStringLiteral("yyyy-MM-dd HH:mm:ss")))},
                   {QStringLiteral("DATA_STOP"), QLatin1String(c.stop)}};
        if (QLatin1String(c.start).isEmpty())
            w[QStringLiteral("DATA_START")] = QString();
        // A stop that parses is converted like the start. "_@NULL" and the empty text do not parse
        // and therefore reach the logic as written, which is the point of those cases: both count
        // as no stop, so the order of the moments is not judged.
        const QDateTime stop = QDateTime::fromString(QLatin1String(c.stop), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        if (stop.isValid())
            w[QStringLiteral("DATA_STOP")] = vyn::rtl::DateTimeToStr(stop);
        QString pole;
        // The last argument skips the comparison of the two moments. A stop one second before the
        // start gives -201 without it and 1 with it. It does not skip the settled-period test, as
        // the case on the last day of March shows by giving 0 either way.
        EXPECT_EQ(logika().SprawdzPoprawnosc(QStringLiteral("0"), &w, pole, false, c.pomin), c.wynik);
        EXPECT_EQ(komunikaty.texts(), c.komunikat.isEmpty() ? QStringList() : QStringList{c.komunikat});
    };
    for (const Przypadek &c : bezOkresu)
        sprawdz(c);
    // Two adjoining periods are entered, February and March. The case in February falls into the
    // older one, so a date before the newest period's first day is refused too, while midnight of
    // the first of April is already free.
    wykonaj(QStringLiteral("INSERT INTO ROZLICZENIA (ID, DATA_OD, DATA_DO) VALUES (NEXT VALUE FOR G_RZL_ID, "
                           "'2026-02-01', '2026-02-28')"));
    wykonaj(QStringLiteral("INSERT INTO ROZLICZENIA (ID, DATA_OD, DATA_DO) VALUES (NEXT VALUE FOR G_RZL_ID, "
                           "'2026-03-01', '2026-03-31')"));
    for (const Przypadek &c : zOkresem)
        sprawdz(c);

    // The named function: silent with BRAK_KOMUNIKATU "1", the current moment for an empty DATA.
    const auto funkcja = [](const QString &data, const char *cicho) {
        // DATA comes as date text and the switch as "0" or "1", the way a caller of the registry
        // passes them. The result is true when the date lies outside the settled periods.
        TvynParametry p(QStringLiteral("DATA"), data);
        p.Ins(QStringLiteral("BRAK_KOMUNIKATU"), QString::fromLatin1(cicho));
        return IF->F(QStringLiteral("Ecz_Data_w_okresie_nie_rozliczonym"), &p).toBool();
    };
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    // The same date is refused twice, first silently and then aloud. The recorder is not cleared
    // in between, so the single text found afterwards must come from the second call.
    EXPECT_FALSE(funkcja(vyn::rtl::DateToStr(QDate(2026, 3, 31)), "1"));
    EXPECT_TRUE(komunikaty.texts().isEmpty());
    EXPECT_FALSE(funkcja(vyn::rtl::DateToStr(QDate(2026, 3, 31)), "0"));
    EXPECT_EQ(komunikaty.texts(), QStringList{kRozliczony});
    // An empty DATA stands for the current moment, so the expected value is worked out from
    // today's date instead of being fixed: true once the last settled day has passed.
    EXPECT_EQ(funkcja(QString(), "1"), QDate::currentDate() > QDate(2026, 3, 31));
}

// Three switches give five modes. Worker alone is 1, worker and work centre 2, all three 3, none
// 0. Any other combination, such as the work centre without the worker ("010") or worker and
// groups without the work centre ("101"), is 4.
TEST_F(Rcp, WarunkiStanowiska)
{
    const std::pair<const char *, int> przypadki[] = {
        {"000", 0}, {"100", 1}, {"110", 2}, {"111", 3}, {"010", 4}, {"011", 4}, {"001", 4}, {"101", 4},
    };
    for (const auto &[przelaczniki, tryb] : przypadki) {
        // This is the live workstation record, not a copy, so the logic sees the switches at once.
        // Each pass overwrites all three keys, hence no clearing between cases.
        TAppMapa &s = AppData->Stanowisko();
        s[QStringLiteral("ZGODNOSC_PRACOWNIKA")] = QString(QLatin1Char(przelaczniki[0]));
        s[QStringLiteral("ZGODNOSC_GNIAZDA")] = QString(QLatin1Char(przelaczniki[1]));
        s[QStringLiteral("NIEZGODNOSC_GRUP_PRACOWNIKOW")] = QString(QLatin1Char(przelaczniki[2]));
        EXPECT_EQ(logika().SprawdzWarunkiStanowiska(), tryb) << przelaczniki;
    }
    AppData->Stanowisko().clear();
    // With the keys missing the mode is the same as with three zeros, so an empty workstation
    // record must not count as an invalid combination.
    EXPECT_EQ(logika().SprawdzWarunkiStanowiska(), 0);
}

TEST_F(Rcp, ObecnoscWejscieIWyjscie)
{
    auto odczyty = std::make_unique<OdczytyZastepca>();
    // The replacement holds a bare pointer to the logic. odczyty is declared before it and so is
    // destroyed after it, which keeps the pointer valid for as long as the replacement lasts.
    Zastepca<decltype(AppIF->Logs), TLog *> zastepca(AppIF->Logs, IDX("MI_ODC"), odczyty.get());
    const int a = pracownik(QStringLiteral("RCP-OBECNY"));
    // Asks for presence through the numbered slot, with the worker's key as the id argument. 1
    // means that his newest reading is an entry; 0 also covers a worker without any reading.
    const auto obecny = [&]() { return logika().Operacja(sloty::ecz::kSprawdzOdczyt, nullptr, nullptr, a, nullptr); };
    const QString ile = QStringLiteral("SELECT COUNT(*) FROM ODCZYTY WHERE FK_ODC_PRC = %1").arg(a);
    EXPECT_EQ(obecny(), 0);
    EXPECT_EQ(logika().WyjsciePracownikaZPracy(QString::number(a)), 0) << "no exit of an absent worker";
    const int wejscie = logika().WejsciePracownikaDoPracy(QString::number(a));
    EXPECT_GT(wejscie, 0);
    // TYP 0 is an entry and 1 an exit. The statements below and the alternation test in
    // niezmienniki rely on the same two values.
    EXPECT_EQ(liczba(QStringLiteral("SELECT TYP FROM ODCZYTY WHERE ID = %1").arg(wejscie)), 0);
    EXPECT_EQ(obecny(), 1);
    EXPECT_EQ(logika().WejsciePracownikaDoPracy(QString::number(a)), 0) << "a second entry writes none";
    EXPECT_EQ(liczba(ile), 1);
    // Two readings of one second keep the order they were written in.
    wykonaj(QStringLiteral("INSERT INTO ODCZYTY (ID, KOD_RJS, KOD_KRT, FK_ODC_PRC, TYP, DATACZAS_RJS) VALUES "
                           "(NEXT VALUE FOR G_ODC_ID, ' ', ' ', %1, 1, '2030-01-01 10:00:00')")
                .arg(a));
    // Exit and entry carry the same second, so the moment alone cannot tell which is newest and
    // the higher key decides. The entry written last makes him present; the further exit in that
    // second, with a still higher key, makes him absent again.
    wykonaj(QStringLiteral("INSERT INTO ODCZYTY (ID, KOD_RJS, KOD_KRT, FK_ODC_PRC, TYP, DATACZAS_RJS) VALUES "
                           "(NEXT VALUE FOR G_ODC_ID, ' ', ' ', %1, 0, '2030-01-01 10:00:00')")
                .arg(a));
    EXPECT_EQ(obecny(), 1);
    wykonaj(QStringLiteral("INSERT INTO ODCZYTY (ID, KOD_RJS, KOD_KRT, FK_ODC_PRC, TYP, DATACZAS_RJS) VALUES "
                           "(NEXT VALUE FOR G_ODC_ID, ' ', ' ', %1, 1, '2030-01-01 10:00:00')")
                .arg(a));
    EXPECT_EQ(obecny(), 0);
    // The worker's key arrives as text. One that is not a plain number is answered with 0, like an
    // absent or unknown worker, and no message or exception is expected.
    EXPECT_EQ(logika().WejsciePracownikaDoPracy(QStringLiteral("0) OR (1=1")), 0);
    wykonaj(QStringLiteral("DELETE FROM ODCZYTY WHERE FK_ODC_PRC = %1").arg(a));
}

TEST_F(Rcp, CzynnoscIOstatniaRejestracja)
{
    const int czn = liczba(QStringLiteral("SELECT NEXT VALUE FOR G_CZN_ID FROM RDB$DATABASE"));
    wykonaj(QStringLiteral("INSERT INTO CZYNNOSCI (ID, KOD, OPIS) VALUES (%1, 'CZ-RCP', 'Szlifowanie')").arg(czn));
    struct Przypadek
    {
        QString szukana;
        int wynik;
        QString kod;
    };
    const Przypadek przypadki[] = {
        {QString::number(czn), 1, QStringLiteral("CZ-RCP")},
        {QStringLiteral("999999"), 0, {}},
        {QStringLiteral("1 OR 1=1"), 0, {}},
    };
    for (const Przypadek &c : przypadki) {
        TAppMapa p{{QStringLiteral("SZUKANA_CZYNNOSC"), c.szukana}};
        // OPIS is filled in beforehand to show how results are merged: a found activity adds KOD,
        // which was missing, but does not replace the caller's "stoi" with its own 'Szlifowanie'.
        // When nothing is found KOD stays absent and reads as empty.
        TAppMapa wynik{{QStringLiteral("OPIS"), QStringLiteral("stoi")}};
        EXPECT_EQ(logika().Operacja(sloty::ecz::kSzukajCzynnosci, &p, nullptr, 0, &wynik), c.wynik)
            << c.szukana.toStdString();
        EXPECT_EQ(AppLog::vynValue(&wynik, QStringLiteral("KOD")), c.kod);
        EXPECT_EQ(wynik[QStringLiteral("OPIS")], QStringLiteral("stoi")) << "an existing key stays";
    }
    wykonaj(QStringLiteral("DELETE FROM CZYNNOSCI WHERE ID = %1").arg(czn));

    // The latest of a worker's registrations on a stage by its start.
    const int a = pracownik(QStringLiteral("RCP-OSTATNI"));
    const Etap etap(QStringLiteral("RCP-OST"));
    // The two registrations start at 08:00 and 12:00 on the same stage, so asking about the first
    // gives 0 and about the second 1. Keys that match no registration, 0 and 999999, give 0
    // instead of an error.
    const int pierwsza = etap.rejestracja(a, "2030-02-01 08:00:00");
    const int druga = etap.rejestracja(a, "2030-02-01 12:00:00");
    const auto ostatnia = [](const QString &ecz) {
        TAppMapa p{{QStringLiteral("ECZ_ID"), ecz}};
        return logika().Operacja(sloty::ecz::kCzyOstatniEczPracownika, &p, nullptr, 0, nullptr);
    };
    EXPECT_EQ(ostatnia(QString::number(pierwsza)), 0);
    EXPECT_EQ(ostatnia(QString::number(druga)), 1);
    EXPECT_EQ(ostatnia(QStringLiteral("0")), 0);
    EXPECT_EQ(ostatnia(QStringLiteral("999999")), 0);
}

// The quantities' logic until it comes with its own form: saves through the table.
class IlosciZastepca : public vyn::test::LogBezPraw
{
public:
    IlosciZastepca() : LogBezPraw(IDX("MI_EIL")) {}
    // Quantity rows saved by the registration logic take their key from here, and that key is what
    // the terminal's quantity operation returns to its caller.
    QString NewPKValue() override { return AppLog::GenId(QStringLiteral("P_EIL_ID")); }
};

// Shows when stopping asks for a quantity and an activity. The dialog opens when the stage's
// EDYCJA_ILOSCI is 1 or when it is 0 with more than one activity per piece (0/2). It stays closed
// for 0/1 and for 2/5.
TEST_F(Rcp, IloscICzynnoscZatrzymania)
{
    QStringList okna;
    // Replaces the dialog's opener for the length of the test: it notes the EDYCJA_ILOSCI it was
    // given and answers as if 3 pieces and activity 7 had been entered and confirmed.
    Zastepca<decltype(AppIF->Dialogs), TDialogOpener> okno(
        AppIF->Dialogs, IDX("DI_EPR_ILOSC"), [&](TAppMapa *w, TAppMapa *p, QWidget *) {
            okna << AppLog::vynValue(p, QStringLiteral("EDYCJA_ILOSCI"));
            (*w)[QStringLiteral("ILOSC")] = QStringLiteral("3");
            (*w)[QStringLiteral("CZN_ID")] = QStringLiteral("7");
            return 1;
        });
    struct Przypadek
    {
        const char *edycja;
        const char *czynnosci;
        bool okno;
    };
    const Przypadek przypadki[] = {
        {"0", "1", false},
        {"0", "2", true},
        {"1", "0", true},
        {"2", "5", false},
    };
    for (const Przypadek &c : przypadki) {
        SCOPED_TRACE(QStringLiteral("%1/%2").arg(QLatin1String(c.edycja), QLatin1String(c.czynnosci)).toStdString());
        const Etap etap(QStringLiteral("RCP-ILE"), QStringLiteral("EDYCJA_ILOSCI, ILOSC_CZYNNOSCI"),
                        QStringLiteral("%1, %2").arg(QLatin1String(c.edycja), QLatin1String(c.czynnosci)));
        okna.clear();
        TAppMapa wynik;
        EXPECT_EQ(logika().EdycjaIlosciOrazCzynnosci(QString::number(etap.id), &wynik, nullptr), 1);
        // The dialog is given "1" in both cases that open it, although the stage in the 0/2 case
        // holds 0, so the parameter is not simply the column's value. Without the dialog the call
        // still succeeds and returns zeros for both the quantity and the activity.
        EXPECT_EQ(okna, c.okno ? QStringList{QStringLiteral("1")} : QStringList());
        EXPECT_EQ(wynik[QStringLiteral("ILOSC")], c.okno ? QStringLiteral("3") : QStringLiteral("0"));
        EXPECT_EQ(wynik[QStringLiteral("CZN_ID")], c.okno ? QStringLiteral("7") : QStringLiteral("0"));
    }
}

// Where a quantity goes depends on the worker's registrations on the stage: the later of two gets
// it, a stage without work time gets a new registration to hang it on, and a stage that records
// work time refuses it when he has none.
TEST_F(Rcp, RejestracjaIlosciNaRejestracjiPracownika)
{
    auto ilosci = std::make_unique<IlosciZastepca>();
    Zastepca<decltype(AppIF->Logs), TLog *> zastepca(AppIF->Logs, IDX("MI_EIL"), ilosci.get());
    const int a = pracownik(QStringLiteral("RCP-ILOSC"));
    const int czn = liczba(QStringLiteral("SELECT NEXT VALUE FOR G_CZN_ID FROM RDB$DATABASE"));
    wykonaj(QStringLiteral("INSERT INTO CZYNNOSCI (ID, KOD) VALUES (%1, 'CZ-RCP-IL')").arg(czn));
    struct Przypadek
    {
        const char *opis;
        int rejestrujCzas;
        int rejestracji;   // the worker's registrations on the stage before
        const char *ilosc;
        bool czynnosc;
        int wynik;           // 0, 1, or -1 for a quantity row's key
        const char *obraz;   // after: "quantity@registration-number activity" of the stage's quantity rows
    };
    const Przypadek przypadki[] = {
        {"zero on a registration", 1, 1, "0", false, 1, ""},
        {"no activity", 1, 1, "4", false, -1, "4@1 -"},
        {"with an activity", 1, 1, "2.5", true, -1, "2.5@1 c"},
        {"the later of two", 1, 2, "6", false, -1, "6@2 -"},
        {"no work time, no registration", 0, 0, "5", false, -1, "5@new -"},
        {"work time, no registration", 1, 0, "5", false, 0, ""},
        {"not a number", 1, 1, "dużo", false, 0, ""},
    };
    for (const Przypadek &c : przypadki) {
        SCOPED_TRACE(c.opis);
        const Etap etap(QStringLiteral("RCP-EIL"), QStringLiteral("REJESTRUJ_CZAS_PRACY"),
                        QString::number(c.rejestrujCzas));
        QList<int> rejestracje;
        // The registrations start at 08:00 and 12:00 and are remembered in this order, so the
        // numbers 1 and 2 in the expected picture mean the earlier and the later one.
        for (int i = 0; i < c.rejestracji; ++i)
            rejestracje << etap.rejestracja(a, i == 0 ? "2030-03-01 08:00:00" : "2030-03-01 12:00:00");
        TAppMapa p{{QStringLiteral("EPR_ID"), QString::number(etap.id)},
                   {QStringLiteral("FK_PRC"), QString::number(a)},
                   {QStringLiteral("FK_ZPRPZ"), QString::number(etap.poz)},
                   {QStringLiteral("ILOSC"), vyn::rtl::FloatToStr(QString::fromLatin1(c.ilosc).toDouble())},
                   {QStringLiteral("CZN_ID"), c.czynnosc ? QString::number(czn) : QStringLiteral("0")}};
        // Numbers travel in the program's own decimal notation through FloatToStr. A text that
        // reads as 0 without being "0" is no number, so here it replaces the converted value;
        // "dużo" would otherwise reach the logic as a harmless zero and the case would test
        // nothing.
        if (QString::fromLatin1(c.ilosc).toDouble() == 0 && QLatin1String(c.ilosc) != u"0")
            p[QStringLiteral("ILOSC")] = QString::fromUtf8(c.ilosc);
        const int wynik = logika().Operacja(sloty::ecz::kRejestrujCzasPracyOrazIlosci, &p, nullptr, 0, nullptr);
        if (c.wynik < 0) {
            // The key of a new row cannot be known in advance. The stage is fresh in every pass,
            // so the highest quantity key under it is the row just written.
            EXPECT_EQ(wynik,
                      liczba(QStringLiteral("SELECT MAX(I.ID) FROM ETAPY_ILOSCI I JOIN ETAPY_CZASY C ON C.ID = "
                                            "I.FK_EIL_ECZ WHERE C.FK_ECZ_EPR = %1")
                                 .arg(etap.id)));
        } else {
            EXPECT_EQ(wynik, c.wynik);
        }
        QStringList obraz;
        // Every quantity of the stage becomes one text, "amount@registration-key activity", joined
        // by semicolons. A quantity of 4 on registration 57 without an activity reads "4.0@57 -";
        // the loop below turns that into "4@1 -" when 57 was the first one made here.
        const QString wiersze =
            wartosc(QStringLiteral("SELECT LIST(CAST(CAST(I.ILOSC AS NUMERIC(18,1)) AS VARCHAR(20)) || '@' || C.ID || "
                                   "' ' || IIF(I.FK_EIL_CZN IS NULL, '-', 'c'), ';') FROM ETAPY_ILOSCI I JOIN "
                                   "ETAPY_CZASY C ON C.ID = I.FK_EIL_ECZ WHERE C.FK_ECZ_EPR = %1")
                        .arg(etap.id))
                .toString();
        for (QString w : wiersze.split(u';', Qt::SkipEmptyParts)) {
            // The space is part of the pattern, so key 5 does not match inside "@57 ". A key that
            // belongs to none of the prepared registrations keeps its digits and is renamed "@new"
            // afterwards, which tells a registration made by the call from those that were there
            // before.
            for (int i = 0; i < rejestracje.size(); ++i)
                w.replace(u'@' + QString::number(rejestracje[i]) + u' ', QStringLiteral("@%1 ").arg(i + 1));
            if (!w.contains(QStringLiteral("@1 ")) && !w.contains(QStringLiteral("@2 ")))
                w.replace(QRegularExpression(QStringLiteral("@\\d+ ")), QStringLiteral("@new "));
            w.replace(QStringLiteral(".0@"), QStringLiteral("@"));
            obraz << w;
        }
        EXPECT_EQ(obraz.join(u';'), QLatin1String(c.obraz));
        // The registration's quantity follows its rows.
        EXPECT_EQ(
            liczba(QStringLiteral("SELECT COUNT(*) FROM ETAPY_CZASY C WHERE C.FK_ECZ_EPR = %1 AND C.ILOSC <> "
                                  "COALESCE((SELECT SUM(I.ILOSC) FROM ETAPY_ILOSCI I WHERE I.FK_EIL_ECZ = C.ID), 0)")
                       .arg(etap.id)),
            0);
    }
    wykonaj(QStringLiteral("DELETE FROM CZYNNOSCI WHERE ID = %1").arg(czn));
}

// Suspending and resuming: one worker's products, every worker of a stage (after the workers dialog).
TEST_F(Rcp, WstrzymanieIWznowienie)
{
    MessageRecorder komunikaty{MessageRecorder::Expecting};   // a failing statement is shown, not waited on
    QStringList okna;
    // The dialog's answer is captured by reference, so changing this variable between the steps
    // changes what the next opening returns: 0 is a cancelled dialog, 1 a confirmed one.
    int odpowiedz = 1;
    Zastepca<decltype(AppIF->Dialogs), TDialogOpener> okno(
        AppIF->Dialogs, IDX("DI_PRC_TRM"), [&](TAppMapa *, TAppMapa *p, QWidget *) {
            okna << AppLog::vynValue(p, QStringLiteral("EPR_ID")) + u':'
                    + AppLog::vynValue(p, QStringLiteral("PRC_ID"));
            return odpowiedz;
        });
    const int a = pracownik(QStringLiteral("RCP-W-A"));
    const int b = pracownik(QStringLiteral("RCP-W-B"));
    const Etap etap(QStringLiteral("RCP-WST"), QStringLiteral("REJESTRUJ_CZAS_PRACY"), QStringLiteral("1"));
    for (int prc : {a, b})
        wykonaj(
            QStringLiteral("INSERT INTO PRZYDZIAL_PRACOWNIKOW (ID, FK_PPR_PRC, FK_PPR_EPR, FK_PPR_ZPRPZ, FK_PPR_ZPR) "
                           "VALUES (NEXT VALUE FOR G_PPR_ID, %1, %2, %3, %4)")
                .arg(prc)
                .arg(etap.id)
                .arg(etap.poz)
                .arg(etap.zpr));
    const QString e = QString::number(etap.id);
    // Counts one worker's registrations on the stage that have no stop. The suspension counter in
    // the logic is checked separately, so the two views of the same rows have to agree.
    const auto otwarte = [&](int prc) {
        return liczba(QStringLiteral("SELECT COUNT(*) FROM ETAPY_CZASY WHERE FK_ECZ_EPR = %1 AND FK_ECZ_PRC = %2 AND "
                                     "DATA_STOP IS NULL")
                          .arg(etap.id)
                          .arg(prc));
    };
    // The start is put an hour back so that closing at the current moment leaves a measurable
    // time: CZAS must come out near 1, and the check below asks for more than 0.9. No key is
    // given, so the database supplies it.
    const auto otworz = [&](int prc) {
        wykonaj(QStringLiteral("INSERT INTO ETAPY_CZASY (FK_ECZ_PRC, FK_ECZ_EPR, DATA_START) VALUES (%1, %2, "
                               "DATEADD(-1 HOUR TO CURRENT_TIMESTAMP))")
                    .arg(prc)
                    .arg(etap.id));
    };
    otworz(a);
    EXPECT_EQ(logika().WstrzymajCzasPracyPracownika(QString::number(a), e), 1);
    EXPECT_EQ(otwarte(a), 0);
    EXPECT_GT(
        wartosc(QStringLiteral("SELECT MAX(CZAS) FROM ETAPY_CZASY WHERE FK_ECZ_EPR = %1").arg(etap.id)).toDouble(),
        0.9);
    EXPECT_EQ(logika().WstrzymajCzasPracyPracownika(QString::number(a), e), 1) << "nothing open is no error";
    // After the suspension his one product counts as suspended. Limiting the same question to a
    // work centre the stage does not stand at gives 0, and after the resume the count falls back
    // to 0 while one registration is open again.
    TAppMapa p{{QStringLiteral("ID_PRC"), QString::number(a)}};
    EXPECT_EQ(logika().Operacja(sloty::ecz::kIloscWstrzymanych, &p, nullptr, 0, nullptr), 1);
    TAppMapa inneGniazdo{{QStringLiteral("ID_PRC"), QString::number(a)},
                         {QStringLiteral("ID_GPD"), QStringLiteral("999999")}};
    EXPECT_EQ(logika().Operacja(sloty::ecz::kIloscWstrzymanych, &inneGniazdo, nullptr, 0, nullptr), 0);
    EXPECT_EQ(logika().Operacja(sloty::ecz::kWznowWszystkieWstrzymaneEczDlaPracownika, &p, nullptr, 0, nullptr), 1);
    EXPECT_EQ(otwarte(a), 1);
    EXPECT_EQ(logika().Operacja(sloty::ecz::kIloscWstrzymanych, &p, nullptr, 0, nullptr), 0);

    // The stage's workers: A finishing it is not shown; B asks the dialog, which decides.
    otworz(b);
    TAppMapa etapu{{QStringLiteral("EPR_ID"), e}, {QStringLiteral("PRC_ID_NIE_POKAZUJ"), QString::number(a)}};
    // Both workers have an open registration now. A is the one finishing, so his key is passed to
    // the dialog to be left out. With the dialog cancelled the operation answers 0 and both
    // registrations stay open; confirmed, it closes both, A's included.
    odpowiedz = 0;
    EXPECT_EQ(logika().Operacja(sloty::ecz::kWstrzymajCzasPracyPracownikowEtapu, &etapu, nullptr, 0, nullptr), 0);
    EXPECT_EQ(okna, QStringList{e + u':' + QString::number(a)});
    EXPECT_EQ(otwarte(a) + otwarte(b), 2);
    odpowiedz = 1;
    EXPECT_EQ(logika().Operacja(sloty::ecz::kWstrzymajCzasPracyPracownikowEtapu, &etapu, nullptr, 0, nullptr), 1);
    EXPECT_EQ(otwarte(a) + otwarte(b), 0);
    okna.clear();
    // With A alone on the stage there is nobody to show besides the finishing worker, so the
    // dialog is skipped and his registration is closed at once.
    otworz(a);
    EXPECT_EQ(logika().Operacja(sloty::ecz::kWstrzymajCzasPracyPracownikowEtapu, &etapu, nullptr, 0, nullptr), 1);
    EXPECT_TRUE(okna.isEmpty()) << "only the finishing worker: nothing to show";
    EXPECT_EQ(otwarte(a), 0);
    otworz(b);
    // This switch suppresses the dialog even though B is working and nobody is marked as hidden;
    // his registration is closed without a question.
    TAppMapa bezListy{{QStringLiteral("EPR_ID"), e},
                      {QStringLiteral("NIE_POKAZUJ_LISTY_PRACOWNIKOW"), QStringLiteral("1")}};
    EXPECT_EQ(logika().Operacja(sloty::ecz::kWstrzymajCzasPracyPracownikowEtapu, &bezListy, nullptr, 0, nullptr), 1);
    EXPECT_TRUE(okna.isEmpty());
    EXPECT_EQ(otwarte(b), 0);
    wykonaj(QStringLiteral("DELETE FROM PRZYDZIAL_PRACOWNIKOW WHERE FK_PPR_EPR = %1").arg(etap.id));

    // A stage that registers no work time: nothing to suspend.
    const Etap bezCzasu(QStringLiteral("RCP-WST0"), QStringLiteral("REJESTRUJ_CZAS_PRACY"), QStringLiteral("0"));
    // The answer is 1 and not 0, because 0 would read as a cancelled dialog and stop the caller,
    // while a stage without work time merely has nothing to close.
    TAppMapa zero{{QStringLiteral("EPR_ID"), QString::number(bezCzasu.id)}};
    EXPECT_EQ(logika().Operacja(sloty::ecz::kWstrzymajCzasPracyPracownikowEtapu, &zero, nullptr, 0, nullptr), 1);
    EXPECT_EQ(LogEcz::StatusOperacjiTerminala(1, 2, 0), 2);
    EXPECT_EQ(LogEcz::StatusOperacjiTerminala(0, 2, 1), 1);
    EXPECT_TRUE(komunikaty.texts().isEmpty()) << komunikaty.texts().join(u'|').toStdString();
}

// The work-time invariants of the workers after every step of a history (read from the test's connection):
// one open registration per worker and stage, CZAS the hours between start and stop (to within the
// column's four decimals: the divisor's six keep the reference exact enough), ILOSC the sum
// of its quantities, readings alternating entry and exit from an entry, nothing open on a finished stage.
void niezmienniki(const QString &krok, const QString &pracownicy)
{
    SCOPED_TRACE(krok.toStdString());
    // The condition is shared by several statements and begins with a space so that it can follow
    // WHERE or AND directly. The last statement puts an alias in front of it, "C.", and therefore
    // trims that space first.
    const QString ich = QStringLiteral(" FK_ECZ_PRC IN (%1)").arg(pracownicy);
    // The inner SELECT keeps worker and stage pairs that have more than one registration without a
    // stop, so the count is 0 when the rule holds. Each check below is built in the same way,
    // counting the rows that break a rule.
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM (SELECT FK_ECZ_PRC, FK_ECZ_EPR FROM ETAPY_CZASY WHERE "
                                    "DATA_STOP IS NULL AND%1 GROUP BY 1, 2 HAVING COUNT(*) > 1)")
                         .arg(ich)),
              0);
    // An open registration must carry a time of 0. For a closed one, 20 minutes are 1200 /
    // 3600.000000 = 0.333333 against a stored 0.3333; the difference of 0.000033 passes the limit
    // of 0.0001, while one second too many (0.00028) does not.
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM ETAPY_CZASY WHERE%1 AND ABS(CZAS - IIF(DATA_STOP IS NULL, 0, "
                                    "DATEDIFF(SECOND FROM DATA_START TO DATA_STOP) / 3600.000000)) > 0.0001")
                         .arg(ich)),
              0);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM ETAPY_CZASY C WHERE%1 AND C.ILOSC <> COALESCE((SELECT "
                                    "SUM(I.ILOSC) FROM ETAPY_ILOSCI I WHERE I.FK_EIL_ECZ = C.ID), 0)")
                         .arg(ich)),
              0);
    // LAG puts each reading beside the worker's previous one, in order of moment and then key. The
    // types 0, 1, 0 pass. Two equal neighbours are counted, and so is a first reading that is not
    // an entry, since it has no predecessor and TYP other than 0.
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM (SELECT TYP, LAG(TYP) OVER (PARTITION BY FK_ODC_PRC ORDER BY "
                                    "DATACZAS_RJS, ID) AS POPRZEDNI FROM ODCZYTY WHERE FK_ODC_PRC IN (%1)) WHERE TYP = "
                                    "POPRZEDNI OR (POPRZEDNI IS NULL AND TYP <> 0)")
                         .arg(pracownicy)),
              0);
    // A finished stage must have no registration without a stop, whoever finished it. This catches
    // a stop that closes the finishing worker and leaves a colleague running.
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM ETAPY_CZASY C JOIN ETAPY_PRODUKCJI E ON E.ID = C.FK_ECZ_EPR "
                                    "WHERE C.%1 AND E.ZAKONCZONY = 1 AND C.DATA_STOP IS NULL")
                         .arg(ich.trimmed())),
              0);
}

// Assigns the worker to the stage and returns the assignment's key. Terminal calls name their
// product by this key as PPR_ID, which is why the tests can pass 0 as the worker: both worker and
// stage follow from the assignment.
int przydzial(int prc, const Etap &etap)
{
    const int id = liczba(QStringLiteral("SELECT NEXT VALUE FOR G_PPR_ID FROM RDB$DATABASE"));
    wykonaj(QStringLiteral("INSERT INTO PRZYDZIAL_PRACOWNIKOW (ID, FK_PPR_PRC, FK_PPR_EPR, FK_PPR_ZPRPZ, FK_PPR_ZPR) "
                           "VALUES (%1, %2, %3, %4, %5)")
                .arg(id)
                .arg(prc)
                .arg(etap.id)
                .arg(etap.poz)
                .arg(etap.zpr));
    return id;
}

// A worker's day at the terminal: entry, start, a refused second start, suspension, resume, a second
// worker on the running stage, stops rolled back by either dialog, the stop that finishes the stage
// (the other worker's registration closed, the labels printed) and the end of work.
TEST_F(Rcp, HistoriaTerminala)
{
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    auto odczyty = std::make_unique<OdczytyZastepca>();
    Zastepca<decltype(AppIF->Logs), TLog *> zastepcaOdczytow(AppIF->Logs, IDX("MI_ODC"), odczyty.get());
    auto ilosci = std::make_unique<IlosciZastepca>();
    Zastepca<decltype(AppIF->Logs), TLog *> zastepcaIlosci(AppIF->Logs, IDX("MI_EIL"), ilosci.get());
    int iloscOdpowiedz = 1;
    // The quantity 10 is written whether the dialog is confirmed or cancelled, so a cancelled stop
    // must be recognised by the dialog's result; a logic that looked at the map alone would book
    // the 10.
    Zastepca<decltype(AppIF->Dialogs), TDialogOpener> oknoIlosci(
        AppIF->Dialogs, IDX("DI_EPR_ILOSC"), [&](TAppMapa *w, TAppMapa *, QWidget *) {
            (*w)[QStringLiteral("ILOSC")] = QStringLiteral("10");
            return iloscOdpowiedz;
        });
    QStringList pracownicyOkna;
    int pracownicyOdpowiedz = 1;
    Zastepca<decltype(AppIF->Dialogs), TDialogOpener> oknoPracownikow(
        AppIF->Dialogs, IDX("DI_PRC_TRM"), [&](TAppMapa *, TAppMapa *p, QWidget *) {
            pracownicyOkna << AppLog::vynValue(p, QStringLiteral("PRC_ID"));
            return pracownicyOdpowiedz;
        });
    QStringList wydruki;
    Zastepca<decltype(AppIF->Prints), TPrintOpener> drukarka(
        AppIF->Prints, IDX("PI_NSR"), [&](int id, int indeks, const QString &, QWidget *, TAppMapa *p, TAppMapa *) {
            // Packs one print request into one text: item key, the list it belongs to, key field,
            // print template and preview switch. The later check can then compare the number of
            // requests and their contents in a single step.
            wydruki << QStringLiteral("%1/%2/%3/%4/%5")
                           .arg(id)
                           .arg(indeks == IDX("MI_NSR") ? QStringLiteral("NSR") : QString::number(indeks))
                           .arg(AppLog::vynValue(p, QStringLiteral("_@FK_FIELD")),
                                AppLog::vynValue(p, QStringLiteral("_@WSC_ID")),
                                AppLog::vynValue(p, QStringLiteral("PODGLAD")));
            return 1;
        });
    AppData->Stanowisko()[QStringLiteral("ID")] = QStringLiteral("1");
    // With "2" labels are printed after any stop that finishes a stage. The value 77 below is
    // there to be found again as _@WSC_ID in the print request, which proves that it came from the
    // workstation record.
    AppData->Stanowisko()[QStringLiteral("DRUKUJ_AUTOMATYCZNIE")] = QStringLiteral("2");
    AppData->Stanowisko()[QStringLiteral("FK_KMP_WSC")] = QStringLiteral("77");

    const int a = pracownik(QStringLiteral("RCP-HIST-A"));
    const int b = pracownik(QStringLiteral("RCP-HIST-B"));
    const Etap etap(QStringLiteral("RCP-HIST"), QStringLiteral("REJESTRUJ_CZAS_PRACY, EDYCJA_ILOSCI"),
                    QStringLiteral("1, 1"));
    // An item at status 1 is refused by the stage procedure, as StartIWznowienieBezRejestracji
    // shows, so without this the history would end at its first start.
    wykonaj(QStringLiteral("UPDATE ZLECENIE_PRODUKCYJNE_POZYCJE SET STATUS = 2 WHERE ID = %1").arg(etap.poz));
    const QString oboje = QStringLiteral("%1, %2").arg(a).arg(b);
    const int pprA = przydzial(a, etap);
    const int pprB = przydzial(b, etap);
    // Sends an add the way the terminal does: KONTEKST "WEJDZ" is the login of a worker, "PRD"
    // works on the product of the assignment, where START "1" starts it and "0" resumes it. The
    // worker goes into the second map and is 0 when the assignment names him.
    const auto dodaj = [&](const char *kontekst, const char *start, int ppr, int prc) {
        TAppMapa p{{QStringLiteral("KONTEKST"), QLatin1String(kontekst)},
                   {QStringLiteral("START"), QLatin1String(start)},
                   {QStringLiteral("PPR_ID"), QString::number(ppr)}};
        TAppMapa w{{QStringLiteral("FK_ECZ_PRC"), QString::number(prc)}};
        return logika().Dodaj(&p, &w, nullptr);
    };
    // The counterpart for leaving and stopping: with "PRD", STOP "0" suspends the worker's
    // registration and "1" stops with a quantity, which opens the dialogs. "WYJDZ" ends his work
    // and takes the worker's key instead of an assignment.
    const auto stop = [&](const char *kontekst, int ppr, int prc, const char *zatrzymaj, TAppMapa *wynik = nullptr) {
        TAppMapa p{{QStringLiteral("KONTEKST"), QLatin1String(kontekst)},
                   {QStringLiteral("PPR_ID"), QString::number(ppr)},
                   {QStringLiteral("FK_ECZ_PRC"), QString::number(prc)},
                   {QStringLiteral("STOP"), QLatin1String(zatrzymaj)}};
        return logika().Operacja(sloty::ecz::kStop, &p, nullptr, 0, wynik);
    };
    const auto rejestracji = [&](int prc, bool otwarte) {
        return liczba(QStringLiteral("SELECT COUNT(*) FROM ETAPY_CZASY WHERE FK_ECZ_EPR = %1 AND FK_ECZ_PRC = %2%3")
                          .arg(etap.id)
                          .arg(prc)
                          .arg(otwarte ? QStringLiteral(" AND DATA_STOP IS NULL") : QString()));
    };
    const QString odczytyA = QStringLiteral("SELECT COUNT(*) FROM ODCZYTY WHERE FK_ODC_PRC = %1").arg(a);
    // Reads started, finished and finished quantity as one text: "1/0/0" is a running stage,
    // "1/1/10" one finished with ten pieces.
    const QString stanEtapu =
        QStringLiteral("SELECT ROZPOCZETY || '/' || ZAKONCZONY || '/' || CAST(ILOSC_ZAKONCZONA AS INTEGER) FROM "
                       "ETAPY_PRODUKCJI WHERE ID = %1")
            .arg(etap.id);
    const QString ilosciEtapu = QStringLiteral("SELECT COUNT(*) FROM ETAPY_ILOSCI I JOIN ETAPY_CZASY C ON C.ID = "
                                               "I.FK_EIL_ECZ WHERE C.FK_ECZ_EPR = %1")
                                    .arg(etap.id);

    // The login: one entry, a second writes none.
    EXPECT_EQ(dodaj("WEJDZ", "0", 0, a), 0);
    // A login returns 0 because it creates a reading and no registration, so the result cannot
    // tell the first entry from the repeated one; the count of readings below does.
    EXPECT_EQ(dodaj("WEJDZ", "0", 0, a), 0);
    EXPECT_EQ(liczba(odczytyA), 1);
    niezmienniki(QStringLiteral("entry"), oboje);

    // The start of a stage not started: the stage procedure starts it, one open registration.
    const int pierwsza = dodaj("PRD", "1", pprA, 0);
    EXPECT_EQ(
        pierwsza,
        liczba(QStringLiteral("SELECT ID FROM ETAPY_CZASY WHERE FK_ECZ_EPR = %1 AND FK_ECZ_PRC = %2 AND DATA_STOP "
                              "IS NULL")
                   .arg(etap.id)
                   .arg(a)));
    EXPECT_EQ(wartosc(stanEtapu).toString(), QStringLiteral("1/0/0"));
    EXPECT_EQ(liczba(QStringLiteral("SELECT FK_PRC_ROZPOCZECIE FROM ETAPY_PRODUKCJI WHERE ID = %1").arg(etap.id)), a);
    niezmienniki(QStringLiteral("start"), oboje);

    // Started already: the status refusal, nothing written.
    komunikaty.clear();
    EXPECT_EQ(dodaj("PRD", "1", pprA, 0), 0);
    EXPECT_EQ(komunikaty.texts(), QStringList{kZlyStatus});
    // The refusal closes itself after three seconds, so a worker at the terminal need not dismiss
    // it.
    EXPECT_EQ(komunikaty.messages().value(0).autoCloseSeconds, 3);
    EXPECT_EQ(rejestracji(a, false), 1);

    // Suspended: his registration closed now, an hour after its start.
    wykonaj(QStringLiteral("UPDATE ETAPY_CZASY SET DATA_START = DATEADD(-1 HOUR TO DATA_START) WHERE ID = %1")
                .arg(pierwsza));
    // The start has just been moved an hour back, so the closed registration must show at least
    // that hour; without the move its time would be a fraction of a second and would prove
    // nothing.
    EXPECT_EQ(stop("PRD", pprA, 0, "0"), 1);
    EXPECT_EQ(rejestracji(a, true), 0);
    EXPECT_GT(wartosc(QStringLiteral("SELECT CZAS FROM ETAPY_CZASY WHERE ID = %1").arg(pierwsza)).toDouble(), 0.99);
    niezmienniki(QStringLiteral("suspend"), oboje);

    // Resumed: a second registration open.
    EXPECT_GT(dodaj("PRD", "0", pprA, 0), pierwsza);
    EXPECT_EQ(rejestracji(a, false), 2);
    EXPECT_EQ(rejestracji(a, true), 1);
    niezmienniki(QStringLiteral("resume"), oboje);

    // B on the running stage: a registration without the procedure (which would mark the stage's user).
    wykonaj(QStringLiteral("UPDATE ETAPY_PRODUKCJI SET UZT_ID = 0 WHERE ID = %1").arg(etap.id));
    // The stage's user was set to 0 beforehand as a marker. The stage procedure would overwrite
    // it, so finding 0 afterwards shows that joining a running stage bypasses the procedure and
    // adds a registration.
    EXPECT_GT(dodaj("PRD", "1", pprB, 0), 0);
    EXPECT_EQ(rejestracji(b, true), 1);
    EXPECT_EQ(liczba(QStringLiteral("SELECT UZT_ID FROM ETAPY_PRODUKCJI WHERE ID = %1").arg(etap.id)), 0);
    niezmienniki(QStringLiteral("second worker"), oboje);

    // A stop whose workers dialog is cancelled, and one whose quantity dialog is: nothing stays.
    pracownicyOdpowiedz = 0;
    // The quantity is entered first and would finish the stage, so B, who still works, has to be
    // confirmed in the workers dialog. Cancelling there undoes the quantity already booked. The
    // call still answers 1, which is why the checks go to the rows and not to the result.
    EXPECT_EQ(stop("PRD", pprA, 0, "1"), 1);
    EXPECT_EQ(pracownicyOkna, QStringList{QString::number(a)});
    EXPECT_EQ(liczba(ilosciEtapu), 0);
    EXPECT_EQ(wartosc(stanEtapu).toString(), QStringLiteral("1/0/0"));
    EXPECT_EQ(rejestracji(a, true) + rejestracji(b, true), 2);
    EXPECT_TRUE(wydruki.isEmpty());
    niezmienniki(QStringLiteral("stop, workers cancelled"), oboje);
    pracownicyOkna.clear();
    iloscOdpowiedz = 0;
    // Cancelled at the quantity the stop answers 0, and the workers dialog is not reached, which
    // shows the order of the two dialogs.
    EXPECT_EQ(stop("PRD", pprA, 0, "1"), 0);
    EXPECT_TRUE(pracownicyOkna.isEmpty());
    EXPECT_EQ(liczba(ilosciEtapu), 0);
    EXPECT_EQ(rejestracji(a, true) + rejestracji(b, true), 2);

    // The stop with 10 of 10: the quantity on A's newest registration, the stage finished, B closed, labels.
    iloscOdpowiedz = 1;
    pracownicyOdpowiedz = 1;
    komunikaty.clear();
    EXPECT_EQ(stop("PRD", pprA, 0, "1"), 1);
    EXPECT_EQ(pracownicyOkna, QStringList{QString::number(a)});
    // Writes each quantity of the stage as "amount@A" when it hangs on A's registration with the
    // highest key, and with "?" otherwise. He has two registrations by now, the suspended and the
    // resumed one, so "10@A" proves that the resumed one got the pieces.
    EXPECT_EQ(wartosc(QStringLiteral("SELECT LIST(CAST(I.ILOSC AS INTEGER) || '@' || IIF(C.ID = (SELECT MAX(X.ID) FROM "
                                     "ETAPY_CZASY X WHERE X.FK_ECZ_EPR = C.FK_ECZ_EPR AND X.FK_ECZ_PRC = %2), 'A', "
                                     "'?')) FROM ETAPY_ILOSCI I JOIN ETAPY_CZASY C ON C.ID = I.FK_EIL_ECZ WHERE "
                                     "C.FK_ECZ_EPR = %1")
                          .arg(etap.id)
                          .arg(a))
                  .toString(),
              QStringLiteral("10@A"));
    EXPECT_EQ(wartosc(stanEtapu).toString(), QStringLiteral("1/1/10"));
    EXPECT_EQ(rejestracji(a, true) + rejestracji(b, true), 0);
    // One request for the order item, with the list's name, the key field, template 77 and no
    // preview. A second request, or one per worker, would make the lists differ.
    EXPECT_EQ(wydruki, QStringList{QStringLiteral("%1/NSR/ID/77/0").arg(etap.poz)});
    EXPECT_TRUE(komunikaty.texts().isEmpty()) << komunikaty.texts().join(u'|').toStdString();
    niezmienniki(QStringLiteral("stop"), oboje);

    // The end of work: his started product elsewhere suspended, an exit, WYJSCIE in the results.
    const Etap inny(QStringLiteral("RCP-HIST2"), QStringLiteral("REJESTRUJ_CZAS_PRACY"), QStringLiteral("1"));
    przydzial(a, inny);
    wykonaj(QStringLiteral("INSERT INTO ETAPY_CZASY (FK_ECZ_PRC, FK_ECZ_EPR) VALUES (%1, %2)").arg(a).arg(inny.id));
    TAppMapa wynik;
    // Leaving closes whatever he has open on other stages before the exit is written, so the
    // registration on the second stage must have a stop afterwards. WYJSCIE in the result map
    // tells the caller that an exit was recorded.
    EXPECT_EQ(stop("WYJDZ", 0, a, "0", &wynik), 1);
    EXPECT_EQ(wynik[QStringLiteral("WYJSCIE")], QStringLiteral("1"));
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM ETAPY_CZASY WHERE FK_ECZ_EPR = %1 AND DATA_STOP IS NULL")
                         .arg(inny.id)),
              0);
    EXPECT_EQ(liczba(odczytyA), 2);
    niezmienniki(QStringLiteral("exit"), oboje);
    TAppMapa znowu;
    // He is already out, so the call succeeds but writes no reading and leaves the result map
    // empty. The result alone does not reveal whether an exit took place.
    EXPECT_EQ(stop("WYJDZ", 0, a, "0", &znowu), 1);
    EXPECT_TRUE(znowu.empty()) << "an absent worker gets no exit";

    wykonaj(QStringLiteral("DELETE FROM PRZYDZIAL_PRACOWNIKOW WHERE FK_PPR_EPR IN (%1, %2)").arg(etap.id).arg(inny.id));
    wykonaj(QStringLiteral("DELETE FROM ODCZYTY WHERE FK_ODC_PRC IN (%1, %2)").arg(a).arg(b));
}

// Piecework groups at the terminal: a group's login enters its present members only once each, its
// start carries the group (a key that is no group above 0 is not written), and the end of the day of
// workers or of groups (a shared member handled once); empty lists are refused in a plain message.
TEST_F(Rcp, GrupyIKoniecDnia)
{
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    auto odczyty = std::make_unique<OdczytyZastepca>();
    Zastepca<decltype(AppIF->Logs), TLog *> zastepcaOdczytow(AppIF->Logs, IDX("MI_ODC"), odczyty.get());
    const int a = pracownik(QStringLiteral("RCP-GR-A"));
    const int b = pracownik(QStringLiteral("RCP-GR-B"));
    const int c = pracownik(QStringLiteral("RCP-GR-C"));
    // Creates a piecework group with the listed members and returns its key. The tests delete the
    // groups by key at the end.
    const auto grupa = [](const QString &kod, std::initializer_list<int> czlonkowie) {
        const int id = liczba(QStringLiteral("SELECT NEXT VALUE FOR G_AGR_ID FROM RDB$DATABASE"));
        wykonaj(QStringLiteral("INSERT INTO AKORDY_GRUPY (ID, KOD) VALUES (%1, '%2')").arg(id).arg(kod));
        for (int prc : czlonkowie)
            wykonaj(QStringLiteral("INSERT INTO AKORDY_PRACOWNICY (ID, FK_APR_AGR, FK_APR_PRC) VALUES (NEXT VALUE FOR "
                                   "G_APR_ID, %1, %2)")
                        .arg(id)
                        .arg(prc));
        return id;
    };
    // b belongs to both groups, so a list naming both holds four memberships but three people. The
    // end-of-day table uses that to tell whether a shared member is handled once.
    const int g1 = grupa(QStringLiteral("RCP-G1"), {a, b});
    const int g2 = grupa(QStringLiteral("RCP-G2"), {b, c});
    const auto wejdz = [&](int prc) {
        TAppMapa p{{QStringLiteral("KONTEKST"), QStringLiteral("WEJDZ")},
                   {QStringLiteral("START"), QStringLiteral("0")}};
        TAppMapa w{{QStringLiteral("FK_ECZ_PRC"), QString::number(prc)}};
        return logika().Dodaj(&p, &w, nullptr);
    };
    const auto odczytow = [&](int prc) {
        return liczba(QStringLiteral("SELECT COUNT(*) FROM ODCZYTY WHERE FK_ODC_PRC = %1").arg(prc));
    };
    // A group of three of whom one is present: the login enters the other two.
    const int g3 = grupa(QStringLiteral("RCP-G3"), {a, b, c});
    wejdz(b);
    // b has entered already, so this pass over all three members adds entries for a and c and none
    // for b: three readings in total, not four.
    for (int prc : {a, b, c})
        wejdz(prc);
    EXPECT_EQ(odczytow(a) + odczytow(b) + odczytow(c), 3) << "two entries besides the present one";

    // The group's start carries the group; keys that name no group are not written.
    const Etap etap(QStringLiteral("RCP-GR"), QStringLiteral("REJESTRUJ_CZAS_PRACY"), QStringLiteral("1"));
    const int ppr = liczba(QStringLiteral("SELECT NEXT VALUE FOR G_PPR_ID FROM RDB$DATABASE"));
    wykonaj(QStringLiteral("INSERT INTO PRZYDZIAL_PRACOWNIKOW (ID, FK_PPR_PRC, FK_PPR_EPR, FK_PPR_ZPRPZ, FK_PPR_ZPR) "
                           "VALUES (%1, %2, %3, %4, %5)")
                .arg(ppr)
                .arg(a)
                .arg(etap.id)
                .arg(etap.poz)
                .arg(etap.zpr));
    // The stage is marked as started, so each start below only adds a registration, as for a
    // second worker on a running stage, and the status of the item, which this test leaves alone,
    // does not matter.
    wykonaj(QStringLiteral("UPDATE ETAPY_PRODUKCJI SET ROZPOCZETY = 1 WHERE ID = %1").arg(etap.id));
    // The left value is the group key as sent, the right one what the registration must hold, with
    // "-" for NULL. Zero, empty, negative or non-numeric keys do not stop the start; the
    // registration is written without a group.
    const std::pair<QString, QString> grupy[] = {
        {QString::number(g1), QString::number(g1)},
        {QStringLiteral("0"), QStringLiteral("-")},
        {QString(), QStringLiteral("-")},
        {QStringLiteral("-5"), QStringLiteral("-")},
        {QStringLiteral("1 OR 1=1"), QStringLiteral("-")},
    };
    for (const auto &[klucz, zapisana] : grupy) {
        SCOPED_TRACE(klucz.toStdString());
        TAppMapa p{{QStringLiteral("KONTEKST"), QStringLiteral("PRD")},
                   {QStringLiteral("START"), QStringLiteral("1")},
                   {QStringLiteral("PPR_ID"), QString::number(ppr)},
                   {QStringLiteral("FK_ECZ_AGR"), klucz}};
        TAppMapa w{{QStringLiteral("FK_ECZ_PRC"), QStringLiteral("0")}};
        const int ecz = logika().Dodaj(&p, &w, nullptr);
        ASSERT_GT(ecz, 0);
        EXPECT_EQ(wartosc(QStringLiteral("SELECT COALESCE(CAST(FK_ECZ_AGR AS VARCHAR(12)), '-') FROM ETAPY_CZASY WHERE "
                                         "ID = %1")
                              .arg(ecz))
                      .toString(),
                  zapisana);
        // One worker may have one open registration per stage, so the row of this pass has to go
        // before the next start.
        wykonaj(QStringLiteral("DELETE FROM ETAPY_CZASY WHERE ID = %1").arg(ecz));
    }
    wykonaj(QStringLiteral("DELETE FROM PRZYDZIAL_PRACOWNIKOW WHERE ID = %1").arg(ppr));

    // The end of the day: every listed worker who is present leaves, each once.
    struct Przypadek
    {
        int slot;
        const char *klucz;
        QString lista;
        int wynik;
        QStringList komunikat;
    };
    // The cases build on each other. The three workers are present at first, so both groups
    // together send out 3 people; the group and the worker list that follow find nobody left and
    // answer 0 without a message. An empty list also gives 0 but names the parameter that is
    // missing.
    const Przypadek przypadki[] = {
        {sloty::ecz::kStopGrupy, "ID_AGR_LST", QStringLiteral("%1,%2").arg(g1).arg(g2), 3, {}},
        {sloty::ecz::kStopGrupy, "ID_AGR_LST", QString::number(g1), 0, {}},
        {sloty::ecz::kStopPracownicy, "ID_PRC_LST", QStringLiteral("%1,%2").arg(a).arg(c), 0, {}},
        {sloty::ecz::kStopGrupy, "ID_AGR_LST", QString(), 0, {QStringLiteral("Brak wymaganego parametru ID_AGR_LST")}},
        {sloty::ecz::kStopPracownicy,
         "ID_PRC_LST",
         QString(),
         0,
         {QStringLiteral("Brak wymaganego parametru ID_PRC_LST")}},
    };
    for (const Przypadek &c : przypadki) {
        SCOPED_TRACE(c.lista.toStdString());
        komunikaty.clear();
        TAppMapa p{{QLatin1String(c.klucz), c.lista}};
        EXPECT_EQ(logika().Operacja(c.slot, &p, nullptr, 0, nullptr), c.wynik);
        EXPECT_EQ(komunikaty.texts(), c.komunikat);
    }
    // Three entries and three exits make six. A shared member handled twice would give seven
    // readings, or break the count of 3 returned above.
    EXPECT_EQ(odczytow(a) + odczytow(b) + odczytow(c), 6) << "one exit each";
    wejdz(a);
    // The list has a space after the comma, so the keys must be accepted in that form too. a has
    // come back and c has not, hence one exit.
    TAppMapa lista{{QStringLiteral("ID_PRC_LST"), QStringLiteral("%1, %2").arg(a).arg(c)}};
    EXPECT_EQ(logika().Operacja(sloty::ecz::kStopPracownicy, &lista, nullptr, 0, nullptr), 1) << "C is out already";

    // The reader dialog gets the caller's parameters; a label request for no item prints nothing.
    TAppMapa czytnik;
    Zastepca<decltype(AppIF->Dialogs), TDialogOpener> okno(AppIF->Dialogs, IDX("DI_NSR3"),
                                                           [&](TAppMapa *w, TAppMapa *p, QWidget *) {
                                                               // Returning 7 for an empty map makes two things
                                                               // visible at once: the dialog's own result is passed
                                                               // through unchanged, and the caller's parameters
                                                               // arrive in the second map and not in the result
                                                               // map.
                                                               czytnik = *p;
                                                               return w->empty() ? 7 : 0;
                                                           });
    TAppMapa p{{QStringLiteral("PRC_ID"), QString::number(a)}};
    EXPECT_EQ(logika().Operacja(sloty::ecz::kCzytnik, &p, nullptr, 0, nullptr), 7);
    EXPECT_EQ(czytnik, p);
    int wydrukow = 0;
    Zastepca<decltype(AppIF->Prints), TPrintOpener> drukarka(
        AppIF->Prints, IDX("PI_NSR"),
        [&](int, int, const QString &, QWidget *, TAppMapa *, TAppMapa *) { return ++wydrukow; });
    logika().DrukujNsr(5, 0, nullptr, false);
    EXPECT_EQ(wydrukow, 0);

    wykonaj(QStringLiteral("DELETE FROM ODCZYTY WHERE FK_ODC_PRC IN (%1, %2, %3)").arg(a).arg(b).arg(c));
    wykonaj(QStringLiteral("DELETE FROM AKORDY_GRUPY WHERE ID IN (%1, %2, %3)").arg(g1).arg(g2).arg(g3));
}

// The code search at the terminal and the assignment of the product found, one table over the
// workstation's switches (in its record and in KOMPUTERY, which the identification procedure reads),
// the product's holders and the operator's answers; assignments read from the test's connection.
TEST_F(Rcp, SzukanieKoduIPrzydzial)
{
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    const QString komunikatySP = QStringLiteral("Komunikaty_Bledow_Procedur_Skladowanych");
    // The refusals expected below carry texts looked up from stored-procedure codes, so the real
    // function is registered for the length of the test and removed at the end.
    IF->Funkcje.Ins(komunikatySP, &TvynTarvoIF::Komunikaty_Bledow_Procedur_Skladowanych);
    const auto nowy = [](const char *generator) {
        return liczba(QStringLiteral("SELECT NEXT VALUE FOR %1 FROM RDB$DATABASE").arg(QLatin1String(generator)));
    };
    // The chain that makes a worker eligible is built from scratch: a worker group, a work centre
    // type that refers to it, a work centre of that type, and further down worker a in the same
    // group.
    const int gpr = nowy("G_GPR_ID");
    wykonaj(QStringLiteral("INSERT INTO GRUPY_PRACOWNIKOW (ID, KOD) VALUES (%1, 'GPR-RCP-KOD')").arg(gpr));
    const int tgn = nowy("G_TGN_ID");
    wykonaj(
        QStringLiteral("INSERT INTO TYPY_GNIAZD (ID, FK_GPC, KOD) VALUES (%1, %2, 'TGN-RCP-KOD')").arg(tgn).arg(gpr));
    const int gpd = nowy("G_GPRD_ID");
    wykonaj(QStringLiteral("INSERT INTO GNIAZDA_PRODUKCYJNE (ID, KOD, FK_TGN) VALUES (%1, 'GPD-RCP-KOD', %2)")
                .arg(gpd)
                .arg(tgn));
    const int kmp = liczba(QStringLiteral("SELECT GEN_ID(G_KMP_ID, 1) FROM RDB$DATABASE"));
    wykonaj(
        QStringLiteral("INSERT INTO KOMPUTERY (ID, KOD, NAZWA_KOMPUTERA, AUTOODSWIEZANIE, PORT_NAME, BAUD_RATE, "
                       "UZT_ID, TYP_STANOWISKA) VALUES (%1, 'KMP-RCP-KOD', 'kmp-rcp-kod', 0, 'COM1', 'R_9600', 0, 0)")
            .arg(kmp));
    const int a = pracownik(QStringLiteral("RCP-KOD-A"));
    wykonaj(QStringLiteral("UPDATE PRACOWNICY SET FK_GPR = %1 WHERE ID = %2").arg(gpr).arg(a));
    // This worker is left out of the group and serves as the other holder of the product in the
    // cases that ask whether to take it over.
    const int inny = pracownik(QStringLiteral("RCP-KOD-O"));
    const int agr = nowy("G_AGR_ID");
    wykonaj(QStringLiteral("INSERT INTO AKORDY_GRUPY (ID, KOD) VALUES (%1, 'RCP-KOD-G')").arg(agr));
    // A serial number on items at 2 whose stages stand at the work centre (or at none).
    const auto produkt = [&](const QString &kod, const Etap &etap, bool naGniezdzie) {
        // Creates the serial number and ties the order item to it, raising the item to status 2,
        // the one Przydziel accepts. With naGniezdzie false the stage is left without a work
        // centre, so the code is found but the procedure has nothing to assign.
        const int nsr = nowy("G_NSR_ID");
        wykonaj(QStringLiteral("INSERT INTO NUMERY_SERYJNE (ID, NUMER_SERYJNY) VALUES (%1, '%2')").arg(nsr).arg(kod));
        wykonaj(QStringLiteral("UPDATE ZLECENIE_PRODUKCYJNE_POZYCJE SET STATUS = 2, FK_NSR = %1 WHERE ID = %2")
                    .arg(nsr)
                    .arg(etap.poz));
        if (naGniezdzie)
            wykonaj(QStringLiteral("UPDATE ETAPY_PRODUKCJI SET FK_GPD = %1 WHERE ID = %2").arg(gpd).arg(etap.id));
        return nsr;
    };
    const Etap etap(QStringLiteral("RCP-KOD"));
    const int nsr = produkt(QStringLiteral("RCP-KOD-1"), etap, true);
    const Etap gdzieIndziej(QStringLiteral("RCP-KOD3"));
    produkt(QStringLiteral("RCP-KOD-3"), gdzieIndziej, false);
    const Etap dwa1(QStringLiteral("RCP-KOD2A")), dwa2(QStringLiteral("RCP-KOD2B"));
    // Two items end up with the same serial number: produkt ties the first, the statement below
    // the second. Searching that code is the ambiguous case and must answer -1922.
    const int podwojny = produkt(QStringLiteral("RCP-KOD-2"), dwa1, true);
    wykonaj(QStringLiteral("UPDATE ZLECENIE_PRODUKCYJNE_POZYCJE SET STATUS = 2, FK_NSR = %1 WHERE ID = %2")
                .arg(podwojny)
                .arg(dwa2.poz));

    using vyn::rtl::MessageAnswer;
    const QString kNikt = QStringLiteral("Produkt nie jest przypisany do żadnego pracownika. Czy przydzielić?");
    const QString kInny = QStringLiteral("Produkt jest aktulanie przypisany do innego pracownika. Czy przydzielić?");
    const QString kNieUprawniony =
        QStringLiteral("Nie można zmienić etapu produkcji, ponieważ zalogowany pracownik na tym terminalu nie jest "
                       "uprawniony do obsługi żadnego etapu produkcji.");
    struct Przypadek
    {
        const char *opis;
        const char *kod;
        const char *przelaczniki;   // ZGODNOSC_PRACOWNIKA, ZGODNOSC_GNIAZDA, NIEZGODNOSC_GRUP_PRACOWNIKOW
        bool gniazdo;               // the terminal's work centre chosen
        bool grupa;                 // a piecework group's terminal
        int trzyma;                 // the product's holder before: 0 none, else the worker
        std::vector<MessageAnswer> odpowiedzi;
        int wynik;
        QStringList teksty;
        int przydzialow;   // A's assignments of origin 2 after
    };
    // Read each row as switches, holder and answers leading to a result: 2 for an unknown code, 1
    // for a product the worker may work on, 0 for a declined or failed assignment, 3 when the
    // worker is not entitled to it. A product he already holds gives 1 without a question and
    // without a new assignment.
    const Przypadek przypadki[] = {
        {"unknown code", "RCP-BRAK", "000", true, false, 0, {}, 2, {}, 0},
        {"a code on two items",
         "RCP-KOD-2",
         "000",
         true,
         false,
         0,
         {},
         -1922,
         {QStringLiteral("Brak możliwości jednoznacznej identyfikacji numeru seryjnego.")},
         0},
        {"unassigned, Nie", "RCP-KOD-1", "000", true, false, 0, {MessageAnswer::No}, 0, {kNikt}, 0},
        {"unassigned, Tak", "RCP-KOD-1", "000", true, false, 0, {MessageAnswer::Yes}, 1, {kNikt}, 1},
        {"another's, Nie", "RCP-KOD-1", "000", true, false, inny, {MessageAnswer::No}, 0, {kInny}, 0},
        {"another's, Tak", "RCP-KOD-1", "000", true, false, inny, {MessageAnswer::Yes}, 1, {kInny}, 1},
        {"his own", "RCP-KOD-1", "000", true, false, a, {}, 1, {}, 0},
        {"worker conformity, held", "RCP-KOD-1", "100", true, false, a, {}, 1, {}, 0},
        {"worker conformity, not held",
         "RCP-KOD-1",
         "100",
         true,
         false,
         0,
         {},
         3,
         {kNieUprawniony + QStringLiteral(" [1730]")},
         0},
        {"only the work centre's switch", "RCP-KOD-1", "010", true, false, 0, {MessageAnswer::Yes}, 1, {kNikt}, 1},
        {"group terminal at 0", "RCP-KOD-1", "000", true, true, 0, {}, 3, {kNieUprawniony}, 0},
        {"group terminal at 1", "RCP-KOD-1", "100", true, true, a, {}, 1, {}, 0},
        {"no work centre, other groups",
         "RCP-KOD-1",
         "001",
         false,
         false,
         0,
         {MessageAnswer::Yes},
         0,
         {kNikt, QStringLiteral("Należy zalogować się na konkretny typ gniazda.")},
         0},
        {"the procedure assigns nothing",
         "RCP-KOD-3",
         "000",
         true,
         false,
         0,
         {MessageAnswer::Yes},
         0,
         {kNikt,
          QStringLiteral("Nie można przydzielić pracownika. Etap produktu jest zakończony lub jest "
                         "nieodpowiedni dla pracownika.")},
         0},
    };
    // Counts assignments of origin 2, the kind the search creates. The holder rows inserted by the
    // loop do not have that origin, so "his own" and "worker conformity, held" expect 0 although a
    // does hold the product.
    const QString przydzialyA =
        QStringLiteral(
            "SELECT COUNT(*) FROM PRZYDZIAL_PRACOWNIKOW WHERE FK_PPR_PRC = %1 AND POCHODZENIE_PRZYDZIALU = 2")
            .arg(a);
    for (const Przypadek &c : przypadki) {
        SCOPED_TRACE(c.opis);
        // Assignments of the previous case would change who holds the product, so both stages are
        // cleared before the holder of this case is entered.
        wykonaj(QStringLiteral("DELETE FROM PRZYDZIAL_PRACOWNIKOW WHERE FK_PPR_EPR IN (%1, %2)")
                    .arg(etap.id)
                    .arg(gdzieIndziej.id));
        if (c.trzyma > 0)
            wykonaj(QStringLiteral("INSERT INTO PRZYDZIAL_PRACOWNIKOW (ID, FK_PPR_PRC, FK_PPR_EPR, FK_PPR_ZPRPZ, "
                                   "FK_PPR_ZPR) VALUES (NEXT VALUE FOR G_PPR_ID, %1, %2, %3, %4)")
                        .arg(c.trzyma)
                        .arg(etap.id)
                        .arg(etap.poz)
                        .arg(etap.zpr));
        const QString sw = QString::fromLatin1(c.przelaczniki);
        // The switches are written twice, to the KOMPUTERY row and to the record in memory,
        // because the procedure reads the first and the logic the second. Setting one of them
        // alone would test a workstation in two modes at once.
        wykonaj(QStringLiteral("UPDATE KOMPUTERY SET ZGODNOSC_PRACOWNIKA = %1, ZGODNOSC_GNIAZDA = %2, "
                               "NIEZGODNOSC_GRUP_PRACOWNIKOW = %3 WHERE ID = %4")
                    .arg(sw.at(0))
                    .arg(sw.at(1))
                    .arg(sw.at(2))
                    .arg(kmp));
        TAppMapa &st = AppData->Stanowisko();
        st[QStringLiteral("ID")] = QString::number(kmp);
        st[QStringLiteral("ZGODNOSC_PRACOWNIKA")] = sw.at(0);
        st[QStringLiteral("ZGODNOSC_GNIAZDA")] = sw.at(1);
        st[QStringLiteral("NIEZGODNOSC_GRUP_PRACOWNIKOW")] = sw.at(2);
        komunikaty.clear();
        // The answers are queued before the call and are used up in the order of the questions; a
        // case without answers expects that no question is asked.
        for (MessageAnswer o : c.odpowiedzi)
            komunikaty.answer(o);
        TAppMapa p{{QStringLiteral("SZUKANY_KOD"), QLatin1String(c.kod)},
                   {QStringLiteral("ZALOGOWANY"), QString::number(a)},
                   {QStringLiteral("GNIAZDO_PRODUKCYJNE_ID"), c.gniazdo ? QString::number(gpd) : QStringLiteral("0")}};
        if (c.grupa)
            p[QStringLiteral("GRUPA_AKORDOWA")] = QString::number(agr);
        TAppMapa wynik;
        EXPECT_EQ(logika().Operacja(sloty::ecz::kSzukajKod, &p, nullptr, 0, &wynik), c.wynik);
        EXPECT_EQ(komunikaty.texts(), c.teksty);
        EXPECT_EQ(liczba(przydzialyA), c.przydzialow);
        // The serial number's key is checked for the successful cases, since the caller needs it
        // to go on with the product that was found.
        if (c.wynik == 1) {
            EXPECT_EQ(wynik[QStringLiteral("NSR_ID")], QString::number(nsr));
        }
    }
    // The refused item: an item of the product no longer at 2.
    wykonaj(QStringLiteral("UPDATE ZLECENIE_PRODUKCYJNE_POZYCJE SET STATUS = 1 WHERE ID = %1").arg(etap.poz));
    komunikaty.clear();
    TAppMapa m{{QStringLiteral("NSR_ID"), QString::number(nsr)},
               {QStringLiteral("ZALOGOWANY"), QString::number(a)},
               {QStringLiteral("GNIAZDO_PRODUKCYJNE_ID"), QString::number(gpd)}};
    // The assignment is called directly here, with the search left out, so the refusal must come
    // from its own status test: the item at 1 gives 0 and the status text.
    EXPECT_EQ(logika().Przydziel(&m), 0);
    EXPECT_EQ(komunikaty.texts(), QStringList{kZlyStatus});

    IF->Funkcje.Del(komunikatySP);
    wykonaj(QStringLiteral("DELETE FROM PRZYDZIAL_PRACOWNIKOW WHERE FK_PPR_EPR IN (%1, %2)")
                .arg(etap.id)
                .arg(gdzieIndziej.id));
    // The items are detached from their serial numbers before these are deleted. The items
    // themselves go later, when the Etap objects are destroyed at the end of the test.
    for (const Etap *e : {&etap, &gdzieIndziej, &dwa1, &dwa2})
        wykonaj(QStringLiteral("UPDATE ZLECENIE_PRODUKCYJNE_POZYCJE SET FK_NSR = 0 WHERE ID = %1").arg(e->poz));
    wykonaj(QStringLiteral("DELETE FROM NUMERY_SERYJNE WHERE NUMER_SERYJNY STARTING WITH 'RCP-KOD-'"));
    wykonaj(QStringLiteral("DELETE FROM AKORDY_GRUPY WHERE ID = %1").arg(agr));
    wykonaj(QStringLiteral("DELETE FROM KOMPUTERY WHERE ID = %1").arg(kmp));
    AppData->Stanowisko().clear();
}

// A refusal of the database reaches the user as its sentence and writes nothing: a second open
// registration of one worker on one stage.
TEST_F(Rcp, OdmowaBazyPoPolsku)
{
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    const int a = pracownik(QStringLiteral("RCP-ODMOWA"));
    const Etap etap(QStringLiteral("RCP-ODM"), QStringLiteral("REJESTRUJ_CZAS_PRACY"), QStringLiteral("1"));
    const QString e = QString::number(etap.id);
    // The first resume finds nothing running and returns the key of a new open registration. The
    // second asks for another one on the same stage, which the database refuses.
    EXPECT_GT(logika().WznowCzasPracyPracownika(QString::number(a), e), 0);
    EXPECT_TRUE(komunikaty.texts().isEmpty());
    EXPECT_LE(logika().WznowCzasPracyPracownika(QString::number(a), e), 0);
    ASSERT_EQ(komunikaty.count(), 1);
    EXPECT_TRUE(
        komunikaty.lastText().contains(QStringLiteral("Pracownik ma już rozpoczętą pracę na tym etapie produkcji.")))
        << komunikaty.lastText().toStdString();
    // The statement that failed is an INSERT, so the word in the message would mean that raw
    // database text reached the user instead of the sentence alone.
    EXPECT_FALSE(komunikaty.lastText().contains(QStringLiteral("INSERT"))) << "no statement shown";
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM ETAPY_CZASY WHERE FK_ECZ_EPR = %1").arg(etap.id)), 1);
}

// The stage logic refusing to lower a stage's finished quantity.
class EtapyOdmowa : public TLog
{
public:
    EtapyOdmowa() : TLog(IDX("MI_EPR"))
    {
        // Replaces a single operation with one that answers 0, the answer for a lowering that did
        // not happen. Usun must take it as a failure and undo what it has deleted so far.
        UstawOperacje(sloty::epr::kZmniejszIloscNaEpr, [](TAppMapa *, QWidget *, int, TAppMapa *) { return 0; });
    }
};

// Deleting a registration: refused in a settled period and on a finished stage, asked by its kind,
// and with its quantities and the stage's lowered finished quantity in one transaction (a refused
// lowering keeps everything).
TEST_F(Rcp, UsuwanieRejestracji)
{
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    auto ilosci = std::make_unique<IlosciZastepca>();
    Zastepca<decltype(AppIF->Logs), TLog *> zastepca(AppIF->Logs, IDX("MI_EIL"), ilosci.get());
    const int a = pracownik(QStringLiteral("RCP-USUN"));
    using vyn::rtl::MessageAnswer;
    const QString kStart = QStringLiteral("Usunięcie tego rekordu spowoduje usunięcie operacji rozpoczęcia oraz "
                                          "wszystkich wprowadzonych po niej ilości. Czy kontynuować?");
    struct Przypadek
    {
        const char *opis;
        const char *start;
        bool zakonczony;
        const char *rodzaj;
        std::vector<MessageAnswer> odpowiedzi;
        bool obnizenie;   // the stage logic lowers the stage's finished quantity
        int wynik;
        QStringList teksty;   // "*" is the interval's question
        bool usunieta;
        int iloscEtapu;   // the stage's finished quantity after (7 before, the registration's quantities 3)
    };
    // Two refusals come before any question: the settled period with 0 and the finished stage with
    // -203. After that the kind decides the wording: "0" asks about a start, "1" about an
    // interval, "-1" asks nothing. The last case passes all of that and fails at the lowering.
    const Przypadek przypadki[] = {
        {"settled", "2026-02-10 08:00:00", false, "0", {}, true, 0, {kRozliczony}, false, 7},
        {"finished stage",
         "2030-04-01 08:00:00",
         true,
         "0",
         {},
         true,
         -203,
         {QStringLiteral("Nie można usunąć rekordu RCP dla etapu zakończonego.")},
         false,
         10},
        {"start, Nie", "2030-04-01 08:00:00", false, "0", {MessageAnswer::No}, true, 0, {kStart}, false, 7},
        {"start, Tak", "2030-04-01 08:00:00", false, "0", {MessageAnswer::Yes}, true, 1, {kStart}, true, 4},
        {"interval, Tak",
         "2030-04-01 08:00:00",
         false,
         "1",
         {MessageAnswer::Yes},
         true,
         1,
         {QStringLiteral("*")},
         true,
         4},
        {"no kind", "2030-04-01 08:00:00", false, "-1", {}, true, 1, {}, true, 4},
        {"lowering refused", "2030-04-01 08:00:00", false, "-1", {}, false, 0, {}, false, 7},
    };
    wykonaj(QStringLiteral("INSERT INTO ROZLICZENIA (ID, DATA_OD, DATA_DO) VALUES (NEXT VALUE FOR G_RZL_ID, "
                           "'2026-02-01', '2026-02-28')"));
    for (const Przypadek &c : przypadki) {
        SCOPED_TRACE(c.opis);
        // The stage starts with 7 finished pieces and the registration gets quantities of 1 and 2.
        // A deletion that goes through must therefore leave 7 - 3 = 4; one that is refused or
        // undone leaves 7.
        const Etap etap(QStringLiteral("RCP-USN"), QStringLiteral("REJESTRUJ_CZAS_PRACY, ROZPOCZETY, ILOSC_ZAKONCZONA"),
                        QStringLiteral("1, 1, 7"));
        const int ecz = etap.rejestracja(a, c.start);
        for (const char *q : {"1", "2"})
            wykonaj(QStringLiteral("INSERT INTO ETAPY_ILOSCI (ID, FK_EIL_ECZ, ILOSC) VALUES (NEXT VALUE FOR G_EIL_ID, "
                                   "%1, %2)")
                        .arg(ecz)
                        .arg(QLatin1String(q)));
        // The kind is stored in the row as well as passed in the parameters, so the interval case
        // does not depend on which of the two is read.
        if (QLatin1String(c.rodzaj) == u"1")
            wykonaj(QStringLiteral("UPDATE ETAPY_CZASY SET RODZAJ_OPERACJI = 1 WHERE ID = %1").arg(ecz));
        if (c.zakonczony)
            wykonaj(QStringLiteral("UPDATE ETAPY_PRODUKCJI SET ZAKONCZONY = 1, ILOSC_ZAKONCZONA = 10 WHERE ID = %1")
                        .arg(etap.id));
        auto odmowa = std::make_unique<EtapyOdmowa>();
        // The refusing stage logic is put in for the one case that needs it and otherwise the
        // registered logic does the work. odmowa is declared before the optional and so outlives
        // the replacement pointing at it.
        std::optional<Zastepca<decltype(AppIF->Logs), TLog *>> etapy;
        if (!c.obnizenie)
            etapy.emplace(AppIF->Logs, IDX("MI_EPR"), odmowa.get());
        komunikaty.clear();
        for (MessageAnswer o : c.odpowiedzi)
            komunikaty.answer(o);
        TAppMapa p{{QStringLiteral("RODZAJ_OPERACJI"), QLatin1String(c.rodzaj)}};
        EXPECT_EQ(logika().Usun(QString::number(ecz), &p), c.wynik);
        // The registered stage logic is put back right after the call, before the checks, so that
        // it is in place whatever the checks find.
        etapy.reset();
        QStringList teksty = komunikaty.texts();
        // The interval's question contains its start and stop as formatted text. Comparing the
        // fixed beginning and end and reducing the match to "*" keeps the table free of the date
        // format; any other text stays as it is and fails the comparison.
        for (QString &t : teksty)
            if (t.startsWith(QStringLiteral("Usunięcie tego rekordu spowoduje usunięcie całego przedziału od "))
                && t.endsWith(
                    QStringLiteral(" oraz wszystkich wprowadzonych w tym przedziale ilości. Czy kontynuować?")))
                t = QStringLiteral("*");
        EXPECT_EQ(teksty, c.teksty);
        EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM ETAPY_CZASY WHERE ID = %1").arg(ecz)),
                  c.usunieta ? 0 : 1);
        // Either both quantities are gone together with the registration or both are still there.
        // One left over, or a registration without its quantities, would mean that the deletion
        // was undone in part.
        EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM ETAPY_ILOSCI WHERE FK_EIL_ECZ = %1").arg(ecz)),
                  c.usunieta ? 0 : 2);
        EXPECT_EQ(liczba(QStringLiteral("SELECT CAST(ILOSC_ZAKONCZONA AS INTEGER) FROM ETAPY_PRODUKCJI WHERE ID = %1")
                             .arg(etap.id)),
                  c.iloscEtapu);
        // Where the deletion was refused the two quantities still exist. They are removed here,
        // before the stage's destructor deletes the registration they belong to.
        wykonaj(QStringLiteral("DELETE FROM ETAPY_ILOSCI WHERE FK_EIL_ECZ = %1").arg(ecz));
    }
    // Without the right nothing is deleted.
    {
        const Etap etap(QStringLiteral("RCP-USN-P"));
        const int ecz = etap.rejestracja(a, "2030-04-01 08:00:00");
        // The rights are taken away just around the two calls and granted again before the checks.
        // The delete passes no parameters at all, so the right must be tested before they are
        // needed.
        prawa(QString());
        komunikaty.clear();
        EXPECT_LT(logika().Usun(QString::number(ecz), nullptr), 0);
        TAppMapa p{{QStringLiteral("KONTEKST"), QStringLiteral("WEJDZ")},
                   {QStringLiteral("START"), QStringLiteral("0")}};
        TAppMapa w{{QStringLiteral("FK_ECZ_PRC"), QString::number(a)}};
        EXPECT_LT(logika().Dodaj(&p, &w, nullptr), 0);
        prawa(vyn::test::PrawaLogiki());
        // Two calls, one deletion and one login, each show the same sentence once, and neither
        // leaves a trace: the registration is still there and no reading was written.
        EXPECT_EQ(komunikaty.texts(),
                  QStringList(2, QStringLiteral("Nie masz odpowiednich uprawnień do wykonania tej operacji.")));
        EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM ETAPY_CZASY WHERE ID = %1").arg(ecz)), 1);
        EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM ODCZYTY WHERE FK_ODC_PRC = %1").arg(a)), 0);
    }
    // Looking up the stage of a registration answers "0" for a zero key and for text that is no
    // key, and the sum of quantities of an unknown registration is 0, so callers get a usable
    // number in these cases.
    EXPECT_EQ(logika().ZwrocEprId(QStringLiteral("0")), QStringLiteral("0"));
    EXPECT_EQ(logika().ZwrocEprId(QStringLiteral("1 OR 1=1")), QStringLiteral("0"));
    EXPECT_EQ(logika().ZwrocSumeIlosciEil(QStringLiteral("999999")).toDouble(), 0.0);
}

// Starts and resumes the terminal refuses or grants without a registration: a stage that keeps no
// work time is started by the procedure alone, a procedure refusal writes nothing, a product that is
// not suspended (or lies on a finished stage) is not resumed.
TEST_F(Rcp, StartIWznowienieBezRejestracji)
{
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    const QString komunikatySP = QStringLiteral("Komunikaty_Bledow_Procedur_Skladowanych");
    IF->Funkcje.Ins(komunikatySP, &TvynTarvoIF::Komunikaty_Bledow_Procedur_Skladowanych);
    const int a = pracownik(QStringLiteral("RCP-START"));
    struct Przypadek
    {
        const char *opis;
        const char *rejestruj;   // the stage's REJESTRUJ_CZAS_PRACY
        int statusPozycji;       // the item's STATUS
        const char *start;       // START of the terminal's add
        bool zakonczony;         // the stage finished (and started) before
        int rozpoczety;          // the stage's ROZPOCZETY after
        bool komunikat;          // a message shown (the status text unless the procedure's)
    };
    // A return of 0 has several meanings here. Without work time the stage does get started, hence
    // ROZPOCZETY 1 and no message. An item at status 1 is refused by the procedure. A product that
    // was not suspended, or is finished, cannot be resumed. A START other than "0" or "1" does
    // nothing, silently.
    const Przypadek przypadki[] = {
        {"no work time", "0", 2, "1", false, 1, false},
        {"the procedure refuses", "1", 1, "1", false, 0, true},
        {"resume, never started", "1", 2, "0", false, 0, true},
        {"resume on a finished stage", "1", 2, "0", true, 1, true},
        {"an add of another kind", "1", 2, "2", false, 0, false},
    };
    for (const Przypadek &c : przypadki) {
        SCOPED_TRACE(c.opis);
        const Etap etap(QStringLiteral("RCP-STA"), QStringLiteral("REJESTRUJ_CZAS_PRACY"), QLatin1String(c.rejestruj));
        wykonaj(QStringLiteral("UPDATE ZLECENIE_PRODUKCYJNE_POZYCJE SET STATUS = %1 WHERE ID = %2")
                    .arg(c.statusPozycji)
                    .arg(etap.poz));
        if (c.zakonczony)
            wykonaj(QStringLiteral("UPDATE ETAPY_PRODUKCJI SET ROZPOCZETY = 1, ZAKONCZONY = 1, ILOSC_ZAKONCZONA = 10 "
                                   "WHERE ID = %1")
                        .arg(etap.id));
        const int ppr = przydzial(a, etap);
        komunikaty.clear();
        TAppMapa p{{QStringLiteral("KONTEKST"), QStringLiteral("PRD")},
                   {QStringLiteral("START"), QLatin1String(c.start)},
                   {QStringLiteral("PPR_ID"), QString::number(ppr)}};
        TAppMapa w{{QStringLiteral("FK_ECZ_PRC"), QStringLiteral("0")}};
        // The result is 0 in every case, because it is the key of a new registration and none is
        // created. The stage's flag and the message count below tell the cases apart.
        EXPECT_EQ(logika().Dodaj(&p, &w, nullptr), 0);
        EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM ETAPY_CZASY WHERE FK_ECZ_EPR = %1").arg(etap.id)), 0);
        EXPECT_EQ(liczba(QStringLiteral("SELECT ROZPOCZETY FROM ETAPY_PRODUKCJI WHERE ID = %1").arg(etap.id)),
                  c.rozpoczety);
        EXPECT_EQ(komunikaty.count(), c.komunikat ? 1 : 0) << komunikaty.texts().join(u'|').toStdString();
        if (c.komunikat) {
            // A refused resume shows the logic's own status text. A refused start shows the
            // procedure's message, with its number in brackets at the end.
            EXPECT_EQ(komunikaty.lastText(),
                      QLatin1String(c.start) == u"0"
                          ? kZlyStatus
                          : QStringLiteral(
                              "Produkcja jeszcze nie jest rozpoczęta. Nie można zmienić etapu produkcji. [391]"));
        }
        wykonaj(QStringLiteral("DELETE FROM PRZYDZIAL_PRACOWNIKOW WHERE ID = %1").arg(ppr));
    }
    IF->Funkcje.Del(komunikatySP);
}

// The labels after a stop that finishes its stage, by the workstation's DRUKUJ_AUTOMATYCZNIE: never,
// when the item's production ends (its last stage), always.
TEST_F(Rcp, EtykietyPoZakonczeniu)
{
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    auto ilosci = std::make_unique<IlosciZastepca>();
    Zastepca<decltype(AppIF->Logs), TLog *> zastepcaIlosci(AppIF->Logs, IDX("MI_EIL"), ilosci.get());
    Zastepca<decltype(AppIF->Dialogs), TDialogOpener> oknoIlosci(
        AppIF->Dialogs, IDX("DI_EPR_ILOSC"), [](TAppMapa *w, TAppMapa *, QWidget *) {
            (*w)[QStringLiteral("ILOSC")] = QStringLiteral("10");
            return 1;
        });
    int wydrukow = 0;
    Zastepca<decltype(AppIF->Prints), TPrintOpener> drukarka(
        AppIF->Prints, IDX("PI_NSR"),
        [&](int, int, const QString &, QWidget *, TAppMapa *, TAppMapa *) { return ++wydrukow; });
    const int a = pracownik(QStringLiteral("RCP-ETYKIETY"));
    struct Przypadek
    {
        const char *drukuj;
        bool ostatni;   // the stage is the item's last
        int wydrukow;
    };
    // The setting "0" prints nothing even after the last stage, "1" prints after the last stage
    // and not before, and "2" prints although another stage follows.
    const Przypadek przypadki[] = {{"0", true, 0}, {"1", true, 1}, {"1", false, 0}, {"2", false, 1}};
    for (const Przypadek &c : przypadki) {
        SCOPED_TRACE(std::string(c.drukuj) + (c.ostatni ? " last" : " not last"));
        AppData->Stanowisko()[QStringLiteral("DRUKUJ_AUTOMATYCZNIE")] = QLatin1String(c.drukuj);
        const Etap etap(QStringLiteral("RCP-ETK"), QStringLiteral("REJESTRUJ_CZAS_PRACY, LP"), QStringLiteral("1, 1"));
        wykonaj(QStringLiteral("UPDATE ZLECENIE_PRODUKCYJNE_POZYCJE SET STATUS = 2 WHERE ID = %1").arg(etap.poz));
        // A second stage with LP 2 behind the tested one at LP 1 makes the tested one no longer
        // the last, so the item's production goes on after the stop.
        if (!c.ostatni)
            wykonaj(QStringLiteral("INSERT INTO ETAPY_PRODUKCJI (ID, FK_ZPRPZ, FK_OTC, KOD, LP) VALUES (NEXT VALUE FOR "
                                   "G_EPR_ID, %1, 1, 'E-RCP-2', 2)")
                        .arg(etap.poz));
        const int ppr = przydzial(a, etap);
        TAppMapa start{{QStringLiteral("KONTEKST"), QStringLiteral("PRD")},
                       {QStringLiteral("START"), QStringLiteral("1")},
                       {QStringLiteral("PPR_ID"), QString::number(ppr)}};
        TAppMapa w{{QStringLiteral("FK_ECZ_PRC"), QStringLiteral("0")}};
        ASSERT_GT(logika().Dodaj(&start, &w, nullptr), 0);
        // The counter is shared by all cases, so it starts again just before the stop; what it
        // shows afterwards belongs to this stop alone.
        wydrukow = 0;
        TAppMapa stop{{QStringLiteral("KONTEKST"), QStringLiteral("PRD")},
                      {QStringLiteral("PPR_ID"), QString::number(ppr)},
                      {QStringLiteral("FK_ECZ_PRC"), QStringLiteral("0")},
                      {QStringLiteral("STOP"), QStringLiteral("1")}};
        EXPECT_EQ(logika().Operacja(sloty::ecz::kStop, &stop, nullptr, 0, nullptr), 1);
        EXPECT_EQ(liczba(QStringLiteral("SELECT ZAKONCZONY FROM ETAPY_PRODUKCJI WHERE ID = %1").arg(etap.id)), 1);
        EXPECT_EQ(wydrukow, c.wydrukow);
        EXPECT_TRUE(komunikaty.texts().isEmpty()) << komunikaty.texts().join(u'|').toStdString();
        // Rows that hang on the item go first: assignments, registrations, then the added stage.
        // The tested stage is spared by its key because the Etap object deletes it at the end of
        // this pass.
        wykonaj(QStringLiteral("DELETE FROM PRZYDZIAL_PRACOWNIKOW WHERE FK_PPR_ZPRPZ = %1").arg(etap.poz));
        wykonaj(QStringLiteral("DELETE FROM ETAPY_CZASY WHERE FK_ECZ_ZPRPZ = %1").arg(etap.poz));
        wykonaj(
            QStringLiteral("DELETE FROM ETAPY_PRODUKCJI WHERE FK_ZPRPZ = %1 AND ID <> %2").arg(etap.poz).arg(etap.id));
    }
    AppData->Stanowisko().clear();
}

}   // namespace logecz_test

namespace logecz_test {

// Editing a registration: refused for a quantity row, in a settled period and (after "Nie") on a
// finished stage before the form opens; after the form a changed start or stop must pass the moment
// test, and a refusal rolls the form's save back with the rest.
TEST_F(Rcp, EdycjaRejestracji)
{
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    const QString komunikatySP = QStringLiteral("Komunikaty_Bledow_Procedur_Skladowanych");
    IF->Funkcje.Ins(komunikatySP, &TvynTarvoIF::Komunikaty_Bledow_Procedur_Skladowanych);
    const int a = pracownik(QStringLiteral("RCP-EDYCJA"));
    using vyn::rtl::MessageAnswer;
    const QString kZakonczony = QStringLiteral("Etap produkcyjny został zakończony. Czy kontynuować?");
    struct Przypadek
    {
        const char *opis;
        const char *rodzaj;   // RODZAJ_OPERACJI in the list's parameters
        const char *start;    // the registration's start (one hour long)
        bool zakonczony;
        std::vector<MessageAnswer> odpowiedzi;
        TAppMapa zmiany;       // what the form saves
        const char *odczyty;   // SPRAWDZ_ODCZYTY the form leaves
        int forma;             // the form's result
        int wynik;
        bool otwarta;   // the form opened
        QStringList teksty;
        const char *poEdycji;   // "start stop RODZAJ_OPERACJI" after
    };
    // Builds the one-column change that the form saves in most cases; an empty map means that the
    // form saves nothing.
    const auto zmiana = [](const char *kolumna, const char *wartosc) {
        return TAppMapa{{QLatin1String(kolumna), QLatin1String(wartosc)}};
    };
    // The first three cases end before the form opens, so otwarta is false and the row is
    // unchanged. In the others the form has saved already when the new moments are judged, so the
    // final text shows whether that save was kept. A valid new start combined with an impossible
    // stop must lose both.
    const Przypadek przypadki[] = {
        {"a quantity row",
         "2",
         "2026-06-01 08:00:00",
         false,
         {},
         {},
         "0",
         1,
         -205,
         false,
         {QStringLiteral("Nie można edytować ilości RCP.")},
         "2026-06-01 08:00 2026-06-01 09:00 0"},
        {"start on the last settled day",
         "0",
         "2026-02-28 10:00:00",
         false,
         {},
         {},
         "0",
         1,
         0,
         false,
         {kRozliczony},
         "2026-02-28 10:00 2026-02-28 11:00 0"},
        {"finished stage, Nie",
         "0",
         "2026-06-01 08:00:00",
         true,
         {MessageAnswer::No},
         zmiana("RODZAJ_OPERACJI", "1"),
         "0",
         1,
         0,
         false,
         {kZakonczony},
         "2026-06-01 08:00 2026-06-01 09:00 0"},
        {"finished stage, Tak",
         "0",
         "2026-06-01 08:00:00",
         true,
         {MessageAnswer::Yes},
         zmiana("RODZAJ_OPERACJI", "1"),
         "0",
         1,
         1,
         true,
         {kZakonczony},
         "2026-06-01 08:00 2026-06-01 09:00 1"},
        // Its start lies after now: a test of it would refuse, so none ran.
        {"only another field",
         "0",
         "2030-04-01 08:00:00",
         false,
         {},
         zmiana("RODZAJ_OPERACJI", "1"),
         "0",
         1,
         1,
         true,
         {},
         "2030-04-01 08:00 2030-04-01 09:00 1"},
        {"a valid new start",
         "0",
         "2026-06-01 08:00:00",
         false,
         {},
         zmiana("DATA_START", "2026-06-01 07:30:00"),
         "0",
         1,
         1,
         true,
         {},
         "2026-06-01 07:30 2026-06-01 09:00 0"},
        {"a new stop inside the next registration",
         "0",
         "2026-06-01 08:00:00",
         false,
         {},
         zmiana("DATA_STOP", "2026-06-01 10:30:00"),
         "0",
         1,
         0,
         true,
         {QStringLiteral("Wskazany czas przypada w innym okresie pracy pracownika na tym etapie produkcji. [1760]")},
         "2026-06-01 08:00 2026-06-01 09:00 0"},
        {"a valid start, then a stop after now",
         "0",
         "2026-06-01 08:00:00",
         false,
         {},
         TAppMapa{{QStringLiteral("DATA_START"), QStringLiteral("2026-06-01 08:30:00")},
                  {QStringLiteral("DATA_STOP"), QStringLiteral("2099-01-01 08:00:00")}},
         "0",
         1,
         0,
         true,
         {QStringLiteral("Czas pracy nie może być późniejszy niż bieżący czas. [1750]")},
         "2026-06-01 08:00 2026-06-01 09:00 0"},
        {"a new start while absent, readings checked",
         "0",
         "2026-06-01 08:00:00",
         false,
         {},
         zmiana("DATA_START", "2026-06-01 07:30:00"),
         "1",
         1,
         0,
         true,
         {QStringLiteral("Pracownik nie był obecny w pracy we wskazanym czasie. [1770]")},
         "2026-06-01 08:00 2026-06-01 09:00 0"},
        {"the form cancelled after saving",
         "0",
         "2026-06-01 08:00:00",
         false,
         {},
         zmiana("RODZAJ_OPERACJI", "1"),
         "0",
         0,
         0,
         true,
         {},
         "2026-06-01 08:00 2026-06-01 09:00 0"},
    };
    wykonaj(QStringLiteral("INSERT INTO ROZLICZENIA (ID, DATA_OD, DATA_DO) VALUES (NEXT VALUE FOR G_RZL_ID, "
                           "'2026-02-01', '2026-02-28')"));
    for (const Przypadek &c : przypadki) {
        SCOPED_TRACE(c.opis);
        const Etap etap(QStringLiteral("RCP-EDC"), QStringLiteral("REJESTRUJ_CZAS_PRACY, ROZPOCZETY"),
                        QStringLiteral("1, 1"));
        const int ecz = etap.rejestracja(a, c.start);
        // A second registration of the same worker, from 10:00 to 11:00, gives a changed stop
        // something to collide with: 10:30 lies inside it and is refused with 1760. A start moved
        // from 08:00 to 07:30 touches nothing.
        etap.rejestracja(a, "2026-06-01 10:00:00");
        if (c.zakonczony)
            wykonaj(QStringLiteral("UPDATE ETAPY_PRODUKCJI SET ZAKONCZONY = 1, ILOSC_ZAKONCZONA = 10 WHERE ID = %1")
                        .arg(etap.id));
        bool otwarta = false;
        // Acts as the edit form: it confirms that it was opened for editing this key, saves the
        // case's changes through the logic as a form would, and returns the case's result. The
        // save therefore runs inside Edytuj, which has to be able to undo it.
        Zastepca<decltype(AppIF->Edits), TEditFormOpener> forma(
            AppIF->Edits, IDX("MI_ECZ"),
            [&](int, bool edycja, const QString &id, TAppMapa *params, TAppMapa *, QWidget *) {
                otwarta = true;
                EXPECT_TRUE(edycja);
                EXPECT_EQ(id, QString::number(ecz));
                TAppMapa w = c.zmiany;
                QString pole;
                // A case that changes nothing must not save, since the checks after the form are
                // meant to react to saved changes. The map is a copy because Zapisz takes it as
                // modifiable and the table is constant.
                if (!w.empty()) {
                    EXPECT_GT(logika().Zapisz(true, id, pole, &w, false, false), 0);
                }
                (*params)[QStringLiteral("SPRAWDZ_ODCZYTY")] = QLatin1String(c.odczyty);
                return c.forma;
            });
        komunikaty.clear();
        for (MessageAnswer o : c.odpowiedzi)
            komunikaty.answer(o);
        TAppMapa p{{QStringLiteral("RODZAJ_OPERACJI"), QLatin1String(c.rodzaj)}};
        // Cancelling after a save is a case of its own: the form returns 0, Edytuj answers 0, and
        // the kind already written as 1 must be back at 0.
        EXPECT_EQ(logika().Edytuj(ecz, &p, nullptr, nullptr), c.wynik);
        EXPECT_EQ(otwarta, c.otwarta);
        EXPECT_EQ(komunikaty.texts(), c.teksty);
        // Sixteen characters of a timestamp reach as far as the minutes, "2026-06-01 08:00", so
        // start, stop and kind fit into one short text and one comparison covers all three
        // columns.
        EXPECT_EQ(wartosc(QStringLiteral("SELECT SUBSTRING(CAST(DATA_START AS VARCHAR(30)) FROM 1 FOR 16) || ' ' || "
                                         "SUBSTRING(CAST(DATA_STOP AS VARCHAR(30)) FROM 1 FOR 16) || ' ' || "
                                         "RODZAJ_OPERACJI FROM ETAPY_CZASY WHERE ID = %1")
                              .arg(ecz))
                      .toString(),
                  QLatin1String(c.poEdycji));
    }
    // Without the right the form never opens.
    const Etap etap(QStringLiteral("RCP-EDC-P"));
    const int ecz = etap.rejestracja(a, "2026-06-01 08:00:00");
    bool otwarta = false;
    Zastepca<decltype(AppIF->Edits), TEditFormOpener> forma(
        AppIF->Edits, IDX("MI_ECZ"), [&](int, bool, const QString &, TAppMapa *, TAppMapa *, QWidget *) {
            otwarta = true;
            return 1;
        });
    // Taken away just for the call, so that the refusal must come before the form: it has to leave
    // otwarta false and show the one message about missing rights.
    prawa(QString());
    komunikaty.clear();
    EXPECT_LT(logika().Edytuj(ecz, nullptr, nullptr, nullptr), 0);
    prawa(vyn::test::PrawaLogiki());
    EXPECT_FALSE(otwarta);
    EXPECT_EQ(komunikaty.texts(),
              QStringList{QStringLiteral("Nie masz odpowiednich uprawnień do wykonania tej operacji.")});
    IF->Funkcje.Del(komunikatySP);
}

}   // namespace logecz_test

namespace logecz_test {

// Fetches the registered quantity logic, the real one this time. The tests above that put
// IlosciZastepca under MI_EIL have ended by then, and their replacements with them.
LogEil &ilosci()
{
    auto *log = dynamic_cast<LogEil *>(AppIF->Logs.Val(IDX("MI_EIL")));
    EXPECT_NE(log, nullptr);
    return *log;
}

// A quantity of the registration, done at 09:30 of its day; its key.
int iloscEil(int ecz, const char *ilosc)
{
    const int id = liczba(QStringLiteral("SELECT NEXT VALUE FOR G_EIL_ID FROM RDB$DATABASE"));
    // The moment is the registration's start plus 90 minutes, so 08:00 gives 09:30. The row is
    // built by a SELECT on the registration, so a key that does not exist writes nothing although
    // a quantity key is still returned.
    wykonaj(QStringLiteral("INSERT INTO ETAPY_ILOSCI (ID, FK_EIL_ECZ, ILOSC, DATA) SELECT %1, ID, %2, "
                           "DATEADD(90 MINUTE TO DATA_START) FROM ETAPY_CZASY WHERE ID = %3")
                .arg(id)
                .arg(QLatin1String(ilosc))
                .arg(ecz));
    return id;
}

QString historiaEtapu(int etap)
{
    // Joins the stage's history rows as "status:text", separated by "|". The status is 1 for an
    // edit and 2 for a deletion in the expected texts. LIST yields a blob and NULL when there are
    // no rows; the cast and toString() turn these into plain text and an empty string.
    return wartosc(QStringLiteral("SELECT CAST(LIST(STATUS_ZMIANY || ':' || ZMIANY, '|') AS VARCHAR(4000)) FROM "
                                  "HISTORIA WHERE MI = %1 AND "
                                  "ID_REKORDU = %2")
                       .arg(IDX("MI_EPR"))
                       .arg(etap))
        .toString();
}

// Editing a quantity done: a settled period opens nothing; on an unfinished stage a lowering lowers
// the stage and a raise is refused and rolled back; on a finished stage only the agreement of the
// stage with its quantities is asked; every saved change leaves a history row of the stage.
TEST_F(Rcp, EdycjaIlosciWykonanej)
{
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    const int a = pracownik(QStringLiteral("RCP-EIL"));
    // TearDown clears the workstation record but not this one, so the test sets the user itself
    // instead of relying on an earlier test.
    AppData->Wartosci()[QStringLiteral("ID")] = QStringLiteral("1");   // the login, for history rows
    using vyn::rtl::MessageAnswer;
    const QString kNiezgodnosc =
        QStringLiteral("Edycja spowoduje niezgodność w zakresie ilości wyprodukowanej. Czy kontynuować?");
    struct Przypadek
    {
        const char *opis;
        const char *start;
        bool zakonczony;
        const char *etap;   // ILOSC_ZAKONCZONA, ILOSC_CZYNNOSCI of the stage
        const char *nowa;   // the quantity the form saves (of the first of 5 and 2)
        std::vector<MessageAnswer> odpowiedzi;
        int wynik;
        QStringList teksty;
        const char *po;         // the first quantity after
        int iloscEtapu;         // ILOSC_ZAKONCZONA after
        const char *historia;   // the start of the stage's history ("" none)
    };
    // The registration holds 5 and 2, the stage 7. Lowering 5 to 3 on an unfinished stage takes
    // the stage to 5. On a finished stage the total stays 10 and the sum is compared with it: 8 +
    // 2 agrees and is saved silently, 3 + 2 does not and asks first.
    const Przypadek przypadki[] = {
        {"settled", "2026-02-10 08:00:00", false, "7, 1", "3", {}, 0, {kRozliczony}, "5", 7, ""},
        {"5 -> 3, unfinished",
         "2026-06-01 08:00:00",
         false,
         "7, 1",
         "3",
         {},
         1,
         {},
         "3",
         5,
         "1:Edycja ilości wykonanej RCP z: 5 na 3; Pracownik: RCP-EIL; Czas operacji: "},
        {"a raise, unfinished",
         "2026-06-01 08:00:00",
         false,
         "7, 1",
         "6",
         {},
         -202,
         {QStringLiteral("Dla etapu niezakończonego edycja ilości możliwa tylko na minus.")},
         "5",
         7,
         ""},
        {"unchanged", "2026-06-01 08:00:00", false, "7, 1", "5", {}, 1, {}, "5", 7, ""},
        {"finished, agreeing: 10 pieces, 8 + 2",
         "2026-06-01 08:00:00",
         true,
         "7, 1",
         "8",
         {},
         1,
         {},
         "8",
         10,
         "1:Edycja ilości wykonanej RCP z: 5 na 8; "},
        {"finished, disagreeing, Nie",
         "2026-06-01 08:00:00",
         true,
         "7, 1",
         "3",
         {MessageAnswer::No},
         0,
         {kNiezgodnosc},
         "5",
         10,
         ""},
        {"finished, disagreeing, Tak",
         "2026-06-01 08:00:00",
         true,
         "7, 1",
         "3",
         {MessageAnswer::Yes},
         1,
         {kNiezgodnosc},
         "3",
         10,
         "1:Edycja ilości wykonanej RCP z: 5 na 3; "},
    };
    wykonaj(QStringLiteral("INSERT INTO ROZLICZENIA (ID, DATA_OD, DATA_DO) VALUES (NEXT VALUE FOR G_RZL_ID, "
                           "'2026-02-01', '2026-02-28')"));
    for (const Przypadek &c : przypadki) {
        SCOPED_TRACE(c.opis);
        const Etap etap(QStringLiteral("RCP-EIL"),
                        QStringLiteral("REJESTRUJ_CZAS_PRACY, ROZPOCZETY, ILOSC_ZAKONCZONA, ILOSC_CZYNNOSCI"),
                        QStringLiteral("1, 1, ") + QLatin1String(c.etap));
        const int ecz = etap.rejestracja(a, c.start);
        // This is the quantity being edited; the 2 added below stays as it is and enters the sum
        // compared with the stage.
        const int eil = iloscEil(ecz, "5");
        iloscEil(ecz, "2");
        if (c.zakonczony)
            wykonaj(QStringLiteral("UPDATE ETAPY_PRODUKCJI SET ZAKONCZONY = 1, ILOSC_ZAKONCZONA = 10 WHERE ID = %1")
                        .arg(etap.id));
        // The form saves the new quantity through the quantity logic and reports success or
        // failure of that save. A raise is nevertheless refused with -202 and its saved value must
        // be gone, so the decision falls in Edytuj.
        Zastepca<decltype(AppIF->Edits), TEditFormOpener> forma(
            AppIF->Edits, IDX("MI_EIL"), [&](int, bool, const QString &id, TAppMapa *, TAppMapa *, QWidget *) {
                TAppMapa w{{QStringLiteral("ILOSC"), QLatin1String(c.nowa)}};
                QString pole;
                return ilosci().Zapisz(true, id, pole, &w, true, false) > 0 ? 1 : 0;
            });
        komunikaty.clear();
        for (MessageAnswer o : c.odpowiedzi)
            komunikaty.answer(o);
        EXPECT_EQ(ilosci().Edytuj(eil, nullptr, nullptr, nullptr), c.wynik);
        EXPECT_EQ(komunikaty.texts(), c.teksty);
        EXPECT_EQ(liczba(QStringLiteral("SELECT CAST(ILOSC AS INTEGER) FROM ETAPY_ILOSCI WHERE ID = %1").arg(eil)),
                  QString::fromLatin1(c.po).toInt());
        EXPECT_EQ(liczba(QStringLiteral("SELECT CAST(ILOSC_ZAKONCZONA AS INTEGER) FROM ETAPY_PRODUKCJI WHERE ID = %1")
                             .arg(etap.id)),
                  c.iloscEtapu);
        // The history text ends with a moment, so just its beginning is compared. Refused, undone
        // and unchanged edits must leave no history at all, which is why an empty expectation is
        // checked for emptiness and not as a prefix: any text starts with the empty string.
        const QString h = historiaEtapu(etap.id);
        if (QLatin1String(c.historia).isEmpty()) {
            EXPECT_TRUE(h.isEmpty()) << h.toStdString();
        } else {
            EXPECT_TRUE(h.startsWith(QString::fromUtf8(c.historia))) << "[" << h.toStdString() << "]";
        }
        wykonaj(QStringLiteral("DELETE FROM ETAPY_ILOSCI WHERE FK_EIL_ECZ = %1").arg(ecz));
        wykonaj(
            QStringLiteral("DELETE FROM HISTORIA WHERE MI = %1 AND ID_REKORDU = %2").arg(IDX("MI_EPR")).arg(etap.id));
    }
    // 2 activities per piece and 3 finished pieces agree with quantities of 6, compared at the 4
    // decimal places kept (three of 0,1 agree with 0,3); any other sum asks.
    struct Zgodnosc
    {
        const char *etap;
        std::vector<const char *> ilosci;
        bool pytanie;
    };
    // The sum must equal finished pieces times activities per piece: 3 x 2 = 6, so 4 + 2 passes
    // while 7 and 5 ask. In binary arithmetic 0.1 + 0.1 + 0.1 is slightly more than 0.3, so the
    // last case would ask if the numbers were compared unrounded.
    const Zgodnosc zgodnosci[] = {
        {"3, 2", {"4", "2"}, false},
        {"3, 2", {"4", "3"}, true},
        {"3, 2", {"4", "1"}, true},
        {"0.3, 1", {"0.1", "0.1", "0.1"}, false},
    };
    for (const Zgodnosc &z : zgodnosci) {
        const Etap etap(QStringLiteral("RCP-EIL-Z"),
                        QStringLiteral("REJESTRUJ_CZAS_PRACY, ROZPOCZETY, ILOSC_ZAKONCZONA, ILOSC_CZYNNOSCI"),
                        QStringLiteral("1, 1, ") + QLatin1String(z.etap));
        const int ecz = etap.rejestracja(a, "2026-06-03 08:00:00");
        for (const char *q : z.ilosci)
            iloscEil(ecz, q);
        komunikaty.clear();
        // The question is answered with Nie, so the function returns false exactly where a
        // question is expected, and true without one where the sums agree.
        if (z.pytanie)
            komunikaty.expect(kNiezgodnosc, MessageAnswer::No);
        EXPECT_EQ(ilosci().ZgodnoscIlosciEpr_Eil(QString::number(etap.id)), !z.pytanie) << z.etap;
        EXPECT_EQ(komunikaty.texts(), z.pytanie ? QStringList{kNiezgodnosc} : QStringList{}) << z.etap;
        wykonaj(QStringLiteral("DELETE FROM ETAPY_ILOSCI WHERE FK_EIL_ECZ = %1").arg(ecz));
    }
    // A negative quantity keeps the form open with its refusal.
    komunikaty.clear();
    TAppMapa ujemna{{QStringLiteral("ILOSC"), QStringLiteral("-1")}};
    QString pole;
    // The refusal comes back as a named code of the logic with its own message, so a form can tell
    // a negative quantity from a general failure.
    EXPECT_EQ(ilosci().SprawdzPoprawnosc(QStringLiteral("0"), &ujemna, pole, true, false), LogEil::iUJEMNA);
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Ilość nie może być ujemna.")});
}

// Deleting a quantity done: a finished stage refuses, a quantity without a stage is left, otherwise
// the stage is lowered by it with a history row, all at once.
TEST_F(Rcp, UsuwanieIlosciWykonanej)
{
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    const int a = pracownik(QStringLiteral("RCP-EIL-U"));
    AppData->Wartosci()[QStringLiteral("ID")] = QStringLiteral("1");   // the login, for history rows
    {
        const Etap etap(QStringLiteral("RCP-EIL-U"),
                        QStringLiteral("REJESTRUJ_CZAS_PRACY, ROZPOCZETY, ILOSC_ZAKONCZONA"),
                        QStringLiteral("1, 1, 7"));
        const int ecz = etap.rejestracja(a, "2026-06-01 08:00:00");
        const int eil = iloscEil(ecz, "2");
        // The stage held 7 finished pieces and the deleted quantity was 2, so 5 must remain. The
        // history row starts with status 2 and names the amount taken off and the worker.
        EXPECT_EQ(ilosci().Usun(QString::number(eil), nullptr), 1);
        EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM ETAPY_ILOSCI WHERE ID = %1").arg(eil)), 0);
        EXPECT_EQ(liczba(QStringLiteral("SELECT CAST(ILOSC_ZAKONCZONA AS INTEGER) FROM ETAPY_PRODUKCJI WHERE ID = %1")
                             .arg(etap.id)),
                  5);
        const QString h = historiaEtapu(etap.id);
        EXPECT_TRUE(
            h.startsWith(QStringLiteral("2:Usunięcie ilości wykonanej RCP i pomniejszenie ilości zakończonej o: 2")))
            << h.toStdString();
        EXPECT_TRUE(h.contains(QStringLiteral("; Pracownik: RCP-EIL-U; Czas operacji: "))) << h.toStdString();
        // Finished: refused, nothing deleted.
        const int druga = iloscEil(ecz, "1");
        // Finishing the stage after the first deletion lets the same registration show both
        // outcomes: the next quantity is refused with iUSUN_ZAKONCZONY and stays in the table.
        wykonaj(QStringLiteral("UPDATE ETAPY_PRODUKCJI SET ZAKONCZONY = 1, ILOSC_ZAKONCZONA = 10 WHERE ID = %1")
                    .arg(etap.id));
        komunikaty.clear();
        EXPECT_EQ(ilosci().Usun(QString::number(druga), nullptr), LogEil::iUSUN_ZAKONCZONY);
        EXPECT_EQ(komunikaty.texts(),
                  QStringList{QStringLiteral("Nie można usunąć rekordu RCP dla etapu zakończonego.")});
        EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM ETAPY_ILOSCI WHERE ID = %1").arg(druga)), 1);
        wykonaj(QStringLiteral("DELETE FROM ETAPY_ILOSCI WHERE FK_EIL_ECZ = %1").arg(ecz));
        wykonaj(
            QStringLiteral("DELETE FROM HISTORIA WHERE MI = %1 AND ID_REKORDU = %2").arg(IDX("MI_EPR")).arg(etap.id));
    }
    // A registration without a stage: its quantity stays.
    const Etap etap(QStringLiteral("RCP-EIL-B"));
    const int ecz = etap.rejestracja(a, "2026-06-02 08:00:00");
    // Without a stage there is no finished quantity to lower, so the deletion answers 0 and must
    // leave the row where it is.
    wykonaj(QStringLiteral("UPDATE ETAPY_CZASY SET FK_ECZ_EPR = NULL WHERE ID = %1").arg(ecz));
    const int eil = iloscEil(ecz, "2");
    EXPECT_EQ(ilosci().Usun(QString::number(eil), nullptr), 0);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM ETAPY_ILOSCI WHERE ID = %1").arg(eil)), 1);
    wykonaj(QStringLiteral("DELETE FROM ETAPY_ILOSCI WHERE FK_EIL_ECZ = %1").arg(ecz));
}

}   // namespace logecz_test

namespace logecz_test {

// A registration a withdrawal unlinked from its stage: it can be edited, but its deletion is rolled
// back, since lowering no stage answers 0.
TEST_F(Rcp, OdlaczonaRejestracjaEdytowanaAleNieUsuwana)
{
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    const int a = pracownik(QStringLiteral("RCP-ODL"));
    const Etap etap(QStringLiteral("RCP-ODL"));
    const int ecz = etap.rejestracja(a, "2026-06-01 08:00:00");
    wykonaj(QStringLiteral("UPDATE ETAPY_CZASY SET FK_ECZ_EPR = NULL WHERE ID = %1").arg(ecz));
    // The form saves the kind as 1 through the real logic, so a successful edit can be recognised
    // by the value in the row and not just by the result.
    Zastepca<decltype(AppIF->Edits), TEditFormOpener> forma(
        AppIF->Edits, IDX("MI_ECZ"), [&](int, bool, const QString &id, TAppMapa *, TAppMapa *, QWidget *) {
            TAppMapa w{{QStringLiteral("RODZAJ_OPERACJI"), QStringLiteral("1")}};
            QString pole;
            return logika().Zapisz(true, id, pole, &w, false, false) > 0 ? 1 : 0;
        });
    TAppMapa p{{QStringLiteral("RODZAJ_OPERACJI"), QStringLiteral("0")}};
    // The edit does not need the stage: it answers 1 and the new kind stays saved, although the
    // registration belongs to none.
    EXPECT_EQ(logika().Edytuj(ecz, &p, nullptr, nullptr), 1);
    EXPECT_EQ(liczba(QStringLiteral("SELECT RODZAJ_OPERACJI FROM ETAPY_CZASY WHERE ID = %1").arg(ecz)), 1);
    komunikaty.clear();
    // The interval's question goes on with its moments, so its fixed beginning is what is expected
    // here. It is answered with Tak, which rules out a declined question as the reason why the
    // registration survives.
    komunikaty.expect(QStringLiteral("Usunięcie tego rekordu spowoduje usunięcie całego przedziału od "),
                      vyn::rtl::MessageAnswer::Yes);
    TAppMapa u{{QStringLiteral("RODZAJ_OPERACJI"), QStringLiteral("1")}};
    // The confirmed deletion reaches the lowering of the stage, finds none and is rolled back, so
    // the result is not above 0 and the row is still counted once below.
    EXPECT_LE(logika().Usun(QString::number(ecz), &u), 0);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM ETAPY_CZASY WHERE ID = %1").arg(ecz)), 1);
}

}   // namespace logecz_test
