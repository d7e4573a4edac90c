// SPDX-License-Identifier: GPL-3.0-or-later
// The published operations of the employee logic, called by position as other modules call them:
// the employee by card code, a new identifier, the settlement print with its period, the calendar
// days of an employee, a piece-work group or the firm, and one right switched.

#include "Convert.h"
#include "EmpTestSupport.h"

#include <QDate>

using namespace emp_test;

namespace {

int operacja(int slot, TAppMapa params, TAppMapa *wynik = nullptr, int id = 0)
{
    // The operation gets the address of this function's own copy of params, so anything it writes
    // there is lost and the const case tables can be passed again unchanged. Only the wynik map,
    // when given, comes back to the caller.
    return TLog::OperacjaObiektu(kPrc, slot, &params, nullptr, id, wynik);
}

// The day is always one of April 2026, so 1 to 30 are the valid arguments. The result is text made
// by DateToStr, the form used for dates throughout the parameter maps.
QString data(int dzien)
{
    return vyn::rtl::DateToStr(QDate(2026, 4, dzien));
}

TEST_F(Emp, PracownikPoKodzieKarty)
{
    // The key comes back as text, while the operation returns it as a number, hence the toInt() in
    // the table below.
    const QString aktywny = pracownik(QStringLiteral("PRC-KRT1"), QStringLiteral("KRT-AKT"));
    pracownik(QStringLiteral("PRC-KRT2"), QStringLiteral("KRT-NIE"), true);
    struct Przypadek
    {
        const char *opis;
        TAppMapa params;
        int dialog;   // the code dialog's result, its code KRT-AKT
        int wynik;
        bool otwarty;             // the dialog was opened
        bool nieaktywny;          // NIEAKTYWNY in the result map, with the message
        bool anulowano = false;   // ANULOWANO in the result map: the dialog given up
    };
    // An empty code opens the dialog unless NIE_POKAZUJ_DLG is "1" or WCZYTAJ_KOD is "0". With
    // "kod z okna" the dialog supplies KRT-AKT and returns 1, so the active employee's key is
    // expected. With "okno anulowane" it fills in the same code but returns 0, so the code must be
    // ignored and the result is 0.
    const Przypadek przypadki[] = {
        {"kod podany", {{"NUMER_SERYJNY", "KRT-AKT"}}, 1, aktywny.toInt(), false, false},
        {"pusty bez okna", {{"NIE_POKAZUJ_DLG", "1"}}, 1, 0, false, false},
        {"pusty bez wczytania", {{"WCZYTAJ_KOD", "0"}}, 1, 0, false, false},
        {"kod z okna", {}, 1, aktywny.toInt(), true, false},
        {"okno anulowane", {}, 0, 0, true, false, true},
        {"nieaktywny", {{"NUMER_SERYJNY", "KRT-NIE"}}, 1, 0, false, true},
        {"nieznany kod", {{"NUMER_SERYJNY", "KRT-BRAK"}}, 1, 0, false, false},
        {"kod jak warunek", {{"NUMER_SERYJNY", "x' OR '1'='1"}}, 1, 0, false, false},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.opis);
        DialogZastepczy nsr("DI_NSR");
        nsr.praca = [&](TAppMapa &w) {
            w[QStringLiteral("NUMER_SERYJNY")] = QStringLiteral("KRT-AKT");
            return p.dialog;
        };
        MessageRecorder kom{MessageRecorder::Expecting};
        TAppMapa wynik;
        EXPECT_EQ(operacja(LogPrc::sIdPrcFromNumSer, p.params, &wynik), p.wynik);
        // A fatal check, because the next block reads element 0 and that would be out of range had
        // the dialog not opened.
        ASSERT_EQ(nsr.params.size(), p.otwarty ? 1u : 0u);
        if (p.otwarty) {
            EXPECT_EQ(nsr.params[0].at(QStringLiteral("_@TITLE")), u" · LOGOWANIE PRACOWNIKA · ");
            EXPECT_EQ(nsr.params[0].at(QStringLiteral("PASSWORD")), u"1");
        }
        // Counts the key instead of reading its value: for the other cases NIEAKTYWNY must be
        // absent from the map, not merely empty.
        EXPECT_EQ(wynik.count(QStringLiteral("NIEAKTYWNY")), p.nieaktywny ? 1u : 0u);
        EXPECT_EQ(AppLog::vynValue(&wynik, QStringLiteral("ANULOWANO")), p.anulowano ? QStringLiteral("1") : QString());
        // Only the inactive employee is told; a code shaped as a condition gives no SQL error.
        EXPECT_EQ(kom.texts(),
                  p.nieaktywny ? QStringList{QStringLiteral("Pracownik jest nieaktywny.")} : QStringList{});
    }
}

