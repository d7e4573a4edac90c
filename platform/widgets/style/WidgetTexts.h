// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one store of the widgets' user-facing texts, by identifier. The widgets ask for a text with
// their built-in default; the application writes its translations in once, before the first view.
// Main thread only.

#include "vynwidgets_export.h"

#include <QString>
#include <QStringList>

namespace vyn::widgets {

VYNWIDGETS_EXPORT void setWidgetText(const QString &id, const QString &text);
VYNWIDGETS_EXPORT QString widgetText(const QString &id, const QString &defaultText = QString());
VYNWIDGETS_EXPORT bool hasWidgetText(const QString &id);
// The identifiers a widget asked for after translations were written, that have none (their
// built-in default was shown), since the last call.
VYNWIDGETS_EXPORT QStringList takeUntranslatedWidgetTexts();
VYNWIDGETS_EXPORT void clearWidgetTexts();

}   // namespace vyn::widgets
