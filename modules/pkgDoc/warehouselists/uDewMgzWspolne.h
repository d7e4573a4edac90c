// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the warehouse receipts and issues lists share: their keys filled only when absent, the
// spare-parts mark of a new or edited document, the commands of the document logic as rows of a
// table, the registry actions of the collector's presentation and the batch labels.

#include "uAppInterface.h"

#include <QString>
#include <initializer_list>
#include <utility>
#include <vector>

class QTabWidget;
class QWidget;
class TfmDokumentyLst;
class TxfmListaBazowa;
class TvynParametry;

namespace doc::mgz {

// What a command does to the list after its call.
enum class Potem {
    Nic,
    Wiersz,          // RefreshRecord whatever the result
    WierszDodatni,   // RefreshRecord on a positive result
    NaWyniku,        // Refresh on the result when positive
    NaKluczu,        // Refresh on the result map's ID when the result is positive (on the result without one)
};

// A command of the document logic: its slot, the lowest current id it needs (0: none, record id 0)
// and its parameters.
struct Polecenie
{
    int slot;
    int prog;
    std::initializer_list<std::pair<const char *, const char *>> parametry;
    Potem potem;
};

// The footer (shown) and group sums of the amount fields in "# ##0.00", the count under KOD, and
// the columns' editors of the edit repository.
void Sumy(TxfmListaBazowa &lista, std::initializer_list<const char *> kwoty);
// A dependent list of a detail page: the frame, logic and SQL identifiers and its parameters.
struct Zakladka
{
    QWidget *strona;
    int ramka, logika, widok;
    TAppMapa parametry;
};
// The list's tab set made, each page's list registered (made when first shown) on the master key ID.
void Zakladki(TfmDokumentyLst &lista, const std::vector<Zakladka> &zakladki);
// One item on the signature column put into the grid's filter, the items there kept.
void FiltrSygnatury(TfmDokumentyLst &lista, const QString &sygnatura);
// The keys of the list, each only when absent.
void UzupelnijKlucze(TfmDokumentyLst &lista, const QString &kierunek, const char *rodzaj);
// Spare-parts mode of the list (MAGAZYN_CZESCI_UR "1").
bool TrybCzesci(const TfmDokumentyLst &lista);
// MAGAZYN_CZESCI_UR "1" into the record's parameters in spare-parts mode.
void OznaczCzesci(const TfmDokumentyLst &lista, TAppMapa *params);
// The warehouse selector's id as decimal text.
QString Magazyn(const TfmDokumentyLst &lista);
// Runs the command with `dodatkowe` after its own parameters; the result (0 when not run).
int Wykonaj(TfmDokumentyLst &lista, const Polecenie &p, const TAppMapa &dodatkowe = {});
// Runs a registry action with FRAME_NAME = ramka; its result as an integer.
int AkcjaRamki(const QString &akcja, const QString &ramka, TvynParametry *p = nullptr);
// Builds the collector's presentation on the page through the registry action.
void Prezentacja(const QString &akcja, QWidget *strona);
// A detail page of the list with that name and caption.
QWidget *Strona(QTabWidget *karty, const char *nazwa, const QString &tytul);
// The batch labels of the document: the ids of the rows of the view of `widok` whose `pole` is the
// current id joined with commas ("0" none), printed by PI_PRTNSRDS indexed by `indeks`.
void EtykietyPartii(TfmDokumentyLst &lista, int widok, const QString &pole, int indeks);

}   // namespace doc::mgz
