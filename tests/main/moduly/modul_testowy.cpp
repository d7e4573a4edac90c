// SPDX-License-Identifier: GPL-3.0-or-later
// A plug-in of the loader's tests. It reports its call through the registry's named function
// "Test_Modul_Wywolany" with its file name; variants fail in the ways a plug-in can.
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "vynModul.h"

#include <stdexcept>

#if defined(WARIANT_NIEROZWIAZANY)
extern "C" void tarvo_brak_takiej_funkcji();
#endif

#if defined(WARIANT_BEZ_EKSPORTU)
extern "C" VYN_MODUL_EXPORT bool RejestrujInaczej(TvynInterface *, TAppInterface *)
{
    return true;
}
#else
extern "C" VYN_MODUL_EXPORT bool _RejestrujModul(TvynInterface *registry, TAppInterface *)
{
    TvynParametry p(QStringLiteral("NAZWA"), QStringLiteral(MODUL_NAZWA));
    registry->F(QStringLiteral("Test_Modul_Wywolany"), &p);
#if defined(WARIANT_NIEROZWIAZANY)
    tarvo_brak_takiej_funkcji();
#endif
#if defined(WARIANT_WYJATEK)
    throw std::runtime_error("awaria modułu");
#endif
#if defined(WARIANT_FALSE)
    return false;
#else
    return true;
#endif
}
#endif
