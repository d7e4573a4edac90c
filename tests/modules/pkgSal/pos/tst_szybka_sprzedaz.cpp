// SPDX-License-Identifier: GPL-3.0-or-later
// What the point of sale reads from the test program's database: the idle minutes of the company
// configuration and their timer interval, and the product lookup by code or barcode in the default
// price list and a warehouse. The desk itself made by its registered creator offscreen: its three
// states, the cashier's login and logout by key and by the idle timer (its timeout run by the test,
// never waited for), the operations of the keys with what they pass (the other modules' logic
// objects and list windows recorded), the rights, the registers, the lookup and the layout.

#include "MessageRecorder.h"
#include "SalTestSupport.h"
#include "Screenshots.h"
#include "ufmSzbSpr.h"
#include "uSzbSprDane.h"
#include "EditorTypes.h"
#include "uLogCommon.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <stdexcept>

#include <gtest/gtest.h>

// A named namespace: the program is built as one unit with the other tests.
namespace szybka_sprzedaz_test {

using namespace sal_test;
using szbspr::Znalezienie;

// A product with the code and barcode, its net price in price list 1 and its stock in warehouse 1.
int produkt(const QString &kod, const QString &kreskowy, const char *cena, const char *stan)
{
    const int id = klucz("G_PRD_ID");
    wykonaj(QStringLiteral("INSERT INTO PRODUKTY (ID, KOD, NAZWA, KOD_KRESKOWY) VALUES (%1, '%2', 'Nazwa %1', %3)")
                .arg(id)
                .arg(QString(kod).replace(u'\'', QStringLiteral("''")))
                .arg(kreskowy.isEmpty() ? QStringLiteral("NULL") : u'\'' + kreskowy + u'\''));
    if (cena)
        wykonaj(
            QStringLiteral("UPDATE OR INSERT INTO CENY (ID, FK_CNN, FK_PRD, CENA, CENA_WALUTA) VALUES (NEXT VALUE FOR "
                           "G_CEN_ID, 1, %1, %2, %2) MATCHING (FK_CNN, FK_PRD)")
                .arg(id)
                .arg(QLatin1String(cena)));
    if (stan)
        wykonaj(
            QStringLiteral("INSERT INTO STANY (ID, FK_PRD, FK_MGZ, ILOSC) VALUES (NEXT VALUE FOR G_STN_ID, %1, 1, %2)")
                .arg(id)
                .arg(QLatin1String(stan)));
    return id;
}

class SzybkaSprzedaz : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { aplikacja(); }
    MessageRecorder komunikaty{MessageRecorder::Expecting};
};

TEST_F(SzybkaSprzedaz, MinutyIInterwalBezczynnosci)
{
    const QString przed =
        wartoscZBazy(QStringLiteral("SELECT KSJ_CZAS_BEZCZYNNOSCI FROM KONFIGURACJA WHERE ID = 1")).toString();
    // The system constant as the login loads it.
    auto &stale = AppData->Systemowe();
    const QString klucz = stale[QStringLiteral("KNF_DOMYSLNA")];
    stale[QStringLiteral("KNF_DOMYSLNA")] =
        wartoscZBazy(QStringLiteral("SELECT KNF_DOMYSLNA FROM STALE_SYSTEMOWE")).toString();
    const struct
    {
        int wartosc;
        int minuty;
        int ms;
    } przypadki[] = {{0, 0, 0}, {5, 5, 300000}, {-3, -3, 0}, {1, 1, 60000}};
    for (const auto &p : przypadki) {
        wykonaj(QStringLiteral("UPDATE KONFIGURACJA SET KSJ_CZAS_BEZCZYNNOSCI = %1 WHERE ID = 1").arg(p.wartosc));
        EXPECT_EQ(szbspr::MinutyBezczynnosci(), p.minuty) << p.wartosc;
        EXPECT_EQ(szbspr::InterwalBezczynnosci(szbspr::MinutyBezczynnosci()), p.ms) << p.wartosc;
    }
    // The configuration row the system constant names is missing: "0", no idle logout.
    stale[QStringLiteral("KNF_DOMYSLNA")] = QStringLiteral("999999");
    EXPECT_EQ(szbspr::MinutyBezczynnosci(), 0);
    stale[QStringLiteral("KNF_DOMYSLNA")] = klucz;
    // A stored text that is empty or no number: 1 minute.
    const struct
    {
        const char *tekst;
        int minuty;
    } teksty[] = {{"", 1}, {"abc", 1}, {"  ", 1}, {"5", 5}, {" 7 ", 7}, {"-3", -3}, {"0", 0}, {"2.5", 1}};
    for (const auto &t : teksty)
        EXPECT_EQ(szbspr::MinutyZTekstu(QLatin1String(t.tekst)), t.minuty) << t.tekst;
    // A huge value stays a positive interval.
    EXPECT_GT(szbspr::InterwalBezczynnosci(1000000), 0);
    wykonaj(QStringLiteral("UPDATE KONFIGURACJA SET KSJ_CZAS_BEZCZYNNOSCI = %1 WHERE ID = 1").arg(przed));
}

