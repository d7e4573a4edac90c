// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrMain (global frMain): the main window, made in two steps. The constructor builds the widgets
// (menu, navigation bar, tabs, header, status bar) from the tables of ufrMainElementy; Inicjalizuj
// runs the creation chain (build information, dictionary, registration, login, dates, workstation,
// the user's values in AppData) and sets Zainicjowany. Its first show (FormShow) creates the frame
// controller "MAIN", opens the login record and decides once which items the user sees; later show
// events (a restored window) change nothing. Items open frames through OtworzRamke and the command
// dispatcher WykonajPolecenie. Ending the program from the chain or the first show leaves
// Zakonczony set: the entry point then does not enter the event loop.

#include "uAppInterface.h"

#include <QMainWindow>
#include <QSet>
#include <QString>
#include <memory>

class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QSplitter;
class QTabWidget;
class QTimer;
class TvynLogOdbiorca;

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

    // A click on the navigation bar's link of an item, or on a menu item, by object name.
    void KliknijElement(const QString &nazwa);

    // Object names of the menu and navigation items the user sees (group and menu parents shown).
    QSet<QString> WidoczneElementy() const;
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

private:
    void zbudujMenu();
    void zbudujPasek();
    void zbudujObszar();
    void zbudujNaglowek();
    void zbudujStatus();

    bool krokiPrzedLogowaniem();
    bool krokiUzytkownika();
    void ostrzezenieAlfa();

    void FormShow();
    void ustawWidocznosc();
    bool warunekSpelniony(const QString &nazwa, int indeks, bool menu) const;
    void ustawWidoczny(const QString &nazwa, bool widoczny);
    bool widoczny(const QString &nazwa) const;
    void ukladKasjera();

    // Runs slot k of the identifier's logic object; a missing object or slot logs a line and gives 0.
    int Operacja(const QString &identyfikator, int slot, TAppMapa *params, TAppMapa *wynik);
    void otworz(const tarvo::glowne::Zadanie &zadanie, int tag);
    void uruchomAdministracje();
    void otworzStroneSerwisu();
    void zakonczProgram();
    void pokazPrzyciskZamykania(int aktywna);
    void zamknijZakladki();
    void wypelnijMenuZakladek();

    bool m_pokazany = false;
    bool m_zamkniety = false;
    bool m_zakonczony = false;
    QList<QLabel *> m_sekcje;
    QList<QLabel *> m_panele;
    std::unique_ptr<TvynLogOdbiorca> m_log;
};

extern TfrMain *frMain;
