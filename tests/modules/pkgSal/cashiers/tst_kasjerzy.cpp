// SPDX-License-Identifier: GPL-3.0-or-later
// The cashiers' logic on the test program's database: a cashier logged in by the password at the
// point of sale and out again, recorded in the current login, with the refusals (no cashier user,
// cancelled, wrong, shared or inactive password, a cashier at work elsewhere); the edit form saving
// through the logic: the password set twice, kept unless changed, only its salted digest stored.

#include "Beep.h"
#include "DialogAnswers.h"
#include "EditorTypes.h"
#include "SalTestSupport.h"
#include "uLogKsj.h"
#include "ufrKsjEdc.h"
#include "uSalSloty.h"
#include "uvynFormularz.h"

#include <QCheckBox>
#include <QCryptographicHash>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <optional>

#include <gtest/gtest.h>

namespace kasjerzy_test {

using namespace sal_test;

// The system user the test's cashiers belong to, made once.
int uzytkownikKasjerow()
{
    // The lambda of a static local runs on the first call and not again, so the cashiers and
    // logins of the whole run hang on one user. The key goes into the code as well, which keeps it
    // apart from other users: key 17 gives 'KASY17'.
    static const int id = [] {
        const int n = klucz("G_UZT_ID");
        wykonajWBazie(QStringLiteral("INSERT INTO UZYTKOWNICY (ID, KOD, KASJER) VALUES (%1, 'KASY%1', 1)").arg(n));
        return n;
    }();
    return id;
}

// A cashier of the test's user with the stored password (as the program stores it unless told); its key.
int kasjerZHaslem(const QString &kod, const QString &haslo, int nieaktywny = 0, bool dawnaPostac = false)
{
    const int id = klucz("G_KSJ_ID");
    // The choice here decides what a login has to cope with: AppLog::GetMd5 gives a row in the
    // former form, which a successful login rewrites, and SkrotHasla gives the current one. The
    // password itself does not reach the table.
    const QString skrot = dawnaPostac ? AppLog::GetMd5(haslo) : AppLog::SkrotHasla(haslo);
    // %3 stands twice, so the code ANNA also makes the name 'Kasjer ANNA'. The two-argument arg()
    // fills %3 and %4 in one pass and leaves %5 for the status, so the order of the calls has to
    // follow the numbers.
    wykonaj(QStringLiteral("INSERT INTO KASJERZY (ID, FK_UZT, KOD, NAZWA, HASLO, NIEAKTYWNY) "
                           "VALUES (%1, %2, '%3', 'Kasjer %3', '%4', %5)")
                .arg(id)
                .arg(uzytkownikKasjerow())
                .arg(kod, skrot)
                .arg(nieaktywny));
    return id;
}

// A login of the test's user at workstation 1 started now; its key.
int logowanieUzytkownika()
{
    const int id = klucz("G_LGW_ID");
    // FK_KSJ and WYLOGOWANO are not set here: the login starts with no cashier and not ended. The
    // tests fill in the first to put a cashier at work, and the second to end the login.
    wykonaj(QStringLiteral("INSERT INTO LOGOWANIA (ID, UZT_ID, KMP_ID, AKTYWNY) VALUES (%1, %2, 1, CURRENT_TIMESTAMP)")
                .arg(id)
                .arg(uzytkownikKasjerow()));
    return id;
}

// The cashier recorded in the login row. COALESCE turns a NULL into 0, so "nobody" reads as "0"
// and can be compared with QString::number() of an expected key, where 0 also means nobody.
QString kasjerLogowania(int logowanie)
{
    return wartoscZBazy(QStringLiteral("SELECT COALESCE(FK_KSJ, 0) FROM LOGOWANIA WHERE ID = %1").arg(logowanie))
        .toString();
}

// Gives each test an empty cashier table, a login of its own as the program's current one, a user
// marked as cashier user and a counter in place of the beep. The program's state is shared by the
// whole process, so what SetUp changes in the user, the cashier and the beep is put back in
// TearDown.
class Kasjerzy : public ListaTest
{
protected:
    void SetUp() override
    {
        ListaTest::SetUp();
        // Logins point to cashiers through FK_KSJ, so the references are cleared before the rows
        // go; the other way round a foreign key could stop the delete.
        wykonaj(QStringLiteral("UPDATE LOGOWANIA SET FK_KSJ = NULL"));
        wykonaj(QStringLiteral("DELETE FROM KASJERZY"));
        logowanie = logowanieUzytkownika();
        // The new row becomes the program's current login. The logic records the cashier in the
        // row this ID names, and the tests read the same row back through
        // kasjerLogowania(logowanie).
        AppData->Wartosci()[QStringLiteral("ID")] = QString::number(logowanie);
        AppData->Wartosci()[QStringLiteral("KSJ_ID")] = QString();
        AppData->Uzytkownik()[QStringLiteral("KASJER")] = QStringLiteral("1");
        // setBeepFunction hands back the function it replaces, which is kept for TearDown. The new
        // one captures this fixture, so it must not stay installed after the test object is gone.
        poprzedniSygnal = vyn::rtl::setBeepFunction([this] { ++sygnaly; });
    }
    void TearDown() override
    {
        // Its cashiers gone again: another suite's fixture names its own by the same codes.
        wykonaj(QStringLiteral("UPDATE LOGOWANIA SET FK_KSJ = NULL"));
        wykonaj(QStringLiteral("DELETE FROM KASJERZY"));
        vyn::rtl::setBeepFunction(poprzedniSygnal);
        AppData->Uzytkownik()[QStringLiteral("KASJER")] = QStringLiteral("0");
        AppData->Wartosci()[QStringLiteral("KSJ_ID")] = QString();
    }
    // The logic object itself, for the form tests, which call Dodaj and Edytuj on it. They check
    // it for null first, since it is looked up by index.
    TLog *logika() const { return AppIF->Logs.Val(IDX("MI_KSJ")); }
    // Runs one operation of the cashiers' logic by its slot, with empty parameters. A login
    // returns the cashier's key or 0, a logout 1 or 0; the login also leaves the cashier's code in
    // wynik under KSJ_KOD.
    int operacja(int slot, TAppMapa *wynik)
    {
        TAppMapa parametry;
        return TLog::OperacjaObiektu(IDX("MI_KSJ"), slot, &parametry, host.get(), 0, wynik);
    }

