// SPDX-License-Identifier: GPL-3.0-or-later
// The database dialog of the login: its mode chosen from the server, the values it hands back,
// the validation's messages and focus, the file and folder buttons through the replaceable
// dialogs, and the connection test against the test database and its "bin_" companion.

#include "CfgTestSupport.h"
#include "Editors.h"
#include "FbAttachment.h"
#include "FileDialog.h"
#include "FolderChooser.h"
#include "TestDatabase.h"
#include "ufrBazaDlg.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace cfg_test;
using Mapa = std::map<QString, QString>;

// The fixture owns what the dialogs work on: both maps are members and the dialog gets their
// addresses, so a dialog must not outlive its test body. The recorder catches messages for
// comparison with the expected texts, and the temporary folder doubles as an existing
// configuration folder.
class BazaDlg : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        aplikacja();
        // Done once for the suite, because the connection test reports success for the test
        // database only when the attachments database is there too.
        TestDatabase::instance().companion();   // the test database's "bin_" beside it
    }
    // A fatal failure in SetUp keeps the test body from running, so no test builds paths from a
    // folder that could not be created.
    void SetUp() override { ASSERT_TRUE(katalog.isValid()); }

    // The dialog as its opener makes it, over the given values.
    std::unique_ptr<TfrBazaDlg> otworz(const Mapa &wartosci)
    {
        // Replaces the values a dialog opened earlier in the same test still points to. Read the
        // results of one dialog before opening the next.
        mapa = wartosci;
        auto d = std::make_unique<TfrBazaDlg>(&mapa, &params, nullptr);
        d->Inicjalizuj();
        d->AfterCreate();
        return d;
    }
    // A complete set that passes validation: each case alters one or two entries of it. There is
    // no "IP" entry, so a dialog over these values opens in local mode. The password falls back to
    // a non-empty text, so the remote cases that test another field are not stopped at the
    // password.
    Mapa poprawne() const
    {
        return {{QStringLiteral("KOD"), QStringLiteral("TARVO")},
                {QStringLiteral("LOKALIZACJA"), TestDatabase::instance().path()},
                {QStringLiteral("SCIEZKA"), katalog.path()},
                {QStringLiteral("DBUZYTKOWNIK"), QStringLiteral("SYSDBA")},
                {QStringLiteral("DBHASLO"),
                 TestDatabase::instance().params().password.isEmpty() ? QStringLiteral("masterkey")
                                                                      : TestDatabase::instance().params().password}};
    }

    QTemporaryDir katalog;
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    Mapa mapa;
    Mapa params;
};

TEST_F(BazaDlg, TrybZSerweraIWartosciWyjsciowe)
{
    // The added server is what switches the dialog to remote mode; the same "LOKALIZACJA" entry
    // then fills the remote path field and leaves the local one empty.
    Mapa zdalna = poprawne();
    zdalna[QStringLiteral("IP")] = QStringLiteral("serwer1");
    zdalna[QStringLiteral("LOKALIZACJA")] = QStringLiteral("D:\\Bazy\\firma.fdb");
    auto d = otworz(zdalna);
    EXPECT_EQ(d->stxTytul->text(), QStringLiteral(" · REJESTRACJA BAZY DANYCH · "));
    EXPECT_TRUE(d->rbZdalnie->isChecked());
    EXPECT_EQ(d->edLokalizacjaZdalnie->text(), QStringLiteral("D:\\Bazy\\firma.fdb"));
    EXPECT_TRUE(d->edLokalizacja->text().isEmpty());
    EXPECT_FALSE(d->edLokalizacja->isEnabled());
    EXPECT_FALSE(d->btFile->isEnabled());
    EXPECT_TRUE(d->edIP->isEnabled());
    vyn::test::saveScreenshot(d.get(), QStringLiteral("baza_dlg_zdalnie"));

    // Confirmed in remote mode: the remote path goes back as the location.
    d->Zatwierdz();
    EXPECT_EQ(d->JakiWynik(), 1);
    EXPECT_EQ(mapa[QStringLiteral("LOKALIZACJA")], QStringLiteral("D:\\Bazy\\firma.fdb"));
    EXPECT_EQ(mapa[QStringLiteral("IP")], QStringLiteral("serwer1"));

    // Switched to local and confirmed: no server kept, the local path.
    auto l = otworz(zdalna);
    // Toggling the radio button alone has to swap the enabled fields; the path typed next is the
    // one that goes back, not the remote path the map still holds.
    l->rbLokalnie->setChecked(true);
    EXPECT_TRUE(l->edLokalizacja->isEnabled());
    EXPECT_FALSE(l->edIP->isEnabled());
    EXPECT_FALSE(l->edLokalizacjaZdalnie->isEnabled());
    l->edLokalizacja->setText(QStringLiteral("/dane/firma.fdb"));
    l->Zatwierdz();
    EXPECT_EQ(l->JakiWynik(), 1);
    // operator[] yields an empty string for a missing key as well, so this accepts both an emptied
    // and a removed server entry.
    EXPECT_EQ(mapa[QStringLiteral("IP")], QString());
    EXPECT_EQ(mapa[QStringLiteral("LOKALIZACJA")], QStringLiteral("/dane/firma.fdb"));
    EXPECT_EQ(mapa[QStringLiteral("KOD")], QStringLiteral("TARVO"));
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'\n').toStdString();

    // Without a server it opens local.
    auto p = otworz(poprawne());
    EXPECT_TRUE(p->rbLokalnie->isChecked());
    EXPECT_EQ(p->edLokalizacja->text(), TestDatabase::instance().path());
}

