// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one replaceable function that sounds the system beep. Every beep the program's logic sounds
// goes through beep(), so that tests can count them.

#include "vynrtl_export.h"

#include <functional>

namespace vyn::rtl {

using BeepFunction = std::function<void()>;

// Sounds the beep through the current function.
VYNRTL_EXPORT void beep();

// Replaces the function; returns the previous one. An empty function restores the default.
VYNRTL_EXPORT BeepFunction setBeepFunction(BeepFunction function);

// The default: QApplication::beep (nothing without a GUI application).
VYNRTL_EXPORT void defaultBeep();

}   // namespace vyn::rtl
