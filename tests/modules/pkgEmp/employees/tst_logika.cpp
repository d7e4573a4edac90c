// SPDX-License-Identifier: GPL-3.0-or-later
// The employee logic: adding, editing and cloning through a stand-in card inside the logic's own
// transaction, the defaults of a new employee, the checks before a save, the work template of a
// new employee; every outcome read back from a second connection.

#include "db/SequenceBehindRows.h"
#include "EmpTestSupport.h"
#include "Convert.h"
#include "uAppLog.h"

using namespace emp_test;

namespace {

// Both queries count the whole table, so tests compare a count taken before with one taken after
// and do not expect a fixed number.
const QString kLiczPracownikow = QStringLiteral("SELECT COUNT(*) FROM PRACOWNICY");
const QString kLiczSzablony = QStringLiteral("SELECT COUNT(*) FROM KALENDARZ_PRACY_SZABLONY");

class EmpLogika : public Emp
{
protected:
    // Whether the employee logic works on the program's default back-end.
    static bool naDomyslnym() { return logPrc().Tabela()->getDbT() == AppDM->DbT; }

    // Members, so the card and the template logic are stood in for before a test body starts. A
    // test sets the card's work through praca; its return value decides the outcome, 0 for cancel
    // and the key for confirm.
    FormularzZastepczy karta{"MI_PRC"};
    LogikaZastepcza szablony{"MI_KPS", "P_KPS_ID"};
};

// The empty row is inserted before the card opens, so cancelling has to undo a row that already
// exists, not merely skip a save.
TEST_F(EmpLogika, DodanieAnulowaneNieZostawiaNiczego)
{
    const int prc = liczba(kLiczPracownikow), kps = liczba(kLiczSzablony);
    bool osobny = false;
    karta.praca = [&](const QString &, TAppMapa *, TAppMapa *) {
        // Read while the card is open, because the logic is on its dedicated back-end just for
        // that time and back on the default one once Dodaj returns.
        osobny = !naDomyslnym();
        return 0;
    };
    EXPECT_EQ(logPrc().Dodaj(nullptr, nullptr, nullptr), 0);
    ASSERT_EQ(karta.otwarcia.size(), 1u);
    EXPECT_TRUE(osobny);   // the card worked on the dedicated back-end
    EXPECT_TRUE(naDomyslnym());
    EXPECT_EQ(liczba(kLiczPracownikow), prc);
    EXPECT_EQ(liczba(kLiczSzablony), kps);
}

TEST_F(EmpLogika, DodanieZatwierdzoneZapisujeZDomyslnymiISzablonem)
{
    const int prc = liczba(kLiczPracownikow);
    karta.praca = [&](const QString &id, TAppMapa *p, TAppMapa *w) {
        (*w)[QStringLiteral("KOD")] = QStringLiteral("PRC-NOWY");
        return zapiszKarte(id, p, w);
    };
    // The caller gives one value of its own, to see that filling in the defaults does not
    // overwrite it.
    TAppMapa wartosci{{QStringLiteral("ILOSC_DNI_URLOPU"), QStringLiteral("26")}};
    const int id = logPrc().Dodaj(nullptr, &wartosci, nullptr);
    ASSERT_GT(id, 0);
    ASSERT_EQ(karta.otwarcia.size(), 1u);
    const auto &otwarcie = karta.otwarcia.front();
    EXPECT_TRUE(otwarcie.edycja);
    // The card gets the key of the row already inserted and opens it as an edit; that it is a new
    // employee is told by NOWY alone.
    EXPECT_EQ(otwarcie.id, QString::number(id));
    EXPECT_EQ(otwarcie.params.at(QStringLiteral("NOWY")), u"TRUE");
    // The caller's value kept, the other defaults added.
    EXPECT_EQ(otwarcie.wartosci.at(QStringLiteral("ILOSC_DNI_URLOPU")), u"26");
    // Present but empty: at() would throw if the default were missing altogether.
    EXPECT_EQ(otwarcie.wartosci.at(QStringLiteral("DATA_ZWOLNIENIA")), QString());
    EXPECT_FALSE(otwarcie.wartosci.at(QStringLiteral("DATA_KONCA_UMOWY")).isEmpty());
    EXPECT_EQ(otwarcie.wartosci.count(QStringLiteral("CZAS_PRACY")), 1u);
    EXPECT_EQ(liczba(kLiczPracownikow), prc + 1);
    const QString sql = QStringLiteral("SELECT %1 FROM PRACOWNICY WHERE ID = ") + QString::number(id);
    EXPECT_EQ(liczba(sql.arg(QStringLiteral("ILOSC_DNI_URLOPU"))), 26);
    // DATEDIFF by year counts the change in the calendar year, so 1 means that the default
    // contract ends in the year after the one it starts in.
    EXPECT_EQ(tekst(sql.arg(QStringLiteral("DATEDIFF(YEAR FROM DATA_ZAWARCIA_UMOWY TO DATA_KONCA_UMOWY)"))), u"1");
    // The inner join gives a row only if the employee really points at a template, and that
    // template carries the code typed in the card.
    EXPECT_EQ(tekst(QStringLiteral("SELECT s.KOD FROM PRACOWNICY p JOIN KALENDARZ_PRACY_SZABLONY s ON "
                                   "s.ID = p.FK_PRC_KPS WHERE p.ID = %1")
                        .arg(id)),
              u"PRC-NOWY");
    EXPECT_TRUE(naDomyslnym());
}

TEST_F(EmpLogika, BezObiektuSzablonowDodanieZapisujeBezSzablonu)
{
    // The employee logic finds the template logic through this register; with the entry gone the
    // add must still succeed, just without a template.
    AppIF->Logs.Del(IDX("MI_KPS"));
    karta.praca = [&](const QString &id, TAppMapa *p, TAppMapa *w) {
        (*w)[QStringLiteral("KOD")] = QStringLiteral("PRC-BEZKPS");
        return zapiszKarte(id, p, w);
    };
    const int id = logPrc().Dodaj(nullptr, nullptr, nullptr);
    ASSERT_GT(id, 0);
    // COALESCE turns a missing reference into 0, so an empty column can be compared as plain text.
    EXPECT_EQ(tekst(QStringLiteral("SELECT COALESCE(FK_PRC_KPS, 0) FROM PRACOWNICY WHERE ID = %1").arg(id)), u"0");
}

TEST_F(EmpLogika, SprawdzeniePrzedZapisem)
{
    const QString pierwszy = pracownik(QStringLiteral("PRC-NS1"), QStringLiteral("NS-0001"));
    const QString drugi = pracownik(QStringLiteral("PRC-NS2"));
    struct Przypadek
    {
        const char *opis;
        QString pk, numer, grupa;
        int wynik;
        const char *pole;
        const char *komunikat;
    };
    // The number is compared with other employees' only: NS-0001 belongs to the first, so the
    // second is refused it with the field named, while the first may keep it. Two empty numbers do
    // not clash. Group "0" is refused without naming a field, yet an empty group passes, so the
    // two must not be treated alike.
    const Przypadek przypadki[] = {
        {"cudzy identyfikator", drugi, QStringLiteral("NS-0001"), QStringLiteral("1"), LogPrc::iIDENTYFIKATOR_ZAJETY,
         "NUMER_SERYJNY", "Istnieje już pracownik o podanym identyfikatorze."},
        {"własny identyfikator", pierwszy, QStringLiteral("NS-0001"), QStringLiteral("1"), 1, "", nullptr},
        {"pusty identyfikator u dwóch", drugi, QString(), QStringLiteral("1"), 1, "", nullptr},
        {"grupa 0", drugi, QStringLiteral("NS-0002"), QStringLiteral("0"), LogPrc::iBRAK_GRUPY, "",
         "Proszę wybrać grupę pracowników!"},
        {"grupa pusta", drugi, QStringLiteral("NS-0002"), QString(), 1, "", nullptr},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.opis);
        // A new recorder for each case, so the texts compared below come from this one check.
        MessageRecorder kom{MessageRecorder::Expecting};
        TAppMapa w{{QStringLiteral("NUMER_SERYJNY"), p.numer}, {QStringLiteral("FK_GPR"), p.grupa}};
        QString pole;
        EXPECT_EQ(logPrc().SprawdzPoprawnosc(p.pk, &w, pole, true, false), p.wynik);
        EXPECT_EQ(pole, QLatin1String(p.pole));
        EXPECT_EQ(kom.texts(), p.komunikat ? QStringList{QString::fromUtf8(p.komunikat)} : QStringList{});
    }
}

