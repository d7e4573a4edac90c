// SPDX-License-Identifier: GPL-3.0-or-later
// Failure reports: the checks and rights of their logic, who is told of a failure and the mail
// request, adding, editing and cloning through the real report form, driven offscreen as a user
// would, with a recording e-mail logic object.

#include "SzgTestSupport.h"
#include "EditorTypes.h"
#include "LayoutGroup.h"
#include "ufrSzgEdc.h"
#include "uvynDbControls2.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include "uvynRejestracjaModulu.h"

namespace {

using namespace szg_test;
using AppLog::vynValue;
using vyn::rtl::MessageAnswer;
namespace w = vyn::widgets;

const QString kPytanie = QStringLiteral("Nie wybrano awarii. Czy mimo to zapisać zgłoszenie?");

TfrSzgEdc *forma(QWidget *okno)
{
    auto *f = qobject_cast<TfrSzgEdc *>(okno);
    EXPECT_NE(f, nullptr);
    return f;
}

int idWyboru(QWidget *okno, const char *pole)
{
    TvynEditId2 *id = forma(okno)->Wybor(QLatin1String(pole));
    return id ? id->GetId() : -1;
}

// The values the form hands over for a report of the object by the employee with the failure.
TAppMapa zgloszenieObiektu(int obiekt, int pracownik, int awaria = 0)
{
    TAppMapa w{{QStringLiteral("FK_SZG_MSZ"), QString::number(obiekt)},
               {QStringLiteral("FK_SZG_PRC"), QString::number(pracownik)}};
    if (awaria > 0)
        w[QStringLiteral("FK_SZG_DZL")] = QString::number(awaria);
    return w;
}

class Logika_Szg : public Zgloszenia
{};

// The checks before a save, in their order, with the messages the user sees; a multi-record edit
// skips them all.
TEST_F(Logika_Szg, SprawdzPoprawnosc)
{
    const QString n = QStringLiteral("_@NULL");
    const struct
    {
        const char *nazwa;
        TAppMapa wartosci;
        bool wiele;
        MessageAnswer odpowiedz;
        int wynik;
        const char *komunikat;   // nullptr: none; the question counts as one
        const char *pole;
    } przypadki[] = {
        {"bez obiektu",
         {{"FK_SZG_MSZ", "0"}, {"FK_SZG_PRC", "0"}},
         false,
         MessageAnswer::Yes,
         -301,
         "Proszę wskazać urządzenie!",
         ""},
        {"bez pracownika",
         {{"FK_SZG_MSZ", "5"}, {"FK_SZG_PRC", "0"}},
         false,
         MessageAnswer::Yes,
         -302,
         "Proszę wskazać pracownika!",
         ""},
        {"bez awarii, Nie", {{"FK_SZG_DZL", n}, {"PRIORYTET", "x"}}, false, MessageAnswer::No, -400, nullptr, ""},
        {"bez awarii, Tak", {{"FK_SZG_DZL", n}, {"PRIORYTET", n}}, false, MessageAnswer::Yes, 1, nullptr, ""},
        {"priorytet -1",
         {{"PRIORYTET", "-1"}},
         false,
         MessageAnswer::Yes,
         -303,
         "Niepoprawna wartość pola priorytet.",
         "PRIORYTET"},
        {"priorytet x",
         {{"PRIORYTET", "x"}},
         false,
         MessageAnswer::Yes,
         -303,
         "Niepoprawna wartość pola priorytet.",
         "PRIORYTET"},
        {"bez priorytetu", {}, false, MessageAnswer::Yes, -303, "Niepoprawna wartość pola priorytet.", "PRIORYTET"},
        {"priorytet 0", {{"PRIORYTET", "0"}}, false, MessageAnswer::Yes, 1, nullptr, ""},
        {"priorytet 7", {{"PRIORYTET", "7"}}, false, MessageAnswer::Yes, 1, nullptr, ""},
        {"priorytet pusty", {{"PRIORYTET", n}}, false, MessageAnswer::Yes, 1, nullptr, ""},
        {"wiele rekordów",
         {{"FK_SZG_MSZ", "0"}, {"FK_SZG_PRC", "0"}, {"FK_SZG_DZL", n}, {"PRIORYTET", "x"}},
         true,
         MessageAnswer::No,
         1,
         nullptr,
         ""},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        komunikaty.clear();
        TAppMapa wartosci = p.wartosci;
        const bool pyta = vynValue(&wartosci, QStringLiteral("FK_SZG_DZL")) == n && !p.wiele;
        if (pyta)
            komunikaty.expect(kPytanie, p.odpowiedz);
        QString pole;
        EXPECT_EQ(szg().SprawdzPoprawnosc(QStringLiteral("0"), &wartosci, pole, false, p.wiele), p.wynik);
        QStringList oczekiwane;
        if (pyta)
            oczekiwane << kPytanie;
        if (p.komunikat)
            oczekiwane << tekst(p.komunikat);
        EXPECT_EQ(komunikaty.texts(), oczekiwane);
        EXPECT_EQ(pole, QLatin1String(p.pole));
    }
}

// Each operation asks its own right: without it the -304 message shows and nothing opens.
TEST_F(Logika_Szg, Uprawnienia)
{
    int formularzy = 0;
    AppIF->Edits.InsOvr(
        kSzg, [&formularzy](int, bool, const QString &, TAppMapa *, TAppMapa *, QWidget *) { return ++formularzy; });
    const int maszyna = obiekt(QStringLiteral("SZG-UPR"));
    const int raport = zgloszenie({maszyna, pracownik(QStringLiteral("SZG-UPR-P")), 0, 0, 0, 1});
    const struct
    {
        const char *prawo;
        std::function<int()> operacja;
    } przypadki[] = {
        {"UPR_MSZ_ZAW_DDJ", [] { return szg().Dodaj(nullptr, nullptr, nullptr); }},
        {"UPR_MSZ_ZAW_EDC", [&] { return szg().Edytuj(raport, nullptr, nullptr, nullptr); }},
        {"UPR_MSZ_ZAW_DDJ", [&] { return szg().Klonuj(raport, nullptr, nullptr, nullptr); }},
        {"UPR_MSZ_ZAW_USN", [&] { return szg().Usun(QString::number(raport), nullptr); }},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.prawo);
        QString bez = kPrawaZgloszen;
        prawa(bez.remove(QLatin1String(p.prawo)));
        komunikaty.clear();
        EXPECT_EQ(p.operacja(), -304);
        EXPECT_EQ(komunikaty.texts(), QStringList{tekst("Nie masz odpowiednich uprawnień do wykonania tej operacji.")});
        EXPECT_EQ(otwarcia(IDX("MI_MSZ")) + otwarcia(IDX("MI_PRC")) + formularzy, 0);
    }
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM SERWIS_ZGLOSZENIA WHERE ID = %1").arg(raport)), 1);
    AppIF->Edits.InsOvr(kSzg, Edycja<TfrSzgEdc>().edycja);
}