TEST_F(SzybkaSprzedaz, WyszukanieProduktu)
{
    const int jeden = produkt(QStringLiteral("ABX1"), QStringLiteral("5900001"), "12.5", "3");
    produkt(QStringLiteral("ABX2"), QStringLiteral("5900002"), "1", nullptr);
    // One card's code is another's barcode.
    produkt(QStringLiteral("DUBEL"), QString(), nullptr, nullptr);
    produkt(QStringLiteral("INNY"), QStringLiteral("DUBEL"), nullptr, nullptr);
    const int obrien = produkt(QStringLiteral("O'BRIEN"), QString(), nullptr, nullptr);
    produkt(QStringLiteral("mała-1"), QStringLiteral("kr-mała"), nullptr, nullptr);
    const int rodzic = produkt(QStringLiteral("RODZIC"), QString(), "1", "1");
    const int grupa = klucz("G_CGR_ID");
    wykonaj(QStringLiteral("INSERT INTO CECHY_GRUPY (ID, NAZWA) VALUES (%1, 'Grupa')").arg(grupa));
    wykonaj(QStringLiteral("UPDATE PRODUKTY SET FK_CGR = %1 WHERE ID = %2").arg(grupa).arg(rodzic));

    const struct
    {
        const char *kod;
        Znalezienie wynik;
    } przypadki[] = {
        {"abx1", Znalezienie::Jeden},        // upper-cased
        {" 5900001 ", Znalezienie::Jeden},   // by barcode, trimmed
        {"DUBEL", Znalezienie::Wiele},
        {"NIC-TAKIEGO", Znalezienie::Brak},
        {"AB%", Znalezienie::Wiele},   // a prefix: both ABX cards
        {"ABX_", Znalezienie::Wiele},
        {"O'Brien", Znalezienie::Jeden},
        {"x' OR 1=1 --", Znalezienie::Brak},
        {"RODZIC", Znalezienie::Nadrzedny},
        {"", Znalezienie::Brak},
        {"MAŁA-1", Znalezienie::Jeden},   // a lower-case code, typed in upper case
        {"Kr-Mała", Znalezienie::Jeden},
    };
    for (const auto &p : przypadki)
        EXPECT_EQ(szbspr::SzukajProduktu(QString::fromUtf8(p.kod), 1).wynik, p.wynik) << p.kod;

    const szbspr::TProdukt znaleziony = szbspr::SzukajProduktu(QStringLiteral("ABX1"), 1);
    EXPECT_DOUBLE_EQ(znaleziony.cenaNetto, 12.5);
    EXPECT_DOUBLE_EQ(znaleziony.cenaBrutto,
                     liczba(QStringLiteral("SELECT CAST(CEN_CENA_WALUTA_BRUTTO * 10000 AS INTEGER) FROM "
                                           "V_STANY_MAGAZYNOWE WHERE ID = %1 AND FK_CNN = 1 "
                                           "AND FK_MGZ = 1")
                                .arg(jeden))
                         / 10000.0);
    EXPECT_GT(znaleziony.cenaBrutto, znaleziony.cenaNetto);
    EXPECT_DOUBLE_EQ(znaleziony.stan, 3);
    EXPECT_EQ(znaleziony.nazwa, QStringLiteral("Nazwa %1").arg(jeden));
    // Without a price or stock: 0.
    const szbspr::TProdukt bezCeny = szbspr::SzukajProduktu(QStringLiteral("O'BRIEN"), 1);
    EXPECT_EQ(bezCeny.nazwa, QStringLiteral("Nazwa %1").arg(obrien));
    EXPECT_DOUBLE_EQ(bezCeny.cenaNetto, 0);
    EXPECT_DOUBLE_EQ(bezCeny.stan, 0);
    // Another warehouse finds nothing there; without a default price list nothing is found.
    EXPECT_EQ(szbspr::SzukajProduktu(QStringLiteral("ABX1"), 999999).wynik, Znalezienie::Brak);
    wykonaj(QStringLiteral("UPDATE CENNIKI SET DOMYSLNY = 0 WHERE ID = 1"));
    EXPECT_EQ(szbspr::SzukajProduktu(QStringLiteral("ABX1"), 1).wynik, Znalezienie::Brak);
    wykonaj(QStringLiteral("UPDATE CENNIKI SET DOMYSLNY = 1 WHERE ID = 1"));
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'|').toStdString();

    EXPECT_EQ(szbspr::Komunikat(Znalezienie::Brak),
              QStringLiteral("Nie znaleziono asortymentu o podanych kryteriach."));
    EXPECT_EQ(szbspr::Komunikat(Znalezienie::Wiele),
              QStringLiteral("W bazie znajduje się więcej niż jedna karta asortymentu o podanych kryteriach."));
    EXPECT_EQ(
        szbspr::Komunikat(Znalezienie::Nadrzedny),
        QStringLiteral("Wskazano asortyment nadrzędny posiadający cechy. Wprowadź kod asortymentu oznaczonego cechą."));
    EXPECT_TRUE(szbspr::Komunikat(Znalezienie::Jeden).isEmpty());
}

// ---- the desk ----

// Keys of the maps that tests compare: the opener's own keys left out.
TAppMapa bezKluczyRamy(TAppMapa mapa)
{
    mapa.erase(QStringLiteral("_@MAIN_INDEX"));
    return mapa;
}

const char *const kWszystkiePrawa = "UPR_SPR_WDK UPR_SPR_LDK UPR_FNN_EWD UPR_MGZ_DST UPR_ZMW_EWD UPR_CRM_KNT_EDC "
                                    "UPR_MGZ_ASR_EDC UPR_MGZ_STN UPR_MGZ_WDN UPR_MGZ_WSZ";