    int logowanie = 0;
    int sygnaly = 0;
    vyn::rtl::BeepFunction poprzedniSygnal;
};

// The password dialog of the login answered with the text, or cancelled (nullopt); what it was asked.
struct HasloKasjera
{
    // The lambda stands in for the password dialog: it returns 0 and leaves the result map alone
    // when cancelled, or returns 1 with the text under NUMER_SERYJNY. An empty text is an answer,
    // not a cancel, hence the optional. It captures this, so the object has to stay where it was
    // built while logins run.
    explicit HasloKasjera(std::optional<QString> haslo)
        : zastepca(AppIF->Dialogs, IDX("DI_NSR"), [this, haslo](TAppMapa *w, TAppMapa *p, QWidget *) {
              // Counted before the cancel check, so a cancelled dialog counts as opened too. The
              // parameters are copied, because the test compares them after the login has
              // returned.
              ++otwarcia;
              parametry = p ? *p : TAppMapa();
              if (!haslo)
                  return 0;
              (*w)[QStringLiteral("NUMER_SERYJNY")] = *haslo;
              return 1;
          })
    {}
    // The counter and the parameters are declared before zastepca, so they are built before it and
    // destroyed after it; the lambda it holds writes to both.
    int otwarcia = 0;
    TAppMapa parametry;
    Zastepca<decltype(AppIF->Dialogs), TDialogOpener> zastepca;
};

TEST_F(Kasjerzy, LogowanieKasjeraHaslem)
{
    // The rows set up one cashier for each way a password can match: ANNA alone, BEATA and CELINA
    // with the same one, DOROTA inactive, EWA with the former digest. The keys of ANNA and EWA are
    // kept, as these two can get in.
    const int anna = kasjerZHaslem(QStringLiteral("ANNA"), QStringLiteral("tajne1"));
    kasjerZHaslem(QStringLiteral("BEATA"), QStringLiteral("wspolne"));
    kasjerZHaslem(QStringLiteral("CELINA"), QStringLiteral("wspolne"));
    kasjerZHaslem(QStringLiteral("DOROTA"), QStringLiteral("uspiona"), 1);
    const int ewa = kasjerZHaslem(QStringLiteral("EWA"), QStringLiteral("stare"), 0, true);

    const struct
    {
        const char *opis;
        bool kasjerUzytkownika;
        std::optional<QString> haslo;
        int wynik;   // -1: the key of `kasjer`
        int kasjer;
        // True where a typed password is refused, which costs one message and one beep. The user
        // who is no cashier user gets a message without a beep, and a cancelled dialog gets
        // neither, so both have false here.
        bool odmowa;
    } przypadki[] = {
        {"user who is no cashier user: no dialog, told why", false, QStringLiteral("tajne1"), 0, 0, false},
        {"dialog cancelled", true, std::nullopt, 0, 0, false},
        {"wrong password", true, QStringLiteral("zle"), 0, 0, true},
        {"empty password no cashier has", true, QString(), 0, 0, true},
        {"password two active cashiers share", true, QStringLiteral("wspolne"), 0, 0, true},
        {"an inactive cashier's password", true, QStringLiteral("uspiona"), 0, 0, true},
        {"a case differing password", true, QStringLiteral("TAJNE1"), 0, 0, true},
        {"one active cashier's password", true, QStringLiteral("tajne1"), -1, anna, false},
        {"a password stored in the former digest form", true, QStringLiteral("stare"), -1, ewa, false},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.opis);
        // Each case starts with nobody logged in, in the database and in the program's values
        // alike. Without this ANNA, let in by one case, would still be recorded when EWA's case
        // begins.
        wykonaj(QStringLiteral("UPDATE LOGOWANIA SET FK_KSJ = NULL"));
        AppData->Wartosci()[QStringLiteral("KSJ_ID")] = QString();
        AppData->Uzytkownik()[QStringLiteral("KASJER")] = p.kasjerUzytkownika ? QStringLiteral("1") : QString();
        // The messages add up over the cases, so the count before the call is kept and the
        // difference checked. The beeps are simply set back to zero.
        const int przed = komunikaty.count();
        sygnaly = 0;
        HasloKasjera dialog(p.haslo);
        TAppMapa wynik;
        const int id = operacja(sloty::ksj::kZalogujKasjera, &wynik);
        // A wynik of -1 is replaced by the key in kasjer. For "tajne1" that makes ANNA's key the
        // expected return value, and the same key is then expected in KSJ_ID and in the login row;
        // for a refusal these are 0, empty and "0".
        EXPECT_EQ(id, p.wynik < 0 ? p.kasjer : p.wynik);
        EXPECT_EQ(dialog.otwarcia, p.kasjerUzytkownika ? 1 : 0);
        EXPECT_EQ(AppData->Val(8, QStringLiteral("KSJ_ID")), p.kasjer ? QString::number(p.kasjer) : QString());
        EXPECT_EQ(kasjerLogowania(logowanie), QString::number(p.kasjer));
        EXPECT_EQ(AppLog::vynValue(&wynik, QStringLiteral("KSJ_KOD")),
                  p.kasjer == anna ? QStringLiteral("ANNA") : (p.kasjer == ewa ? QStringLiteral("EWA") : QString()));
        // The || binds tighter than the ?:, so this reads as one message for a refusal or for a
        // user who is no cashier user, and none otherwise.
        EXPECT_EQ(komunikaty.count() - przed, p.odmowa || !p.kasjerUzytkownika ? 1 : 0);
        EXPECT_EQ(sygnaly, p.odmowa ? 1 : 0);
        if (!p.kasjerUzytkownika) {
            EXPECT_EQ(komunikaty.lastText(), LogKsj::TekstNieKasjer());
        }
        if (p.odmowa) {
            EXPECT_EQ(komunikaty.lastText(), QStringLiteral("Hasło niepoprawne!"));
        }
        // A digest of the former form that let the cashier in is stored anew in the current form.
        if (p.kasjer == ewa) {
            // The digest is read back after the login: the prefix shows that the row was
            // rewritten, and HasloZgodne that the new digest still belongs to the same password,
            // so EWA can log in again.
            const QString haslo =
                wartoscZBazy(QStringLiteral("SELECT HASLO FROM KASJERZY WHERE ID = %1").arg(ewa)).toString();
            EXPECT_TRUE(haslo.startsWith(u"PBKDF2-SHA256$")) << haslo.toStdString();
            EXPECT_TRUE(AppLog::HasloZgodne(QStringLiteral("stare"), haslo));
        }
        if (dialog.otwarcia) {
            // The maps are compared whole, so a parameter added to the dialog call fails here as
            // much as a missing one.
            EXPECT_EQ(dialog.parametry,
                      (TAppMapa{{"_@TITLE", " · LOGOWANIE KASJERA · "},
                                {"_@BITMAP", "6"},
                                {"PASSWORD", "1"},
                                {"XHINT", "HASŁO KASJERA"}}));
        }
    }
}

