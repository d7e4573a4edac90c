// SPDX-License-Identifier: GPL-3.0-or-later
// A library without the registration export.
#include <QtGlobal>

extern "C" Q_DECL_EXPORT int core_mdl_inna_funkcja()
{
    return 1;
}