TEST_F(Emp, NowyIdentyfikatorPracownika)
{
    const QString alfabet = QLatin1String(LogPrc::kAlfabet);
    EXPECT_EQ(alfabet.size(), 34);
    EXPECT_FALSE(alfabet.contains(u'Q') || alfabet.contains(u'V'));
    TAppMapa wynik;
    EXPECT_EQ(operacja(LogPrc::sGenerujIdPracownika, {}, &wynik), 1);
    // If the operation left no ID, the [] adds an empty one and the length check below stops the
    // test.
    const QString id = wynik[QStringLiteral("ID")];
    ASSERT_EQ(id.size(), 9);
    for (const QChar c : id)
        EXPECT_TRUE(alfabet.contains(c)) << id.toStdString();
    // An ID already in the result map is kept: the operation still returns 1 but generates nothing
    // over it.
    TAppMapa zajete{{QStringLiteral("ID"), QStringLiteral("STARY")}};
    EXPECT_EQ(operacja(LogPrc::sGenerujIdPracownika, {}, &zajete), 1);
    EXPECT_EQ(zajete.at(QStringLiteral("ID")), u"STARY");
    // No result map: still 1.
    EXPECT_EQ(operacja(LogPrc::sGenerujIdPracownika, {}), 1);
}

TEST_F(Emp, RozliczeniePracownikowPytaOOkres)
{
    struct Wywolanie
    {
        int id, indeks;
        QString tytul;
        TAppMapa params;
    };
    std::vector<Wywolanie> wydruki;
    const int pi = IDX("PI_PRC");
    // The registered print opener is kept so that it can be put back once both calls are made; the
    // registry belongs to the application object, not to this test.
    const TPrintOpener stary = AppIF->Prints.Val(pi);
    AppIF->Prints.InsOvr(pi, [&](int id, int indeks, const QString &tytul, QWidget *, TAppMapa *p, TAppMapa *) {
        // The parameters are copied because the pointer is only handed over for the call; a null
        // pointer is recorded as an empty map.
        wydruki.push_back({id, indeks, tytul, p ? *p : TAppMapa()});
        // A value the dialog never returns here, so a 5 from the operation shows that it passes on
        // the print's own result.
        return 5;
    });
    DialogZastepczy okres("DI_OKRES");
    const QDate dzis = QDate::currentDate();
    // Cancelled: the dialog's result, no print.
    okres.praca = [](TAppMapa &) { return 0; };
    EXPECT_EQ(operacja(LogPrc::sDrukujRozliczeniePracownikow, {}), 0);
    ASSERT_EQ(okres.wartosci.size(), 1u);
    // The period offered runs from the first of the current month to today: on 17 May it would be
    // 1 May to 17 May.
    EXPECT_EQ(okres.wartosci[0].at(QStringLiteral("DATA_OD")),
              vyn::rtl::DateToStr(QDate(dzis.year(), dzis.month(), 1)));
    EXPECT_EQ(okres.wartosci[0].at(QStringLiteral("DATA_DO")), vyn::rtl::DateToStr(dzis));
    EXPECT_TRUE(wydruki.empty());
    // Confirmed from the group list: the group's key, its field and the chosen period.
    okres.praca = [](TAppMapa &w) {
        w[QStringLiteral("DATA_OD")] = data(1);
        w[QStringLiteral("DATA_DO")] = data(30);
        return 1;
    };
    // The key 12 needs no stored group, since the replaced opener only records it.
    EXPECT_EQ(operacja(LogPrc::sDrukujRozliczeniePracownikow, {{"_@FK_FIELD", "FK_GPR"}}, nullptr, 12), 5);
    AppIF->Prints.InsOvr(pi, stary);
    ASSERT_EQ(wydruki.size(), 1u);
    EXPECT_EQ(wydruki[0].id, 12);
    EXPECT_EQ(wydruki[0].indeks, kPrc);
    EXPECT_EQ(wydruki[0].tytul, u"Rozliczenie pracowników");
    EXPECT_EQ(wydruki[0].params.at(QStringLiteral("_@FK_FIELD")), u"FK_GPR");
    EXPECT_EQ(wydruki[0].params.at(QStringLiteral("DATA_OD")), data(1));
    EXPECT_EQ(wydruki[0].params.at(QStringLiteral("DATA_DO")), data(30));
}