TEST_F(Kasjerzy, HasloZPolskimiLiterami)
{
    const int zofia = kasjerZHaslem(QStringLiteral("ZOFIA"), QStringLiteral("zażółć gęślą"));
    // The former form: the MD5 digest of the password's Windows-1250 bytes ("żółw").
    const int lech = klucz("G_KSJ_ID");
    // Four bytes, one a letter, where UTF-8 would take seven, so the two encodings give different
    // MD5 digests. The escape \xB3 ends at the w, because w is no hexadecimal digit; a letter from
    // a to f there would be read as part of it.
    const QByteArray cp1250("\xBF\xF3\xB3w");
    // The digest is computed here with QCryptographicHash and not through AppLog, so the test also
    // catches a program that hashes the password in another encoding.
    wykonaj(QStringLiteral("INSERT INTO KASJERZY (ID, FK_UZT, KOD, NAZWA, HASLO, NIEAKTYWNY) VALUES (%1, %2, 'LECH', "
                           "'Lech', '%3', 0)")
                .arg(lech)
                .arg(uzytkownikKasjerow())
                .arg(QString::fromLatin1(QCryptographicHash::hash(cp1250, QCryptographicHash::Md5).toHex())));
    // The order of the cases matters: the first "żółw" is matched against the MD5 digest and makes
    // the program store the salted form, and the second has to match that one. The spellings
    // without Polish letters must not match either form.
    const struct
    {
        const char *haslo;
        int kasjer;
    } przypadki[] = {
        {"zażółć gęślą", zofia},
        {"zazolc gesla", 0},
        {"żółw", lech},
        {"żółw", lech},   // now in the salted form
        {"zolw", 0},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.haslo);
        wykonaj(QStringLiteral("UPDATE LOGOWANIA SET FK_KSJ = NULL"));
        AppData->Wartosci()[QStringLiteral("KSJ_ID")] = QString();
        HasloKasjera dialog(QString::fromUtf8(p.haslo));
        TAppMapa wynik;
        if (p.kasjer == 0)
            komunikaty.expect(QStringLiteral("Hasło niepoprawne!"));
        EXPECT_EQ(operacja(sloty::ksj::kZalogujKasjera, &wynik), p.kasjer);
    }
    const QString haslo = wartoscZBazy(QStringLiteral("SELECT HASLO FROM KASJERZY WHERE ID = %1").arg(lech)).toString();
    EXPECT_TRUE(haslo.startsWith(u"PBKDF2-SHA256$")) << haslo.toStdString();
}