TEST_F(BazaDlg, WalidacjaKomunikatyIFokus)
{
    struct Przypadek
    {
        const char *opis;
        bool zdalnie;
        const char *klucz;
        QString wartosc;
        QString komunikat;
        // The object name of the field that must take the focus, or null for a row whose values
        // are accepted.
        const char *pole;
    };
    const QString brakPliku = QStringLiteral("Należy podać lokalizację pliku bazy danych lub alias!");
    const QString brakFolderu = QStringLiteral("Nieprawidłowa scieżka do plików konfiguracyjnych!");
    // Each row spoils one entry and names the single message expected; an empty message means the
    // dialog confirms. Blanks count as missing in the checked texts, yet the " " server still has
    // to open remote mode, since its row expects the message about the server address and the
    // focus in edIP.
    const Przypadek przypadki[] = {
        {"local path of blanks", false, "LOKALIZACJA", QStringLiteral("  "), brakPliku, "edLokalizacja"},
        {"no server", true, "IP", QStringLiteral(" "),
         QStringLiteral("Należy podać adres IP komputera w sieci, na którym zainstalowano serwer Firebird!"), "edIP"},
        {"no remote path", true, "LOKALIZACJA", QStringLiteral(" "), brakPliku, "edLokalizacjaZdalnie"},
        {"missing folder", false, "SCIEZKA", katalog.filePath(QStringLiteral("nie_ma")), brakFolderu, "edSciezka"},
        {"empty folder", false, "SCIEZKA", QString(), brakFolderu, "edSciezka"},
        {"folder with a separator", false, "SCIEZKA", katalog.path() + u'/', QString(), nullptr},
        {"user of blanks", false, "DBUZYTKOWNIK", QStringLiteral("   "),
         QStringLiteral("Należy podać nazwę użytkownika!"), "edUser"},
        // A local file needs no password (the embedded engine); a server does.
        {"no password for a local file", false, "DBHASLO", QString(), QString(), nullptr},
        {"password of blanks on a server", true, "DBHASLO", QStringLiteral("  "),
         QStringLiteral("Należy podać hasło dla użytkownika!"), "edPass"},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.opis);
        Mapa w = poprawne();
        if (p.zdalnie)
            w[QStringLiteral("IP")] = QStringLiteral("serwer1");
        // Written after the default server, so the "no server" row replaces "serwer1" with its
        // blank. The location is then filled for remote rows other than the one testing it:
        // "password of blanks" ends with serwer1, firma and two blanks as the password, leaving
        // only the password to complain about.
        w[QLatin1String(p.klucz)] = p.wartosc;
        if (p.zdalnie && QLatin1String(p.klucz) != QLatin1String("LOKALIZACJA"))
            w[QStringLiteral("LOKALIZACJA")] = QStringLiteral("firma");
        auto d = otworz(w);
        d->show();
        // Cleared after opening and showing, so the comparison below covers the messages of
        // Zatwierdz alone.
        komunikaty.clear();
        d->Zatwierdz();
        EXPECT_EQ(d->JakiWynik(), p.komunikat.isEmpty() ? 1 : 0);
        EXPECT_EQ(komunikaty.texts(), p.komunikat.isEmpty() ? QStringList() : QStringList{p.komunikat});
        if (p.pole) {
            auto *pole = d->findChild<QWidget *>(QLatin1String(p.pole));
            ASSERT_NE(pole, nullptr);
            // focusWidget() gives the focused child of this window even when the window is not the
            // active one. An editor may pass the focus to a widget inside it, hence the ancestor
            // check as well.
            QWidget *fokus = d->focusWidget();
            EXPECT_TRUE(fokus == pole || pole->isAncestorOf(fokus))
                << (fokus ? fokus->objectName().toStdString() : std::string("none"));
            // The test is blocked by the same rule and shows no result.
            komunikaty.clear();
            d->btTestClick();
            EXPECT_EQ(komunikaty.texts(), QStringList{p.komunikat});
            EXPECT_TRUE(d->laInfo->text().isEmpty());
        }
    }
    komunikaty.clear();
    // The temporary dialog lives until the end of this statement; its message stays in the
    // fixture's recorder.
    otworz(poprawne())->ControlsDep(2);
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Próba wywołania nieistniejącej sekcji 2!")});
}

