// SPDX-License-Identifier: GPL-3.0-or-later
// No item does nothing: every shown menu entry and navigation-bar link of the main window, and
// every shown tool button of the lists they open, either opens something (a tab, a window, a
// modal window, a pop-up menu, a document through the shell), changes what the window shows, or
// says why not in a message; none is silent. An administrator with every right of the catalogue,
// as the first start makes him, on a database made by the db/ scripts, is told of no missing right
// and sees no refusal of the engine, by any item nor by a list's "Dodaj" and "Edytuj"; modal
// windows are cancelled. Whatever an item says counts as saying why (its boxes are read back and
// checked for refusals); no item asks a question, so one that does fails the test.
#include "ProgramTestSupport.h"

#include "uAppBrakFunkcji.h"

#include "NavBarLinks.h"
#include "Shell.h"
#include "uxfmListaBazowa.h"
#include "uxfrEdycja.h"
#include "uAppData.h"
#include "IniFile.h"
#include "uAppDM.h"

#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>
#include <iostream>
#include <optional>

namespace {

using namespace program;

// What a user can see of the program's state, to compare before and after a click.
struct Stan
{
    int zakladki = 0, okna = 0, dialogi = 0, komunikaty = 0, powloka = 0, widoczne = 0;
    QString zaznaczone, magazyn;
    bool operator==(const Stan &) const = default;
};

class Polecenia : public Program
{
protected:
    void SetUp() override
    {
        Program::SetUp();
        // "Edytuj" on a list whose first row is a document an earlier test approved asks; declined.
        komunikaty.allow(QStringLiteral("Wybrany dokument został już zatwierdzony."), vyn::rtl::MessageAnswer::No);
        m_powloka = vyn::rtl::setShellFunction([this](const vyn::rtl::ShellRequest &) {
            ++m_otwarcia;
            return m_powlokaDziala;
        });
    }
    void TearDown() override
    {
        vyn::rtl::setShellFunction(std::move(m_powloka));
        Program::TearDown();
    }

    Stan stan(const DialogAnswers &odpowiedzi, const QList<QAction *> &akcje) const
    {
        Stan s;
        s.zakladki = okno->cxPageControl1->count();
        for (QWidget *w : QApplication::topLevelWidgets())
            s.okna += w->isVisible() ? 1 : 0;
        s.dialogi = odpowiedzi.unanswered();
        s.komunikaty = komunikaty.count();
        s.powloka = m_otwarcia;
        for (QWidget *w : okno->findChildren<QWidget *>())
            s.widoczne += w->isVisible() ? 1 : 0;
        for (QAction *a : akcje)
            s.zaznaczone += a->isChecked() ? u'1' : u'0';
        s.magazyn = okno->Sekcja(3);
        return s;
    }

    // Clicks the item; its name when nothing a user sees changed. New tabs and windows close again.
    QString kliknij(const QString &nazwa, const QList<QAction *> &akcje, const std::function<void()> &klik)
    {
        DialogAnswers odpowiedzi;
        const int zakladek = okno->cxPageControl1->count();
        const Stan przed = stan(odpowiedzi, akcje);
        const int komunikatow = komunikaty.count();
        IF->Log->Info(QStringLiteral("[polecenia] ") + nazwa);
        klik();
        QCoreApplication::processEvents();
        const Stan po = stan(odpowiedzi, akcje);
        for (int i = komunikatow; i < komunikaty.count(); ++i)
            if (const QString &t = komunikaty.messages()[i].text;
                t.contains(QStringLiteral("uprawnień")) || bladSilnika(t))
                odmowy << nazwa + QStringLiteral(": ") + t;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w != okno.get() && w->isVisible())
                w->close();
        QTabWidget *taby = okno->cxPageControl1;
        while (taby->count() > zakladek)
            Q_EMIT taby->tabCloseRequested(taby->count() - 1);
        QCoreApplication::processEvents();
        return przed == po ? nazwa : QString();
    }

    // The shown entries of the menu, submenus walked.
    static void wpisy(QMenu *menu, QList<QAction *> &wynik)
    {
        for (QAction *a : menu->actions()) {
            if (!a->isVisible() || a->isSeparator())
                continue;
            if (a->menu())
                wpisy(a->menu(), wynik);
            else
                wynik << a;
        }
    }