TEST_F(Kasjerzy, KasjerPrzyPracyGdzieIndziejNieJestLogowany)
{
    const int anna = kasjerZHaslem(QStringLiteral("ANNA"), QStringLiteral("tajne1"));
    // Another workstation's live login holds the cashier: the database refuses, nothing changes.
    const int inne = logowanieUzytkownika();
    // The login made second is put in the way: it has no logout time, so it still holds ANNA,
    // while the fixture's own login stays the current one.
    wykonaj(QStringLiteral("UPDATE LOGOWANIA SET FK_KSJ = %1 WHERE ID = %2").arg(anna).arg(inne));
    HasloKasjera dialog(QStringLiteral("tajne1"));
    TAppMapa wynik;
    komunikaty.expect(QStringLiteral("Kasjer jest już zalogowany na innym stanowisku! [273]"));
    EXPECT_EQ(operacja(sloty::ksj::kZalogujKasjera, &wynik), 0);
    EXPECT_TRUE(AppData->Val(8, QStringLiteral("KSJ_ID")).isEmpty());
    // The key must be missing from the result altogether, not present with an empty value. The
    // refusal comes after a correct password, so it has its own message and no beep.
    EXPECT_FALSE(wynik.count(QStringLiteral("KSJ_KOD")));
    EXPECT_EQ(kasjerLogowania(logowanie), QStringLiteral("0"));
    EXPECT_EQ(sygnaly, 0);
    // Once that login ends, the cashier logs in here.
    wykonaj(
        QStringLiteral("UPDATE LOGOWANIA SET FK_KSJ = NULL, WYLOGOWANO = CURRENT_TIMESTAMP WHERE ID = %1").arg(inne));
    EXPECT_EQ(operacja(sloty::ksj::kZalogujKasjera, &wynik), anna);
    EXPECT_EQ(kasjerLogowania(logowanie), QString::number(anna));
}