TEST_F(BazaDlg, PrzyciskiPlikuIFolderu)
{
    vyn::rtl::FileDialogRequest plik;
    vyn::rtl::FolderRequest folder;
    QString odpowiedz = QStringLiteral("/dane/nowa.fdb");
    // Both replacements are global and capture locals of this test by reference, so they must be
    // put back before it returns. The checks here are EXPECT for that reason: a failing ASSERT
    // would leave early and skip the two restoring calls at the end.
    auto stary = vyn::rtl::setFileDialogFunction([&](const vyn::rtl::FileDialogRequest &r) {
        plik = r;
        return odpowiedz;
    });
    auto staryFolder = vyn::rtl::setFolderChooserFunction([&](const vyn::rtl::FolderRequest &r) {
        folder = r;
        return odpowiedz;
    });
    auto d = otworz(poprawne());
    d->btFile->click();
    EXPECT_EQ(plik.caption, QStringLiteral("Wybierz plik bazy danych"));
    // The file dialog starts from the path now in the field, and the folder chooser below from the
    // current configuration folder.
    EXPECT_EQ(plik.fileName, TestDatabase::instance().path());
    EXPECT_TRUE(plik.filter.contains(QStringLiteral("*.fdb")));
    EXPECT_EQ(d->edLokalizacja->text(), QStringLiteral("/dane/nowa.fdb"));
    // Both replacements return this one variable, so it is set before each click that needs
    // another answer; emptied further down, it stands for a cancelled choice.
    odpowiedz = katalog.filePath(QStringLiteral("cfg"));
    d->btFileCfg->click();
    EXPECT_EQ(folder.root, katalog.path());
    EXPECT_EQ(d->edSciezka->text(), katalog.filePath(QStringLiteral("cfg")));
    // Cancelled choices change nothing.
    odpowiedz.clear();
    d->btFile->click();
    d->btFileCfg->click();
    EXPECT_EQ(d->edLokalizacja->text(), QStringLiteral("/dane/nowa.fdb"));
    EXPECT_EQ(d->edSciezka->text(), katalog.filePath(QStringLiteral("cfg")));
    vyn::rtl::setFileDialogFunction(stary);
    vyn::rtl::setFolderChooserFunction(staryFolder);
}

TEST_F(BazaDlg, TestPolaczenia)
{
    // A copy of the test database without its companion.
    const QString samaBaza = katalog.filePath(QStringLiteral("sama.fdb"));
    // The copy lies alone in the temporary folder: the main connection succeeds and the one to the
    // attachments fails, which gives the second message and not the first.
    ASSERT_TRUE(QFile::copy(TestDatabase::instance().path(), samaBaza));
    const QString nieBaza = katalog.filePath(QStringLiteral("tekst.fdb"));
    {
        // The inner block closes the file, so its text is on disk before the dialog tries to open
        // it as a database.
        QFile f(nieBaza);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("to nie jest baza danych");
    }
    struct Przypadek
    {
        const char *opis;
        QString lokalizacja;
        QString tekst;
        // Selects which of the two icons must show; the other must stay hidden. A file that does
        // not exist yet counts as success, with a text of its own.
        bool sukces;
    };
    const Przypadek przypadki[] = {
        {"database and companion", TestDatabase::instance().path(),
         QStringLiteral("Test połączenia zakończony powodzeniem."), true},
        {"no companion", samaBaza, QStringLiteral("Nie udało się ustanowić połączenia z bazą załączników!"), false},
        {"a file that is no database", nieBaza, QStringLiteral("Nie udało się ustanowić połączenia z bazą danych!"),
         false},
        // The first start's new file, made when the dialog is confirmed.
        {"a new file", katalog.filePath(QStringLiteral("brak.fdb")),
         QStringLiteral("Nowy plik bazy danych zostanie utworzony po zatwierdzeniu."), true},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.opis);
        Mapa w = poprawne();
        w[QStringLiteral("LOKALIZACJA")] = p.lokalizacja;
        auto d = otworz(w);
        d->show();
        // isVisibleTo() asks whether the label would show together with the dialog, so the answer
        // does not depend on the state of the dialog's own window.
        EXPECT_FALSE(d->laInfo->isVisibleTo(d.get()));
        komunikaty.clear();
        // A snapshot for the two comparisons below: neither the connection test nor cancelling may
        // write to the caller's map, which Zatwierdz does.
        const Mapa przed = mapa;
        d->btTest->click();
        // The outcome belongs in the label and the icon; a message box here would be an error even
        // when the connection fails.
        EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'\n').toStdString();
        EXPECT_TRUE(d->laInfo->isVisibleTo(d.get()));
        EXPECT_EQ(d->laInfo->text(), p.tekst);
        EXPECT_EQ(d->imSukces->isVisibleTo(d.get()), p.sukces);
        EXPECT_EQ(d->imBlad->isVisibleTo(d.get()), !p.sukces);
        EXPECT_EQ(d->edLokalizacja->text(), p.lokalizacja);
        EXPECT_EQ(mapa, przed);
        // The test connections are closed: the copy can be removed at once.
        vyn::test::saveScreenshot(d.get(),
                                  p.sukces ? QStringLiteral("baza_dlg_test_ok") : QStringLiteral("baza_dlg_test_blad"));
        // Cancelled after the test: 0, the values untouched.
        d->btAnulujClick();
        EXPECT_EQ(d->JakiWynik(), 0);
        EXPECT_EQ(mapa, przed);
    }
    EXPECT_TRUE(QFile::remove(samaBaza));
}

}   // namespace
