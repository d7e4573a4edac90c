// SPDX-License-Identifier: GPL-3.0-or-later
#include "Beep.h"

#include <QApplication>

namespace vyn::rtl {

namespace {

BeepFunction &current()
{
    static BeepFunction function;
    return function;
}

}   // namespace

void defaultBeep()
{
    if (qobject_cast<QApplication *>(QCoreApplication::instance()))
        QApplication::beep();
}

void beep()
{
    const BeepFunction &function = current();
    if (function)
        function();
    else
        defaultBeep();
}

BeepFunction setBeepFunction(BeepFunction function)
{
    BeepFunction previous = std::move(current());
    current() = std::move(function);
    return previous;
}

}   // namespace vyn::rtl
