// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TvynInterface: the registry through which the deliverables find each other's behaviour by name:
// registry objects by group and name (actions in the group "TvynAction", run with Exe), named
// functions (F), configuration values by group (Knf, SetKnf, DelKnf), frame controllers, the system
// log, and libraries that register their own objects (MdlReg).
//
// The first registration of a name wins everywhere. Failures are never thrown: each is one ERROR line
// in Log and a neutral result (integer 0, null, false). No exception leaves Exe, F or MdlReg.
//
// Named functions: add an entry by name; an existing name keeps its first function:
//     IF->Funkcje.Ins(QStringLiteral("Moja_Funkcja"), [this](TvynParametry *p) { return mojaFunkcja(p); });
// Registering an action: IF->ActReg(QStringLiteral("MOJA_AKCJA"), vynNew<TMojaAkcja>());
// Redirecting the log: IF->Log->Przekieruj(receiver) / IF->Log->Przekieruj(nullptr) (uvynSystemLog.h).

#include "uvynMap.h"
#include "vyncore16_export.h"

#include <QString>
#include <QVariant>
#include <functional>
#include <memory>

class TvynSystemLog;
class TvynObject;
class TvynAction;
class TvynParametry;
class TvynFrameController;
class TvynInterface;

// A named function: takes the caller's parameter map, returns a result.
using TvynFunkcja = std::function<QVariant(TvynParametry *)>;
// Objects of one group, by name (not owned).
using TvynKontener = TvynMap<TvynObject *>;
// Configuration values of one group, by key.
using TvynGrupaKonfiguracji = TvynMap<QVariant>;
// The registration export "_RejestrujModul" of a library loaded by MdlReg, declared by the library as
//     extern "C" Q_DECL_EXPORT bool _RejestrujModul(TvynInterface *registry, TvynParametry parametry);
// parametry holds "NAZWA" = the module name; the result is true when registration succeeded.
using TvynRejestrujModul = bool (*)(TvynInterface *, TvynParametry);

class VYNCORE16_EXPORT TvynInterface
{
public:
    // Creates the log and registers the built-in module "system" (version TvynBase::vynBaseVersion).
    TvynInterface();
    // Deletes the log and the maps; registered objects, controllers and functions' objects stay.
    ~TvynInterface();
    TvynInterface(const TvynInterface &) = delete;
    TvynInterface &operator=(const TvynInterface &) = delete;

    // Runs the action registered under the name with p (unpacking p's "_@PARSE_MAP" first) and returns
    // its result; integer 0 when there is no such action or it threw.
    QVariant Exe(const QString &nazwa, TvynParametry *p);
    // The same with a fresh empty parameter map; the result as an integer (0 when not a number).
    int Exe(const QString &nazwa);
    // Sets the action's "_@NAZWA" to the name, then ObjReg.
    bool ActReg(const QString &nazwa, TvynAction *akcja);
    // Whether an action of that name is registered, asked without an ERROR line.
    bool ActExs(const QString &nazwa);
    // Runs the named function; integer 0 when it is missing or threw.
    QVariant F(const QString &nazwa, TvynParametry *p);

    // Files the object under its "_@GRUPA" (else its class name) and getNazwa; false when the name is taken.
    bool ObjReg(TvynObject *o);
    // Removes the entry (the object is not deleted).
    bool ObjUnr(const QString &grupa, const QString &nazwa);
    bool ObjUnr(TvynObject *o);
    // The registered object, or null after one ERROR line.
    TvynObject *Obj(const QString &grupa, const QString &nazwa);
    void ObjSprawdz(TvynObject *o);

    // A configuration value; integer 0 after one ERROR line when missing. One-key forms use "_@SYSTEM_INFO".
    QVariant Knf(const QString &grupa, const QString &klucz);
    QVariant Knf(const QString &klucz);
    // Never overwrites: an existing key keeps its value (ERROR line); DelKnf first to replace.
    void SetKnf(const QString &grupa, const QString &klucz, const QVariant &wartosc);
    void SetKnf(const QString &klucz, const QVariant &wartosc);
    void DelKnf(const QString &grupa, const QString &klucz);
    void DelKnf(const QString &klucz);

    // Loads the library (a relative name is taken from the program's folder), never unloads it, and runs its
    // "_RejestrujModul" while "rejestracja_modulu" names the module. Failures are ERROR lines only.
    void MdlReg(const QString &plik, const QString &modul);

    // Shows the text in the platform's simple modal message box; returns 1.
    int Msg(const QString &tekst);

    const std::unique_ptr<TvynSystemLog> Log;
    TvynMap<TvynFunkcja> Funkcje;
    TvynMap<TvynGrupaKonfiguracji *> Konfiguracja;
    TvynMap<TvynKontener *> Kontenery;
    TvynMap<TvynFrameController *> FrameControllers;

private:
    bool szukajKnf(const QString &grupa, const QString &klucz, QVariant &wartosc);
    TvynKontener *kontener(const QString &grupa);
    QString grupaObiektu(TvynObject *o) const;

    struct Prywatne;
    std::unique_ptr<Prywatne> d;
};
