// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What both cipher libraries do alike: read parameters as text, keep every error inside the
// action (an ERROR line of the registry log, the integer 0), and register a module object with
// its actions.

#include "uvynAction.h"
#include "uvynInterface.h"
#include "uvynModul.h"
#include "uvynSystemLog.h"

#include "Convert.h"

#include <exception>
#include <initializer_list>
#include <memory>

namespace vyn::cipher {

// A parameter read as text; a missing key is the empty text.
inline QString textParam(TvynParametry *p, const QString &key)
{
    return vyn::rtl::VarToStr(p->Val(key));
}

// An action's name: the module's name, "::" and the operation.
inline QString actionName(const QString &module, const char *operation)
{
    return module + QLatin1String("::") + QLatin1String(operation);
}

inline void logError(TvynInterface *registry, const QString &origin, const QString &text)
{
    if (registry)
        registry->Log->Error(QLatin1Char('[') + origin + QLatin1String("] ") + text);
}

// Runs the action's work; an exception ends in an ERROR line and the integer 0.
template <class Work>
QVariant runGuarded(TvynAction *action, Work &&work)
{
    try {
        return work();
    } catch (const std::exception &e) {
        logError(action->getIF(), action->getNazwa(), QString::fromUtf8(e.what()));
    } catch (...) {
        logError(action->getIF(), action->getNazwa(), QStringLiteral("Nieznany błąd"));
    }
    return QVariant(0);
}

using ActionFactory = TvynAction *(*)();

template <class T>
TvynAction *createAction()
{
    return vynNew<T>();
}

// The body of a library's "_RejestrujModul": the module object from the received parameters with
// "_@WERSJA" added, then each action in order. An object the registry refuses is freed here.
// True when the module object was created.
inline bool registerCipherModule(TvynInterface *registry, TvynParametry parametry, const QString &module,
                                 const QString &version, std::initializer_list<ActionFactory> actions)
{
    if (!registry)
        return false;
    bool created = false;
    try {
        parametry.InsOvr(QStringLiteral("_@WERSJA"), version);
        auto keep = [registry](TvynObject *object) {
            std::unique_ptr<TvynObject> owner(object);
            if (registry->ObjReg(owner.get()))
                owner.release();
        };
        keep(vynNew<TvynModul>(module, parametry));
        created = true;
        for (const ActionFactory create : actions)
            keep(create());
    } catch (const std::exception &e) {
        logError(registry, module, QString::fromUtf8(e.what()));
    } catch (...) {
        logError(registry, module, QStringLiteral("Nieznany błąd"));
    }
    return created;
}

}   // namespace vyn::cipher
