// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TAppInterface (global AppIF): the record through which the program, the run-time packages and
// the plug-ins reach each other's windows, logic objects and dictionary records by identifier
// number, without linking against each other; it also owns the message and wait windows.
//
// Tables are indexed directly by the numbers that IConst gives for names such as "MI_MSZ":
//     if (TLog *log = AppIF->Logs.Val(AppIF->IConst(QStringLiteral("MI_MSZ")))) ...
//     AppIF->Dialogs.InsOvr(n, &otworzDialog);     // a plug-in's registration
// A number outside its table is refused with an ERROR line in the system log (uAppTablica.h).
//
// Globals of this library: IF exists as soon as the library is loaded and is never freed; AppIF,
// AppConst (the constant table, also stored in AppIF->AppConst), AppData, AppSafe, AppDebug and
// AppDM are null until the program's start-up creates them. AppIF, AppConst and AppData then live
// until the process ends.

#include "pkgAppBase_export.h"
#include "uAppTablica.h"
#include "vynKmn.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>

class QWidget;
class TAppConst;
class TAppData;
class TAppDebug;
class TAppDM;
class TAppSafe;
class TLog;
class TfrKmn;
class TfrWait;
class TvynFrame;
class TvynInterface;
class TvynStoredProc;
class TvynTable;
class TvynView;
class TxfmListaBazowa;

// A record map (column or key to text); openers take a pointer that may be null.
using TAppMapa = std::map<QString, QString>;

// Openers and creators that the plug-ins store in AppIF. Each returns -1 (a creator null) when it
// fails, and works on an empty map of its own when given a null params map.
// Free form: index (FFI_ number), owner, params; 0 after the modal form closed.
using TFreeFormOpener = std::function<int(int indeks, QWidget *owner, TAppMapa *params)>;
// The command hook of the free form now shown: command text, map; as that form defines.
using TFreeFormCommand = std::function<int(const QString &komenda, TAppMapa *params)>;
// Print: record id, index (PI_ number), title, owner, params, extra values.
using TPrintOpener = std::function<int(int id, int indeks, const QString &tytul, QWidget *owner, TAppMapa *params,
                                       TAppMapa *wartosciDodatkowe)>;
// Dialog: values (in and out), params, owner; the dialog's result, -1 when shown non-modal.
using TDialogOpener = std::function<int(TAppMapa *wartosci, TAppMapa *params, QWidget *owner)>;
// Edit form: index (MI_ number), edit flag, record id, params, values, owner.
using TEditFormOpener = std::function<int(int indeks, bool edycja, const QString &id, TAppMapa *params,
                                          TAppMapa *wartosci, QWidget *owner)>;
// List window: choose flag, logic index, SQL index, params, owner.
using TListWindowOpener =
    std::function<int(bool wybierz, int logIndeks, int sqlIndeks, TAppMapa *params, QWidget *owner)>;
// List frame: logic index, SQL index, params, parent (may be null); the frame, filling the parent.
using TListFrameCreator = std::function<TvynFrame *(int logIndeks, int sqlIndeks, TAppMapa *params, QWidget *parent)>;
// Identifier name to number (0, after a message, for an unknown name).
using TIConst = std::function<int(const QString &nazwa)>;

class PKGAPPBASE_EXPORT TAppInterface
{
public:
    static constexpr int iIF_SIZE = 600;
    static constexpr int iTABLE_SIZE = 600;
    static constexpr int iSP_SIZE = 300;
    static constexpr int iDLG_SIZE = 100;
    static constexpr int iFREEFORM_SIZE = 10;
    static constexpr int iPRINTS_SIZE = 100;
    static constexpr int iPIVOT_SIZE = 30;

    // Sets the system log to DEBUG, creates the two windows and makes them the presenter of the
    // program's own message kinds; every table starts empty.
    TAppInterface();
    // Destroys the windows; AppConst stays.
    ~TAppInterface();
    TAppInterface(const TAppInterface &) = delete;
    TAppInterface &operator=(const TAppInterface &) = delete;

    static constexpr int Size() { return iIF_SIZE; }
    static constexpr int TSize() { return iTABLE_SIZE; }
    static constexpr int SPSize() { return iSP_SIZE; }
    static constexpr int FreeFormSize() { return iFREEFORM_SIZE; }

