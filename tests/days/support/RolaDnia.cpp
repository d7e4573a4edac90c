// SPDX-License-Identifier: GPL-3.0-or-later
#include "RolaDnia.h"

#include "OknaOpis.h"

#include "Identifiers.h"
#include "TreeList.h"
#include "uAppData.h"
#include "uAppDM.h"
#include "uAppLogLogin.h"
#include "uCfgSloty.h"
#include "uLog.h"
#include "ufrMain.h"
#include "uxfmListaBazowa.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>
#include <algorithm>

namespace dzien {

namespace {

// Switches the running program between test users through its login window, makes a missing user
// through the user form, and gathers the rights messages shown meanwhile. Kroki::krok calls
// zaloguj, which calls uzytkownik for a role, which may first log the administrator in; the
// administrator is never made, so this recursion ends there. The logged-in user, the main window
// and its keep-alive timer are shared by the whole program, so the order of steps in zaloguj
// matters. Refusals are recognised by this text at the start of a message.
const QString kOdmowa = QStringLiteral("Nie masz odpowiednich uprawnień");

void zamknijZakladki()
{
    QTabWidget *taby = okno().cxPageControl1;
    // The loop ends only when no tab is left, so whatever handles the signal must remove the tab
    // at once. Going from the last tab keeps the remaining indexes unchanged.
    while (taby->count() > 0)
        Q_EMIT taby->tabCloseRequested(taby->count() - 1);
    QCoreApplication::processEvents();
}

// The tab of that caption made current as a click on it does.
bool zakladka(QWidget *formularz, const QString &podpis)
{
    // A form may hold several tab bars, so all are searched, and a hidden tab of the same caption
    // is passed over.
    for (QTabBar *pasek : formularz->findChildren<QTabBar *>())
        for (int i = 0; i < pasek->count(); ++i)
            if (pasek->tabText(i).trimmed() == podpis && pasek->isTabVisible(i)) {
                QTest::mouseClick(pasek, Qt::LeftButton, {}, pasek->tabRect(i).center());
                QCoreApplication::processEvents();
                // The click may be refused, so the answer is whether the tab really became
                // current.
                return pasek->currentIndex() == i;
            }
    return false;
}

// Each right ticked on its node of the form's tree: a click on the node's state image.
void zaznaczPrawa(QWidget *formularz, const QStringList &prawa)
{
    // A failed ASSERT leaves only this function; the caller's step still goes on to save the form,
    // and the comparison of rights in uzytkownik then shows what is missing.
    ASSERT_TRUE(zakladka(formularz, QStringLiteral("Uprawnienia"))) << "no tab Uprawnienia";
    auto *drzewo = formularz->findChild<vyn::widgets::TreeList *>(QStringLiteral("dbtlUprawnienia"));
    ASSERT_NE(drzewo, nullptr);
    for (const QString &kod : prawa) {
        const QString id = zBazy(QStringLiteral("SELECT ID FROM UPRAWNIENIA WHERE KOD = ?"), {kod});
        ASSERT_FALSE(id.isEmpty()) << "no right " << qPrintable(kod);
        ASSERT_TRUE(drzewo->locateByKey(id)) << "the tree shows no " << qPrintable(kod);
        // The rectangle is taken from the focused node, so the lookup just above has to have
        // focused the right's node.
        const QRect obrazek = drzewo->stateImageRect(drzewo->focusedNode());
        ASSERT_FALSE(obrazek.isEmpty()) << qPrintable(kod);
        QTest::mouseClick(drzewo->treeView()->viewport(), Qt::LeftButton, {}, obrazek.center());
        QCoreApplication::processEvents();
    }
}

QStringList posortowane(QStringList kody)
{
    kody.sort();
    return kody;
}

// Types the login and the password into the login window and confirms it; a second login window is
// left to be rejected. `widziane` counts the login windows.
Okna &wpisz(Okna &okna, const QString &login, const QString &haslo, int &widziane)
{
    return okna.krok(QStringLiteral("TfrLgw"), [&login, &haslo, &widziane](QWidget *d) {
        // The first window sees 0 and is filled in; a second sees 1 and is left alone, and the
        // count of 2 then fails the check in zaloguj.
        if (widziane++ > 0)
            return;
        // The database is detached while the login window is up: nothing may run on it meanwhile.
        EXPECT_FALSE(okno().tmrLogin->isActive()) << "the main window's keep-alive runs during the login";
        for (const auto &[nazwa, tekst] : {std::pair{"edLogin", login}, std::pair{"edHaslo", haslo}}) {
            auto *e = d->findChild<QLineEdit *>(QLatin1String(nazwa));
            if (!e)
                continue;
            // The field is focused and emptied first, so a prefilled text cannot mix with the
            // typed one. Real key events are sent, as from a keyboard.
            e->setFocus();
            e->clear();
            QTest::keyClicks(e, tekst);
        }
        nacisnij(d, QStringLiteral("btZatwierdz"));
    });
}

int operacjaLogowania(int slot)
{
    TAppMapa params;
    return TLog::OperacjaObiektu(IDX("MI_LGW"), slot, &params, &okno(), 0, nullptr);
}

}   // namespace

const Rola &administrator()
{
    // One static object is handed out each time, because zaloguj compares a role's address with
    // it.
    static const Rola rola{QStringLiteral("administrator"), kAdministrator, {}};
    return rola;
}

const Rola &kierownikUtrzymania()
{
    // The order of the codes is free, since they are sorted before comparison, but each must exist
    // in UPRAWNIENIA or the ticking stops at it.
    static const Rola rola{
        QStringLiteral("kierownik utrzymania ruchu"),
        QStringLiteral("D-UTRZYMANIE"),
        {QStringLiteral("UPR_MSZ_URZ_EDC"), QStringLiteral("UPR_MSZ_ZAW_DDJ"), QStringLiteral("UPR_MSZ_ZAW_EDC"),
         QStringLiteral("UPR_MSZ_ZLC_DDJ"), QStringLiteral("UPR_MSZ_ZLC_EDC"), QStringLiteral("UPR_MSZ_ARP"),
         QStringLiteral("UPR_MGZ_WDN"), QStringLiteral("UPR_QVR_LST"), QStringLiteral("UPR_MSZ_CZN_DDJ"),
         QStringLiteral("UPR_MSZ_CZN_EDC"), QStringLiteral("UPR_MSZ_MCZ_DDJ"), QStringLiteral("UPR_MSZ_MCZ_EDC")}};
    return rola;
}

QString zalogowany()
{
    // Without AppData the login is empty, which equals no role's login.
    return AppData ? AppData->Val(1, QStringLiteral("KOD")) : QString();
}

QString uzytkownik(const Rola &rola)
{
    const QString zapytanie = QStringLiteral("SELECT ID FROM UZYTKOWNICY WHERE KOD = ?");
    // A user already in the database is taken as he is: his rights are compared only when he is
    // made here, so a changed role needs a database without him.
    if (const QString id = zBazy(zapytanie, {rola.login}); !id.isEmpty())
        return id;
    if (!zaloguj(administrator()))
        return {};
    TxfmListaBazowa *lista =
        otworz({QStringLiteral("Kartoteki"), QStringLiteral("KONFIGURACJA"), QStringLiteral("Użytkownicy")});
    EXPECT_NE(lista, nullptr) << "Kartoteki › KONFIGURACJA › Użytkownicy";
    if (!lista)
        return {};
    Okna okna;
    okna.krok(QStringLiteral("TfrUztEdc"), [&](QWidget *f) {
        ustaw(f,
              {{QStringLiteral("edKod"), rola.login},
               {QStringLiteral("edNazwa"), QString(QStringLiteral("Użytkownik roli ") + rola.nazwa)},
               {QStringLiteral("edHaslo"), kHasloRoli},
               {QStringLiteral("edHaslo2"), kHasloRoli}});
        zaznaczPrawa(f, rola.prawa);
        zdjecie(f, QStringLiteral("rola_") + rola.login);
        nacisnij(f, QStringLiteral("btZatwierdz"));
        EXPECT_FALSE(f->isVisible()) << "the user's form was not saved";
    });
    okna.przebieg(QStringLiteral("rola"), [&] { nacisnij(lista, QStringLiteral("sbDodaj")); });
    EXPECT_EQ(nieznane(okna), 0) << qPrintable(przebiegTekst(okna));
    zamknijZakladki();
    const QString id = zBazy(zapytanie, {rola.login});
    EXPECT_FALSE(id.isEmpty()) << "no user of the role " << qPrintable(rola.nazwa);
    // Exactly the role's rights, as the login reads them.
    const QStringList prawa = wierszeZBazy(QStringLiteral("SELECT P.KOD FROM UZYTKOWNICY_UPRAWNIENIA G JOIN "
                                                          "UPRAWNIENIA P ON P.ID = G.FK_UPR WHERE G.ID = ? AND "
                                                          "G.AKTYWNE = 1 ORDER BY P.KOD"),
                                           {id});
    // Equality works both ways: a right left unticked and a right the form added on its own both
    // fail.
    EXPECT_EQ(prawa, posortowane(rola.prawa)) << qPrintable(rola.nazwa);
    return id;
}

bool zaloguj(const Rola &rola)
{
    // Nothing is closed or logged out when the wanted user is already in.
    if (zalogowany() == rola.login)
        return true;
    // Making the user may leave the administrator logged in, so this comes before the logout
    // below, which then ends his session.
    if (&rola != &administrator() && rola.login != kAdministrator && uzytkownik(rola).isEmpty())
        return false;
    zamknijZakladki();
    // The previous user's login record ends, the login runs, the new user's record opens. The
    // keep-alive stops first and starts only after a login, as around the program's own login:
    // firing meanwhile, it would mark and recount on the database the login has detached.
    okno().tmrLogin->stop();
    operacjaLogowania(sloty::lgw::kWyloguj);
    QString baza;
    int id = 0;
    {
        const QString haslo = rola.login == kAdministrator ? kHaslo : kHasloRoli;
        int widziane = 0;
        Okna okna;
        wpisz(okna, rola.login, haslo, widziane).przebieg(QStringLiteral("logowanie_") + rola.login, [&] {
            id = AppLog::Zaloguj(AppDM->BazyIni.get(), baza, &okno());
        });
        EXPECT_EQ(widziane, 1) << "the login window did not show once";
        EXPECT_EQ(nieznane(okna), 0) << qPrintable(przebiegTekst(okna));
    }
    EXPECT_GT(id, 0) << "the login of " << qPrintable(rola.login) << " was refused";
    // After a refusal the keep-alive stays stopped, as no user is logged in.
    if (id <= 0)
        return false;
    // The session gets the new id before the login record is opened; the timer, the caption and
    // the visible items follow, so that they work for the new user.
    AppData->Sesja()[QStringLiteral("UZT_ID")] = QString::number(id);
    EXPECT_GT(operacjaLogowania(sloty::lgw::kCzyMoznaLogowac), 0) << "no login record";
    okno().tmrLogin->start();
    okno().UstawSekcje(2, zalogowany() + QStringLiteral(" [ID: %1]").arg(id));
    okno().UstawWidocznosc();
    EXPECT_EQ(zalogowany(), rola.login);
    return zalogowany() == rola.login;
}

QStringList odmowy(const QStringList &komunikaty)
{
    QStringList wynik;
    // Order and repeats are kept, so the size of the result counts the refusals shown.
    for (const QString &t : komunikaty)
        if (t.startsWith(kOdmowa))
            wynik << t;
    return wynik;
}

// Kept on the heap, so the address captured by the message function stays the same for the
// object's life.
struct Odmowy::Stan
{
    QStringList teksty;
    vyn::rtl::MessageBoxFunction poprzednia;
};

Odmowy::Odmowy() : m_stan(std::make_unique<Stan>())
{
    Stan *s = m_stan.get();
    s->poprzednia = vyn::rtl::setMessageBoxFunction([s](const vyn::rtl::MessageRequest &r) {
        if (r.text.startsWith(kOdmowa))
            s->teksty << r.text;
        // The message still reaches the function installed before; with none, it is answered Ok so
        // that the program goes on.
        return s->poprzednia ? s->poprzednia(r) : vyn::rtl::MessageAnswer::Ok;
    });
}

Odmowy::~Odmowy()
{
    // Puts back the function found at construction, before the state it uses is freed. Nested
    // objects must therefore go in reverse order of their making.
    vyn::rtl::setMessageBoxFunction(std::move(m_stan->poprzednia));
}

QStringList Odmowy::nowe()
{
    // Taking the texts also empties the store, so each message is returned once.
    return std::exchange(m_stan->teksty, {});
}

Kroki::Kroki(bool role) : m_role(role)
{}

Kroki::~Kroki()
{
    // The last step is checked before the administrator's login, whose own messages would
    // otherwise be counted against it.
    sprawdz();
    if (m_role && uruchomiony())
        zaloguj(administrator());
}

void Kroki::sprawdz()
{
    EXPECT_EQ(m_odmowy.nowe(), QStringList())
        << "the rights message at: " << qPrintable(m_krok) << " (" << qPrintable(zalogowany()) << ")";
}

bool Kroki::krok(const Rola &rola, const QString &opis)
{
    // Runs while m_krok still names the previous step, so a refusal is reported under the step
    // that caused it.
    sprawdz();
    m_krok = opis;
    if (!m_role)
        return true;
    const bool zalogowal = zaloguj(rola);
    EXPECT_TRUE(zalogowal) << qPrintable(opis) << ": " << qPrintable(rola.nazwa);
    // The login's own messages are no step's.
    m_odmowy.nowe();
    return zalogowal;
}

}   // namespace dzien