class RamkaSzybkiejSprzedazy : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        aplikacja();
        // Two cashiers of the user, two cash registers with an open report each.
        for (const char *kod : {"KASA-A", "KASA-B"}) {
            const int id = klucz("G_RBN_ID");
            wykonaj(QStringLiteral("INSERT INTO RACHUNKI_BANKOWE (ID, KOD, NAZWA, RODZAJ) VALUES (%1, '%2', '%2', 0)")
                        .arg(id)
                        .arg(QLatin1String(kod)));
            rachunki.push_back(id);
            const int rkb = klucz("G_RKB_ID");
            wykonaj(QStringLiteral("INSERT INTO RAPORTY_KB (ID, FK_RBN, KOD, DATA_WYSTAWIENIA, DATA_ZAMKNIECIA) VALUES "
                                   "(%1, %2, 'RKB/%1', CURRENT_DATE - 1, CURRENT_DATE + 1)")
                        .arg(rkb)
                        .arg(id));
            raporty.push_back(rkb);
        }
        for (const char *kod : {"ANNA", "BOLEK"})
            kasjerzy.push_back(kasjerZUzytkownikiem(kod));
    }
    void SetUp() override
    {
        zapisane = {AppData->Uzytkownik(), AppData->Stanowisko(), AppData->Magazyn(), AppData->Wartosci()};
        minuty = wartoscZBazy(QStringLiteral("SELECT KSJ_CZAS_BEZCZYNNOSCI FROM KONFIGURACJA WHERE ID = 1")).toInt();
        ustawMinuty(5);
        auto &stale = AppData->Systemowe();
        staleKnf = stale[QStringLiteral("KNF_DOMYSLNA")];
        stale[QStringLiteral("KNF_DOMYSLNA")] =
            wartoscZBazy(QStringLiteral("SELECT KNF_DOMYSLNA FROM STALE_SYSTEMOWE")).toString();
        prawa(QLatin1String(kWszystkiePrawa));
        AppData->Magazyn()[QStringLiteral("ID")] = QStringLiteral("1");
        AppData->Wartosci()[QStringLiteral("KSJ_ID")] = QStringLiteral("0");
        kasjer(false);
        // The cashiers' logic: a login in cashier mode takes the next cashier of `loguje` (0: the
        // dialog cancelled); a logout clears a present cashier.
        kasjerzyLogika.odpowiedz = [this](int slot, int, TAppMapa *wynik) {
            const bool tryb = AppData->Val(1, QStringLiteral("KASJER")) == u"1";
            const QString obecny = AppData->Val(8, QStringLiteral("KSJ_ID"));
            if (slot == 1) {
                if (!tryb || obecny.isEmpty() || obecny == u"0")
                    return 0;
                AppData->Wartosci()[QStringLiteral("KSJ_ID")] = QStringLiteral("0");
                return 1;
            }
            if (!tryb || loguje.empty())
                return 0;
            const int k = loguje.front();
            loguje.erase(loguje.begin());
            if (k <= 0)
                return 0;
            AppData->Wartosci()[QStringLiteral("KSJ_ID")] = QString::number(k);
            (*wynik)[QStringLiteral("KSJ_KOD")] =
                wartoscZBazy(QStringLiteral("SELECT KOD FROM KASJERZY WHERE ID = %1").arg(k)).toString();
            return k;
        };
        host = std::make_unique<QWidget>();
        host->resize(1000, 800);
    }
    void TearDown() override
    {
        host.reset();
        AppData->Uzytkownik() = zapisane[0];
        AppData->Stanowisko() = zapisane[1];
        AppData->Magazyn() = zapisane[2];
        AppData->Wartosci() = zapisane[3];
        AppData->Systemowe()[QStringLiteral("KNF_DOMYSLNA")] = staleKnf;
        ustawMinuty(minuty);
    }
    static void ustawMinuty(int m)
    {
        wykonaj(QStringLiteral("UPDATE KONFIGURACJA SET KSJ_CZAS_BEZCZYNNOSCI = %1 WHERE ID = 1").arg(m));
    }
    static void kasjer(bool tryb)
    {
        AppData->Uzytkownik()[QStringLiteral("KASJER")] = tryb ? QStringLiteral("1") : QStringLiteral("0");
    }

    // The desk made by the creator registered for MI_SZBSPR, shown in the active host window.
    std::unique_ptr<TfmSzbSpr> otworz(TAppMapa parametry = {})
    {
        const TListFrameCreator utworz = AppIF->ListFrames.Val(IDX("MI_SZBSPR"));
        EXPECT_TRUE(utworz);
        if (!utworz)
            return nullptr;
        std::unique_ptr<TvynFrame> ramka(utworz(-1, IDX("MI_SZBSPR"), &parametry, host.get()));
        if (!dynamic_cast<TfmSzbSpr *>(ramka.get())) {
            ADD_FAILURE() << "no point-of-sale frame";
            return nullptr;
        }
        ramka->show();   // a child made after its window was shown stays hidden until shown
        host->show();
        QApplication::setActiveWindow(host.get());
        return std::unique_ptr<TfmSzbSpr>(static_cast<TfmSzbSpr *>(ramka.release()));
    }
    // The widget that has, or gets when the window is active, the focus.
    QWidget *fokus() const { return host->focusWidget(); }
    // The key pressed where the focus is inside the desk (on a login or receipt button when it is
    // elsewhere).
    static void klawisz(const std::unique_ptr<TfmSzbSpr> &f, int key, Qt::KeyboardModifiers mod = Qt::NoModifier)
    {
        QWidget *cel = f->window()->focusWidget();
        if (!cel || !f->isAncestorOf(cel))
            cel = f->btPrg->isEnabled() ? static_cast<QWidget *>(f->btPrg) : f->btZaloguj;
        nacisnij(cel, Qt::Key(key), mod);
    }
    // Tags whose button and menu item are enabled.
    static std::vector<int> wlaczone(const std::unique_ptr<TfmSzbSpr> &f)
    {
        std::vector<int> w;
        for (const int tag : {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 150}) {
            const QPushButton *b = f->Przycisk(tag);
            const QAction *a = f->Pozycja(tag);
            EXPECT_TRUE(a) << tag;
            if (b) {
                EXPECT_EQ(b->isEnabled(), a && a->isEnabled()) << tag;
            }
            if (a && a->isEnabled())
                w.push_back(tag);
        }
        return w;
    }

    std::vector<TAppData::TMapa> zapisane;
    int minuty = 0;
    QString staleKnf;
    std::vector<int> loguje;
    LogikaNagrywajaca kasjerzyLogika{"MI_KSJ", {0, 1}};
    std::unique_ptr<QWidget> host;
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    static inline std::vector<int> rachunki, raporty, kasjerzy;
};

const std::vector<int> kWszystkieTagi = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 150};

