// SPDX-License-Identifier: GPL-3.0-or-later
// A library that registers its module and one action, and records what it was given.
#include "Convert.h"
#include "uvynAction.h"
#include "uvynInterface.h"
#include "uvynModul.h"

namespace {

class TAkcjaModulu : public TvynAction
{
public:
    TAkcjaModulu() : TvynAction(QStringLiteral("AKCJA")) {}
    QVariant Action(TvynParametry *p) override
    {
        // The text goes back through the caller's map and the 5 below as the return value, so p
        // must point to a map.
        p->InsOvr(QStringLiteral("_RESULT"), QStringLiteral("z modułu"));
        return 5;
    }
};

}   // namespace

extern "C" Q_DECL_EXPORT bool _RejestrujModul(TvynInterface *registry, TvynParametry parametry)
{
    const QString modul = vyn::rtl::VarToStr(parametry.Val(QStringLiteral("NAZWA")));
    registry->SetKnf(QStringLiteral("TEST"), QStringLiteral("NAZWA"), modul);
    // Keeps the module name the registry holds while this function runs, so it can be read after
    // the registration has ended.
    registry->SetKnf(QStringLiteral("TEST"), QStringLiteral("W_TRAKCIE"),
                     registry->Knf(QStringLiteral("rejestracja_modulu")));
    // The version must be in the map before the module is built from it.
    parametry.InsOvr(QStringLiteral("_@WERSJA"), QStringLiteral("1.4"));
    registry->ObjReg(vynNew<TvynModul>(modul, parametry));
    registry->ActReg(modul + QStringLiteral("::AKCJA"), vynNew<TAkcjaModulu>());
    return true;
}