class EmpDni : public Emp
{
protected:
    // "DZIEN:STATUS:PRC:AGR:PNB" per day row in day and employee order, NULL as "-".
    static QString wiersze(const QString &warunek)
    {
        // COALESCE is needed because joining NULL to text gives NULL in SQL and LIST skips NULLs,
        // so a row with an empty key would vanish from the result. An employee 17 in group 3, off
        // on the 6th, reads "6:2:17:3:-". Only the day of the month is shown, so the condition has
        // to keep other months out.
        return tekst(QStringLiteral("SELECT LIST(W, ' ') FROM (SELECT EXTRACT(DAY FROM DZIEN) || ':' || STATUS || ':' "
                                    "|| COALESCE(FK_KDN_PRC, '-') || ':' || COALESCE(FK_KDN_AGR, '-') || ':' || "
                                    "COALESCE(FK_KDN_PNB, '-') AS W FROM KALENDARZ_DNI WHERE %1 ORDER BY DZIEN, "
                                    "FK_KDN_PRC)")
                         .arg(warunek));
    }
    // The dialog confirms the status and the period it is given, or a period of its own.
    void odpowiedz(const QString &status, int od = 0, int doDnia = 0, const QString &powod = QString())
    {
        // The arguments are captured by value because the callback runs later, when the operation
        // opens the dialog and this function has already returned.
        dialog.praca = [=](TAppMapa &w) {
            w[QStringLiteral("STATUS")] = status;
            w[QStringLiteral("FK_KDN_PNB")] = powod;
            w[QStringLiteral("UWAGI")] = QStringLiteral("test");
            // Zero leaves the date that the operation put in the map, so the dialog confirms the
            // period it was given.
            if (od)
                w[QStringLiteral("DATA_OD")] = data(od);
            if (doDnia)
                w[QStringLiteral("DATA_DO")] = data(doDnia);
            return 1;
        };
    }
    LogikaZastepcza dni{"MI_KDN", "P_KDN_ID"};
    DialogZastepczy dialog{"DI_KLN_PRC"};
};

