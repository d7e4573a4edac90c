// SPDX-License-Identifier: GPL-3.0-or-later
#include "Beep.h"

#include <QApplication>

namespace vyn::rtl {

namespace {

// Sends each beep through one replaceable function kept in a static local; while that is empty,
// defaultBeep sounds it.
BeepFunction &currentBeep()
{
    static BeepFunction function;
    return function;
}

}   // namespace

void defaultBeep()
{
    // With no application object, or only a QCoreApplication, the cast gives null and nothing
    // sounds.
    if (qobject_cast<QApplication *>(QCoreApplication::instance()))
        QApplication::beep();
}

void beep()
{
    const BeepFunction &function = currentBeep();
    if (function)
        function();
    else
        defaultBeep();
}

BeepFunction setBeepFunction(BeepFunction function)
{
    BeepFunction previous = std::move(currentBeep());
    currentBeep() = std::move(function);
    return previous;
}

}   // namespace vyn::rtl