TEST_F(RamkaSzybkiejSprzedazy, TytulKontrolkiIKlawisze)
{
    auto f = otworz();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->getTitle(), QStringLiteral(" · SZYBKA SPRZEDAŻ · "));
    // A title given by the opener wins, an empty one too.
    for (const char *tytul : {"Kasa 2", ""}) {
        auto inna = otworz({{QStringLiteral("TITLE"), QString::fromUtf8(tytul)}});
        ASSERT_TRUE(inna);
        EXPECT_EQ(inna->getTitle(), QString::fromUtf8(tytul));
    }
    const struct
    {
        int tag;
        const char *przycisk;
        const char *pozycja;
        const char *klawisz;
    } przypadki[] = {
        {10, "PARAGON [Ins]", "Wystaw paragon", "Ins"},
        {20, "FAKTURA [Ctrl+Ins]", "Wystaw fakturę", "Ctrl+Ins"},
        {30, "LISTA PARAGONÓW [F7]", "Lista paragonów", "F7"},
        {40, "LISTA FAKTUR [F8]", "Lista faktur", "F8"},
        {50, "WPŁATA [F3]", "Wpłata", "F3"},
        {60, "WYPŁATA [F4]", "Wypłata", "F4"},
        {70, "Dostawa [F9]", "Dostawa towaru", "F9"},
        {80, "Zamówienie  od odbiorcy [F10]", "Zamówienie od odbiorcy", "F10"},
        {90, "Dodaj kontrahenta [Ctrl+K]", "Dodaj kontrahenta", "Ctrl+K"},
        {100, "Lista kontrahentów [Ctrl+L]", "Lista kontrahentów", "Ctrl+L"},
        {110, "Dodaj asort. [Ctrl+A]", "Dodaj asortyment", "Ctrl+A"},
        {120, "Stany [Ctrl+S]", "Stany magazynowe", "Ctrl+S"},
        {130, nullptr, "Lista asortymentu", "Ctrl+T"},
        {140, nullptr, "Znajdź asortyment", "Ctrl+F"},
        {150, "Wydanie [F11]", "Wydanie towaru", "F11"},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.tag);
        const QPushButton *b = f->Przycisk(p.tag);
        ASSERT_EQ(b != nullptr, p.przycisk != nullptr);
        if (b) {
            EXPECT_EQ(b->text(), QString::fromUtf8(p.przycisk));
        }
        const QAction *a = f->Pozycja(p.tag);
        ASSERT_TRUE(a);
        EXPECT_EQ(a->text(), QString::fromUtf8(p.pozycja));
        EXPECT_EQ(a->shortcut(), QKeySequence::fromString(QLatin1String(p.klawisz)));
    }
    // The menu: seven groups, the cashier items last.
    QStringList menu;
    for (const QAction *a : f->pmSzybkaSprzedaz->actions())
        menu << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(menu.join(u'|'),
              QStringLiteral("Wystaw paragon|Wystaw fakturę|-|Lista paragonów|Lista faktur|-|Wpłata|Wypłata|-|"
                             "Dostawa towaru|Zamówienie od odbiorcy|Wydanie towaru|-|Dodaj kontrahenta|Lista "
                             "kontrahentów|-|Dodaj asortyment|Stany magazynowe|Lista asortymentu|Znajdź asortyment|-|"
                             "Zaloguj kasjera|Wyloguj kasjera"));
    // The right button's request pops the menu up.
    Q_EMIT f->customContextMenuRequested(QPoint(40, 40));
    EXPECT_TRUE(f->pmSzybkaSprzedaz->isVisible());
    zrzut(f->pmSzybkaSprzedaz, "sal_szybka_sprzedaz_menu.png");
    f->pmSzybkaSprzedaz->close();
    EXPECT_EQ(f->btZaloguj->text(), QStringLiteral("ZALOGUJ [F6]"));
    EXPECT_EQ(f->btWyloguj->text(), QStringLiteral("WYLOGUJ [F6]"));
    EXPECT_EQ(f->la1->text(), QStringLiteral("Kod asortymentu [Ctrl+F]"));
    EXPECT_EQ(f->la4->text(), QStringLiteral("Stan całkowity"));
    // Zero numbers as the amount and quantity editors show them (a whole quantity without
    // decimals); the clock's time.
    EXPECT_EQ(f->meCenaNetto->text(), QStringLiteral("0,00"));
    EXPECT_EQ(f->meStan->text(), QStringLiteral("0"));
    EXPECT_TRUE(f->tiCzas->isActive());
    EXPECT_EQ(f->tiCzas->interval(), 1000);
    f->tiCzasTimer();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d$")).match(f->laCzas->text()).hasMatch())
        << f->laCzas->text().toStdString();
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'|').toStdString();
}

