// SPDX-License-Identifier: GPL-3.0-or-later
// Every shown entry of the main window's menu and every shown link of its navigation bar, clicked by
// the administrator of a first-start database with the main window at 1024 x 768: each window it
// opens besides a tab (a modal dialog or wizard, or a window of its own) has a title of its own and
// whole, fits the screen, shows no button caption cut and no two buttons that read the same, and,
// closed as a cancelling user closes it, leaves no row written. A question an entry asks is answered
// by the table below, never by a default, and every other box it shows is named there with its
// reason; the entries left out end the session or the program, or change what every later window
// looks like.
#include "ProgramTestSupport.h"
#include "ZmienioneWiersze.h"
#include "listy/PrzyciskiOkna.h"

#include "NavBarLinks.h"
#include "Shell.h"

#include <QMenu>
#include <QMenuBar>

#include <iostream>
#include <map>
#include <optional>
#include <set>

namespace {

using namespace program;
using vyn::rtl::MessageAnswer;
using vyn::rtl::MessageButtons;
using vyn::rtl::MessageRequest;

// Entries not clicked, each with its reason (a menu by its own name: none of its entries).
const std::map<QString, const char *> kPominiete{
    {QStringLiteral("Zamknijsystem1"), "closes the program"},
    {QStringLiteral("Zalogujsijakoinnyuytkownik1"), "ends the session for another login"},
    {QStringLiteral("miSkins"), "a skin restyles every later window and opens none"},
};

// The answers given to the questions an entry asks before its window, in order.
const std::map<QString, QList<MessageAnswer>> kOdpowiedzi{};

// The plain boxes an entry shows, by the entry's name.
const ZnanyKomunikat kBezAdministracji{QStringLiteral("Nie udało się odnaleźć modułu administracyjnego TarvoAdmin"),
                                       "the administration program is one of its own, not installed beside this one"};
const ZnanyKomunikat kNiedostepna{QStringLiteral("Ta funkcja nie jest jeszcze dostępna w tym programie."),
                                  "the problem report and the service page are not built in this program"};
const std::map<QString, std::vector<ZnanyKomunikat>> kKomunikatyMenu{
    {QStringLiteral("miUruchomTarvoAdmin"), {kBezAdministracji}},
    {QStringLiteral("nbiTarvoAdmin"), {kBezAdministracji}},
    {QStringLiteral("miZglosProblem"), {kNiedostepna}},
    {QStringLiteral("nbiSerwis"), {kNiedostepna}},
    {QStringLiteral("nbiDfn"), {kBezOdsetekUstawowych}},
};

// The most windows one entry opens, one after another.
constexpr int kOkienNaPozycje = 4;

// While it lives, a question (a box with more than "OK") is answered from the script; one the script
// does not answer is noted and cancelled. Other boxes go to the function it replaced, the recorder.
class Pytania
{
public:
    explicit Pytania(QStringList &bledy)
        : m_bledy(bledy),
          m_poprzednia(vyn::rtl::setMessageBoxFunction([this](const MessageRequest &r) { return pytanie(r); }))
    {}
    ~Pytania() { vyn::rtl::setMessageBoxFunction(std::move(m_poprzednia)); }
    Pytania(const Pytania &) = delete;
    Pytania &operator=(const Pytania &) = delete;

    void odpowiadaj(const QString &pozycja, QList<MessageAnswer> odpowiedzi)
    {
        m_pozycja = pozycja;
        m_odpowiedzi = std::move(odpowiedzi);
    }
    int zostalo() const { return int(m_odpowiedzi.size()); }

private:
    MessageAnswer pytanie(const MessageRequest &r)
    {
        if (r.buttons == MessageButtons::Ok)
            return m_poprzednia ? m_poprzednia(r) : MessageAnswer::Ok;
        if (!m_odpowiedzi.isEmpty())
            return m_odpowiedzi.takeFirst();
        m_bledy << QStringLiteral("%1: a question nobody answered [%2] \"%3\"").arg(m_pozycja, r.caption, r.text);
        return r.buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Cancel;
    }

    QStringList &m_bledy;
    QString m_pozycja;
    QList<MessageAnswer> m_odpowiedzi;
    vyn::rtl::MessageBoxFunction m_poprzednia;
};

bool oknoUzytkownika(const QWidget *w)
{
    return w->isWindow() && w->isVisible() && !qobject_cast<const QMenu *>(w) && w->windowType() != Qt::ToolTip
        && w->windowType() != Qt::Popup;
}

class OknaMenu : public Program
{
protected:
    // A page or program handed to the desktop opens no window of the program's: taken as handed on.
    void SetUp() override
    {
        Program::SetUp();
        m_powloka = vyn::rtl::setShellFunction([](const vyn::rtl::ShellRequest &) { return true; });
    }
    void TearDown() override
    {
        vyn::rtl::setShellFunction(std::move(m_powloka));
        Program::TearDown();
    }