TEST_F(EmpLogika, EdycjaSystemowegoOdmowionaBezKarty)
{
    const QString systemowy = pracownik(QStringLiteral("PRC-SYS"), QString(), false, true);
    // The refusal comes before the card and leaves the logic on its default back-end, as the
    // checks below confirm.
    EXPECT_EQ(logPrc().Edytuj(systemowy.toInt(), nullptr, nullptr, nullptr), LogPrc::iPRACOWNIK_SYSTEMOWY);
    EXPECT_EQ(komunikaty.lastText(), u"Nie można edytować tego pracownika");
    EXPECT_TRUE(karta.otwarcia.empty());
    EXPECT_TRUE(naDomyslnym());
    // A key no row holds counts as a system employee.
    komunikaty.expect(QStringLiteral("Nie można edytować tego pracownika"));
    EXPECT_EQ(logPrc().Edytuj(999999, nullptr, nullptr, nullptr), LogPrc::iPRACOWNIK_SYSTEMOWY);
    EXPECT_TRUE(karta.otwarcia.empty());
}

TEST_F(EmpLogika, EdycjaZapisujeTylkoPoZatwierdzeniu)
{
    const QString id = pracownik(QStringLiteral("PRC-EDC"));
    const QString sql = QStringLiteral("SELECT IMIE FROM PRACOWNICY WHERE ID = ") + id;
    // Cancel goes first, so the name is still the untouched "Jan" when it is checked; after the
    // confirmed round it is "Adam1".
    for (const int odpowiedz : {0, 1}) {
        SCOPED_TRACE(odpowiedz);
        karta.praca = [&](const QString &klucz, TAppMapa *p, TAppMapa *) {
            TAppMapa w{{QStringLiteral("IMIE"), QStringLiteral("Adam%1").arg(odpowiedz)}};
            // The save is made in both rounds and just the returned value differs. "Adam0" is thus
            // really written inside the transaction, and its absence afterwards proves the
            // rollback.
            const int zapis = zapiszKarte(klucz, p, &w);
            return odpowiedz ? zapis : 0;
        };
        const int wynik = logPrc().Edytuj(id.toInt(), nullptr, nullptr, nullptr);
        EXPECT_EQ(wynik, odpowiedz ? id.toInt() : 0);
        EXPECT_EQ(tekst(sql), odpowiedz ? QStringLiteral("Adam1") : QStringLiteral("Jan"));
        EXPECT_TRUE(naDomyslnym());
    }
}