// The three states: which login button shows, what is enabled, who has F6, the idle timer, the focus.
TEST_F(RamkaSzybkiejSprzedazy, StanyKasjera)
{
    // Outside cashier mode: the operations by rights, F6 logs in nobody, the timer never runs.
    {
        auto f = otworz();
        ASSERT_TRUE(f);
        EXPECT_EQ(wlaczone(f), kWszystkieTagi);
        EXPECT_TRUE(f->btZaloguj->isVisibleTo(f.get()));
        EXPECT_FALSE(f->btZaloguj->isEnabled());
        // A closed ZALOGUJ says why.
        EXPECT_EQ(f->btZaloguj->toolTip(),
                  QStringLiteral("Kasjera loguje tylko użytkownik, który jest kasjerem (pole „Kasjer/Sprzedawca” "
                                 "na jego karcie w Kartoteki › KONFIGURACJA › Użytkownicy)."));
        EXPECT_FALSE(f->btWyloguj->isVisibleTo(f.get()));
        EXPECT_TRUE(f->Zalogujkasjera1->isEnabled());
        EXPECT_EQ(f->Zalogujkasjera1->shortcut(), QKeySequence(Qt::Key_F6));
        EXPECT_TRUE(f->Wylogujkasjera1->shortcut().isEmpty());
        EXPECT_EQ(fokus(), f->btPrg);
        zrzut(host.get(), "sal_szybka_sprzedaz_bez_trybu_kasjera.png");
        loguje = {kasjerzy[0]};
        klawisz(f, Qt::Key_F6);
        ASSERT_EQ(kasjerzyLogika.wywolania.size(), 2u);   // logout, then login: both refuse
        EXPECT_TRUE(f->edKasjer->text().isEmpty());
        EXPECT_FALSE(f->tmrLogout->isActive());
        klawisz(f, Qt::Key_F9);   // an operation returns: still no timer
        EXPECT_FALSE(f->tmrLogout->isActive());
        EXPECT_EQ(wlaczone(f), kWszystkieTagi);
    }
    kasjerzyLogika.wywolania.clear();
    kasjer(true);
    auto f = otworz();
    ASSERT_TRUE(f);
    // Cashier mode, no cashier: nothing but finding, which focuses nothing; the login focused. Each
    // closed button (WPŁATA [F3] among them) says to log the cashier in first.
    EXPECT_EQ(wlaczone(f), std::vector<int>{140});
    for (const int tag : kWszystkieTagi)
        if (const QPushButton *b = f->Przycisk(tag)) {
            EXPECT_EQ(b->toolTip(), QStringLiteral("Najpierw zaloguj kasjera przyciskiem ZALOGUJ [F6].")) << tag;
        }
    EXPECT_TRUE(f->btZaloguj->toolTip().isEmpty());
    EXPECT_FALSE(f->edKod->isEnabled());
    EXPECT_FALSE(f->cbFk_Mgz->isEnabled());
    EXPECT_TRUE(f->btZaloguj->isEnabled() && f->btZaloguj->isVisibleTo(f.get()));
    EXPECT_EQ(fokus(), f->btZaloguj);
    klawisz(f, Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(fokus(), f->btZaloguj);
    EXPECT_FALSE(f->tmrLogout->isActive());

    // F6: the cashier logs in; the timer runs for the configured 5 minutes; btPrg focused.
    loguje = {kasjerzy[0]};
    klawisz(f, Qt::Key_F6);
    EXPECT_EQ(f->edKasjer->text(), QStringLiteral("ANNA"));
    EXPECT_TRUE(f->tmrLogout->isActive());
    EXPECT_EQ(f->tmrLogout->interval(), 300000);
    EXPECT_EQ(wlaczone(f), kWszystkieTagi);
    EXPECT_TRUE(f->edKod->isEnabled());
    EXPECT_TRUE(f->btWyloguj->isVisibleTo(f.get()));
    EXPECT_FALSE(f->btZaloguj->isVisibleTo(f.get()));
    EXPECT_FALSE(f->Zalogujkasjera1->isEnabled());
    EXPECT_TRUE(f->Wylogujkasjera1->isEnabled());
    EXPECT_EQ(f->Wylogujkasjera1->shortcut(), QKeySequence(Qt::Key_F6));
    EXPECT_TRUE(f->Zalogujkasjera1->shortcut().isEmpty());
    EXPECT_EQ(fokus(), f->btPrg);
    klawisz(f, Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(fokus(), f->edKod->inputWidget());

    // An operation runs with the timer stopped; it starts again from zero when it returns.
    LogikaNagrywajaca paragony("MI_SEW", {5});
    bool aktywnyWTrakcie = true;
    paragony.odpowiedz = [&](int, int, TAppMapa *) {
        aktywnyWTrakcie = f->tmrLogout->isActive();
        return 1;
    };
    f->btPrg->click();
    ASSERT_EQ(paragony.wywolania.size(), 1u);
    EXPECT_FALSE(aktywnyWTrakcie);
    EXPECT_TRUE(f->tmrLogout->isActive());

    // F6 with a cashier: logged out and the login offered at once; cancelled, nobody is there.
    kasjerzyLogika.wywolania.clear();
    loguje = {0};
    klawisz(f, Qt::Key_F6);
    ASSERT_EQ(kasjerzyLogika.wywolania.size(), 2u);
    EXPECT_EQ(kasjerzyLogika.wywolania[0].slot, 1);
    EXPECT_EQ(kasjerzyLogika.wywolania[1].slot, 0);
    EXPECT_TRUE(f->edKasjer->text().isEmpty());
    EXPECT_FALSE(f->tmrLogout->isActive());
    EXPECT_EQ(wlaczone(f), std::vector<int>{140});
    EXPECT_EQ(fokus(), f->btZaloguj);
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'|').toStdString();
}

// The idle timer's timeout logs the cashier out and offers the login to the next one.
TEST_F(RamkaSzybkiejSprzedazy, BezczynnoscWylogowujeIProponujeLogowanie)
{
    kasjer(true);
    auto f = otworz();
    ASSERT_TRUE(f);
    loguje = {kasjerzy[0], kasjerzy[1]};
    f->btZaloguj->click();
    ASSERT_EQ(f->edKasjer->text(), QStringLiteral("ANNA"));
    ASSERT_TRUE(f->tmrLogout->isActive());
    kasjerzyLogika.wywolania.clear();
    f->tmrLogoutTimer();
    ASSERT_EQ(kasjerzyLogika.wywolania.size(), 2u);
    EXPECT_EQ(kasjerzyLogika.wywolania[0].slot, 1);
    EXPECT_EQ(kasjerzyLogika.wywolania[1].slot, 0);
    EXPECT_EQ(f->edKasjer->text(), QStringLiteral("BOLEK"));
    EXPECT_TRUE(f->tmrLogout->isActive());
    // Nobody takes the next login: the desk waits for one, no timer.
    loguje = {0};
    f->tmrLogoutTimer();
    EXPECT_TRUE(f->edKasjer->text().isEmpty());
    EXPECT_FALSE(f->tmrLogout->isActive());
    EXPECT_EQ(wlaczone(f), std::vector<int>{140});
    EXPECT_EQ(AppData->Val(8, QStringLiteral("KSJ_ID")), QStringLiteral("0"));
}

// Opened while a cashier is logged in: the cashier shown, the timer started only after an operation.
TEST_F(RamkaSzybkiejSprzedazy, KasjerZalogowanyWczesniej)
{
    kasjer(true);
    AppData->Wartosci()[QStringLiteral("KSJ_ID")] = QString::number(kasjerzy[1]);
    auto f = otworz();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->edKasjer->text(), QStringLiteral("BOLEK"));
    EXPECT_FALSE(f->tmrLogout->isActive());
    EXPECT_EQ(wlaczone(f), kWszystkieTagi);
    klawisz(f, Qt::Key_F9);   // the document logic is missing: the operation answers -1
    EXPECT_TRUE(f->tmrLogout->isActive());
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'|').toStdString();
}

// The idle minutes at each start: 0, a negative value and a missing row leave the timer off.
TEST_F(RamkaSzybkiejSprzedazy, CzasBezczynnosci)
{
    kasjer(true);
    AppData->Wartosci()[QStringLiteral("KSJ_ID")] = QString::number(kasjerzy[0]);
    auto f = otworz();
    ASSERT_TRUE(f);
    const struct
    {
        int minuty;
        bool wiersz;
        int interwal;   // 0: not running
    } przypadki[] = {{5, true, 300000}, {0, true, 0}, {-3, true, 0}, {1, true, 60000}, {5, false, 0}};
    for (const auto &p : przypadki) {
        SCOPED_TRACE(testing::Message() << p.minuty << " " << p.wiersz);
        ustawMinuty(p.minuty);
        AppData->Systemowe()[QStringLiteral("KNF_DOMYSLNA")] = p.wiersz
            ? wartoscZBazy(QStringLiteral("SELECT KNF_DOMYSLNA FROM STALE_SYSTEMOWE")).toString()
            : QStringLiteral("999999");
        f->btPrgClick(f->Pozycja(140));
        EXPECT_EQ(f->tmrLogout->isActive(), p.interwal > 0);
        if (p.interwal > 0) {
            EXPECT_EQ(f->tmrLogout->interval(), p.interwal);
        }
    }
}