TEST_F(Kasjerzy, WylogowanieKasjera)
{
    const int anna = kasjerZHaslem(QStringLiteral("ANNA"), QStringLiteral("tajne1"));
    TAppMapa wynik;
    // Nobody logged in: no call to the database (the login's cashier column stays as set).
    wykonaj(QStringLiteral("UPDATE LOGOWANIA SET FK_KSJ = %1 WHERE ID = %2").arg(anna).arg(logowanie));
    // The login row names ANNA while the program's values name nobody, a mismatch made on purpose:
    // had the logout reached the database, the column would read "0" afterwards. Both an empty
    // KSJ_ID and "0" count as nobody.
    for (const char *kasjer : {"", "0"}) {
        AppData->Wartosci()[QStringLiteral("KSJ_ID")] = QLatin1String(kasjer);
        EXPECT_EQ(operacja(sloty::ksj::kWylogujKasjera, &wynik), 0) << kasjer;
        EXPECT_EQ(kasjerLogowania(logowanie), QString::number(anna));
    }
    // A user who is no cashier user: nothing either.
    AppData->Wartosci()[QStringLiteral("KSJ_ID")] = QString::number(anna);
    // KSJ_ID now holds ANNA's key, so the user's KASJER flag is the one thing left to stop the
    // logout.
    AppData->Uzytkownik()[QStringLiteral("KASJER")] = QStringLiteral("0");
    EXPECT_EQ(operacja(sloty::ksj::kWylogujKasjera, &wynik), 0);
    EXPECT_EQ(kasjerLogowania(logowanie), QString::number(anna));

    // Logged in, then out; a second logout has nothing to do.
    AppData->Uzytkownik()[QStringLiteral("KASJER")] = QStringLiteral("1");
    // The column still names ANNA from the checks above, so it is cleared before a real login is
    // made through the dialog.
    wykonaj(QStringLiteral("UPDATE LOGOWANIA SET FK_KSJ = NULL"));
    AppData->Wartosci()[QStringLiteral("KSJ_ID")] = QString();
    HasloKasjera dialog(QStringLiteral("tajne1"));
    ASSERT_EQ(operacja(sloty::ksj::kZalogujKasjera, &wynik), anna);
    EXPECT_EQ(operacja(sloty::ksj::kWylogujKasjera, &wynik), 1);
    EXPECT_TRUE(AppData->Val(8, QStringLiteral("KSJ_ID")).isEmpty());
    EXPECT_EQ(kasjerLogowania(logowanie), QStringLiteral("0"));
    EXPECT_EQ(operacja(sloty::ksj::kWylogujKasjera, &wynik), 0);
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'|').toStdString();
}

