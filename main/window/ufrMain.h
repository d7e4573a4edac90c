// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrMain (global frMain): the main window, made in two steps. The constructor builds the widgets
// (menu, navigation bar, tabs, header, status bar) from the tables of ufrMainElementy; Inicjalizuj
// runs the creation chain (build information, dictionary, registration, login, dates, workstation,
// the user's values in AppData) and sets Zainicjowany. Its first show (FormShow) creates the frame
// controller "MAIN", opens the login record and decides which items the user sees (UstawWidocznosc
// decides again after another user's login); later show events (a restored window) change nothing. Items open frames through OtworzRamke and the command
// dispatcher WykonajPolecenie. Ending the program from the chain or the first show leaves
// Zakonczony set: the entry point then does not enter the event loop.

#include "uAppInterface.h"
#include "uvynSql.h"

#include <QDateTime>
#include <QMainWindow>
#include <QPair>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>

class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QPoint;
class QPlainTextEdit;
class QSplitter;
class QTabWidget;
class QThread;
class QTimer;
class TvynLogOdbiorca;
class TvynParametry;
class TvynView;
struct UstawieniaAktualizacji;

namespace vyn::widgets {
class NavBar;
}
namespace tarvo::glowne {
struct Zadanie;
}

class TfrMain : public QMainWindow
{
    Q_OBJECT

public:
    explicit TfrMain(QWidget *parent = nullptr);
    ~TfrMain() override;

    // The creation chain; returns Zainicjowany.
    bool Inicjalizuj();

    // Opens a frame of the identifier in the controller "MAIN". Logic or SQL index -2: the
    // identifier; logic index -3: a pivot ("PV_" names).
    void OtworzRamke(int identyfikator, int logIndeks, const TAppMapa *params, int sqlIndeks);
    // The dispatcher of item tags.
    void WykonajPolecenie(int tag);
    void OtworzPlanowanieGrupy(int grupa);
    void OtworzZleceniaGrupy(int grupa);
    void OtworzZamowieniaGrupy(int grupa);

    // The current warehouse: UstawMagazyn reads the row into Magazyn and shows its code in header
    // section 3; ZmienMagazyn lets the user pick another one (none: nothing, one: that one, more:
    // the warehouse list without the current one).
    void UstawMagazyn(int klucz);
    void ZmienMagazyn();
    // Fill the product-group popups: -1 no group, the only group's key (opened at once), 0 items.
    int pmProdukcjaPopup();
    int pmGprPopup();

    // A click on the navigation bar's link of an item, or on a menu item, by object name.
    void KliknijElement(const QString &nazwa);
    // The clock (every second: status panel 0, the shown strips blink) and the keep-alive (every
    // 120 s: today's date, the login record marked alive on dbTTimer, the strips recounted).
    // Teraz gives the current time.
    void tiCzasTimer();
    void tmrLoginTimer();
    std::function<QDateTime()> Teraz;

    // The reminder and failure strips: recount, caption, shown only above zero. A click recounts
    // and opens the tree of details.
    void OdswiezPrzypomnienia();
    void OdswiezAwarie();
    void laPrzypomnieniaClick();
    void laAwarieClick();

    // The navigation-bar layout file of the user (one section per group in bar order: Index,
    // Expanded, and the favourites' Link<j>ItemIndex), loaded at the first show and saved at closing.
    QString PlikUkladuNawigacji() const;
    void WczytajUkladNawigacji(const QString &plik);
    void ZapiszUkladNawigacji(const QString &plik);
    // "WCZYTAJ" / "ZAPISZ": the one-group option in section "config" of AppIni, and whether the
    // window is maximized (maximized on the first start when EkranOkna says it shows on a screen).
    // The window saves them when it goes only when it read them.
    void OpcjePaskaNawigacji(const QString &tryb);
    // True where the window shows on a real screen (not the offscreen or minimal platform, whose
    // windows keep the size they are given); replaceable.
    std::function<bool()> EkranOkna;
    // Favourites: a right click on a link remembers it and pops up pmNavBar.
    void nbMainMouseDown(int grupa, int link, const QPoint &pozycja);
    void pmiDodajClick();
    void pmiUsunClick();
    void nbMainGroupClick(int grupa);
    // One-group mode as the window opens: the first shown open group and the favourites stay open.
    void JednaGrupaNaStart();
    // Applies the skin of the item (null: the user's stored one, else "Office2010Silver"); a skin
    // without its file leaves the standard look.
    void UstawMotyw(QAction *pozycja);
    QAction *PozycjaMotywu(const QString &nazwa) const;