// Each key's operation with what it passes; the warehouse is the default one, the register the
// workstation's.
TEST_F(RamkaSzybkiejSprzedazy, OperacjeKlawiszy)
{
    AppData->Stanowisko()[QStringLiteral("FK_RBN")] = QString::number(rachunki[1]);
    AppData->Uzytkownik()[QStringLiteral("FK_RBN")] = QString::number(rachunki[0]);
    LogikaNagrywajaca paragony("MI_SEW", {5});
    LogikaNagrywajaca dokumenty("MI_DEW", {});
    LogikaNagrywajaca kasa("MI_FNN", {});
    LogikaNagrywajaca kontrahenci("MI_KNT", {});
    LogikaNagrywajaca produkty("MI_PRD", {});
    OknoListyNagrywajace sprzedaz("MI_DEWSPR");
    OknoListyNagrywajace listaKontrahentow("MI_KNT");
    OknoListyNagrywajace listaProduktow("MI_PRD");
    OknoListyNagrywajace stany("MI_SMG");
    auto f = otworz();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Rachunek->GetId(), rachunki[1]);
    EXPECT_EQ(f->edFk_Rbn->text(), QStringLiteral("KASA-B"));
    EXPECT_EQ(f->Magazyn->GetId(), 1);

    const auto rodzaj = [](const char *kod) { return QString::number(LogCommon::DokumentSystemowy(kod)); };
    const QString gprNd = QString::number(AppLog::System(QStringLiteral("GPR_ND")));
    const QString kp = rodzaj("KP"), kw = rodzaj("KW");
    const QString raport = QString::number(raporty[1]);
    using Mapa = TAppMapa;
    const struct
    {
        int key;
        Qt::KeyboardModifiers mod;
        LogikaNagrywajaca *logika;   // Dodaj (or slot 5 of MI_SEW)
        OknoListyNagrywajace *okno;
        Mapa parametry;
        Mapa wartosci;
        int logikaOkna;
        int daneOkna;
    } przypadki[] = {
        {Qt::Key_Insert, Qt::NoModifier, &paragony, nullptr, {{"FK_MGZ", "1"}}, {}, 0, 0},
        {Qt::Key_Insert,
         Qt::ControlModifier,
         &dokumenty,
         nullptr,
         {{"WYBOR_DOKUMENTU", "0"}},
         {{"FK_DKM", rodzaj("FA")}, {"FK_MGZ", "1"}},
         0,
         0},
        {Qt::Key_F9, Qt::NoModifier, &dokumenty, nullptr, {}, {{"FK_DKM", rodzaj("PZ")}, {"FK_MGZ", "1"}}, 0, 0},
        {Qt::Key_F11, Qt::NoModifier, &dokumenty, nullptr, {}, {{"FK_DKM", rodzaj("WZ")}, {"FK_MGZ", "1"}}, 0, 0},
        {Qt::Key_F10,
         Qt::NoModifier,
         &dokumenty,
         nullptr,
         {},
         {{"FK_DKM", rodzaj("ZO")}, {"FK_MGZ", "1"}, {"FK_GPR", gprNd}},
         0,
         0},
        {Qt::Key_F3, Qt::NoModifier, &kasa, nullptr, {{"FK_DKM", kp}, {"FK_RKB", raport}}, {{"NOWY", "KP"}}, 0, 0},
        {Qt::Key_F4, Qt::NoModifier, &kasa, nullptr, {{"FK_DKM", kw}, {"FK_RKB", raport}}, {{"NOWY", "KW"}}, 0, 0},
        {Qt::Key_K, Qt::ControlModifier, &kontrahenci, nullptr, {}, {}, 0, 0},
        {Qt::Key_A, Qt::ControlModifier, &produkty, nullptr, {}, {}, 0, 0},
        {Qt::Key_F7,
         Qt::NoModifier,
         nullptr,
         &sprzedaz,
         {{"_@HIDE_DETAILS", "1"}, {"DKMNALST", rodzaj("PA")}},
         {},
         IDX("MI_DEW"),
         IDX("MI_DEWSPR")},
        {Qt::Key_F8,
         Qt::NoModifier,
         nullptr,
         &sprzedaz,
         {{"_@HIDE_DETAILS", "1"}, {"DKMNALST", rodzaj("FA")}},
         {},
         IDX("MI_DEW"),
         IDX("MI_DEWSPR")},
        {Qt::Key_L,
         Qt::ControlModifier,
         nullptr,
         &listaKontrahentow,
         {{"_@HIDE_DETAILS", "1"}},
         {},
         IDX("MI_KNT"),
         IDX("MI_KNT")},
        {Qt::Key_T,
         Qt::ControlModifier,
         nullptr,
         &listaProduktow,
         {{"_@HIDE_DETAILS", "1"}},
         {},
         IDX("MI_PRD"),
         IDX("MI_PRD")},
        {Qt::Key_S,
         Qt::ControlModifier,
         nullptr,
         &stany,
         {{"_@HIDE_DETAILS", "1"}, {"FK_MGZ", "1"}},
         {},
         IDX("MI_PRD"),
         IDX("MI_SMG")},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(QKeySequence(p.mod | Qt::Key(p.key)).toString().toStdString());
        f->btPrg->setFocus();
        klawisz(f, p.key, p.mod);
        if (p.logika == &paragony) {
            ASSERT_EQ(paragony.wywolania.size(), 1u);
            EXPECT_EQ(paragony.wywolania[0].slot, 5);
            EXPECT_EQ(paragony.wywolania[0].id, 0);
            EXPECT_EQ(paragony.wywolania[0].parametry, p.parametry);
            EXPECT_TRUE(paragony.wywolania[0].zWynikiem);
            paragony.wywolania.clear();
        } else if (p.logika) {
            ASSERT_EQ(p.logika->dodania.size(), 1u);
            EXPECT_EQ(p.logika->dodania[0].parametry, p.parametry);
            EXPECT_EQ(p.logika->dodania[0].wartosci, p.wartosci);
            EXPECT_EQ(p.logika->dodania[0].owner, f.get());
            p.logika->dodania.clear();
        } else {
            ASSERT_EQ(p.okno->otwarcia.size(), 1u);
            const auto &o = p.okno->otwarcia[0];
            EXPECT_FALSE(o.wybierz);
            EXPECT_EQ(o.logika, p.logikaOkna);
            EXPECT_EQ(o.dane, p.daneOkna);
            EXPECT_EQ(bezKluczyRamy(o.parametry), p.parametry);
            EXPECT_EQ(o.owner, f.get());
            p.okno->otwarcia.clear();
        }
    }
    // With the focus in the code field the desk's keys still act, not the field's editing keys.
    f->edKod->setText(QStringLiteral("ABC"));
    nacisnij(f->edKod->inputWidget(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(produkty.dodania.size(), 1u);
    nacisnij(f->edKod->inputWidget(), Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(kontrahenci.dodania.size(), 1u);
    EXPECT_EQ(f->edKod->text(), QStringLiteral("ABC"));
    nacisnij(f->edKod->inputWidget(), Qt::Key_B);   // other keys type as usual
    EXPECT_EQ(f->edKod->text(), QStringLiteral("ABCb"));
    produkty.dodania.clear();
    kontrahenci.dodania.clear();

    // Without the workstation's register the user's; a register without an open report passes "0".
    AppData->Stanowisko()[QStringLiteral("FK_RBN")] = QString();
    f->OnShow();
    EXPECT_EQ(f->Rachunek->GetId(), rachunki[0]);
    EXPECT_EQ(f->edFk_Rbn->text(), QStringLiteral("KASA-A"));
    wykonaj(QStringLiteral("UPDATE RAPORTY_KB SET STATUS = 1 WHERE FK_RBN = %1").arg(rachunki[0]));
    f->Action(50);
    wykonaj(QStringLiteral("UPDATE RAPORTY_KB SET STATUS = 0 WHERE FK_RBN = %1").arg(rachunki[0]));
    ASSERT_EQ(kasa.dodania.size(), 1u);
    EXPECT_EQ(kasa.dodania[0].parametry, (Mapa{{"FK_DKM", kp}, {"FK_RKB", "0"}}));
    // An operation that throws ends there: the desk goes on, its idle timer as before.
    dokumenty.odpowiedzDodaj = []() -> int { throw std::runtime_error("awaria"); };
    klawisz(f, Qt::Key_F9);
    EXPECT_EQ(dokumenty.dodania.size(), 1u);
    dokumenty.dodania.clear();
    dokumenty.odpowiedzDodaj = nullptr;
    // Any other tag does nothing.
    f->Action(0);
    f->Action(25);
    EXPECT_TRUE(dokumenty.dodania.empty() && kasa.dodania.size() == 1u && paragony.wywolania.empty());
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'|').toStdString();
}

// A missing right disables its button and item; the warehouse box needs UPR_MGZ_WSZ, the code field
// UPR_SPR_WDK. Without a default warehouse the operations pass the warehouse 0.
TEST_F(RamkaSzybkiejSprzedazy, PrawaIMagazyn)
{
    const struct
    {
        const char *bez;
        std::vector<int> wylaczone;
        bool kod;
        bool magazyn;
    } przypadki[] = {
        {"UPR_FNN_EWD", {50, 60}, true, true},      {"UPR_SPR_WDK", {10, 20}, false, true},
        {"UPR_SPR_LDK", {30, 40}, true, true},      {"UPR_MGZ_WSZ", {}, true, false},
        {"UPR_CRM_KNT_EDC", {90, 100}, true, true},   // the contractors' list's UPR_CRM held only through it
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.bez);
        prawa(QString::fromLatin1(kWszystkiePrawa).remove(QLatin1String(p.bez)));
        auto f = otworz();
        ASSERT_TRUE(f);
        std::vector<int> oczekiwane;
        for (const int tag : kWszystkieTagi)
            if (std::find(p.wylaczone.begin(), p.wylaczone.end(), tag) == p.wylaczone.end())
                oczekiwane.push_back(tag);
        EXPECT_EQ(wlaczone(f), oczekiwane);
        EXPECT_EQ(f->edKod->isEnabled(), p.kod);
        EXPECT_EQ(f->cbFk_Mgz->isEnabled(), p.magazyn);
        // A button closed for the right says so in its hint, an open one has none.
        const QString brakPrawa = QStringLiteral("Nie masz odpowiednich uprawnień do wykonania tej operacji.");
        for (const int tag : kWszystkieTagi)
            if (const QPushButton *b = f->Przycisk(tag)) {
                const bool zamkniety = std::find(p.wylaczone.begin(), p.wylaczone.end(), tag) != p.wylaczone.end();
                EXPECT_EQ(b->toolTip(), zamkniety ? brakPrawa : QString()) << tag;
                EXPECT_EQ(f->Pozycja(tag)->toolTip() == brakPrawa, zamkniety) << tag;
            }
        EXPECT_EQ(f->cbFk_Mgz->toolTip(), p.magazyn ? QString() : brakPrawa);
    }
    prawa(QLatin1String(kWszystkiePrawa));
    AppData->Magazyn()[QStringLiteral("ID")] = QString();
    LogikaNagrywajaca paragony("MI_SEW", {5});
    auto f = otworz();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Magazyn->GetId(), 0);
    f->btPrg->click();
    ASSERT_EQ(paragony.wywolania.size(), 1u);
    EXPECT_EQ(paragony.wywolania[0].parametry, (TAppMapa{{"FK_MGZ", "0"}}));
}

