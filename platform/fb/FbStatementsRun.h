// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The statements this process has run (each open of a cursor and each execution, through
// FbStatement or FbQuery) on any of its attachments: a step's work is the difference of two
// readings, which cost no statement.

#include "vynfb_export.h"

#include <QtGlobal>

namespace vyn::fb {

VYNFB_EXPORT quint64 statementsRun();

}   // namespace vyn::fb
