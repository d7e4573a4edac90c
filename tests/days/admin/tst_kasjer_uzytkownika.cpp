// SPDX-License-Identifier: GPL-3.0-or-later
// The administrator makes a new user a cashier in one go: Kartoteki › KONFIGURACJA › Użytkownicy
// "Dodaj", the login and password typed, "Kasjer/Sprzedawca" ticked, and on the "Kasjerzy" tab the
// cashier added before the user was ever saved; confirmed, both are there, the cashier the user's.
// Given up instead, neither is. Then each form that holds a password fails to save (another
// workstation holds its row): the person reads why, and no line the program logs carries the
// password typed or a digest of one.
#include "Dzien.h"
#include "DziennikDnia.h"
#include "DzienKlawiatura.h"

#include "FbStatement.h"
#include "uvynInterface.h"
#include "uxfmListaBazowa.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

using dzien::Okna;

using dzien::Blokada;
using dzien::CalyLog;

// The list is opened through the menu anew on each call. The callers assert that the result is not
// null before they press any of its buttons.
TxfmListaBazowa *uzytkownicy()
{
    return dzien::otworz({QStringLiteral("Kartoteki"), QStringLiteral("KONFIGURACJA"), QStringLiteral("Użytkownicy")});
}

// The user's form's "Kasjerzy" tab shown; its list of cashiers.
TxfmListaBazowa *zakladkaKasjerow(QWidget *f)
{
    dzien::zakladka(f, QStringLiteral("Kasjerzy"));
    // findChild gives null when the form has no list of that type and name, so both callers assert
    // the result before using it.
    return f->findChild<TxfmListaBazowa *>(QStringLiteral("fmKsjLst"));
}

// One run of nowyKasjer. With two values given, zatwierdz stays true and the user's form is
// confirmed; a third value of false cancels it.
struct Nowy
{
    QString login, kasjer;
    bool zatwierdz = true;
};

// "Dodaj" of the users' list: the new user with his cashier added on the tab before any save.
void nowyKasjer(const Nowy &n)
{
    TxfmListaBazowa *lista = uzytkownicy();
    ASSERT_NE(lista, nullptr);
    Okna okna;
    // Both steps are registered before przebieg presses "Dodaj". They run nested: this one presses
    // "Dodaj" on the tab, which opens the cashier's form and so the step for TfrKsjEdc, and then
    // goes on with the user's form.
    okna.krok(QStringLiteral("TfrUztEdc"), [&](QWidget *f) {
        ASSERT_TRUE(dzien::ustaw(f,
                                 {{QStringLiteral("edKod"), n.login},
                                  {QStringLiteral("edNazwa"), QString(QStringLiteral("Kasjerka ") + n.login)},
                                  {QStringLiteral("edHaslo"), QStringLiteral("Nowa.Kasa1")},
                                  {QStringLiteral("edHaslo2"), QStringLiteral("Nowa.Kasa1")},
                                  {QStringLiteral("ckKasjer"), true}}));
        TxfmListaBazowa *kasjerzy = zakladkaKasjerow(f);
        ASSERT_NE(kasjerzy, nullptr);
        EXPECT_TRUE(dzien::nacisnij(kasjerzy, QStringLiteral("sbDodaj")));
        // Counted in the list widget, not in the database: the user is not saved yet, so the
        // cashier can be seen only here.
        EXPECT_EQ(dzien::wiersze(kasjerzy).size(), 1) << "the new cashier on the unsaved user's tab";
        dzien::zdjecie(f, QStringLiteral("admin_nowy_kasjer_") + n.login);
        EXPECT_TRUE(dzien::nacisnij(f, n.zatwierdz ? QStringLiteral("btZatwierdz") : QStringLiteral("btAnuluj")));
    });
    okna.krok(QStringLiteral("TfrKsjEdc"), [&](QWidget *f) {
        // No button is pressed after wypelnij, yet the form must be closed by the next check.
        // After ustaw, by contrast, the walk presses the button itself. The password follows from
        // the code: KASA-N gets "KASA-N.Haslo".
        dzien::wypelnij(f,
                        {{QStringLiteral("edKod"), n.kasjer},
                         {QStringLiteral("edNazwa"), QString(QStringLiteral("Kasa ") + n.kasjer)},
                         {QStringLiteral("edHaslo"), QString(n.kasjer + QStringLiteral(".Haslo"))},
                         {QStringLiteral("edHaslo2"), QString(n.kasjer + QStringLiteral(".Haslo"))}});
        EXPECT_FALSE(f->isVisible()) << "the cashier was not saved";
    });
    okna.przebieg(QStringLiteral("admin_nowy_kasjer"), [&] { dzien::nacisnij(lista, QStringLiteral("sbDodaj")); });
    EXPECT_EQ(dzien::nieznane(okna), 0) << qPrintable(dzien::przebiegTekst(okna));
}