TEST_F(EmpLogika, KlonMaWlasnyKluczISzablon)
{
    const QString zrodlo = pracownik(QStringLiteral("PRC-ZRD"));
    // The source gets a template of its own first; otherwise the comparison at the end could not
    // show that the clone does not share it.
    logPrc().UstawSzablonPracy(zrodlo.toInt());
    const QString szablonZrodla = tekst(QStringLiteral("SELECT FK_PRC_KPS FROM PRACOWNICY WHERE ID = ") + zrodlo);
    ASSERT_FALSE(szablonZrodla.isEmpty());
    karta.praca = [&](const QString &id, TAppMapa *p, TAppMapa *w) {
        EXPECT_EQ(id, zrodlo);   // the card reads the source and saves into the new row
        EXPECT_EQ(AppLog::vynValue(p, QStringLiteral("NOWY")), u"1");
        // The marker in the values empties the copied reference, so the clone gets a new template
        // instead of pointing at the source's.
        EXPECT_EQ(AppLog::vynValue(w, QStringLiteral("FK_PRC_KPS")), u"_@NULL");
        (*w)[QStringLiteral("KOD")] = QStringLiteral("PRC-KLN");
        return zapiszKarte(id, p, w);
    };
    const int klon = logPrc().Klonuj(zrodlo.toInt(), nullptr, nullptr, nullptr);
    ASSERT_GT(klon, 0);
    EXPECT_NE(QString::number(klon), zrodlo);
    const QString szablon = tekst(QStringLiteral("SELECT FK_PRC_KPS FROM PRACOWNICY WHERE ID = %1").arg(klon));
    EXPECT_FALSE(szablon.isEmpty());
    EXPECT_NE(szablon, szablonZrodla);
    EXPECT_EQ(tekst(QStringLiteral("SELECT KOD FROM KALENDARZ_PRACY_SZABLONY WHERE ID = ") + szablon), u"PRC-KLN");
    EXPECT_TRUE(naDomyslnym());
}

