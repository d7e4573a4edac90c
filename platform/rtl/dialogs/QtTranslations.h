// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Qt's own texts (standard buttons, dialogs, context menus) in Polish: the program's main and the
// test main install them once, after the application object exists.
//     QApplication app(argc, argv);
//     vyn::rtl::installQtTranslations();

#include "vynrtl_export.h"

namespace vyn::rtl {

// Loads qtbase_pl from Qt's translations folder into the running application; the translator
// lives as long as the application. True when installed now or before; false without an
// application object or without the translation file (Qt then keeps its English texts).
VYNRTL_EXPORT bool installQtTranslations();

}   // namespace vyn::rtl