// ---- the edit form ----

void wpisz(vyn::widgets::TextEdit *pole, const char *tekst)
{
    // Replaces the field's whole text: "kasa" followed by "kasa7" leaves "kasa7", not both
    // together.
    pole->setText(QString::fromUtf8(tekst));
}

TEST_F(Kasjerzy, FormularzZapisujeSkrotHaslaPrzezLogike)
{
    prawa(QStringLiteral("UPR_ADM_UZT"));
    TLog *log = logika();
    ASSERT_NE(log, nullptr);

    // A new cashier: the password set, the confirm enabled only while both fields match.
    DialogAnswers odpowiedzi;
    // The answer is queued before Dodaj is called, because the form opens and closes inside that
    // call. An ASSERT in the lambda leaves the lambda alone, not the test, so the key returned by
    // Dodaj is checked as well.
    odpowiedzi.then([](QWidget *okno) {
        auto *f = qobject_cast<TfrKsjEdc *>(okno);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->stxTytul->text(), QStringLiteral(" · NOWY KASJER · "));
        // For a new cashier the box is ticked and hidden, so the password cannot be skipped.
        // isVisibleTo(f) asks about the box itself, whether or not the form is on the screen.
        EXPECT_TRUE(f->ckHaslo->isChecked());
        EXPECT_FALSE(f->ckHaslo->isVisibleTo(f));
        EXPECT_EQ(f->ckHaslo->text(), QStringLiteral("Ustaw hasło"));
        EXPECT_TRUE(f->edHaslo->isEnabled());
        wpisz(f->edKod, "MAREK");
        wpisz(f->edNazwa, "Marek Nowak");
        wpisz(f->edHaslo, "kasa7");
        EXPECT_FALSE(f->btZatwierdz->isEnabled());
        wpisz(f->edHaslo2, "kasa");
        EXPECT_FALSE(f->btZatwierdz->isEnabled());
        wpisz(f->edHaslo2, "kasa7");
        EXPECT_TRUE(f->btZatwierdz->isEnabled());
        zrzut(f, "kasjer_nowy.png");
        f->btZatwierdz->click();
    });
    TAppMapa parametry;
    // The owner is not typed in the form; it comes in through the values given to Dodaj, and the
    // row check below finds it in FK_UZT.
    TAppMapa wartosci{{"FK_UZT", QString::number(uzytkownikKasjerow())}};
    const int marek = log->Dodaj(&parametry, &wartosci, host.get());
    ASSERT_GT(marek, 0) << komunikaty.texts().join(u'|').toStdString();
    const QString zapisane =
        wartoscZBazy(QStringLiteral("SELECT HASLO FROM KASJERZY WHERE ID = %1").arg(marek)).toString();
    EXPECT_NE(zapisane, QStringLiteral("kasa7"));
    EXPECT_TRUE(AppLog::HasloZgodne(QStringLiteral("kasa7"), zapisane));
    // Four columns are joined into one text and compared at once, such as "MAREK|Marek Nowak|17|0"
    // for user 17. A NULL in one of them makes the whole text NULL, which fails too.
    EXPECT_EQ(wartoscZBazy(QStringLiteral("SELECT KOD || '|' || NAZWA || '|' || FK_UZT || '|' || NIEAKTYWNY FROM "
                                          "KASJERZY WHERE ID = %1")
                               .arg(marek))
                  .toString(),
              QStringLiteral("MAREK|Marek Nowak|%1|0").arg(uzytkownikKasjerow()));

    // Edited without "Zmień hasło": the stored digest stays; ticked, the new one is stored.
    const struct
    {
        const char *opis;
        bool zmien;
        const char *haslo;
        const char *potwierdzenie;
        bool zapisany;
    } edycje[] = {
        {"name and status only", false, "", "", true},
        {"password changed", true, "nowe9", "nowe9", true},
        {"password confirmed wrongly cannot be saved", true, "inne", "inna", false},
        {"both fields empty stores the empty text's digest", true, "", "", true},
    };
    for (const auto &e : edycje) {
        SCOPED_TRACE(e.opis);
        const QString przed =
            wartoscZBazy(QStringLiteral("SELECT HASLO FROM KASJERZY WHERE ID = %1").arg(marek)).toString();
        odpowiedzi.then([&](QWidget *okno) {
            auto *f = qobject_cast<TfrKsjEdc *>(okno);
            ASSERT_NE(f, nullptr);
            EXPECT_EQ(f->stxTytul->text(), QStringLiteral(" · EDYCJA DANYCH KASJERA · "));
            EXPECT_FALSE(f->ckHaslo->isChecked());
            EXPECT_TRUE(f->ckHaslo->isVisibleTo(f));
            EXPECT_EQ(f->ckHaslo->text(), QStringLiteral("Zmień hasło"));
            EXPECT_FALSE(f->edHaslo->isEnabled());
            EXPECT_FALSE(f->edHaslo2->isEnabled());
            // Unlike for a new cashier, the confirm button is on from the start, since an unticked
            // box means there is no password to compare.
            EXPECT_TRUE(f->btZatwierdz->isEnabled());
            zrzut(f, "kasjer_edycja.png");
            if (e.zmien) {
                f->ckHaslo->click();
                EXPECT_TRUE(f->edHaslo->isEnabled());
                EXPECT_TRUE(f->edHaslo->text().isEmpty());
                wpisz(f->edHaslo, e.haslo);
                wpisz(f->edHaslo2, e.potwierdzenie);
            }
            // Ticked in each edit, so the one that leaves the password alone also has a change to
            // save. The flag is set back to 0 after a saved edit; otherwise a 1 found after the
            // next would prove nothing.
            vyn::views::Zaznacz(f->ckNieaktywny, true);
            EXPECT_EQ(f->btZatwierdz->isEnabled(), e.zapisany);
            // Fields that differ keep the confirm button off, so this edit is given up. Edytuj
            // then returns no positive key, and the digest read before must still be there.
            if (!e.zapisany) {
                f->btAnuluj->setFocus();
                f->btAnulujClick();
                return;
            }
            f->btZatwierdz->click();
        });
        TAppMapa p;
        TAppMapa w;
        const int wynik = log->Edytuj(marek, &p, &w, host.get());
        EXPECT_EQ(wynik > 0, e.zapisany) << wynik;
        const QString po =
            wartoscZBazy(QStringLiteral("SELECT HASLO FROM KASJERZY WHERE ID = %1").arg(marek)).toString();
        if (!e.zmien || !e.zapisany) {
            EXPECT_EQ(po, przed);
        } else {
            EXPECT_TRUE(AppLog::HasloZgodne(QString::fromUtf8(e.haslo), po));
            EXPECT_NE(po, przed);
        }
        if (e.zapisany) {
            EXPECT_EQ(liczba(QStringLiteral("SELECT NIEAKTYWNY FROM KASJERZY WHERE ID = %1").arg(marek)), 1);
            wykonaj(QStringLiteral("UPDATE KASJERZY SET NIEAKTYWNY = 0 WHERE ID = %1").arg(marek));
        }
    }
    // Five answers were queued, one for the new cashier and four for the edits. One left over
    // would mean a form that did not open, and its checks would have been passed over in silence.
    EXPECT_EQ(odpowiedzi.pending(), 0);
    EXPECT_EQ(odpowiedzi.unanswered(), 0);
}