// The card writes a leave, a template day and a right through the switched records, then
// cancels or confirms: nothing of it, or all of it, is seen from the second connection.
TEST_F(EmpLogika, PraceKartyWTransakcjiPracownika)
{
    const QString kps = nastepnyZGeneratora("G_KPS_ID");
    wykonaj(QStringLiteral("INSERT INTO KALENDARZ_PRACY_SZABLONY (ID, KOD) VALUES (%1, 'KPS-KARTA')").arg(kps));
    const QString id = pracownik(QStringLiteral("PRC-TRN"));
    const QString urlopy = QStringLiteral("SELECT COUNT(*) FROM URLOPY WHERE FK_PRC = ") + id;
    const QString dni = QStringLiteral("SELECT COUNT(*) FROM KALENDARZ_PRACY_SZCZEGOLY WHERE FK_KSZ_KPS = ") + kps;
    const QString upr = QStringLiteral("SELECT COUNT(*) FROM PRACOWNICY_UPRAWNIENIA WHERE ID = ") + id;
    // The answer doubles as the expected count: 0 rows after the cancelled round, 1 after the
    // confirmed one. Both rounds write the same dates, and the second finds none left over from
    // the first.
    for (const int odpowiedz : {0, 1}) {
        SCOPED_TRACE(odpowiedz);
        karta.praca = [&](const QString &klucz, TAppMapa *, TAppMapa *) {
            QString pole;
            TAppMapa urlop{{QStringLiteral("FK_PRC"), klucz},
                           {QStringLiteral("DATA_OD"), vyn::rtl::DateToStr(QDate(2026, 3, 2))},
                           {QStringLiteral("DATA_DO"), vyn::rtl::DateToStr(QDate(2026, 3, 3))}};
            // The records are reached through the shared register, as a card would reach them, so
            // they take part in the employee's transaction only if the logic has switched them
            // too.
            EXPECT_GT(AppLog::Dodaj(AppIF->Tables.Val(IDX("MI_URP")), AppLog::GenId(QStringLiteral("P_URP_ID")), pole,
                                    &urlop, false),
                      0)
                << pole.toStdString();
            TAppMapa dzien{{QStringLiteral("FK_KSZ_KPS"), kps},
                           {QStringLiteral("DZIEN"), vyn::rtl::DateToStr(QDate(2026, 3, 2))}};
            EXPECT_GT(AppLog::Dodaj(AppIF->Tables.Val(IDX("MI_KSZ")), AppLog::GenId(QStringLiteral("P_KSZ_ID")), pole,
                                    &dzien, false),
                      0)
                << pole.toStdString();
            TAppMapa prawo{{QStringLiteral("PI_PRC_ID"), klucz},
                           {QStringLiteral("PI_UPR"),
                            tekst(QStringLiteral("SELECT ID FROM UPRAWNIENIA WHERE KOD = 'UPR_TRM_WST'"))},
                           {QStringLiteral("PI_AKTYWNE"), QStringLiteral("1")},
                           {QStringLiteral("PI_STAN"), QStringLiteral("1")}};
            // A stored procedure writes the right, so this also covers work that does not go
            // through a table record.
            EXPECT_GT(AppLog::SPExecute(IDX("SPI_P_UPDATE_PRC_UPR"), &prawo), 0);
            return odpowiedz ? klucz.toInt() : 0;
        };
        EXPECT_EQ(logPrc().Edytuj(id.toInt(), nullptr, nullptr, nullptr), odpowiedz ? id.toInt() : 0);
        EXPECT_EQ(liczba(urlopy), odpowiedz);
        EXPECT_EQ(liczba(dni), odpowiedz);
        // Presence is enough here; how many rows the procedure writes for one right is not what
        // the test is about.
        EXPECT_EQ(liczba(upr) > 0, odpowiedz == 1);
        EXPECT_TRUE(naDomyslnym());
    }
}

