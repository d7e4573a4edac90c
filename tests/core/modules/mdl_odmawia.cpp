// SPDX-License-Identifier: GPL-3.0-or-later
// A library whose registration fails after registering one action: it returns false, or throws
// when the module is named "WYJATEK".
#include "Convert.h"
#include "uvynAction.h"
#include "uvynInterface.h"

#include <stdexcept>

namespace {

class TAkcjaPrzed : public TvynAction
{
public:
    TAkcjaPrzed() : TvynAction(QStringLiteral("PRZED")) {}
    QVariant Action(TvynParametry *) override { return 1; }
};

}   // namespace

extern "C" Q_DECL_EXPORT bool _RejestrujModul(TvynInterface *registry, TvynParametry parametry)
{
    const QString modul = vyn::rtl::VarToStr(parametry.Val(QStringLiteral("NAZWA")));
    registry->ActReg(modul + QStringLiteral("::PRZED"), vynNew<TAkcjaPrzed>());
    if (modul == QLatin1String("WYJATEK"))
        throw std::runtime_error("awaria rejestracji");
    return false;
}
