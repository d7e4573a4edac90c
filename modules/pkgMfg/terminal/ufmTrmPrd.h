// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmTrmPrd (MI_TRMPRD): the full-screen production terminal of a shop-floor workstation, built for a
// finger and a card or barcode reader. Two modes fixed at creation by the workstation's
// LOGOWANIE_PRACOWNIKA: workers (or a piecework group, or a supervisor) log in with their card and
// start, suspend, resume and finish their work on the products assigned to them; without login anyone
// starts and finishes the stages of the workstation's work centre by tapping or scanning. The screen
// is a set of named widget groups shown and enabled from the state tables in ufmTrmPrd.cpp; the
// work operations are in ufmTrmPrdPraca.cpp. The typed card identifier is the worker's login: it is
// never written to the log in the clear.

#include "uvynFrame.h"

#include <QPointer>
#include <QStringList>
#include <map>
#include <memory>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class TvynComboBoxId2;
class TxfmListaBazowa;
namespace vyn::widgets {
class ComboBoxEdit;
}

class TfmTrmPrd : public TvynFrame
{
    Q_OBJECT

public:
    using TAppMapa = std::map<QString, QString>;

    enum FUNKCJE { FUN_START = 0, FUN_STOP = 1, FUN_WSTRZYMAJ = 2, FUN_WZNOW = 3, FUN_WEJDZ = 4, FUN_WYJDZ = 5 };

    TfmTrmPrd(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmTrmPrd(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmTrmPrd() override;

    void AfterCreate() override;
    void OnShow() override;

    // ---- login and screen ----
    int Zaloguj();
    int LogowaniePracownika(int pracownik);
    int LogowanieGrupy();
    void Wyloguj();
    void CreateMainLstPrd();
    void RefreshGrid();
    void WarunkiFiltru_TrybPracownik(TAppMapa &warunki) const;
    void WarunkiFiltru_Wspolne(TAppMapa &warunki) const;
    void WarunkiFiltru_BezPracownika(TAppMapa &warunki) const;
    void StanFormatki();
    void StanFormatki_TrybPracownik();
    void StanFormatki_TrybBezPracownika();
    bool WylaczRejestracjePrzebieguProdukcji();
    void StanButtonowZUprawnieniami();
    void ZmienUkladDlaRejestracjiCzasu(bool rejestruj);
    int ZwrocIdAdminaLubPracownika() const;
    int ZwrocGpdId() const;
    bool ZalogowanaGrupaAkordowa() const;
    void UstawEdGniazdo();
    int GetPrcId(int wiersz) const;
    QString GetPrcImieNazwisko(int pracownik) const;
    bool CzyRejestrujemyCzasPracy(int wiersz) const;
    void PokazSzczegoly();
    void Dwuklik();
    void UstawFocusNaKod();

    // ---- the work operations (ufmTrmPrdPraca.cpp) ----
    void Start();
    void Stop();
    void SzukajKod();
    int DodajRekord(FUNKCJE funkcja);
    int StopLubWstrzymaj(FUNKCJE funkcja);
    int Stop_TrybPracownik();
    void StartStop_TrybBezPracownika(FUNKCJE funkcja);
    bool StatusEtapuOczekuje() const;
    void SzukajKod_TrybPracownik();
    void SzukajKod_TrybBezPracownika();
    void PokazCzytnik();
    void PokazWydruk(int pozycja, const QString &etapZakonczony, const QString &koniecProdukcji);
    void ZakonczPrace();

    // ---- the buttons ----
    void btZalogujClick();
    void btWejdzClick();
    void cxButton4Click();
    void btWsteczDoMenuClick();
    void btStartClick();
    void btWstrzymajClick();
    void btWznowClick();
    void btStopClick();
    void btOdswiezClick();
    void FiltrClick(const QString &filtr);
    void powodPustejListy() const;
    void btGoraDolClick(int krok);
    void btZaznaczClick();
    // The key of the frame's key table (F1-F11): acts only while the list is shown and its button's
    // item is enabled.
    void Klawisz(int klawisz);

    // The embedded product list, null before the first login attempt's list is made.
    TxfmListaBazowa *Lista() const;
    // The named widget group or button of the screen; null for an unknown name.
    QWidget *Element(const QString &nazwa) const;

    // ---- state ----
    bool TrybBezLogowania = false;
    int IdPracownika = 0;
    int IdAdmina = 0;
    QString NazwiskoAdmina;
    QStringList ListaGrupy;
    QString IdGrupy;
    QString StanEkranu;
    QString TrybObecnosci;
    QString FiltrStatusu;
    int IdNsr = 0;
    QString SzerokoscOkna = QStringLiteral("1010");
    QString WysokoscOkna = QStringLiteral("772");

    // ---- the screen ----
    vyn::widgets::ComboBoxEdit *cbGniazda = nullptr;
    QLineEdit *edIdentyfikator = nullptr;
    QLineEdit *edPracownik = nullptr;
    QLineEdit *edGniazdo = nullptr;
    QLineEdit *edKod = nullptr;
    QLabel *laCzas = nullptr;
    QLabel *laStanowisko = nullptr;
    QTimer *tiCzasTrm = nullptr;

protected:
    bool event(QEvent *zdarzenie) override;
    void keyPressEvent(QKeyEvent *zdarzenie) override;
    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override;

private:
    void zbuduj();
    void zbudujPrzyciski();
    void zbudujKlawisze();
    void After_TrybPracownik();
    void After_TrybBezPracownika();
    void ustawZegar();
    bool prawo(int pracownik, const char *kod) const;
    bool prawoAdmina(const char *kod) const;
    void ustawWidocznosc(const char *nazwa, bool widoczny);
    void ustawDostepnosc(const char *nazwa, bool dostepny);
    bool widoczny(const char *nazwa) const;
    bool dostepny(const char *nazwa) const;
    // Why the button's key (or, for null, the code field) does nothing at a terminal that logs no
    // one in; empty where it acts or where the terminal logs workers in.
    QString powodBezLogowania(const char *przycisk) const;
    void ustawFocusWylogowany();
    void wierszZmieniony();
    // The keys of the selected rows (else the focused one) while the list is shown.
    QStringList zaznaczone() const;
    int operacjaEcz(int slot, TAppMapa *params, int id, TAppMapa *wynik);
    QString stanowisko(const char *klucz, const QString &domyslna = QString()) const;

    std::map<QString, QPointer<QWidget>> m_elementy;
    std::unique_ptr<TvynFrame> m_lista;           // MainLstPrd
    std::unique_ptr<TvynComboBoxId2> m_gniazda;   // GniazdaId
    TAppMapa m_parametryListy;
    QWidget *m_obszarListy = nullptr;
};