    // Checks a window an entry opened, as the screen would show it.
    void zbadaj(const QString &pozycja, QWidget &o)
    {
        ++m_okien;
        o.resize(o.size().boundedTo(QSize(1024, 768)));
        QCoreApplication::processEvents();
        const QString klasa = QString::fromLatin1(o.metaObject()->className());
        const bool zdjecia = qEnvironmentVariableIsSet("TARVO_OKNA");
        const auto strona = [&](const QString &nazwa) {
            zdjecie(&o, QStringLiteral("menu_%1_%2_%3").arg(m_okien).arg(klasa, nazwa.simplified()));
        };
        for (const QString &u : uwagiKazdejStrony(o, zdjecia ? strona : std::function<void(const QString &)>()))
            m_bledy << QStringLiteral("%1: %2 [%3] %4").arg(pozycja, klasa, tytulOkna(o), u);
        if (zdjecia) {
            std::cout << qPrintable(pozycja) << " " << qPrintable(klasa) << " [" << qPrintable(tytulOkna(o)) << "] "
                      << o.width() << "x" << o.height() << std::endl;
            zdjecie(&o, QStringLiteral("menu_%1_%2").arg(m_okien).arg(klasa));
        }
    }

    // Runs the entry with every window it opens checked and closed without saving; new tabs close.
    void kliknijIZbadaj(const QString &pozycja, const std::function<void()> &klik)
    {
        QTabWidget *taby = okno->cxPageControl1;
        const int zakladek = taby->count();
        std::set<QWidget *> przed;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (oknoUzytkownika(w))
                przed.insert(w);
        const int okienPrzed = m_okien;
        const QString nazwa = pozycja.section(u' ', 1, 1);
        const auto oznaczone = kOdpowiedzi.find(nazwa);
        m_pytania->odpowiadaj(pozycja, oznaczone == kOdpowiedzi.end() ? QList<MessageAnswer>{} : oznaczone->second);
        const qint64 zapisane = zmienioneWiersze();
        IF->Log->Info(QStringLiteral("[okna menu] ") + pozycja);
        {
            DialogAnswers odpowiedzi;
            for (int i = 0; i < kOkienNaPozycje; ++i)
                odpowiedzi.then([&](QWidget *o) {
                    zbadaj(pozycja, *o);
                    // Esc twice: a first press may only move to the close button.
                    for (int k = 0; k < 2 && o->isVisible(); ++k)
                        static_cast<QDialog *>(o)->reject();
                });
            klik();
            QCoreApplication::processEvents();
            if (odpowiedzi.unanswered() > 0)
                m_bledy << QStringLiteral("%1: %2 windows more than %3 or left open")
                               .arg(pozycja)
                               .arg(odpowiedzi.unanswered())
                               .arg(kOkienNaPozycje);
        }
        // Windows of their own (no modal loop) are checked as they stand, then closed.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w != okno.get() && oknoUzytkownika(w) && !przed.count(w)) {
                zbadaj(pozycja, *w);
                w->close();
            }
        if (m_pytania->zostalo() > 0)
            m_bledy << QStringLiteral("%1: %2 answers left, the question was not asked")
                           .arg(pozycja)
                           .arg(m_pytania->zostalo());
        const bool zakladka = taby->count() > zakladek;
        while (taby->count() > zakladek)
            Q_EMIT taby->tabCloseRequested(taby->count() - 1);
        QCoreApplication::processEvents();
        if (m_okien > okienPrzed) {
            ++m_pozycjiZOknem;
            // A window cancelled writes nothing (a tab opened beside it may keep its own settings).
            if (!zakladka && zmienioneWiersze() != zapisane)
                m_bledy << pozycja + QStringLiteral(": rows written by a cancelled window");
        }
        m_pytania->odpowiadaj(QString(), {});
        const auto znane = kKomunikatyMenu.find(nazwa);
        for (const QString &b :
             bledyKomunikatow(znane == kKomunikatyMenu.end() ? std::vector<ZnanyKomunikat>{} : znane->second))
            m_bledy << pozycja + QStringLiteral(": ") + b;
    }