// Enter in the code field: the message of each case, or the prices, the stock and the name.
TEST_F(RamkaSzybkiejSprzedazy, WyszukanieEnterem)
{
    const int jeden = produkt(QStringLiteral("RSZ-1"), QStringLiteral("5901001"), "7.25", "4.5");
    produkt(QStringLiteral("RSZ-2"), QStringLiteral("RSZ-1X"), "1", nullptr);
    produkt(QStringLiteral("RSZ'Q"), QString(), nullptr, nullptr);
    const int rodzic = produkt(QStringLiteral("RSZ-RODZIC"), QString(), "1", "1");
    const int grupa = klucz("G_CGR_ID");
    wykonaj(QStringLiteral("INSERT INTO CECHY_GRUPY (ID, NAZWA) VALUES (%1, 'Grupa RSZ')").arg(grupa));
    wykonaj(QStringLiteral("UPDATE PRODUKTY SET FK_CGR = %1 WHERE ID = %2").arg(grupa).arg(rodzic));
    auto f = otworz();
    ASSERT_TRUE(f);
    const struct
    {
        const char *kod;
        const char *komunikat;   // null: found
    } przypadki[] = {
        {"rsz-1", nullptr},
        {"5901001", nullptr},
        {"RSZ-%", "W bazie znajduje się więcej niż jedna karta asortymentu o podanych kryteriach."},
        {"RSZ-1%", "W bazie znajduje się więcej niż jedna karta asortymentu o podanych kryteriach."},
        {"BRAK-RSZ", "Nie znaleziono asortymentu o podanych kryteriach."},
        {"RSZ'Q", nullptr},
        {"RSZ-RODZIC", "Wskazano asortyment nadrzędny posiadający cechy. Wprowadź kod asortymentu oznaczonego cechą."},
        {"   ", "" /* nothing said */},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.kod);
        komunikaty.clear();
        f->meNazwa->setText(QString());
        f->edKod->setText(QString::fromUtf8(p.kod));
        f->edKod->inputWidget()->setFocus();
        QTest::keyClick(f->edKod->inputWidget(), Qt::Key_Return);
        if (!p.komunikat) {
            EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'|').toStdString();
            EXPECT_FALSE(f->meNazwa->text().isEmpty());
        } else if (*p.komunikat) {
            EXPECT_EQ(komunikaty.texts(), QStringList{QString::fromUtf8(p.komunikat)});
            EXPECT_EQ(f->meCenaNetto->text(), QStringLiteral("0,00"));
        } else {
            EXPECT_EQ(komunikaty.count(), 0);
        }
    }
    f->edKod->setText(QStringLiteral("RSZ-1"));
    QTest::keyClick(f->edKod->inputWidget(), Qt::Key_Enter);
    EXPECT_EQ(f->meNazwa->text(), QStringLiteral("Nazwa %1").arg(jeden));
    EXPECT_EQ(f->meCenaNetto->text(), QStringLiteral("7,25"));
    EXPECT_NE(f->meCenaBrutto->text(), QStringLiteral("0,00"));
    EXPECT_EQ(f->meStan->text(), QStringLiteral("4,5"));
    // The whole code selected for the next one.
    EXPECT_EQ(qobject_cast<QLineEdit *>(f->edKod->inputWidget())->selectedText(), QStringLiteral("RSZ-1"));
}

