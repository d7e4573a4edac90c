// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmSzbSpr (MI_SZBSPR): the quick-sale desk in a tab. It shows the cashier on duty (login and
// logout through the cashiers' logic at MI_KSJ, an idle logout after the configured minutes), the
// cash register and the warehouse, looks up one product by code or barcode, and starts the
// operations of other modules from its buttons, its context menu and their keys: a quick receipt,
// an invoice, receipts and invoices lists, cash in and out, a delivery, a customer order, an issue,
// a new contractor or product and the contractors, products and stock lists.
//
// Cashier mode: the user's KASJER is "1"; a cashier is present while the login record's KSJ_ID is
// not "0". Operations are open outside cashier mode or with a cashier present.

#include "uvynFrame.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QShortcut;
class QTimer;
class TvynComboBoxId2;
class TvynEditId2;

namespace vyn::widgets {
class ButtonEdit;
class CalcEdit;
class ComboBoxEdit;
class TextEdit;
}   // namespace vyn::widgets

class TfmSzbSpr : public TvynFrame
{
    Q_OBJECT

public:
    using TAppMapa = std::map<QString, QString>;

    TfmSzbSpr(int logIndeks, int sqlIndeks, const TAppMapa *params, QWidget *owner);
    TfmSzbSpr(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmSzbSpr() override;

    // The title unless given, the register and warehouse bindings, the default warehouse chosen.
    void AfterCreate() override;
    // The cashier buttons by mode, the cash register, the cashier shown, SetButtons, zero numbers.
    void OnShow() override;

    // The operation of the tag (10..150); any other tag does nothing.
    void Action(int tag);
    // The tagged button's or menu item's command: the idle timer stopped while it runs, restarted
    // afterwards while a cashier is shown.
    void btPrgClick(QObject *sender);
    void btZalogujClick();
    void btWylogujClick();
    void Zaloguj();
    void Wyloguj();
    void SetButtons();
    // The idle timer started with the configured minutes; not started when they are 0 or fewer.
    void StartTimer();
    void StopTimer();
    void tmrLogoutTimer();
    void tiCzasTimer();
    void SzukajProduktu();

    bool TrybKasjera() const;
    bool KasjerObecny() const;

    QWidget *paKasjer = nullptr;
    vyn::widgets::TextEdit *edKasjer = nullptr;
    vyn::widgets::ButtonEdit *edFk_Rbn = nullptr;
    vyn::widgets::ComboBoxEdit *cbFk_Mgz = nullptr;
    QWidget *paSzukaj = nullptr;
    QLabel *la1 = nullptr;
    vyn::widgets::TextEdit *edKod = nullptr;
    QLabel *la2 = nullptr;
    vyn::widgets::CalcEdit *meCenaNetto = nullptr;
    QLabel *la3 = nullptr;
    vyn::widgets::CalcEdit *meCenaBrutto = nullptr;
    QLabel *la4 = nullptr;
    vyn::widgets::CalcEdit *meStan = nullptr;
    vyn::widgets::TextEdit *meNazwa = nullptr;
    QWidget *paMenu = nullptr;
    QPushButton *btPrg = nullptr;
    QPushButton *btZaloguj = nullptr;
    QPushButton *btWyloguj = nullptr;
    QWidget *paZegar = nullptr;
    QLabel *laCzas = nullptr;
    QTimer *tmrLogout = nullptr;
    QTimer *tiCzas = nullptr;
    QMenu *pmSzybkaSprzedaz = nullptr;
    QAction *Zalogujkasjera1 = nullptr;
    QAction *Wylogujkasjera1 = nullptr;

    std::unique_ptr<TvynEditId2> Rachunek;
    std::unique_ptr<TvynComboBoxId2> Magazyn;

    // The button and the menu item of the tag (null when the tag has none).
    QPushButton *Przycisk(int tag) const;
    QAction *Pozycja(int tag) const;

    // The operations of the tags.
    void Paragon();
    void Faktura();
    void DostawaTowaru();
    void WydanieTowaru();
    void ZamowienieOdOdbiorcy();
    void Wplata();
    void Wyplata();
    // A cash operation of the kind (its key) into the register's open report.
    void FnnDodaj(int rodzaj);
    void DodajKontrahenta();
    void DodajAsortyment();
    void ListaParagonow();
    void ListaFaktur();
    void ListaKontrahentow();
    void ListaAsortymentu();
    void StanyMagazynowe();
    void ZnajdzAsortyment();

protected:
    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override;

private:
    void zbuduj();
    void zbudujPanele();
    void zbudujPrzyciski();
    void ulozPanele();
    void zbudujMenu();
    // The key of a closed menu item says why it is closed (its hint) instead of doing nothing.
    void zamknietyKlawisz(QAction *pozycja);
    void ustawZamknieteKlawisze();
    void zeruj();
    int magazyn() const;
    // A new warehouse document of the kind (its KOD) in the frame's warehouse.
    void dokumentMagazynu(const char *kod, TAppMapa wartosci, TAppMapa parametry = {});
    // The list window of the identifier, not for choosing, its detail panel hidden.
    void lista(int identyfikator, int logika, int dane, TAppMapa dodatkowe);

    std::vector<std::pair<QAction *, QShortcut *>> m_zamknieteKlawisze;
};
