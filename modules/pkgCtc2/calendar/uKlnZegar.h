// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The workstation's clock as the calendar reads it: the reminder count, the editor's defaults and
// the calendar's today. Tests set a clock of their own; an empty function restores the system's.

#include <QDateTime>
#include <functional>

namespace kln {

using TZegar = std::function<QDateTime()>;

QDateTime Teraz();
void UstawZegar(TZegar zegar);

}   // namespace kln