// Who is told of a failure of an object: its employees flagged for failure mail whose address
// has "@" and no line break, in the order read, as comma text.
TEST_F(Logika_Szg, AdresyPowiadomien)
{
    const struct
    {
        const char *nazwa;
        std::vector<const char *> adresy;   // flagged employees
        const char *odbiorcy;
    } przypadki[] = {
        {"jeden poprawny", {"", "brak-malpy", "jan@example.org"}, "jan@example.org"},
        {"żaden poprawny", {"", "brak-malpy"}, ""},
        {"z podziałem wiersza",
         {"zly@example.org\r\nBcc: obcy@example.org", "ok@example.org\n", "dobry@example.org"},
         "dobry@example.org"},
        {"w cudzysłowie",
         {"\"Kowalski, Jan\" <jk@example.org>", "a@example.org"},
         "\"\"\"Kowalski, Jan\"\" <jk@example.org>\",a@example.org"},
    };
    int i = 0;
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        const int maszyna = obiekt(QStringLiteral("SZG-ADR-%1").arg(++i));
        int j = 0;
        for (const char *adres : p.adresy)
            pracownikObiektu(maszyna, QStringLiteral("SZG-ADR-%1-%2").arg(i).arg(++j), tekst(adres), true);
        pracownikObiektu(maszyna, QStringLiteral("SZG-ADR-%1-BEZ").arg(i), QStringLiteral("bez@example.org"), false);
        EXPECT_EQ(szg().GetEmailePowiadomienia(maszyna), tekst(p.odbiorcy));
    }
}