    // Embeds the list frame of identifier n (its ListFrames entry). "_@MAIN_INDEX" = n is written
    // into params (or into a map of the call's own when params is null). Null when there is no creator.
    TvynFrame *fmLista(int n, int logIndeks, int sqlIndeks, TAppMapa *params, QWidget *parent);
    // Opens the list window of identifier n (its ListWindows entry), writing "_@MAIN_INDEX" likewise.
    // The chosen id, 0 when closed without a choice, -1 when shown non-modal or on failure.
    int fmLista(int n, bool wybierz, int logIndeks, int sqlIndeks, TAppMapa *params, QWidget *owner);
    // Opens the dialog of identifier n (its Dialogs entry) and gives its result. A dialog no module
    // registered gives 0 after the message of a missing function; one that throws gives 0 after
    // an ERROR line.
    int Dialog(int n, TAppMapa *wartosci, TAppMapa *params, QWidget *owner);
    // Shows the frame of the identifier (e.g. "MI_KALENDARZ") in a modal window of its own
    // (uxfrFormForFrame.h): 1 closed by its buttons or Esc, 2 from the title bar, -1 on failure.
    int ShowFormForFrame(const QString &nazwa, TAppMapa *params, QWidget *owner);

    // The text a bound check box stores: exactly "1" (Std) or exactly "0" (Inv).
    static bool CheckBoxStd(const QString &wartosc) { return wartosc == QLatin1String("1"); }
    static bool CheckBoxInv(const QString &wartosc) { return wartosc == QLatin1String("0"); }

    // Shows the message window; 0 "Tak", 1 "Nie", 3 "OK". The short form shows information.
    int Kom(const QString &tekst, vynKmn::KmnTyp typ, int sekundy = 0);
    int Kom(const QString &tekst, int sekundy = 0);
    // The message of a table-layer code (-102 .. -108); nothing for any other code.
    void Blad(int kod, const QString &pole, vynKmn::KmnTyp typ = vynKmn::kmnInformacja, int sekundy = 0);
    // The message of a negative stored-procedure result, from the named function
    // "Komunikaty_Bledow_Procedur_Skladowanych" (not registered: no text of its own); -109 .. -101
    // also through Blad first.
    void SPBlad(int kod, const QString &tekst, vynKmn::KmnTyp typ = vynKmn::kmnInformacja, int sekundy = 0);
    // The login window (TfrLgw) for one attempt over the database definitions and the login
    // parameter map: 1 confirmed, 0 cancelled.
    int Logowanie(const QStringList &bazy, TAppMapa *params, QWidget *owner);
    // Shows (keeping the title of a window already shown) or hides the wait window.
    void Czekaj(bool pokaz, const QString &tytul = QString());
    // While the wait window shows: its text becomes the step's and it is painted again (the caller
    // works on this thread between steps). Nothing while it is hidden.
    void CzekajKrok(const QString &tekst);
    void UstawPlikAnimacji(const QString &plik);

    // The text of a table-layer code, empty for any other code.
    static QString TekstBledu(int kod, const QString &pole);
    // The text SPBlad shows for a stored-procedure result (empty when there is none), for a caller
    // that tells it in a sentence of its own.
    static QString TekstBleduProcedury(int kod);

    TfrKmn *frKmn = nullptr;
    TfrWait *frWait = nullptr;
    TAppConst *AppConst = nullptr;   // the global AppConst (not owned); set by the program at start
    TIConst IConst;                  // bound by the program to AppConst's lookup

    TAppTablica<TFreeFormOpener, iFREEFORM_SIZE> FreeForms{"FreeForms"};
    TAppTablica<TFreeFormCommand, iFREEFORM_SIZE> FreeFormCmd{"FreeFormCmd"};
    TAppTablica<TPrintOpener, iPRINTS_SIZE> Prints{"Prints"};
    TAppTablica<TDialogOpener, iDLG_SIZE> Dialogs{"Dialogs"};
    TAppTablica<TEditFormOpener, iIF_SIZE> Edits{"Edits"};
    TAppTablica<TListWindowOpener, iIF_SIZE> ListWindows{"ListWindows"};
    TAppTablica<TListFrameCreator, iIF_SIZE> ListFrames{"ListFrames"};
    TAppTablica<TListFrameCreator, iPIVOT_SIZE> Pivots{"Pivots"};
    TAppTablica<TxfmListaBazowa *, iIF_SIZE> OpenLists{"OpenLists"};
    TAppTablica<TLog *, iIF_SIZE> Logs{"Logs"};
    TAppTablica<TvynTable *, iTABLE_SIZE> Tables{"Tables"};
    TAppTablica<TvynView *, iTABLE_SIZE> Views{"Views"};
    TAppTablica<TvynStoredProc *, iSP_SIZE> Procs{"Procs"};
    TvynStoredProc *ProcCnnId = nullptr;

private:
    struct Prywatne;
    std::unique_ptr<Prywatne> d;
};

PKGAPPBASE_EXPORT extern TvynInterface *IF;
PKGAPPBASE_EXPORT extern TAppInterface *AppIF;
PKGAPPBASE_EXPORT extern TAppConst *AppConst;
PKGAPPBASE_EXPORT extern TAppData *AppData;
PKGAPPBASE_EXPORT extern TAppSafe *AppSafe;
PKGAPPBASE_EXPORT extern TAppDebug *AppDebug;
PKGAPPBASE_EXPORT extern TAppDM *AppDM;
