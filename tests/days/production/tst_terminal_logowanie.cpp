// SPDX-License-Identifier: GPL-3.0-or-later
// The shop floor at PRODUKCJA › Terminal on the first start's database, the workstation set in
// Kartoteki › KONFIGURACJA › Stanowiska komputerowe. A terminal that logs no one in and registers no
// runs has its code field closed: a code read into it with Enter, and F9, say why nothing happens.
// A terminal that logs workers in takes a worker's card; a worker's code is not a card and is told
// unknown.
#include "Dzien.h"
#include "DzienPola.h"
#include "OknaOpis.h"
#include "RoleProdukcji.h"

#include "EditorTypes.h"
#include "Identifiers.h"
#include "MessageRecorder.h"
#include "uAppData.h"
#include "ufrMain.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QScopeGuard>
#include <QMenuBar>
#include <QTabWidget>
#include <QTimer>
#include <QTest>
#include <gtest/gtest.h>

// Named: the day's walks are built as one unit.
namespace terminal_logowanie {

void zamknijZakladke()
{
    QTabWidget *zakladki = dzien::okno().cxPageControl1;
    Q_EMIT zakladki->tabCloseRequested(zakladki->currentIndex());
    QApplication::processEvents();
}

struct Stanowisko
{
    bool logowanie = false, rejestracja = false;
};

// This workstation's two terminal switches ticked or not in its form ("Edytuj").
void ustawStanowisko(const Stanowisko &s)
{
    TxfmListaBazowa *stanowiska = dzien::otworzListe(
        {QStringLiteral("Kartoteki"), QStringLiteral("KONFIGURACJA"), QStringLiteral("Stanowiska komputerowe")});
    ASSERT_NE(stanowiska, nullptr);
    const int id = AppData->Stanowisko()[QStringLiteral("ID")].toInt();
    stanowiska->Refresh(id);
    ASSERT_EQ(stanowiska->BiezaceId(), id);
    dzien::Okna okna;
    okna.krok(QStringLiteral("TfrKmpEdc"), [&](QWidget *f) {
        dzien::wypelnij(f,
                        {{QStringLiteral("ckLogowanie_Pracownika"), s.logowanie},
                         {QStringLiteral("ckCzytnik_Po_Zalogowaniu"), s.rejestracja}});
        EXPECT_FALSE(f->isVisible()) << "the workstation's form was not saved";
    });
    okna.przebieg(QStringLiteral("terminal_stanowisko"),
                  [&] { EXPECT_TRUE(dzien::nacisnij(stanowiska, QStringLiteral("sbEdytuj"))); });
    EXPECT_EQ(dzien::nieznane(okna), 0) << qPrintable(dzien::przebiegTekst(okna));
    EXPECT_EQ(AppData->Stanowisko()[QStringLiteral("LOGOWANIE_PRACOWNIKA")].trimmed(),
              QString::number(s.logowanie ? 1 : 0));
    zamknijZakladke();
}

// PRODUKCJA › Terminal: the terminal frame of the tab opened.
QWidget *terminal()
{
    // A terminal tab an earlier walk left open is closed: the walk starts from the menu.
    QTabWidget *zakladki = dzien::okno().cxPageControl1;
    for (int i = zakladki->count() - 1; i >= 0; --i) {
        const QWidget *strona = zakladki->widget(i);
        for (const QWidget *w : strona->findChildren<QWidget *>())
            if (QLatin1String(w->metaObject()->className()) == QLatin1String("TfmTrmPrd")) {
                Q_EMIT zakladki->tabCloseRequested(i);
                QApplication::processEvents();
                break;
            }
    }
    dzien::otworz({QStringLiteral("PRODUKCJA"), QStringLiteral("Terminal")});
    QWidget *strona = dzien::okno().cxPageControl1->currentWidget();
    if (!strona)
        return nullptr;
    for (QWidget *w : strona->findChildren<QWidget *>())
        if (QLatin1String(w->metaObject()->className()) == QLatin1String("TfmTrmPrd"))
            return w;
    return nullptr;
}

// Typed as a reader types, the text and Enter: into the field of that name, else where the
// terminal's focus is.
void czytnik(QWidget *trm, const QString &tekst, const char *pole = nullptr)
{
    QApplication::setActiveWindow(trm->window());
    if (pole) {
        QWidget *w = trm->findChild<QWidget *>(QLatin1String(pole));
        auto *linia = w ? w->findChild<QLineEdit *>() : nullptr;
        if (!linia)
            linia = qobject_cast<QLineEdit *>(w);
        ASSERT_NE(linia, nullptr) << pole;
        linia->setFocus();
    }
    QApplication::processEvents();
    QWidget *cel = QApplication::focusWidget();
    ASSERT_TRUE(cel && trm->isAncestorOf(cel))
        << "the terminal holds the focus; it is on " << (cel ? cel->metaObject()->className() : "nothing");
    QTest::keyClicks(cel, tekst);
    QTest::keyClick(cel, Qt::Key_Return);
    QApplication::processEvents();
}

void klawisz(QWidget *trm, Qt::Key k)
{
    QApplication::setActiveWindow(trm->window());
    QApplication::processEvents();
    QWidget *cel = QApplication::focusWidget();
    QTest::keyClick(cel && trm->isAncestorOf(cel) ? cel : trm, k);
    QApplication::processEvents();
}

TEST(TerminalLogowanie, ZamknietePoleKoduIF9MowiaDlaczego)
{
    dzien::okno();
    const Stanowisko bylo{AppData->Stanowisko()[QStringLiteral("LOGOWANIE_PRACOWNIKA")].trimmed() == u"1",
                          AppData->Stanowisko()[QStringLiteral("CZYTNIK_PO_ZALOGOWANIU")].trimmed() == u"1"};
    const auto przywroc = qScopeGuard([&] { ustawStanowisko(bylo); });
    ustawStanowisko({false, false});
    MessageRecorder &komunikaty = dzien::komunikaty();
    komunikaty.clear();
    QWidget *trm = terminal();
    ASSERT_NE(trm, nullptr) << qPrintable(komunikaty.texts().join(u'\n'));
    dzien::zdjecie(&dzien::okno(), QStringLiteral("terminal_bez_logowania"));
    const QString bezLogowania = QStringLiteral(
        "Ten terminal pracuje bez logowania pracowników: w ustawieniach stanowiska (Kartoteki › KONFIGURACJA › "
        "Ustawienia stanowiska, typ stanowiska „Produkcyjne”, zakładka „Stanowisko produkcyjne”) nie zaznaczono "
        "„Logowanie pracownika zawsze wymagane”.");
    const QString bezRejestracji = QStringLiteral(
        "Ten terminal pracuje bez logowania pracowników i nie rejestruje przebiegu produkcji: w ustawieniach "
        "stanowiska (Kartoteki › KONFIGURACJA › Ustawienia stanowiska, typ stanowiska „Produkcyjne”, zakładka "
        "„Stanowisko produkcyjne”) nie zaznaczono „Rejestracja przebiegu produkcji możliwa bez logowania "
        "pracownika”.");
    komunikaty.clear();
    czytnik(trm, QStringLiteral("P001"));
    EXPECT_EQ(komunikaty.texts(), QStringList{bezRejestracji}) << "a code read with the field closed";
    const struct
    {
        Qt::Key klawisz;
        QString powod;
    } klawisze[] = {{Qt::Key_F9, bezLogowania}, {Qt::Key_F1, bezRejestracji}, {Qt::Key_F7, bezLogowania}};
    for (const auto &k : klawisze) {
        SCOPED_TRACE(QKeySequence(k.klawisz).toString().toStdString());
        komunikaty.clear();
        klawisz(trm, k.klawisz);
        EXPECT_EQ(komunikaty.texts(), QStringList{k.powod});
    }
    zamknijZakladke();

    // The message's place is found as it says: the workstation's settings, the production type's tab
    // with the switch (given up there, the walk sets it through the list's form below).
    {
        dzien::Okna okna;
        bool przelacznik = false;
        okna.krok(QStringLiteral("TfrKmpEdc"), [&](QWidget *f) {
            ASSERT_TRUE(dzien::ustaw(f, {{QStringLiteral("rgTyp_Stanowiska"), 2}}));
            ASSERT_TRUE(dzien::strona(f, QStringLiteral("Stanowisko produkcyjne")));
            auto *pole = f->findChild<QWidget *>(QStringLiteral("ckLogowanie_Pracownika"));
            przelacznik = pole && pole->isVisibleTo(f) && pole->isEnabled();
            dzien::nacisnij(f, QStringLiteral("btAnuluj"));
        });
        okna.przebieg(QStringLiteral("terminal_ustawienia"), [] {
            dzien::otworz(
                {QStringLiteral("Kartoteki"), QStringLiteral("KONFIGURACJA"), QStringLiteral("Ustawienia stanowiska")});
        });
        EXPECT_EQ(dzien::nieznane(okna), 0) << qPrintable(dzien::przebiegTekst(okna));
        EXPECT_TRUE(przelacznik) << "„Logowanie pracownika zawsze wymagane” where the message says";
    }

    // With the workers' login the identifier is the card's; a worker's code is no card.
    ustawStanowisko({true, false});
    komunikaty.clear();
    trm = terminal();
    ASSERT_NE(trm, nullptr) << qPrintable(komunikaty.texts().join(u'\n'));
    komunikaty.clear();
    czytnik(trm, QStringLiteral("P001"), "edIdentyfikator");
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Nieznany identyfikator.")});

    // A worker with his card and the terminal's right but no stage: "Wszystkie (F9)" says why his
    // list is empty.
    const QString karta = QStringLiteral("KARTA-TL-PUSTA");
    ASSERT_TRUE(dzien::wykonaj(QStringLiteral("INSERT INTO PRACOWNICY (ID, KOD, IMIE, NAZWISKO, NUMER_SERYJNY) VALUES "
                                              "(NEXT VALUE FOR G_PRC_ID, 'TL-PUSTY', 'Jan', 'Pusty', ?)"),
                               {karta}));
    ASSERT_TRUE(dzien::wykonaj(QStringLiteral("INSERT INTO PRACOWNICY_UPRAWNIENIA (ID, FK_UPR, AKTYWNE) SELECT P.ID, "
                                              "U.ID, 1 FROM PRACOWNICY P, UPRAWNIENIA U WHERE P.KOD = 'TL-PUSTY' AND "
                                              "U.KOD = 'UPR_TRM'")));
    komunikaty.clear();
    czytnik(trm, karta, "edIdentyfikator");
    EXPECT_EQ(komunikaty.texts(), QStringList()) << "the worker logs in";
    auto *gniazda = trm->findChild<vyn::widgets::EditorWidget *>(QStringLiteral("cbGniazda"));
    auto *lista = gniazda ? qobject_cast<QComboBox *>(gniazda->inputWidget()) : nullptr;
    const bool wGniezdzie = lista && lista->currentData().toInt() != 0;
    klawisz(trm, Qt::Key_F9);
    EXPECT_EQ(komunikaty.texts(),
              QStringList{QStringLiteral("Brak etapów do wykonania: zalogowanemu pracownikowi nie przydzielono "
                                         "żadnego niezakończonego etapu produkcji%1.")
                              .arg(wGniezdzie ? QStringLiteral(" w wybranym gnieździe produkcyjnym") : QString())});
    zamknijZakladke();
}

// A production workstation whose workers must always log in starts with the stages panel asking for
// a worker's card; "Anuluj" gives the login up: the panel stays without a worker and asks no more
// until "Zaloguj", and the main window's menus are the user's again.
TEST(TerminalLogowanie, AnulowaneLogowaniePracownikaNaStarcieNieWraca)
{
    dzien::okno();
    const Stanowisko bylo{AppData->Stanowisko()[QStringLiteral("LOGOWANIE_PRACOWNIKA")].trimmed() == u"1",
                          AppData->Stanowisko()[QStringLiteral("CZYTNIK_PO_ZALOGOWANIU")].trimmed() == u"1"};
    const auto przywroc = qScopeGuard([&] { ustawStanowisko(bylo); });
    ustawStanowisko({true, false});
    // The shop floor's account starts the workstation.
    dzien::Kroki kto(true);
    ASSERT_TRUE(kto.krok(produkcja::terminal(), QStringLiteral("start stanowiska produkcyjnego")));
    MessageRecorder &komunikaty = dzien::komunikaty();
    komunikaty.clear();
    // The panel as the production workstation's start opens it.
    const TAppMapa produkcyjne{{QStringLiteral("STANOWISKO_PRODUKCYJNE"), QStringLiteral("1")}};
    dzien::okno().OtworzRamke(IDX("MI_EPRPRD"), -1, &produkcyjne, IDX("MI_PRCETP"));
    QWidget *strona = dzien::okno().cxPageControl1->currentWidget();
    QWidget *panel = strona ? strona->findChild<QWidget *>(QStringLiteral("fmEprPrdLst")) : nullptr;
    ASSERT_NE(panel, nullptr);
    auto *logowanie = panel->findChild<QTimer *>(QStringLiteral("tmrZaloguj"));
    ASSERT_NE(logowanie, nullptr);
    EXPECT_TRUE(logowanie->isActive()) << "the start asks for a worker";
    const auto tik = [logowanie] {
        ASSERT_TRUE(QMetaObject::invokeMethod(logowanie, "timeout", Qt::DirectConnection));
        QApplication::processEvents();
    };
    {
        dzien::Okna okna;
        okna.krok(QStringLiteral("TfrNsrDlg"), [](QWidget *d) { dzien::nacisnij(d, QStringLiteral("btAnuluj")); });
        okna.przebieg(QStringLiteral("terminal_start_anuluj"), tik);
        EXPECT_EQ(okna.okna().size(), 1) << qPrintable(dzien::przebiegTekst(okna));
    }
    EXPECT_EQ(komunikaty.texts(), QStringList());
    EXPECT_FALSE(logowanie->isActive()) << "no login asked again";
    {
        // Should the timer still fire, no dialog may open: a window here has no step and fails.
        dzien::Okna okna;
        okna.przebieg(QStringLiteral("terminal_start_po_anuluj"), [] { QApplication::processEvents(); });
        EXPECT_TRUE(okna.okna().isEmpty()) << qPrintable(dzien::przebiegTekst(okna));
    }
    auto *zaloguj = panel->findChild<QWidget *>(QStringLiteral("sbZaloguj"));
    EXPECT_TRUE(zaloguj && zaloguj->isVisibleTo(panel)) << "„Zaloguj” asks for a worker again";
    EXPECT_TRUE(dzien::okno().menuBar()->isEnabled());
    zamknijZakladke();
}

}   // namespace terminal_logowanie