// A report added with its object and employee preset goes straight to the form; confirmed, the
// mail request goes to the e-mail logic when someone is to be told and it is registered. Nobody to
// tell or no e-mail logic: the report stays saved and nothing is shown.
TEST_F(Logika_Szg, PowiadomienieODodaniu)
{
    const struct
    {
        const char *nazwa;
        const char *adres;
        bool poczta;
        bool mail;
    } przypadki[] = {
        {"wysłane", "serwis@example.org", true, true},
        {"nikt do powiadomienia", "bez-adresu", true, false},
        {"bez modułu poczty", "serwis@example.org", false, false},
    };
    int i = 0;
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        const int maszyna = obiekt(QStringLiteral("SZG-PWD-%1").arg(++i));
        pracownikObiektu(maszyna, QStringLiteral("SZG-PWD-%1-S").arg(i), tekst(p.adres), true);
        const int awaria = awariaObiektu(maszyna, QStringLiteral("SZG-PWD-%1-A").arg(i));
        poczta->wyslane.clear();
        if (!p.poczta)
            AppIF->Logs.InsOvr(IDX("MI_EML"), nullptr);
        komunikaty.clear();
        driver.press(QStringLiteral("btZatwierdz"));
        TAppMapa wartosci = zgloszenieObiektu(maszyna, pracownik(QStringLiteral("SZG-PWD-%1-Z").arg(i)), awaria);
        const qsizetype linieLogu = logLineCount();
        const int id = szg().Dodaj(nullptr, &wartosci, nullptr);
        AppIF->Logs.InsOvr(IDX("MI_EML"), poczta.get());
        EXPECT_EQ(logLinesSince(linieLogu).join(u'\n').contains(QStringLiteral("Brak obsługi poczty (MI_EML)")),
                  !p.poczta);
        EXPECT_EQ(driver.pending(), 0);
        ASSERT_GT(id, 0);
        EXPECT_EQ(otwarcia(IDX("MI_MSZ")) + otwarcia(IDX("MI_PRC")), 0);
        EXPECT_TRUE(komunikaty.texts().isEmpty()) << komunikaty.texts().join(u'|').toStdString();
        EXPECT_EQ(tekstZgloszenia(id, "STATUS || '/' || FK_SZG_MSZ || '/' || FK_SZG_DZL"),
                  QStringLiteral("0/%1/%2").arg(maszyna).arg(awaria));
        ASSERT_EQ(poczta->wyslane.size(), p.mail ? 1u : 0u);
        if (p.mail) {
            EXPECT_EQ(vynValue(&poczta->wyslane[0].zadanie, QStringLiteral("TEMAT")),
                      QStringLiteral("Awaria ") + tekstZgloszenia(id, "NUMER"));
            EXPECT_EQ(vynValue(&poczta->wyslane[0].zadanie, QStringLiteral("ODBIORCY")), tekst(p.adres));
            EXPECT_EQ(poczta->wyslane[0].id, 0);
        }
    }
}

