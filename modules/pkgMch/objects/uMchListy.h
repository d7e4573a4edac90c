// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the object lists share: their grid columns as a table, the captions of the five
// user-defined columns, and the dependent tabs as a table of rows (tab, caption, main, logic and
// SQL identifiers, foreign-key field, further keys, rule) made on the detail page control and
// filled through AppIF->fmLista:
//
//     const std::vector<mch::TZakladka> kZakladki = {
//         {"ts2", "Części", "MI_M2P", "MI_M2P", "MI_M2P", "FK_M2P_MSZ", {}, mch::TZakladka::Zawsze},
//     };
//     mch::DodajZakladki(*this, kZakladki);      // constructor: the tab sheets
//     mch::PokazZakladki(*this, kZakladki);      // AfterCreate: the rights
//     mch::RamkiZalezne(*this, kZakladki);       // RamkiZalezne: the lists

#include "uvynFrame.h"

#include <QString>
#include <initializer_list>
#include <map>
#include <memory>
#include "uvynPrzyciski.h"

#include <utility>
#include <vector>

class QCheckBox;
class QWidget;
class QToolButton;
class TxfmLista;
class TxfmListaBazowa;

namespace vyn::widgets {
class EditRepository;
}

using TAppMapa = std::map<QString, QString>;

namespace vyn::widgets {
class EditRepository;
}

namespace mch {

// The data module's editor items and, named nazwa, an image combo of a 0/1 flag: no picture for 0,
// picture `obrazek` of the action images (centred, without text) for 1.
std::unique_ptr<vyn::widgets::EditRepository> RepozytoriumZFlaga(const QString &nazwa, int obrazek);

// One grid column of a list: field, width, shown at first, offered in the column chooser, the
// editor item of the data module ("" the grid's own).
struct TKolumna
{
    const char *pole;
    int szerokosc;
    bool widoczna = true;
    bool wybieralna = true;
    const char *edytor = "";
};

// The columns in order on tvMain ("tvMain" + field), the footer counting the rows under the first
// shown column ("# ##0 pozycji").
void DodajKolumny(TxfmListaBazowa &lista, const std::vector<TKolumna> &kolumny);

// The captions of DOD_MSZ_1 .. DOD_MSZ_5 from the configuration columns DOD_MSZ_NAZWA_1 .. 5.
void NazwyPolDodatkowych(TxfmListaBazowa &lista);

// One dependent tab. A logic or SQL identifier "-1" or "-2" is passed as that number; a further
// key's value "#MI_..." becomes that identifier's number.
struct TZakladka
{
    enum Regula {
        Zawsze,               // shown, its list made
        ZUprawnieniem,        // shown only with the right; its list made in any case
        TylkoZUprawnieniem,   // shown and made only with the right
        Nigdy,                // hidden, no list
    };
    const char *zakladka;   // component name of the tab sheet
    const char *tytul;      // caption, UTF-8
    const char *glowny;
    const char *logika;
    const char *sql;
    const char *poleFk;
    std::vector<std::pair<const char *, const char *>> klucze;
    Regula regula = Zawsze;
    const char *prawo = "";
};

// The dependent tabs of an object in the object lists' order.
const std::vector<TZakladka> &ZakladkiObiektow();
// The same tabs with the named ones never shown.
std::vector<TZakladka> BezZakladek(const std::vector<TZakladka> &zakladki, std::initializer_list<const char *> ukryte);

// The tab sheets in order in front of the standing tabs of pcDetails, hidden ones included.
void DodajZakladki(TxfmLista &lista, const std::vector<TZakladka> &zakladki);
// Each tab shown or hidden by its rule and the user's rights.
void PokazZakladki(TxfmLista &lista, const std::vector<TZakladka> &zakladki);
// The dependent lists on their tabs, registered in the list's tab set (made when missing); a row
// whose identifier has no list creator leaves its tab empty.
void RamkiZalezne(TxfmLista &lista, const std::vector<TZakladka> &zakladki);

// The check box "Tylko aktywne" (ticked) first on the shown filter bar, its caption hidden.
QCheckBox *FiltrAktywnych(TxfmListaBazowa &lista);
// DATA_WYCOFANIA IS NULL among the list's per-refresh conditions while the box is ticked.
void WarunekAktywnych(TxfmListaBazowa &lista, const QCheckBox *filtr);

// The form of an object list: its component name, the grid with the columns, the tab sheets and
// the active-only filter, which it gives back.
QCheckBox *UlozListe(TxfmLista &lista, const char *nazwa, const std::vector<TKolumna> &kolumny,
                     const std::vector<TZakladka> &zakladki);

// The panel named nazwa left of the grid (in splFilter), for a filter tree.
QWidget *PanelDrzewa(TxfmListaBazowa &lista, const char *nazwa);
// The frame of identifier nazwa made by its list-frame creator; null without a creator.
TvynFrame *UtworzDrzewo(const char *nazwa, TAppMapa &params);
// The tree placed in the panel, prepared and shown.
void PokazDrzewo(TvynFrame *drzewo, QWidget *panel);
// The tree frame of identifier nazwa made by its list-frame creator with the params (which must
// outlive it) and placed in the panel, prepared and shown; null (nothing left behind) when it has no
// creator or the frame is not of class T.
template <class T>
T *OsadzDrzewo(const char *nazwa, TAppMapa &params, QWidget *panel)
{
    TvynFrame *ramka = UtworzDrzewo(nazwa, params);
    auto *drzewo = qobject_cast<T *>(ramka);
    if (!drzewo) {
        delete ramka;
        return nullptr;
    }
    PokazDrzewo(drzewo, panel);
    return drzewo;
}

// The parameter set to its value when the opener gave none.
void DomyslnyParametr(TxfmListaBazowa &lista, const QString &klucz, const QString &wartosc);
// The rights keys of the object lists (add, edit, delete) unless given, and the whole list
// reloaded after an edit.
void ParametryObiektow(TxfmListaBazowa &lista);

// A repository holding the data module's editor items, for a list that adds items of its own.
std::unique_ptr<vyn::widgets::EditRepository> RepozytoriumListy();

// The list's own speed buttons, in order, right after its print button.
std::vector<QToolButton *> PrzyciskiZaDrukiem(TxfmListaBazowa &lista,
                                              std::initializer_list<vyn::views::Przycisk> przyciski);

}   // namespace mch