// The panels and, left of them, the clock and the login buttons, centred as one block: at the
// design size and above at their design sizes; in a smaller frame the menu's buttons shrink, their
// captions wrapping, and nothing leaves the frame or covers another.
TEST_F(RamkaSzybkiejSprzedazy, Uklad)
{
    auto f = otworz();
    ASSERT_TRUE(f);
    const auto wRamce = [&](const QWidget *w) {
        return f->rect().contains(QRect(w->mapTo(f.get(), QPoint(0, 0)), w->size()));
    };
    // The design, larger ones, the tab of a 1024 x 768 main window, and the least the frame takes.
    const QSize najmniejszy = f->minimumSizeHint();
    EXPECT_LE(najmniejszy.width(), 835);
    EXPECT_LE(najmniejszy.height(), 709);
    const QSize rozmiary[] = {{907, 754}, {1200, 900}, {1201, 901}, {835, 709}, {780, 600}, najmniejszy};
    for (const QSize r : rozmiary) {
        SCOPED_TRACE(testing::Message() << r.width() << "x" << r.height());
        f->resize(r);
        f->layout()->activate();
        vyn::test::saveScreenshot(f.get(), QStringLiteral("lada_%1x%2").arg(r.width()).arg(r.height()));
        EXPECT_EQ(f->paZegar->geometry().right() + 11, f->paKasjer->x());
        EXPECT_EQ(f->paZegar->y(), f->paKasjer->y());
        EXPECT_EQ(f->btZaloguj->pos(), QPoint(f->paZegar->x(), f->paSzukaj->y()));
        EXPECT_EQ(f->btWyloguj->isVisibleTo(f.get()) ? f->btWyloguj->pos() : f->btZaloguj->pos(), f->btZaloguj->pos());
        EXPECT_EQ(f->paSzukaj->x(), f->paKasjer->x());
        EXPECT_EQ(f->paMenu->x(), f->paKasjer->x());
        EXPECT_GT(f->paSzukaj->y(), f->paKasjer->geometry().bottom());
        EXPECT_GT(f->paMenu->y(), f->paSzukaj->geometry().bottom());
        EXPECT_LE(std::abs(f->paZegar->x() - (r.width() - 1 - f->paMenu->geometry().right())), 1);   // centred
        QList<QWidget *> elementy{f->paZegar, f->paKasjer, f->paSzukaj, f->paMenu, f->btZaloguj};
        for (QPushButton *b : f->paMenu->findChildren<QPushButton *>()) {
            elementy << b;
            QStyleOptionButton opcje;
            opcje.initFrom(b);
            opcje.text = b->text();
            const QRect miejsce =
                b->style()->subElementRect(QStyle::SE_PushButtonContents, &opcje, b).adjusted(2, 2, -2, -2);
            const QRect tekst = b->fontMetrics().boundingRect(miejsce, Qt::AlignCenter | Qt::TextWordWrap, b->text());
            EXPECT_TRUE(miejsce.contains(tekst)) << b->objectName().toStdString();
            for (QPushButton *inny : f->paMenu->findChildren<QPushButton *>())
                EXPECT_TRUE(b == inny || !b->geometry().intersects(inny->geometry()))
                    << b->objectName().toStdString() << " " << inny->objectName().toStdString();
        }
        for (const QWidget *w : elementy)
            EXPECT_TRUE(wRamce(w)) << w->objectName().toStdString();
        if (r.width() >= 907) {
            EXPECT_EQ(f->paMenu->size(), QSize(745, 430));
            EXPECT_EQ(f->btPrg->geometry(), QRect(20, 20, 200, 150));
            EXPECT_EQ(f->Przycisk(80)->geometry(), QRect(440, 340, 290, 70));
            EXPECT_EQ(f->btZaloguj->size(), QSize(110, 89));
        }
    }
    EXPECT_EQ(f->btPrg->font().pixelSize(), 23);
    EXPECT_TRUE(f->btPrg->font().bold());
    EXPECT_EQ(f->Przycisk(50)->font().pixelSize(), 19);
    EXPECT_EQ(f->Przycisk(70)->font().pixelSize(), 17);
}

}   // namespace szybka_sprzedaz_test