// No failure chosen: "Nie" keeps the form open with nothing more said; "Tak" saves the report
// without a failure, and the mail says so with an empty failure line.
TEST_F(Logika_Szg, BezAwarii)
{
    const int maszyna = obiekt(QStringLiteral("SZG-BEZ"));
    wykonaj(QStringLiteral("UPDATE MASZYNY SET NAZWA = 'Prasa' WHERE ID = %1").arg(maszyna));
    pracownikObiektu(maszyna, QStringLiteral("SZG-BEZ-S"), QStringLiteral("serwis@example.org"), true);
    const int zglaszajacy = pracownik(QStringLiteral("SZG-BEZ-Z"));
    wykonaj(QStringLiteral("UPDATE PRACOWNICY SET IMIE = 'Jan', NAZWISKO = 'Kowalski' WHERE ID = %1").arg(zglaszajacy));
    komunikaty.answer(MessageAnswer::No);
    komunikaty.answer(MessageAnswer::Yes);
    driver.then(wpisz(QStringLiteral("meOpis"), QStringLiteral("Stuki w przekładni")));
    driver.press(QStringLiteral("btZatwierdz"));
    driver.then([](QWidget *okno) { EXPECT_TRUE(okno->isVisible()); });
    driver.press(QStringLiteral("btZatwierdz"));
    TAppMapa wartosci = zgloszenieObiektu(maszyna, zglaszajacy);
    const int id = szg().Dodaj(nullptr, &wartosci, nullptr);
    EXPECT_EQ(driver.pending(), 0);
    ASSERT_GT(id, 0);
    EXPECT_EQ(komunikaty.texts(), QStringList({kPytanie, kPytanie}));
    EXPECT_EQ(tekstZgloszenia(id, "COALESCE(FK_SZG_DZL, -1) || '/' || COALESCE(PRIORYTET, -1) || '/' || OPIS"),
              QStringLiteral("-1/-1/Stuki w przekładni"));
    ASSERT_EQ(poczta->wyslane.size(), 1u);
    EXPECT_EQ(vynValue(&poczta->wyslane[0].zadanie, QStringLiteral("TRESC")),
              tekst("Obiekt: SZG-BEZ/Prasa\nZgłosił: (SZG-BEZ-Z) Jan Kowalski\nAwaria: \nOpis: Stuki w przekładni"));
}

// Without an employee module (no list of MI_PRC) a failure is still reported: after the object the
// form opens at once and saves with no employee.
TEST_F(Logika_Szg, BezListyPracownikowZgloszenieBezPracownika)
{
    const int maszyna = obiekt(QStringLiteral("SZG-BEZ-PRC"));
    const int awaria = awariaObiektu(maszyna, QStringLiteral("SZG-BEZ-PRC-A"));
    AppIF->ListWindows.Del(IDX("MI_PRC"));
    komunikaty.clear();
    driver.press(QStringLiteral("btZatwierdz"));
    TAppMapa wartosci{{QStringLiteral("FK_SZG_MSZ"), QString::number(maszyna)},
                      {QStringLiteral("FK_SZG_DZL"), QString::number(awaria)}};
    const int id = szg().Dodaj(nullptr, &wartosci, nullptr);
    zarejestrujOkno(IDX("MI_PRC"));
    EXPECT_EQ(driver.pending(), 0);
    ASSERT_GT(id, 0);
    EXPECT_TRUE(komunikaty.texts().isEmpty()) << komunikaty.texts().join(u'|').toStdString();
    EXPECT_EQ(tekstZgloszenia(id, "COALESCE(FK_SZG_PRC, -1) || '/' || FK_SZG_MSZ"),
              QStringLiteral("-1/%1").arg(maszyna));
}