TEST_F(EmpDni, GrupaAkordowaDwochPracownikowPrzezTrzyDni)
{
    const QString a = pracownik(QStringLiteral("PRC-AGR1")), b = pracownik(QStringLiteral("PRC-AGR2"));
    const QString agr = nastepnyZGeneratora("G_AGR_ID");
    wykonaj(QStringLiteral("INSERT INTO AKORDY_GRUPY (ID, KOD) VALUES (%1, 'AGR-DNI')").arg(agr));
    for (const QString &p : {a, b})
        wykonaj(QStringLiteral("INSERT INTO AKORDY_PRACOWNICY (ID, FK_APR_AGR, FK_APR_PRC) VALUES (%1, %2, %3)")
                    .arg(nastepnyZGeneratora("G_APR_ID"), agr, p));
    // With GRUPA_AKORDOWA set and DZIEN_INDEX "1", ID_PRC carries the group's key and not an
    // employee's.
    const TAppMapa params{
        {"DATA_OD", data(6)}, {"DATA_DO", data(8)}, {"ID_PRC", agr}, {"DZIEN_INDEX", "1"}, {"GRUPA_AKORDOWA", "1"}};
    odpowiedz(QStringLiteral("2"));
    EXPECT_EQ(operacja(LogPrc::sUstawDzienWolny, params), 0);
    ASSERT_EQ(dialog.params.size(), 1u);
    EXPECT_EQ(dialog.params[0].at(QStringLiteral("TRYB")), u"KDN");
    EXPECT_EQ(dialog.params[0].at(QStringLiteral("_@TITLE")), u" · KALENDARZ PRACY · ");
    const QString warunek = QStringLiteral("FK_KDN_AGR = ") + agr;
    QString oczekiwane;
    // Three days for two employees make six rows, the first being "6:2:" with a's key, the group's
    // key and "-". The inner order matches the query's sort by employee key, as a is created
    // before b. The space after each row is LIST's separator, and the last one is trimmed.
    for (int d : {6, 7, 8})
        for (const QString &p : {a, b})
            oczekiwane += QStringLiteral("%1:2:%2:%3:- ").arg(d).arg(p, agr);
    EXPECT_EQ(wiersze(warunek), oczekiwane.trimmed());
    // The row keys are remembered because deleting and inserting again could give the same
    // contents under new keys; equal keys prove that the rows were updated.
    const QString klucze = tekst(QStringLiteral("SELECT LIST(ID) FROM (SELECT ID FROM KALENDARZ_DNI WHERE ") + warunek
                                 + QStringLiteral(" ORDER BY ID)"));
    // Again, as working days: the same six rows changed.
    odpowiedz(QStringLiteral("0"));
    EXPECT_EQ(operacja(LogPrc::sUstawDzienWolny, params), 0);
    EXPECT_EQ(wiersze(warunek), QString(oczekiwane).replace(QStringLiteral(":2:"), QStringLiteral(":0:")).trimmed());
    EXPECT_EQ(tekst(QStringLiteral("SELECT LIST(ID) FROM (SELECT ID FROM KALENDARZ_DNI WHERE ") + warunek
                    + QStringLiteral(" ORDER BY ID)")),
              klucze);
}

TEST_F(EmpDni, DzienPracownikaIFirmyZPowodemIZmianaPoczatku)
{
    const QString prc = pracownik(QStringLiteral("PRC-DZN"));
    wykonaj(QStringLiteral("INSERT INTO POWODY_NIEOBECNOSCI (ID, KOD, OPIS) VALUES (901, 'CH', 'Choroba')"));
    const QString wlasne = QStringLiteral("FK_KDN_PRC = ") + prc;
    // "Nieobecny" writes the reason.
    odpowiedz(QStringLiteral("1"), 0, 0, QStringLiteral("901"));
    // Without DATA_DO the operation covers the single day DATA_OD, so one row for the 13th is
    // expected.
    EXPECT_EQ(operacja(LogPrc::sUstawDzienWolny, {{"DATA_OD", data(13)}, {"ID_PRC", prc}, {"DZIEN_INDEX", "0"}}), 0);
    EXPECT_EQ(wiersze(wlasne), QStringLiteral("13:1:%1:-:901").arg(prc));
    EXPECT_EQ(dialog.wartosci.back().at(QStringLiteral("FK_KDN_PRC")), prc);
    // The row found is offered to the dialog; a changed start deletes it; a working day has no reason.
    odpowiedz(QStringLiteral("0"), 14, 15, QStringLiteral("901"));
    EXPECT_EQ(operacja(LogPrc::sUstawDzienWolny, {{"DATA_OD", data(13)}, {"ID_PRC", prc}, {"DZIEN_INDEX", "0"}}), 0);
    // back() is the latest opening, so these values are the ones read from the row stored by the
    // first call.
    EXPECT_EQ(dialog.wartosci.back().at(QStringLiteral("STATUS")), u"1");
    EXPECT_EQ(dialog.wartosci.back().at(QStringLiteral("FK_KDN_PNB")), u"901");
    // The start moved from the 13th to the 14th, so the row of the 13th is gone and 14 and 15 are
    // written. Both show "-" for the reason although the dialog returned 901, because status 0
    // drops it.
    EXPECT_EQ(wiersze(wlasne), QStringLiteral("14:0:%1:-:- 15:0:%1:-:-").arg(prc));
    // The firm-wide day: neither an employee nor a group.
    odpowiedz(QStringLiteral("2"));
    // ID_PRC is passed here too, but DZIEN_INDEX "2" makes the operation leave it out of both the
    // dialog's values and the row.
    EXPECT_EQ(operacja(LogPrc::sUstawDzienWolny, {{"DATA_OD", data(20)}, {"ID_PRC", prc}, {"DZIEN_INDEX", "2"}}), 0);
    EXPECT_EQ(dialog.wartosci.back().count(QStringLiteral("FK_KDN_PRC")), 0u);
    EXPECT_EQ(wiersze(QStringLiteral("EXTRACT(DAY FROM DZIEN) = 20 AND EXTRACT(MONTH FROM DZIEN) = 4")),
              QStringLiteral("20:2:-:-:-"));
}