    // Menu handlers of the settings items and the product-group submenu.
    void miPieczatkaClick();
    void miKnfClick();
    void miUst_ZaawansowaneClick();
    void miGprClick();
    void miGcnClick();

    // One-time data fixes of the first show, each done whole once and recorded in the database: the
    // stored SMTP passwords re-encoded in the current form, the analysis layouts copied from their
    // binaries into PLIK_INI, the e-shop and on-line help passwords stored in the clear enciphered.
    void PrzekodujHaslaSmtp();
    void PrzeniesPlikiIniAnaliz();
    void SzyfrujHaslaSklepuIPomocy();
    // Empties the folder when it is the private temporary attachments folder or lies inside it
    // (links are removed, not followed); any other path deletes nothing. Always 1.
    int UsunZawartoscKatalogu(const QString &sciezka);
    // "Sst_Pomoc": fills the help template with the help site's login and the page of "LINK"
    // (none, "" or "0": the start page), saves it owner-only in the temporary folder and opens it.
    QVariant PokazPomoc(TvynParametry *parametry);

    // The update check of the first show on a thread of its own: the values it is given (the
    // service's settings from section [update] of the installation file), its start, and the
    // request to stop with a bounded wait (true when it has ended). The message strip paMessage
    // names a stored installer newer than the program; a click on its text acknowledges that
    // version, a click on its image only hides it.
    UstawieniaAktualizacji UstawieniaSprawdzania() const;
    void UruchomSprawdzanieAktualizacji();
    void UruchomSprawdzanieAktualizacji(UstawieniaAktualizacji ustawienia);
    bool ZatrzymajSprawdzanieAktualizacji(int ms);
    void PokazKomunikatOAktualizacji();
    void paMessageClick();
    void imgMessageClick();
    QString WersjaOczekujaca;

    // Object names of the menu and navigation items the user sees (group and menu parents shown).
    QSet<QString> WidoczneElementy() const;
    // Which items the user sees, decided again as at the first show: after another user's login.
    void UstawWidocznosc() { ustawWidocznosc(); }
    QAction *Akcja(const QString &nazwa) const;

    // Header section i (0 database, 1 workstation, 2 user, 3 warehouse, 4 date) and status panel i
    // (0 clock, 1 version, 2 copyright).
    QString Sekcja(int i) const;
    void UstawSekcje(int i, const QString &tekst);
    QString PanelStatusu(int i) const;

    // Price precision from the configuration's text (2 when missing or not a number), its zeros
    // text and display format.
    static int Precyzja(const QString &tekst);
    static QString Zera(int precyzja);
    static QString FormatCeny(int precyzja);

    // Steps of the chain: the build information (with the "ZUNO" copyright), the registers that
    // accept attachments, the default-warehouse correction, the price formats and values.
    void PublikujInformacjeBudowy();
    void WczytajZalaczniki();
    void KorygujMagazyn();
    void UstawCeny();
    void RejestrujOdswiezanie();
    // The backup operation at the first login of the day on this workstation (its once-a-day rule and
    // the workstation's "Kopie automatyczne" decide the rest); nothing at a later login of the day.
    void KopiaPierwszegoLogowania();

    bool Zainicjowany = false;
    QString NazwaBazy;
    bool Zakonczony() const { return m_zakonczony; }