TEST_F(Kasjerzy, FormularzOdrzucaHasloInnegoAktywnegoKasjera)
{
    prawa(QStringLiteral("UPR_ADM_UZT"));
    TLog *log = logika();
    ASSERT_NE(log, nullptr);
    const int anna = kasjerZHaslem(QStringLiteral("ANNA"), QStringLiteral("wspólne"));
    kasjerZHaslem(QStringLiteral("OLA"), QStringLiteral("uśpione"), 1);
    const struct
    {
        const char *opis;
        int id;                 // 0: a new cashier
        const char *pierwsze;   // typed first
        bool odmowa;            // refused, then "inne7" typed
    } przypadki[] = {
        {"another active cashier's password", 0, "wspólne", true},
        {"an inactive cashier's password", 0, "uśpione", false},
        {"the cashier's own password kept", anna, "wspólne", false},
    };
    DialogAnswers odpowiedzi;
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.opis);
        const int przed = komunikaty.count();
        // Read right after the first confirm: a form still visible has refused the password, a
        // closed one has saved. It is set before the early return, so both outcomes are recorded.
        bool otwarty = false;
        odpowiedzi.then([&](QWidget *okno) {
            auto *f = qobject_cast<TfrKsjEdc *>(okno);
            ASSERT_NE(f, nullptr);
            // An edited cashier's password fields are off until the box is ticked; for a new
            // cashier it is ticked already, and a click would untick it.
            if (p.id > 0)
                f->ckHaslo->click();
            wpisz(f->edKod, "NOWY");
            for (vyn::widgets::TextEdit *pole : {f->edHaslo, f->edHaslo2})
                wpisz(pole, p.pierwsze);
            f->btZatwierdz->click();
            otwarty = f->isVisible();
            if (!p.odmowa)
                return;
            // The refused form stays open with its fields usable, so a free password typed over
            // the old one in the same form is accepted and Dodaj still returns a key.
            for (vyn::widgets::TextEdit *pole : {f->edHaslo, f->edHaslo2})
                wpisz(pole, "inne7");
            f->btZatwierdz->click();
        });
        TAppMapa parametry;
        TAppMapa wartosci{{"FK_UZT", QString::number(uzytkownikKasjerow())}};
        const int id = p.id > 0 ? log->Edytuj(p.id, &parametry, &wartosci, host.get())
                                : log->Dodaj(&parametry, &wartosci, host.get());
        ASSERT_GT(id, 0) << komunikaty.texts().join(u'|').toStdString();
        EXPECT_EQ(otwarty, p.odmowa);
        EXPECT_EQ(komunikaty.count() - przed, p.odmowa ? 1 : 0);
        if (p.odmowa) {
            EXPECT_EQ(komunikaty.lastText(), QStringLiteral("Podane hasło jest już używane przez innego kasjera."));
        }
        const QString zapisane =
            wartoscZBazy(QStringLiteral("SELECT HASLO FROM KASJERZY WHERE ID = %1").arg(id)).toString();
        EXPECT_TRUE(AppLog::HasloZgodne(p.odmowa ? QStringLiteral("inne7") : QString::fromUtf8(p.pierwsze), zapisane));
        // The new cashier is removed, so the next case again finds ANNA and OLA alone. Left in, it
        // would hold the code NOWY, which each case types, and a password of its own.
        if (p.id == 0)
            wykonaj(QStringLiteral("DELETE FROM KASJERZY WHERE ID = %1").arg(id));
    }
    EXPECT_EQ(odpowiedzi.unanswered(), 0);
}

}   // namespace kasjerzy_test