TEST(KasjerUzytkownika, NowyUzytkownikZKasjeremWJednymZapisie)
{
    dzien::okno();
    MessageRecorder &komunikaty = dzien::komunikaty();
    komunikaty.clear();
    // Opened before the first run and read at the end, so the search for errors covers both the
    // confirmed and the cancelled form.
    CalyLog log;
    nowyKasjer({QStringLiteral("KASJERKA-N"), QStringLiteral("KASA-N")});
    EXPECT_EQ(komunikaty.texts(), QStringList());
    // The join goes through K.FK_UZT, so the text appears only if the cashier's row points at this
    // very user. "1|Kasa KASA-N" is the user's KASJER flag, then the cashier's name.
    EXPECT_EQ(dzien::zBazy(QStringLiteral("SELECT U.KASJER || '|' || K.NAZWA FROM KASJERZY K JOIN UZYTKOWNICY U ON "
                                          "U.ID = K.FK_UZT WHERE K.KOD = ? AND U.KOD = ?"),
                           {QStringLiteral("KASA-N"), QStringLiteral("KASJERKA-N")}),
              QStringLiteral("1|Kasa KASA-N"))
        << "the user and his cashier saved together";
    // Given up, the user's form takes its cashier with it.
    komunikaty.clear();
    nowyKasjer({QStringLiteral("KASJERKA-A"), QStringLiteral("KASA-A"), false});
    // RDB$DATABASE holds exactly one row, so both counts come back as one text. "0|0" means that
    // neither the user nor the cashier was stored.
    EXPECT_EQ(dzien::zBazy(QStringLiteral("SELECT (SELECT COUNT(*) FROM UZYTKOWNICY WHERE KOD = ?) || '|' || "
                                          "(SELECT COUNT(*) FROM KASJERZY WHERE KOD = ?) FROM RDB$DATABASE"),
                           {QStringLiteral("KASJERKA-A"), QStringLiteral("KASA-A")}),
              QStringLiteral("0|0"));
    for (const QString &l : log.linie())
        EXPECT_FALSE(l.contains(QStringLiteral("| ERROR |"))) << qPrintable(l);
    for (const QString &t : komunikaty.texts())
        EXPECT_FALSE(t.contains(QStringLiteral("FK_"))) << qPrintable(t);
}

// Types the same password into the field and, unless powtorzenie is null, into its repetition, in
// one call of ustaw.
void wpiszHaslo(QWidget *f, const QString &haslo, const char *pole, const char *powtorzenie)
{
    dzien::Pola pola{{QLatin1String(pole), haslo}};
    if (powtorzenie)
        pola.emplace_back(QLatin1String(powtorzenie), haslo);
    EXPECT_TRUE(dzien::ustaw(f, pola));
}