// A card that throws: the transaction is rolled back and the logic is back on its back-end.
TEST_F(EmpLogika, KartaZWyjatkiemWycofujeIOddajeZaplecze)
{
    const int prc = liczba(kLiczPracownikow);
    // The return type is spelled out because a body that only throws would give the lambda a void
    // result, which does not fit a card's work.
    karta.praca = [](const QString &, TAppMapa *, TAppMapa *) -> int { throw std::runtime_error("karta"); };
    // The exception must not leave Dodaj; the caller sees a result below 1, as with other
    // failures.
    EXPECT_LT(logPrc().Dodaj(nullptr, nullptr, nullptr), 1);
    EXPECT_EQ(liczba(kLiczPracownikow), prc);
    EXPECT_TRUE(naDomyslnym());
}

TEST_F(EmpLogika, PustyWierszMaPustyKod)
{
    TAppMapa w{{QStringLiteral("IMIE"), QStringLiteral("Ewa")}};
    const int id = logPrc().WstawPustyRekord(&w, nullptr);
    ASSERT_GT(id, 0);
    // Tells an empty code from a missing one: an empty code gives "Ewa", a null would give "-Ewa".
    EXPECT_EQ(tekst(QStringLiteral("SELECT COALESCE(KOD, '-') || IMIE FROM PRACOWNICY WHERE ID = %1").arg(id)), u"Ewa");
}

// An empty row the table refuses (its sequence behind its rows): no card, nothing left.
TEST_F(EmpLogika, OdmowaPustegoWierszaBezKarty)
{
    TAppMapa w{{QStringLiteral("IMIE"), QStringLiteral("Adam")}};
    ASSERT_GT(logPrc().WstawPustyRekord(&w, nullptr), 0);   // a row for the sequence to fall on
    // Counted after the row above is in, so the figure includes it and the refused add must leave
    // it unchanged.
    const int prc = liczba(kLiczPracownikow);
    int wynik = 0;
    {
        // The object lives in a block of its own, so its effect on the sequence is meant for this
        // one add; the checks come after the block.
        vyn::test::SequenceBehindRows zaWierszami(QStringLiteral("G_PRC_ID"), QStringLiteral("PRACOWNICY"));
        komunikaty.expect(QStringLiteral("Rekord o takiej wartości pola „Identyfikator” już istnieje."));
        wynik = logPrc().Dodaj(nullptr, nullptr, nullptr);
    }
    EXPECT_LT(wynik, 1);
    EXPECT_TRUE(karta.otwarcia.empty());
    EXPECT_EQ(liczba(kLiczPracownikow), prc);
    EXPECT_TRUE(naDomyslnym());
}

TEST_F(EmpLogika, EdycjaWieluPrzezOtwieraczEdycjiWielu)
{
    FormularzZastepczy wiele("MI_PRC_");
    // An arbitrary value that is no employee's key here, to show that the form's result is handed
    // back as it is.
    wiele.praca = [](const QString &, TAppMapa *, TAppMapa *) { return 7; };
    TAppMapa p{{QStringLiteral("_@PK_LIST"), QStringLiteral("3,4")}};
    EXPECT_EQ(logPrc().EdytujWiele(&p, nullptr, nullptr), 7);
    ASSERT_EQ(wiele.otwarcia.size(), 1u);
    // No single record is being edited, so the form is opened with key 0 and learns the employees
    // from _@PK_LIST.
    EXPECT_EQ(wiele.otwarcia.front().id, u"0");
    EXPECT_TRUE(wiele.otwarcia.front().edycja);
    EXPECT_EQ(wiele.otwarcia.front().params.at(QStringLiteral("_@PK_LIST")), u"3,4");
}

TEST_F(EmpLogika, BezPrawaNicNieOtwiera)
{
    // Leaves just the rights the logic itself needs, without those to add, edit or clone.
    prawa(vyn::test::PrawaLogiki());
    const QString id = pracownik(QStringLiteral("PRC-BPR"));
    // One refusal message for each of the three calls below, announced beforehand.
    for (int i = 0; i < 3; ++i)
        komunikaty.expect(TLog::BrakUprawnien);
    EXPECT_LT(logPrc().Dodaj(nullptr, nullptr, nullptr), 1);
    EXPECT_LT(logPrc().Edytuj(id.toInt(), nullptr, nullptr, nullptr), 1);
    EXPECT_LT(logPrc().Klonuj(id.toInt(), nullptr, nullptr, nullptr), 1);
    EXPECT_TRUE(karta.otwarcia.empty());
}

}   // namespace