    // The shown entries of the menu, submenus walked, those left out skipped.
    static void wpisy(QMenu *menu, QList<QAction *> &wynik)
    {
        for (QAction *a : menu->actions()) {
            if (!a->isVisible() || a->isSeparator() || pominieta(a))
                continue;
            if (a->menu())
                wpisy(a->menu(), wynik);
            else
                wynik << a;
        }
    }

    // The entry is left out, or a menu of entries left out.
    static bool pominieta(const QAction *a)
    {
        return kPominiete.count(a->objectName()) || (a->menu() && kPominiete.count(a->menu()->objectName()));
    }

    QStringList m_bledy;
    std::optional<Pytania> m_pytania;
    int m_okien = 0, m_pozycjiZOknem = 0;

private:
    vyn::rtl::ShellFunction m_powloka;
};

TEST_F(OknaMenu, KazdeOknoZMenuPodpisaneIWCalosci)
{
    // A proposed price waiting, for "Ceny do zatwierdzenia" to show its window (with none it opens
    // nothing); gone before the next test logs in.
    // A second warehouse, for "Zmień magazyn bieżący" to offer (with one it opens nothing).
    if (wartoscZBazy(QStringLiteral("SELECT COUNT(*) FROM MAGAZYNY WHERE KOD = 'DRUGI'")).toInt() == 0)
        wykonaj(QStringLiteral("INSERT INTO MAGAZYNY (ID, KOD, SYGNATURA) VALUES (NEXT VALUE FOR G_MGZ_ID, 'DRUGI', "
                               "'DR')"));
    TfrMain &glowne = pokazane();
    // After the login, whose own call would show the window too.
    wykonaj(QStringLiteral("INSERT INTO AKTUALIZACJA_CEN_SPRZEDAZY (ID, FK_CEN) VALUES (NEXT VALUE FOR G_ACS_ID, "
                           "(SELECT MIN(ID) FROM CENY))"));
    glowne.resize(1024, 768);
    QCoreApplication::processEvents();
    m_pytania.emplace(m_bledy);
    QList<QAction *> akcje;
    for (QAction *a : glowne.menuBar()->actions())
        if (a->isVisible() && a->menu() && !pominieta(a))
            wpisy(a->menu(), akcje);
    int pozycji = 0;
    for (QAction *a : akcje)
        if (a->isEnabled()) {
            ++pozycji;
            kliknijIZbadaj(QStringLiteral("menu %1 \"%2\"").arg(a->objectName(), a->text()), [a] { a->trigger(); });
        }
    vyn::widgets::NavBar *pasek = glowne.nbMain;
    for (int g = 0; g < pasek->groupCount(); ++g)
        if (pasek->isGroupVisible(g))
            pokazaneLinki(*pasek, g, [&](int pozycja, QWidget *przycisk) {
                ++pozycji;
                kliknijIZbadaj(QStringLiteral("pasek %1").arg(pasek->itemName(pozycja)),
                               [przycisk] { QTest::mouseClick(przycisk, Qt::LeftButton); });
            });
    m_pytania.reset();
    wykonaj(QStringLiteral("DELETE FROM AKTUALIZACJA_CEN_SPRZEDAZY"));
    std::cout << "entries " << pozycji << ", entries opening a window " << m_pozycjiZOknem << ", windows " << m_okien
              << std::endl;
    EXPECT_GT(pozycji, 100);
    EXPECT_GE(m_pozycjiZOknem, 5);
    EXPECT_EQ(m_bledy.join(u'\n'), QString());
}

}   // namespace

// A question an entry asks that the table does not answer is a fault, answered so as to change
// nothing; so is a plain message the table does not name.
TEST_F(OknaMenu, PytanieBezOdpowiedziToBlad)
{
    pokazane();
    m_pytania.emplace(m_bledy);
    MessageAnswer odpowiedz = MessageAnswer::None;
    kliknijIZbadaj(QStringLiteral("menu miProba \"Próba\""), [&] {
        vyn::rtl::showMessage(QStringLiteral("Tylko informacja."));
        odpowiedz = vyn::rtl::messageBox({QStringLiteral("Tarvo"), QStringLiteral("Wykonać kopię?"),
                                          vyn::rtl::MessageKind::Question, MessageButtons::YesNo});
    });
    m_pytania.reset();
    EXPECT_EQ(odpowiedz, MessageAnswer::No);
    EXPECT_EQ(m_bledy,
              (QStringList{QStringLiteral("menu miProba \"Próba\": a question nobody answered [Tarvo] "
                                          "\"Wykonać kopię?\""),
                           QStringLiteral("menu miProba \"Próba\": a box nobody named: \"Tylko informacja.\"")}));
}
