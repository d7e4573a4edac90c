// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the plug-in's thin lists are made of, as data: the component name, the grid's columns, the
// record buttons it hides and the column its rows are sorted on at start.

#include "uvynSql.h"
#include "uxfmKolumny.h"

#include <QString>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>

class QMenu;
class QSplitter;
class QToolButton;
class QWidget;
class TxfmListaBazowa;
class TvynView;
class TvynZakladki;
namespace vyn::widgets {
class ComboBoxEdit;
}

using TAppMapa = std::map<QString, QString>;

namespace mfg {

// The record buttons a list hides, with their menu items: their commands are then refused.
enum TPrzyciskListy { pbDodaj = 1, pbEdytuj = 2, pbKlonuj = 4, pbUsun = 8 };

struct TOpisListy
{
    const char *obiekt;                 // the frame's component name
    int ukryte = 0;                     // TPrzyciskListy bits
    const char *sortowanie = nullptr;   // sorted ascending at start; null: the grid's own order
};

// The list's own editors (EdytorStanow) join the data module's repository.
void UstawListe(TxfmListaBazowa &lista, const TOpisListy &opis, std::initializer_list<TKolumnaListy> kolumny,
                std::initializer_list<std::shared_ptr<vyn::widgets::EditItem>> wlasne = {});

// A permanent condition of the list's main view.
void WarunekListy(TxfmListaBazowa &lista, const char *pole, vynSqlGlobal::vynWhereOperators op, const QString &wartosc);

// Sets _@TITLE to the title unless the caller gave one.
void TytulDomyslny(TxfmListaBazowa &lista, const char *tytul);

// Fills the menu with the active serial-number label templates (group 10) by their codes: with none
// prints with template 0, with one with its key, with several pops the menu up under the button
// (its items print through the menu's own handler).
void NumerySeryjne(QMenu *menu, QToolButton *przycisk, const std::function<void(int)> &drukuj);

// The panel paSecond on the left of the list's grid area, split from it by splPanels; both null
// when the list has no box layout.
void PanelBoczny(TxfmListaBazowa &lista, QSplitter *&splPanels, QWidget *&paSecond);
// The splitter's two panels as equal halves, staying equal as the width changes.
void RownePolowy(QSplitter *splPanels);

// Where workers and piecework groups dropped on a row go: the key list the named function
// "Ppr_Przydziel" gets the row in, and the groups' procedure with its row parameter.
struct TPrzydzialUpuszczonych
{
    const char *listaCelu;      // "ZPR_ID_LIST"
    int procedura;              // IDX("SPI_P_AGR_PRZYDZIEL_ZPR")
    const char *parametrCelu;   // "PI_ZPR_ID"
    bool bezKomorki;            // PI_KMP_ID and PI_GPD_ID "0" too
};

// Workers (DRAG_PRZYDZIELENIE_PRC) through "Ppr_Przydziel", then the open workers' list refreshed;
// piecework groups (DRAG_PRZYDZIELENIE_AGR) through the procedure once each; then the list refreshed
// at the row. Keys that are not all whole numbers, another source or a row below 1 do nothing.
void PrzydzielUpuszczone(TxfmListaBazowa &lista, const TPrzydzialUpuszczonych &opis, const QString &zrodlo,
                         const QString &klucze, int wiersz);

// The open list frame of identifier n (the open-list table); null when none is open.
TxfmListaBazowa *OtwartaLista(int n);
// The current row's key of the open list frame n; 0 when none is open or it has no current row.
int BiezacyOtwartej(int n);
// Refresh(0) of the open list frame n; nothing when none is open.
void OdswiezOtwarta(int n);
// The filters the open list frame n gives for "get_conditions"; empty when none is open.
TAppMapa WarunkiOtwartej(int n);
// Slot k of the list's logic object with a results map of its own; 0 when the list has none.
int OperacjaListy(const TxfmListaBazowa &lista, int k, TAppMapa &params, int id);
// True when the worker's NIEAKTYWNY (PRACOWNICY) is 1.
bool PracownikNieaktywny(int prc);
// The whole number under the key; 0 when absent or not a number.
int Calkowita(const TAppMapa &mapa, const char *klucz);
// A condition of this refresh only (emptied before every refresh).
void WarunekOdswiezenia(TxfmListaBazowa &lista, const char *pole, vynSqlGlobal::vynWhereOperators op,
                        const QString &wartosc);
// A combo of the list's filter bar with its label (UTF-8), both named and shown, after the pickers
// placed before it.
vyn::widgets::ComboBoxEdit *PickerFiltra(TxfmListaBazowa &lista, const char *nazwa, const char *etykieta);

// The list frame whose grid the widget is (or lies in), null when none.
TxfmListaBazowa *ListaWidoku(const QWidget *widok);

// Ordered products are attached to an order only while it is at 0 or 1 (an unreadable order counts as 2).
bool ZlecenieDoPlanowania(int zlecenie);

// Ordered products dragged from the products list of planning 2 (MI_DPZPRD2) onto the order.
bool ZListyProduktow(const QWidget *zrodlo);
// Its selection attached to the order through the order logic (DodajListeZsz with NSRID_LIST); the
// logic's answer, 0 when the drag came from elsewhere or nothing is selected. On success the open
// products list is read again.
int DolaczProdukty(QWidget *owner, const QWidget *zrodlo, int zlecenie);
// The list's grid takes the products of planning 2 for the order `zlecenie` gives: the row under the
// pointer focused, accepted onto an order at 0 or 1, and after an attach the current row read again.
void ProduktyNaLiscie(TxfmListaBazowa &lista, std::function<int()> zlecenie);

// Reserves (tag 0) or releases (other tags) the stock of the listed keys through the orders' logic
// (MI_ZEW slot 5, record -1), the keys passed under `listaKluczy`; a non-numeric list does nothing.
// On success the tabs are refreshed.
void RezerwujAsortyment(QWidget *owner, const char *listaKluczy, const QString &klucze, int tag,
                        TvynZakladki *zakladki);
// The reservation mode of a production item or serial number (`pole` = its key) switched through the
// orders' logic (MI_ZEW slot 9); a key below 1 does nothing. On success the tabs are refreshed.
void ZmienTrybRezerwacji(QWidget *owner, const char *pole, int id, TvynZakladki *zakladki);

// The default batch size of the order item's recipe (FK_RCP of the item in `pozycje`, then
// TPR_DOMYSLNA_WIELKOSC_PARTII of MI_RCP); "0" when either is missing.
QString WielkoscPartiiPozycji(TvynView *pozycje, int pozycja);

}   // namespace mfg