    // The "Edytuj" and "Dodaj" of the list a new tab shows, while it is open (the lists of its
    // details add to the master row chosen: left out here). "Edytuj" works on the list's first row
    // when it shows one (an empty list may rightly stay silent); a silent "Dodaj" is noted.
    void edycjaListy(const QString &nazwa, int zakladek, const QList<QAction *> &przelaczniki, QStringList &nieme,
                     int &klikniete)
    {
        QTabWidget *taby = okno->cxPageControl1;
        if (taby->count() == zakladek)
            return;
        QWidget *strona = taby->widget(taby->count() - 1);
        auto *lista = qobject_cast<TxfmListaBazowa *>(strona);
        if (!lista)
            lista = strona->findChild<TxfmListaBazowa *>();
        if (!lista)
            return;
        const auto dostepny = [strona](QToolButton *b) { return b && b->isVisibleTo(strona) && b->isEnabled(); };
        if (QToolButton *edytuj = lista->sbEdytuj; dostepny(edytuj)) {
            ++klikniete;
            kliknij(nazwa + QStringLiteral(" sbEdytuj ") + lista->objectName(), przelaczniki,
                    [edytuj] { edytuj->click(); });
        }
        if (QToolButton *dodaj = lista->sbDodaj; dostepny(dodaj)) {
            ++klikniete;
            nieme << kliknij(nazwa + QStringLiteral(" sbDodaj ") + lista->objectName(), przelaczniki,
                             [dodaj] { dodaj->click(); });
        }
    }

    bool m_powlokaDziala = true;
    int m_otwarcia = 0;
    QStringList odmowy;   // a rights message or an engine's refusal, after the item that showed it

private:
    vyn::rtl::ShellFunction m_powloka;
};

// The skin in force (the application's style sheet and the user's choice in the settings), put back
// when it goes: a skin picked stays for the rest of the process and every later login.
class ZachowanyMotyw
{
public:
    ZachowanyMotyw()
        : m_arkusz(qApp->styleSheet()),
          m_klucz(QStringLiteral("motyw_") + AppData->Val(1, QStringLiteral("ID")))
    {
        if (const vyn::rtl::IniFile *ini = AppDM->AppIni.get(); ini && ini->ValueExists(kSekcja, m_klucz))
            m_nazwa = ini->ReadString(kSekcja, m_klucz, QString());
    }
    ~ZachowanyMotyw()
    {
        qApp->setStyleSheet(m_arkusz);
        vyn::rtl::IniFile *ini = AppDM->AppIni.get();
        if (ini && m_nazwa)
            ini->WriteString(kSekcja, m_klucz, *m_nazwa);
        else if (ini)
            ini->DeleteKey(kSekcja, m_klucz);
    }
    ZachowanyMotyw(const ZachowanyMotyw &) = delete;
    ZachowanyMotyw &operator=(const ZachowanyMotyw &) = delete;

private:
    inline static const QString kSekcja = QStringLiteral("config");
    QString m_arkusz;
    QString m_klucz;
    std::optional<QString> m_nazwa;
};

// Entries that end the session or the program: they work by closing the window.
const QStringList kKonczace{QStringLiteral("Zamknijsystem1"), QStringLiteral("miWyloguj")};

TEST_F(Polecenia, ZadnaPozycjaMenuIPaskaNieJestNiema)
{
    // A second warehouse, for "Zmień magazyn bieżący" to change to (with none it does nothing, as
    // its function is specified).
    if (wartoscZBazy(QStringLiteral("SELECT COUNT(*) FROM MAGAZYNY WHERE KOD = 'DRUGI'")).toInt() == 0)
        wykonaj(QStringLiteral("INSERT INTO MAGAZYNY (ID, KOD, SYGNATURA) VALUES (NEXT VALUE FOR G_MGZ_ID, 'DRUGI', "
                               "'DR')"));
    TfrMain &glowne = pokazane();
    const ZachowanyMotyw motyw;   // the skins of "Motywy" are clicked too
    // A proposed price waiting, for "Ceny do zatwierdzenia" to show its window (with none it opens
    // nothing, as its function is specified); after the login, whose own call would show it too, and
    // gone before the next test logs in.
    wykonaj(QStringLiteral("INSERT INTO AKTUALIZACJA_CEN_SPRZEDAZY (ID, FK_CEN) VALUES (NEXT VALUE FOR G_ACS_ID, "
                           "(SELECT MIN(ID) FROM CENY))"));
    QList<QAction *> akcje;
    for (QAction *a : glowne.menuBar()->actions())
        if (a->isVisible() && a->menu())
            wpisy(a->menu(), akcje);
    QList<QAction *> przelaczniki;
    for (QAction *a : akcje)
        if (a->isCheckable())
            przelaczniki << a;
    QStringList nieme;
    int klikniete = 0;
    for (QAction *a : akcje) {
        if (kKonczace.contains(a->objectName()) || !a->isEnabled())
            continue;
        ++klikniete;
        const QString nazwa = QStringLiteral("menu ") + a->objectName() + QStringLiteral(" \"") + a->text() + u'"';
        const int zakladek = glowne.cxPageControl1->count();
        nieme << kliknij(nazwa, przelaczniki, [&] {
            a->trigger();
            QCoreApplication::processEvents();
            edycjaListy(nazwa, zakladek, przelaczniki, nieme, klikniete);
        });
    }
    vyn::widgets::NavBar *pasek = glowne.nbMain;
    for (int g = 0; g < pasek->groupCount(); ++g) {
        if (!pasek->isGroupVisible(g))
            continue;
        pokazaneLinki(*pasek, g, [&](int pozycja, QWidget *przycisk) {
            ++klikniete;
            const QString nazwa = QStringLiteral("pasek ") + pasek->itemName(pozycja);
            const int zakladek = glowne.cxPageControl1->count();
            nieme << kliknij(nazwa, przelaczniki, [&] {
                QTest::mouseClick(przycisk, Qt::LeftButton);
                QCoreApplication::processEvents();
                edycjaListy(nazwa, zakladek, przelaczniki, nieme, klikniete);
            });
        });
    }
    wykonaj(QStringLiteral("DELETE FROM AKTUALIZACJA_CEN_SPRZEDAZY"));
    nieme.removeAll(QString());
    std::cout << "Menu entries, navigation links and their lists' \"Dodaj\" and \"Edytuj\" clicked: " << klikniete
              << "\n";
    EXPECT_GT(klikniete, 100);
    EXPECT_EQ(nieme.join(u'\n'), QString());
    EXPECT_EQ(odmowy.join(u'\n'), QString());
}

