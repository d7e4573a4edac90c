/*
 * Defines the static version text of TvynControls, initially 3.0.0.
 */
#include "uvynControls.h"

QString TvynControls::vynLibsVersion = QStringLiteral("3.0.0");