// A clone of a report that had a stop time and was accepted: a new report at status 0 with the
// server's time and no stop time; no mail.
TEST_F(Logika_Szg, KlonBezZatrzymania)
{
    const int maszyna = obiekt(QStringLiteral("SZG-KLN"));
    pracownikObiektu(maszyna, QStringLiteral("SZG-KLN-S"), QStringLiteral("serwis@example.org"), true);
    const int zrodlo = zgloszenie({maszyna, pracownik(QStringLiteral("SZG-KLN-Z")),
                                   awariaObiektu(maszyna, QStringLiteral("SZG-KLN-A")), 0, 0, 3});
    wykonaj(QStringLiteral("UPDATE SERWIS_ZGLOSZENIA SET STATUS = 1 WHERE ID = %1").arg(zrodlo));
    driver.then([](QWidget *okno) {
        TfrSzgEdc *f = forma(okno);
        EXPECT_EQ(f->stxTytul->text(), tekst(" · NOWE ZGŁOSZENIE · "));
        EXPECT_FALSE(f->ckDataZatrzymania->value().toBool());
        EXPECT_FALSE(f->dtData_Zatrzymania->isEnabled());
        EXPECT_FALSE(w::LayoutGroup::isItemVisible(okno, QStringLiteral("lciStatus")));
    });
    driver.press(QStringLiteral("btZatwierdz"));
    const int kopia = szg().Klonuj(zrodlo, nullptr, nullptr, nullptr);
    EXPECT_EQ(driver.pending(), 0);
    ASSERT_GT(kopia, 0);
    EXPECT_NE(kopia, zrodlo);
    EXPECT_EQ(
        tekstZgloszenia(kopia, "STATUS || '/' || IIF(DATA_ZATRZYMANIA IS NULL, 'brak', 'jest') || '/' || FK_SZG_MSZ"),
        QStringLiteral("0/brak/%1").arg(maszyna));
    EXPECT_LT(
        ile(QStringLiteral("SELECT ABS(DATEDIFF(SECOND, DATA, CURRENT_TIMESTAMP)) FROM SERWIS_ZGLOSZENIA WHERE ID = %1")
                .arg(kopia)),
        120);
    EXPECT_GT(ile(QStringLiteral("SELECT NUMER FROM SERWIS_ZGLOSZENIA WHERE ID = %1").arg(kopia)),
              ile(QStringLiteral("SELECT NUMER FROM SERWIS_ZGLOSZENIA WHERE ID = %1").arg(zrodlo)));
    EXPECT_TRUE(poczta->wyslane.empty());
}

// The form has no control for the priority: saving an edited report twice keeps the stored one,
// and a clone takes it over.
TEST_F(Logika_Szg, ZapisyZachowujaPriorytet)
{
    const int maszyna = obiekt(QStringLiteral("SZG-PRI"));
    const int raport = zgloszenie({maszyna, pracownik(QStringLiteral("SZG-PRI-Z")),
                                   awariaObiektu(maszyna, QStringLiteral("SZG-PRI-A")), 0, 0, 4});
    for (int zapis = 1; zapis <= 2; ++zapis) {
        SCOPED_TRACE(zapis);
        driver.press(QStringLiteral("btZatwierdz"));
        EXPECT_EQ(szg().Edytuj(raport, nullptr, nullptr, nullptr), raport);
        EXPECT_EQ(driver.pending(), 0);
        EXPECT_EQ(tekstZgloszenia(raport, "COALESCE(PRIORYTET, -1)"), QStringLiteral("4"));
    }
    driver.press(QStringLiteral("btZatwierdz"));
    const int kopia = szg().Klonuj(raport, nullptr, nullptr, nullptr);
    EXPECT_EQ(driver.pending(), 0);
    ASSERT_GT(kopia, 0);
    EXPECT_EQ(tekstZgloszenia(kopia, "COALESCE(PRIORYTET, -1)"), QStringLiteral("4"));
}

// The pickers of an edited report: an inactive reporting employee is refused and the old one
// stays; a cause is chosen in its list window with its title; without a registered list the effect
// button says the function is missing and changes nothing; effect and cause cleared are stored as NULL.
// Typing into "Awaria", as a user who starts to write the failure there: the picker takes no typed
// text (it chooses with F3 or from the object's failures beside it), so nothing typed is shown and
// then lost; the failure stays as chosen.
TEST_F(Logika_Szg, AwariaNiePrzyjmujeWpisanegoTekstu)
{
    const int maszyna = obiekt(QStringLiteral("SZG-WPS"));
    const int zglaszajacy = pracownik(QStringLiteral("SZG-WPS-Z"));
    const int awaria = awariaObiektu(maszyna, QStringLiteral("Wyciek oleju"));
    const int raport = zgloszenie({maszyna, zglaszajacy, awaria, 0, 0, 0});
    QString pokazany, poWpisaniu;
    bool tylkoDoOdczytu = false;
    driver.then([&](QWidget *okno) {
        TfrSzgEdc *f = forma(okno);
        auto *linia = f->edFk_Szg_Dzl->findChild<QLineEdit *>();
        ASSERT_NE(linia, nullptr);
        pokazany = linia->text();
        tylkoDoOdczytu = linia->isReadOnly();
        linia->setFocus();
        linia->end(false);
        QTest::keyClicks(linia, QStringLiteral(" w przekladni"));
        poWpisaniu = linia->text();
    });
    driver.press(QStringLiteral("btZatwierdz"));
    EXPECT_EQ(szg().Edytuj(raport, nullptr, nullptr, nullptr), raport);
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_EQ(pokazany, QStringLiteral("Wyciek oleju"));
    EXPECT_TRUE(tylkoDoOdczytu);
    EXPECT_EQ(poWpisaniu, pokazany) << "typed text is not taken";
    EXPECT_EQ(tekstZgloszenia(raport, "FK_SZG_DZL"), QString::number(awaria));
}