TEST_F(EmpDni, BlednePoleceniaNicNiePisza)
{
    const QString prc = pracownik(QStringLiteral("PRC-BLD"));
    odpowiedz(QStringLiteral("2"));
    // Compared with the count at the end, so the test doesn't depend on rows the calendar already
    // holds.
    const int przed = liczba(QStringLiteral("SELECT COUNT(*) FROM KALENDARZ_DNI"));
    struct Przypadek
    {
        const char *opis;
        TAppMapa params;
        int wynik;
    };
    const Przypadek przypadki[] = {
        {"bez początku", {{"ID_PRC", prc}, {"DZIEN_INDEX", "0"}}, -1},
        {"nieznany rodzaj dnia", {{"DATA_OD", data(21)}, {"ID_PRC", prc}, {"DZIEN_INDEX", "5"}}, -1},
        {"bez rodzaju dnia", {{"DATA_OD", data(21)}, {"ID_PRC", prc}}, -1},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.opis);
        EXPECT_EQ(operacja(LogPrc::sUstawDzienWolny, p.params), p.wynik);
    }
    EXPECT_TRUE(dialog.params.empty());
    // A cancelled dialog writes nothing either.
    dialog.praca = [](TAppMapa &) { return 0; };
    EXPECT_EQ(operacja(LogPrc::sUstawDzienWolny, {{"DATA_OD", data(21)}, {"ID_PRC", prc}, {"DZIEN_INDEX", "0"}}), 0);
    // A cancelled dialog returns 0, the same as a successful write, so only the unchanged row
    // count tells the two apart.
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM KALENDARZ_DNI")), przed);
}

TEST_F(Emp, UprawnieniePracownikaPrzezProcedure)
{
    const QString prc = pracownik(QStringLiteral("PRC-UPR"));
    // The right is looked up by its code, as its key is the database's own.
    const QString wst = tekst(QStringLiteral("SELECT ID FROM UPRAWNIENIA WHERE KOD = 'UPR_TRM_WST'"));
    // In this table ID holds the employee's key, so the count is the number of rights rows of that
    // employee.
    const QString liczbaPraw = QStringLiteral("SELECT COUNT(*) FROM PRACOWNICY_UPRAWNIENIA WHERE ID = ") + prc;
    EXPECT_GT(
        operacja(LogPrc::sZaznaczUprawnienie, {{"PRC_ID", prc}, {"UPR_ID", wst}, {"AKTYWNE", "1"}, {"STAN", "1"}}), 0);
    EXPECT_GT(liczba(liczbaPraw), 0);
    // An unknown right: the procedure's own negative code and its message.
    MessageRecorder kom{MessageRecorder::Expecting};
    // The negative code reaches the caller unchanged, while the message shows it without the sign,
    // as [240].
    EXPECT_EQ(
        operacja(LogPrc::sZaznaczUprawnienie, {{"PRC_ID", prc}, {"UPR_ID", "999999"}, {"AKTYWNE", "1"}, {"STAN", "1"}}),
        -240);
    EXPECT_EQ(kom.texts(), QStringList{QStringLiteral("Wystąpił błąd systemowy! [240]")});
}

}   // namespace