    QWidget *hcTarvo = nullptr;
    QWidget *paNavBar = nullptr;
    QWidget *paPow = nullptr;
    QLabel *laPrzypomnienia = nullptr;
    QWidget *paAwarie = nullptr;
    QLabel *laAwarie = nullptr;
    vyn::widgets::NavBar *nbMain = nullptr;
    QCheckBox *cbNavBar = nullptr;
    QSplitter *splMain = nullptr;
    QWidget *paMain = nullptr;
    QLabel *paMessage = nullptr;
    QLabel *imgMessage = nullptr;
    QTabWidget *cxPageControl1 = nullptr;
    QWidget *splLog = nullptr;
    QPlainTextEdit *meLog = nullptr;
    QMenu *pmProdukcja = nullptr;
    QMenu *pmGpr = nullptr;
    QMenu *pmZwroty = nullptr;
    QMenu *pmNavBar = nullptr;
    QLabel *imgIkonaZuno = nullptr;
    QTimer *tiCzas = nullptr;
    QTimer *tmrLogin = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    // Asks before closing over an open edit form; false keeps the window (a yes closes it later).
    bool zgodaNaZamkniecie();
    bool eventFilter(QObject *obiekt, QEvent *event) override;

private:
    void zbudujMenu();
    void zbudujPasek();
    void zbudujObszar();
    void zbudujNaglowek();
    void zbudujStatus();
    void zbudujMotywy();

    bool krokiPrzedLogowaniem();
    bool krokiUzytkownika();
    void ostrzezenieAlfa();

    void FormShow();
    void ustawWidocznosc();
    bool warunekSpelniony(const QString &nazwa, int indeks, bool menu) const;
    void ustawWidoczny(const QString &nazwa, bool widoczny);
    bool widoczny(const QString &nazwa) const;
    void ukladKasjera();
    void ukladProdukcyjny();

    // Runs slot k of the identifier's logic object; a missing object or slot logs a line and gives 0.
    int Operacja(const QString &identyfikator, int slot, TAppMapa *params, TAppMapa *wynik);
    // The same for a user's command: a missing object or slot says so (FunkcjaNiedostepna).
    int Polecenie(const QString &identyfikator, int slot, TAppMapa *params, TAppMapa *wynik);
    void otworz(const tarvo::glowne::Zadanie &zadanie, int tag);
    void uruchomAdministracje();
    // The registry's action of the name; the message of a missing function without it.
    void uruchomAkcje(const QString &nazwa);
    void otworzStroneSerwisu();
    void zakonczProgram();
    void pokazPrzyciskZamykania(int aktywna);
    void zamknijZakladki();
    void wypelnijMenuZakladek();
    void FormClose();
    void ustawPasek(QLabel *etykieta, QWidget *panel, int liczba, const QString &tytul, const QString &brak);
    // A strip's label yellow with black text, or unfilled in the text colour of the bar it stands
    // on (readable under dark skins too).
    void wypelnijPasek(QLabel *etykieta, bool wypelniony);
    void zamknijOkno();
    void pomoc();
    void pokazLog();
    void raportIntrastat(const QString &kierunek);
    void edytujProfil();
    // Edit of the identifier's logic object, and the edit form registered for the identifier; a
    // missing entry logs a line and gives 0.
    int Edytuj(const QString &identyfikator, int id, TAppMapa *params, TAppMapa *wartosci);
    int OtworzEdycje(const QString &identyfikator, int indeks, const QString &id);
    int wypelnijGrupy(QMenu *menu, TvynView *widok, const char *pole, vynSqlGlobal::vynWhereOperators op,
                      const QString &kolejnosc);
    void otworzGrupe(const QMenu *menu, int grupa);

    int m_grupaUlubionych = -1;
    QPair<int, int> m_zapamietanyLink{-1, -1};
    bool m_pokazany = false;
    bool m_opcjeWczytane = false;   // OpcjePaskaNawigacji("WCZYTAJ") ran: the window saves them when it goes
    bool m_zamkniety = false;
    bool m_zakonczony = false;
    bool m_zamkniecieZgodzone = false;   // the user agreed to close over an open edit form
    bool m_pomoc = false;
    QPointer<QThread> m_aktualizacja;
    QList<QLabel *> m_sekcje;
    QList<QLabel *> m_panele;
    std::unique_ptr<TvynLogOdbiorca> m_log;
};

extern TfrMain *frMain;

namespace tarvo {
// The folder of the skins' style sheets: Skins/ beside the program unless a test sets another.
QString &FolderMotywow();
// The help page's template: pomoc.html beside the program unless a test sets another.
QString &SzablonPomocy();
// The temporary attachments folder, made private to the user (mode 0700), as a canonical path;
// "" when it is not configured, cannot be made, is a link or belongs to another user.
QString FolderTymczasowy();
// A constant of the program (AppConst) by name; "" without the constants.
QString StalaProgramu(const char *nazwa);
}   // namespace tarvo