TEST_F(Logika_Szg, WyboryFormularza)
{
    const int maszyna = obiekt(QStringLiteral("SZG-WYB"));
    const int zglaszajacy = pracownik(QStringLiteral("SZG-WYB-Z"));
    const int nieaktywny = pracownik(QStringLiteral("SZG-WYB-X"), true);
    const int skutekA = skutek(QStringLiteral("Postój"));
    const int przyczynaA = przyczyna(QStringLiteral("Zużycie"));
    const int przyczynaB = przyczyna(QStringLiteral("Przeciążenie"));
    const int raport =
        zgloszenie({maszyna, zglaszajacy, awariaObiektu(maszyna, QStringLiteral("SZG-WYB-A")), przyczynaA, skutekA, 1});
    zarejestrujOkno(IDX("MI_PAW"));
    AppIF->ListWindows.Del(IDX("MI_SAW"));
    wybierz(IDX("MI_PRC"), {nieaktywny, {}});
    wybierz(IDX("MI_PAW"), {przyczynaB, {}});
    driver.then([&](QWidget *okno) {
        TfrSzgEdc *f = forma(okno);
        EXPECT_EQ(f->stxTytul->text(), tekst(" · EDYCJA ZGŁOSZENIA · "));
        EXPECT_TRUE(w::LayoutGroup::isItemVisible(okno, QStringLiteral("lciStatus")));
        Q_EMIT f->edFk_Szg_Prc->buttonClicked(0);
        EXPECT_EQ(idWyboru(okno, "FK_SZG_PRC"), zglaszajacy);
        Q_EMIT f->edFk_Szg_Paw->buttonClicked(0);
        EXPECT_EQ(idWyboru(okno, "FK_SZG_PAW"), przyczynaB);
        const TAppMapa wyborPrzyczyny = ostatnieParametry(IDX("MI_PAW"));
        EXPECT_EQ(vynValue(&wyborPrzyczyny, QStringLiteral("_@TITLE")), tekst(" WYBIERZ PRZYCZYNĘ AWARII "));
        Q_EMIT f->edFk_Szg_Saw->buttonClicked(0);
        EXPECT_EQ(idWyboru(okno, "FK_SZG_SAW"), skutekA);
        Q_EMIT f->edFk_Szg_Saw->buttonClicked(1);
        Q_EMIT f->edFk_Szg_Paw->buttonClicked(1);
    });
    driver.press(QStringLiteral("btZatwierdz"));
    EXPECT_EQ(szg().Edytuj(raport, nullptr, nullptr, nullptr), raport);
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_EQ(komunikaty.texts(),
              (QStringList{tekst("Nie można przydzielić nieaktywnego pracownika."),
                           tekst("Ta funkcja nie jest jeszcze dostępna w tym programie.")}));
    EXPECT_EQ(
        tekstZgloszenia(raport, "FK_SZG_PRC || '/' || COALESCE(FK_SZG_SAW, -1) || '/' || COALESCE(FK_SZG_PAW, -1)"),
        QStringLiteral("%1/-1/-1").arg(zglaszajacy));
}

}   // namespace