TEST(KasjerUzytkownika, NieudanyZapisFormyZHaslemNieZdradzaGoWDzienniku)
{
    dzien::okno();
    // Makes a user of its own, so the test does not depend on the records of the one above; the
    // second scenario deletes him.
    nowyKasjer({QStringLiteral("KASJERKA-L"), QStringLiteral("KASA-L")});
    const QString uzytkownik =
        dzien::zBazy(QStringLiteral("SELECT ID FROM UZYTKOWNICY WHERE KOD = ?"), {QStringLiteral("KASJERKA-L")});
    ASSERT_FALSE(uzytkownik.isEmpty());
    // The previous timeout is kept to be put back at the end. The assertion above returns before
    // anything is changed, and a fatal assertion inside the lambdas below leaves only its own
    // lambda, so the restoring line is still reached.
    const int czekanie = vyn::fb::defaultLockTimeout();
    vyn::fb::setDefaultLockTimeout(0);
    const QString haslo = QStringLiteral("Tajne.Haslo7");
    MessageRecorder &komunikaty = dzien::komunikaty();
    // Runs one failing save. Messages are cleared and a new log is opened just before zapis, so
    // the checks see this save alone. The log must not be empty, or finding no password in it
    // would prove nothing; wyrazenie, when given, also demands the refused statement there.
    const auto sprawdz = [&](const char *forma, const std::function<void()> &zapis, const QString &wyrazenie = {}) {
        SCOPED_TRACE(forma);
        komunikaty.clear();
        CalyLog log;
        zapis();
        EXPECT_FALSE(komunikaty.texts().isEmpty()) << "the failed save is told";
        EXPECT_FALSE(log.linie().isEmpty()) << "the failure is logged";
        EXPECT_EQ(dzien::zdradzone(log.linie(), {haslo}), QStringList());
        if (!wyrazenie.isEmpty()) {
            EXPECT_FALSE(log.linie().filter(wyrazenie).isEmpty()) << "the refused statement is in the log";
        }
    };
    // The user's own form, his password changed.
    sprawdz("TfrUztEdc", [&] {
        TxfmListaBazowa *lista = uzytkownicy();
        ASSERT_NE(lista, nullptr);
        // "Edytuj" works on the current row, so the list is moved to the user and the position
        // checked before the form is opened.
        lista->Refresh(uzytkownik.toInt());
        ASSERT_EQ(lista->BiezaceId(), uzytkownik.toInt());
        // Writes NAZWA back unchanged, just to hold the row. The lock lives until this lambda
        // ends, so it covers the whole save and is gone before the next scenario deletes the same
        // row.
        Blokada blokada(QStringLiteral("UPDATE UZYTKOWNICY SET NAZWA = NAZWA WHERE ID = ?"), uzytkownik);
        Okna okna;
        okna.krok(QStringLiteral("TfrUztEdc"), [&](QWidget *f) {
            auto *zmien = f->findChild<QCheckBox *>(QStringLiteral("ckHaslo"));
            ASSERT_NE(zmien, nullptr);
            // A click toggles the box, so it is clicked only when it is not ticked yet.
            if (!zmien->isChecked())
                zmien->click();
            wpiszHaslo(f, haslo, "edHaslo", "edHaslo2");
            dzien::nacisnij(f, QStringLiteral("btZatwierdz"));
            // A refused save leaves the form open, and it has to be closed for the walk to end.
            if (f->isVisible())
                dzien::nacisnij(f, QStringLiteral("btAnuluj"));
        });
        okna.przebieg(QStringLiteral("admin_haslo_uzytkownika"),
                      [&] { dzien::nacisnij(lista, QStringLiteral("sbEdytuj")); });
    });
    // A cashier added on the tab of a user another workstation removes meanwhile: the engine refuses
    // the cashier's row, and its statement, password digest and all, goes to the log.
    sprawdz(
        "TfrKsjEdc",
        [&] {
            TxfmListaBazowa *lista = uzytkownicy();
            ASSERT_NE(lista, nullptr);
            lista->Refresh(uzytkownik.toInt());
            ASSERT_EQ(lista->BiezaceId(), uzytkownik.toInt());
            Okna okna;
            okna.krok(QStringLiteral("TfrUztEdc"), [&](QWidget *f) {
                TxfmListaBazowa *kasjerzy = zakladkaKasjerow(f);
                ASSERT_NE(kasjerzy, nullptr);
                // Deleted while the user's form is already open, so the form still works with his
                // ID. The rows that belong to the user go first, his own row last. He no longer
                // exists afterwards, so this scenario has to come after the one that edits him.
                for (const char *usun :
                     {"DELETE FROM KASJERZY WHERE FK_UZT = ?", "DELETE FROM UZYTKOWNICY_UPRAWNIENIA WHERE ID = ?",
                      "DELETE FROM UZYTKOWNICY WHERE ID = ?"})
                    ASSERT_TRUE(dzien::wykonaj(QLatin1String(usun), {uzytkownik}));
                dzien::nacisnij(kasjerzy, QStringLiteral("sbDodaj"));
                dzien::nacisnij(f, QStringLiteral("btAnuluj"));
            });
            okna.krok(QStringLiteral("TfrKsjEdc"), [&](QWidget *f) {
                dzien::ustaw(f,
                             {{QStringLiteral("edKod"), QStringLiteral("KASA-U")},
                              {QStringLiteral("edNazwa"), QStringLiteral("Kasa usuniętego")}});
                wpiszHaslo(f, haslo, "edHaslo", "edHaslo2");
                dzien::nacisnij(f, QStringLiteral("btZatwierdz"));
                // This user already has an ID, so confirming the cashier's form tries the INSERT
                // at once; on an unsaved user's tab the cashier waits for the user's own save.
                EXPECT_TRUE(f->isVisible()) << "the cashier of a removed user is refused";
                if (f->isVisible())
                    dzien::nacisnij(f, QStringLiteral("btAnuluj"));
            });
            okna.przebieg(QStringLiteral("admin_kasjer_usunietego"),
                          [&] { dzien::nacisnij(lista, QStringLiteral("sbEdytuj")); });
        },
        QStringLiteral("INSERT INTO KASJERZY"));
    // Put back for whatever runs later in the same program.
    vyn::fb::setDefaultLockTimeout(czekanie);
}

}   // namespace