// Every key of a menu entry or of the main window's own commands does what its entry does: something
// a user sees changes (the tab closer, tested on its own, has no tab to close here).
TEST_F(Polecenia, KazdySkrotOknaCosRobi)
{
    TfrMain &glowne = pokazane();
    const ZachowanyMotyw motyw;
    QList<QAction *> akcje;
    for (QAction *a : glowne.menuBar()->actions())
        if (a->isVisible() && a->menu())
            wpisy(a->menu(), akcje);
    for (QAction *a : glowne.actions())
        if (!akcje.contains(a))
            akcje << a;
    QStringList nieme;
    int nacisniete = 0;
    for (QAction *a : akcje) {
        const QKeySequence klawisz = a->shortcut();
        if (klawisz.isEmpty() || kKonczace.contains(a->objectName()) || !a->isEnabled()
            || a->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_W)))
            continue;
        ++nacisniete;
        glowne.activateWindow();
        QCoreApplication::processEvents();
        ASSERT_EQ(QApplication::activeWindow(), &glowne) << a->objectName().toStdString();
        nieme << kliknij(QStringLiteral("klawisz ") + klawisz.toString() + QStringLiteral(" (") + a->text() + u')', {},
                         [&] { QTest::keySequence(&glowne, klawisz); });
    }
    nieme.removeAll(QString());
    std::cout << "Keys of menu entries and window commands pressed: " << nacisniete << "\n";
    EXPECT_GT(nacisniete, 0);
    EXPECT_EQ(nieme.join(u'\n'), QString());
    EXPECT_EQ(odmowy.join(u'\n'), QString());
}

// Without a program that shows documents, the help page and the service page say so instead of
// doing nothing.
TEST_F(Polecenia, BezPrzegladarkiPomocMowiDlaczego)
{
    pokazane();
    m_powlokaDziala = false;
    for (const char *pozycja : {"Oprogramie1", "miZglosProblem"}) {
        komunikaty.clear();
        QAction *a = okno->Akcja(QLatin1String(pozycja));
        ASSERT_NE(a, nullptr) << pozycja;
        a->trigger();
        EXPECT_EQ(komunikaty.texts(), QStringList{kFunkcjaNiedostepna}) << pozycja;
        EXPECT_FALSE(log().filter(QStringLiteral("Funkcja niedostępna")).isEmpty()) << pozycja;
    }
}

// "Ustawienia globalne" opens the configuration editor of the configuration plug-in, "Ustawienia
// stanowiska" the workstation editor on this computer's row.
TEST_F(Polecenia, UstawieniaGlobalneOtwierajaEdytorKonfiguracji)
{
    pokazane();
    QString klasa;
    DialogAnswers odpowiedzi;
    odpowiedzi.then([&](QWidget *okno) {
        klasa = QLatin1String(okno->metaObject()->className());
        static_cast<QDialog *>(okno)->reject();
    });
    komunikaty.clear();
    QAction *globalne = okno->Akcja(QStringLiteral("miKnf"));
    ASSERT_NE(globalne, nullptr);
    globalne->trigger();
    EXPECT_EQ(odpowiedzi.pending(), 0);
    EXPECT_EQ(klasa, QStringLiteral("TfrKnfEdc"));
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.lastText().toStdString();

    // "Ustawienia stanowiska" opens the workstation editor on this computer's row.
    QString stanowiskoKlasa, kod;
    odpowiedzi.then([&](QWidget *okno) {
        stanowiskoKlasa = QLatin1String(okno->metaObject()->className());
        if (auto *f = qobject_cast<TxfrEdycja *>(okno))
            kod = f->PkValue;
        static_cast<QDialog *>(okno)->reject();
    });
    QAction *stanowisko = okno->Akcja(QStringLiteral("miKmpEdc"));
    ASSERT_NE(stanowisko, nullptr);
    stanowisko->trigger();
    EXPECT_EQ(odpowiedzi.pending(), 0);
    EXPECT_EQ(stanowiskoKlasa, QStringLiteral("TfrKmpEdc"));
    EXPECT_EQ(kod, AppData->Val(4, QStringLiteral("ID")));
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.lastText().toStdString();
}

}   // namespace
