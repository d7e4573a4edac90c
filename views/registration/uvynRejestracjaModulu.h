// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A plug-in's registration as a table of data: one row per identifier with its name, the kinds it
// registers in the order performed, and the classes that serve them. RejestrujModul applies a table:
//
//     static const std::vector<TWierszRejestracji> tabela = {
//         {"MI_MSZ", {krOkno, krAkcja, krRamka, krEdycja, krLogika}, "TfmMszLst", "TfrMszEdc", "LogMsz",
//          Lista<TfmMszLst, TxfrLista>() | Edycja<TfrMszEdc>() | Logika<LogMsz>()},
//         {"PI_MSZPRN", {krWydruk}, "TfrMszPrn", "", "", Czeka},   // its class comes later
//         {"FFI_KRTPRD", {krFreeForm}, "TfrKartaPrdFF", "", "", FreeForm<TfrKartaPrdFF>()},
//     };
//     RejestrujModul(IF, AppIF, tabela);
//
// For every step the identifier's number n is asked of AppIF->IConst again; the window, frame,
// edit, logic, dialog, print, pivot and free-form steps store the item at n of their table, the action step
// registers TvynFrameCreator of the frame class in IF under "MI_" (or "PV_") + n + "_FRAME_CREATE".
// A row marked Czeka waits for its classes and registers nothing; a row whose classes are joined
// with CzekaReszta() registers the steps it has classes for and passes the others over silently.

#include "pkgXViews_export.h"
#include "uAppInterface.h"
#include "uvynFrameController.h"
#include "uvynOtwieracze.h"
#include "uxfrDialog.h"
#include "uxfrEdycja.h"
#include "uxfrFreeForm.h"
#include "uxfrWydrukOtwieracz.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

class TLog;
class TvynAction;
class TvynInterface;

enum TKrokRejestracji { krOkno, krRamka, krAkcja, krEdycja, krLogika, krDialog, krWydruk, krPivot, krFreeForm };

// What a row's steps store; a step whose item is empty is never performed.
struct PKGXVIEWS_EXPORT TKlasyRejestracji
{
    TListWindowOpener okno;
    TListFrameCreator ramka;   // the list-frame creator, or the pivot creator
    std::function<std::unique_ptr<TvynAction>()> akcja;
    TEditFormOpener edycja;
    std::function<std::unique_ptr<TLog>()> logika;
    TDialogOpener dialog;
    TPrintOpener wydruk;
    TFreeFormOpener wolna;   // the free-form opener
    // The classes of the other steps are not built yet.
    bool czekaReszta = false;

    // True when the step's item is there.
    bool Ma(TKrokRejestracji krok) const;
    // Both rows' items, the right one's where both have one.
    TKlasyRejestracji operator|(const TKlasyRejestracji &inne) const;
};

// The marker of a row whose classes are not built yet.
struct TCzeka
{};
inline constexpr TCzeka Czeka{};

struct PKGXVIEWS_EXPORT TWierszRejestracji
{
    TWierszRejestracji(const char *nazwa, std::initializer_list<TKrokRejestracji> kroki, const char *klasa,
                       const char *klasaEdycji, const char *klasaLogiki, TKlasyRejestracji klasy);
    TWierszRejestracji(const char *nazwa, std::initializer_list<TKrokRejestracji> kroki, const char *klasa,
                       const char *klasaEdycji, const char *klasaLogiki, TCzeka);

    QString Nazwa;
    std::vector<TKrokRejestracji> Kroki;
    QString Klasa;         // the frame, dialog or print form class
    QString KlasaEdycji;   // the edit form class, "" when none
    QString KlasaLogiki;   // the logic class, "" when none
    TKlasyRejestracji Klasy;
    bool Czeka = false;
    // The logic step runs after the steps of the next row.
    bool LogikaPoNastepnym = false;
    // The action step registers a second action of the frame class under this identifier's number.
    QString DrugaAkcja;
};

// The row with its logic step moved after the steps of the next row.
PKGXVIEWS_EXPORT TWierszRejestracji ZLogikaPoNastepnym(TWierszRejestracji wiersz);

// The row whose action step also registers an action of its frame class under the number of the
// identifier named: that identifier gets nothing else.
PKGXVIEWS_EXPORT TWierszRejestracji ZDrugaAkcja(TWierszRejestracji wiersz, const char *identyfikator);

// Applies the table in its order (see the top of the file). An identifier the lookup does not know
// (0 for a name whose number is not 0) stores nothing; a refused action keeps the first one. No
// exception leaves it: a failed step is logged and the next one runs.
PKGXVIEWS_EXPORT void RejestrujModul(TvynInterface *rejestr, TAppInterface *app,
                                     const std::vector<TWierszRejestracji> &tabela);

// The name of the frame-creator action of identifier n: "MI_7_FRAME_CREATE", "PV_3_FRAME_CREATE".
PKGXVIEWS_EXPORT QString NazwaAkcjiRamki(const QString &identyfikator, int n);

// ---- the classes of a row ----

// The frame step and the action step of frame class T (trees, calendars).
template <class T>
TKlasyRejestracji Ramka()
{
    TKlasyRejestracji k;
    k.ramka = &UtworzRamke<T>;
    k.akcja = [] { return std::unique_ptr<TvynAction>(vynNew<TvynFrameCreator<T>>()); };
    return k;
}

// A pivot: its creator (stored in the pivot table) and its action.
template <class T>
TKlasyRejestracji Pivot()
{
    return Ramka<T>();
}

// A list: the window, frame and action steps of frame class T shown in window class W.
template <class T, class W>
TKlasyRejestracji Lista()
{
    TKlasyRejestracji k = Ramka<T>();
    k.okno = &OtworzListe<T, W>;
    return k;
}

// The marker of a row of which some classes are built: its other steps wait.
PKGXVIEWS_EXPORT TKlasyRejestracji CzekaReszta();

// The edit-form opener of form class T: each map goes to the form by its role.
template <class T>
TKlasyRejestracji Edycja()
{
    TKlasyRejestracji k;
    k.edycja = &OtworzEdycje<T>;
    return k;
}

// The dialog opener of dialog class T.
template <class T>
TKlasyRejestracji Dialog()
{
    TKlasyRejestracji k;
    k.dialog = &OtworzDialog<T>;
    return k;
}

// The logic object, made by the class's default constructor.
template <class T>
TKlasyRejestracji Logika()
{
    TKlasyRejestracji k;
    k.logika = [] { return std::unique_ptr<TLog>(std::make_unique<T>()); };
    return k;
}

// A print: its opener over print form class T.
template <class T>
TKlasyRejestracji Wydruk()
{
    TKlasyRejestracji k;
    k.wydruk = OtwieraczWydruku<T>();
    return k;
}

// The free-form opener of free form class T (AppIF->FreeForms).
template <class T>
TKlasyRejestracji FreeForm()
{
    TKlasyRejestracji k;
    k.wolna = &OtworzFreeForm<T>;
    return k;
}

// What a module's own callers pass to one of its prints: the print identifier, the data identifier
// and the title.
struct TOpisWydruku
{
    const char *wydruk;
    const char *dane;
    const char *tytul;
};

// Drukuj with the identifiers and title of the description.
PKGXVIEWS_EXPORT int Drukuj(const TOpisWydruku &opis, int idRekordu, QWidget *owner, TAppMapa *parametry);
